#pragma once

#include "frontend/engine/Action.h"

namespace engine {

// Changes the node's scale (per axis) to target values.
class ScaleTo : public Action {
public:
    ScaleTo(double duration, float sx, float sy) : Action(duration), toX_(sx), toY_(sy) {}

protected:
    void onStart() override;
    void apply(double progress) override;

private:
    float fromX_ = 1, fromY_ = 1;
    float toX_, toY_;
};

}  // namespace engine
