/*
 * Tests how a resolved turn is laid out in time and what each moment shows and changes when it
 * plays. Most tests skip the command phase: setSlots() fixes the actions, startTurnAction()
 * resolves them into a plan with predicted results, and playAll() runs the moments and collects
 * their outputs. In a slot the first number is the actor and the second the target, with monsters
 * from 0, the hero at 3 and companions from 4. Real HP and MP change only in playback, so tests
 * that edit a slot or a member between the two steps can force a special case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"

namespace {

using namespace combat_test;
using Handler = CTurnPlan::Handler;

struct Played {
    float time;
    CPlaybackOutput out;
};

// Flattens the turn into one list in playing order and stamps each output with the time of its
// moment. It does not stop when the fight ends midway, so tests can also see that the remaining
// moments do nothing. The plan is copied first, so the loop does not depend on what playback does
// to the combat.
std::vector<Played> playAll(CCombat& combat) {
    std::vector<Played> played;
    const CTurnPlan plan = combat.getTurnPlan();
    for (std::size_t m = 0; m < plan.moments.size(); ++m) {
        for (const CPlaybackOutput& out : combat.playMoment(m)) {
            played.push_back({plan.moments[m].time, out});
        }
    }
    return played;
}

// Keeps the order of playing and skips outputs without a message. Text in dungeonMessage is not
// collected here.
std::vector<std::string> messages(const std::vector<Played>& played) {
    std::vector<std::string> texts;
    for (const Played& p : played) {
        if (p.out.hasMessage) {
            texts.push_back(p.out.message);
        }
    }
    return texts;
}

// Hero dead, companion Mia alive; slots: Mia attacks Rat, the dead hero defends, Bat attacks Mia.
struct TimingTurn {
    Catalogues cat;
    // The combat changes this very object, so hero and cat are declared before combat: members are
    // destroyed in reverse order, and the combat goes first.
    CUser hero = makeHero(0);
    std::unique_ptr<CCombat> combat;

    explicit TimingTurn(int ratHP) {
        hire(hero, makeCompanion(1, "Mia", 80, {5, 0, 0, 0}));  // atk 10
        // Built only after the hire, so that Mia is already in the party when the combat is
        // created.
        combat = std::make_unique<CCombat>(
            listOf({makeMonster(1, "Rat", ratHP, {}), makeMonster(2, "Bat", 500, {3, 0, 0, 0})}), hero, cat.view());
        setSlots(*combat, {CTurnAction(4, 0, TURN_TYPE_ATTACK, -1), CTurnAction(3, -1, TURN_TYPE_DEFENCE, -1),
                           CTurnAction(1, 4, TURN_TYPE_ATTACK, -1)});
        combat->startTurnAction();
    }
};

TEST(TurnPlan, StepTimesWithAndWithoutAKill) {
    struct Case {
        int ratHP;
        std::vector<float> times;
        float end;
    };
    // An attack lasts 1.0 and adds a pause of 0.5 while a monster is predicted dead. With 100 HP
    // the Rat survives: Mia's step runs from 1.0 to 2.0, the dead hero's defence takes no time,
    // and the Bat's runs from 2.0 to 3.0. With 5 HP it dies from Mia's 10: the next steps start at
    // 1.0 + 1.0 + 0.5 = 2.5, and the Bat's attack pauses too, which gives 4.0.
    for (const Case& c : {Case{100, {1.0f, 2.0f, 2.0f}, 3.0f}, Case{5, {1.0f, 2.5f, 2.5f}, 4.0f}}) {
        TimingTurn turn(c.ratHP);
        const CTurnPlan& plan = turn.combat->getTurnPlan();
        ASSERT_EQ(plan.steps.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(plan.steps[i].time, c.times[i]) << "rat " << c.ratHP << " step " << i;
            // The start time is held twice, in the plan's step and in the turn slot, and both must
            // agree.
            EXPECT_FLOAT_EQ(turn.combat->getTurnList().at(static_cast<int>(i)).getPlayTime(), c.times[i]);
        }
        EXPECT_FLOAT_EQ(plan.endTime, c.end) << "rat " << c.ratHP;
        EXPECT_EQ(plan.turn, 1);
    }
}

// Calls of one moment run in the order the six sequences start, then in slot order.
TEST(TurnPlan, CallsOfOneMomentRunHandlerByHandler) {
    TimingTurn turn(100);
    const CTurnPlan& plan = turn.combat->getTurnPlan();
    ASSERT_EQ(plan.moments.size(), 3u);  // 1.0, 2.0, 3.0
    const CTurnPlan::Moment& second = plan.moments[1];
    EXPECT_FLOAT_EQ(second.time, 2.0f);
    std::vector<std::pair<Handler, int>> order;
    for (const CTurnPlan::Call& call : second.calls) {
        order.emplace_back(call.handler, call.position);
    }
    // Step 0 starts at 1.0 and ends at 2.0, so only its Deaths call falls into this moment. Step 1
    // takes no time, so its start and its end both land here. Step 2 starts here but ends at 3.0,
    // so its Deaths call is absent.
    const std::vector<std::pair<Handler, int>> expected = {
        {Handler::Message, 1}, {Handler::Message, 2}, {Handler::Effect, 1}, {Handler::Effect, 2},
        {Handler::Sound, 1},   {Handler::Sound, 2},   {Handler::HP, 1},     {Handler::HP, 2},
        {Handler::MP, 1},      {Handler::MP, 2},      {Handler::Deaths, 0}, {Handler::Deaths, 1},
    };
    EXPECT_EQ(order, expected);
}

TEST(TurnPlan, AFizzledAttackStillPausesWhileAMonsterIsPredictedDead) {
    Catalogues cat;
    CUser hero = makeHero(50, {5, 0, 0, 0});
    hire(hero, makeCompanion(1, "Mia", 50, {5, 0, 0, 0}));
    CCombat combat(listOf({makeMonster(1, "Rat", 5, {})}), hero, cat.view());
    // The hero's attack of 10 kills the only monster, which leaves Mia's attack without a target.
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), CTurnAction(4, 0, TURN_TYPE_ATTACK, -1)});
    combat.startTurnAction();
    const CTurnPlan& plan = combat.getTurnPlan();
    ASSERT_EQ(plan.steps.size(), 2u);
    // The killing step takes 1.0 and pauses 0.5, so the second starts at 2.5. It has no duration
    // of its own but still pauses 0.5, hence the end at 3.0.
    EXPECT_FLOAT_EQ(plan.steps[1].time, 2.5f);
    EXPECT_FLOAT_EQ(plan.steps[1].duration, 0.0f);
    EXPECT_FLOAT_EQ(plan.steps[1].pause, 0.5f);
    EXPECT_FLOAT_EQ(plan.endTime, 3.0f);
}

TEST(Playback, RealHPChangesOnlyWhenTheStepPlaysAndDeathsShowAtItsEnd) {
    TimingTurn turn(5);
    CCombat& combat = *turn.combat;
    // The turn is already resolved and the Rat predicted dead, yet its real HP must still be
    // untouched.
    EXPECT_EQ(combat.getMonsterList()[0].getHP(), 5);
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(combat.getMonsterList()[0].getHP(), 0);
    // Without this flag the checks inside the loop would pass silently if no death were ever
    // reported.
    bool sawDeath = false;
    for (const Played& p : played) {
        if (!p.out.monsterDeaths.empty()) {
            EXPECT_FLOAT_EQ(p.time, 2.0f);  // the end of the killing step, not of the turn
            EXPECT_EQ(p.out.monsterDeaths, std::vector<int>{0});
            EXPECT_EQ(p.out.sounds, std::vector<std::string>{"Dungeon/monster_dead.wav"});
            ASSERT_EQ(p.out.effects.size(), 1u);
            EXPECT_EQ(p.out.effects[0].kind, CEffectCue::Kind::FadeOut);
            EXPECT_EQ(p.out.effects[0].nodeTag, 28);
            sawDeath = true;
        }
    }
    EXPECT_TRUE(sawDeath);
    // Only two texts for three slots: the dead hero's defence says nothing.
    EXPECT_EQ(messages(played), (std::vector<std::string>{"[Mia] is attacked the [Rat].", "[Bat] is attacked the [Mia]."}));
}

TEST(Playback, AttackShowsSlashShakeBlinkAndSound) {
    Catalogues cat;
    CUser hero = makeHero(50, {5, 0, 0, 0});
    CCombat combat(listOf({makeMonster(1, "Rat", 50, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1)});
    combat.startTurnAction();
    const std::vector<Played> played = playAll(combat);
    // With a single step the outputs come in handler order, so index 0 is the message, 1 the
    // effect, 2 the sound and 3 the HP change. The indexes below depend on that order.
    const CPlaybackOutput& effect = played[1].out;
    ASSERT_EQ(effect.handler, Handler::Effect);
    ASSERT_EQ(effect.effects.size(), 3u);
    EXPECT_EQ(effect.effects[0].sheet, "Default/Slash");
    EXPECT_EQ(effect.effects[0].framePrefix, "Slash");
    EXPECT_EQ(effect.effects[0].frameCount, 7);
    EXPECT_FLOAT_EQ(effect.effects[0].secondsPerFrame, 0.04f);
    EXPECT_EQ(effect.effects[0].nodeTag, 28);
    EXPECT_EQ(effect.effects[1].kind, CEffectCue::Kind::Shake);
    EXPECT_EQ(effect.effects[2].kind, CEffectCue::Kind::Blink);
    EXPECT_EQ(played[2].out.sounds, std::vector<std::string>{"attack_slash.wav"});
    ASSERT_EQ(played[3].out.hpChanges.size(), 1u);
    EXPECT_EQ(played[3].out.hpChanges[0].before, 50);
    // The first stat of 5 gives an attack of 10, so 50 falls to 40.
    EXPECT_EQ(played[3].out.hpChanges[0].after, 40);
    EXPECT_TRUE(played[3].out.redrawMonsterHP);
}

// The texts of the special cases, each from a turn that really produces it.
TEST(Playback, MessagesOfDeadStunnedAndMissedActions) {
    Catalogues cat;
    CUser hero = makeHero(50, {5, 0, 0, 0});
    hire(hero, makeCompanion(1, "Mia", 1, {5, 0, 0, 0}));
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {5, 0, 0, 0})}), hero, cat.view());
    // The Rat kills Mia first; Mia's attack then comes from the dead; the hero's slot is
    // turned into a miss after resolution.
    setSlots(combat, {CTurnAction(0, 4, TURN_TYPE_ATTACK, -1), CTurnAction(4, 0, TURN_TYPE_ATTACK, -1),
                      CTurnAction(3, 0, TURN_TYPE_ATTACK, -1)});
    combat.startTurnAction();
    // A stored damage of 0 is what playback reports as a miss. It must be set after
    // startTurnAction(), which works out the damage itself.
    combat.getTurnList().at(2).setDecreaseHP(0);
    EXPECT_EQ(messages(playAll(combat)),
              (std::vector<std::string>{"[Rat] is attacked the [Mia].",
                                        "[Mia] is attacked the [Rat].but,[Mia] was already dead.",
                                        "[Hero]'s attack! but, [Rat] avoided."}));
}

TEST(Playback, AttackOnATargetAlreadyDeadChangesNothing) {
    Catalogues cat;
    CUser hero = makeHero(50, {50, 0, 0, 0});
    hire(hero, makeCompanion(1, "Mia", 50, {5, 0, 0, 0}));
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {}), makeMonster(2, "Bat", 100, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), CTurnAction(4, 0, TURN_TYPE_ATTACK, -1)});
    combat.startTurnAction();
    // The hero's attack of 100 is predicted to kill the Rat, so resolution moves Mia's attack to
    // the Bat. This assertion makes sure that the slot changed on the next line is the redirected
    // one.
    ASSERT_EQ(combat.getTurnList().at(1).getTarget(), 1);  // redirected at resolution
    combat.getTurnList().at(1).setTarget(0);               // as if it still aimed at the Rat
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(messages(played)[1], "[Mia] is attacked the [Rat].but,[Rat] was already dead.");
    // The damage worked out for the Bat must not reach it once the slot names another target.
    EXPECT_EQ(combat.getMonsterList()[1].getHP(), 100);
    for (const Played& p : played) {
        if (p.out.position == 1 && p.out.handler != Handler::Message && p.out.handler != Handler::Deaths) {
            EXPECT_TRUE(p.out.effects.empty() && p.out.sounds.empty() && p.out.hpChanges.empty());
        }
    }
}

TEST(Playback, StunnedEscapeTakesPointThreeSecondsWithoutARoll) {
    Catalogues cat;
    CUser hero = makeHero(50);
    // The test does not call start(), whose own tick would use up the one-turn stun before this
    // turn begins.
    hero.insertStatus(cat.statuses.getStatusByID(kStunStatus));
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, -1, TURN_TYPE_ESCAPE, -1)});
    combat.startTurnAction();  // the turn-start tick leaves the one-turn stun in place
    ASSERT_EQ(combat.getTurnPlan().steps.size(), 1u);
    EXPECT_FLOAT_EQ(combat.getTurnPlan().steps[0].duration, 0.3f);
    // A stunned actor never gets as far as the roll, so the flag keeps its false value and no
    // output below may report an escape, not even a failed one.
    EXPECT_FALSE(combat.getTurnList().at(0).getEscapeFlag());
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(messages(played), std::vector<std::string>{"[Hero] is stuned."});
    for (const Played& p : played) {
        EXPECT_EQ(p.out.escape, CPlaybackOutput::Escape::None);
    }
    // A stunned escape leaves the fight running, so the turn still waits to be closed.
    EXPECT_EQ(combat.getPhase(), CCombat::Phase::Playback);
}

TEST(Playback, StunThatExpiresAtTheTurnStartTickLetsTheActorAct) {
    Catalogues cat;
    CUser hero = makeHero(50, {5, 0, 0, 0});
    hero.insertStatus(cat.statuses.getStatusByID(kStunStatus));
    // A used-up status stays in the list until the next tick removes it. That tick is the one at
    // the start of the turn, so the hero is free before his slot is resolved.
    hero.applyStatusies();  // the one application of a one-turn stun is used up
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1)});
    combat.startTurnAction();
    EXPECT_FALSE(combat.isBreakAttacker(3));
    // The full 1.0 of an ordinary attack shows that the hero really acts.
    EXPECT_FLOAT_EQ(combat.getTurnPlan().steps[0].duration, 1.0f);
}

TEST(Playback, EscapeSuccessEndsTheCombatMidTurnAndFailureSaysSo) {
    // The fixtures are built anew for both cases, because playback changes the hero and can end
    // the fight.
    for (bool success : {true, false}) {
        Catalogues cat;
        CUser hero = makeHero(50);
        CCombat combat(listOf({makeMonster(1, "Rat", 100, {})}), hero, cat.view());
        setSlots(combat, {CTurnAction(3, -1, TURN_TYPE_ESCAPE, -1), CTurnAction(0, 3, TURN_TYPE_ATTACK, -1)});
        combat.startTurnAction();
        // Replaces the result of the roll, so that both endings are tested whatever chance
        // decided.
        combat.getTurnList().at(0).setEscapeFlag(success);
        const std::vector<Played> played = playAll(combat);
        if (success) {
            EXPECT_EQ(combat.getOutcome(), CCombat::Outcome::Escaped);
            EXPECT_EQ(combat.getPhase(), CCombat::Phase::Ended);
            EXPECT_EQ(hero.getHP(), 50) << "the Rat's later attack never lands";
            bool said = false;
            // A successful escape is announced through dungeonMessage, which messages() does not
            // gather, so the outputs are searched directly.
            for (const Played& p : played) {
                said = said || p.out.dungeonMessage == "Run away! hurry up!";
            }
            EXPECT_TRUE(said);
        } else {
            EXPECT_EQ(messages(played).front(), "[Hero] fail to escape.");
            // After the failed escape the Rat's attack still lands, for 1 damage.
            EXPECT_EQ(hero.getHP(), 49);
            EXPECT_EQ(combat.getPhase(), CCombat::Phase::Playback);
        }
    }
}

TEST(Playback, EscapeAfterEveryMonsterIsPredictedDeadEndsInVictory) {
    Catalogues cat;
    CUser hero = makeHero(50, {50, 0, 0, 0});
    hire(hero, makeCompanion(1, "Mia", 50));
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {}, 1, 7, 3)}), hero, cat.view());
    combat.start();
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), CTurnAction(4, -1, TURN_TYPE_ESCAPE, -1)});
    combat.startTurnAction();
    // The flag alone would mean a successful escape. As the hero has already killed the only
    // monster, it must not end the fight, and the turn runs on to its normal close.
    combat.getTurnList().at(1).setEscapeFlag(true);
    playAll(combat);
    EXPECT_EQ(combat.getPhase(), CCombat::Phase::Playback);
    EXPECT_FALSE(combat.checkingGameOverByScene());
    // Victory is only declared here, after playback and the game-over check, and brings the Rat's
    // 7 experience and 3 gold.
    combat.closeTurn();
    EXPECT_EQ(combat.getOutcome(), CCombat::Outcome::Victory);
    EXPECT_EQ(combat.getVictoryReport().totalExp, 7);
    EXPECT_EQ(combat.getVictoryReport().totalGold, 3);
}

TEST(Playback, SkillCostsMPAtItsStepAndStopsAtZero) {
    Catalogues cat;
    CUser hero = makeHero(50, {0, 0, 0, 5});
    CSkillList skills;
    skills.insertSkill(cat.addSkill(80, "Fire", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 12, 0.0f, 1.0f, 0.0f, 0.0f,
                                    -1, false, 9));
    hero.setSkillList(skills);
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_SKILL, 80)});
    combat.startTurnAction();
    // The skill costs 12, so 5 - 12 would be negative and the MP must stop at 0. Changing it after
    // resolution shows that the cost is taken from the MP held when the step plays, and that the
    // skill is not refused then.
    hero.setMP(5);  // below the cost by the time the step plays
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(hero.getMP(), 0);
    EXPECT_LT(combat.getMonsterList()[0].getHP(), 100) << "the skill still works";
    EXPECT_EQ(messages(played), std::vector<std::string>{"[Hero] used [Fire] to [Rat]."});
    const CPlaybackOutput& effect = played[1].out;
    ASSERT_GE(effect.effects.size(), 1u);
    EXPECT_EQ(effect.effects[0].sheet, "Skill/Fire");
    EXPECT_EQ(effect.effects[0].frameCount, 9);
    EXPECT_FLOAT_EQ(effect.effects[0].secondsPerFrame, 0.04f);
    EXPECT_EQ(played[2].out.sounds, std::vector<std::string>{"Skill/Fire.wav"});
}

TEST(Playback, RangeAllHealLeavesTheDeadAtZero) {
    Catalogues cat;
    CUser hero = makeHero(50, {0, 0, 0, 1});  // matk 1
    hire(hero, makeCompanion(1, "Mia", 0));
    hire(hero, makeCompanion(2, "Ned", 30));
    CSkillList skills;
    skills.insertSkill(cat.addSkill(60, "Heal All", SKILL_TYPE_SUPPORT, SKILL_RANGE_ALL, 0, 0.0f, 0.0f, 20.0f,
                                    0.0f, -1, false, 6));
    hero.setSkillList(skills);
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {})}), hero, cat.view());
    // The slot names the hero as target although the skill reaches the whole party, and the text
    // below names no target.
    setSlots(combat, {CTurnAction(3, 3, TURN_TYPE_SKILL, 60)});
    combat.startTurnAction();
    const std::vector<Played> played = playAll(combat);
    // The heal is 20 x matk 1 = 20, so 50 becomes 70 and Ned's 30 becomes 50. Mia stays at 0,
    // since healing does not revive.
    EXPECT_EQ(hero.getHP(), 70);
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 0);
    EXPECT_EQ(hero.getUserHasCharactor()[1].getHP(), 50);
    EXPECT_EQ(messages(played), std::vector<std::string>{"[Hero] used [Heal All]."});
    // The support animation plays on every party-bar entry, a third of a second apart.
    const CPlaybackOutput& effect = played[1].out;
    // Three cues for three entries: Mia's bar gets the animation as well, although she is dead and
    // is not healed.
    ASSERT_EQ(effect.effects.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(effect.effects[static_cast<std::size_t>(i)].nodeTag, 46 + i);
        EXPECT_NEAR(effect.effects[static_cast<std::size_t>(i)].delay, i / 3.0f, 1e-6);
        EXPECT_FALSE(effect.effects[static_cast<std::size_t>(i)].backdrop);
    }
}


TEST(Playback, RangeAllAttackHitsTheLivingMonstersUnderOneCentredAnimation) {
    Catalogues cat;
    CUser hero = makeHero(50, {10, 0, 0, 0});  // atk 20
    CSkillList skills;
    skills.insertSkill(cat.addSkill(81, "Quake", SKILL_TYPE_ATTACK, SKILL_RANGE_ALL, 4, 1.0f, 0.0f, 0.0f, 0.0f, -1,
                                    false, 12));
    hero.setSkillList(skills);
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {}), makeMonster(2, "Bat", 0, {}), makeMonster(3, "Imp", 5, {})}),
                   hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_SKILL, 81)});
    combat.startTurnAction();
    // Read after resolution, so the check below measures only what playback takes.
    const int mpBefore = hero.getMP();
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(messages(played), std::vector<std::string>{"[Hero] used [Quake]."});
    // The damage is 1.0 x attack 20 = 20. The Rat keeps 80, and the Imp's 5 HP stop at 0 instead
    // of going to -15.
    EXPECT_EQ(combat.getMonsterList()[0].getHP(), 80);
    EXPECT_EQ(combat.getMonsterList()[1].getHP(), 0);
    EXPECT_EQ(combat.getMonsterList()[2].getHP(), 0);
    EXPECT_EQ(hero.getMP(), mpBefore - 4);
    const CPlaybackOutput& effect = played[1].out;
    ASSERT_EQ(effect.effects.size(), 1u);
    EXPECT_EQ(effect.effects[0].nodeTag, CEffectCue::kScreenCentre);
    EXPECT_TRUE(effect.effects[0].backdrop);
    EXPECT_FLOAT_EQ(effect.effects[0].secondsPerFrame, 0.1f);
    EXPECT_EQ(effect.effects[0].frameCount, 12);
    // The already dead Bat fades with the others at the end of the step: all are predicted dead.
    std::vector<int> deaths;
    // Gathering the deaths of the whole turn also proves that no monster is reported twice.
    for (const Played& p : played) {
        deaths.insert(deaths.end(), p.out.monsterDeaths.begin(), p.out.monsterDeaths.end());
    }
    EXPECT_EQ(deaths, (std::vector<int>{1, 2}));
}

// A range-all skill whose chosen target died before its step shows its ordinary text and does
// nothing else; in particular it costs no MP.
TEST(Playback, RangeAllSkillOnADeadTargetOnlyShowsItsText) {
    Catalogues cat;
    CUser hero = makeHero(50, {10, 0, 0, 0});
    CSkillList skills;
    skills.insertSkill(cat.addSkill(81, "Quake", SKILL_TYPE_ATTACK, SKILL_RANGE_ALL, 4, 1.0f, 0.0f));
    hero.setSkillList(skills);
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {}), makeMonster(2, "Bat", 100, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_SKILL, 81)});
    combat.startTurnAction();
    // Set on the real list after resolution, so the plan still counts the Rat as alive. Playback
    // has to look at the real HP of the chosen target.
    combat.getMonsterList()[0].setHP(0);  // died before the step played
    const int mpBefore = hero.getMP();
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(messages(played), std::vector<std::string>{"[Hero] used [Quake]."});
    EXPECT_EQ(hero.getMP(), mpBefore);
    // The living Bat is spared too: the chosen target decides for the whole range.
    EXPECT_EQ(combat.getMonsterList()[1].getHP(), 100);
}

TEST(Playback, ItemHealsAtItsStepWithItsText) {
    Catalogues cat;
    const CItem potion = cat.addPotion(5, "Potion", 25);
    CUser hero = makeHero(50);
    hire(hero, makeCompanion(1, "Mia", 40));
    give(hero, potion, 1);
    CCombat combat(listOf({makeMonster(1, "Rat", 100, {})}), hero, cat.view());
    // For items the last value of a slot is the item's ID, as it is the skill's ID for skills.
    setSlots(combat, {CTurnAction(3, 4, TURN_TYPE_ITEM, 5)});
    combat.startTurnAction();
    // Resolving the turn must not heal yet; the 25 points arrive with the step, 40 + 25 = 65.
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 40);
    const std::vector<Played> played = playAll(combat);
    EXPECT_EQ(messages(played), std::vector<std::string>{"[Hero] used [Potion] to [Mia]."});
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 65);
    for (const Played& p : played) {
        EXPECT_TRUE(p.out.sounds.empty()) << "items play no sound";
        if (p.out.handler == Handler::Effect) {
            EXPECT_TRUE(p.out.effects.empty()) << "nor an animation";
        }
    }
}

// A single drain predicts a share of the maximum HP but takes trunc(rate x matk) when it plays.
TEST(Playback, DrainTakesItsOwnAmountWhenItPlays) {
    Catalogues cat;
    CMonster leech = makeMonster(1, "Leech", 50, {0, 0, 0, 4});  // matk 12
    CSkillList skills;
    skills.insertSkill(cat.addSkill(70, "Drain", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 0, 0.0f, 0.0f, 0.0f, 2.0f));
    leech.setSkillList(skills);
    CUser hero = makeHero(100, {0, 20, 0, 0});  // MHP 200
    CCombat combat(listOf({leech}), hero, cat.view());
    setSlots(combat, {CTurnAction(0, 3, TURN_TYPE_SKILL, 70)});
    combat.startTurnAction();
    // The prediction is 100 - 4 = 96, while playback takes 24 and leaves 76. If playback applied
    // the predicted amount, the hero would end at 96.
    EXPECT_EQ(combat.getInvisHpList().getInvisHpList(0, 3), 96);  // 2 % of 200
    playAll(combat);
    EXPECT_EQ(hero.getHP(), 76);  // trunc(2 x 12) = 24
}

}  // namespace
