#pragma once

#include "model/CItem.h"
#include "model/CRecordList.h"

// The item catalogue, in file order.
class CItemList : public CRecordList<CItem> {
public:
    // Appends a copy, except that a stackable item whose id is already listed adds its count
    // to the first record with that id instead (in the catalogue both counts are 0).
    void insertItem(const CItem& item);
    // Copy of the first item with that id, else the default item (id -1).
    CItem getItemByID(int id) const;
    // Number of items sold in the shop (isDropItem false).
    int getShopItemCount() const;
    // First item with that id: count -= n when its count is greater than n, else removed.
    void removeItem(int id, int n);
};
