#pragma once

#include <utility>

#include "dungeon/CPointList.h"
#include "dungeon/CRoom.h"
#include "model/CRecordList.h"

// The rooms of a floor in creation order; a room's id equals its position.
class CRoomList : public CRecordList<CRoom> {
public:
    void insertRoom(const CRoom& room) { append(room); }
    void insertRoom(CRoom&& room) { records_.push_back(std::move(room)); }
    // The first room with that id, or nullptr.
    CRoom* getRoomByID(int id);
    const CRoom* getRoomByID(int id) const;
    // That room's wall points; empty when no room has the id.
    CPointList getPointsByRoomID(int id) const;
};
