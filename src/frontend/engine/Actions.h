/*
 * Builds each action on the heap and returns it as a shared ActionPtr, so calls nest into one tree
 * that a node can run. Every call makes a new object. That matters because an Action holds its own
 * target, elapsed time and done flag: starting one object on a second node would take it away from
 * the first.
 */
#pragma once

// Short factories for the timed actions, so screens can write
//   node->runAction(sequence(delay(0.1), moveTo(0.5, {240, 280}), call([this] { next(); })));
// All durations in seconds.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/engine/CallFunction.h"
#include "frontend/engine/Delay.h"
#include "frontend/engine/FadeTo.h"
#include "frontend/engine/FrameAnimation.h"
#include "frontend/engine/MoveBy.h"
#include "frontend/engine/MoveTo.h"
#include "frontend/engine/ProgressTo.h"
#include "frontend/engine/RemoveSelf.h"
#include "frontend/engine/RepeatForever.h"
#include "frontend/engine/RotateTo.h"
#include "frontend/engine/ScaleTo.h"
#include "frontend/engine/Sequence.h"
#include "frontend/engine/Together.h"

namespace engine {

inline ActionPtr moveTo(double s, Vec2 to) { return std::make_shared<MoveTo>(s, to); }
inline ActionPtr moveBy(double s, Vec2 by) { return std::make_shared<MoveBy>(s, by); }
// Only the end value is fixed: the fade begins at the opacity the node has when the action starts,
// so a node already at 255 shows no change. Set it to 0 first for a visible fade-in.
inline ActionPtr fadeIn(double s) { return std::make_shared<FadeTo>(s, 255); }
inline ActionPtr fadeOut(double s) { return std::make_shared<FadeTo>(s, 0); }
inline ActionPtr fadeTo(double s, int opacity) { return std::make_shared<FadeTo>(s, opacity); }
inline ActionPtr delay(double s) { return std::make_shared<Delay>(s); }
inline ActionPtr scaleTo(double s, float scale) { return std::make_shared<ScaleTo>(s, scale, scale); }
inline ActionPtr scaleTo(double s, float sx, float sy) { return std::make_shared<ScaleTo>(s, sx, sy); }
inline ActionPtr rotateTo(double s, float degrees) { return std::make_shared<RotateTo>(s, degrees); }
inline ActionPtr progressTo(double s, float percent) { return std::make_shared<ProgressTo>(s, percent); }
// ProgressTo takes the end value before the start value, hence the swapped arguments.
inline ActionPtr progressFromTo(double s, float from, float to) { return std::make_shared<ProgressTo>(s, to, from); }
inline ActionPtr animate(std::vector<SpriteFrame> frames, double secondsPerFrame) {
    return std::make_shared<FrameAnimation>(std::move(frames), secondsPerFrame);
}
inline ActionPtr repeatForever(ActionPtr a) { return std::make_shared<RepeatForever>(std::move(a)); }
// Wrapping the callable in a std::function here settles which CallFunction constructor is meant;
// callWithNode does the same for callables that need the node.
inline ActionPtr call(std::function<void()> fn) { return std::make_shared<CallFunction>(std::move(fn)); }
inline ActionPtr callWithNode(std::function<void(Node*)> fn) { return std::make_shared<CallFunction>(std::move(fn)); }
inline ActionPtr removeSelf() { return std::make_shared<RemoveSelf>(); }

inline ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_shared<Sequence>(std::move(steps)); }
// Lets the steps be listed as plain arguments; with first alone the pack is empty and the vector
// holds one action.
template <class... A>
ActionPtr sequence(ActionPtr first, A... rest) {
    return std::make_shared<Sequence>(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
inline ActionPtr together(std::vector<ActionPtr> actions) { return std::make_shared<Together>(std::move(actions)); }
template <class... A>
ActionPtr together(ActionPtr first, A... rest) {
    return std::make_shared<Together>(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

}  // namespace engine
