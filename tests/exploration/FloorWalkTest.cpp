#include <gtest/gtest.h>

#include "exploration/CFloorWalk.h"
#include "exploration/FloorFixture.h"

using floor_test::makeEvent;
using floor_test::makeThreeRooms;

namespace {
std::vector<std::pair<int, int>> cellsOf(const CFloorWalk::Plan& plan) {
    std::vector<std::pair<int, int>> cells;
    for (const CPoint& p : plan.cells) {
        cells.emplace_back(p.getX(), p.getY());
    }
    return cells;
}
}  // namespace

TEST(FloorWalk, OnlyTheDoorsOfTheCurrentRoomLeadAnywhere) {
    const CMap map = makeThreeRooms();
    struct Case {
        int room, row, column;
        bool valid;
        int destination;
    } cases[] = {
        {0, 3, 5, true, 1},     // room 0's right door
        {0, 5, 3, true, 2},     // room 0's bottom door
        {1, 3, 10, true, 0},    // room 1's own door back
        {0, 3, 10, false, -1},  // room 1's door, seen from room 0
        {2, 3, 5, false, -1},   // room 0's door, seen from room 2
        {0, 3, 7, false, -1},   // a corridor cell
        {0, 3, 3, false, -1},   // the room's floor
        {0, -1, 3, false, -1},  // outside the grid
        {0, 3, 20, false, -1},
        {7, 3, 5, false, -1},   // no such room
    };
    for (const Case& c : cases) {
        const CFloorWalk::Plan plan = CFloorWalk::planThroughDoor(map, c.room, c.row, c.column);
        EXPECT_EQ(plan.valid, c.valid) << c.room << " " << c.row << "," << c.column;
        EXPECT_EQ(plan.destination, c.destination) << c.room << " " << c.row << "," << c.column;
    }
}

TEST(FloorWalk, TheWalkStartsAtTheOwnDoorAndStopsBeforeTheFarOne) {
    const CMap map = makeThreeRooms();
    // Stored from room 1's door to room 0's: walked last down to the second.
    EXPECT_EQ(cellsOf(CFloorWalk::planThroughDoor(map, 0, 3, 5)),
              (std::vector<std::pair<int, int>>{{3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}}));
    EXPECT_EQ(cellsOf(CFloorWalk::planThroughDoor(map, 2, 10, 3)),
              (std::vector<std::pair<int, int>>{{10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}}));
}

TEST(FloorWalk, ACorridorStoredFromTheOwnDoorIsWalkedWhole) {
    CMap map = makeThreeRooms();
    // Replace room 0's record to room 1 by one that starts in room 0's own wall.
    CRoom& room = map.getRoomList()[0];
    std::vector<CPathData> edges = room.getEdges();
    CRoom copy(room.getID(), room.getX(), room.getY(), room.getSizeX(), room.getSizeY());
    copy.insertEdge(floor_test::corridor(1, floor_test::line(CPoint(3, 5), CPoint(3, 10))));
    for (const CPathData& edge : edges) {
        copy.insertEdge(edge);
    }
    room = copy;
    EXPECT_EQ(cellsOf(CFloorWalk::planThroughDoor(map, 0, 3, 5)),
              (std::vector<std::pair<int, int>>{{3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}}));
}

TEST(FloorWalk, BackWalksTheSameCorridorHome) {
    const CMap map = makeThreeRooms();
    const CFloorWalk::Plan back = CFloorWalk::planAlongCorridor(map, 1, 0);
    ASSERT_TRUE(back.valid);
    EXPECT_EQ(back.destination, 0);
    EXPECT_EQ(cellsOf(back), (std::vector<std::pair<int, int>>{{3, 10}, {3, 9}, {3, 8}, {3, 7}, {3, 6}}));
    EXPECT_FALSE(CFloorWalk::planAlongCorridor(map, 1, 2).valid);  // no corridor between them
    EXPECT_FALSE(CFloorWalk::planAlongCorridor(map, 1, -1).valid);  // no previous room
}

TEST(FloorWalk, ARoomFirstEnteredIsMarkedByWhatItHolds) {
    struct Case {
        int room;
        RoomEventType event;  // ROOM_EVENT_NONE: none added
        int mark;
    } cases[] = {
        {1, ROOM_EVENT_NONE, CFloorWalk::kEmpty},
        {1, ROOM_EVENT_MONSTER, CFloorWalk::kMonster},
        {1, ROOM_EVENT_TRAP, CFloorWalk::kTrap},
        {1, ROOM_EVENT_ITEM_BOX, CFloorWalk::kItemBox},
        {2, ROOM_EVENT_NONE, CFloorWalk::kExit},
        {2, ROOM_EVENT_MONSTER, CFloorWalk::kExit},  // the last room is the exit whatever it holds
    };
    for (const Case& c : cases) {
        CMap map = makeThreeRooms();
        if (c.event != ROOM_EVENT_NONE) {
            map.getRoomList()[static_cast<std::size_t>(c.room)].getEventList().insertRoomEvent(makeEvent(5, c.event));
        }
        EXPECT_EQ(CFloorWalk::markOnArrival(map, c.room), c.mark) << c.room << " " << c.event;
    }
}

TEST(FloorWalk, OnlyANeverEnteredTrapRoomAsksForARoomCommand) {
    CMap map = makeThreeRooms();
    map.getRoomList()[1].getEventList().insertRoomEvent(makeEvent(4, ROOM_EVENT_TRAP));
    map.getRoomList()[2].getEventList().insertRoomEvent(makeEvent(5, ROOM_EVENT_MONSTER));
    EXPECT_TRUE(CFloorWalk::needsRoomCommand(map, 1, CFloorWalk::kUnvisited));
    EXPECT_FALSE(CFloorWalk::needsRoomCommand(map, 1, CFloorWalk::kTrap));  // entered before
    EXPECT_FALSE(CFloorWalk::needsRoomCommand(map, 2, CFloorWalk::kUnvisited));
    EXPECT_FALSE(CFloorWalk::needsRoomCommand(map, 0, CFloorWalk::kUnvisited));
}

TEST(FloorWalk, EveryFifthHourSaves) {
    for (int hour = 0; hour <= 21; ++hour) {
        EXPECT_EQ(CFloorWalk::isSaveHour(hour), hour == 5 || hour == 10 || hour == 15 || hour == 20) << hour;
    }
}
