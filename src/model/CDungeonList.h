#pragma once

#include <string>

#include "model/CDungeon.h"
#include "model/CRecordList.h"

class CDungeonList : public CRecordList<CDungeon> {
public:
    void insertDungeon(const CDungeon& dungeon);
    // Copies of the first match, else the default dungeon (id -1).
    CDungeon getDungeonByID(int id) const;
    CDungeon getDungeonByType(int type) const;
    CDungeon getDungeonByName(const std::string& name) const;  // byte-for-byte equal
    // The first dungeon with that id, else end().
    iterator getDungeonIteratorByID(int id);
    const_iterator getDungeonIteratorByID(int id) const;
};
