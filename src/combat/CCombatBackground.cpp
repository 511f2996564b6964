/*
 * Chooses the dungeon type that suits an encounter, by looking up which dungeons its monsters are
 * linked to, and builds the background image path for a type.
 */
#include "combat/CCombatBackground.h"

#include <cstdio>

#include "model/CDungeonHasMonsterList.h"
#include "model/CDungeonList.h"
#include "model/CMonsterList.h"

namespace {

constexpr int kFallbackType = 1;

bool links(const CDungeonHasMonsterList& all, int dungeonID, int monsterID) {
    for (const CDungeonHasMonster& link : all) {
        if (link.getDungeonID() == dungeonID && link.getMonsterID() == monsterID) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The first dungeon in list order linked to every monster wins; failing that, the first linked to
// the leading monster. For monsters 4 and 9, a dungeon with both beats an earlier one with only 4.
int CCombatBackground::dungeonTypeOf(const CMonsterList& encounter, const CDungeonHasMonsterList* all,
                                     const CDungeonList* dungeons) {
    if (all == nullptr || dungeons == nullptr || encounter.empty()) {
        return kFallbackType;
    }
    for (const CDungeon& dungeon : *dungeons) {
        bool every = true;
        for (const CMonster& monster : encounter) {
            every = every && links(*all, dungeon.getID(), monster.getID());
        }
        if (every) {
            return dungeon.getType();
        }
    }
    for (const CDungeon& dungeon : *dungeons) {
        if (links(*all, dungeon.getID(), encounter[0].getID())) {
            return dungeon.getType();
        }
    }
    return kFallbackType;
}

std::string CCombatBackground::backgroundPath(int dungeonType) {
    char path[64];
    // Type 3 gives Map/room_type_3/room_type_3_bg.png. Even the longest int needs 55 bytes with
    // the terminator, so the buffer holds it.
    std::snprintf(path, sizeof path, "Map/room_type_%d/room_type_%d_bg.png", dungeonType, dungeonType);
    return path;
}
