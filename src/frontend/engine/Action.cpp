/*
 * Turns frame time into a 0..1 progress for apply() and returns the surplus.
 */
#include "frontend/engine/Action.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    onStart();
}

double Action::step(double seconds) {
    if (done_) return seconds;
    elapsed_ += seconds;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        // Within the tolerance elapsed_ may still fall short, making left negative; 0 is returned
        // then.
        double left = elapsed_ - duration_;
        elapsed_ = duration_;
        apply(1.0);
        done_ = true;
        return left > 0 ? left : 0;
    }
    apply(duration_ > 0 ? elapsed_ / duration_ : 1.0);
    return 0;
}

}  // namespace engine
