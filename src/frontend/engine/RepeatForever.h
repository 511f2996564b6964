#pragma once

#include "frontend/engine/Action.h"

namespace engine {

// Restarts its action each time it ends, forever (until stopped or the node goes away).
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner);
    double step(double seconds) override;

protected:
    void onStart() override;

private:
    ActionPtr inner_;
};

}  // namespace engine
