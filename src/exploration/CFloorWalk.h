#pragma once

#include <vector>

#include "dungeon/CPoint.h"

class CMap;

// The walk from room to room: which door a tap may use, the corridor cells the party steps
// through, the mark a room gets when first entered and the hours that save.
class CFloorWalk {
public:
    // Room marks: what the minimap and the result tables know of a room.
    static constexpr int kUnvisited = -1;
    static constexpr int kEmpty = 0;
    static constexpr int kMonster = 1;
    static constexpr int kTrap = 2;
    static constexpr int kItemBox = 3;
    static constexpr int kBoss = 4;
    static constexpr int kEscaped = 5;
    static constexpr int kEntrance = 6;
    static constexpr int kExit = 7;

    struct Plan {
        bool valid = false;
        int destination = -1;
        std::vector<CPoint> cells;  // in the order they are stepped on
    };

    // True when (row, column) is a door in the wall of room `room`.
    static bool isDoorOfRoom(const CMap& map, int room, int row, int column);
    // The walk through a door of the current room: invalid unless the cell is one of its doors
    // with a corridor to the room behind it.
    static Plan planThroughDoor(const CMap& map, int currentRoom, int row, int column);
    // The walk along the first corridor of `from` that arrives at `to`. When the corridor's
    // first cell is in `from`'s wall it is walked first to last; otherwise last down to the
    // second (the far door is skipped: the move to the room's middle follows). Invalid when
    // there is no such corridor.
    static Plan planAlongCorridor(const CMap& map, int from, int to);

    // The mark of a room entered for the first time: exit for the last room, else empty
    // without events, else the type of its event.
    static int markOnArrival(const CMap& map, int room);
    // True when entering this room must stop at its door for a room command: it was never
    // entered and it hides a trap.
    static bool needsRoomCommand(const CMap& map, int room, int mark);
    // Every fifth hour saves the profile.
    static bool isSaveHour(int hour) { return hour > 0 && hour % 5 == 0; }
};
