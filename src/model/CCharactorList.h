#pragma once

#include "model/CCharactor.h"
#include "model/CRecordList.h"

// The tavern's catalogue of hireable companions.
class CCharactorList : public CRecordList<CCharactor> {
public:
    void insertCharactor(const CCharactor& companion) { append(companion); }
};
