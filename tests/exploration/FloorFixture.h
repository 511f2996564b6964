#pragma once

// A hand-made floor for the walk rules: three 5 x 5 rooms on a 20 x 20 grid.
//
//   room 0 at rows 1..5, columns 1..5   --corridor along row 3-->   room 1 at rows 1..5, columns 10..14
//      |  corridor down column 3
//   room 2 at rows 10..14, columns 1..5 (the last room: the exit)
//
// Each corridor is stored in both rooms, as the generator does: a room's record starts with the
// door of the room it arrives at and ends with its own door.

#include <vector>

#include "dungeon/CMap.h"
#include "dungeon/CMapData.h"
#include "dungeon/CRoom.h"
#include "dungeon/CRoomEvent.h"

namespace floor_test {

inline CRoomEvent makeEvent(int id, RoomEventType type) {
    CRoomEvent event(id, "event" + std::to_string(id), type, ROOM_EVENT_EFFECT_NONE, 0, 0, 0, 2, 0, -1);
    return event;
}

inline CRoomEvent makeTrap(int id, const std::string& name, int hpRate, int mpRate, int statusID,
                           CRoomEvent::RoomCommandRates rates) {
    CRoomEvent trap(id, name, ROOM_EVENT_TRAP, ROOM_EVENT_EFFECT_NONE, hpRate, mpRate, 0, 0, 0, statusID);
    trap.setRoomCommandRate(rates);
    return trap;
}

inline CPathData corridor(int arriveRoom, const std::vector<CPoint>& cells) {
    CPathData path;
    path.setArriveRoomID(arriveRoom);
    for (const CPoint& cell : cells) {
        path.insertPath(cell);
    }
    return path;
}

// The cells from a to b along a row or a column, both ends included.
inline std::vector<CPoint> line(CPoint a, CPoint b) {
    std::vector<CPoint> cells;
    const int dx = b.getX() > a.getX() ? 1 : (b.getX() < a.getX() ? -1 : 0);
    const int dy = b.getY() > a.getY() ? 1 : (b.getY() < a.getY() ? -1 : 0);
    for (CPoint p = a;; p = CPoint(p.getX() + dx, p.getY() + dy)) {
        cells.push_back(p);
        if (p.isSameCell(b)) {
            break;
        }
    }
    return cells;
}

inline std::vector<CPoint> reversed(std::vector<CPoint> cells) { return {cells.rbegin(), cells.rend()}; }

inline void addDoor(CMap& map, CPoint at, int owner, int other) {
    map.getMapByPos(at.getX(), at.getY()).setValue(CELL_DOOR);
    map.getMapByPos(at.getX(), at.getY()).setDoorData(CDoorData(owner, other, DOOR_DIRECTION_NONE));
}

inline CMap makeThreeRooms() {
    CMap map;
    map.initMap(20, 3);
    const int rooms[3][2] = {{1, 1}, {1, 10}, {10, 1}};
    for (int id = 0; id < 3; ++id) {
        map.getRoomList().insertRoom(CRoom(id, rooms[id][0], rooms[id][1], 5, 5));
        map.CreateRoom(rooms[id][0], rooms[id][1], 5, 5, id);
    }
    // 0 -> 1 along row 3: door (3,5) in room 0's right wall, door (3,10) in room 1's left wall.
    const std::vector<CPoint> east = line(CPoint(3, 5), CPoint(3, 10));
    // 0 -> 2 down column 3: door (5,3) in room 0's bottom wall, door (10,3) in room 2's top wall.
    const std::vector<CPoint> south = line(CPoint(5, 3), CPoint(10, 3));
    for (const std::vector<CPoint>* way : {&east, &south}) {
        for (std::size_t i = 1; i + 1 < way->size(); ++i) {
            map.getMapByPos((*way)[i].getX(), (*way)[i].getY()).setValue(CELL_WAY);
        }
    }
    addDoor(map, CPoint(3, 5), 0, 1);
    addDoor(map, CPoint(3, 10), 1, 0);
    addDoor(map, CPoint(5, 3), 0, 2);
    addDoor(map, CPoint(10, 3), 2, 0);
    CRoomList& list = map.getRoomList();
    list[0].insertEdge(corridor(1, reversed(east)));
    list[1].insertEdge(corridor(0, east));
    list[0].insertEdge(corridor(2, reversed(south)));
    list[2].insertEdge(corridor(0, south));
    return map;
}

}  // namespace floor_test
