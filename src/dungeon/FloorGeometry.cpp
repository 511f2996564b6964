/*
 * Flattens the room list into arrays that share the room position as index. The result is a
 * snapshot: build must run again after rooms change.
 */
#include "dungeon/FloorGeometry.h"

void FloorGeometry::build(const CRoomList& rooms) {
    rects.clear();
    roomIDs.clear();
    points.clear();
    first.clear();
    tops.clear();
    lefts.clear();
    bottoms.clear();
    rights.clear();
    std::size_t pointCount = 0;
    for (const CRoom& room : rooms) {
        // Mirrors the point count of appendPoints: a 5x7 room adds 2*3 + 2*5 = 16, and a side of 2
        // or less adds nothing.
        pointCount += static_cast<std::size_t>(2 * std::max(0, room.getSizeX() - 2) +
                                               2 * std::max(0, room.getSizeY() - 2));
    }
    points.reserve(pointCount);
    for (const CRoom& room : rooms) {
        const Rect rect{room.getX(), room.getY(), room.getX() + room.getSizeX() - 1,
                        room.getY() + room.getSizeY() - 1};
        rects.push_back(rect);
        roomIDs.push_back(room.getID());
        tops.push_back(rect.top);
        lefts.push_back(rect.left);
        bottoms.push_back(rect.bottom);
        rights.push_back(rect.right);
        first.push_back(static_cast<int>(points.size()));
        room.appendPoints(points);
    }
    // The closing entry lets the last room use first[i + 1] too.
    first.push_back(static_cast<int>(points.size()));
}
