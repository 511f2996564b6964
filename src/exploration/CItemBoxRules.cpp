/*
 * Moves a room's item into the bag when the party taps the box of the room it stands in, and
 * reports how that went.
 */
#include "exploration/CItemBoxRules.h"

#include "dungeon/CRoom.h"
#include "model/CItemList.h"
#include "model/CUser.h"
#include "model/CUserHasItem.h"

CItemBoxRules::Outcome CItemBoxRules::take(CUser& user, CRoom& room, int boxRoom, int currentRoom,
                                           const CItemList& items) {
    Outcome outcome;
    if (boxRoom != currentRoom || room.getID() != boxRoom) {
        return outcome;
    }
    if (room.getDropItemID() == -1) {
        outcome.result = Result::Empty;
        return outcome;
    }
    CItem item = items.getItemByID(room.getDropItemID());
    item.setCount(1);
    // Set before the bag is checked, so that BagFull can also name the item left behind.
    outcome.item = item;
    if (!user.getUserInventory().hasRoomFor(item)) {
        outcome.result = Result::BagFull;
        return outcome;
    }
    // Emptying the box right after the insertion makes a second tap report Empty instead of giving
    // the item again.
    user.getUserInventory().insertItem(CUserHasItem(-1, item));
    room.setDropItemID(-1);
    outcome.result = Result::Taken;
    return outcome;
}
