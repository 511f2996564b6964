/*
 * Picks the boss's next room from the corridors of its present one and carries its mark along,
 * with savedMarks holding what the mark covers.
 */
#include "exploration/CBossMove.h"

#include <vector>

#include "core/Random.h"
#include "dungeon/CMap.h"
#include "exploration/CFloorWalk.h"

int CBossMove::move(const CMap& map, std::span<int> marks, std::span<int> savedMarks, int bossRoom, int partyRoom,
                    bool force) {
    const int roomCount = static_cast<int>(map.getRoomList().size());
    if (bossRoom < 0 || bossRoom >= roomCount || bossRoom >= static_cast<int>(marks.size()) ||
        bossRoom >= static_cast<int>(savedMarks.size())) {
        return -1;
    }
    // Drawn before force is tested, so a forced move uses up this number too.
    const long stay = Random::lrand48();
    if (!force && stay % 3 == 0) {
        return bossRoom;
    }
    std::vector<int> ways;
    for (const CPathData& corridor : map.getRoomList()[static_cast<std::size_t>(bossRoom)].getEdges()) {
        const int to = corridor.getArriveRoomID();
        // Two corridors to the same room enter it twice and double its chance.
        if (to >= 0 && to < roomCount && to < static_cast<int>(marks.size()) && to != partyRoom) {
            ways.push_back(to);
        }
    }
    if (ways.empty()) {
        return bossRoom;
    }
    const int next = ways[static_cast<std::size_t>(Random::lrand48() % static_cast<long>(ways.size()))];
    // Restoring comes before saving: were next the same room, saving first would store the boss
    // mark and lose the covered one.
    marks[static_cast<std::size_t>(bossRoom)] = savedMarks[static_cast<std::size_t>(bossRoom)];
    savedMarks[static_cast<std::size_t>(next)] = marks[static_cast<std::size_t>(next)];
    marks[static_cast<std::size_t>(next)] = CFloorWalk::kBoss;
    return next;
}
