#pragma once

#include "model/CItem.h"

// One owned item: a full copy of the catalogue record (its count is the quantity held, its
// equipCharactor the wearer) with the row number it had in the items save file.
// The default owned item (id -1, tupleID -1) marks an empty equipment slot.
class CUserHasItem : public CItem {
public:
    CUserHasItem() = default;
    CUserHasItem(int tupleID, const CItem& item) : CItem(item), tupleID_(tupleID) {}

    bool isEmpty() const { return getID() == -1; }

    int getTupleID() const { return tupleID_; }
    void setTupleID(int tupleID) { tupleID_ = tupleID; }

private:
    // Row in the items save file when loaded (from 0); -1 for an item obtained since and for
    // an empty slot. Carried along, read by no rule.
    int tupleID_ = -1;
};
