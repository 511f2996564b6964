/*
 * Checks that Random draws the same numbers as the C library's lrand48 for the same seed, and that
 * a sequence can be replayed by reseeding or by restoring a saved state. The generator's state is
 * shared, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameClock.h"
#include "core/Random.h"

namespace {

// The module must replay the C library's generator exactly: floors and fights depend on it.
TEST(Random, MatchesTheCLibraryForManySeeds) {
    // srand48 uses only the low 32 bits of a seed, so with a 64-bit long the last seed must act
    // like -1.
    const long seeds[] = {0, 1, 42, 1234567, -1, -987654321, 0x7FFFFFFFL, 1700000000L,
                          static_cast<long>(0x1FFFFFFFFLL)};
    for (long seed : seeds) {
        ::srand48(seed);
        Random::srand48(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(Random::lrand48(), ::lrand48()) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Random, DrawsStayBelowTwoToTheThirtyOne) {
    Random::srand48(99);
    for (int i = 0; i < 10000; ++i) {
        const long value = Random::lrand48();
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1L << 31);
    }
}

TEST(Random, ReseedFromAFixedClockReplaysTheSameSequence) {
    GameClock::fix(1766484000);
    Random::reseedFromClock();
    const long first = Random::lrand48();
    const long second = Random::lrand48();
    Random::reseedFromClock();
    EXPECT_EQ(Random::lrand48(), first);
    EXPECT_EQ(Random::lrand48(), second);
    ::srand48(1766484000);
    EXPECT_EQ(::lrand48(), first);
    // The fixed time is shared too; without this, later tests in the process would still see it.
    GameClock::release();
    EXPECT_FALSE(GameClock::isFixed());
}

TEST(Random, StateCanBeSavedAndRestored) {
    Random::srand48(7);
    Random::lrand48();
    const auto saved = Random::state();
    const long next = Random::lrand48();
    Random::setState(saved);
    EXPECT_EQ(Random::lrand48(), next);
}

}  // namespace
