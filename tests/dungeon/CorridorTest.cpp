// Corridor search, door pairs, the two joining passes and reachability.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/PointPairSearch.h"
#include "dungeon/RoomReachability.h"
#include "dungeon/support/FloorSummary.h"
#include "dungeon/support/ReferenceFloor.h"

namespace {

// CreateRoom marks the cells and insertRoom lists the room for the joining passes, so both are
// needed with the same ID. The first coordinate is the row and the second the column, each counted
// from the room's top left corner.
void addRoom(CMap& map, int id, int x, int y, int sizeX, int sizeY) {
    map.CreateRoom(x, y, sizeX, sizeY, id);
    map.getRoomList().insertRoom(CRoom(id, x, y, sizeX, sizeY));
}

// Two 5x5 rooms in rows 5..9, columns 5..9 and 13..17: three empty columns between them.
CMap twoRoomsThreeColumnsApart() {
    CMap map(25, 3);
    addRoom(map, 0, 5, 5, 5, 5);
    addRoom(map, 1, 5, 13, 5, 5);
    return map;
}

// Rooms 0 and 1 with a rock-free gap; `blocker` rows of a wall room (id 2, not listed)
// between them in columns 9..11.
CMap roomsBehindAWall(int blockerTop, int blockerRows) {
    CMap map(30, 3);
    addRoom(map, 0, 10, 2, 5, 5);
    addRoom(map, 1, 10, 14, 5, 5);
    // The block is written to the cells but not added to the room list. The search has to go
    // around it, yet the joining passes do not try to connect it.
    map.CreateRoom(blockerTop, 9, blockerRows, 3, 2);
    return map;
}

// Reduces the points to coordinates, which leaves the room IDs out of the comparison.
std::vector<std::pair<int, int>> cellsOf(const CPathData& path) {
    std::vector<std::pair<int, int>> cells;
    for (const CPoint& p : path.getPath()) {
        cells.push_back({p.getX(), p.getY()});
    }
    return cells;
}

TEST(Corridors, TwoRoomsThreeColumnsApartJoinStraightInTheLowestFacingRow) {
    CMap map = twoRoomsThreeColumnsApart();
    map.CreateWayToMap();
    map.CheckWayForSource();
    const CRoom& left = map.getRoomList()[0];
    const CRoom& right = map.getRoomList()[1];
    // Both passes ran, but each room has one corridor: the second pass adds none for rooms that
    // are already joined.
    ASSERT_EQ(left.getEdges().size(), 1u);
    ASSERT_EQ(right.getEdges().size(), 1u);
    // The facing rows all give a distance of 4 (column 13 minus 9), and ties go to the pair met
    // last, so row 8 wins over rows 6 and 7. The path runs from the door of room 1 back to the
    // door of room 0. Both rooms store the cells in this order, and only the arrival room differs.
    const std::vector<std::pair<int, int>> expected = {{8, 13}, {8, 12}, {8, 11}, {8, 10}, {8, 9}};
    EXPECT_EQ(cellsOf(left.getEdges()[0]), expected);
    EXPECT_EQ(cellsOf(right.getEdges()[0]), expected);
    EXPECT_EQ(left.getEdges()[0].getArriveRoomID(), 1);
    EXPECT_EQ(right.getEdges()[0].getArriveRoomID(), 0);
    for (int y = 10; y <= 12; ++y) {
        EXPECT_EQ(map.getMapByPos(8, y).getValue(), CELL_WAY);
    }
    EXPECT_EQ(map.getMapByPos(8, 9).getValue(), CELL_DOOR);
    // Door data holds the room the door is in, the room it leads to and the side it opens to. The
    // two doors of a corridor therefore mirror each other: 0 to 1 going right, 1 to 0 going left.
    EXPECT_EQ(map.getMapByPos(8, 9).getDoorData(), CDoorData(0, 1, DOOR_DIRECTION_RIGHT));
    EXPECT_EQ(map.getMapByPos(8, 13).getValue(), CELL_DOOR);
    EXPECT_EQ(map.getMapByPos(8, 13).getDoorData(), CDoorData(1, 0, DOOR_DIRECTION_LEFT));
}

TEST(Corridors, ADoorIsNeverChosenAgain) {
    CMap map = twoRoomsThreeColumnsApart();
    map.CreateWayToMap();
    const CRoomList& rooms = map.getRoomList();
    CPointPair next;
    // No earlier attempts are passed in, so row 8 can only be left out because its two cells are
    // doors in the map now. Among the remaining pairs at distance 4, row 7 comes last.
    getMinimumDistancePoints(map, rooms[0].getPoints(), rooms[1].getPoints(), next);
    ASSERT_FALSE(isUnsetPair(next));
    EXPECT_EQ(std::make_pair(next[0].getX(), next[0].getY()), std::make_pair(7, 9));
    EXPECT_EQ(std::make_pair(next[1].getX(), next[1].getY()), std::make_pair(7, 13));
    EXPECT_EQ(next[0].getRoomID(), 0);
    EXPECT_EQ(next[1].getRoomID(), 1);
}

TEST(Corridors, ACorridorMayRunAlongAnEarlierOne) {
    CMap map = twoRoomsThreeColumnsApart();
    // The way cell lies in the middle of the straight route. If the search treated it as blocked,
    // the corridor would have to bend around it and the list of cells would differ.
    map.getMapByPos(8, 11).setValue(CELL_WAY);
    map.CreateWayToMap();
    const std::vector<std::pair<int, int>> expected = {{8, 13}, {8, 12}, {8, 11}, {8, 10}, {8, 9}};
    EXPECT_EQ(cellsOf(map.getRoomList()[0].getEdges()[0]), expected);
    EXPECT_EQ(map.getMapByPos(8, 11).getValue(), CELL_WAY);
}

TEST(PairChoice, MinimumKeepsTheNearerAndGivesTiesToTheCandidate) {
    const CPointPair unset;
    const CPointPair near{CPoint(0, 0, 0), CPoint(0, 2, 1)};     // distance 2
    const CPointPair alsoNear{CPoint(5, 5, 0), CPoint(6, 6, 1)}; // distance 2
    const CPointPair far{CPoint(0, 0, 0), CPoint(9, 9, 1)};      // distance 18
    struct Case {
        CPointPair current, candidate, expected;
        const char* why;
    };
    const Case cases[] = {
        {unset, far, far, "unset current takes the candidate"},
        {near, unset, near, "unset candidate keeps current"},
        {near, far, near, "nearer current stays"},
        {far, near, near, "nearer candidate wins"},
        {near, alsoNear, alsoNear, "equal distance: the pair met last wins"},
        {unset, unset, unset, "nothing to choose"},
    };
    for (const Case& c : cases) {
        CPointPair out = c.current;
        // The output is also the first input, so Minimum has to give the right answer when both
        // are the same object. It must not clear or fill the output before it has compared the
        // distances.
        Minimum(out, out, c.candidate);
        EXPECT_EQ(out, c.expected) << c.why;
    }
    // The distance is the sum of the row and column differences: 4 + 7 = 11. It is not the
    // straight-line distance.
    EXPECT_EQ(getPointsDistance(CPoint(3, 9), CPoint(7, 2)), 11);
}

TEST(PairChoice, AttemptedPointsAreSkippedOnEitherSide) {
    CMap map = twoRoomsThreeColumnsApart();
    const CRoomList& rooms = map.getRoomList();
    // The first attempt used (8,9)-(8,13); a second attempt names (7,13) as its first point:
    // both points of both are excluded whichever list they come from.
    const CPointPair attempts[2] = {{CPoint(8, 9, 0), CPoint(8, 13, 1)},
                                    {CPoint(7, 13, 1), CPoint(0, 0, 3)}};
    CPointPair best;
    // With both attempts counted, row 8 is out on both sides and row 7 on the right side. The
    // point (7,9) is still free, but its nearest partner is now in row 6 at distance 5, so the
    // straight pair in row 6 at distance 4 wins. The point (0,0) belongs to neither list and
    // changes nothing.
    getMinimumDistancePoints(map, rooms[0].getPoints(), rooms[1].getPoints(), best, attempts, 2);
    EXPECT_EQ(std::make_pair(best[0].getX(), best[0].getY()), std::make_pair(6, 9));
    EXPECT_EQ(std::make_pair(best[1].getX(), best[1].getY()), std::make_pair(6, 13));
    // The last argument says how many entries of the array are used. With 1, the second entry is
    // ignored and row 7 is free again.
    getMinimumDistancePoints(map, rooms[0].getPoints(), rooms[1].getPoints(), best, attempts, 1);
    EXPECT_EQ(std::make_pair(best[0].getX(), best[0].getY()), std::make_pair(7, 9));
    // No usable point at all gives an unset pair.
    CPointList doors;
    doors.insertPoint(CPoint(8, 9, 0));
    // `best` still holds a pair from the call before, so this also checks that the function clears
    // it when it finds nothing.
    getMinimumDistancePoints(map, doors, rooms[1].getPoints(), best, attempts, 1);
    EXPECT_TRUE(isUnsetPair(best));
}

TEST(CorridorSearch, WidensItsBoxAroundAWallAndGivesUpWithoutChangingACell) {
    // The box starts one row above and below the doors and widens one row per restart: a
    // wall reaching two rows below the doors' box is passed on a later search, one that
    // spans the whole grid never is.
    struct Case {
        int blockerTop, blockerRows;
        bool joined;
    };
    // The doors are in row 13, so the first box covers rows 12 to 14. The first wall fills rows 7
    // to 16, and the way round it in row 17 comes into the box after three widenings. The second
    // wall ends in row 17, so row 18 is needed, one widening more. The third fills all 30 rows and
    // leaves no way.
    const Case cases[] = {{7, 10, true}, {0, 18, true}, {0, 30, false}};
    for (const Case& c : cases) {
        CMap map = roomsBehindAWall(c.blockerTop, c.blockerRows);
        const std::string before = describeFloor(map);
        const CPointPair pair{CPoint(13, 6, 0), CPoint(13, 14, 1)};
        const CPathData path = map.CreateWayByPointsByPoints(pair);
        if (!c.joined) {
            // A failed search is recognised by the arrival room -1 together with an empty path.
            EXPECT_EQ(path.getArriveRoomID(), -1);
            EXPECT_EQ(path.getPathLength(), 0u);
            EXPECT_EQ(describeFloor(map), before) << "a failed search changes no cell";
            continue;
        }
        ASSERT_EQ(path.getArriveRoomID(), 1) << "blocker rows " << c.blockerRows;
        const auto cells = cellsOf(path);
        EXPECT_EQ(cells.front(), std::make_pair(13, 14));
        EXPECT_EQ(cells.back(), std::make_pair(13, 6));
        int lowest = 0;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int step = std::abs(cells[i].first - cells[i - 1].first) +
                             std::abs(cells[i].second - cells[i - 1].second);
            EXPECT_EQ(step, 1) << "corridor cells are neighbours";
            lowest = std::max(lowest, cells[i].first);
        }
        // Row numbers grow downwards, so `lowest` is the largest row reached. It has to be the
        // first row past the wall, for example 7 + 10 = 17; a larger number would mean a detour.
        EXPECT_EQ(lowest, c.blockerTop + c.blockerRows) << "goes round just below the wall";
    }
}

TEST(CorridorSearch, MatchesThePlainSearchOnCrowdedGrids) {
    // Grids strewn with corridor and room cells make the search backtrack, widen its box and
    // give up: the fast search must carve exactly what the rules' plain search carves. (The
    // test draws from its own generator: building a map reseeds the game's.)
    std::mt19937 draw(2024);
    const auto below = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    int found = 0;
    int failed = 0;
    for (int round = 0; round < 400; ++round) {
        const int size = 12 + below(20);
        CMap map(size, 3);
        const int closed = 35 + 5 * (round % 2);  // room cells in percent, around the share
                                                  // at which searches start to fail
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                const int roll = below(100);
                // One fifth of the cells are corridor, `closed` percent belong to a room numbered
                // 5, and the rest are empty. Room 5 is neither end of the corridor, so its cells
                // are obstacles for both searches.
                map.getMapByPos(x, y).setValue(roll < 20 ? CELL_WAY : roll < 20 + closed ? 5 : CELL_EMPTY);
            }
        }
        const CPointPair pair{CPoint(below(size), below(size), 0), CPoint(below(size), below(size), 1)};
        if (getPairDistance(pair) < 2) {
            continue;  // doors of two rooms always have a cell between them
        }
        // The random filling may have put anything on the two door cells, so they are given to
        // rooms 0 and 1 here. This has to happen before the grid is copied, or the two searches
        // would start from different floors.
        map.getMapByPos(pair[0].getX(), pair[0].getY()).setValue(0);
        map.getMapByPos(pair[1].getX(), pair[1].getY()).setValue(1);
        CMap plain = map;
        const CPathData fast = map.CreateWayByPointsByPoints(pair);
        const CPathData expected = referenceCreateWay(plain, pair);
        ASSERT_EQ(fast.getArriveRoomID(), expected.getArriveRoomID()) << "round " << round;
        // Not just the result but each cell of the path has to agree, in order. Two routes of
        // equal length would not do, since the same dungeon has to come out of both searches.
        ASSERT_EQ(fast.getPath(), expected.getPath()) << "round " << round;
        ASSERT_EQ(describeFloor(map), describeFloor(plain)) << "round " << round;
        (fast.getArriveRoomID() == -1 ? failed : found) += 1;
    }
    std::printf("[ corridors ] %d found, %d given up\n", found, failed);
    // These limits guard the test itself: with other percentages or grid sizes nearly all rounds
    // could succeed or nearly all could fail, and one kind of outcome would go almost unchecked.
    EXPECT_GT(found, 50);
    EXPECT_GT(failed, 50);
}

TEST(CorridorSearch, AnUnsetPairCarvesNothing) {
    CMap map = twoRoomsThreeColumnsApart();
    const std::string before = describeFloor(map);
    EXPECT_EQ(map.CreateWayByPointsByPoints(CPointPair()).getArriveRoomID(), -1);
    EXPECT_EQ(describeFloor(map), before);
}

TEST(Reachability, DepthFirstOrderAndReachableRooms) {
    // The matrix has to be freed with DeleteMemory and the same size it was allocated with. Links
    // are entered in both directions, as the search treats them as two-way.
    int** adjacency = MemoryAllocation(6, 0);
    const std::pair<int, int> links[] = {{0, 4}, {4, 1}, {0, 2}, {3, 5}};
    for (const auto& [a, b] : links) {
        adjacency[a][b] = adjacency[b][a] = 1;
    }
    std::vector<int> visits;
    int count = 0;
    findRoomByDepthFirstSearch(adjacency, 6, 0, visits, count);
    // Neighbours are visited in order of their number, not in the order the links were entered.
    // From room 0 the search takes 2 first, which leads nowhere new, then 4, and from there 1.
    // Rooms 3 and 5 form a group of their own and are not counted.
    EXPECT_EQ(visits, (std::vector<int>{0, 2, 4, 1}));
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(isExistWay(adjacency, 6, 1, 2));
    EXPECT_TRUE(isExistWay(adjacency, 6, 5, 3));
    EXPECT_FALSE(isExistWay(adjacency, 6, 0, 5));
    // A room counts as reachable from itself, although its own entry in the matrix is 0.
    EXPECT_TRUE(isExistWay(adjacency, 6, 3, 3));
    DeleteMemory(adjacency, 6);
}

TEST(JoiningPass, TheSmallerComponentIsTheIslandAndTiesGoToTheSecondRoom) {
    // Rooms 0 and 1 are joined, room 2 is alone: whichever room is asked first, the island
    // is room 2's component and the corridor's second point lies in room 2.
    for (bool aloneFirst : {false, true}) {
        CMap map(40, 3);
        addRoom(map, 0, 2, 2, 5, 5);
        addRoom(map, 1, 2, 12, 5, 5);
        addRoom(map, 2, 20, 12, 5, 5);
        CPointPair first{CPoint(4, 6, 0), CPoint(4, 12, 1)};
        CPathData path = map.CreateWayByPointsByPoints(first);
        // The corridor is entered by hand here, once in each room's list with the other room as
        // its arrival, plus both matrix entries. ConnectTwoRooms needs this state to see rooms 0
        // and 1 as one group.
        map.getRoomList()[0].insertEdge(path);
        path.setArriveRoomID(0);
        map.getRoomList()[1].insertEdge(path);
        int** adjacency = MemoryAllocation(3, 0);
        adjacency[0][1] = adjacency[1][0] = 1;
        CPointPair attempts[CMap::kConnectAttempts];
        const CRoom& a = map.getRoomList()[aloneFirst ? 2 : 0];
        const CRoom& b = map.getRoomList()[aloneFirst ? 0 : 2];
        EXPECT_TRUE(map.ConnectTwoRooms(adjacency, a, b, attempts, 0));
        EXPECT_EQ(attempts[0][1].getRoomID(), 2);
        // Rooms 1 and 2 share columns 12 to 16, so a straight line between them covers 14 rows (6
        // to 20). From room 0 at least 6 more columns would be added. The corridor thus starts at
        // room 1, although the call names room 0.
        EXPECT_EQ(attempts[0][0].getRoomID(), 1) << "room 1 is nearer than room 0";
        // The new link is entered for the rooms the corridor really joins, 1 and 2, in both
        // directions. Later reachability checks rely on that.
        EXPECT_EQ(adjacency[1][2], 1);
        EXPECT_EQ(adjacency[2][1], 1);
        EXPECT_TRUE(map.getRoomList()[2].isExistEdge(1));
        EXPECT_TRUE(map.getRoomList()[1].isExistEdge(2));
        DeleteMemory(adjacency, 3);
    }
    // Two lone rooms: equal lists, so the second room's list is the island.
    CMap map = twoRoomsThreeColumnsApart();
    int** adjacency = MemoryAllocation(2, 0);
    CPointPair attempts[CMap::kConnectAttempts];
    // Room 1 is passed first and room 0 second. With one room in each group, the second argument
    // decides, and the corridor's second point lies in room 0.
    EXPECT_TRUE(map.ConnectTwoRooms(adjacency, map.getRoomList()[1], map.getRoomList()[0],
                                    attempts, 0));
    EXPECT_EQ(attempts[0][1].getRoomID(), 0);
    EXPECT_EQ(attempts[0][0].getRoomID(), 1);
    DeleteMemory(adjacency, 2);
}

TEST(JoiningPass, ARoomThatIsNotOnTheFloorJoinsNothing) {
    // Its component is empty, so there is no island room to join: the attempt records an
    // unset pair and changes no cell.
    for (int stranger : {-1, 7}) {
        CMap map = twoRoomsThreeColumnsApart();
        const std::string before = describeFloor(map);
        int** adjacency = MemoryAllocation(2, 0);
        CPointPair attempts[CMap::kConnectAttempts];
        // The slot is filled with a usable pair beforehand, so the check below shows that the call
        // overwrites it and does not merely leave it empty.
        attempts[0] = {CPoint(1, 1, 0), CPoint(2, 2, 1)};
        const CRoom outsider(stranger, 20, 20, 5, 5);
        EXPECT_FALSE(map.ConnectTwoRooms(adjacency, outsider, map.getRoomList()[0], attempts, 0));
        EXPECT_TRUE(isUnsetPair(attempts[0])) << "room " << stranger;
        EXPECT_EQ(describeFloor(map), before);
        EXPECT_EQ(adjacency[0][1] + adjacency[1][0], 0);
        DeleteMemory(adjacency, 2);
    }
}

TEST(JoiningPass, FailedAttemptsChooseFreshPointsAndLeaveTheRoomsUnjoined) {
    CMap map = roomsBehindAWall(0, 30);
    int** adjacency = MemoryAllocation(2, 0);
    CPointPair attempts[CMap::kConnectAttempts];
    std::set<std::pair<int, int>> used;
    // Each call gets the number of attempts made so far and skips the points of those pairs. The
    // wall spans the grid, so all calls fail, and the four pairs must name eight different points.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(map.ConnectTwoRooms(adjacency, map.getRoomList()[0], map.getRoomList()[1],
                                         attempts, i));
        ASSERT_FALSE(isUnsetPair(attempts[i]));
        for (const CPoint& p : attempts[i]) {
            EXPECT_TRUE(used.insert({p.getX(), p.getY()}).second) << "attempt " << i;
        }
    }
    DeleteMemory(adjacency, 2);

    CMap whole = roomsBehindAWall(0, 30);
    const std::string before = describeFloor(whole);
    // The passes have to stop by themselves when no corridor is possible. The two rooms stay
    // apart, no door or way cell is left behind from the failed tries, and the caller learns of it
    // through everyRoomJoined.
    whole.CreateWayToMap();
    whole.CheckWayForSource();
    EXPECT_EQ(describeFloor(whole), before);
    EXPECT_FALSE(everyRoomJoined(whole));
}

}  // namespace
