#pragma once

#include <vector>

#include "frontend/engine/Action.h"

namespace engine {

// Runs its actions at the same time; done when the longest is done.
class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions);
    double step(double seconds) override;

protected:
    void onStart() override;

private:
    std::vector<ActionPtr> actions_;
};

}  // namespace engine
