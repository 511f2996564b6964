#pragma once

#include <optional>

#include "frontend/engine/Action.h"

namespace engine {

// Fills a ProgressBar to a percentage (0..100), from a given start or from where the bar is. A zero
// duration sets the bar at once. Does nothing on nodes that are not progress bars.
class ProgressTo : public Action {
public:
    ProgressTo(double duration, float to, std::optional<float> from = std::nullopt)
        : Action(duration), to_(to), fixedFrom_(from) {}

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    float from_ = 0;
    float to_;
    std::optional<float> fixedFrom_;
};

}  // namespace engine
