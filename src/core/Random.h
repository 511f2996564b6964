#pragma once

#include <cstdint>

// The game's only source of chance. It reproduces the C library's srand48()/lrand48()
// bit for bit (48-bit linear congruential generator), so that a run seeded with the same
// clock value replays the same floors and fights on every platform.
class Random {
public:
    // Same effect as the C library's srand48(seed): only the low 32 bits of seed are used.
    static void srand48(long seed);
    // Same sequence as the C library's lrand48(): a non-negative value below 2^31.
    static long lrand48();
    // srand48(time(NULL)), with the time taken from GameClock so tests can fix it.
    static void reseedFromClock();

    // The raw 48-bit state, for tests and reproducible bug reports.
    static std::uint64_t state();
    static void setState(std::uint64_t state);

private:
    static std::uint64_t state_;
};
