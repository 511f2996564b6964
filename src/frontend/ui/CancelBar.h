#pragma once

#include "frontend/engine/Button.h"
#include "frontend/engine/Vec2.h"

namespace engine {
class Node;
}

// The cancel bar of the village and dungeon-selection screens: a 35 x 40 button at the left edge in a
// menu that slides in from the left while it fades in (0.3 s). The menu and the button both carry
// kTag, which the screens and the play scripts find them by.
namespace cancel_bar {

constexpr int kTag = 45;
constexpr float kSlideSeconds = 0.3f;

// anchor and position place the button in window points (scaled by the screen scale); the menu is
// added to the screen at depth 5.
void draw(engine::Node* screen, const char* image, const char* selectedImage, engine::Vec2 anchor,
          engine::Vec2 position, engine::Button::Callback onTouch);

}  // namespace cancel_bar
