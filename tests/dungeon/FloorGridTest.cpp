// The grid, room placement, the fit test, wall points, entrance and exit.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/GameClock.h"
#include "core/Random.h"
#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/RoomSize.h"

namespace {

// These tests check floor building from the empty grid up to its rooms, mostly by comparing exact
// cells, ids and draws. The fixture pins the clock because initMap seeds the shared random
// generator from it, so a test can replay the same draws and predict the result. The clock and the
// generator are global, so the order of fixing, building and reseeding matters. Throughout, x is
// the row, growing downwards, and y is the column, growing to the right.
class FixedClock : public ::testing::Test {
protected:
    void SetUp() override { GameClock::fix(1700000000); }
    // The pinned time is global and would otherwise carry over into whatever test runs next.
    void TearDown() override { GameClock::release(); }
};

using FloorGrid = FixedClock;

TEST_F(FloorGrid, NewGridIsRockWithoutDoorsAndKeepsNoRooms) {
    CMap map(9, 3);
    EXPECT_EQ(map.getMapSize(), 9);
    EXPECT_EQ(map.getMapDifficulty(), 3);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            EXPECT_EQ(map.getMapByPos(x, y).getValue(), CELL_EMPTY);
            EXPECT_EQ(map.getMapByPos(x, y).getDoorData(), CDoorData(-1, -1, DOOR_DIRECTION_NONE));
        }
    }
    EXPECT_TRUE(map.getRoomList().empty());
    CMap empty;
    EXPECT_EQ(empty.getMapSize(), 0);
    EXPECT_EQ(empty.getMapDifficulty(), 0);
}

TEST_F(FloorGrid, InitMapReseedsFromTheClock) {
    CMap map;
    Random::lrand48();  // whatever was drawn before does not matter
    map.initMap(75, 3);
    // The state is saved before the next line reseeds the generator. Equality then also shows that
    // initMap leaves the sequence at its start, with no number drawn after seeding.
    const auto afterInit = Random::state();
    Random::srand48(1700000000);
    EXPECT_EQ(afterInit, Random::state());
}

TEST(RoomSizeDraw, DifficultySelectsTheSizeRange) {
    // Draw many sizes per difficulty and collect what comes up.
    const std::tuple<int, std::set<std::pair<int, int>>> cases[] = {
        {1, {{5, 5}, {5, 7}, {5, 9}, {7, 5}, {7, 7}}},
        {2, {{5, 5}, {5, 7}, {5, 9}, {7, 5}}},
        {3, {{5, 5}, {5, 7}}},
        {0, {{5, 5}, {5, 7}}},
    };
    for (const auto& [difficulty, expected] : cases) {
        // Reseeding for each case keeps its draws independent of the cases before it, and the same
        // on every run.
        Random::srand48(42);
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 400; ++i) {
            const CPoint size = getRandumRoomSize(difficulty);
            seen.insert({size.getX(), size.getY()});
        }
        // Comparing whole sets fails both for a size outside the range and for one that never came
        // up in the 400 draws.
        EXPECT_EQ(seen, expected) << "difficulty " << difficulty;
    }
}

TEST_F(FloorGrid, FirstRoomFollowsSizeThenRowThenColumnDraws) {
    for (long seed : {1L, 77L, 1700000000L, 1234567L}) {
        GameClock::fix(seed);
        CMap map;
        map.initMap(75, 3);
        map.CreateRoomToMap(1);
        // Restarting from the seed the map used replays its draws. The three draws below must keep
        // this order: size, row, column.
        Random::srand48(seed);
        // Difficulty 3 has two sizes, 5x5 and 5x7, hence the remainder by 2.
        const long sizeIndex = Random::lrand48() % 2;
        const int sizeY = sizeIndex == 0 ? 5 : 7;
        const int x = static_cast<int>(Random::lrand48() % 75);
        const int y = static_cast<int>(Random::lrand48() % 75);
        // On an empty grid the first fitting orientation decides the corner.
        const int top = x + 5 <= 75 ? x : x - 4;
        // With y = 72 and sizeY = 7 the room would end past column 74, so it extends left and
        // starts at 72 - 7 + 1 = 66. With y = 68 the sum is exactly 75 and it still fits to the
        // right.
        const int left = y + sizeY <= 75 ? y : y - sizeY + 1;
        ASSERT_EQ(map.getRoomList().size(), 1u);
        const CRoom& room = map.getRoomList()[0];
        EXPECT_EQ(room.getID(), 0);
        EXPECT_EQ(std::make_tuple(room.getX(), room.getY(), room.getSizeX(), room.getSizeY()),
                  std::make_tuple(top, left, 5, sizeY))
            << "seed " << seed;
    }
}

TEST_F(FloorGrid, FitTestOrientationsAndBorders) {
    CMap map(20, 3);
    map.CreateRoom(8, 8, 5, 5, 0);  // rows 8..12, columns 8..12; its ring is rows/cols 7..13
    struct Case {
        int x, y, sizeX, sizeY, expected;
        const char* why;
    };
    // The expected number is the first orientation that fits, tried from 1: 1 extends down and
    // right from the anchor, 2 down and left, 3 up and right, 4 up and left, and 0 means none. For
    // anchor (6,13), orientation 3 covers rows 2..6, which leaves row 7 empty above the room.
    const Case cases[] = {
        {0, 0, 5, 5, 1, "top-left corner: the ring may leave the grid"},
        {19, 19, 5, 5, 4, "bottom-right anchor extends up and left"},
        {19, 0, 5, 7, 3, "bottom-left anchor extends upwards"},
        {0, 19, 5, 7, 2, "top-right anchor extends to the left"},
        {10, 10, 5, 5, 0, "anchor inside a room"},
        {13, 8, 5, 5, 0, "every orientation touches the room's bottom side"},
        {14, 8, 5, 5, 1, "one empty row below the room"},
        {6, 13, 5, 5, 3, "orientation 1 touches the room's right side, 3 clears it"},
        {13, 13, 5, 5, 0, "touching at a corner is refused"},
        {14, 14, 5, 5, 1, "one empty cell diagonally"},
        {17, 17, 5, 5, 0, "only 4 stays inside the grid, and it touches the corner"},
        {20, 3, 5, 5, 0, "anchor outside the grid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.CheckForCreateRoom(c.x, c.y, c.sizeX, c.sizeY), c.expected)
            << c.why << " at (" << c.x << "," << c.y << ")";
    }
}

TEST_F(FloorGrid, PlacedRoomsTakeTheCornerOfTheirOrientationAndStayInside) {
    // A 5x5 room anchored at the bottom-right corner of a 10x10 grid ends in the corner.
    CMap map(10, 3);
    EXPECT_EQ(map.CheckForCreateRoom(9, 9, 5, 5), 4);
    EXPECT_EQ(map.CheckForCreateRoom(9, 2, 5, 5), 3);
    EXPECT_EQ(map.CheckForCreateRoom(2, 9, 5, 5), 2);
    // CreateRoom takes the top-left corner, not the anchor: anchor 9 with size 5 gives 9 - 5 + 1 =
    // 5.
    map.CreateRoom(5, 5, 5, 5, 3);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            // Sweeping the whole grid also shows that the fit tests above wrote nothing to it.
            const bool inRoom = x >= 5 && y >= 5;
            EXPECT_EQ(map.getMapByPos(x, y).getValue(), inRoom ? 3 : CELL_EMPTY);
        }
    }
}

TEST_F(FloorGrid, CreateRoomToMapPlacesExactlyTheRequestedRooms) {
    CMap map(75, 3);
    map.CreateRoomToMap(0);
    map.CreateRoomToMap(-3);
    EXPECT_TRUE(map.getRoomList().empty());
    map.CreateRoomToMap(60);
    ASSERT_EQ(map.getRoomList().size(), 60u);
    for (std::size_t i = 0; i < 60; ++i) {
        const CRoom& room = map.getRoomList()[i];
        EXPECT_EQ(room.getID(), static_cast<int>(i));
        EXPECT_EQ(room.getDropItemID(), -1);
        // A new room already has one entry in its event list, before any events are handed out.
        EXPECT_EQ(room.getEventList().size(), 1u);
        // Comparing addresses shows that the lookup returns the list's own element, not a copy.
        EXPECT_EQ(map.getRoomList().getRoomByID(static_cast<int>(i)), &room);
    }
    EXPECT_EQ(map.getRoomList().getRoomByID(60), nullptr);
    EXPECT_TRUE(map.getRoomList().getPointsByRoomID(60).empty());

    CMap tiny(4, 3);  // no room fits: returns instead of drawing forever
    tiny.CreateRoomToMap(1);
    EXPECT_TRUE(tiny.getRoomList().empty());
    CMap none;  // no grid at all
    none.CreateRoomToMap(3);
    EXPECT_TRUE(none.getRoomList().empty());
}

TEST_F(FloorGrid, CreateRoomToMapStopsWhenNoRoomFitsAnyMore) {
    // At most four 5 x 5 rooms fit on a 12 x 12 grid: asking for more returns once the grid is
    // full instead of drawing forever, with every room placed by the rules.
    for (long seed : {3L, 1700000000L}) {
        GameClock::fix(seed);
        CMap map(12, 3);
        map.CreateRoomToMap(9);
        const CRoomList& rooms = map.getRoomList();
        ASSERT_GE(rooms.size(), 1u);
        // Two rooms and the empty line between them take 5 + 1 + 5 = 11 of 12 cells, while three
        // would need 17, so two fit each way.
        ASSERT_LE(rooms.size(), 4u);
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            EXPECT_EQ(rooms[i].getID(), static_cast<int>(i));
        }
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 12; ++y) {
                EXPECT_EQ(map.CheckForCreateRoom(x, y, 5, 5), 0) << "a 5 x 5 room still fits";
                EXPECT_EQ(map.CheckForCreateRoom(x, y, 5, 7), 0) << "a 5 x 7 room still fits";
            }
        }
        // The count is saved first because rooms refers to the map's live list and would show any
        // room added by the next call.
        const std::size_t placed = rooms.size();
        map.CreateRoomToMap(1);
        EXPECT_EQ(rooms.size(), placed);
    }
}

TEST(WallPoints, FixedOrderWithoutCorners) {
    // The room covers rows 10..14 and columns 20..26.
    const CRoom room(4, 10, 20, 5, 7);
    const CPointList points = room.getPoints();
    std::vector<std::pair<int, int>> expected;
    // The walls come in the order top, right, bottom, left, each listed by rising coordinate
    // rather than as a walk around the room. That makes 5 + 3 + 5 + 3 = 16 points.
    for (int y = 21; y <= 25; ++y) expected.push_back({10, y});
    for (int x = 11; x <= 13; ++x) expected.push_back({x, 26});
    for (int y = 21; y <= 25; ++y) expected.push_back({14, y});
    for (int x = 11; x <= 13; ++x) expected.push_back({x, 20});
    ASSERT_EQ(points.size(), 16u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(std::make_pair(points[i].getX(), points[i].getY()), expected[i]) << "point " << i;
        EXPECT_EQ(points[i].getRoomID(), 4);
    }
    EXPECT_EQ(CRoom(0, 0, 0, 5, 5).getPoints().size(), 12u);
}

TEST_F(FloorGrid, EntranceAndExitSitAtTheCentresOfTheFirstAndLastRoom) {
    CMap map(40, 3);
    map.CreateRoom(10, 20, 5, 7, 0);
    // Painting the cells does not fill the list, so the same id and rectangle are entered here by
    // hand.
    map.getRoomList().insertRoom(CRoom(0, 10, 20, 5, 7));
    map.CreateRoom(30, 2, 5, 5, 1);
    map.getRoomList().insertRoom(CRoom(1, 30, 2, 5, 5));
    map.CreateEntrance();
    // The centre is the corner plus half the size, rounded down: 10 + 5 / 2 = 12 and 20 + 7 / 2 =
    // 23.
    EXPECT_EQ(map.getMapByPos(12, 23).getValue(), CELL_ENTRANCE);
    EXPECT_EQ(map.getMapByPos(32, 4).getValue(), CELL_EXIT);
    // The cell beside the centre still holds the room's id, 0.
    EXPECT_EQ(map.getMapByPos(12, 22).getValue(), 0);
}

TEST(MapMemory, MatricesAreFilledAndSizedAsAsked) {
    int** marks = MemoryAllocation(4, 7);
    CMapData** cells = MemoryAllocation(3, CMapData(CELL_WAY, CDoorData(1, 2, DOOR_DIRECTION_UP)));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(marks[i][j], 7);
        }
    }
    EXPECT_EQ(cells[2][2].getValue(), CELL_WAY);
    EXPECT_EQ(cells[0][1].getDoorData().getDirection(), DOOR_DIRECTION_UP);
    EXPECT_EQ(MemoryAllocation(0, 1), nullptr);
    DeleteMemory(marks, 4);
    DeleteMemory(cells, 3);
    // A null matrix is accepted. The cast gives the null a pointer type, which a bare nullptr
    // lacks.
    DeleteMemory(static_cast<int*>(nullptr));
}

TEST_F(FloorGrid, CopiesAreDeep) {
    CMap map(75, 3);
    map.CreateRoomToMap(5);
    CMap copy = map;
    // The copy is changed in both its grid and its room list, since sharing either one would show
    // up in the original.
    copy.getMapByPos(0, 0).setValue(CELL_WAY);
    copy.getRoomList()[0].setDropItemID(9);
    EXPECT_NE(map.getMapByPos(0, 0).getValue(), CELL_WAY);
    EXPECT_EQ(map.getRoomList()[0].getDropItemID(), -1);
    CMap moved = std::move(copy);
    EXPECT_EQ(moved.getMapByPos(0, 0).getValue(), CELL_WAY);
    EXPECT_EQ(moved.getRoomList().size(), 5u);
}

}  // namespace
