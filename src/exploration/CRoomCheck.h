#pragma once

#include <vector>

#include "dungeon/CRoomEvent.h"

class CRoom;

// What a room holds when the party reaches its middle, resolved in order; each resolved event
// leaves the room's list.
class CRoomCheck {
public:
    struct Outcome {
        enum class Kind { Boss, Monsters, ItemBox, Trap, Nothing };
        Kind kind = Kind::Nothing;
        CRoomEvent event;   // the event met (monsters, item box, trap)
        float factor = 0;   // the trap's factor for the room command
        int monsters = 0;   // size of a normal encounter
    };

    // The boss room discards its own events and gives only the boss. Otherwise every event is
    // drawn (getEventByNormalEvents) until the list holds its default entry alone; each draw
    // also takes the room command's factor (one lrand48() more for "WELL"). A room without
    // events gives Nothing.
    static std::vector<Outcome> resolve(CRoom& room, bool bossRoom, int roomCommand);
};
