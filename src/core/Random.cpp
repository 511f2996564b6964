/*
 * Keeps one shared state that each draw advances, so an extra or missing draw shifts later
 * results.
 */
#include "core/Random.h"

#include "core/GameClock.h"

namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xBULL;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

// The C library starts from this state when srand48() was never called.
std::uint64_t Random::state_ = 0x1234ABCD330EULL;

void Random::srand48(long seed) {
    // The 32-bit cast also drops sign extension: seed -1 gives state 0xFFFFFFFF330E.
    const auto low32 = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    state_ = (low32 << 16) | 0x330EULL;
}

long Random::lrand48() {
    state_ = (kMultiplier * state_ + kIncrement) & kMask;
    // Dropping 17 of the 48 bits leaves 31.
    return static_cast<long>(state_ >> 17);
}

void Random::reseedFromClock() { srand48(static_cast<long>(GameClock::now())); }

std::uint64_t Random::state() { return state_; }

void Random::setState(std::uint64_t state) { state_ = state & kMask; }
