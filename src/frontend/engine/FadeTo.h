#pragma once

#include "frontend/engine/Action.h"

namespace engine {

// Changes the node's opacity from its value at the start to a target (0..255). Fade in is FadeTo 255,
// fade out FadeTo 0.
class FadeTo : public Action {
public:
    FadeTo(double duration, int to) : Action(duration), to_(to) {}

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    int from_ = 255;
    int to_;
};

}  // namespace engine
