#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// The dungeon selection: the dungeons open so far, a run starts on floor 1 (screen tag 6).
class DungeonSelectScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 6;

    // caller: the screen that pushed this one (its party bar is redrawn on return).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<DungeonSelectScene> create(engine::Node* caller, const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "DungeonSelectScene"; }

private:
    DungeonSelectScene(engine::Node* caller, const GameRefs& refs) : caller_(caller), refs_(refs) {}

    engine::Node* caller_;
    GameRefs refs_;
};
