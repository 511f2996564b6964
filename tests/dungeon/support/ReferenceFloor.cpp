/*
 * Carves corridors step by step in a plain way, as a measure for CMap's own passes, and builds
 * whole floors from a fixed clock. buildFloor places the rooms, runs either the two reference
 * passes or CMap's, and then sets the entrance. The first reference pass links each room to its
 * closest room not yet linked to it; the second joins rooms that still cannot reach each other.
 * Both carve with referenceCreateWay and record the corridor in both rooms. Each corridor changes
 * the map for the next, so the order of the loops is part of the result.
 */
#include "dungeon/support/ReferenceFloor.h"

#include <algorithm>
#include <vector>

#include "core/GameClock.h"
#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/PointPairSearch.h"
#include "dungeon/RoomReachability.h"

namespace {

// Tells on which side of the door the cell lies. x is the row, so for door (4,2) the cell (5,2) is
// DOWN. A cell that is not directly beside the door gives NONE.
DOOR_DIRECTION sideOf(const CPoint& door, const CPoint& cell) {
    if (cell.getX() == door.getX() - 1 && cell.getY() == door.getY()) return DOOR_DIRECTION_UP;
    if (cell.getX() == door.getX() + 1 && cell.getY() == door.getY()) return DOOR_DIRECTION_DOWN;
    if (cell.getX() == door.getX() && cell.getY() == door.getY() - 1) return DOOR_DIRECTION_LEFT;
    if (cell.getX() == door.getX() && cell.getY() == door.getY() + 1) return DOOR_DIRECTION_RIGHT;
    return DOOR_DIRECTION_NONE;
}

}  // namespace

// Depth-first search with backtracking from a to b inside a limited window. The map is changed
// only once b has been reached; a failed search returns an empty path whose arrival room is -1,
// which callers test for. The finished path runs from b back to a.
CPathData referenceCreateWay(CMap& map, const CPointPair& pair) {
    CPathData result;
    const CPoint& a = pair[0];
    const CPoint& b = pair[1];
    const int size = map.getMapSize();
    int** visited = MemoryAllocation(size, 0);
    visited[a.getX()][a.getY()] = 1;
    std::vector<CPoint> stack;
    CPoint current = a;
    int restarts = 0;
    // The window is the rectangle around both doors, one cell wider on each side and cut off at
    // the map's edge. Doors (4,2) and (8,2) give rows 3 to 9 and columns 1 to 3.
    int minRow = std::max(0, std::min(a.getX(), b.getX()) - 1);
    int minCol = std::max(0, std::min(a.getY(), b.getY()) - 1);
    int maxRow = std::min(size - 1, std::max(a.getX(), b.getX()) + 1);
    int maxCol = std::min(size - 1, std::max(a.getY(), b.getY()) + 1);
    const auto open = [&](int x, int y, bool targetAllowed) {
        if (x < minRow || x > maxRow || y < minCol || y > maxCol || visited[x][y] != 0) {
            return false;
        }
        // The target is neither rock nor corridor, so it can be entered only by a move that allows
        // it.
        const int value = map.getMapByPos(x, y).getValue();
        return value == CELL_EMPTY || value == CELL_WAY ||
               (targetAllowed && x == b.getX() && y == b.getY());
    };
    while (!current.isSameCell(b)) {
        const int x = current.getX();
        const int y = current.getY();
        struct Move {
            int x, y;
            bool targetAllowed;
        };
        // The first open move is taken, so this order shapes the corridor. While the row differs,
        // down is tried before up, even if b lies above. Right is offered only while b is further
        // right; left is offered each time.
        std::vector<Move> moves;
        if (x != b.getX()) {
            moves.push_back({x + 1, y, true});
            moves.push_back({x - 1, y, true});
        }
        if (y < b.getY()) {
            moves.push_back({x, y + 1, true});
        }
        moves.push_back({x, y - 1, true});
        moves.push_back({x + 1, y, false});
        moves.push_back({x - 1, y, false});
        bool stepped = false;
        for (const Move& move : moves) {
            if (open(move.x, move.y, move.targetAllowed)) {
                // The stack holds the way from a to the cell before the current one. Cells stay
                // marked when the search steps back, so a dead end is not entered twice.
                stack.push_back(current);
                current = CPoint(move.x, move.y);
                visited[move.x][move.y] = 1;
                stepped = true;
                break;
            }
        }
        if (stepped) {
            continue;
        }
        if (!stack.empty()) {
            current = stack.back();
            stack.pop_back();
            continue;
        }
        // Six searches in all: the first and five restarts, each after trying to widen the window.
        if (restarts == 5) {
            DeleteMemory(visited, size);
            return result;
        }
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) {
                visited[i][j] = 0;
            }
        }
        visited[a.getX()][a.getY()] = 1;
        current = a;
        // The two lower limits move together or not at all: with minRow 1 and minCol 8 both stay.
        // The upper limits follow the same rule at the far edge.
        if (minRow > 1 && minCol > 1) {
            --minRow;
            --minCol;
        }
        if (maxRow + 1 < size && maxCol + 1 < size) {
            ++maxRow;
            ++maxCol;
        }
        ++restarts;
    }
    // b is not on the stack, because the search stops on reaching it, so it is added by hand.
    result.insertPath(b);
    result.setArriveRoomID(b.getRoomID());
    CPoint lastAppended;
    bool first = true;
    while (!stack.empty()) {
        const CPoint taken = stack.back();
        stack.pop_back();
        // This also turns the start door into corridor for a moment; both doors get CELL_DOOR
        // after the loop.
        map.getMapByPos(taken.getX(), taken.getY()).setValue(CELL_WAY);
        // The first cell taken off the stack is the neighbour of b and so decides which way that
        // door faces.
        if (first) {
            map.getMapByPos(b.getX(), b.getY())
                .setDoorData(CDoorData(b.getRoomID(), a.getRoomID(), sideOf(b, taken)));
            first = false;
        }
        if (taken.isSameCell(a)) {
            map.getMapByPos(a.getX(), a.getY())
                .setDoorData(CDoorData(a.getRoomID(), b.getRoomID(), sideOf(a, lastAppended)));
            break;
        }
        result.insertPath(taken);
        lastAppended = taken;
    }
    result.insertPath(a);
    map.getMapByPos(a.getX(), a.getY()).setValue(CELL_DOOR);
    map.getMapByPos(b.getX(), b.getY()).setValue(CELL_DOOR);
    DeleteMemory(visited, size);
    return result;
}

namespace {

void recordBoth(CMap& map, const CPointPair& best, const CPathData& path) {
    CRoomList& rooms = map.getRoomList();
    rooms.getRoomByID(best[0].getRoomID())->insertEdge(path);
    // The second room gets the same cells in the same order, from best[1] to best[0]; only the
    // arrival room differs.
    CPathData back = path;
    back.setArriveRoomID(best[0].getRoomID());
    rooms.getRoomByID(best[1].getRoomID())->insertEdge(back);
}

void referenceConnect(CMap& map, int** adjacency, int roomR, int roomS, CPointPair* attempts,
                      int i) {
    CRoomList& rooms = map.getRoomList();
    const int count = static_cast<int>(rooms.size());
    std::vector<int> fromR;
    std::vector<int> fromS;
    int visited = 0;
    findRoomByDepthFirstSearch(adjacency, count, roomR, fromR, visited);
    findRoomByDepthFirstSearch(adjacency, count, roomS, fromS, visited);
    // The smaller group is the island; with equal sizes it is the group of roomS. Each room
    // outside it is then paired with each room in it, so best[0] lies outside and best[1] on the
    // island.
    const std::vector<int>& island = fromR.size() < fromS.size() ? fromR : fromS;
    CPointPair best;
    for (int o = 0; o < count; ++o) {
        bool inIsland = false;
        for (int id : island) {
            inIsland = inIsland || id == o;
        }
        if (inIsland) {
            continue;
        }
        for (int id : island) {
            CPointPair pair;
            getMinimumDistancePoints(map, rooms.getPointsByRoomID(o), rooms.getPointsByRoomID(id),
                                     pair, attempts, i);
            Minimum(best, best, pair);
        }
    }
    // Stored before carving, so a pair that cannot be carved is also on record for the next
    // attempt.
    attempts[i] = best;
    if (isUnsetPair(best)) {
        return;
    }
    CPathData path = referenceCreateWay(map, best);
    if (path.getArriveRoomID() == -1) {
        return;
    }
    recordBoth(map, best, path);
    // Set both ways, so that the caller's next isExistWay test sees the new link.
    adjacency[best[0].getRoomID()][best[1].getRoomID()] = 1;
    adjacency[best[1].getRoomID()][best[0].getRoomID()] = 1;
}

}  // namespace

void referenceCreateWayToMap(CMap& map) {
    CRoomList& rooms = map.getRoomList();
    for (std::size_t p = 0; p < rooms.size(); ++p) {
        CPointPair best;
        const CPointList own = rooms[p].getPoints();
        for (std::size_t q = 0; q < rooms.size(); ++q) {
            // Corridors are recorded in both rooms, so one that an earlier room made to this room
            // counts here, and the search moves on to another room.
            if (q == p || rooms[p].isExistEdge(rooms[q].getID())) {
                continue;
            }
            CPointPair pair;
            getMinimumDistancePoints(map, own, rooms[q].getPoints(), pair);
            Minimum(best, best, pair);
        }
        if (isUnsetPair(best)) {
            continue;
        }
        const CPathData path = referenceCreateWay(map, best);
        if (path.getArriveRoomID() != -1) {
            recordBoth(map, best, path);
        }
    }
}

void referenceCheckWayForSource(CMap& map) {
    CRoomList& rooms = map.getRoomList();
    const int count = static_cast<int>(rooms.size());
    int** adjacency = MemoryAllocation(count, 0);
    for (const CRoom& room : rooms) {
        for (const CPathData& edge : room.getEdges()) {
            adjacency[room.getID()][edge.getArriveRoomID()] = 1;
        }
    }
    // The slots are reused for each pair of rooms and filled again from slot 0.
    CPointPair attempts[CMap::kConnectAttempts];
    for (int r = 0; r < count; ++r) {
        for (int s = r + 1; s < count; ++s) {
            // Reachability is tested before each attempt, so rooms already joined, even by way of
            // others, cost no attempt.
            for (int i = 0; !isExistWay(adjacency, count, r, s) && i < CMap::kConnectAttempts; ++i) {
                referenceConnect(map, adjacency, r, s, attempts, i);
            }
        }
    }
    DeleteMemory(adjacency, count);
}

void buildFloor(CMap& map, long seedTime, bool reference) {
    // The clock is fixed before the first generating call and released after the last, so an equal
    // seedTime gives an equal floor and later code sees the normal clock.
    GameClock::fix(seedTime);
    map.initMap(75, 3);
    map.CreateRoomToMap(60);
    // The rooms come from the same calls in both cases, so a difference between the two floors
    // points to the corridor passes.
    if (reference) {
        referenceCreateWayToMap(map);
        referenceCheckWayForSource(map);
    } else {
        map.CreateWayToMap();
        map.CheckWayForSource();
    }
    map.CreateEntrance();
    GameClock::release();
}
