#pragma once

#include "frontend/engine/Action.h"

namespace engine {

// Takes the node out of its parent (it is released at the end of the frame).
class RemoveSelf : public Action {
public:
    RemoveSelf() : Action(0) {}
    double step(double seconds) override;
};

}  // namespace engine
