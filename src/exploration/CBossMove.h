#pragma once

#include <span>

class CMap;

// The boss of the last floor wanders from room to room along the corridors. The room it
// stands in is marked 4 (boss); the mark the room had before comes back when it leaves.
class CBossMove {
public:
    // Moves the boss from bossRoom and returns the room it ends in (-1: no boss, nothing
    // drawn). One lrand48() decides, without force, whether it stays (a third of the time);
    // a second picks among the corridors of its room. It never walks into the party's room,
    // and a room without a corridor (to anywhere but the party) keeps it.
    static int move(const CMap& map, std::span<int> marks, std::span<int> savedMarks, int bossRoom, int partyRoom,
                    bool force);
};
