#pragma once

#include <vector>

#include "frontend/engine/Action.h"

namespace engine {

// Runs its steps one after another; the time a step leaves over goes to the next step in the same frame.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps);
    double step(double seconds) override;

protected:
    void onStart() override;

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

}  // namespace engine
