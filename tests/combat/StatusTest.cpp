/*
 * Checks how statuses are handed out by skills and how they tick. The skill tests run a whole
 * turn: startTurnAction() ticks existing statuses and plans the moments, then playMoment() is
 * called for each moment in order, and only this applies damage and new statuses. The ticker tests
 * look at the tick alone, either by calling CStatusTicker directly or by reading the plan's
 * turn-start cues. Both skills and ticks report animations as cues, whose node tag tells which
 * combatant they belong to: 46 is the hero and 28 the first monster.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/CStatusTicker.h"

namespace {

using namespace combat_test;

constexpr int kWeaken = 300;  // a debuff of four turns with an animation
constexpr int kPoison = 301;  // loses 10 % of maximum HP per tick, no animation

// Has to run before a status is fetched by its ID or a skill refers to it. Weaken has 5 animation
// frames and Poison has 0, which decides whether a tick yields a cue.
void addStatuses(Catalogues& cat) {
    cat.statuses.insertStatus(CStatus(kWeaken, "Weaken", STATUS_TYPE_DEBUFF, 4, 4, 5));
    CStatus poison(kPoison, "Poison", STATUS_TYPE_DEBUFF, 3, 3, 0);
    poison.setDecreaseHpRate(10.0f);
    cat.statuses.insertStatus(poison);
}

// A debuff of four turns given by a skill lasts half as long on a boss.
TEST(SkillStatus, BossDebuffIsHalved) {
    // One turn is already used up when the playback ends. The boss gets 4 / 2 = 2 and has 2 - 1 =
    // 1 left; a normal monster has 4 - 1 = 3.
    struct Case {
        bool boss;
        int left;
    };
    for (const Case c : {Case{true, 1}, Case{false, 3}}) {
        Catalogues cat;
        addStatuses(cat);
        CUser hero = makeHero(50, {5, 0, 0, 0});
        CSkillList skills;
        skills.insertSkill(cat.addSkill(90, "Curse", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 0, 1.0f, 0.0f, 0.0f, 0.0f,
                                        kWeaken));
        hero.setSkillList(skills);
        CMonster target = makeMonster(1, "Ogre", 500, {});
        if (c.boss) {
            target.setType(MONSTER_TYPE_BOSS);
        }
        CCombat combat(listOf({target}), hero, cat.view());
        setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_SKILL, 90)});
        combat.startTurnAction();
        // Moments are played in index order, since each one changes the combat state that the next
        // one works on.
        for (std::size_t m = 0; m < combat.getTurnPlan().moments.size(); ++m) {
            for (const CPlaybackOutput& out : combat.playMoment(m)) {
                if (out.handler == CTurnPlan::Handler::Effect) {
                    ASSERT_EQ(out.statuses.size(), 1u);
                    EXPECT_TRUE(out.statuses[0].applied);
                    // An effect may carry several cues, so one cue matching all four values is
                    // enough.
                    bool animated = false;
                    for (const CEffectCue& cue : out.effects) {
                        animated = animated || (cue.sheet == "Status/Weaken" && cue.nodeTag == 28 &&
                                                cue.frameCount == 5 && cue.secondsPerFrame == 0.08f);
                    }
                    EXPECT_TRUE(animated);
                }
            }
        }
        const CStatusList& held = combat.getMonsterList()[0].getStatusList();
        // Also catches a turn in which no effect moment came up, where the checks inside the loop
        // would never have run.
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].getDuringHour(), c.left) << (c.boss ? "boss" : "normal");
    }
}

// A range-all skill's status reaches a monster killed earlier in the same playback, but it has
// no effect and no animation there; a holder of the same status gets a second copy.
TEST(SkillStatus, RangeAllReachesTheDeadWithoutEffect) {
    Catalogues cat;
    addStatuses(cat);
    // STR 50 gives attack 100, enough to kill the rat (10 HP) in position 0 before Mia's skill
    // plays in position 1.
    CUser hero = makeHero(50, {50, 0, 0, 0});
    hire(hero, makeCompanion(1, "Mia", 50));
    CSkillList skills;
    skills.insertSkill(cat.addSkill(91, "Gas", SKILL_TYPE_ATTACK, SKILL_RANGE_ALL, 0, 0.1f, 0.0f, 0.0f, 0.0f, kPoison));
    hero.getUserHasCharactor()[0].setSkillList(skills);
    CMonster bat = makeMonster(2, "Bat", 500, {});
    // The bat is poisoned before the combat starts, so this copy already ticks in
    // startTurnAction().
    bat.insetStatus(cat.statuses.getStatusByID(kPoison));
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {}), bat}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), CTurnAction(4, 1, TURN_TYPE_SKILL, 91)});
    combat.startTurnAction();
    // Collects the statuses across all moments in playback order; the range-all skill reports one
    // entry per monster, in index order.
    std::vector<CPlaybackOutput::StatusGiven> given;
    for (std::size_t m = 0; m < combat.getTurnPlan().moments.size(); ++m) {
        for (const CPlaybackOutput& out : combat.playMoment(m)) {
            given.insert(given.end(), out.statuses.begin(), out.statuses.end());
        }
    }
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].combatant, 0);
    // The entry for the dead rat is still reported, but marked as not applied, although the status
    // ends up in its list.
    EXPECT_FALSE(given[0].applied);
    EXPECT_EQ(given[1].combatant, 1);
    EXPECT_TRUE(given[1].applied);
    EXPECT_EQ(combat.getMonsterList()[0].getStatusList().size(), 1u);
    EXPECT_EQ(combat.getMonsterList()[0].getHP(), 0);
    EXPECT_EQ(combat.getMonsterList()[1].getStatusList().size(), 2u);  // the turn-start copy and the new one
}

TEST(StatusTicker, DeadMembersLoseTheirStatusesAndOnlyTheLivingTick) {
    Catalogues cat;
    addStatuses(cat);
    CUser hero = makeHero(100);
    hero.insertStatus(cat.statuses.getStatusByID(kPoison));
    hero.insertStatus(cat.statuses.getStatusByID(kWeaken));
    hire(hero, makeCompanion(1, "Mia", 0));
    hero.getUserHasCharactor()[0].insertStatus(cat.statuses.getStatusByID(kWeaken));
    CMonsterList monsters = listOf({makeMonster(1, "Rat", 0, {}), makeMonster(2, "Bat", 50, {})});
    monsters[0].insetStatus(cat.statuses.getStatusByID(kPoison));
    monsters[1].insetStatus(cat.statuses.getStatusByID(kPoison));

    // Ticks the party and the monsters in one call. Poison takes 10 % of the maximum: the hero
    // goes from 100 to 90 and the bat from 50 to 45.
    const std::vector<CEffectCue> cues = CStatusTicker::applyStatusList(hero, &monsters, 0.2f);
    EXPECT_EQ(hero.getHP(), 90);
    // Mia and the rat are at 0 HP, so their lists are emptied instead of ticked, and Mia's Weaken
    // gives no cue.
    EXPECT_TRUE(hero.getUserHasCharactor()[0].getStatusList().empty());
    EXPECT_TRUE(monsters[0].getStatusList().empty());
    EXPECT_EQ(monsters[1].getHP(), 45);
    // Only Weaken has frames: one animation, on the hero, after the delay.
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].nodeTag, 46);
    EXPECT_EQ(cues[0].framePrefix, "Weaken");
    EXPECT_FLOAT_EQ(cues[0].delay, 0.2f);
}

TEST(StatusTicker, TurnStartTicksThePartyThenEachMonster) {
    Catalogues cat;
    addStatuses(cat);
    CUser hero = makeHero(100);
    hero.insertStatus(cat.statuses.getStatusByID(kWeaken));
    CMonster rat = makeMonster(1, "Rat", 100, {});
    rat.insetStatus(cat.statuses.getStatusByID(kWeaken));
    CCombat combat(listOf({rat}), hero, cat.view());
    // With no actions queued, only the statuses already held can produce anything in this turn.
    setSlots(combat, {});
    combat.startTurnAction();
    const std::vector<CEffectCue>& ticks = combat.getTurnPlan().turnStartTicks;
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].nodeTag, 46);
    EXPECT_EQ(ticks[1].nodeTag, 28);
    // The tick happens in startTurnAction() itself: the duration has dropped from 4 to 3 although
    // no moment has been played.
    EXPECT_EQ(hero.getStatusList()[0].getDuringHour(), 3);
}

}  // namespace
