/*
 * Checks how a monster picks its skill and its target. The escalation order and the two target
 * rules are tested directly, chooseAction() through the slot it fills, and the last test runs a
 * real combat start to count the random draws. A monster remembers the order of the last skill it
 * used, and together with its HP this decides the next one. Targets are numbered as in combat:
 * monsters from 0, the hero 3, companions from 4.
 */
#include <gtest/gtest.h>

#include <set>

#include "CombatFixture.h"
#include "combat/CMonsterBehaviour.h"
#include "core/Random.h"

namespace {

using namespace combat_test;

// The passive Rage goes in first on purpose: orders count active skills only, so the first of the
// given IDs has order 0 although it is second in the list. The skill whose ID equals supportID
// becomes a support skill, the others are attacks.
CMonster withSkills(std::initializer_list<int> ids, Catalogues& cat, int supportID = -1) {
    CMonster m = makeMonster(1, "Orc", 100, {});
    CSkillList list;
    list.insertSkill(CSkill(900, OCCUPATION_NONE, 1, "Rage", "", SKILL_TYPE_PASSIVE_TURN, false, SKILL_RANGE_SINGLE, 0));
    for (int id : ids) {
        const SkillType type = id == supportID ? SKILL_TYPE_SUPPORT : SKILL_TYPE_ATTACK;
        list.insertSkill(cat.addSkill(id, "Skill" + std::to_string(id), type, SKILL_RANGE_SINGLE, 0, 1.0f, 0.0f));
    }
    m.setSkillList(list);
    return m;
}

// Which active-skill order a monster uses at an HP and a used-skill order (-1 = plain attack).
TEST(MonsterBehaviour, EscalationTable) {
    struct Case {
        int skills;
        int hp;  // of 100
        int used;
        int order;
    };
    // With five skills, order 0 is open at full HP and orders 1 to 4 are reached at 75, 50, 35 and
    // 25 percent. {5, 40, 0, 2}: 40 is below 50, so order 2 is taken and 1 is skipped. {5, 70, 2,
    // -1}: 70 reaches only order 1, and an order at or below the used one does not return. {2, 10,
    // 0, 1}: the order is capped at the last skill the monster has.
    const Case cases[] = {
        {5, 100, -1, 0},  {5, 100, 0, -1}, {5, 76, 0, -1}, {5, 75, 0, 1},  {5, 50, 1, 2}, {5, 36, 2, -1},
        {5, 35, 2, 3},    {5, 25, 3, 4},   {5, 10, 4, -1}, {5, 40, 0, 2},  {5, 70, 2, -1}, {5, 20, -1, 4},
        {2, 100, -1, 0},  {2, 75, 0, 1},   {2, 10, 0, 1},  {2, 10, 1, -1}, {1, 10, 0, -1}, {0, 100, -1, -1},
    };
    for (const Case& c : cases) {
        Catalogues cat;
        CMonster m = makeMonster(1, "Orc", 100, {});
        CSkillList list;
        for (int k = 0; k < c.skills; ++k) {
            list.insertSkill(cat.addSkill(10 + k, "S", SKILL_TYPE_ATTACK, SKILL_RANGE_SINGLE, 0, 1.0f, 0.0f));
        }
        m.setSkillList(list);
        m.setHP(c.hp);
        m.setUsedSkillOrder(c.used);
        EXPECT_EQ(CMonsterBehaviour::escalationOrder(m), c.order)
            << c.skills << " skills, HP " << c.hp << ", used " << c.used;
    }
}

// Falling past several thresholds at once uses only the lowest one reached; the skipped skill
// never comes later.
TEST(MonsterBehaviour, SkippedThresholdIsNeverUsedLater) {
    Catalogues cat;
    CMonster m = withSkills({11, 12, 13}, cat);
    CUser hero = makeHero(50);
    std::vector<int> used;
    // At 100 skill 11 is used and at 90 nothing new is reached. 40 leads straight to order 2,
    // skill 13, so 12 is passed over. 30 and 20 would reach higher orders, but there are only
    // three skills. A 0 in the result marks a plain attack.
    for (int hp : {100, 90, 40, 30, 20}) {
        m.setHP(hp);
        CTurnAction slot;
        slot.setAttacker(0);
        CMonsterBehaviour::chooseAction(m, 0, 3, slot);
        used.push_back(slot.getTurnType() == TURN_TYPE_SKILL ? slot.getSkillID() : 0);
    }
    EXPECT_EQ(used, (std::vector<int>{11, 0, 13, 0, 0}));
}

// The empty place still occupies order 0: at full HP it yields a plain attack, and skill 12 keeps
// order 1 with its threshold of 75.
TEST(MonsterBehaviour, EmptyPlaceAtOrderZeroStillEscalates) {
    Catalogues cat;
    CMonster m = withSkills({CMonsterBehaviour::kEmptySkillID, 12}, cat);
    EXPECT_EQ(CMonsterBehaviour::escalationOrder(m), -1);
    m.setHP(75);
    EXPECT_EQ(CMonsterBehaviour::escalationOrder(m), 1);
}

TEST(MonsterBehaviour, SupportSkillTargetsTheMonsterItself) {
    Catalogues cat;
    CMonster m = withSkills({21}, cat, 21);
    CTurnAction slot;
    slot.setAttacker(2);
    // The arguments give the monster's own place 2 and a chosen target 4; the support skill
    // replaces that target with the monster's own place.
    CMonsterBehaviour::chooseAction(m, 2, 4, slot);
    EXPECT_EQ(slot.getTurnType(), TURN_TYPE_SKILL);
    EXPECT_EQ(slot.getTarget(), 2);
    EXPECT_EQ(m.getUsedSkillOrder(), 0);
}

TEST(MonsterBehaviour, BossGoesForTheMostHPAndTheEarlierMemberOnTies) {
    struct Case {
        int hero;
        std::vector<int> companions;
        int target;
    };
    // In {0, {20, 40, 40}, 5} places 3 to 6 hold 0, 20, 40 and 40, and the first 40 wins, place 5.
    // With everyone at 0 the result falls back to the hero, place 3.
    const Case cases[] = {
        {30, {30}, 3}, {30, {31}, 4}, {0, {20, 40, 40}, 5}, {50, {10, 60, 5}, 5}, {0, {0}, 3},
    };
    for (const Case& c : cases) {
        CUser hero = makeHero(c.hero);
        int id = 1;
        for (int hp : c.companions) {
            hire(hero, makeCompanion(id++, "C", hp));
        }
        EXPECT_EQ(CMonsterBehaviour::bossTarget(hero), c.target) << "hero " << c.hero;
    }
}

TEST(MonsterBehaviour, OrdinaryMonsterNeverPicksTheDead) {
    Random::srand48(3);
    CUser hero = makeHero(0);
    hire(hero, makeCompanion(1, "Mia", 0));
    hire(hero, makeCompanion(2, "Ned", 10));
    hire(hero, makeCompanion(3, "Oli", 10));
    std::set<int> picked;
    // Hero and Mia, places 3 and 4, are dead. 200 draws are ample for both living places to turn
    // up, and the fixed seed makes the result repeatable.
    for (int i = 0; i < 200; ++i) {
        picked.insert(CMonsterBehaviour::normalTarget(hero));
    }
    EXPECT_EQ(picked, (std::set<int>{5, 6}));
    // Nobody alive: the draw would never end; the hero is named without drawing.
    CUser alone = makeHero(0);
    const std::uint64_t before = Random::state();
    EXPECT_EQ(CMonsterBehaviour::normalTarget(alone), 3);
    EXPECT_EQ(Random::state(), before);
}

// The draw happens before the skill choice: a monster with a support skill still draws.
TEST(MonsterBehaviour, CommandPhaseDrawsTheTargetEvenForASelfSkill) {
    FixedClock clock;
    Catalogues cat;
    CMonster healer = withSkills({21}, cat, 21);
    healer.setStatpoint({0, 0, 50, 0});  // acts before the hero
    CUser hero = makeHero(50);
    hire(hero, makeCompanion(1, "Mia", 50));
    CCombat combat(listOf({healer}), hero, cat.view());
    combat.start();
    const CTurnAction& slot = combat.getTurnList().at(0);
    EXPECT_EQ(slot.getAttacker(), 0);
    EXPECT_EQ(slot.getTurnType(), TURN_TYPE_SKILL);
    EXPECT_EQ(slot.getTarget(), 0);
    // Exactly one draw was taken since the reseed at set-up: the target draw.
    const std::uint64_t after = Random::state();
    // The clock is still fixed, so this reseed gives the state that the combat started from. One
    // lrand48() step must then land on the recorded state; a second draw, or none, would give a
    // different one.
    Random::reseedFromClock();
    Random::lrand48();
    EXPECT_EQ(Random::state(), after);
}

}  // namespace
