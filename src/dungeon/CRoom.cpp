/*
 * Checks a room's corridors by arrival room and derives its wall points from position and size on
 * each call, so moving or resizing the room needs no extra step.
 */
#include "dungeon/CRoom.h"

bool CRoom::isExistEdge(int roomID) const {
    for (const CPathData& edge : edges_) {
        if (edge.getArriveRoomID() == roomID) {
            return true;
        }
    }
    return false;
}

CPointList CRoom::getPoints() const {
    CPointList points;
    appendPoints(points.getList());
    return points;
}

void CRoom::appendPoints(std::vector<CPoint>& out) const {
    // Both ends are inclusive: a 5x7 room at (2,3) has bottom 6 and right 9, giving 5+3+5+3 = 16
    // points.
    const int bottom = x_ + sizeX_ - 1;
    const int right = y_ + sizeY_ - 1;
    for (int col = y_ + 1; col <= right - 1; ++col) {
        out.emplace_back(x_, col, id_);
    }
    for (int row = x_ + 1; row <= bottom - 1; ++row) {
        out.emplace_back(row, right, id_);
    }
    for (int col = y_ + 1; col <= right - 1; ++col) {
        out.emplace_back(bottom, col, id_);
    }
    for (int row = x_ + 1; row <= bottom - 1; ++row) {
        out.emplace_back(row, y_, id_);
    }
}
