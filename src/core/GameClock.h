#pragma once

#include <cstdint>

// Wall-clock seconds, as time(NULL) gives them, for seeding the random generator.
// Tests and the program's --seed-time option fix the value so that runs replay exactly.
class GameClock {
public:
    // Seconds since the epoch, or the fixed value when one is set.
    static std::int64_t now();
    // From now on now() returns seconds (until release()).
    static void fix(std::int64_t seconds);
    // Back to the real clock.
    static void release();
    static bool isFixed();

private:
    static bool fixed_;
    static std::int64_t fixedSeconds_;
};
