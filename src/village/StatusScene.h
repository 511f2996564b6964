#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// The status screen of one party member (screen tag 9): equipment, bag, stats, bonus points.
class StatusScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 9;

    // caller: the screen that pushed this one (tag 2..7); background: the caller's background picture;
    // memberIndex: 0 the hero, 1..3 the companions.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const std::string& background, int memberIndex,
                                                const GameRefs& refs);
    static std::shared_ptr<StatusScene> create(engine::Node* caller, const std::string& background, int memberIndex,
                                               const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "StatusScene"; }

private:
    StatusScene(engine::Node* caller, std::string background, int memberIndex, const GameRefs& refs)
        : caller_(caller), background_(std::move(background)), memberIndex_(memberIndex), refs_(refs) {}

    engine::Node* caller_;
    std::string background_;
    int memberIndex_;
    GameRefs refs_;
};
