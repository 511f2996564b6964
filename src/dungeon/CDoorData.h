#pragma once

#include "dungeon/DOOR_DIRECTION.h"

// What a door cell knows: whose wall it is, where its corridor leads, on which side it leaves.
class CDoorData {
public:
    CDoorData() = default;
    CDoorData(int id1, int id2, DOOR_DIRECTION direction)
        : id1_(id1), id2_(id2), direction_(direction) {}

    int getID1() const { return id1_; }
    void setID1(int id) { id1_ = id; }
    int getID2() const { return id2_; }
    void setID2(int id) { id2_ = id; }
    DOOR_DIRECTION getDirection() const { return direction_; }
    void setDirection(DOOR_DIRECTION direction) { direction_ = direction; }

    bool operator==(const CDoorData&) const = default;

private:
    int id1_ = -1;  // the room whose wall holds the door
    int id2_ = -1;  // the room at the other end of the corridor
    DOOR_DIRECTION direction_ = DOOR_DIRECTION_NONE;
};
