/*
 * Checks the numbers that heroes and companions derive from class, level, stat points, worn pieces
 * and statuses, then the rules that read a party as a whole. Members come mainly from the builders
 * in model_test; a test drives a mutator such as changeEquipmentItem, setStatpoint or
 * increaseLevel and reads the result back through getters. Maxima combine a base with its stat
 * share, worn bonuses and status raises, and a change to one of these must not lose the others.
 * Party results also depend on the companion count, because array positions beyond it are ignored.
 */
#include <gtest/gtest.h>

#include "ModelBuilders.h"
#include "model/PartyRules.h"

using namespace model_test;

namespace {

// One row of the ability table. The member's own points are in stats, while option and
// optionAbility hold what is added on top, as worn pieces would add it. Statpoint starts with
// strength and vitality and ends with intelligence; AbillityPoints runs attack, defence, magic
// attack.
struct AbilityCase {
    const char* what;
    Occupation job;
    int level;
    Statpoint stats;
    Statpoint option;
    AbillityPoints optionAbility;
    AbillityPoints expected;
};

// The formulas truncate at fixed places and use double constants; the cases marked "double"
// come out one lower (or higher) if computed in single precision or truncated elsewhere.
const AbilityCase kAbilityCases[] = {
    {"fighter plain", OCCUPATION_FIGHTER, 5, {10, 8, 4, 3}, {}, {}, {35, 16, 13}},
    {"archer with weapon 10", OCCUPATION_ARCHER, 5, {10, 8, 4, 3}, {}, {10, 0, 0}, {38, 16, 13}},
    {"fighter with armour 10", OCCUPATION_FIGHTER, 5, {10, 8, 4, 3}, {}, {0, 10, 0}, {35, 32, 13}},
    {"fighter armour 3 truncates 20.8", OCCUPATION_FIGHTER, 5, {10, 8, 4, 3}, {}, {0, 3, 0}, {35, 20, 13}},
    {"archer double 1.4 x 45", OCCUPATION_ARCHER, 0, {0, 0, 0, 0}, {}, {45, 0, 0}, {62, 0, 0}},
    {"magician double 1.3 x 90", OCCUPATION_MAGICIAN, 5, {2, 1, 1, 90}, {}, {}, {19, 3, 127}},
    {"archer truncates toward zero", OCCUPATION_ARCHER, 0, {1, 0, 0, 0}, {}, {-3, 0, 0}, {-3, 0, 0}},
    {"medic adds flat bonuses", OCCUPATION_MEDIC, 2, {3, 4, 6, 0}, {2, 1, 0, 0}, {5, 2, 0}, {20, 19, 4}},
    {"magician option int and matk", OCCUPATION_MAGICIAN, 3, {0, 0, 0, 10}, {0, 0, 0, 5}, {0, 0, 2}, {9, 0, 27}},
    {"fighter option strength", OCCUPATION_FIGHTER, 5, {10, 8, 4, 3}, {5, 0, 0, 0}, {}, {45, 16, 13}},
    {"no class has no attack", OCCUPATION_NONE, 4, {10, 8, 4, 3}, {}, {7, 1, 0}, {0, 17, 11}},
    {"unknown class has no attack", static_cast<Occupation>(7), 4, {10, 8, 4, 3}, {}, {7, 1, 0}, {0, 17, 11}},
};

// The fighter rows fit attack = 2*STR + 3*level + weapon bonus: 2*10 + 15 = 35, and 5 option
// strength makes it 45. Defence fits VIT plus twice the third stat, 8 + 2*4 = 16. Fighter armour
// counts 1.6 times, so a bonus of 3 gives 16 + 4.8 = 20.8, cut to 20.
TEST(Abilities, FormulasPerClass) {
    for (const AbilityCase& c : kAbilityCases) {
        CUser hero = makeHero(c.job, c.level, c.stats);
        hero.setOptionStatpoint(c.option);
        hero.setOptionAbillity(c.optionAbility);
        // In double, 1.4 * 45 lands just below 63 and truncates to 62, while float rounds it up to
        // 63. The reverse holds for 1.3 * 90: double gives 117, plus 2*5 for the level makes 127,
        // but float stays just under 117 and loses one.
        const AbillityPoints got = hero.getAbillity();
        EXPECT_EQ(got.atk, c.expected.atk) << c.what;
        EXPECT_EQ(got.def, c.expected.def) << c.what;
        EXPECT_EQ(got.matk, c.expected.matk) << c.what;
        // A companion obeys the same rules.
        CCharactor mate(1, "m", c.job, 0, 0, 0, c.level, 10, 10, 10, 10, 0, c.stats);
        mate.setOptionStatpoint(c.option);
        mate.setOptionAbillity(c.optionAbility);
        EXPECT_EQ(mate.getAbillity(), got) << c.what;
    }
}

// Default abilities come from class, level and own stats alone. The option values set here are
// large on purpose: 9 extra strength and 50 attack would push the fighter far past 35 if either
// leaked in.
TEST(Abilities, DefaultAbilitiesIgnoreOptionsAndMultipliers) {
    struct Case {
        Occupation job;
        AbillityPoints expected;
    };
    for (const Case& c : {Case{OCCUPATION_FIGHTER, {35, 16, 13}}, Case{OCCUPATION_MAGICIAN, {35, 16, 13}},
                          Case{OCCUPATION_ARCHER, {24, 16, 13}}, Case{OCCUPATION_MEDIC, {24, 16, 13}},
                          Case{OCCUPATION_NONE, {0, 16, 13}}}) {
        CUser hero = makeHero(c.job, 5, Statpoint{10, 8, 4, 3});
        hero.setOptionStatpoint(Statpoint{9, 9, 9, 9});
        hero.setOptionAbillity(AbillityPoints{50, 50, 50});
        EXPECT_EQ(hero.getDefaultAbillity(), c.expected) << c.job;
    }
    // The magician's factor on intelligence is still part of the default value: 1.3*90 + 2*5 =
    // 127, the same result as in the full formula.
    CUser magician = makeHero(OCCUPATION_MAGICIAN, 5, Statpoint{0, 0, 0, 90});
    EXPECT_EQ(magician.getDefaultAbillity().matk, 127.0f);
}

// Each point of VIT is worth 5 maximum HP and each point of INT 6 maximum MP: 250 + 5*5 = 275 and
// 250 + 6*5 = 280. After the change the sums start from 250 again, giving 285 and 286; building on
// the previous maxima would count the old points twice. Current HP is not refilled.
TEST(Maxima, SetStatpointRecomputesFromBaseValuesOnly) {
    CUser hero(7, "Ann2", OCCUPATION_NONE, 3, 1, 0, 1, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, false);
    EXPECT_EQ(hero.getMHP(), 275);
    EXPECT_EQ(hero.getMMP(), 280);
    EXPECT_EQ(hero.getHP(), 250);
    EXPECT_EQ(hero.getMP(), 250);
    hero.setOptionStatpoint(Statpoint{0, 10, 0, 10});  // option stats never move the maxima
    hero.setStatpoint(Statpoint{5, 7, 5, 6});
    EXPECT_EQ(hero.getMHP(), 285);
    EXPECT_EQ(hero.getMMP(), 286);
    EXPECT_EQ(hero.getHP(), 250);
}

// The constructor takes base maxima and adds the stat share itself: 120 + 5*6 = 150 and 40 + 6*2 =
// 52. Current HP and MP stay at the numbers passed in, so a loaded member may sit below its
// maximum.
TEST(Maxima, CompanionCurrentValuesStayAsLoaded) {
    const CCharactor mate(2, "Bo", OCCUPATION_ARCHER, 0, 0, 0, 3, 120, 120, 40, 40, 300, Statpoint{4, 6, 5, 2});
    EXPECT_EQ(mate.getMHP(), 150);
    EXPECT_EQ(mate.getMMP(), 52);
    EXPECT_EQ(mate.getHP(), 120);
    EXPECT_EQ(mate.getMP(), 40);
    EXPECT_EQ(mate.getCost(), 300);
    // An id of -1 marks a default-constructed member, so it cannot be mistaken for a real id such
    // as 0 or 1.
    EXPECT_EQ(CCharactor().getID(), -1);
    EXPECT_EQ(CUser().getUserID(), -1);
}

// Each level brings 3 bonus stat points and 1 skill point, so two levels turn 1 bonus point into 1
// + 2*3 = 7. The maxima stay put, since they follow spent points rather than the level.
TEST(LevelUp, AddsLevelsPointsAndKeepsTheRest) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 3, Statpoint{5, 5, 5, 5});
    hero.setBonusStat(1);
    hero.setExp(40);
    const int mhp = hero.getMHP();
    hero.increaseLevel(2, 7);
    EXPECT_EQ(hero.getLevel(), 5);
    EXPECT_EQ(hero.getExp(), 7);
    EXPECT_EQ(hero.getBonusStat(), 7);
    EXPECT_EQ(hero.getSkillPoint(), 2);
    EXPECT_EQ(hero.getMHP(), mhp);
    // The second argument replaces the experience instead of adding to it, and it is stored even
    // when no level is gained.
    hero.increaseLevel(0, 3);
    EXPECT_EQ(hero.getLevel(), 5);
    EXPECT_EQ(hero.getExp(), 3);
}

// HP/MHP before and after one change of the head piece (+20 maximum HP).
TEST(ChangeEquipment, MaximumHPMovesWithThePiece) {
    // The hp and mhp fields are the state right before the change under test, and the expected
    // fields the state right after it. HP moves by the same 20 as the maximum but stops at 0: 10 -
    // 20 gives 0, not -10.
    struct Case {
        const char* what;
        bool wearing;  // the helmet is on before the change
        bool putOn;    // the change puts it on (else takes it off)
        int hp;
        int mhp;
        int expectedHP;
        int expectedMHP;
    };
    const Case cases[] = {
        {"put on", false, true, 50, 100, 70, 120},
        {"take off", true, false, 70, 120, 50, 100},
        {"take off when low", true, false, 10, 120, 0, 100},
        {"take off at 0", true, false, 0, 120, 0, 100},
        // HP moves with the maximum from 0 as well, the mirror of "take off when low".
        {"put on at 0", false, true, 0, 100, 20, 120},
    };
    const CItem helmet = makePiece(5, EQUIP_PART_HEAD, 3, {}, 20, 0);
    for (const Case& c : cases) {
        CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{0, 0, 0, 0}, 100, 50);
        if (c.wearing) {
            hero.changeEquipmentItem(own(helmet, 0));
        }
        // These must be set after the helmet goes on, because wearing it already moves HP and the
        // maximum and would disturb the starting numbers.
        hero.setMHP(c.mhp);
        hero.setHP(c.hp);
        hero.changeEquipmentItem(c.putOn ? own(helmet, 0) : emptyFor(EQUIP_PART_HEAD));
        EXPECT_EQ(hero.getHP(), c.expectedHP) << c.what;
        EXPECT_EQ(hero.getMHP(), c.expectedMHP) << c.what;
    }
}

// Part codes 2 and 5 differ but share the weapon slot, so the second sword displaces the first.
// The attack bonus must move by the difference, 12 - 8 = 4, and the old sword's stat points must
// leave with it.
TEST(ChangeEquipment, ReplacingASwordMovesTheAttackBonusAndBagsTheOldOne) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 5, Statpoint{10, 8, 4, 3});
    const CItem oldSword = makePiece(1, 2, 8, Statpoint{1, 0, 2, 0});
    const CItem newSword = makePiece(2, 5, 12, Statpoint{0, 3, 0, 0});
    hero.changeEquipmentItem(own(oldSword, 0, 4));
    const float atkBefore = hero.getOptionAbillity().atk;
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{1, 0, 2, 0}));
    // The slot was empty before the first sword, and an empty slot must not put a blank entry in
    // the bag.
    EXPECT_TRUE(hero.getUserInventory().getItemList().empty());

    hero.changeEquipmentItem(own(newSword, 0));
    EXPECT_EQ(hero.getOptionAbillity().atk - atkBefore, 4.0f);
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{0, 3, 0, 0}));
    EXPECT_EQ(hero.getEquipmentItemList().getWeaponItem().getID(), 2);
    ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    const CUserHasItem& bagged = hero.getUserInventory().getItemList()[0];
    EXPECT_EQ(bagged.getID(), 1);
    // A bagged piece loses its wearer but keeps its tuple id, so it remains the same owned record.
    EXPECT_EQ(bagged.getEquipCharactor(), -1);
    EXPECT_EQ(bagged.getTupleID(), 4);
    EXPECT_EQ(hero.getAbillity().atk, 47.0f);  // 2*10 + 15 + 12

    hero.changeEquipmentItem(emptyFor(3));  // any weapon code clears the weapon slot
    EXPECT_EQ(hero.getOptionAbillity().atk, 0.0f);
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{}));
    EXPECT_TRUE(hero.getEquipmentItemList().getWeaponItem().isEmpty());
    // Clearing the slot also returns the piece to the bag, so both swords are there now.
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 2u);
}

// Shield and foot pieces add up in defence, 6 + 2 = 8, and taking one off subtracts just its own
// share. Their value must not reach the attack bonus, which belongs to weapons.
TEST(ChangeEquipment, ArmourPartsMoveDefence) {
    CUser hero = makeHero(OCCUPATION_ARCHER, 1, Statpoint{});
    hero.changeEquipmentItem(own(makePiece(1, EQUIP_PART_SHIELD, 6), 0));
    hero.changeEquipmentItem(own(makePiece(2, EQUIP_PART_FOOT, 2), 0));
    EXPECT_EQ(hero.getOptionAbillity().def, 8.0f);
    EXPECT_EQ(hero.getOptionAbillity().atk, 0.0f);
    hero.changeEquipmentItem(emptyFor(EQUIP_PART_SHIELD));
    EXPECT_EQ(hero.getOptionAbillity().def, 2.0f);
}

// A part without a slot rejects the whole change: no bonus is applied, the worn armour stays, and
// the refused piece is not put in the bag either.
TEST(ChangeEquipment, PartZeroOrAboveElevenChangesNothing) {
    for (int part : {0, 12, 40}) {
        CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{1, 1, 1, 1});
        hero.changeEquipmentItem(own(makePiece(1, EQUIP_PART_ARMOR, 5), 0));
        // A full copy taken before the call serves as the reference, so the checks need no
        // hand-computed numbers.
        const CUser before = hero;
        hero.changeEquipmentItem(own(makePiece(9, part, 50, Statpoint{5, 5, 5, 5}, 30, 30), 0));
        EXPECT_EQ(hero.getOptionStatpoint(), before.getOptionStatpoint()) << part;
        EXPECT_EQ(hero.getOptionAbillity(), before.getOptionAbillity()) << part;
        EXPECT_EQ(hero.getMHP(), before.getMHP()) << part;
        EXPECT_EQ(hero.getEquipmentItemList().getWornCount(), 1) << part;
        EXPECT_TRUE(hero.getUserInventory().getItemList().empty()) << part;
    }
}

// A companion has no bag of its own here, so the caller passes the one that receives the displaced
// piece. The reference to mate points into the hero's array, which means the changes act on the
// stored companion.
TEST(ChangeEquipment, CompanionReturnsThePieceToTheBagItIsGiven) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
    hero.setUserHasCharactor(makeCompanion(1, 2, 50), 0);
    hero.setUserHasCharactorCount(1);
    CCharactor& mate = hero.getUserHasCharactor()[0];
    mate.changeEquipmentItem(own(makePiece(1, EQUIP_PART_HEAD, 2, {}, 0, 10), 1), hero.getUserInventory());
    EXPECT_EQ(mate.getMMP(), 90);  // 50 + 6*5 + 10
    EXPECT_EQ(mate.getMP(), 60);
    mate.changeEquipmentItem(own(makePiece(2, EQUIP_PART_HEAD, 4), 1), hero.getUserInventory());
    ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    EXPECT_EQ(hero.getUserInventory().getItemList()[0].getID(), 1);
    // The second head piece has no MP bonus, so the 10 from the first goes away again: the maximum
    // falls from 90 to 80 and current MP from 60 to 50.
    EXPECT_EQ(mate.getMMP(), 80);
    EXPECT_EQ(mate.getMP(), 50);
    EXPECT_EQ(mate.getOptionAbillity().def, 4.0f);
}

// Worn maxima bonuses stay in effect through loading and spending points.
TEST(WornMaxima, CountAfterLoadingAndSpendingPoints) {
    CUser hero(1, "Ann2", OCCUPATION_FIGHTER, 3, 1, 0, 1, 250, 260, 250, 250, Statpoint{5, 5, 5, 5}, false);
    // The save reader places pieces straight into the slots, then restores their bonuses.
    hero.getEquipmentItemList().setHeadItem(own(makePiece(1, EQUIP_PART_HEAD, 3, Statpoint{0, 2, 0, 0}, 20, 5), 0, 0));
    hero.getEquipmentItemList().setWeaponItem(own(makePiece(2, 4, 9, Statpoint{1, 0, 0, 0}), 0, 1));
    // Setting a slot directly adds no bonuses, so this call must follow the setters. It yields 250
    // + 5*5 + 20 = 295 and 250 + 6*5 + 5 = 285; the helmet's 2 VIT go to the option stats and do
    // not raise the maximum.
    hero.applyEquipmentItemOption();
    EXPECT_EQ(hero.getMHP(), 295);
    EXPECT_EQ(hero.getMMP(), 285);
    EXPECT_EQ(hero.getHP(), 260);  // current values are not touched
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{1, 2, 0, 0}));
    EXPECT_EQ(hero.getOptionAbillity(), (AbillityPoints{9, 3, 0}));

    // Recomputing keeps the worn bonus: 250 + 5*6 + 20 = 300. If it were dropped here, taking the
    // helmet off would subtract 20 that is no longer included.
    hero.setStatpoint(Statpoint{5, 6, 5, 5});  // one bonus point on VIT
    EXPECT_EQ(hero.getMHP(), 300);

    hero.changeEquipmentItem(emptyFor(EQUIP_PART_HEAD));
    EXPECT_EQ(hero.getMHP(), 280);  // exactly the base value again, never below it
    EXPECT_EQ(hero.getMMP(), 280);
    EXPECT_EQ(hero.getHP(), 240);
}

// The raise is 10 percent of the maximum at the time it takes effect, 100, and stays a fixed 10.
// Two VIT then give 100 + 10 + 10 = 120; a rate reapplied to the new base of 110 would give 121.
TEST(WornMaxima, StatusRaisesSurviveSpendingPoints) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{0, 0, 0, 0}, 100, 50);
    CStatus vigour = makeStatus(3, 2);
    vigour.setMhpIncreaseRate(10.0f);
    hero.insertStatus(vigour);
    hero.applyStatus(3);
    EXPECT_EQ(hero.getMHP(), 110);
    hero.setStatpoint(Statpoint{0, 2, 0, 0});
    EXPECT_EQ(hero.getMHP(), 120);
    // The status was built with a duration of 2, so the second call ends it and takes back its 10,
    // leaving 100 + 5*2 = 110.
    hero.applyStatusies();
    hero.applyStatusies();  // runs out: the raise goes, the base stays
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getMHP(), 110);
}

// Levels are matched to skills by position, and a skill without a given level gets 1. The level 4
// stored in the source list is therefore not carried over, and {3, 2} leaves the third skill at 1.
TEST(Skills, SetSkillListAppliesLevels) {
    CSkillList list;
    list.insertSkill(makeSkill(1, SKILL_TYPE_ATTACK));
    list.insertSkill(makeSkill(2, SKILL_TYPE_SUPPORT));
    list.insertSkill(makeSkill(3, SKILL_TYPE_PASSIVE_TURN));
    list[0].setLevel(4);
    CUser hero = makeHero(OCCUPATION_MEDIC, 1, Statpoint{});
    hero.setSkillList(list);
    EXPECT_EQ(hero.getSkillList()[0].getLevel(), 1);
    hero.setSkillList(list, {3, 2});
    ASSERT_EQ(hero.getSkillList().size(), 3u);
    EXPECT_EQ(hero.getSkillList()[0].getLevel(), 3);
    EXPECT_EQ(hero.getSkillList()[1].getLevel(), 2);
    EXPECT_EQ(hero.getSkillList()[2].getLevel(), 1);
    EXPECT_EQ(list[1].getLevel(), 1);  // the source list is untouched
}

// Builds a level 7 hero with level 5 companions whose ids start at 1, one for each HP value. Pass
// at most three values, since positions past the array are ignored. The count is set separately,
// because storing a companion does not by itself make it part of the party.
CUser partyOf(int heroHP, std::vector<int> companionHPs) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 7, Statpoint{5, 5, 5, 5});
    hero.setHP(heroHP);
    for (std::size_t i = 0; i < companionHPs.size(); ++i) {
        hero.setUserHasCharactor(makeCompanion(static_cast<int>(i) + 1, 5, companionHPs[i]), static_cast<int>(i));
    }
    hero.setUserHasCharactorCount(static_cast<int>(companionHPs.size()));
    return hero;
}

// The party is lost when the hero and each counted companion have no HP left; one member with 1 HP
// is enough to go on.
TEST(Party, GameOverOnlyWhenEveryoneIsDown) {
    struct Case {
        int heroHP;
        std::vector<int> companions;
        bool over;
    };
    const Case cases[] = {
        {0, {}, true}, {1, {}, false}, {0, {0, 0}, true}, {0, {0, 1}, false}, {5, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkingGameOver(partyOf(c.heroHP, c.companions)), c.over)
            << c.heroHP << " with " << c.companions.size();
    }
    // A dead companion in an unused array position does not matter.
    CUser hero = partyOf(0, {0, 9});
    // Position 1 still holds a companion with 9 HP. Lowering the count to 1 takes it out of the
    // check, although its data stays in the array.
    hero.setUserHasCharactorCount(1);
    EXPECT_TRUE(checkingGameOver(hero));
}

// With false only members at 0 HP are summed, with true the whole party. A fallen level 7 hero
// beside a standing level 5 companion gives 7 and 12; nobody down gives 0.
TEST(Party, TotalLevelOfAllOrOfTheDown) {
    const CUser party = partyOf(0, {3});
    EXPECT_EQ(party.getTotalLevel(false), 7);
    EXPECT_EQ(party.getTotalLevel(true), 12);
    EXPECT_EQ(partyOf(5, {0, 0}).getTotalLevel(false), 10);
    EXPECT_EQ(partyOf(5, {2}).getTotalLevel(false), 0);
}

// A lookup by id returns a pointer into the array, so a write through it is visible there, and
// null when no companion matches. Counts are clamped to 0 through 3, so 5 becomes 3 and -2 becomes
// 0.
TEST(Party, CompanionArrayAndLookups) {
    CUser hero = partyOf(10, {4, 5});
    ASSERT_NE(hero.getUserHasCharactorByID(2), nullptr);
    hero.getUserHasCharactorByID(2)->setHP(1);
    EXPECT_EQ(hero.getUserHasCharactor()[1].getHP(), 1);
    EXPECT_EQ(hero.getUserHasCharactorByID(3), nullptr);
    hero.setUserHasCharactor(makeCompanion(9, 1, 1), 3);   // outside the array: ignored
    hero.setUserHasCharactor(makeCompanion(9, 1, 1), -1);
    EXPECT_EQ(hero.getUserHasCharactorByID(9), nullptr);
    hero.setUserHasCharactorCount(5);
    EXPECT_EQ(hero.getUserHasCharactorCount(), 3);
    hero.setUserHasCharactorCount(-2);
    EXPECT_EQ(hero.getUserHasCharactorCount(), 0);
}

// Copying a hero must also copy companions, bag and statuses. The test alters all three in the
// copy and expects the source to keep its values; a shared container would show up here.
TEST(Party, MembersAreValuesCopiedWhole) {
    CUser hero = partyOf(10, {4});
    hero.getUserInventory().insertItem(own(makeConsumable(1, true, 2)));
    hero.getStatusList().insertStatus(makeStatus(4, 3));
    CUser copy = hero;
    copy.getUserHasCharactor()[0].setName("changed");
    copy.getUserInventory().removeItemByID(1, 5);
    copy.getStatusList().clear();
    EXPECT_EQ(hero.getUserHasCharactor()[0].getName(), "mate1");
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    EXPECT_EQ(hero.getStatusList().size(), 1u);
}

}  // namespace
