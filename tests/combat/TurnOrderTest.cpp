#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "CombatFixture.h"
#include "combat/CTurnList.h"

namespace {

using namespace combat_test;

constexpr std::nullopt_t N = std::nullopt;  // no combatant at that index / an empty slot

struct OrderCase {
    const char* name;
    CTurnList::Speeds speedByIndex;
    std::vector<int> attackers;  // attacker of positions 0..6 afterwards (-1 empty)
    std::vector<std::optional<int>> speeds;
};

// The exchange sort, including the order it gives to equal speeds.
TEST(TurnOrder, ExchangeSortTable) {
    const OrderCase cases[] = {
        {"equal speeds behind a faster one", {5, 5, N, 7, N, N, N}, {3, 1, -1, 0, -1, -1, -1}, {7, 5, N, 5, N, N, N}},
        {"already ordered", {9, 8, 7, 6, 5, 4, 3}, {0, 1, 2, 3, 4, 5, 6}, {9, 8, 7, 6, 5, 4, 3}},
        {"reversed", {1, 2, 3, 4, 5, 6, 7}, {6, 5, 4, 3, 2, 1, 0}, {7, 6, 5, 4, 3, 2, 1}},
        // Three equal speeds and a faster last one: the swap pattern reorders the equal ones.
        {"equal speeds are reordered by the swaps", {4, 4, 4, 9, N, N, N}, {3, 1, 2, 0, -1, -1, -1},
         {9, 4, 4, 4, N, N, N}},
        {"empty places keep still", {3, N, 8, N, 5, N, 1}, {2, -1, 4, -1, 0, -1, 6}, {8, N, 5, N, 3, N, 1}},
        // Speeds below zero are speeds like any other: -1 is not an empty slot.
        {"a speed of -1 keeps its slot", {2, N, N, -1, -2, N, N}, {0, -1, -1, 3, 4, -1, -1}, {2, N, N, -1, -2, N, N}},
        {"negative speeds are ordered too", {-3, N, N, -1, 0, N, N}, {4, -1, -1, 3, 0, -1, -1}, {0, N, N, -1, -3, N, N}},
    };
    for (const OrderCase& c : cases) {
        CTurnList list;
        list.initOrder(c.speedByIndex);
        for (int p = 0; p < 7; ++p) {
            EXPECT_EQ(list.at(p).getAttacker(), c.attackers[static_cast<std::size_t>(p)]) << c.name << " position " << p;
            EXPECT_EQ(list.speedAt(p), c.speeds[static_cast<std::size_t>(p)]) << c.name << " position " << p;
        }
    }
}

TEST(TurnOrder, TwoMonstersAndNoCompanionsUseOnlyPositionsZeroOneAndThree) {
    Catalogues cat;
    CUser hero = makeHero(50, {0, 0, 7, 0});
    // The monsters have equal speed, and the hero (7) trades places with monster 0. That puts
    // monster 1 ahead of monster 0, and position 2 stays empty for lack of a third monster.
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {0, 0, 5, 0}), makeMonster(2, "Bat", 10, {0, 0, 5, 0})}), hero,
                   cat.view());
    combat.initTurnOrder();
    const CTurnList& list = combat.getTurnList();
    EXPECT_EQ(list.at(0).getAttacker(), 3);
    EXPECT_EQ(list.at(1).getAttacker(), 1);
    EXPECT_EQ(list.at(3).getAttacker(), 0);
    for (int empty : {2, 4, 5, 6}) {
        EXPECT_EQ(list.at(empty).getAttacker(), -1) << empty;
    }
}

// A boss counts as speed 999: a member must be strictly faster, with equipment and statuses.
TEST(TurnOrder, BossActsFirstUnlessAMemberTopsNineHundredNinetyNine) {
    struct Case {
        int baseDex;
        int optionDex;
        int firstActor;
    };
    // A total of 999 (999 + 0 or 990 + 9) only ties, and the boss keeps position 0 because a swap
    // needs a greater speed. A total of 1000 (1000 + 0 or 995 + 5) wins.
    const Case cases[] = {{999, 0, 0}, {990, 9, 0}, {1000, 0, 3}, {995, 5, 3}};
    for (const Case& c : cases) {
        Catalogues cat;
        CUser hero = makeHero(50, {0, 0, c.baseDex, 0});
        hero.setOptionStatpoint({0, 0, c.optionDex, 0});
        // The boss's own DEX of 1 plays no part; if it counted, the hero would lead in all four
        // cases.
        CMonster boss = makeMonster(1, "Ogre", 100, {0, 0, 1, 0});
        boss.setType(MONSTER_TYPE_BOSS);
        CCombat combat(listOf({boss}), hero, cat.view());
        combat.initTurnOrder();
        EXPECT_EQ(combat.getTurnList().at(0).getAttacker(), c.firstActor) << c.baseDex << "+" << c.optionDex;
    }
}

TEST(TurnOrder, DeadHeroKeepsSlotThreeButIsSkippedWhileACompanionFights) {
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(0, {0, 0, 9, 0});
    hire(hero, makeCompanion(1, "Mia", 40, {0, 0, 1, 0}));
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {0, 0, 5, 0})}), hero, cat.view());
    combat.initTurnOrder();
    EXPECT_EQ(combat.getTurnList().at(0).getAttacker(), 3);  // the dead hero is still placed
    combat.start();
    ASSERT_EQ(combat.getPhase(), CCombat::Phase::WaitingForInput);
    EXPECT_EQ(combat.getCurrentActor(), 4);
    // Skipping clears the slot rather than moving the others up, so position 0 is now empty.
    EXPECT_EQ(combat.getTurnList().at(0).getAttacker(), -1);  // skipped in the command phase
    EXPECT_EQ(combat.getTurnPrompt(), "[Mia]'s turn. What should I do?");
}

// A debuff can bring dex plus option dex to exactly -1: the hero still acts, and is asked first.
TEST(TurnOrder, HeroWithSpeedMinusOneIsStillAskedForACommand) {
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(50, {0, 0, 2, 0});
    hero.setOptionStatpoint({0, 0, -3, 0});
    CCombat combat(listOf({makeMonster(1, "Rat", 10, {0, 0, -5, 0})}), hero, cat.view());
    combat.start();
    ASSERT_EQ(combat.getPhase(), CCombat::Phase::WaitingForInput);
    EXPECT_EQ(combat.getCurrentActor(), 3);
    EXPECT_EQ(combat.getTurnList().speedAt(0), std::optional<int>(-1));
    EXPECT_EQ(combat.getTurnList().at(3).getAttacker(), 0);  // the slower monster took the hero's place
}

// A companion dead when the order is built gets no slot in that turn, even when revived in it.
TEST(TurnOrder, RevivedCompanionActsOnlyFromTheNextTurn) {
    FixedClock clock;
    Catalogues cat;
    const CItem feather = cat.addPotion(7, "Feather", 30, 0.0f, true);
    CUser hero = makeHero(80, {0, 0, 9, 0});
    hire(hero, makeCompanion(1, "Mia", 0, {0, 0, 8, 0}));
    give(hero, feather, 1);
    CCombat combat(listOf({makeMonster(1, "Slug", 500, {0, 0, 1, 0})}), hero, cat.view());
    combat.start();
    // Captures the combat by reference and searches the list anew at each call, so it can be asked
    // again after closeTurn().
    auto hasSlot = [&](int index) {
        for (int p = 0; p < 7; ++p) {
            if (combat.getTurnList().at(p).getAttacker() == index) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(hasSlot(4));
    ASSERT_EQ(combat.getCurrentActor(), 3);
    // An item is chosen in two steps: the inventory place first, then the target. The action is
    // queued only by the second step.
    ASSERT_EQ(combat.chooseItem(0).result, CCombat::Choice::Result::NeedsTarget);
    ASSERT_EQ(combat.userTurnToUser(4).result, CCombat::Choice::Result::Done);
    // The hero is the only party member with a slot, so his single command completes the phase.
    ASSERT_EQ(combat.getPhase(), CCombat::Phase::Playback);
    for (std::size_t m = 0; m < combat.getTurnPlan().moments.size(); ++m) {
        combat.playMoment(m);
    }
    // The feather restores 30 + 0 % of the maximum to a member at 0 HP.
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 30);
    EXPECT_FALSE(hasSlot(4));
    ASSERT_FALSE(combat.checkingGameOverByScene());
    // The order is rebuilt here, and Mia now has HP, so she gets a slot. The game-over check comes
    // first, since a lost combat has no next turn.
    combat.closeTurn();
    EXPECT_TRUE(hasSlot(4));
}

TEST(InvisHpList, AChangeHoldsForItsRowAndEveryLaterRow) {
    CInvisHpList list;
    list.setAllRows(0, 30);
    // A change takes the row before it, adds the amount and copies the result to all later rows:
    // row 2 = 30 - 10 = 20, then row 4 = 20 - 5 = 15.
    list.setInvisHpList(2, 0, -10);  // position 2 hits for 10
    list.setInvisHpList(4, 0, -5);   // position 4 hits for 5 on top
    const int expected[] = {30, 30, 20, 20, 15, 15, 15};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(list.getInvisHpList(row, 0), expected[row]) << row;
    }
    EXPECT_EQ(list.getInvisHpList(-3, 0), 30);  // a negative row reads row 0
    list.setInvisHpList(0, 0, -1);              // row 0 builds on itself
    EXPECT_EQ(list.getInvisHpList(0, 0), 29);
    // Row 6 goes from 15 to 29: writing row 0 overwrites later rows and drops their changes. This
    // is why positions must be resolved in rising order.
    EXPECT_EQ(list.getInvisHpList(6, 0), 29);
    list.setInvisHpList(7, 0, -100);            // beyond the list: untouched
    EXPECT_EQ(list.getInvisHpList(6, 0), 29);
}


// Bad input: a fourth monster has no combatant index, and missing catalogues are empty ones.
TEST(CombatSetUp, ExtraMonstersAreLeftOutAndMissingCataloguesAreEmpty) {
    FixedClock clock;
    CUser hero = makeHero(50, {5, 0, 9, 0});
    // Each monster gives 1 experience, so the expected total of 3 shows that the fourth is left
    // out of the reward as well.
    CCombat combat(listOf({makeMonster(1, "A", 5, {}, 1, 1, 1), makeMonster(2, "B", 5, {}, 1, 1, 1),
                           makeMonster(3, "C", 5, {}, 1, 1, 1), makeMonster(4, "D", 5, {}, 1, 1, 1)}),
                   hero, CombatCatalogues{});
    combat.start();
    EXPECT_EQ(combat.monsterCount(), 3);
    EXPECT_EQ(combat.getVictoryReport().monstersAtStart, 3);
    EXPECT_EQ(combat.getVictoryReport().totalExp, 3);
    ASSERT_EQ(combat.getCurrentActor(), 3);
    // Defending still succeeds without a status catalogue; it only has nothing to add to the
    // hero's list.
    EXPECT_EQ(combat.chooseDefence().result, CCombat::Choice::Result::Done);
    EXPECT_TRUE(hero.getStatusList().empty()) << "no defence status to give";
}

}  // namespace
