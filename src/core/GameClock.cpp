/*
 * Switches the program between the system clock and a fixed value held in static members; fixing
 * again replaces the earlier value.
 */
#include "core/GameClock.h"

#include <ctime>

bool GameClock::fixed_ = false;
std::int64_t GameClock::fixedSeconds_ = 0;

std::int64_t GameClock::now() {
    if (fixed_) {
        return fixedSeconds_;
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

void GameClock::fix(std::int64_t seconds) {
    fixed_ = true;
    fixedSeconds_ = seconds;
}

void GameClock::release() { fixed_ = false; }

bool GameClock::isFixed() { return fixed_; }
