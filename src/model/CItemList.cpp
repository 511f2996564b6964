/*
 * Merges stackable items by id on insertion and takes quantities off again on removal.
 */
#include "model/CItemList.h"

void CItemList::insertItem(const CItem& item) {
    if (item.getIsStack()) {
        auto it = findFirst([&](const CItem& held) { return held.getID() == item.getID(); });
        if (it != end()) {
            // Only the count is taken over: 3 held plus 2 new gives 5, and the new item's other
            // fields are dropped.
            it->setCount(it->getCount() + item.getCount());
            return;
        }
    }
    append(item);
}

CItem CItemList::getItemByID(int id) const {
    auto it = findFirst([id](const CItem& item) { return item.getID() == id; });
    return it == end() ? CItem() : *it;
}

int CItemList::getShopItemCount() const {
    int count = 0;
    for (const CItem& item : records_) {
        if (!item.getIsDropItem()) {
            ++count;
        }
    }
    return count;
}

void CItemList::removeItem(int id, int n) {
    auto it = findFirst([id](const CItem& item) { return item.getID() == id; });
    if (it == end()) {
        return;
    }
    // Strictly greater, so no entry is left at 0: taking 2 from 5 leaves 3, while taking 5 or more
    // removes the entry.
    if (it->getCount() > n) {
        it->setCount(it->getCount() - n);
    } else {
        erase(it);
    }
}
