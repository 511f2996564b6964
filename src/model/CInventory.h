#pragma once

#include "model/CUserHasItemList.h"

// The party's bag and gold. Holds at most kCapacity entries; the list itself does not refuse
// more: the places that add new items check first (the shop with hasRoomFor(), an item box
// with isFull()).
class CInventory {
public:
    static constexpr int kCapacity = 30;

    CUserHasItemList& getItemList() { return itemList_; }
    const CUserHasItemList& getItemList() const { return itemList_; }

    int getGold() const { return gold_; }
    void setGold(int gold) { gold_ = gold; }
    void increaseGold(int n) { gold_ += n; }

    // With the stacking rule; no capacity check.
    void insertItem(const CUserHasItem& owned) { itemList_.insertItem(owned); }
    void removeItemByID(int id, int n) { itemList_.removeItem(id, n); }
    // pos outside the list changes nothing.
    void removeItemByOrder(int pos, int n) { itemList_.removeItemByOrder(pos, n); }

    bool isFull() const { return static_cast<int>(itemList_.size()) >= kCapacity; }
    // True while the bag has a free entry, or when item is stackable and already in the bag
    // (it then joins the stack and takes no new entry).
    bool hasRoomFor(const CItem& item) const;

private:
    CUserHasItemList itemList_;
    int gold_ = 0;
};
