/*
 * Computes floor percentages from room event lists and room marks; clear expects a remaining count
 * that leaves out default entries, as remainingEvents returns it.
 */
#include "exploration/CFloorRates.h"

#include "dungeon/CMap.h"
#include "exploration/CFloorWalk.h"

int CFloorRates::remainingEvents(const CMap& map) {
    int remaining = 0;
    for (const CRoom& room : map.getRoomList()) {
        remaining += static_cast<int>(room.getEventList().size()) - 1;
    }
    return remaining;
}

float CFloorRates::discovery(std::span<const int> marks, int roomCount) {
    if (roomCount <= 0) {
        return 0.0f;
    }
    int visited = 0;
    // Rooms beyond the end of marks count as unvisited but still weigh in the divisor.
    for (int i = 0; i < roomCount && i < static_cast<int>(marks.size()); ++i) {
        if (marks[static_cast<std::size_t>(i)] != CFloorWalk::kUnvisited) {
            ++visited;
        }
    }
    return static_cast<float>(visited) / static_cast<float>(roomCount) * 100.0f;
}

float CFloorRates::clear(int eventCount, int escapeCount, int remaining) {
    if (eventCount <= 0) {
        return 100.0f;
    }
    // With 10 events, 1 escape and 2 remaining this gives 70.
    return static_cast<float>(eventCount - escapeCount - remaining) / static_cast<float>(eventCount) * 100.0f;
}
