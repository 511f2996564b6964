#pragma once

#include "frontend/engine/Action.h"
#include "frontend/engine/Vec2.h"

namespace engine {

// Moves the node in a straight line to a position (in its parent's space).
class MoveTo : public Action {
public:
    MoveTo(double duration, Vec2 to) : Action(duration), to_(to) {}

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    Vec2 from_;
    Vec2 to_;
};

}  // namespace engine
