/*
 * Checks hiring and dismissing companions against a four-row catalogue: the answers, the gold, the
 * copy placed in the party and the renumbering after a dismissal. A CTavern is built on a hero and
 * a catalogue and changes that hero directly, so the tests read the outcome from the hero. Hiring
 * fills the next free slot from a catalogue row; firing empties a slot, pays back half the
 * catalogue cost and moves later companions up. One test sends the hero through CPlayerProfile and
 * a ScratchSaves directory to see that a restart does not change the refund.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/CPlayerProfile.h"
#include "model/CItemList.h"
#include "model/CSkillList.h"
#include "model/ModelBuilders.h"
#include "village/CTavern.h"

namespace {

using Answer = CTavern::Answer;
using model_test::makeHero;
using model_test::makePiece;
using model_test::own;

CCharactor offered(int row, const std::string& name, int level, int cost) {
    return CCharactor(row, name, OCCUPATION_FIGHTER, 0, 0, 0, level, 250, 200, 400, 300, cost, Statpoint{7, 6, 5, 4});
}

// A small tavern catalogue: costs 25 (the half rounds down), 400, 3000 and 10000.
CCharactorList catalogue() {
    CCharactorList list;
    list.insertCharactor(offered(1, "Brom", 1, 25));
    list.insertCharactor(offered(2, "Lyra", 4, 400));
    list.insertCharactor(offered(3, "Garrick", 7, 3000));
    list.insertCharactor(offered(4, "Valka", 14, 10000));
    return list;
}

CUser heroWithGold(int gold) {
    CUser hero = makeHero(OCCUPATION_ARCHER, 3, Statpoint{5, 5, 5, 5});
    hero.getUserInventory().setGold(gold);
    return hero;
}

// Walks up to the party count and not over the whole slot array, so an emptied slot behind the
// last companion is left out.
std::vector<std::string> partyNames(const CUser& hero) {
    std::vector<std::string> names;
    for (int i = 0; i < hero.getUserHasCharactorCount(); ++i) {
        names.push_back(hero.getUserHasCharactor()[static_cast<std::size_t>(i)].getName());
    }
    return names;
}

TEST(TavernHire, CopyGetsBonusAndSkillPointsByLevelTheNextIdAndPaysTheCatalogueCost) {
    struct Case {
        int row;
        int level;
        int bonusStat;
        int skillPoint;
    };
    // The bonus is 3 for each level above the first, so level 4 gets 3 * 3 = 9 and level 14 gets 3
    // * 13 = 39; the skill points equal the level.
    const Case cases[] = {{0, 1, 0, 1}, {1, 4, 9, 4}, {2, 7, 18, 7}, {3, 14, 39, 14}};
    const CCharactorList list = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        CUser hero = heroWithGold(20000);
        CTavern tavern(hero, list);
        ASSERT_EQ(tavern.hire(0), Answer::Done) << "a first companion, so the tested one lands in slot 1";
        const int goldBefore = hero.getUserInventory().getGold();

        ASSERT_EQ(tavern.hire(c.row), Answer::Done);
        ASSERT_EQ(hero.getUserHasCharactorCount(), 2);
        const CCharactor& hired = hero.getUserHasCharactor()[1];
        EXPECT_EQ(hired.getLevel(), c.level);
        EXPECT_EQ(hired.getBonusStat(), c.bonusStat);
        EXPECT_EQ(hired.getSkillPoint(), c.skillPoint);
        EXPECT_EQ(hired.getID(), 2) << "slot + 1";
        EXPECT_EQ(hero.getUserInventory().getGold(), goldBefore - list[static_cast<std::size_t>(c.row)].getCost());
        EXPECT_EQ(list[static_cast<std::size_t>(c.row)].getBonusStat(), 0) << "the catalogue record is untouched";
    }
}

TEST(TavernHire, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        int gold;
        int alreadyHired;
        int row;
        Answer answer;
    };
    // A party holds three companions, and a full party is reported before a lack of gold. Rows
    // count from 0, so row 4 is the first one past the four in the catalogue.
    const Case cases[] = {
        {"gold exactly the cost", 400, 0, 1, Answer::Done},
        {"one gold short", 399, 0, 1, Answer::NotEnoughMoney},
        {"third companion", 20000, 2, 0, Answer::Done},
        {"fourth companion", 20000, 3, 0, Answer::PartyFull},
        {"full party and no gold", 0, 3, 1, Answer::PartyFull},
        {"row past the list", 20000, 0, 4, Answer::NoSuchRow},
        {"negative row", 20000, 0, -1, Answer::NoSuchRow},
    };
    const CCharactorList list = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUser hero = heroWithGold(1000000);
        CTavern tavern(hero, list);
        for (int i = 0; i < c.alreadyHired; ++i) {
            ASSERT_EQ(tavern.hire(0), Answer::Done);
        }
        // Set after the preparing hires, which cost 25 apiece, so the tested call meets exactly
        // the gold named in the table.
        hero.getUserInventory().setGold(c.gold);
        const std::vector<std::string> before = partyNames(hero);

        EXPECT_EQ(tavern.hire(c.row), c.answer);
        if (c.answer == Answer::Done) {
            EXPECT_EQ(hero.getUserHasCharactorCount(), c.alreadyHired + 1);
            EXPECT_EQ(hero.getUserInventory().getGold(), c.gold - tavern.hirePrice(c.row));
        } else {
            EXPECT_EQ(partyNames(hero), before);
            EXPECT_EQ(hero.getUserInventory().getGold(), c.gold);
        }
    }
}

TEST(TavernHire, TheSameCompanionTwiceGivesTwoIndependentCopies) {
    const CCharactorList list = catalogue();
    CUser hero = heroWithGold(1000);
    CTavern tavern(hero, list);
    ASSERT_EQ(tavern.hire(0), Answer::Done);
    ASSERT_EQ(tavern.hire(0), Answer::Done);
    hero.getUserHasCharactor()[0].setHP(5);
    EXPECT_EQ(hero.getUserHasCharactor()[0].getID(), 1);
    EXPECT_EQ(hero.getUserHasCharactor()[1].getID(), 2);
    EXPECT_EQ(hero.getUserHasCharactor()[1].getHP(), 200);
    EXPECT_EQ(hero.getUserInventory().getGold(), 950);
}

// Three companions each wearing a piece of its own; one is dismissed.
TEST(TavernFire, LaterCompanionsMoveUpWithTheirIdsAndWornPiecesRenumbered) {
    struct Case {
        int slot;
        std::vector<std::string> left;
        std::vector<int> pieces;  // item id worn by each remaining companion, in slot order
    };
    // Dismissing slot 0 moves Lyra from slot 1 to 0 and Garrick from 2 to 1, so their pieces 702
    // and 703 must then name wearers 1 and 2 in place of 2 and 3.
    const Case cases[] = {
        {0, {"Lyra", "Garrick"}, {702, 703}},
        {1, {"Brom", "Garrick"}, {701, 703}},
        {2, {"Brom", "Lyra"}, {701, 702}},
    };
    const CCharactorList list = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE("dismissing slot " + std::to_string(c.slot));
        CUser hero = heroWithGold(100000);
        CTavern tavern(hero, list);
        for (int row = 0; row < 3; ++row) {
            ASSERT_EQ(tavern.hire(row), Answer::Done);
            CCharactor& mate = hero.getUserHasCharactor()[static_cast<std::size_t>(row)];
            // The wearer number given to the piece is row + 1, the same number hire gave the
            // companion as its ID. The two have to agree, and the checks after the dismissal
            // expect them to agree again.
            mate.changeEquipmentItem(own(makePiece(701 + row, 1, 5), row + 1), hero.getUserInventory());
        }
        const int bagBefore = static_cast<int>(hero.getUserInventory().getItemList().size());

        ASSERT_EQ(tavern.fire(c.slot), Answer::Done);
        EXPECT_EQ(partyNames(hero), c.left);
        for (int k = 0; k < 2; ++k) {
            const CCharactor& mate = hero.getUserHasCharactor()[static_cast<std::size_t>(k)];
            EXPECT_EQ(mate.getID(), k + 1);
            EXPECT_EQ(mate.getEquipmentItemList().getWeaponItem().getID(), c.pieces[static_cast<std::size_t>(k)]);
            EXPECT_EQ(mate.getEquipmentItemList().getWeaponItem().getEquipCharactor(), k + 1);
        }
        EXPECT_EQ(hero.getUserHasCharactor()[2].getID(), -1) << "the freed slot is empty";
        EXPECT_TRUE(hero.getUserHasCharactor()[2].getEquipmentItemList().getWeaponItem().isEmpty());
        EXPECT_EQ(static_cast<int>(hero.getUserInventory().getItemList().size()), bagBefore)
            << "the dismissed companion leaves with what it wears";
    }
}

TEST(TavernFire, RefundIsHalfTheCatalogueCostAndNeedsTheFullCostInGold) {
    struct Case {
        const char* what;
        int row;
        int gold;
        Answer answer;
        int goldAfter;
    };
    // The full cost must be in hand but is not taken: 3000 gold with a cost of 3000 becomes 4500.
    // In the last row half of 10000 is 5000, more than the 1000 left below INT_MAX, so the sum
    // stops at INT_MAX.
    const Case cases[] = {
        {"cost 25 pays 12", 0, 25, Answer::Done, 37},
        {"cost 3000 pays 1500", 2, 3000, Answer::Done, 4500},
        {"gold one short of the full cost", 2, 2999, Answer::NotEnoughMoney, 2999},
        {"gold saturates instead of wrapping", 3, INT_MAX - 1000, Answer::Done, INT_MAX},
    };
    const CCharactorList list = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUser hero = heroWithGold(100000);
        CTavern tavern(hero, list);
        ASSERT_EQ(tavern.hire(c.row), Answer::Done);
        hero.getUserInventory().setGold(c.gold);
        // Asked before firing, while the slot is still occupied; the quote is the same even when
        // the dismissal is then refused for lack of gold. Integer division turns 25 / 2 into 12.
        EXPECT_EQ(tavern.fireRefund(0), list[static_cast<std::size_t>(c.row)].getCost() / 2);
        EXPECT_EQ(tavern.fire(0), c.answer);
        EXPECT_EQ(hero.getUserInventory().getGold(), c.goldAfter);
        EXPECT_EQ(hero.getUserHasCharactorCount(), c.answer == Answer::Done ? 0 : 1);
    }
}

TEST(TavernFire, NobodyInTheSlotChangesNothing) {
    const CCharactorList list = catalogue();
    CUser hero = heroWithGold(1000);
    CTavern tavern(hero, list);
    EXPECT_EQ(tavern.fire(0), Answer::NoSuchRow);
    ASSERT_EQ(tavern.hire(0), Answer::Done);
    // Slot 1 is the first past a party of one. Together with -1 it covers both ends of the range,
    // and the gold stays at the 975 left after hiring.
    EXPECT_EQ(tavern.fire(1), Answer::NoSuchRow);
    EXPECT_EQ(tavern.fire(-1), Answer::NoSuchRow);
    EXPECT_EQ(hero.getUserHasCharactorCount(), 1);
    EXPECT_EQ(hero.getUserInventory().getGold(), 975);
}

// A directory of its own for one test's saves, made by the constructor and deleted by the
// destructor. Declare it before the profile that uses its path, so that it is destroyed after the
// profile.
class ScratchSaves {
public:
    ScratchSaves() {
        // The process ID in the name keeps test programs running at the same time apart, and the
        // counter does the same for objects within one program.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("murkvale-tavern-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A directory left behind by an earlier process with the same ID would otherwise bring its
        // saves into this test.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchSaves() {
        // This overload reports filesystem errors through the code and does not throw them; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The refund must not depend on whether the game was restarted since the hire: the saved
// companion comes back with no hire cost of its own.
TEST(TavernFire, TheSameDismissalPaysTheSameAfterARestart) {
    const CCharactorList list = catalogue();
    CItemList items;
    items.insertItem(makePiece(701, 1, 5));
    const CSkillList skills;

    CUser inRun = heroWithGold(10000);
    CTavern tavern(inRun, list);
    // Garrick (3000) takes slot 0 and Lyra (400) slot 1, leaving 6600 gold; the sword's wearer
    // number 2 is Lyra's ID. Dismissing Garrick brings both runs to 8100.
    ASSERT_EQ(tavern.hire(2), Answer::Done);
    ASSERT_EQ(tavern.hire(1), Answer::Done);
    inRun.getUserHasCharactor()[1].changeEquipmentItem(own(makePiece(701, 1, 5), 2), inRun.getUserInventory());

    ScratchSaves saves;
    CPlayerProfile profile(saves.str());
    ASSERT_TRUE(profile.save(inRun).isOk());
    CUser restarted;
    ASSERT_TRUE(profile.loadPlayerInfo(skills, items, restarted).isOk());
    ASSERT_EQ(restarted.getUserHasCharactor()[0].getCost(), 0) << "the saved companion has no cost of its own";

    CTavern afterRestart(restarted, list);
    EXPECT_EQ(afterRestart.fireCost(0), tavern.fireCost(0));
    EXPECT_EQ(afterRestart.fireRefund(0), 1500);
    ASSERT_EQ(tavern.fire(0), Answer::Done);
    ASSERT_EQ(afterRestart.fire(0), Answer::Done);
    EXPECT_EQ(restarted.getUserInventory().getGold(), inRun.getUserInventory().getGold());

    // The companion that moved up keeps its sword through the next save and load.
    ASSERT_TRUE(profile.save(restarted).isOk());
    CUser again;
    ASSERT_TRUE(profile.loadPlayerInfo(skills, items, again).isOk());
    ASSERT_EQ(again.getUserHasCharactorCount(), 1);
    EXPECT_EQ(again.getUserHasCharactor()[0].getName(), "Lyra");
    EXPECT_EQ(again.getUserHasCharactor()[0].getEquipmentItemList().getWeaponItem().getID(), 701);
    EXPECT_EQ(again.getUserHasCharactor()[0].getEquipmentItemList().getWeaponItem().getEquipCharactor(), 1);
}

// The expected price is 0, neither the companion's own 700 nor the cost of a catalogue row that
// happens to share a number with it: ID 1 is just the slot + 1, as a hire would assign it. A cost
// of 0 also asks for no gold in hand, so the dismissal succeeds with an empty purse.
TEST(TavernFire, ACompanionNoLongerInTheCatalogueIsPricedZero) {
    const CCharactorList list = catalogue();
    CUser hero = heroWithGold(0);
    CCharactor stranger = offered(9, "Stranger", 3, 700);
    stranger.setID(1);
    hero.setUserHasCharactor(stranger, 0);
    hero.setUserHasCharactorCount(1);
    CTavern tavern(hero, list);
    EXPECT_EQ(tavern.fireCost(0), 0);
    EXPECT_EQ(tavern.fire(0), Answer::Done);
    EXPECT_EQ(hero.getUserInventory().getGold(), 0);
}

}  // namespace
