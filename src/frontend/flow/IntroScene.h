#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"

// The title screen: the title picture and a blinking "touch to start". A touch replaces it with
// the start screen; the back key ends the program.
class IntroScene : public engine::Layer {
public:
    static constexpr int kTitleTag = 1;
    static constexpr int kTouchLabelTag = 2;
    static constexpr const char* kTitleMusic = "Title/title.mp3";  // under "sfx/"

    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<IntroScene> create();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    const char* kindName() const override { return "IntroScene"; }

private:
    void build();
    bool leaving_ = false;  // the start screen was asked for: a second touch does nothing
};
