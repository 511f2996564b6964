#pragma once

#include <memory>

namespace engine {

class Node;

// A change of a node over time, stepped by the director's clock (seconds). An action is started on its
// target, then stepped with each frame's time; step() returns the part of the time it did not need, so a
// sequence hands the rest of a frame to its next step and timings add up exactly (0.6 s + 0.2 s ends at
// 0.8 s, not a frame late). A timed action reaches its end value exactly on its last step.
class Action {
public:
    explicit Action(double duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // (Re)starts on the target from the target's current state.
    void start(Node* target);
    // Advances by seconds; returns the seconds left over once the action is done (0 while running).
    virtual double step(double seconds);
    bool isDone() const { return done_; }
    double getDuration() const { return duration_; }
    Node* getTarget() const { return target_; }

    // Tolerance for "the time is up", so that 36 frames of 1/60 s make 0.6 s despite rounding.
    static constexpr double kTimeEpsilon = 1e-6;

protected:
    virtual void onStart() {}
    // progress in 0..1 of the duration (1 exactly on the last step).
    virtual void apply(double /*progress*/) {}
    void markDone() { done_ = true; }
    double elapsed() const { return elapsed_; }

    Node* target_ = nullptr;

private:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace engine
