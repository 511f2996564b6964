#pragma once

#include "model/CDropItem.h"
#include "model/CRecordList.h"

class CDropItemList : public CRecordList<CDropItem> {
public:
    void insertDropItem(const CDropItem& drop);
    // Weighted pick: each entry in order rolls r = lrand48() % 100 and wins when
    // r + bonus < dropRate; the first winner is returned, else the default (itemID -1).
    // An early entry with a high rate shadows later ones.
    CDropItem getDropItemByDropRate(int bonus) const;
};
