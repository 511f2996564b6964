#pragma once

#include <memory>

#include "frontend/engine/Director.h"
#include "frontend/engine/Node.h"

// Placement helpers of the title-flow screens, all in the 480 x 320 design space.
namespace flow_layout {

// A full-screen picture: stretched per axis to the window and centred.
inline void fillWindow(engine::Node& node) {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    node.setScale(director.scaleX(), director.scaleY());
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(window.width / 2, window.height / 2);
}

// A design point in window points (per-axis stretch).
inline engine::Vec2 toWindow(float x, float y) { return engine::Director::get().designToWindow({x, y}); }

inline engine::Size window() { return engine::Director::get().getWinSize(); }

}  // namespace flow_layout
