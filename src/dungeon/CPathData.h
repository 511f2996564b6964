#pragma once

#include <vector>

#include "dungeon/CPoint.h"

// One corridor as seen from one room: the room it arrives at and its cells, starting with
// the arrival room's door and ending with this room's door.
class CPathData {
public:
    using const_iterator = std::vector<CPoint>::const_iterator;

    void insertPath(const CPoint& point) { path_.push_back(point); }
    void reservePath(std::size_t count) { path_.reserve(count); }
    const_iterator getPathBegin() const { return path_.begin(); }
    const_iterator getPathEnd() const { return path_.end(); }
    const std::vector<CPoint>& getPath() const { return path_; }
    std::size_t getPathLength() const { return path_.size(); }

    // -1 means no corridor.
    int getArriveRoomID() const { return arriveRoomID_; }
    void setArriveRoomID(int id) { arriveRoomID_ = id; }

private:
    int arriveRoomID_ = -1;
    std::vector<CPoint> path_;
};
