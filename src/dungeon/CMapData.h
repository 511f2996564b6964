#pragma once

#include "dungeon/CDoorData.h"

// Cell values besides room ids (a room's own cells hold its id, 0 .. room count - 1).
constexpr int CELL_EMPTY = 1000;     // rock; every cell of a new grid
constexpr int CELL_DOOR = 1001;      // a room's wall cell where a corridor ends
constexpr int CELL_WAY = 1002;       // corridor
constexpr int CELL_ENTRANCE = 1003;  // centre of room 0
constexpr int CELL_EXIT = 1004;      // centre of the last room

// One cell of a floor.
class CMapData {
public:
    CMapData() = default;
    CMapData(int value, const CDoorData& doorData) : value_(value), doorData_(doorData) {}

    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    // Meaningful only on door cells.
    const CDoorData& getDoorData() const { return doorData_; }
    void setDoorData(const CDoorData& doorData) { doorData_ = doorData; }

private:
    int value_ = CELL_EMPTY;
    CDoorData doorData_;
};
