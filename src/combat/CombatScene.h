#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "model/CMonsterList.h"

class DungeonScene;

// A fight between the party and up to three monsters (screen tag 8): the command menu, skills, items,
// targets and the playback of each turn that the combat rules resolved.
class CombatScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 8;

    // dungeon: the floor screen that pushed this one; monsters: the encounter (copied).
    static std::shared_ptr<engine::Scene> scene(DungeonScene* dungeon, const CMonsterList& monsters,
                                                const GameRefs& refs);
    static std::shared_ptr<CombatScene> create(DungeonScene* dungeon, const CMonsterList& monsters,
                                               const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "CombatScene"; }

private:
    CombatScene(DungeonScene* dungeon, const CMonsterList& monsters, const GameRefs& refs)
        : dungeon_(dungeon), monsters_(monsters), refs_(refs) {}

    DungeonScene* dungeon_;
    CMonsterList monsters_;
    GameRefs refs_;
};
