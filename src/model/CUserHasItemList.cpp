/*
 * Adds and removes owned items, merging stackable ones into a single entry. Both removal methods
 * share takeFrom, so they treat the remaining quantity alike.
 */
#include "model/CUserHasItemList.h"

#include "model/ModelMath.h"

namespace {

// Count -= n when the count is greater than n; otherwise the entry goes.
void takeFrom(CUserHasItemList& list, CUserHasItemList::iterator it, int n) {
    // Taking 2 from 5 leaves 3, while taking 5 or more from 5 drops the entry, so no entry is left
    // at zero by a removal.
    if (it->getCount() > n) {
        it->setCount(it->getCount() - n);
    } else {
        list.erase(it);
    }
}

}  // namespace

void CUserHasItemList::insertItem(const CUserHasItem& owned) {
    if (owned.getIsStack()) {
        auto it = findFirst([&](const CUserHasItem& held) { return held.getID() == owned.getID(); });
        if (it != end()) {
            // Saturates so that a huge stack stays at the int maximum.
            it->setCount(saturatingAdd(it->getCount(), owned.getCount()));
            return;
        }
    }
    append(owned);
}

CUserHasItem CUserHasItemList::getItemByID(int id) const {
    auto it = findFirst([id](const CUserHasItem& held) { return held.getID() == id; });
    return it == end() ? CUserHasItem() : *it;
}

void CUserHasItemList::removeItem(int id, int n) {
    auto it = findFirst([id](const CUserHasItem& held) { return held.getID() == id; });
    if (it != end()) {
        takeFrom(*this, it, n);
    }
}

void CUserHasItemList::removeItemByOrder(int pos, int n) {
    // The negative test must come first, since the cast would turn -1 into a huge position.
    if (pos < 0 || static_cast<std::size_t>(pos) >= size()) {
        return;
    }
    takeFrom(*this, begin() + pos, n);
}
