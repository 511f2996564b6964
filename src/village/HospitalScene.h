#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// The hospital: party-wide healing, revival and cures for gold (screen tag 4).
class HospitalScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 4;

    // caller: the screen that pushed this one (its party bar is redrawn on return).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<HospitalScene> create(engine::Node* caller, const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "HospitalScene"; }

private:
    HospitalScene(engine::Node* caller, const GameRefs& refs) : caller_(caller), refs_(refs) {}

    engine::Node* caller_;
    GameRefs refs_;
};
