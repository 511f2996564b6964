/*
 * Answers questions about moving between rooms by reading the generated map, and changes nothing
 * in it. A tapped cell goes through isDoorOfRoom to planThroughDoor, which finds the room behind
 * the door and leaves the cell list to planAlongCorridor. On arrival, needsRoomCommand expects the
 * room's old mark and markOnArrival supplies the new one. Bad room numbers give false, an invalid
 * plan or kEmpty.
 */
#include "exploration/CFloorWalk.h"

#include "dungeon/CMap.h"
#include "dungeon/CMapData.h"
#include "dungeon/CRoom.h"

namespace {
bool validRoom(const CMap& map, int room) {
    return room >= 0 && room < static_cast<int>(map.getRoomList().size());
}

const CRoom& roomAt(const CMap& map, int room) { return map.getRoomList()[static_cast<std::size_t>(room)]; }
}  // namespace

bool CFloorWalk::isDoorOfRoom(const CMap& map, int room, int row, int column) {
    if (!validRoom(map, room) || !map.isInside(row, column)) {
        return false;
    }
    if (map.getMapByPos(row, column).getValue() != CELL_DOOR) {
        return false;
    }
    // A door cell alone is not enough: it must also be one of this room's own wall points, so
    // doors of other rooms are refused.
    for (const CPoint& wall : roomAt(map, room).getPoints()) {
        if (wall.getX() == row && wall.getY() == column) {
            return true;
        }
    }
    return false;
}

CFloorWalk::Plan CFloorWalk::planThroughDoor(const CMap& map, int currentRoom, int row, int column) {
    if (!isDoorOfRoom(map, currentRoom, row, column)) {
        return {};
    }
    return planAlongCorridor(map, currentRoom, map.getMapByPos(row, column).getDoorData().getID2());
}

CFloorWalk::Plan CFloorWalk::planAlongCorridor(const CMap& map, int from, int to) {
    if (!validRoom(map, from) || !validRoom(map, to)) {
        return {};
    }
    const CRoom& room = roomAt(map, from);
    for (const CPathData& corridor : room.getEdges()) {
        if (corridor.getArriveRoomID() != to) {
            continue;
        }
        const std::vector<CPoint>& path = corridor.getPath();
        Plan plan;
        // Leaving here keeps size() - 1 below from wrapping around on an empty path.
        if (path.empty()) {
            return plan;
        }
        plan.valid = true;
        plan.destination = to;
        if (room.containsCell(path.front().getX(), path.front().getY())) {
            plan.cells = path;
        } else {
            // A path A, B, C, D is walked D, C, B; a path of one cell gives a valid plan with no
            // steps.
            for (std::size_t i = path.size() - 1; i >= 1; --i) {
                plan.cells.push_back(path[i]);
            }
        }
        return plan;
    }
    return {};
}

int CFloorWalk::markOnArrival(const CMap& map, int room) {
    if (!validRoom(map, room)) {
        return kEmpty;
    }
    if (room == static_cast<int>(map.getRoomList().size()) - 1) {
        return kExit;
    }
    const CRoomEventList& events = roomAt(map, room).getEventList();
    if (events.size() <= 1) {
        return kEmpty;
    }
    // The event type's number becomes the mark unchanged, so the event types and the mark
    // constants must keep matching values.
    return static_cast<int>(events.getList().back().getType());
}

bool CFloorWalk::needsRoomCommand(const CMap& map, int room, int mark) {
    if (mark != kUnvisited || !validRoom(map, room)) {
        return false;
    }
    for (const CRoomEvent& event : roomAt(map, room).getEventList()) {
        if (event.getType() == ROOM_EVENT_TRAP) {
            return true;
        }
    }
    return false;
}
