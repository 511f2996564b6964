#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// The shop: buy and sell lists over the bag (screen tag 3).
class ShopScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 3;

    // caller: the screen that pushed this one (its party bar is redrawn on return).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<ShopScene> create(engine::Node* caller, const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "ShopScene"; }

private:
    ShopScene(engine::Node* caller, const GameRefs& refs) : caller_(caller), refs_(refs) {}

    engine::Node* caller_;
    GameRefs refs_;
};
