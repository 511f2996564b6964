#pragma once

#include "frontend/engine/Action.h"

namespace engine {

// Waits; used between the steps of a sequence.
class Delay : public Action {
public:
    explicit Delay(double duration) : Action(duration) {}
};

}  // namespace engine
