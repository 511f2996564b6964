#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Layer.h"

namespace engine {
class Scene;
class TextField;
}  // namespace engine

// The engine's show-case screen, opened until the title flow exists (and with --demo): every node kind,
// action and effect on one screen. Tags: 1 background, 2 title, 3-6 font samples, 10 tile map, 20 menu with
// buttons 21-27, 30 level label, 40 scroll view (rows 100+), 41 scroll label, 50 text field, 60 effect target,
// 61 spinning sprite, 62 pulsing sprite, 86 experience bar.
class DemoScene : public engine::Layer {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<DemoScene> create();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    const char* kindName() const override { return "DemoScene"; }

    // The second screen that the "next" button pushes (a touch or the back key pops it).
    static std::shared_ptr<engine::Scene> secondScene();

private:
    void init();
    void buildMenu();
    void buildScrollList();
    void buildTileMap();
    void menuCallback(int tag);
    engine::Vec2 at(float x, float y) const;  // design point -> window point
    std::string writeDemoMap();

    float s_ = 1;
    int levelUps_ = 0;
};
