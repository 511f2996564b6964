#pragma once

#include "model/CRecordList.h"
#include "model/CUserHasItem.h"

class CUserHasItemList : public CRecordList<CUserHasItem> {
public:
    // Stacking: a stackable item already listed adds its count to the first entry with that id
    // (its tuple id and wearer are dropped); anything else is appended.
    void insertItem(const CUserHasItem& owned);
    // Copy of the first entry with that item id, else the default (id -1).
    CUserHasItem getItemByID(int id) const;
    // First entry with that item id: count -= n when its count is greater than n, else the
    // entry is removed; nothing if absent.
    void removeItem(int id, int n);
    // Entry at pos (from 0): the same rule; nothing when pos is outside the list.
    void removeItemByOrder(int pos, int n);
};
