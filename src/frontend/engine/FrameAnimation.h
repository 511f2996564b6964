#pragma once

#include <vector>

#include "frontend/engine/Action.h"
#include "frontend/engine/SpriteFrame.h"

namespace engine {

// Shows frames one after another on a Sprite, each for secondsPerFrame; the last frame stays.
class FrameAnimation : public Action {
public:
    FrameAnimation(std::vector<SpriteFrame> frames, double secondsPerFrame);
    const std::vector<SpriteFrame>& frames() const { return frames_; }

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    std::vector<SpriteFrame> frames_;
    double perFrame_;
    int shown_ = -1;
};

}  // namespace engine
