#pragma once

// The shared timed effects the screens run on their nodes. Every effect starts after `delay` seconds and
// never blocks; `then` (may be null) runs on the same node after the effect, usually to chain a callback.

#include <functional>
#include <memory>
#include <string>

#include "frontend/engine/Action.h"
#include "frontend/engine/Vec2.h"
#include "frontend/ui/TrapRoomCells.h"

class CRoom;
class CRoomEvent;
class CUser;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

using EffectCallback = std::function<void(engine::Node*)>;
using LevelUpCallback = std::function<void(engine::Node* bar, CUser* hero)>;

// Frame names of a sheet animation: prefix "_" tens "units" ".png" ("Slash", 7 -> Slash_07.png, 12 -> _12,
// 100 -> _100).
std::string effectFrameName(const std::string& prefix, int frame);

// Plays frames 1..frameCount of "Effect/<sheet>.plist" on a sprite at `position` of `parent` (depth 5,
// scaled by window/480 and window/320), then calls onDone with the sprite (screens remove it there), then
// `then`. With a backdrop, "Effect/Skill/background.png" sits behind it (its child at depth -1, centred).
// Returns the sprite (null when the sheet or a frame is missing; the asset error names it).
std::shared_ptr<engine::Sprite> animationEffect(double delay, const std::string& sheetName,
                                                const std::string& framePrefix, int frameCount,
                                                double secondsPerFrame, engine::Node* parent, engine::Vec2 position,
                                                EffectCallback onDone, engine::ActionPtr then = nullptr,
                                                bool withBackdrop = false);

// A hit: moves by (-d,0), (2d,0), (-d,-d), (0,2d), (0,-d), 0.1 s each, d = trunc(10 s); ends where it began.
void shakeEffect(double delay, engine::Node* node, engine::ActionPtr then = nullptr);
// A dodge: moves by (d,0) in 0.2 s and back in 0.2 s, d = trunc(60 s).
void feelEffect(double delay, engine::Node* node, engine::ActionPtr then = nullptr);
// A blink: fade out, in, out, in, 0.08 s each.
void blankEffect(double delay, engine::Node* node, engine::ActionPtr then = nullptr);
// `first`, then the delay, then a 0.5 s fade-out; the node stays (invisible).
void removeEffect(double delay, engine::Node* node, engine::ActionPtr first = nullptr);

// Fills the progress bar tagged 86 + barIndex of `parent` at 100 % per second: with level-ups from
// startPercent to 100, a 0.2 s pause, reset to 0 and onLevelUp; then 0 -> 100 and the same for every further
// level-up; then up to endPercent (from 0 after level-ups). Does nothing without such a bar.
void expBarEffect(engine::Node* parent, CUser* hero, double delay, float startPercent, float endPercent,
                  int barIndex, int levelUps, LevelUpCallback onLevelUp, engine::ActionPtr then = nullptr);

// Three pulsing sprites of "Effect/Loading/loading_bar" at centre - 20, centre and centre + 20 (depth 5),
// one after the other, forever.
void loadingBarEffect(engine::Node* parent, engine::Vec2 centre);

// The trap animation of "Effect/Trap/<trapName>.png" over the inner cells of a room on the tile-map node
// (map pixels, depth 5): effect type 0 three volleys across the room, type 1 the floor strikes sweeping
// left to right and back; other types show nothing. onSprite runs for every sprite when it is done.
// `then` runs on the tile-map node once the last sprite is done.
void trapEffect(double delay, const std::string& trapName, int effectType, engine::Node* tileMap,
                const ui::TrapRoomCells& room, EffectCallback onSprite, engine::ActionPtr then = nullptr);
// The same for a room of the floor and its trap event: the event's name picks the image, its effect type the
// animation; the room's x, y, sizeX, sizeY are its top row, left column, rows and columns.
void trapEffect(double delay, const CRoomEvent& event, engine::Node* tileMap, const CRoom& room,
                EffectCallback onSprite, engine::ActionPtr then = nullptr);
ui::TrapRoomCells trapRoomCells(const CRoom& room);
// Centre of a floor cell on the tile map, in map pixels (y up; rows as on a 75-row map of 32-pixel cells).
engine::Vec2 trapCellCentre(int row, int column);
