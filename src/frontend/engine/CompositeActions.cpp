/*
 * Runs actions in order, side by side or endlessly, and wraps calls and node removal as actions
 * that take no time. A step returns the seconds it did not use, so a sequence or repeat can hand
 * them on within the same frame. Children are started with the target before they are stepped.
 */
#include "frontend/engine/CallFunction.h"
#include "frontend/engine/Node.h"
#include "frontend/engine/RemoveSelf.h"
#include "frontend/engine/RepeatForever.h"
#include "frontend/engine/Sequence.h"
#include "frontend/engine/Together.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
double totalDuration(const std::vector<ActionPtr>& steps) {
    double sum = 0;
    for (const auto& s : steps) sum += s ? s->getDuration() : 0;
    return sum;
}
double longestDuration(const std::vector<ActionPtr>& steps) {
    double longest = 0;
    for (const auto& s : steps) longest = std::max(longest, s ? s->getDuration() : 0);
    return longest;
}
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> v) {
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}
}  // namespace

// The base is initialised first, so the durations are read before the vector is moved from; null
// entries count as 0 and are then dropped.
Sequence::Sequence(std::vector<ActionPtr> steps)
    : Action(totalDuration(steps)), steps_(withoutNulls(std::move(steps))) {}

void Sequence::onStart() {
    current_ = 0;
    if (!steps_.empty()) steps_[0]->start(target_);
}

double Sequence::step(double seconds) {
    if (isDone()) return seconds;
    while (current_ < steps_.size()) {
        // If 0.05 seconds come in and 0.02 are left over, the next step starts and gets those 0.02
        // in the same call. Steps are started only when reached, so they see the node as their
        // predecessors left it.
        double left = steps_[current_]->step(seconds);
        if (!steps_[current_]->isDone()) return 0;
        seconds = left;
        ++current_;
        if (current_ < steps_.size()) steps_[current_]->start(target_);
    }
    markDone();
    return seconds;
}

Together::Together(std::vector<ActionPtr> actions)
    : Action(longestDuration(actions)), actions_(withoutNulls(std::move(actions))) {}

void Together::onStart() {
    for (auto& a : actions_) a->start(target_);
}

double Together::step(double seconds) {
    if (isDone()) return seconds;
    double left = seconds;
    bool allDone = true;
    for (auto& a : actions_) {
        if (a->isDone()) continue;
        // Each running action gets the full time and the smallest remainder counts: 0.01 and 0.03
        // give 0.01.
        double l = a->step(seconds);
        if (a->isDone())
            left = std::min(left, l);
        else
            allDone = false;
    }
    if (!allDone) return 0;
    markDone();
    return left;
}

RepeatForever::RepeatForever(ActionPtr inner) : Action(0), inner_(std::move(inner)) {}

void RepeatForever::onStart() {
    if (inner_) inner_->start(target_);
}

double RepeatForever::step(double seconds) {
    if (!inner_) return 0;
    // An inner action without duration would loop endlessly within one frame: run it once per frame.
    int rounds = inner_->getDuration() > kTimeEpsilon ? 1000 : 1;
    while (rounds-- > 0) {
        double left = inner_->step(seconds);
        if (!inner_->isDone()) return 0;
        // Restarted even with no time left, so the next frame begins a new round.
        inner_->start(target_);
        if (left <= 0) return 0;
        seconds = left;
    }
    return 0;  // never done
}

CallFunction::CallFunction(std::function<void()> fn) : Action(0), plain_(std::move(fn)) {}
CallFunction::CallFunction(std::function<void(Node*)> fn) : Action(0), withNode_(std::move(fn)) {}

double CallFunction::step(double seconds) {
    if (isDone()) return seconds;
    // Done before the callback runs, so a nested step cannot call it again.
    markDone();
    if (plain_) plain_();
    if (withNode_) withNode_(target_);
    return seconds;
}

double RemoveSelf::step(double seconds) {
    if (isDone()) return seconds;
    markDone();
    if (target_) target_->removeFromParent();
    return seconds;
}

}  // namespace engine
