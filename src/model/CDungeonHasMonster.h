#pragma once

#include "model/MonsterType.h"

// One monster a dungeon can field; type 1 marks the dungeon's boss.
class CDungeonHasMonster {
public:
    // The default record: -1, -1, -1, 0.
    CDungeonHasMonster() = default;
    CDungeonHasMonster(int id, int dungeonID, int monsterID, MonsterType type)
        : id_(id), dungeonID_(dungeonID), monsterID_(monsterID), type_(type) {}

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getDungeonID() const { return dungeonID_; }
    void setDungeonID(int id) { dungeonID_ = id; }
    int getMonsterID() const { return monsterID_; }
    void setMonsterID(int id) { monsterID_ = id; }
    MonsterType getType() const { return type_; }
    void setType(MonsterType type) { type_ = type; }

private:
    int id_ = -1;  // row number in the file, from 1
    int dungeonID_ = -1;
    int monsterID_ = -1;
    MonsterType type_ = MONSTER_TYPE_NORMAL;
};
