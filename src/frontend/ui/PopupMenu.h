#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Button.h"

namespace engine {
class Node;
}

// The yes/no popup: a panel tagged kPopupTag at depth kPopupTag that covers the screen. While it
// is open it takes every touch, so nothing under it can be tapped; its menu (tag kMenuTag)
// holds the yes button (kYesTag) and the no button (kNoTag). Screens open it only when
// hasPopupMenu is false; drawPopupMenuTwo itself never opens a second one.
namespace popup_menu {
constexpr int kPopupTag = 1024;
constexpr int kMenuTag = 1;
constexpr int kYesTag = 1;
constexpr int kNoTag = 2;
// Touch priorities of the panels that take every touch while shown (ordinary menus ask at
// -128): the popup over everything, below it the panels a screen shows in its own place.
constexpr int kPopupButtonsPriority = -132;
constexpr int kPopupBlockerPriority = -131;
constexpr int kPanelButtonsPriority = -130;
constexpr int kPanelBlockerPriority = -129;
// A node that claims and swallows every touch at that priority while it is shown.
std::shared_ptr<engine::Node> makeTouchBlocker(int priority);
}  // namespace popup_menu

// True when a popup was drawn.
bool drawPopupMenuTwo(engine::Node* screen, const std::string& message, const std::string& yesText,
                      const std::string& noText, engine::Button::Callback onYes, engine::Button::Callback onNo);
void disappearPopupMenu(engine::Node* screen);
bool hasPopupMenu(const engine::Node* screen);
