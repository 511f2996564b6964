#pragma once

#include "frontend/engine/Vec2.h"

namespace engine {

// One finger (or the mouse) in window points, origin bottom left.
struct Touch {
    Vec2 location;  // where the finger is now
    Vec2 previous;  // where it was at the last event of this touch
    Vec2 start;     // where it began
};

}  // namespace engine
