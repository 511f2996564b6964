/*
 * Checks the command phase of CCombat, in which living party members choose their actions one
 * after another. Each test calls begin() to build the party and stop at the hero's turn, then
 * makes choices and compares the result, the turn list and the current actor. A choice that needs
 * a target stays open until userTurnToUser() or userTurnToMonster() accepts one, or cancelChoice()
 * drops it. Party members are numbered from 3 (hero 3, Mia 4, Ned 5) and monsters from 0.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"

namespace {

using namespace combat_test;
using Result = CCombat::Choice::Result;

// Hero (fastest) and two companions against one slow rat; each test starts at the hero's turn.
struct CommandPhase : ::testing::Test {
    // Declared before the combat, so the clock is already fixed when start() reseeds and is
    // released only after the combat is destroyed.
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(60, {0, 0, 30, 2});
    CItem potion = cat.addPotion(5, "Potion", 20);
    CItem feather = cat.addPotion(6, "Feather", 10, 0.0f, true);
    std::unique_ptr<CCombat> combat;

    // DEX 30, 20, 10 and 1 put the hero first, so turn list position 0 is the hero's in these
    // tests. Ned is hired with 0 HP to serve as the dead member. The potion is given first and
    // becomes bag place 0, the feather place 1; chooseItem() takes these places, not item IDs.
    void begin(bool boss = false) {
        hire(hero, makeCompanion(1, "Mia", 40, {0, 0, 20, 0}));
        hire(hero, makeCompanion(2, "Ned", 0, {0, 0, 10, 0}));
        CSkillList skills;
        skills.insertSkill(cat.addSkill(40, "Bolt", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 100, 0.0f, 1.0f));
        skills.insertSkill(cat.addSkill(41, "Mend", SKILL_TYPE_SUPPORT, SKILL_RANGE_SINGLE, 5, 0.0f, 0.0f, 10.0f));
        skills.insertSkill(cat.addSkill(42, "Raise", SKILL_TYPE_SUPPORT, SKILL_RANGE_SINGLE, 5, 0.0f, 0.0f, 10.0f,
                                        0.0f, -1, true));
        hero.setSkillList(skills);
        // 20 MP lies below Bolt's cost of 100 but covers Mend and Raise at 5 each, so one skill is
        // refused for mana and two are usable.
        hero.setMP(20);
        give(hero, potion, 1);
        give(hero, feather, 2);
        CMonster rat = makeMonster(1, "Rat", 30, {0, 0, 1, 0});
        if (boss) {
            rat.setType(MONSTER_TYPE_BOSS);
            // The far higher DEX keeps the hero first against a boss as well, which the check of
            // the current actor below requires.
            hero.setStatpoint({0, 0, 1000, 2});
        }
        combat = std::make_unique<CCombat>(listOf({rat}), hero, cat.view());
        combat->start();
        ASSERT_EQ(combat->getCurrentActor(), 3);
    }
};

TEST_F(CommandPhase, RefusalsKeepTheSlotOpenWithTheirTexts) {
    begin();
    const CCombat::Choice noMana = combat->chooseSkill(40);
    EXPECT_EQ(noMana.result, Result::Shown);
    EXPECT_EQ(noMana.message, "Impossible! not enough mana!");
    EXPECT_EQ(combat->getCurrentActor(), 3);
    // A refused skill must leave no trace in the slot: -1 means no skill is recorded.
    EXPECT_EQ(combat->getTurnList().at(0).getSkillID(), -1);

    EXPECT_EQ(combat->chooseSkill(999).result, Result::Ignored) << "a skill the hero does not know";
    EXPECT_EQ(combat->chooseEscape().result, Result::Done) << "ordinary monsters can be fled";
}

TEST_F(CommandPhase, NoEscapeFromABoss) {
    begin(true);
    const CCombat::Choice choice = combat->chooseEscape();
    EXPECT_EQ(choice.result, Result::Shown);
    EXPECT_EQ(choice.message, "We cannot run away from Boss monster");
    EXPECT_EQ(combat->getCurrentActor(), 3);
}

TEST_F(CommandPhase, TwoMembersAndTheLastPotion) {
    begin();
    ASSERT_EQ(combat->chooseItem(0).result, Result::NeedsTarget);
    ASSERT_EQ(combat->userTurnToUser(4).result, Result::Done);
    ASSERT_EQ(combat->getCurrentActor(), 4);
    // The bag holds one potion, so the hero's reservation leaves 1 - 1 = 0 free for Mia, although
    // the piece has not been used yet.
    EXPECT_EQ(combat->getReservation(0), 1);
    const CCombat::Choice reserved = combat->chooseItem(0);
    EXPECT_EQ(reserved.result, Result::Shown);
    EXPECT_EQ(reserved.message, "[Potion] is reserved for someone.");
    // The other item still has a free piece; Mia defends instead and the phase ends.
    EXPECT_EQ(combat->chooseItem(1).result, Result::NeedsTarget);
    combat->cancelChoice();
    // Ned is dead and gets no turn, so Mia's choice is the last one and starts the playback.
    EXPECT_EQ(combat->chooseDefence().result, Result::Done);
    EXPECT_EQ(combat->getPhase(), CCombat::Phase::Playback);
    EXPECT_EQ(combat->getReservation(0), 0) << "counters reset when the command phase ends";
    // A lookup that finds nothing returns an item with ID -1, which shows that the only potion has
    // left the bag.
    EXPECT_EQ(hero.getUserInventory().getItemList().getItemByID(5).getID(), -1) << "used at resolution";
}

TEST_F(CommandPhase, TapsOnTheDeadAreIgnoredUnlessTheSkillOrItemWorksOnThem) {
    begin();
    ASSERT_EQ(combat->chooseSkill(41).result, Result::NeedsTarget);
    EXPECT_EQ(combat->getTargetMode(), CCombat::TargetMode::SkillOnParty);
    EXPECT_EQ(combat->userTurnToUser(5).result, Result::Ignored);  // Ned is dead
    EXPECT_EQ(combat->userTurnToUser(6).result, Result::Ignored);  // nobody there
    EXPECT_EQ(combat->userTurnToMonster(0).result, Result::Ignored) << "wrong kind of target";
    combat->cancelChoice();
    // Raise is the one skill added with usableOnDead set, so the same tap on Ned that Mend ignored
    // is now accepted.
    ASSERT_EQ(combat->chooseSkill(42).result, Result::NeedsTarget);
    EXPECT_EQ(combat->userTurnToUser(5).result, Result::Done);
    EXPECT_EQ(combat->getTurnList().at(0).getTarget(), 5);
    EXPECT_EQ(combat->getTurnList().at(0).getTurnType(), TURN_TYPE_SKILL);
    // Mia: the potion does not work on Ned, the feather does.
    ASSERT_EQ(combat->chooseItem(0).result, Result::NeedsTarget);
    EXPECT_EQ(combat->userTurnToUser(5).result, Result::Ignored);
    combat->cancelChoice();
    ASSERT_EQ(combat->chooseItem(1).result, Result::NeedsTarget);
    EXPECT_EQ(combat->userTurnToUser(5).result, Result::Done);
}

TEST_F(CommandPhase, DefendGivesStatusThousandAtOnce) {
    begin();
    EXPECT_EQ(combat->chooseDefence().result, Result::Done);
    // The status is already there while Mia has yet to choose, so defending protects from the
    // moment of choice and not from the hero's place in the playback.
    ASSERT_EQ(hero.getStatusList().size(), 1u);
    EXPECT_EQ(hero.getStatusList()[0].getID(), kDefenceStatus);
    EXPECT_EQ(combat->getTurnList().at(0).getTurnType(), TURN_TYPE_DEFENCE);
    EXPECT_EQ(combat->getCurrentActor(), 4);
}

TEST_F(CommandPhase, CancelClearsTheSlotAndTheTargetMode) {
    begin();
    ASSERT_EQ(combat->chooseItem(1).result, Result::NeedsTarget);
    combat->cancelChoice();
    EXPECT_EQ(combat->getTargetMode(), CCombat::TargetMode::None);
    EXPECT_EQ(combat->getTurnList().at(0).getItemID(), -1);
    // Cancelling clears the choice but keeps the slot's owner, so the hero can choose again in the
    // same slot.
    EXPECT_EQ(combat->getTurnList().at(0).getAttacker(), 3);
    // Mia is alive and would be a valid target for the feather; the tap is ignored only because no
    // target mode is open.
    EXPECT_EQ(combat->userTurnToUser(4).result, Result::Ignored);
    ASSERT_EQ(combat->chooseAttack().result, Result::NeedsTarget);
    EXPECT_EQ(combat->userTurnToMonster(2).result, Result::Ignored) << "no monster at place 2";
    EXPECT_EQ(combat->userTurnToMonster(0).result, Result::Done);
    EXPECT_EQ(combat->getTurnList().at(0).getTurnType(), TURN_TYPE_ATTACK);
    EXPECT_EQ(combat->getTurnList().at(0).getTarget(), 0);
}

TEST_F(CommandPhase, AStunnedMemberStillChooses) {
    // The stun is in place before start() and still counts afterwards: the hero is marked as
    // unable to act, yet is asked for a command like anyone else.
    hero.insertStatus(cat.statuses.getStatusByID(kStunStatus));
    begin();
    EXPECT_TRUE(combat->isBreakAttacker(3));
    EXPECT_EQ(combat->getTurnPrompt(), "[Hero]'s turn. What should I do?");
}

}  // namespace
