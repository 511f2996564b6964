#pragma once

enum MonsterType : int {
    MONSTER_TYPE_NORMAL = 0,  // every catalogue monster starts with this
    MONSTER_TYPE_BOSS = 1,    // set on the copy drawn as a boss; on a dungeon-monster link, the dungeon's boss
};
