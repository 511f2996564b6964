#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"

// A settings screen kept for later: the game has no settings, and nothing opens it.
class SettingScene : public engine::Layer {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<SettingScene> create();

    bool onTouchBegan(const engine::Touch& touch) override;
    const char* kindName() const override { return "SettingScene"; }
};
