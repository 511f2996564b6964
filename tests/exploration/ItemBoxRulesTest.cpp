/*
 * Checks what a tap on an item box does to the hero's bag and to the room. Each case builds a bag
 * and a room with a drop, calls take once, and compares the reported result with both sides
 * afterwards. An item must end up in exactly one place: in the bag when taken, still in the box
 * when the tap is refused.
 */
#include <gtest/gtest.h>

#include "dungeon/CRoom.h"
#include "exploration/CItemBoxRules.h"
#include "model/CItemList.h"
#include "model/ModelBuilders.h"

namespace {
CItemList catalogue() {
    CItemList items;
    items.insertItem(model_test::makeConsumable(1, true, 1));    // a stackable potion
    items.insertItem(model_test::makePiece(2, 1, 5));             // a sword: one entry each
    return items;
}

// The fillers are not stackable and have consecutive ids, so each takes an entry of its own. Ids
// from 100 upwards stay clear of the catalogue's 1 and 2.
CUser heroWithBag(int entries, int firstID) {
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{1, 1, 1, 1});
    for (int i = 0; i < entries; ++i) {
        hero.getUserInventory().insertItem(model_test::own(model_test::makeConsumable(firstID + i, false, 1)));
    }
    return hero;
}
}  // namespace

TEST(ItemBoxRules, OutcomesOfATap) {
    const CItemList items = catalogue();
    struct Case {
        const char* what;
        int bagEntries;
        bool potionInBag;  // the bag's first entry is the stackable potion
        int drop;
        int boxRoom;
        CItemBoxRules::Result result;
        int entriesAfter;
        bool stillInBox;
    } cases[] = {
        {"a box of another room", 0, false, 2, 4, CItemBoxRules::Result::NotHere, 0, true},
        {"taken into the bag", 3, false, 2, 3, CItemBoxRules::Result::Taken, 4, false},
        {"already emptied", 3, false, -1, 3, CItemBoxRules::Result::Empty, 3, false},
        {"a full bag", 30, false, 2, 3, CItemBoxRules::Result::BagFull, 30, true},
        {"a full bag takes a potion onto its stack", 30, true, 1, 3, CItemBoxRules::Result::Taken, 30, false},
        {"an empty box in a full bag says empty", 30, false, -1, 3, CItemBoxRules::Result::Empty, 30, false},
    };
    for (const Case& c : cases) {
        // One filler fewer leaves an entry for the potion, so the bag still starts at exactly
        // bagEntries: 29 + 1 = 30, which is full.
        CUser hero = heroWithBag(c.potionInBag ? c.bagEntries - 1 : c.bagEntries, 100);
        if (c.potionInBag) {
            hero.getUserInventory().insertItem(model_test::own(model_test::makeConsumable(1, true, 2)));
        }
        CRoom room(3, 0, 0, 5, 5);
        room.setDropItemID(c.drop);
        // The room handed in has id 3, and so has the fourth argument; a box room of 4 therefore
        // makes the tap a miss.
        const CItemBoxRules::Outcome outcome = CItemBoxRules::take(hero, room, c.boxRoom, 3, items);
        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_EQ(static_cast<int>(hero.getUserInventory().getItemList().size()), c.entriesAfter) << c.what;
        // A drop id of -1 means an emptied box. A refused tap must leave the id alone, or the item
        // would be lost.
        EXPECT_EQ(room.getDropItemID() != -1, c.stillInBox) << c.what;
    }
}

TEST(ItemBoxRules, TheItemComesOneAtATimeAsANewOwnedItem) {
    const CItemList items = catalogue();
    CUser hero = heroWithBag(0, 100);
    CRoom room(3, 0, 0, 5, 5);
    room.setDropItemID(2);
    const auto outcome = CItemBoxRules::take(hero, room, 3, 3, items);
    ASSERT_EQ(outcome.result, CItemBoxRules::Result::Taken);
    EXPECT_EQ(outcome.item.getName(), "piece2");
    ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    const CUserHasItem& owned = hero.getUserInventory().getItemList()[0];
    EXPECT_EQ(owned.getID(), 2);
    EXPECT_EQ(owned.getCount(), 1);
    EXPECT_EQ(owned.getTupleID(), -1);
    // Tapped again: empty.
    EXPECT_EQ(CItemBoxRules::take(hero, room, 3, 3, items).result, CItemBoxRules::Result::Empty);
    // The second tap must not add a copy.
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 1u);
}
