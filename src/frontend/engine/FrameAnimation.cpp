/*
 * Picks a sprite's frame from the action's elapsed time and touches the sprite only when the index
 * changes.
 */
#include "frontend/engine/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "frontend/engine/Sprite.h"

namespace engine {

// The base is initialised first, so frames.size() is read before the vector is moved into frames_.
FrameAnimation::FrameAnimation(std::vector<SpriteFrame> frames, double secondsPerFrame)
    : Action(secondsPerFrame * static_cast<double>(frames.size())), frames_(std::move(frames)),
      perFrame_(secondsPerFrame) {}

void FrameAnimation::onStart() {
    shown_ = -1;
    apply(0);
}

void FrameAnimation::apply(double progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty()) return;
    int n = static_cast<int>(frames_.size());
    int index = n - 1;
    // The epsilon stops a quotient that rounding leaves just below a whole number from showing the
    // previous frame.
    if (progress < 1.0 && perFrame_ > 0)
        index = std::min(n - 1, static_cast<int>(std::floor(elapsed() / perFrame_ + kTimeEpsilon)));
    if (index == shown_) return;
    shown_ = index;
    sprite->setFrame(frames_[static_cast<std::size_t>(index)]);
}

}  // namespace engine
