/*
 * Checks buying and selling in the village shop: the sale price, the limit on bag entries, the
 * gold rules and the refusal of rows that are out of date. Tests fill a small catalogue and a
 * hero's bag by hand, call the static functions of CShopTrade, and read gold and entries back from
 * the user. Both buy and sell take a row and the ID the player saw in that row, and act only if
 * the two still match. A refused trade must leave gold and bag as they were.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "model/CItemList.h"
#include "model/CUser.h"
#include "village/CShopTrade.h"

namespace {

using Outcome = CShopTrade::Outcome;

// Stackable decides whether a second unit can join an entry, drop-only whether the shop lists the
// item. Name and type are the same in kind for all items, as no test depends on them.
CItem makeItem(int id, int cost, bool stack, bool dropOnly = false) {
    CItem item;
    item.setID(id);
    item.setName("item" + std::to_string(id));
    item.setCost(cost);
    item.setIsStack(stack);
    item.setIsDropItem(dropOnly);
    item.setItemType(ITEM_TYPE_USE);
    return item;
}

CUserHasItem owned(const CItem& item, int count) {
    CUserHasItem entry(-1, item);
    entry.setCount(count);
    entry.setEquipCharactor(-1);
    return entry;
}

CUser hero(int gold) {
    CUser user(1, "Ann2", OCCUPATION_FIGHTER, 0, 0, 0, 1, 100, 100, 50, 50, Statpoint{5, 5, 5, 5}, true);
    user.getUserInventory().setGold(gold);
    return user;
}

// A bag of `entries` different non-stackable fillers (ids 100..).
void fillBag(CUser& user, int entries) {
    // The IDs start at 100 to stay clear of the items under test, and each filler differs from the
    // others, so every call to insertItem adds one entry and the bag size is exactly the number
    // asked for.
    for (int i = 0; i < entries; ++i) {
        user.getUserInventory().insertItem(owned(makeItem(100 + i, 10, false), 1));
    }
}

// What the shop pays for an item, as the single-precision rule computes it.
int floatSellPrice(int cost) { return static_cast<int>(static_cast<float>(cost) * 0.8f); }

TEST(ShopTrade, SellPriceIsTheIntegerPartOfEightyPercent) {
    const struct {
        int cost;
        // The result is cut, not rounded: 99 gives 79.2 and pays 79, 4 gives 3.2 and pays 3, and 1
        // pays nothing. At INT_MAX a plain cost * 4 / 5 in int would overflow. The
        // single-precision rule cannot give that last value either, as it turns INT_MAX into
        // 2147483648 first.
        int price;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 4}, {30, 24}, {99, 79}, {100, 80},
                 {15000, 12000}, {INT_MAX, 1717986917}};
    for (const auto& c : cases) {
        EXPECT_EQ(CShopTrade::sellPrice(c.cost), c.price) << "cost " << c.cost;
    }
}

// The whole-number rule pays what the single-precision one paid, for every price a catalogue of this
// size can hold (the shipped costs go up to 15000).
TEST(ShopTrade, WholeNumberSalePaysWhatTheFloatRulePaid) {
    // The two rules can agree this far because 80% of a whole number is either whole or at least
    // 0.2 away from the next one up, while neighbouring floats near 800000 are only 1/16 apart.
    // For much larger costs that gap grows and the results part. ASSERT stops at the first
    // mismatch instead of reporting up to a million.
    for (int cost = 0; cost <= 1000000; ++cost) {
        ASSERT_EQ(CShopTrade::sellPrice(cost), floatSellPrice(cost)) << "cost " << cost;
    }
}

TEST(ShopTrade, ShippedCataloguePricesAreUnchanged) {
    CGameDatabase db;
    CDatabaseLoader loader(db, CDatabaseLoader::directorySource(std::string(MURKVALE_SOURCE_DIR) + "/assets"));
    ASSERT_TRUE(loader.loadDatabase().isOk());
    // Without this an empty catalogue would pass, since the loop below would compare nothing. The
    // loop itself runs over the whole item list, drop-only items included.
    ASSERT_GT(CShopTrade::shopItemCount(db.itemList), 0);
    for (const CItem& item : db.itemList) {
        EXPECT_EQ(CShopTrade::sellPrice(item.getCost()), floatSellPrice(item.getCost())) << item.getName();
    }
}

// The bag holds 30 entries: at 29 anything can be bought; at 30 only a stackable item already in the
// bag, which joins its stack.
TEST(ShopTrade, BagRuleAtTwentyNineAndThirtyEntries) {
    const struct {
        int entries;
        bool stack;
        bool alreadyOwned;
        Outcome outcome;
        int entriesAfter;
        int countOfItemAfter;  // units of the bought item in the bag
    } cases[] = {
        {29, false, false, Outcome::Done, 30, 1},   {29, true, false, Outcome::Done, 30, 1},
        {29, false, true, Outcome::Done, 30, 2},    {29, true, true, Outcome::Done, 29, 4},
        {30, false, false, Outcome::BagFull, 30, 0}, {30, true, false, Outcome::BagFull, 30, 0},
        {30, false, true, Outcome::BagFull, 30, 1}, {30, true, true, Outcome::Done, 30, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entries " + std::to_string(c.entries) + (c.stack ? " stackable" : " single") +
                     (c.alreadyOwned ? " owned" : " new"));
        CItemList catalogue;
        const CItem potion = makeItem(1, 30, c.stack);
        catalogue.insertItem(potion);
        CUser user = hero(100);
        // An owned potion counts as one of the entries.
        fillBag(user, c.alreadyOwned ? c.entries - 1 : c.entries);
        if (c.alreadyOwned) {
            user.getUserInventory().insertItem(owned(potion, c.stack ? 3 : 1));
        }
        EXPECT_EQ(CShopTrade::buy(user, catalogue, 0, 1), c.outcome);
        const CUserHasItemList& bag = user.getUserInventory().getItemList();
        EXPECT_EQ(static_cast<int>(bag.size()), c.entriesAfter);
        int units = 0;
        for (const CUserHasItem& entry : bag) {
            // Units are summed over all entries, because two single items of the same ID lie in
            // separate entries with a count of 1 each.
            units += entry.getID() == 1 ? entry.getCount() : 0;
        }
        EXPECT_EQ(units, c.countOfItemAfter);
        // The item costs 30, so a purchase leaves 70 of 100. A full bag must be noticed before the
        // gold is taken.
        EXPECT_EQ(user.getUserInventory().getGold(), c.outcome == Outcome::Done ? 70 : 100);
    }
}

TEST(ShopTrade, GoldAgainstThePrice) {
    const struct {
        int gold;
        bool affordable;
        int goldAfter;
    } cases[] = {{30, true, 0}, {29, false, 29}, {31, true, 1}, {0, false, 0}};
    for (const auto& c : cases) {
        CItemList catalogue;
        catalogue.insertItem(makeItem(1, 30, true));
        CUser user = hero(c.gold);
        // The pointer may be used without a null check here, as the catalogue has just been given
        // one listed item and row 0 exists.
        EXPECT_EQ(CShopTrade::canAfford(user, *CShopTrade::shopItemByOrder(catalogue, 0)), c.affordable)
            << "gold " << c.gold;
        EXPECT_EQ(CShopTrade::buy(user, catalogue, 0, 1), c.affordable ? Outcome::Done : Outcome::NotEnoughGold);
        EXPECT_EQ(user.getUserInventory().getGold(), c.goldAfter);
        EXPECT_EQ(user.getUserInventory().getItemList().size(), c.affordable ? 1u : 0u);
    }
}

TEST(ShopTrade, DropOnlyItemsAreNotListedButCanBeSold) {
    CItemList catalogue;
    catalogue.insertItem(makeItem(1, 30, true));
    catalogue.insertItem(makeItem(2, 500, false, /*dropOnly*/ true));
    catalogue.insertItem(makeItem(3, 60, false));
    // Rows count listed items only. Item 2 is skipped, so row 1 is the item with ID 3 and row 2 is
    // already past the end. Code that indexed the catalogue directly would offer the drop-only
    // item in row 1.
    EXPECT_EQ(CShopTrade::shopItemCount(catalogue), 2);
    ASSERT_NE(CShopTrade::shopItemByOrder(catalogue, 1), nullptr);
    EXPECT_EQ(CShopTrade::shopItemByOrder(catalogue, 1)->getID(), 3);
    EXPECT_EQ(CShopTrade::shopItemByOrder(catalogue, 2), nullptr);
    EXPECT_EQ(CShopTrade::shopItemByOrder(catalogue, -1), nullptr);

    CUser user = hero(0);
    user.getUserInventory().insertItem(owned(makeItem(2, 500, false, true), 1));
    EXPECT_EQ(CShopTrade::sell(user, 0, 2), Outcome::Done);
    // Drop-only items follow the ordinary sale rule: 80% of 500.
    EXPECT_EQ(user.getUserInventory().getGold(), 400);
}

// Selling takes one unit; the last unit takes the entry and the rows after it move up.
TEST(ShopTrade, SellingTakesOneUnitAtATime) {
    CUser user = hero(10);
    user.getUserInventory().insertItem(owned(makeItem(1, 5, true), 2));
    user.getUserInventory().insertItem(owned(makeItem(2, 1, false), 1));
    user.getUserInventory().insertItem(owned(makeItem(3, 100, false), 1));
    // Refers to the live bag, so the checks below see each sale. Rows have to be counted anew once
    // an entry is gone: item 3 moves from row 2 to row 1 and then to row 0.
    const CUserHasItemList& bag = user.getUserInventory().getItemList();

    EXPECT_EQ(CShopTrade::sell(user, 0, 1), Outcome::Done);
    EXPECT_EQ(bag[0].getCount(), 1);
    // Cost 5 sells for 4, so gold goes from 10 to 14, stays there for the item of cost 1, and ends
    // at 18 after the second unit.
    EXPECT_EQ(user.getUserInventory().getGold(), 14);
    EXPECT_EQ(CShopTrade::sell(user, 1, 2), Outcome::Done) << "cost 1 sells for nothing";
    EXPECT_EQ(user.getUserInventory().getGold(), 14);
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[1].getID(), 3) << "the row after the sold entry moved up";
    EXPECT_EQ(CShopTrade::sell(user, 0, 1), Outcome::Done);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].getID(), 3);
    EXPECT_EQ(user.getUserInventory().getGold(), 18);
}

// A list drawn before the bag changed (the status screen sold or dropped an entry meanwhile) must not
// sell another entry, nor read past the end of the bag.
TEST(ShopTrade, RowsThatNoLongerMatchAreRefused) {
    const struct {
        const char* what;
        int row;
        int shownID;
    } cases[] = {
        {"row past the end of the bag", 2, 3},
        {"negative row", -1, 1},
        {"the row now holds another item", 0, 1},
    };
    for (const auto& c : cases) {
        CUser user = hero(50);
        user.getUserInventory().insertItem(owned(makeItem(2, 100, false), 1));
        user.getUserInventory().insertItem(owned(makeItem(3, 200, false), 1));
        EXPECT_EQ(CShopTrade::sell(user, c.row, c.shownID), Outcome::RowGone) << c.what;
        EXPECT_EQ(user.getUserInventory().getItemList().size(), 2u) << c.what;
        EXPECT_EQ(user.getUserInventory().getGold(), 50) << c.what;
    }
    CItemList catalogue;
    catalogue.insertItem(makeItem(1, 30, true));
    CUser user = hero(50);
    // The same two refusals for buying: a row beyond the one listed item, then a valid row with
    // the wrong ID. The hero has 50 gold for a price of 30 and an empty bag, so neither money nor
    // space can be the cause.
    EXPECT_EQ(CShopTrade::buy(user, catalogue, 1, 1), Outcome::RowGone);
    EXPECT_EQ(CShopTrade::buy(user, catalogue, 0, 7), Outcome::RowGone);
    EXPECT_EQ(user.getUserInventory().getGold(), 50);
    EXPECT_TRUE(user.getUserInventory().getItemList().empty());
}

TEST(ShopTrade, GoldSaturatesInsteadOfWrapping) {
    // Only 10 below the limit, while the sale pays 12000. The gold stops at INT_MAX and the rest
    // is lost.
    CUser user = hero(INT_MAX - 10);
    user.getUserInventory().insertItem(owned(makeItem(1, 15000, false), 1));
    EXPECT_EQ(CShopTrade::sell(user, 0, 1), Outcome::Done);
    EXPECT_EQ(user.getUserInventory().getGold(), INT_MAX);

    // A damaged profile with negative gold cannot buy, and a huge price never wraps the gold upward.
    CItemList catalogue;
    catalogue.insertItem(makeItem(1, INT_MAX, true));
    // Taking INT_MAX from this gold in wrapping 32-bit arithmetic would give 6, a positive amount.
    // The price must therefore be compared with the gold, and not judged by the sign of the
    // difference.
    CUser poor = hero(INT_MIN + 5);
    EXPECT_EQ(CShopTrade::buy(poor, catalogue, 0, 1), Outcome::NotEnoughGold);
    EXPECT_EQ(poor.getUserInventory().getGold(), INT_MIN + 5);
}

}  // namespace
