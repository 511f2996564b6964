/*
 * Each effect is assembled as one list of actions and handed to a node's runAction, so the calls
 * return at once and the node carries the timing. The sheet animations load their sheet and
 * resolve all frame names before creating a sprite, so a missing asset leaves the parent
 * unchanged. The trap animation works the other way round: it places all its sprites up front,
 * invisible, and staggers them with different delays. Callbacks and follow-up actions are queued
 * behind the visible steps.
 */
#include "frontend/ui/Effects.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "dungeon/CRoom.h"
#include "dungeon/CRoomEvent.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/FrameCache.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/Sprite.h"

using namespace engine;

namespace {

constexpr int kEffectDepth = 5;
constexpr int kExpBarFirstTag = 86;

// A null `then` is left out, so callers can pass their optional follow-up on without testing it.
ActionPtr withThen(std::vector<ActionPtr> s, ActionPtr then) {
    if (then) s.push_back(std::move(then));
    return sequence(std::move(s));
}

// The frames prefix_01.png .. of the loaded sheets; false when one is missing (reported as an asset error).
bool collectFrames(const std::string& prefix, int count, std::vector<SpriteFrame>& out) {
    // On failure `out` may still hold the frames found before the missing one, so callers must go
    // by the result.
    out.clear();
    FrameCache& cache = Director::get().frames();
    for (int i = 1; i <= count; ++i) {
        std::string name = effectFrameName(prefix, i);
        auto f = cache.frame(name);
        if (!f) {
            Director::get().reportMissingAsset(name, "the loaded sprite sheets");
            return false;
        }
        out.push_back(*f);
    }
    return true;
}

}  // namespace

std::string effectFrameName(const std::string& prefix, int frame) {
    // "%s_%d%d.png": the tens (all of them from 100 on) and the units of the frame number.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%d%d", frame / 10, frame % 10);
    return prefix + "_" + digits + ".png";
}

std::shared_ptr<Sprite> animationEffect(double delay, const std::string& sheetName, const std::string& framePrefix,
                                        int frameCount, double secondsPerFrame, Node* parent, Vec2 position,
                                        EffectCallback onDone, ActionPtr then, bool withBackdrop) {
    // A count below 1 has to be refused here, because frames.front() below needs at least one
    // frame.
    if (!parent || frameCount <= 0) return nullptr;
    Director& d = Director::get();
    if (!d.frames().addSheet("Effect/" + sheetName + ".plist", "Effect/" + sheetName + ".png")) return nullptr;
    std::vector<SpriteFrame> frames;
    if (!collectFrames(framePrefix, frameCount, frames)) return nullptr;
    auto sprite = Sprite::createWithFrame(frames.front());
    sprite->setPosition(position);
    sprite->setScale(d.scaleX(), d.scaleY());
    if (withBackdrop) {
        auto backdrop = Sprite::create("Effect/Skill/background.png", Rect(0, 0, 480, 320));
        Size s = sprite->getContentSize();
        // The position is half the size of the sprite's first frame, since the backdrop is placed
        // in the sprite's own coordinates and not in the parent's.
        backdrop->setPosition(s.width / 2, s.height / 2);
        sprite->addChild(backdrop, -1);
    }
    parent->addChild(sprite, kEffectDepth);
    // The parameter `delay` hides the engine function of the same name, hence the qualified call
    // here and in the other effects.
    std::vector<ActionPtr> s{engine::delay(delay), animate(std::move(frames), secondsPerFrame)};
    if (onDone) s.push_back(callWithNode(std::move(onDone)));
    sprite->runAction(withThen(std::move(s), std::move(then)));
    return sprite;
}

void shakeEffect(double delay, Node* node, ActionPtr then) {
    if (!node) return;
    // Truncating keeps the steps to whole pixels: a screen scale of 1.25 gives 12, not 12.5. The
    // five relative moves add up to zero on both axes (-d + 2d - d), so changing one step means
    // rebalancing the others or the node drifts with every hit.
    float d = std::trunc(10 * Director::get().screenScale());
    node->runAction(withThen({engine::delay(delay), moveBy(0.1, {-d, 0}), moveBy(0.1, {2 * d, 0}), moveBy(0.1, {-d, -d}),
                              moveBy(0.1, {0, 2 * d}), moveBy(0.1, {0, -d})},
                             std::move(then)));
}

void feelEffect(double delay, Node* node, ActionPtr then) {
    if (!node) return;
    float d = std::trunc(60 * Director::get().screenScale());
    node->runAction(withThen({engine::delay(delay), moveBy(0.2, {d, 0}), moveBy(0.2, {-d, 0})}, std::move(then)));
}

// The last step must be a fade-in, or the node would be left invisible after its 0.32 s of
// blinking.
void blankEffect(double delay, Node* node, ActionPtr then) {
    if (!node) return;
    node->runAction(withThen({engine::delay(delay), fadeOut(0.08), fadeIn(0.08), fadeOut(0.08), fadeIn(0.08)},
                             std::move(then)));
}

// Here the extra action comes before the delay, unlike `then` in the other effects, and nothing is
// queued after the fade.
void removeEffect(double delay, Node* node, ActionPtr first) {
    if (!node) return;
    std::vector<ActionPtr> s;
    if (first) s.push_back(std::move(first));
    s.push_back(engine::delay(delay));
    s.push_back(fadeOut(0.5));
    node->runAction(sequence(std::move(s)));
}

// The whole sequence runs on the bar, so `then` and onLevelUp act on the bar and not on `parent`.
// From 40 to 25 with two level-ups it fills 40 to 100 in 0.6 s, pauses and resets, fills 0 to 100
// in 1 s, pauses and resets, then rises to 25 in 0.25 s.
void expBarEffect(Node* parent, CUser* hero, double delay, float startPercent, float endPercent, int barIndex,
                  int levelUps, LevelUpCallback onLevelUp, ActionPtr then) {
    if (!parent) return;
    // The cast yields null both for an absent child and for a node of another kind, so one test
    // covers the two cases.
    auto* bar = dynamic_cast<ProgressBar*>(parent->getChildByTag(kExpBarFirstTag + barIndex));
    if (!bar) return;
    std::vector<ActionPtr> s{engine::delay(delay)};
    float from = startPercent;
    // The callback is copied into the lambda because it runs long after this call returns. The
    // hero is kept as a bare pointer and must outlive the last level-up.
    auto levelUp = [onLevelUp, hero](Node* n) {
        if (onLevelUp) onLevelUp(n, hero);
    };
    for (int i = 0; i < levelUps; ++i) {
        s.push_back(progressFromTo((100 - from) / 100.0, from, 100));
        s.push_back(engine::delay(0.2));
        // A zero-length step empties the bar before onLevelUp is called, so the callback already
        // sees it at 0.
        s.push_back(progressFromTo(0, 0, 0));
        s.push_back(callWithNode(levelUp));
        from = 0;
    }
    // The absolute value keeps the duration from going negative when endPercent lies below the
    // starting point.
    s.push_back(progressFromTo(std::fabs(endPercent - from) / 100.0, from, endPercent));
    bar->runAction(withThen(std::move(s), std::move(then)));
}

void loadingBarEffect(Node* parent, Vec2 centre) {
    if (!parent) return;
    Director& d = Director::get();
    if (!d.frames().addSheet("Effect/Loading/loading_bar.plist", "Effect/Loading/loading_bar.png")) return;
    std::vector<SpriteFrame> frames;
    if (!collectFrames("loadingBar", 7, frames)) return;
    // Sprite j waits 0.1 * j before its 0.7 s of frames and 0.1 * (3 - j) after them. Each cycle
    // therefore lasts 1.0 s for all three, and their offsets stay the same however long the loop
    // runs.
    for (int j = 0; j < 3; ++j) {
        auto sprite = Sprite::createWithFrame(frames.front());
        sprite->setPosition(centre.x + static_cast<float>(20 * (j - 1)), centre.y);
        parent->addChild(sprite, kEffectDepth);
        sprite->runAction(
            repeatForever(sequence(engine::delay(0.1 * j), animate(frames, 0.1), engine::delay(0.1 * (3 - j)))));
    }
}

// Row 0, column 0 gives (16, 2384) and row 74 gives y = 16: rows count downwards while y grows
// upwards.
Vec2 trapCellCentre(int row, int column) {
    return {static_cast<float>(32 * column + 16), static_cast<float>(2384 - 32 * row)};
}

void trapEffect(double delay, const std::string& trapName, int effectType, Node* tileMap, const ui::TrapRoomCells& room,
                EffectCallback onSprite, ActionPtr then) {
    if (!tileMap) return;
    std::string image = "Effect/Trap/" + trapName + ".png";
    // The wall ring is left out: a room at row 10 with 8 rows uses rows 11 to 16. A room without
    // inner cells gives an empty range and shows no sprites.
    int firstRow = room.row + 1, lastRow = room.row + room.rows - 2;
    int firstCol = room.column + 1, lastCol = room.column + room.columns - 2;
    int innerCols = lastCol - firstCol + 1;
    // Capturing by reference is fine for this helper because it is called only while the function
    // runs; `finish` below is kept by the actions and so copies its callback.
    auto place = [&](int row, int col, bool mirrored) {
        auto s = Sprite::create(image, Rect(0, 0, 32, 32));
        s->setPosition(trapCellCentre(row, col));
        s->setOpacity(0);  // every sprite starts invisible
        s->setFlippedX(mirrored);
        tileMap->addChild(s, kEffectDepth);
        return s;
    };
    auto finish = [onSprite](Node* n) {
        if (onSprite) onSprite(n);
    };
    // With nothing to show, `end` stays at the delay, so `then` still runs.
    double end = delay;
    if (effectType == 0 && lastRow >= firstRow && innerCols > 0) {
        // Each cell takes 0.2 s. With 6 columns the flight lasts 0.8 s, the volleys start 0.5 s
        // apart, and the last one ends at delay + 1.0 + 0.9.
        double travel = (room.columns - 2) * 0.2;
        for (int wave = 0; wave < 3; ++wave) {
            double start = delay + 0.5 * wave;
            for (int row = firstRow; row <= lastRow; ++row) {
                // Each row gets a pair of sprites that cross, the one from the right mirrored.
                for (bool fromRight : {false, true}) {
                    auto s = place(row, fromRight ? lastCol : firstCol, fromRight);
                    Vec2 target = trapCellCentre(row, fromRight ? firstCol : lastCol);
                    s->runAction(sequence(engine::delay(start), fadeIn(0.05), moveTo(travel, target), fadeOut(0.05),
                                          callWithNode(finish)));
                }
            }
            end = start + 0.05 + travel + 0.05;
        }
    } else if (effectType == 1 && lastRow >= firstRow && innerCols > 0) {
        for (int k = 0; k < 2 * innerCols; ++k) {
            // With inner columns 4 to 7, k = 0..7 visits 4, 5, 6, 7, 7, 6, 5, 4, so the far column
            // is struck twice in a row.
            int col = k < innerCols ? firstCol + k : lastCol - (k - innerCols);
            double start = delay + 0.2 * k;
            for (int row = firstRow; row <= lastRow; ++row) {
                auto s = place(row, col, false);
                s->runAction(sequence(engine::delay(start), fadeIn(0.1), engine::delay(0.3), fadeOut(0.05),
                                      callWithNode(finish)));
            }
            end = start + 0.1 + 0.3 + 0.05;
        }
    }
    // The follow-up is timed from the computed `end` and does not hang on a sprite's callback, so
    // a change to the timings above must be carried into `end` too.
    if (then) tileMap->runAction(sequence(engine::delay(end), std::move(then)));
}

ui::TrapRoomCells trapRoomCells(const CRoom& room) {
    return {room.getX(), room.getY(), room.getSizeX(), room.getSizeY()};
}

void trapEffect(double delay, const CRoomEvent& event, Node* tileMap, const CRoom& room, EffectCallback onSprite,
                ActionPtr then) {
    trapEffect(delay, event.getName(), static_cast<int>(event.getEffectType()), tileMap, trapRoomCells(room),
               std::move(onSprite), std::move(then));
}
