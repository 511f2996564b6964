#include <gtest/gtest.h>

#include <array>

#include "core/Random.h"
#include "exploration/CBossMove.h"
#include "exploration/CFloorWalk.h"
#include "exploration/FloorFixture.h"

namespace {
// The next lrand48() without using it up.
long peekDraw() {
    const std::uint64_t state = Random::state();
    const long draw = Random::lrand48();
    Random::setState(state);
    return draw;
}
}  // namespace

TEST(BossMove, NeverWalksIntoThePartysRoom) {
    const CMap map = floor_test::makeThreeRooms();
    // From room 0 the boss can go to 1 or 2; the party stands in 2, so only 1 is left.
    for (long seed = 0; seed < 200; ++seed) {
        Random::srand48(seed);
        std::array<int, 3> marks{CFloorWalk::kEntrance, -1, CFloorWalk::kExit};
        std::array<int, 3> saved{-1, -1, -1};
        const int room = CBossMove::move(map, marks, saved, 0, 2, true);
        ASSERT_EQ(room, 1) << seed;
        EXPECT_EQ(marks[1], CFloorWalk::kBoss);
        EXPECT_EQ(saved[1], -1);
        EXPECT_EQ(marks[0], -1) << "room 0 gets back the mark it had before the boss came";
        EXPECT_EQ(marks[2], CFloorWalk::kExit);
    }
}

TEST(BossMove, WithoutForceItStaysOnADrawDivisibleByThree) {
    const CMap map = floor_test::makeThreeRooms();
    int stays = 0;
    for (long seed = 1; seed < 300; ++seed) {
        Random::srand48(seed);
        std::array<int, 3> marks{CFloorWalk::kBoss, -1, -1};
        std::array<int, 3> saved{CFloorWalk::kEmpty, -1, -1};
        const bool shouldStay = peekDraw() % 3 == 0;
        const int room = CBossMove::move(map, marks, saved, 0, -1, false);
        EXPECT_EQ(room == 0, shouldStay) << seed;
        if (room == 0) {
            ++stays;
            EXPECT_EQ(marks[0], CFloorWalk::kBoss);
        } else {
            EXPECT_TRUE(room == 1 || room == 2);
            EXPECT_EQ(marks[0], CFloorWalk::kEmpty);
            EXPECT_EQ(marks[static_cast<std::size_t>(room)], CFloorWalk::kBoss);
        }
    }
    EXPECT_GT(stays, 0);
}

TEST(BossMove, ARoomWithNoWayOutOrNoBossKeepsEverything) {
    CMap map = floor_test::makeThreeRooms();
    std::array<int, 3> marks{-1, CFloorWalk::kBoss, -1};
    std::array<int, 3> saved{-1, CFloorWalk::kTrap, -1};
    // Room 1's only corridor leads to the party's room: the boss stays.
    EXPECT_EQ(CBossMove::move(map, marks, saved, 1, 0, true), 1);
    EXPECT_EQ(marks[1], CFloorWalk::kBoss);
    // A room without any corridor: no division by zero, the boss stays.
    map.getRoomList()[1] = CRoom(1, 1, 10, 5, 5);
    EXPECT_EQ(CBossMove::move(map, marks, saved, 1, -1, true), 1);
    EXPECT_EQ(marks[1], CFloorWalk::kBoss);
    // No boss on this floor: nothing is drawn.
    const std::uint64_t before = Random::state();
    EXPECT_EQ(CBossMove::move(map, marks, saved, -1, 0, true), -1);
    EXPECT_EQ(Random::state(), before);
}
