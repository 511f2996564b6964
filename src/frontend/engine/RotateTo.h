#pragma once

#include "frontend/engine/Action.h"

namespace engine {

// Turns the node to an angle (degrees clockwise), going through the values in between (180 -> 359 turns
// 179 degrees, it does not take the short way).
class RotateTo : public Action {
public:
    RotateTo(double duration, float degrees) : Action(duration), to_(degrees) {}

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    float from_ = 0;
    float to_;
};

}  // namespace engine
