#pragma once

#include <memory>

#include "frontend/engine/Node.h"

// Tells a screen met again from a new one. A freed screen's memory is soon given to the next screen, so
// the next floor often sits at the address the last one had: compared by address it looks like the same
// floor, and what the player remembers of the last floor (boxes taken, rooms out of reach) carries over,
// by chance of the allocator (and so of the data folder's path length). The screen is remembered by a
// weak reference instead, which no later screen can match.
class ScreenSeen {
public:
    // True when screen is not the screen seen last; it is the one seen last from now on.
    bool isNew(engine::Node& screen) {
        if (last_.lock().get() == &screen) return false;
        last_ = screen.weak_from_this();
        return true;
    }

private:
    std::weak_ptr<engine::Node> last_;
};
