#pragma once

#include "model/CHospitalItem.h"
#include "model/CRecordList.h"

class CHospitalItemList : public CRecordList<CHospitalItem> {
public:
    void insertHospitalItem(const CHospitalItem& service);
    // Copy of the service at position n (n of 0 or less gives the first), else the default.
    CHospitalItem getHospitalItemByOrder(int n) const;
};
