// Whole floors over many seeds: the rules every generated floor keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "core/GameClock.h"
#include "dungeon/CMap.h"
#include "dungeon/CRoomEventList.h"
#include "dungeon/support/FloorSummary.h"
#include "dungeon/support/ReferenceFloor.h"
#include "model/CDropItemList.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
#if defined(NDEBUG)
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif
// Debug and sanitizer builds (CI) sweep fewer seeds to keep the run short.
constexpr bool kOptimized = kReleaseBuild && !kSanitized;

// Seeds per sweep; MURKVALE_FLOOR_SEEDS overrides (for long runs by hand).
int seedCount(int optimized, int slow) {
    if (const char* text = std::getenv("MURKVALE_FLOOR_SEEDS")) {
        return std::max(1, std::atoi(text));
    }
    return kOptimized ? optimized : slow;
}

constexpr long kFirstSeed = 1766448000;  // a clock value of this era

struct Rect {
    int top, left, bottom, right;
};
Rect rectOf(const CRoom& room) {
    return {room.getX(), room.getY(), room.getX() + room.getSizeX() - 1,
            room.getY() + room.getSizeY() - 1};
}
bool isCorner(const Rect& r, int x, int y) {
    return (x == r.top || x == r.bottom) && (y == r.left || y == r.right);
}
bool onBorder(const Rect& r, int x, int y) {
    return x >= r.top && x <= r.bottom && y >= r.left && y <= r.right &&
           (x == r.top || x == r.bottom || y == r.left || y == r.right);
}
// The wall a door sits in, as the direction its corridor leaves.
DOOR_DIRECTION wallSide(const Rect& r, int x, int y) {
    if (x == r.top) return DOOR_DIRECTION_UP;
    if (x == r.bottom) return DOOR_DIRECTION_DOWN;
    if (y == r.left) return DOOR_DIRECTION_LEFT;
    if (y == r.right) return DOOR_DIRECTION_RIGHT;
    return DOOR_DIRECTION_NONE;
}
CPoint besideDoor(const CPoint& door, DOOR_DIRECTION direction) {
    switch (direction) {
        case DOOR_DIRECTION_UP: return CPoint(door.getX() - 1, door.getY());
        case DOOR_DIRECTION_DOWN: return CPoint(door.getX() + 1, door.getY());
        case DOOR_DIRECTION_LEFT: return CPoint(door.getX(), door.getY() - 1);
        case DOOR_DIRECTION_RIGHT: return CPoint(door.getX(), door.getY() + 1);
        default: return CPoint();
    }
}

CRoomEventList eventCatalogue() {
    CRoomEventList list;
    list.insertRoomEvent(CRoomEvent(1, "Goblins", ROOM_EVENT_MONSTER, ROOM_EVENT_EFFECT_NONE, 0, 0, 0, 2, 0, -1));
    list.insertRoomEvent(CRoomEvent(2, "Spear Trap", ROOM_EVENT_TRAP, ROOM_EVENT_EFFECT_ACROSS, 10, 0, 0, 0, 0, -1));
    list.insertRoomEvent(CRoomEvent(3, "Old Chest", ROOM_EVENT_ITEM_BOX, ROOM_EVENT_EFFECT_NONE, 0, 0, 20, 0, 0, -1));
    list.insertRoomEvent(CRoomEvent(4, "Warden", ROOM_EVENT_BOSS, ROOM_EVENT_EFFECT_NONE, 0, 0, 0, 1, 1, -1));
    return list;
}

// Checks one floor; returns whether every room reaches every other one.
bool checkFloor(const CMap& map, long seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const CRoomList& rooms = map.getRoomList();
    const int count = static_cast<int>(rooms.size());
    EXPECT_EQ(count, 60);
    std::vector<Rect> rects;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(rooms[static_cast<std::size_t>(i)].getID(), i);
        rects.push_back(rectOf(rooms[static_cast<std::size_t>(i)]));
        const Rect& r = rects.back();
        EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom < 75 && r.right < 75);
    }
    // The empty ring: a room grown by one cell meets no other room (no shared cells either).
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            const Rect& p = rects[static_cast<std::size_t>(a)];
            const Rect& q = rects[static_cast<std::size_t>(b)];
            const bool apart = p.bottom + 1 < q.top || q.bottom + 1 < p.top ||
                               p.right + 1 < q.left || q.right + 1 < p.left;
            if (!apart) {
                ADD_FAILURE() << "rooms " << a << " and " << b << " touch";
                return false;
            }
        }
    }
    // Room cells hold their id; only wall cells (never corners) became doors; the centres of
    // the first and last room are the entrance and the exit.
    for (int i = 0; i < count; ++i) {
        const Rect& r = rects[static_cast<std::size_t>(i)];
        const CRoom& room = rooms[static_cast<std::size_t>(i)];
        for (int x = r.top; x <= r.bottom; ++x) {
            for (int y = r.left; y <= r.right; ++y) {
                const CMapData& cell = map.getMapByPos(x, y);
                if (x == room.getCenterX() && y == room.getCenterY() && (i == 0 || i == count - 1)) {
                    EXPECT_EQ(cell.getValue(), i == 0 ? CELL_ENTRANCE : CELL_EXIT);
                } else if (cell.getValue() == CELL_DOOR) {
                    EXPECT_TRUE(onBorder(r, x, y) && !isCorner(r, x, y)) << "door at " << x << "," << y;
                    EXPECT_EQ(cell.getDoorData().getID1(), i);
                    EXPECT_EQ(cell.getDoorData().getDirection(), wallSide(r, x, y));
                } else {
                    EXPECT_EQ(cell.getValue(), i) << "cell " << x << "," << y;
                }
            }
        }
    }
    // Corridor records: twice each, arrive ids pointing at each other, same cells; path order
    // B (door in the arrival room of the first record), corridor cells, A.
    std::map<std::vector<std::pair<int, int>>, std::vector<std::pair<int, int>>> byCells;
    std::map<std::vector<std::pair<int, int>>, int> startsInArrival;  // records whose path starts in their arrive room
    std::map<std::pair<int, int>, int> doorUse;
    for (const CRoom& room : rooms) {
        for (const CPathData& edge : room.getEdges()) {
            const std::vector<CPoint>& path = edge.getPath();
            if (path.size() < 3) {
                ADD_FAILURE() << "corridor of room " << room.getID() << " too short";
                return false;
            }
            std::vector<std::pair<int, int>> cells;
            for (std::size_t k = 0; k < path.size(); ++k) {
                cells.push_back({path[k].getX(), path[k].getY()});
                if (k > 0) {
                    EXPECT_EQ(std::abs(path[k].getX() - path[k - 1].getX()) +
                                  std::abs(path[k].getY() - path[k - 1].getY()), 1);
                }
                if (k > 0 && k + 1 < path.size()) {
                    EXPECT_EQ(map.getMapByPos(path[k].getX(), path[k].getY()).getValue(), CELL_WAY);
                }
            }
            byCells[cells].push_back({room.getID(), edge.getArriveRoomID()});
            startsInArrival[cells] += path.front().getRoomID() == edge.getArriveRoomID() ? 1 : 0;
            // Door data of both ends: each points at the other's room, and the cell on the
            // door's side is the corridor's neighbouring cell.
            const CPoint& b = path.front();
            const CPoint& a = path.back();
            const CDoorData& doorB = map.getMapByPos(b.getX(), b.getY()).getDoorData();
            const CDoorData& doorA = map.getMapByPos(a.getX(), a.getY()).getDoorData();
            EXPECT_EQ(map.getMapByPos(b.getX(), b.getY()).getValue(), CELL_DOOR);
            EXPECT_EQ(map.getMapByPos(a.getX(), a.getY()).getValue(), CELL_DOOR);
            EXPECT_EQ(doorB.getID1(), b.getRoomID());
            EXPECT_EQ(doorB.getID2(), a.getRoomID());
            EXPECT_EQ(doorA.getID1(), a.getRoomID());
            EXPECT_EQ(doorA.getID2(), b.getRoomID());
            EXPECT_TRUE(besideDoor(b, doorB.getDirection()).isSameCell(path[1]));
            EXPECT_TRUE(besideDoor(a, doorA.getDirection()).isSameCell(path[path.size() - 2]));
            const std::set<int> ends{a.getRoomID(), b.getRoomID()};
            EXPECT_EQ(ends, (std::set<int>{room.getID(), edge.getArriveRoomID()}));
            ++doorUse[{a.getX(), a.getY()}];
            ++doorUse[{b.getX(), b.getY()}];
        }
    }
    for (const auto& [cells, owners] : byCells) {
        if (owners.size() != 2) {
            ADD_FAILURE() << "a corridor is recorded " << owners.size() << " times, not twice";
            return false;
        }
        EXPECT_EQ(owners[0].first, owners[1].second);
        EXPECT_EQ(owners[0].second, owners[1].first);
        // B first: the room that made the corridor records it arriving where the path starts.
        EXPECT_EQ(startsInArrival[cells], 1);
    }
    int doorCells = 0;
    for (int x = 0; x < 75; ++x) {
        for (int y = 0; y < 75; ++y) {
            if (map.getMapByPos(x, y).getValue() == CELL_DOOR) {
                ++doorCells;
                EXPECT_EQ((doorUse[{x, y}]), 2) << "door " << x << "," << y << " ends one corridor";
            }
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(doorCells), byCells.size() * 2);
    // Events: none in the first and last room, at most one elsewhere, never a boss; only
    // item boxes hold an item.
    for (const CRoom& room : rooms) {
        const CRoomEventList& events = room.getEventList();
        EXPECT_GE(events.size(), 1u);
        EXPECT_LE(events.size(), 2u);
        if (room.getID() == 0 || room.getID() == count - 1) {
            EXPECT_EQ(events.size(), 1u);
        }
        const bool itemBox = events.size() == 2 && events[1].getType() == ROOM_EVENT_ITEM_BOX;
        if (events.size() == 2) {
            EXPECT_NE(events[1].getType(), ROOM_EVENT_BOSS);
            EXPECT_NE(events[1].getID(), 0);
        }
        if (!itemBox) {
            EXPECT_EQ(room.getDropItemID(), -1);
        }
    }
    return everyRoomJoined(map);
}

TEST(FloorProperties, EveryFloorKeepsTheRules) {
    const int seeds = seedCount(3000, 300);
    const CRoomEventList events = eventCatalogue();
    CDropItemList drops;
    drops.insertDropItem(CDropItem(1, 11, 40));
    drops.insertDropItem(CDropItem(2, 12, 90));
    int unjoined = 0;
    for (int i = 0; i < seeds; ++i) {
        const long seed = kFirstSeed + i * 7919L;
        CMap map;
        buildFloor(map, seed);
        map.CreateRoomEvent(events, drops);
        if (!checkFloor(map, seed)) {
            ++unjoined;
        }
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    const double share = 100.0 * unjoined / seeds;
    std::printf("[ floors    ] %d of %d floors (%.2f %%) kept a pair of rooms unjoined\n",
                unjoined, seeds, share);
    ::testing::Test::RecordProperty("unjoined_floors", unjoined);
    ::testing::Test::RecordProperty("floors", seeds);
    EXPECT_LT(share, 10.0) << "unjoined floors should stay rare";
}

TEST(FloorProperties, FastPassesChooseExactlyWhatThePlainPassesChoose) {
    const int seeds = seedCount(80, 5);
    for (int i = 0; i < seeds; ++i) {
        const long seed = 1700000000L + i * 104729L;
        CMap fast;
        buildFloor(fast, seed, false);
        CMap plain;
        buildFloor(plain, seed, true);
        ASSERT_EQ(describeFloor(fast), describeFloor(plain)) << "seed " << seed;
    }
}

TEST(FloorProperties, FastPassesMatchThePlainPassesWhenCorridorsFail) {
    // Small floors with rock strewn with closed cells: many searches fail, so the joining pass
    // goes through its attempt list, skips attempted points and leaves rooms unjoined.
    std::mt19937 draw(77);
    int unjoined = 0;
    const int floors = seedCount(60, 12);
    for (int i = 0; i < floors; ++i) {
        const long seed = 1766448000L + i;
        const unsigned blockedPercent = 10 + draw() % 30;
        CMap fast;
        GameClock::fix(seed);
        fast.initMap(40, 3);
        GameClock::release();
        fast.CreateRoomToMap(14);
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 40; ++y) {
                if (fast.getMapByPos(x, y).getValue() == CELL_EMPTY && draw() % 100 < blockedPercent) {
                    fast.getMapByPos(x, y).setValue(CELL_EXIT);  // closed to corridors
                }
            }
        }
        CMap plain = fast;
        fast.CreateWayToMap();
        fast.CheckWayForSource();
        referenceCreateWayToMap(plain);
        referenceCheckWayForSource(plain);
        ASSERT_EQ(describeFloor(fast), describeFloor(plain)) << "floor " << i;
        unjoined += everyRoomJoined(fast) ? 0 : 1;
    }
    std::printf("[ floors    ] %d of %d blocked floors kept rooms unjoined\n", unjoined, floors);
    EXPECT_GT(unjoined, floors / 10) << "the floors must really keep rooms apart";
}

}  // namespace
