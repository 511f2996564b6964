#pragma once

#include "frontend/engine/Action.h"
#include "frontend/engine/Vec2.h"

namespace engine {

// Moves the node by an offset from where it is when the action starts.
class MoveBy : public Action {
public:
    MoveBy(double duration, Vec2 by) : Action(duration), by_(by) {}

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    Vec2 from_;
    Vec2 by_;
};

}  // namespace engine
