/*
 * Checks how owned items are stored: stacking, removal and capacity in the bag, the mapping from
 * part codes to equipment slots, and the count of possessions across bag and party. Tests wrap
 * catalogue items with own, insert them or set them into slots, and read the lists back. Bag
 * limits and item counts work on entries, so a stack of eight potions takes one place.
 */
#include <gtest/gtest.h>

#include "ModelBuilders.h"
#include "model/CEquipmentItemList.h"
#include "model/CInventory.h"
#include "model/PartyRules.h"

using namespace model_test;

namespace {

// The newcomer adds only its count, 5 + 3 = 8. The entry already in the bag keeps its own tuple id
// 0 and stays unworn.
TEST(Stacking, StackableItemsJoinTheFirstEntryWithTheirId) {
    CInventory bag;
    bag.insertItem(own(makeConsumable(1, true, 5), -1, 0));
    bag.insertItem(own(makeConsumable(2, false, 1), -1, 1));
    bag.insertItem(own(makeConsumable(1, true, 3), 2, 7));  // wearer and tuple id of the newcomer are dropped
    ASSERT_EQ(bag.getItemList().size(), 2u);
    const CUserHasItem potion = bag.getItemList().getItemByID(1);
    EXPECT_EQ(potion.getCount(), 8);
    EXPECT_EQ(potion.getTupleID(), 0);
    EXPECT_EQ(potion.getEquipCharactor(), -1);
}

TEST(Stacking, NonStackableItemsTakeOneEntryEach) {
    CInventory bag;
    const CItem sword = makePiece(3, 2, 8);
    bag.insertItem(own(sword));
    bag.insertItem(own(sword));
    ASSERT_EQ(bag.getItemList().size(), 2u);
    EXPECT_EQ(bag.getItemList()[0].getCount(), 1);
    EXPECT_EQ(bag.getItemList()[1].getCount(), 1);
}

// Removing as many as the entry holds, or more, erases it: 4 - 5 ends at 0, not at -1. Looking up
// an id that is gone yields an item with count 0, which is why one check covers both outcomes.
TEST(BagRemoval, ByIdAndByPosition) {
    struct Case {
        int count;
        int taken;
        int left;  // 0: the entry is gone
    };
    for (const Case& c : {Case{1, 1, 0}, Case{4, 1, 3}, Case{4, 5, 0}, Case{4, 4, 0}}) {
        CInventory byID;
        byID.insertItem(own(makeConsumable(1, true, c.count)));
        byID.removeItemByID(1, c.taken);
        EXPECT_EQ(byID.getItemList().getItemByID(1).getCount(), c.left) << c.count << "-" << c.taken;
        EXPECT_EQ(byID.getItemList().size(), c.left == 0 ? 0u : 1u);

        CInventory byOrder;
        byOrder.insertItem(own(makeConsumable(2, false, 1)));
        byOrder.insertItem(own(makeConsumable(1, true, c.count)));
        // Positions count from 0, so 1 means the second entry; the item in front must remain
        // untouched.
        byOrder.removeItemByOrder(1, c.taken);
        EXPECT_EQ(byOrder.getItemList().getItemByID(1).getCount(), c.left);
        EXPECT_EQ(byOrder.getItemList()[0].getID(), 2);
    }
}

// Position 1 is one past the end of a bag with a single entry, the nearest value that has to be
// ignored.
TEST(BagRemoval, UnknownIdsAndPositionsChangeNothing) {
    CInventory bag;
    bag.insertItem(own(makeConsumable(1, true, 2)));
    bag.removeItemByID(9, 1);
    bag.removeItemByOrder(1, 1);
    bag.removeItemByOrder(-1, 1);
    ASSERT_EQ(bag.getItemList().size(), 1u);
    EXPECT_EQ(bag.getItemList()[0].getCount(), 2);
}

// The limit is 30 entries: 29 pieces leave room for one more of either kind. Once full, the bag
// still accepts an item that can join an existing stack, since that needs no new entry.
TEST(BagCapacity, ThirtyEntriesThenOnlyKnownStacks) {
    CInventory bag;
    for (int i = 0; i < 29; ++i) {
        bag.insertItem(own(makePiece(100 + i, 1, 1)));
    }
    const CItem newPotion = makeConsumable(1, true, 1);
    const CItem heldPotion = makeConsumable(2, true, 1);
    EXPECT_TRUE(bag.hasRoomFor(newPotion));
    EXPECT_TRUE(bag.hasRoomFor(makePiece(7, 1, 1)));
    bag.insertItem(own(heldPotion));
    ASSERT_EQ(bag.getItemList().size(), 30u);
    EXPECT_TRUE(bag.isFull());
    EXPECT_FALSE(bag.hasRoomFor(newPotion));
    EXPECT_FALSE(bag.hasRoomFor(makePiece(7, 1, 1)));
    EXPECT_TRUE(bag.hasRoomFor(heldPotion));
    // Sharing an id with a held entry is not enough. Id 100 is in the bag, but pieces do not
    // stack, so another would need its own place.
    CItem heldButNotStackable = makePiece(100, 1, 1);
    EXPECT_FALSE(bag.hasRoomFor(heldButNotStackable));
}

TEST(BagGold, ReadReplaceAdd) {
    CInventory bag;
    EXPECT_EQ(bag.getGold(), 0);
    bag.setGold(3000);
    // A negative amount takes gold away: 3000 - 250 = 2750.
    bag.increaseGold(-250);
    EXPECT_EQ(bag.getGold(), 2750);
}

// Codes 1 to 6 all lead to the weapon slot, while 7 to 11 have one slot each. Comparing addresses
// proves that the lookup returns the slot itself rather than a copy; codes outside that range give
// null.
TEST(EquipmentSlots, PartsChooseTheSlot) {
    CEquipmentItemList slots;
    struct Case {
        int part;
        CUserHasItem* slot;
    };
    const Case cases[] = {{1, &slots.getWeaponItem()}, {3, &slots.getWeaponItem()}, {6, &slots.getWeaponItem()},
                          {7, &slots.getHeadItem()},   {8, &slots.getShoulderItem()}, {9, &slots.getShieldItem()},
                          {10, &slots.getArmorItem()}, {11, &slots.getFootItem()},  {0, nullptr},
                          {12, nullptr},               {-2, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(slots.getItemByPart(c.part), c.slot) << "part " << c.part;
    }
    EXPECT_EQ(slots.getWornCount(), 0);
    EXPECT_EQ(slots.getFootItem().getID(), -1);
    EXPECT_EQ(slots.getFootItem().getTupleID(), -1);
    slots.setHeadItem(own(makePiece(4, 7, 2), 0, 3));
    EXPECT_EQ(slots.getHeadItem().getTupleID(), 3);
    EXPECT_EQ(slots.getWornCount(), 1);
    slots.setFootItem(own(makePiece(5, 11, 1), 0));
    // The wearer is passed on to filled slots only, so an empty slot keeps -1.
    slots.setEquipCharactor(2);
    EXPECT_EQ(slots.getHeadItem().getEquipCharactor(), 2);
    EXPECT_EQ(slots.getFootItem().getEquipCharactor(), 2);
    EXPECT_EQ(slots.getArmorItem().getEquipCharactor(), -1);  // empty slots stay empty
}

TEST(ExistItemCount, BagEntriesPlusEveryWornPiece) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5});
    for (int i = 0; i < 7; ++i) {
        hero.getUserInventory().insertItem(own(makePiece(100 + i, 1, 1)));
    }
    hero.getEquipmentItemList().setWeaponItem(own(makePiece(1, 2, 5), 0));
    hero.getEquipmentItemList().setArmorItem(own(makePiece(2, 10, 5), 0));
    hero.setUserHasCharactor(makeCompanion(1, 3, 10), 0);
    hero.setUserHasCharactorCount(1);
    // Seven bag entries plus the hero's weapon and armour make 9; the hired companion wears
    // nothing yet.
    EXPECT_EQ(getExistItemCount(hero), 9);

    // A piece worn by a companion counts; one in an unused array position does not.
    hero.getUserHasCharactor()[0].getEquipmentItemList().setFootItem(own(makePiece(3, 11, 1), 1));
    CCharactor notHired = makeCompanion(2, 3, 10);
    notHired.getEquipmentItemList().setHeadItem(own(makePiece(4, 7, 1), 2));
    // This companion is stored at position 1 while the count stays 1, so its head piece is left
    // out and the total rises only by the hired companion's foot piece, to 10.
    hero.setUserHasCharactor(notHired, 1);
    EXPECT_EQ(getExistItemCount(hero), 10);
}

}  // namespace
