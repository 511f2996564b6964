/*
 * Implements the actions that blend a node property from a start value to an end value. onStart()
 * captures the start value and apply() sets an absolute blend of both, so rounding does not build
 * up over frames.
 */
#include "frontend/engine/FadeTo.h"
#include "frontend/engine/MoveBy.h"
#include "frontend/engine/MoveTo.h"
#include "frontend/engine/Node.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/ProgressTo.h"
#include "frontend/engine/RotateTo.h"
#include "frontend/engine/ScaleTo.h"

#include <cmath>

namespace engine {

namespace {
// Returns b itself at the end, since a + (b - a) can miss it by rounding.
float lerp(float a, float b, double t) { return t >= 1.0 ? b : static_cast<float>(a + (b - a) * t); }
}  // namespace

void MoveTo::onStart() { from_ = target_->getPosition(); }
void MoveTo::apply(double p) { target_->setPosition(lerp(from_.x, to_.x, p), lerp(from_.y, to_.y, p)); }

// Reads the position at each start, so a restarted move continues from where the last one ended.
void MoveBy::onStart() { from_ = target_->getPosition(); }
void MoveBy::apply(double p) {
    target_->setPosition(lerp(from_.x, from_.x + by_.x, p), lerp(from_.y, from_.y + by_.y, p));
}

void FadeTo::onStart() { from_ = target_->getOpacity(); }
void FadeTo::apply(double p) {
    // Rounds to the nearest step: 0 to 255 at p = 0.5 gives 127.5, set as 128.
    target_->setOpacity(static_cast<int>(std::lround(lerp(static_cast<float>(from_), static_cast<float>(to_), p))));
}

void ScaleTo::onStart() {
    fromX_ = target_->getScaleX();
    fromY_ = target_->getScaleY();
}
void ScaleTo::apply(double p) { target_->setScale(lerp(fromX_, toX_, p), lerp(fromY_, toY_, p)); }

void RotateTo::onStart() { from_ = target_->getRotation(); }
void RotateTo::apply(double p) { target_->setRotation(lerp(from_, to_, p)); }

void ProgressTo::onStart() {
    auto* bar = dynamic_cast<ProgressBar*>(target_);
    // A fixed start wins over the bar's current percentage; a target that is no ProgressBar is
    // left unchanged.
    from_ = fixedFrom_ ? *fixedFrom_ : (bar ? bar->getPercentage() : 0.0f);
}
void ProgressTo::apply(double p) {
    if (auto* bar = dynamic_cast<ProgressBar*>(target_)) bar->setPercentage(lerp(from_, to_, p));
}

}  // namespace engine
