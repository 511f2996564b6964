#pragma once

#include "model/CDungeonHasMonster.h"
#include "model/CRecordList.h"

class CDungeonHasMonsterList : public CRecordList<CDungeonHasMonster> {
public:
    void insertDungeonHasMonsterData(const CDungeonHasMonster& link);
    // A new list with every link of that dungeon, in list order.
    CDungeonHasMonsterList getDungeonHasMonsterByDungeonID(int dungeonID) const;
    // Number of links whose type is boss (true) or not boss (false).
    int getLinkCount(bool boss) const;
};
