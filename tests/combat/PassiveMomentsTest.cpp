/*
 * Checks at which points of a fight passive skills hand out their statuses, and that a dead member
 * ends up holding none. Each test plays a single turn through the combat's public calls: start(),
 * a choice with its target where one is needed, then playMoment() for each planned moment in index
 * order. A turn that does not end the fight during playback is finished with
 * checkingGameOverByScene() and closeTurn(). The combat works on the hero it was given, so the
 * tests read the results from that same object.
 */
#include <gtest/gtest.h>

#include <map>

#include "CombatFixture.h"

namespace {

using namespace combat_test;

// The hero knows one passive skill of each kind; each grants its own long-lasting status, so
// counting the statuses held tells which passives were granted when.
struct PassiveParty {
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(100, {50, 0, 10, 0});

    PassiveParty() {
        CSkillList skills;
        const SkillType kinds[] = {SKILL_TYPE_PASSIVE_ALWAYS, SKILL_TYPE_PASSIVE_COMBAT_START,
                                   SKILL_TYPE_PASSIVE_TURN, SKILL_TYPE_PASSIVE_KILL};
        for (int k = 0; k < 4; ++k) {
            // The ID carries the kind, as 500 plus the SkillType value, and held() subtracts 500
            // to get the kind back. Both offsets must change together.
            const int statusID = 500 + static_cast<int>(kinds[k]);
            cat.statuses.insertStatus(CStatus(statusID, "P" + std::to_string(k), static_cast<StatusType>(1), 50, 50, 0));
            skills.insertSkill(cat.addSkill(600 + k, "Passive", kinds[k], SKILL_RANGE_SINGLE, 0, 0.0f, 0.0f, 0.0f, 0.0f,
                                            statusID));
        }
        hero.setSkillList(skills);
    }

    // A kind without a status gets no entry at all, not a zero, so comparing the whole map also
    // proves that the kinds left out were not granted.
    std::map<SkillType, int> held() const {
        std::map<SkillType, int> counts;
        for (const CStatus& s : hero.getStatusList()) {
            counts[static_cast<SkillType>(s.getID() - 500)]++;
        }
        return counts;
    }
};

TEST(PassiveMoments, GrantedAtSetUpEachTurnVictoryAndCombatEnd) {
    PassiveParty party;
    CCombat combat(listOf({makeMonster(1, "Rat", 60, {}, 1, 5, 2)}), party.hero, party.cat.view());
    combat.start();
    EXPECT_EQ(party.held(), (std::map<SkillType, int>{{SKILL_TYPE_PASSIVE_ALWAYS, 1},
                                                      {SKILL_TYPE_PASSIVE_COMBAT_START, 1}}));
    // Turn 1: always and turn passives; the hero's attack (100) kills the rat.
    ASSERT_EQ(combat.chooseAttack().result, CCombat::Choice::Result::NeedsTarget);
    // The hero is alone, so this one command completes the party's orders and the turn is resolved
    // inside the call. That is why the turn passives are already held before any moment has
    // played.
    ASSERT_EQ(combat.userTurnToMonster(0).result, CCombat::Choice::Result::Done);
    EXPECT_EQ(party.held(), (std::map<SkillType, int>{{SKILL_TYPE_PASSIVE_ALWAYS, 2},
                                                      {SKILL_TYPE_PASSIVE_COMBAT_START, 1},
                                                      {SKILL_TYPE_PASSIVE_TURN, 1}}));
    for (std::size_t m = 0; m < combat.getTurnPlan().moments.size(); ++m) {
        combat.playMoment(m);
    }
    ASSERT_FALSE(combat.checkingGameOverByScene());
    combat.closeTurn();
    // Victory: the kill passive, then the closing always passive.
    EXPECT_EQ(combat.getOutcome(), CCombat::Outcome::Victory);
    EXPECT_EQ(party.held(), (std::map<SkillType, int>{{SKILL_TYPE_PASSIVE_ALWAYS, 3},
                                                      {SKILL_TYPE_PASSIVE_COMBAT_START, 1},
                                                      {SKILL_TYPE_PASSIVE_TURN, 1},
                                                      {SKILL_TYPE_PASSIVE_KILL, 1}}));
    EXPECT_EQ(combat.getVictoryReport().turns, 1);
    EXPECT_EQ(combat.getVictoryReport().monstersAtStart, 1);
    // Nothing follows the end: no further command phase, no second report.
    combat.closeTurn();
    EXPECT_EQ(combat.getPhase(), CCombat::Phase::Ended);
    EXPECT_EQ(combat.getCurrentActor(), -1);
    EXPECT_EQ(combat.chooseAttack().result, CCombat::Choice::Result::Ignored);
}

TEST(PassiveMoments, AnEscapeGrantsOnlyTheClosingAlwaysPassive) {
    PassiveParty party;
    CCombat combat(listOf({makeMonster(1, "Rat", 600, {})}), party.hero, party.cat.view());
    combat.start();
    ASSERT_EQ(combat.chooseEscape().result, CCombat::Choice::Result::Done);
    // Playback acts on this flag, so it has to be written after the turn is resolved and before
    // the first moment plays. Slot 0 must be the hero's escape.
    combat.getTurnList().at(0).setEscapeFlag(true);  // whatever the roll said
    for (std::size_t m = 0; m < combat.getTurnPlan().moments.size(); ++m) {
        combat.playMoment(m);
    }
    // The escape ends the fight during playback, without closeTurn(). The three always grants are
    // set-up, turn start and the end of the fight; the Rat is still alive, so there is no kill
    // entry.
    EXPECT_EQ(combat.getOutcome(), CCombat::Outcome::Escaped);
    EXPECT_EQ(party.held(), (std::map<SkillType, int>{{SKILL_TYPE_PASSIVE_ALWAYS, 3},
                                                      {SKILL_TYPE_PASSIVE_COMBAT_START, 1},
                                                      {SKILL_TYPE_PASSIVE_TURN, 1}}));
}

// A member who died keeps no statuses: the next tick clears them, and a revival later in that
// turn brings none back.
TEST(PassiveMoments, RevivedMemberHasAnEmptyStatusList) {
    FixedClock clock;
    Catalogues cat;
    const CItem feather = cat.addPotion(7, "Feather", 30, 0.0f, true);
    CUser hero = makeHero(80, {0, 0, 9, 0});
    CCharactor mia = makeCompanion(1, "Mia", 0);
    // Given while Mia is at 0 HP, so that start() has a status to clear.
    mia.insertStatus(cat.statuses.getStatusByID(kDefenceStatus));
    hire(hero, mia);
    give(hero, feather, 1);
    CCombat combat(listOf({makeMonster(1, "Slug", 500, {})}), hero, cat.view());
    combat.start();  // the set-up tick finds Mia dead
    EXPECT_TRUE(hero.getUserHasCharactor()[0].getStatusList().empty());
    ASSERT_EQ(combat.chooseItem(0).result, CCombat::Choice::Result::NeedsTarget);
    // Target 4 is the first companion, as the hero himself is 3.
    ASSERT_EQ(combat.userTurnToUser(4).result, CCombat::Choice::Result::Done);
    for (std::size_t m = 0; m < combat.getTurnPlan().moments.size(); ++m) {
        combat.playMoment(m);
    }
    // Mia goes from 0 to 30, the amount the feather was created with.
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 30);
    EXPECT_TRUE(hero.getUserHasCharactor()[0].getStatusList().empty());
}

}  // namespace
