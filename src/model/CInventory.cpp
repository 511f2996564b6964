/*
 * Decides whether an item fits, counting an existing stack as room.
 */
#include "model/CInventory.h"

bool CInventory::hasRoomFor(const CItem& item) const {
    if (!isFull()) {
        return true;
    }
    return item.getIsStack() && itemList_.getItemByID(item.getID()).getID() != -1;
}
