/*
 * Checks how one queued action is resolved: a test fills the turn list, calls initInvisHpList() to
 * load the predicted HP, then calls the resolver for one position by hand. The resolver writes its
 * outcome (damage, heal, new target or escape flag) into the slot and returns how long the action
 * lasts; HP changes go only to the prediction table. Positions are resolved in rising order,
 * because a later one reads what earlier ones predicted. Combatant indices 0 to 2 are monsters, 3
 * is the hero and companions start at 4. The formula tests need no combat and pin the arithmetic
 * by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CombatFixture.h"
#include "combat/CCombatFormula.h"
#include "core/Random.h"

namespace {

using namespace combat_test;

// Attack 10 (a level-0 Fighter with STR 5) against monster defences 0, 100 and 900.
TEST(AttackTurn, DamageShrinksWithDefenceButNeverBelowOne) {
    // The expected damage is attack x 100 / (100 + defence): 1000 / 100 = 10, 1000 / 200 = 5 and
    // 1000 / 1000 = 1.
    struct Case {
        int vitality;  // the monster's defence is its VIT here
        int damage;
    };
    for (const Case c : {Case{0, 10}, Case{100, 5}, Case{900, 1}}) {
        Catalogues cat;
        CUser hero = makeHero(50, {5, 0, 0, 0});
        CCombat combat(listOf({makeMonster(1, "Rat", 100, {0, c.vitality, 0, 0})}), hero, cat.view());
        setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1)});
        // Row 0 has to start from the monster's current HP of 100, or the subtraction checked
        // below has no base.
        combat.initInvisHpList();
        EXPECT_FLOAT_EQ(combat.attackTurn(0, 1.0f), 1.0f);
        EXPECT_EQ(combat.getTurnList().at(0).getDecreaseHP(), c.damage) << "defence " << c.vitality;
        // The first argument is the turn position and the second the combatant, so this reads the
        // rat's HP as it stands after position 0.
        EXPECT_EQ(combat.getInvisHpList().getInvisHpList(0, 0), 100 - c.damage);
        EXPECT_EQ(combat.getMonsterList()[0].getHP(), 100) << "real HP waits for the playback";
    }
}

TEST(CombatFormula, DamageAndEscapeNumbers) {
    EXPECT_EQ(CCombatFormula::attackDamage(10.0f, 0.0f), 10);
    EXPECT_EQ(CCombatFormula::attackDamage(10.0f, 100.0f), 5);
    EXPECT_EQ(CCombatFormula::attackDamage(10.0f, 900.0f), 1);
    // 1.5 x 20 + 0.5 x 10 = 35, x 100 / 125 = 28.
    EXPECT_EQ(CCombatFormula::skillDamage(20.0f, 10.0f, 1.5f, 0.5f, 25.0f), 28);

    // Level totals of the two sides, not levels of single fighters. A higher monster total raises
    // the chance and a higher party total lowers it; the percentages are rounded to one decimal,
    // hence the tolerance of 0.05.
    struct EscapeCase {
        int monsterLevels;
        int partyLevels;
        float percent;
    };
    for (const EscapeCase c : {EscapeCase{10, 10, 50.8f}, EscapeCase{30, 100, 36.2f}, EscapeCase{90, 40, 65.5f}}) {
        EXPECT_NEAR(CCombatFormula::escapeChance(c.monsterLevels, c.partyLevels, 0.0f), c.percent, 0.05f)
            << c.monsterLevels << "/" << c.partyLevels;
    }
    // The third argument is added in percentage points: 50.8 + 15 = 65.8.
    EXPECT_NEAR(CCombatFormula::escapeChance(10, 10, 15.0f), 65.8f, 0.05f);
    // The raw draw is reduced modulo 100 first, so 150 counts as 50 and 151 as 51.
    EXPECT_TRUE(CCombatFormula::escapeSucceeds(150, 50.8f));   // 50 <= 50.8
    EXPECT_FALSE(CCombatFormula::escapeSucceeds(151, 50.8f));  // 51
}

// A defence at or below -100 (deep debuffs) must not divide by zero or turn damage negative.
TEST(CombatFormula, DefenceAtOrBelowMinusHundredStaysFinite) {
    // The divisor 100 + defence is held at 1 or more. At -99 it is exactly 1, giving 10 x 100 / 1
    // = 1000, and any lower defence gives the same result.
    EXPECT_EQ(CCombatFormula::attackDamage(10.0f, -99.0f), 1000);
    EXPECT_EQ(CCombatFormula::attackDamage(10.0f, -100.0f), 1000);
    EXPECT_EQ(CCombatFormula::attackDamage(10.0f, -5000.0f), 1000);
    // Converting a float outside the range of int is undefined in C++, so trunc() has to settle
    // such values itself: too large becomes the greatest int and NaN becomes 0.
    EXPECT_EQ(CCombatFormula::trunc(1e20f), 2147483647);
    EXPECT_EQ(CCombatFormula::trunc(std::nanf("")), 0);
}

TEST(SkillTurn, PhysicalAndMagicRatesAgainstDefenceGiveTwentyEight) {
    Catalogues cat;
    // A level-2 monster with STR 7 and INT 2: atk 2 x 7 + 6 = 20, matk 3 x 2 + 4 = 10.
    CMonster caster = makeMonster(1, "Imp", 100, {7, 0, 0, 2}, 2);
    CSkillList list;
    list.insertSkill(cat.addSkill(50, "Smash", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 0, 1.5f, 0.5f));
    caster.setSkillList(list);
    CUser hero = makeHero(80, {0, 5, 10, 0});  // def VIT + 2 DEX = 25
    CCombat combat(listOf({caster}), hero, cat.view());
    // A monster acts here: attacker 0 uses skill 50 on combatant 3, the hero. Attack resolution
    // for monsters and party members shares the same slot layout.
    setSlots(combat, {CTurnAction(0, 3, TURN_TYPE_SKILL, 50)});
    combat.initInvisHpList();
    EXPECT_FLOAT_EQ(combat.skillTurn(0, 1.0f), 1.0f);
    // trunc(30) + trunc(5) = 35, x 100 / 125 = 28.
    EXPECT_EQ(combat.getTurnList().at(0).getDecreaseHP(), 28);
    // The prediction for the hero is 80 - 28 = 52, stored in the same row as the acting position.
    EXPECT_EQ(combat.getInvisHpList().getInvisHpList(0, 3), 80 - 28);
}

// A range-all heal predicts for each member only what it misses.
TEST(SkillTurn, RangeAllHealPredictsOnlyTheMissingHP) {
    Catalogues cat;
    CUser hero = makeHero(90, {0, 0, 0, 0});  // misses 10 of 100
    hire(hero, makeCompanion(1, "Mia", 60));   // misses 40 of 100
    CSkillList skills;
    // heal = trunc(50 x matk); the hero's matk is int(2 L + 1.3 INT) = 1 with INT 1.
    skills.insertSkill(cat.addSkill(60, "Heal All", SKILL_TYPE_SUPPORT, SKILL_RANGE_ALL, 0, 0.0f, 0.0f, 50.0f));
    hero.setSkillList(skills);
    // INT 1 is what makes the heal non-zero: int(1.3) = 1, and 50 x 1 = 50. With INT 0 at level 0
    // the magic attack would be 0 and nothing would be healed.
    hero.setStatpoint({0, 0, 0, 1});
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {})}), hero, cat.view());
    setSlots(combat, {CTurnAction(3, 3, TURN_TYPE_SKILL, 60)});
    combat.initInvisHpList();
    EXPECT_FLOAT_EQ(combat.skillTurn(0, 1.0f), 1.0f);
    // The slot keeps the full heal of 50, and only the prediction is capped per member. Uncapped,
    // the hero would stand at 140 and Mia at 110.
    EXPECT_EQ(combat.getTurnList().at(0).getIncreaseHP(), 50);
    EXPECT_EQ(combat.getInvisHpList().getInvisHpList(0, 3), 100);  // +10
    EXPECT_EQ(combat.getInvisHpList().getInvisHpList(0, 4), 100);  // +40
}

TEST(SkillTurn, SingleDrainPredictsAShareOfMaximumHP) {
    Catalogues cat;
    CMonster leech = makeMonster(1, "Leech", 50, {0, 0, 0, 4});  // matk 12
    CSkillList skills;
    skills.insertSkill(cat.addSkill(70, "Drain", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 0, 0.0f, 0.0f, 0.0f, 10.0f));
    leech.setSkillList(skills);
    // VIT 20 doubles the maximum to 200 while current HP stays at 100, so a share of the maximum
    // (20) can be told from a share of current HP (10).
    CUser hero = makeHero(100, {0, 20, 0, 0});  // MHP 200
    CCombat combat(listOf({leech}), hero, cat.view());
    setSlots(combat, {CTurnAction(0, 3, TURN_TYPE_SKILL, 70)});
    combat.initInvisHpList();
    combat.skillTurn(0, 1.0f);
    EXPECT_EQ(combat.getTurnList().at(0).getDecreaseHP(), 120);               // trunc(10 x 12), for playback
    EXPECT_EQ(combat.getInvisHpList().getInvisHpList(0, 3), 100 - 20);      // 10 % of 200 predicted
}

// A later attack on a monster that an earlier slot is predicted to kill moves to a living one;
// with every monster predicted dead it fizzles.
TEST(AttackTurn, RedirectsFromAPredictedDeadMonsterAndFizzlesWhenAllAre) {
    FixedClock clock;
    // A fixed seed keeps any random draw during resolution repeatable.
    Random::srand48(7);
    Catalogues cat;
    // Neither block plays its turn back, so the same hero can serve both: resolving leaves real HP
    // alone.
    CUser hero = makeHero(50, {50, 0, 0, 0});  // atk 100
    hire(hero, makeCompanion(1, "Mia", 50, {50, 0, 0, 0}));
    {
        CCombat combat(listOf({makeMonster(1, "Rat", 10, {}), makeMonster(2, "Bat", 500, {})}), hero, cat.view());
        setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), CTurnAction(4, 0, TURN_TYPE_ATTACK, -1)});
        combat.initInvisHpList();
        combat.attackTurn(0, 1.0f);
        // The second argument is the start time and the result is a duration, so an action
        // starting at 2.0 still returns 1.0.
        EXPECT_FLOAT_EQ(combat.attackTurn(1, 2.0f), 1.0f);
        // The new target is written back into the slot, so the playback hits the bat and not the
        // rat that was chosen.
        EXPECT_EQ(combat.getTurnList().at(1).getTarget(), 1);
        // Attack 100 against defence 0 takes 100 from the bat's 500, recorded in row 1.
        EXPECT_EQ(combat.getInvisHpList().getInvisHpList(1, 1), 400);
    }
    {
        CCombat combat(listOf({makeMonster(1, "Rat", 10, {})}), hero, cat.view());
        setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), CTurnAction(4, 0, TURN_TYPE_ATTACK, -1)});
        combat.initInvisHpList();
        combat.attackTurn(0, 1.0f);
        // Duration 0 means the action takes no time on the playback's clock. The slot also keeps a
        // damage of 0, so nothing is left to apply.
        EXPECT_FLOAT_EQ(combat.attackTurn(1, 2.0f), 0.0f);
        EXPECT_EQ(combat.getTurnList().at(1).getDecreaseHP(), 0);
        // As of position 1, one monster is predicted dead, which here is the whole enemy side.
        EXPECT_EQ(combat.checkingRemoveMonsterCount(1), 1);
    }
}

// Runs each action with a healthy, dead or stunned hero. Death gives 0 for the action types tested
// with it, and a stun shortens attack, escape and item to 0.3 but leaves defence at its usual 0.1.
TEST(Resolvers, DeadAndStunnedActorsDurations) {
    struct Case {
        const char* name;
        TurnType type;
        bool dead;
        bool stunned;
        float duration;
    };
    const Case cases[] = {
        {"attack", TURN_TYPE_ATTACK, false, false, 1.0f},   {"attack dead", TURN_TYPE_ATTACK, true, false, 0.0f},
        {"attack stunned", TURN_TYPE_ATTACK, false, true, 0.3f},
        {"defence", TURN_TYPE_DEFENCE, false, false, 0.1f}, {"defence dead", TURN_TYPE_DEFENCE, true, false, 0.0f},
        {"defence stunned", TURN_TYPE_DEFENCE, false, true, 0.1f},  // no stun test
        {"escape", TURN_TYPE_ESCAPE, false, false, 1.0f},   {"escape dead", TURN_TYPE_ESCAPE, true, false, 0.0f},
        {"escape stunned", TURN_TYPE_ESCAPE, false, true, 0.3f},
        {"item", TURN_TYPE_ITEM, false, false, 1.0f},       {"item stunned", TURN_TYPE_ITEM, false, true, 0.3f},
    };
    for (const Case& c : cases) {
        Catalogues cat;
        const CItem potion = cat.addPotion(5, "Potion", 20);
        // HP 0 is what makes an actor dead. Mia stays alive beside him, so the party as a whole is
        // not beaten.
        CUser hero = makeHero(c.dead ? 0 : 50);
        hire(hero, makeCompanion(1, "Mia", 40));
        give(hero, potion, 2);
        if (c.stunned) {
            hero.insertStatus(cat.statuses.getStatusByID(kStunStatus));
        }
        CCombat combat(listOf({makeMonster(1, "Rat", 10, {})}), hero, cat.view());
        // An item needs a party target, so it goes to Mia (4); the other actions name the monster
        // at 0.
        const int target = c.type == TURN_TYPE_ITEM ? 4 : 0;
        setSlots(combat, {CTurnAction(3, target, c.type, c.type == TURN_TYPE_ITEM ? 5 : -1)});
        combat.initInvisHpList();
        // No resolver result in the table is negative, so a type without a branch in the switch
        // fails the comparison.
        float duration = -1.0f;
        switch (c.type) {
            case TURN_TYPE_ATTACK: duration = combat.attackTurn(0, 1.0f); break;
            case TURN_TYPE_DEFENCE: duration = combat.defenceTurn(0, 1.0f); break;
            case TURN_TYPE_ESCAPE: duration = combat.escapeTurn(0, 1.0f); break;
            case TURN_TYPE_ITEM: duration = combat.itemTurn(0, 1.0f); break;
            default: break;
        }
        EXPECT_FLOAT_EQ(duration, c.duration) << c.name;
        if (c.stunned && c.type != TURN_TYPE_DEFENCE) {
            EXPECT_FALSE(combat.getTurnList().at(0).getEscapeFlag()) << c.name << ": no roll";
            // A stunned actor must not use up the potion: the count stays at the 2 given above.
            EXPECT_EQ(hero.getUserInventory().getItemList().getItemByID(5).getCount(), 2) << c.name;
        }
    }
}

TEST(ItemTurn, ConsumesAtResolutionAndClampsTheHealToTheMaximum) {
    Catalogues cat;
    const CItem potion = cat.addPotion(5, "Potion", 30, 10.0f);  // 30 + 10 % of the maximum
    CUser hero = makeHero(90);                                    // MHP 100
    hire(hero, makeCompanion(1, "Mia", 20, {0, 20, 0, 0}));       // MHP 200
    hire(hero, makeCompanion(2, "Ned", 0));
    give(hero, potion, 3);
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {})}), hero, cat.view());
    // The potions come from the hero's inventory even when Mia (4) is the actor. The hero fills
    // two positions, which works because each resolver is called directly by position.
    setSlots(combat, {CTurnAction(3, 3, TURN_TYPE_ITEM, 5), CTurnAction(4, 4, TURN_TYPE_ITEM, 5),
                      CTurnAction(3, 5, TURN_TYPE_ITEM, 5)});
    combat.initInvisHpList();
    EXPECT_FLOAT_EQ(combat.itemTurn(0, 1.0f), 1.0f);
    // 30 + 10 % of 100 = 40, but the hero misses only 10. Unlike the range-all heal, the slot
    // itself holds the capped amount.
    EXPECT_EQ(combat.getTurnList().at(0).getIncreaseHP(), 10);  // 40 would pass the maximum
    EXPECT_FLOAT_EQ(combat.itemTurn(1, 2.0f), 1.0f);
    EXPECT_EQ(combat.getTurnList().at(1).getIncreaseHP(), 50);  // 30 + 20
    // Ned is dead and the potion does not work on the dead: not consumed.
    EXPECT_FLOAT_EQ(combat.itemTurn(2, 3.0f), 0.0f);
    // Three potions minus the two that worked leave 1; the stock changes at resolution, before any
    // playback.
    EXPECT_EQ(hero.getUserInventory().getItemList().getItemByID(5).getCount(), 1);
    EXPECT_EQ(hero.getHP(), 90) << "real HP waits for the playback";
}

TEST(EscapeTurn, RollsAgainstTheLevelsOfBothSides) {
    Catalogues cat;
    CUser hero = makeHero(50, {}, 10);
    CMonster rat = makeMonster(1, "Rat", 10, {}, 10);
    // The draw compares draw % 100 with 50.8 %: find seeds that land on each side.
    int successes = 0;
    int failures = 0;
    for (long seed = 0; seed < 40; ++seed) {
        CCombat combat(listOf({rat}), hero, cat.view());
        setSlots(combat, {CTurnAction(3, 0, TURN_TYPE_ESCAPE, -1)});
        combat.initInvisHpList();
        // Seeding, peeking at the first draw and seeding again makes escapeTurn() meet the same
        // number. Without the second srand48() it would take the next draw of the sequence.
        Random::srand48(seed);
        const long draw = Random::lrand48();
        Random::srand48(seed);
        combat.escapeTurn(0, 1.0f);
        // The remainder is a whole number, so <= 50 is the same test as <= 50.8.
        EXPECT_EQ(combat.getTurnList().at(0).getEscapeFlag(), draw % 100 <= 50) << seed;
        (combat.getTurnList().at(0).getEscapeFlag() ? successes : failures)++;
    }
    // Both outcomes must occur among the 40 seeds, or the loop would have checked only one side of
    // the comparison.
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
}

}  // namespace
