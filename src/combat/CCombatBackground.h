#pragma once

#include <string>

class CDungeonHasMonsterList;
class CDungeonList;
class CMonsterList;

// Which dungeon a fight takes place in, for its background picture. The floor screen pushes the
// combat with the encounter only; every encounter is drawn from one dungeon's monster links, so the
// dungeon whose links field every monster of the encounter is the one the party stands in.
class CCombatBackground {
public:
    // The type of the first dungeon (list order) linking every monster of the encounter; failing
    // that, of the first linking its first monster; 1 when none does (or a catalogue is missing).
    static int dungeonTypeOf(const CMonsterList& encounter, const CDungeonHasMonsterList* links,
                             const CDungeonList* dungeons);
    // "Map/room_type_%d/room_type_%d_bg.png".
    static std::string backgroundPath(int dungeonType);
};
