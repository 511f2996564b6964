#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// The tavern: hire and dismiss companions (screen tag 5).
class TavernScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 5;

    // caller: the screen that pushed this one (its party bar is redrawn on return).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<TavernScene> create(engine::Node* caller, const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "TavernScene"; }

private:
    TavernScene(engine::Node* caller, const GameRefs& refs) : caller_(caller), refs_(refs) {}

    engine::Node* caller_;
    GameRefs refs_;
};
