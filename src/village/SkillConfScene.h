#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// Skill configuration of one party member (screen tag 10): learn and level class skills.
class SkillConfScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 10;

    // caller: the status screen; fromDungeon: the status screen was opened from a dungeon floor.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, bool fromDungeon, const std::string& background,
                                                int memberIndex, const GameRefs& refs);
    static std::shared_ptr<SkillConfScene> create(engine::Node* caller, bool fromDungeon,
                                                  const std::string& background, int memberIndex,
                                                  const GameRefs& refs);

    void onBackKey() override;
    const char* kindName() const override { return "SkillConfScene"; }

private:
    SkillConfScene(engine::Node* caller, bool fromDungeon, std::string background, int memberIndex,
                   const GameRefs& refs)
        : caller_(caller), fromDungeon_(fromDungeon), background_(std::move(background)), memberIndex_(memberIndex),
          refs_(refs) {}

    engine::Node* caller_;
    bool fromDungeon_;
    std::string background_;
    int memberIndex_;
    GameRefs refs_;
};
