#pragma once

#include "frontend/engine/Button.h"

class CUser;

namespace engine {
class Node;
}

// The party bar along the bottom edge: one entry per member (0 the hero, 1..3 the companions in
// hiring order), each a menu tagged 46 + i holding one button of the same tag. Inside each
// button: the HP and MP fills (tags 4 + i, 8 + i), their numbers (12 + i, 16 + i) and the
// member's name (20 + i).
namespace charactor_bar {
constexpr int kEntryTag = 46;
constexpr int kHPFillTag = 4;
constexpr int kMPFillTag = 8;
constexpr int kHPNumberTag = 12;
constexpr int kMPNumberTag = 16;
constexpr int kNameTag = 20;
constexpr int kDepth = 5;
constexpr int kFillWidth = 51;  // pixels of a full gauge
// Pixels of a gauge fill for value of maximum (0..51; 0 when the maximum is not positive).
int fillWidth(int value, int maximum);
}  // namespace charactor_bar

// Builds the bar; each button calls onTouch with itself (its tag tells the member). Without a
// callback the buttons do nothing when touched.
void drawCharactorBar(engine::Node* screen, const CUser* user, engine::Button::Callback onTouch);
void drawCharactorBar(engine::Node* screen, const CUser* user);
// Rebuild the fills and numbers of every entry from the current values, in place.
void redrawCharactorHP(engine::Node* screen, const CUser* user);
void redrawCharactorMP(engine::Node* screen, const CUser* user);
// Highlight entry i; take every highlight away.
void selectedCharactor(engine::Node* screen, int index);
void unselectedCharactorAll(engine::Node* screen, const CUser* user);
