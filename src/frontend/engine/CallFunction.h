#pragma once

#include <functional>

#include "frontend/engine/Action.h"

namespace engine {

// Calls a function at its point of a sequence, with or without the node the action runs on.
class CallFunction : public Action {
public:
    explicit CallFunction(std::function<void()> fn);
    explicit CallFunction(std::function<void(Node*)> fn);
    double step(double seconds) override;

private:
    std::function<void()> plain_;
    std::function<void(Node*)> withNode_;
};

}  // namespace engine
