#pragma once

#include "model/CClearDungeon.h"
#include "model/CRecordList.h"

class CClearDungeonList : public CRecordList<CClearDungeon> {
public:
    bool isClearDungeon(int dungeonID) const;
    // clearRate of the first record of that dungeon, else -1.0.
    float getDungeonClearRateByDungeonID(int dungeonID) const;
    // Appends a copy (no check for an existing record of the same dungeon).
    void insertClearDungeon(const CClearDungeon& record);
};
