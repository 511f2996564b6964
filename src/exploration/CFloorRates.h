#pragma once

#include <span>

class CMap;

// How much of a floor the party has seen and cleared, in percent.
class CFloorRates {
public:
    // Events still waiting in the rooms (each room's list minus its default entry).
    static int remainingEvents(const CMap& map);
    // Rooms ever entered out of the floor's rooms.
    static float discovery(std::span<const int> marks, int roomCount);
    // Events resolved, escapes not counted. A floor without any event counts as cleared.
    static float clear(int eventCount, int escapeCount, int remaining);
};
