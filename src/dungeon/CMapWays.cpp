// Corridors: the bounded depth-first corridor search, the two joining passes and the
// choice of door pairs. The choices follow the documented order exactly; the cheaper parts
// (pruned room pairs, reused buffers, component labels) never change which pair wins.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/PointPairSearch.h"
#include "dungeon/RoomReachability.h"

namespace {

DOOR_DIRECTION directionOf(const CPoint& from, const CPoint& to) {
    if (to.getX() == from.getX() - 1 && to.getY() == from.getY()) {
        return DOOR_DIRECTION_UP;
    }
    if (to.getX() == from.getX() + 1 && to.getY() == from.getY()) {
        return DOOR_DIRECTION_DOWN;
    }
    if (to.getX() == from.getX() && to.getY() == from.getY() - 1) {
        return DOOR_DIRECTION_LEFT;
    }
    if (to.getX() == from.getX() && to.getY() == from.getY() + 1) {
        return DOOR_DIRECTION_RIGHT;
    }
    return DOOR_DIRECTION_NONE;
}

// Union-find over room ids with component sizes: which rooms the corridor records join.
class RoomComponents {
public:
    explicit RoomComponents(int count)
        : parent_(static_cast<std::size_t>(count)), size_(static_cast<std::size_t>(count), 1) {
        for (int i = 0; i < count; ++i) {
            parent_[static_cast<std::size_t>(i)] = i;
        }
    }
    int find(int id) {
        while (parent_[static_cast<std::size_t>(id)] != id) {
            int& up = parent_[static_cast<std::size_t>(id)];
            up = parent_[static_cast<std::size_t>(up)];
            id = up;
        }
        return id;
    }
    void join(int a, int b) {
        a = find(a);
        b = find(b);
        if (a != b) {
            parent_[static_cast<std::size_t>(a)] = b;
            size_[static_cast<std::size_t>(b)] += size_[static_cast<std::size_t>(a)];
        }
    }
    int sizeOf(int id) { return size_[static_cast<std::size_t>(find(id))]; }

private:
    std::vector<int> parent_;
    std::vector<int> size_;
};

// Rooms joined to each room, ascending: the rows of the adjacency matrix as lists, so that a
// depth-first walk visits neighbours in the same order as a scan of the matrix row.
class RoomNeighbours {
public:
    explicit RoomNeighbours(int count) : lists_(static_cast<std::size_t>(count)) {}
    void link(int a, int b) {
        insertSorted(lists_[static_cast<std::size_t>(a)], b);
        insertSorted(lists_[static_cast<std::size_t>(b)], a);
    }
    // Rooms reachable from start in depth-first order (findRoomByDepthFirstSearch's order).
    void depthFirst(int start, std::vector<int>& order, std::vector<char>& listed) const {
        order.clear();
        listed.assign(lists_.size(), 0);
        visit(start, order, listed);
    }

private:
    static void insertSorted(std::vector<int>& list, int id) {
        const auto it = std::lower_bound(list.begin(), list.end(), id);
        if (it == list.end() || *it != id) {
            list.insert(it, id);
        }
    }
    void visit(int room, std::vector<int>& order, std::vector<char>& listed) const {
        listed[static_cast<std::size_t>(room)] = 1;
        order.push_back(room);
        for (int next : lists_[static_cast<std::size_t>(room)]) {
            if (listed[static_cast<std::size_t>(next)] == 0) {
                visit(next, order, listed);
            }
        }
    }
    std::vector<std::vector<int>> lists_;
};

}  // namespace

CPathData CMap::CreateWayByPointsByPoints(const CPointPair& pair) {
    CPathData result;
    const CPoint& a = pair[0];
    const CPoint& b = pair[1];
    // An unset pair (no qualifying doors were left) or a point off the grid has no corridor.
    if (isUnsetPair(pair) || !isInside(a.getX(), a.getY()) || !isInside(b.getX(), b.getY()) ||
        a.isSameCell(b)) {
        return result;
    }
    const std::size_t cells = static_cast<std::size_t>(mapSize_) * static_cast<std::size_t>(mapSize_);
    if (visitedStamp_.size() != cells) {
        visitedStamp_.assign(cells, 0);
        currentStamp_ = 0;
    }
    const auto cellIndex = [this](int x, int y) {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(mapSize_) +
               static_cast<std::size_t>(y);
    };
    // A new stamp clears every visited mark at once.
    const auto clearMarks = [this]() {
        if (currentStamp_ == INT_MAX) {
            std::fill(visitedStamp_.begin(), visitedStamp_.end(), 0);
            currentStamp_ = 0;
        }
        ++currentStamp_;
    };

    int minRow = std::max(0, std::min(a.getX(), b.getX()) - 1);
    int minCol = std::max(0, std::min(a.getY(), b.getY()) - 1);
    int maxRow = std::min(mapSize_ - 1, std::max(a.getX(), b.getX()) + 1);
    int maxCol = std::min(mapSize_ - 1, std::max(a.getY(), b.getY()) + 1);

    clearMarks();
    visitedStamp_[cellIndex(a.getX(), a.getY())] = currentStamp_;
    std::vector<CPoint>& stack = searchStack_;
    stack.clear();
    int curX = a.getX();
    int curY = a.getY();
    int restarts = 0;
    const int bx = b.getX();
    const int by = b.getY();

    const auto isOpen = [&](int x, int y, bool allowTarget) {
        if (x < minRow || x > maxRow || y < minCol || y > maxCol) {
            return false;
        }
        if (visitedStamp_[cellIndex(x, y)] == currentStamp_) {
            return false;
        }
        const int value = grid_[x][y].getValue();
        return value == CELL_EMPTY || value == CELL_WAY || (allowTarget && x == bx && y == by);
    };

    while (curX != bx || curY != by) {
        int nextX = 0;
        int nextY = 0;
        bool found = false;
        const auto tryMove = [&](int x, int y, bool allowTarget) {
            if (!found && isOpen(x, y, allowTarget)) {
                nextX = x;
                nextY = y;
                found = true;
            }
        };
        if (curX != bx) {
            tryMove(curX + 1, curY, true);
            tryMove(curX - 1, curY, true);
        }
        if (curY < by) {
            tryMove(curX, curY + 1, true);
        }
        tryMove(curX, curY - 1, true);
        tryMove(curX + 1, curY, false);
        tryMove(curX - 1, curY, false);

        if (found) {
            stack.push_back(stack.empty() ? a : CPoint(curX, curY));
            curX = nextX;
            curY = nextY;
            visitedStamp_[cellIndex(curX, curY)] = currentStamp_;
        } else if (!stack.empty()) {
            curX = stack.back().getX();
            curY = stack.back().getY();
            stack.pop_back();
        } else {
            if (restarts == kSearchRestarts) {
                return result;
            }
            clearMarks();
            visitedStamp_[cellIndex(a.getX(), a.getY())] = currentStamp_;
            curX = a.getX();
            curY = a.getY();
            if (minRow > 1 && minCol > 1) {
                --minRow;
                --minCol;
            }
            if (maxRow + 1 < mapSize_ && maxCol + 1 < mapSize_) {
                ++maxRow;
                ++maxCol;
            }
            ++restarts;
        }
    }

    // Carve from B's side back to A: path B, corridor cells, A.
    result.reservePath(stack.size() + 1);
    result.insertPath(b);
    result.setArriveRoomID(b.getRoomID());
    const CPoint* lastCorridor = nullptr;
    for (std::size_t i = stack.size(); i-- > 0;) {
        const CPoint& taken = stack[i];
        grid_[taken.getX()][taken.getY()].setValue(CELL_WAY);
        if (i + 1 == stack.size()) {
            grid_[bx][by].setDoorData(
                CDoorData(b.getRoomID(), a.getRoomID(), directionOf(b, taken)));
        }
        if (i == 0) {
            const CPoint& beside = lastCorridor != nullptr ? *lastCorridor : b;
            grid_[a.getX()][a.getY()].setDoorData(
                CDoorData(a.getRoomID(), b.getRoomID(), directionOf(a, beside)));
            break;
        }
        result.insertPath(CPoint(taken.getX(), taken.getY()));
        lastCorridor = &taken;
    }
    result.insertPath(a);
    grid_[a.getX()][a.getY()].setValue(CELL_DOOR);
    grid_[bx][by].setValue(CELL_DOOR);
    return result;
}

struct CMap::FloorGeometry {
    struct Rect {
        int top, left, bottom, right;
    };
    std::vector<Rect> rects;     // by room position
    std::vector<CPoint> points;  // the wall points of every room, room after room
    std::vector<int> first;      // room i's points are points[first[i] .. first[i + 1])

    // The same rectangles column by column, for loops over all rooms.
    std::vector<int> tops, lefts, bottoms, rights;

    // Least possible distance between a cell of room a and a cell of room b.
    int gap(int a, int b) const {
        const Rect& p = rects[static_cast<std::size_t>(a)];
        const Rect& q = rects[static_cast<std::size_t>(b)];
        return std::max({0, q.top - p.bottom, p.top - q.bottom}) +
               std::max({0, q.left - p.right, p.left - q.right});
    }
    // gaps[o] = gap(room, o) for every room o.
    void gapsFrom(int room, int* gaps) const {
        const Rect& p = rects[static_cast<std::size_t>(room)];
        const std::size_t count = rects.size();
        const int* t = tops.data();
        const int* l = lefts.data();
        const int* b = bottoms.data();
        const int* r = rights.data();
        for (std::size_t o = 0; o < count; ++o) {
            const int rows = std::max(0, std::max(t[o] - p.bottom, p.top - b[o]));
            const int cols = std::max(0, std::max(l[o] - p.right, p.left - r[o]));
            gaps[o] = rows + cols;
        }
    }
};

void CMap::buildGeometry(FloorGeometry& geometry) const {
    geometry.rects.clear();
    geometry.points.clear();
    geometry.first.clear();
    for (const CRoom& room : rooms_) {
        geometry.rects.push_back({room.getX(), room.getY(), room.getX() + room.getSizeX() - 1,
                                  room.getY() + room.getSizeY() - 1});
        geometry.first.push_back(static_cast<int>(geometry.points.size()));
        room.appendPoints(geometry.points);
    }
    geometry.first.push_back(static_cast<int>(geometry.points.size()));
    for (const FloorGeometry::Rect& rect : geometry.rects) {
        geometry.tops.push_back(rect.top);
        geometry.lefts.push_back(rect.left);
        geometry.bottoms.push_back(rect.bottom);
        geometry.rights.push_back(rect.right);
    }
}

void CMap::excludeAttempts(const CPointPair* attempts, int count) {
    const std::size_t cells = static_cast<std::size_t>(mapSize_) * static_cast<std::size_t>(mapSize_);
    if (excludedStamp_.size() != cells || currentExcludedStamp_ == INT_MAX) {
        excludedStamp_.assign(cells, 0);
        currentExcludedStamp_ = 0;
    }
    ++currentExcludedStamp_;
    for (int i = 0; i < count; ++i) {
        for (const CPoint& p : attempts[i]) {
            if (!p.isUnset() && isInside(p.getX(), p.getY())) {
                excludedStamp_[static_cast<std::size_t>(p.getX()) * static_cast<std::size_t>(mapSize_) +
                               static_cast<std::size_t>(p.getY())] = currentExcludedStamp_;
            }
        }
    }
}

bool CMap::nearestPair(const FloorGeometry& geometry, int from, int to, bool excluding,
                       CPointPair& pair) const {
    const auto usable = [this, excluding](const CPoint& p) {
        if (grid_[p.getX()][p.getY()].getValue() == CELL_DOOR) {
            return false;
        }
        return !excluding ||
               excludedStamp_[static_cast<std::size_t>(p.getX()) * static_cast<std::size_t>(mapSize_) +
                              static_cast<std::size_t>(p.getY())] != currentExcludedStamp_;
    };
    const int fromBegin = geometry.first[static_cast<std::size_t>(from)];
    const int fromCount = geometry.first[static_cast<std::size_t>(from) + 1] - fromBegin;
    const int toBegin = geometry.first[static_cast<std::size_t>(to)];
    const int toCount = geometry.first[static_cast<std::size_t>(to) + 1] - toBegin;
    const CPoint* fromPoints = geometry.points.data() + fromBegin;
    const CPoint* toPoints = geometry.points.data() + toBegin;

    // Each `from` point's least possible distance to the `to` room (no point of `to` lies
    // nearer than its rectangle). Whether a point is usable is looked up only when needed.
    constexpr int kInline = 64;
    int inlineReach[kInline];
    signed char inlineFromUsable[kInline];
    signed char inlineToUsable[kInline];
    std::vector<int> manyReach;
    std::vector<signed char> manyFlags;
    int* reach = inlineReach;
    signed char* fromUsable = inlineFromUsable;
    signed char* toUsable = inlineToUsable;
    if (fromCount > kInline || toCount > kInline) {
        manyReach.resize(static_cast<std::size_t>(fromCount));
        manyFlags.resize(static_cast<std::size_t>(fromCount + toCount));
        reach = manyReach.data();
        fromUsable = manyFlags.data();
        toUsable = manyFlags.data() + fromCount;
    }
    const FloorGeometry::Rect& box = geometry.rects[static_cast<std::size_t>(to)];
    for (int i = 0; i < fromCount; ++i) {
        const int ax = fromPoints[i].getX();
        const int ay = fromPoints[i].getY();
        reach[i] = std::max(0, std::max(box.top - ax, ax - box.bottom)) +
                   std::max(0, std::max(box.left - ay, ay - box.right));
        fromUsable[i] = -1;  // not looked up yet
    }
    for (int j = 0; j < toCount; ++j) {
        toUsable[j] = -1;
    }
    const auto isUsable = [&usable](signed char& flag, const CPoint& p) {
        if (flag < 0) {
            flag = usable(p) ? 1 : 0;
        }
        return flag == 1;
    };
    const auto distance = [fromPoints, toPoints](int i, int j) {
        return std::abs(fromPoints[i].getX() - toPoints[j].getX()) +
               std::abs(fromPoints[i].getY() - toPoints[j].getY());
    };
    // 1. The least distance over usable pairs, looking at the most promising points first
    // and stopping once no remaining point can come nearer.
    int least = INT_MAX;
    std::uint64_t done = 0;  // points of `from` handled in step 1 (first 64)
    std::vector<char> doneMany;
    if (fromCount > 64) {
        doneMany.assign(static_cast<std::size_t>(fromCount), 0);
    }
    const auto isDone = [&](int i) {
        return fromCount > 64 ? doneMany[static_cast<std::size_t>(i)] != 0 : ((done >> i) & 1u) != 0;
    };
    const auto markDone = [&](int i) {
        if (fromCount > 64) {
            doneMany[static_cast<std::size_t>(i)] = 1;
        } else {
            done |= std::uint64_t{1} << i;
        }
    };
    for (;;) {
        int next = -1;
        for (int i = 0; i < fromCount; ++i) {
            if (reach[i] < least && !isDone(i) && (next < 0 || reach[i] < reach[next])) {
                next = i;
            }
        }
        if (next < 0) {
            break;
        }
        markDone(next);
        if (!isUsable(fromUsable[next], fromPoints[next])) {
            continue;
        }
        for (int j = 0; j < toCount; ++j) {
            const int d = distance(next, j);
            if (d < least && isUsable(toUsable[j], toPoints[j])) {
                least = d;
            }
        }
    }
    if (least == INT_MAX) {
        return false;
    }
    // 2. Among pairs at that distance the one met last in list order: scanning backwards,
    // the first one found.
    for (int i = fromCount - 1; i >= 0; --i) {
        if (reach[i] > least || !isUsable(fromUsable[i], fromPoints[i])) {
            continue;
        }
        for (int j = toCount - 1; j >= 0; --j) {
            if (distance(i, j) == least && isUsable(toUsable[j], toPoints[j])) {
                pair = CPointPair{fromPoints[i], toPoints[j]};
                return true;
            }
        }
    }
    return false;  // not reached: some pair has the least distance
}

bool CMap::carveAndRecord(const CPointPair& pair) {
    const auto count = static_cast<int>(rooms_.size());
    const int first = pair[0].getRoomID();
    const int second = pair[1].getRoomID();
    if (first < 0 || second < 0 || first >= count || second >= count) {
        return false;
    }
    CPathData path = CreateWayByPointsByPoints(pair);
    if (path.getArriveRoomID() == -1) {
        return false;
    }
    rooms_[static_cast<std::size_t>(first)].insertEdge(path);
    path.setArriveRoomID(first);
    rooms_[static_cast<std::size_t>(second)].insertEdge(std::move(path));
    return true;
}

void CMap::CreateWayToMap() {
    const int count = static_cast<int>(rooms_.size());
    FloorGeometry geometry;
    buildGeometry(geometry);
    std::vector<int> gaps(static_cast<std::size_t>(count));
    std::vector<char> joined(static_cast<std::size_t>(count), 0);
    for (int p = 0; p < count; ++p) {
        const CRoom& roomP = rooms_[static_cast<std::size_t>(p)];
        // Rooms P already has a corridor to (room ids are list positions).
        for (const CPathData& edge : roomP.getEdges()) {
            const auto arrive = static_cast<std::size_t>(edge.getArriveRoomID());
            if (arrive < joined.size()) {
                joined[arrive] = 1;
            }
        }
        // The rooms P may join, with the least distance any pair of theirs can have.
        int closest = -1;
        int closestGap = INT_MAX;
        geometry.gapsFrom(p, gaps.data());
        for (int q = 0; q < count; ++q) {
            int& g = gaps[static_cast<std::size_t>(q)];
            if (q == p || joined[static_cast<std::size_t>(q)] != 0) {
                g = -1;
                continue;
            }
            if (g < closestGap) {
                closestGap = g;
                closest = q;
            }
        }
        for (const CPathData& edge : roomP.getEdges()) {
            const auto arrive = static_cast<std::size_t>(edge.getArriveRoomID());
            if (arrive < joined.size()) {
                joined[arrive] = 0;
            }
        }
        if (closest < 0) {
            continue;
        }
        // The closest room's pair bounds the winner's distance: rooms that cannot come that
        // near are never looked at, which leaves the choice unchanged.
        CPointPair closestPair;
        const bool haveClosest = nearestPair(geometry, p, closest, false, closestPair);
        const int bound = haveClosest ? getPairDistance(closestPair) : INT_MAX;

        CPointPair best;
        int bestDistance = INT_MAX;
        for (int q = 0; q < count; ++q) {
            const int g = gaps[static_cast<std::size_t>(q)];
            if (g < 0 || g > bound || g > bestDistance) {
                continue;
            }
            CPointPair pair;
            const bool found = q == closest ? haveClosest : nearestPair(geometry, p, q, false, pair);
            if (found) {
                Minimum(best, best, q == closest ? closestPair : pair);
                bestDistance = getPairDistance(best);
            }
        }
        if (!isUnsetPair(best)) {
            carveAndRecord(best);
        }
    }
}

bool CMap::joinIsland(int** adjacency, const FloorGeometry& geometry, const std::vector<int>& island,
                      CPointPair* attempts, int attemptIndex, int& first, int& second) {
    const int count = static_cast<int>(rooms_.size());
    excludeAttempts(attempts, attemptIndex);
    std::vector<char>& inIsland = islandScratch_;
    inIsland.assign(static_cast<std::size_t>(count), 0);
    for (int id : island) {
        inIsland[static_cast<std::size_t>(id)] = 1;
    }
    // Gaps of every (outside room, island room) pair, in the order they are compared; the
    // pair that may come nearest bounds the winner's distance.
    // gaps[k * count + o]: island room k (in island order) to room o.
    std::vector<int>& gaps = gapScratch_;
    const auto islandSize = static_cast<int>(island.size());
    gaps.resize(static_cast<std::size_t>(islandSize) * static_cast<std::size_t>(count));
    for (int k = 0; k < islandSize; ++k) {
        geometry.gapsFrom(island[static_cast<std::size_t>(k)],
                          gaps.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(count));
    }
    const auto gapAt = [&gaps, count](int k, int o) {
        return gaps[static_cast<std::size_t>(k) * static_cast<std::size_t>(count) + static_cast<std::size_t>(o)];
    };
    int boundOutside = -1;
    int boundIsland = -1;
    for (int o = 0; o < count; ++o) {
        if (inIsland[static_cast<std::size_t>(o)] != 0) {
            continue;
        }
        for (int k = 0; k < islandSize; ++k) {
            if (boundOutside < 0 || gapAt(k, o) < gapAt(boundIsland, boundOutside)) {
                boundOutside = o;
                boundIsland = k;
            }
        }
    }
    CPointPair boundPair;
    const bool haveBound = boundOutside >= 0 &&
                           nearestPair(geometry, boundOutside, island[static_cast<std::size_t>(boundIsland)],
                                       true, boundPair);
    const int bound = haveBound ? getPairDistance(boundPair) : INT_MAX;

    CPointPair best;
    int bestDistance = INT_MAX;
    for (int o = 0; o < count; ++o) {
        if (inIsland[static_cast<std::size_t>(o)] != 0) {
            continue;
        }
        for (int k = 0; k < islandSize; ++k) {
            const int g = gapAt(k, o);
            if (g > bound || g > bestDistance) {
                continue;
            }
            const bool isBound = o == boundOutside && k == boundIsland;
            CPointPair pair;
            const bool found =
                isBound ? haveBound
                        : nearestPair(geometry, o, island[static_cast<std::size_t>(k)], true, pair);
            if (found) {
                Minimum(best, best, isBound ? boundPair : pair);
                bestDistance = getPairDistance(best);
            }
        }
    }
    attempts[attemptIndex] = best;
    if (isUnsetPair(best) || !carveAndRecord(best)) {
        return false;
    }
    first = best[0].getRoomID();
    second = best[1].getRoomID();
    adjacency[first][second] = 1;
    adjacency[second][first] = 1;
    return true;
}

bool CMap::ConnectTwoRooms(int** adjacency, const CRoom& roomA, const CRoom& roomB,
                           CPointPair* attempts, int attemptIndex) {
    const int count = static_cast<int>(rooms_.size());
    std::vector<int> fromA;
    std::vector<int> fromB;
    int visitCount = 0;
    findRoomByDepthFirstSearch(adjacency, count, roomA.getID(), fromA, visitCount);
    findRoomByDepthFirstSearch(adjacency, count, roomB.getID(), fromB, visitCount);
    FloorGeometry geometry;
    buildGeometry(geometry);
    int first = -1;
    int second = -1;
    return joinIsland(adjacency, geometry, fromA.size() < fromB.size() ? fromA : fromB, attempts,
                      attemptIndex, first, second);
}

void CMap::CheckWayForSource() {
    const int count = static_cast<int>(rooms_.size());
    if (count < 2) {
        return;
    }
    int** adjacency = MemoryAllocation(count, 0);
    for (const CRoom& room : rooms_) {
        for (const CPathData& edge : room.getEdges()) {
            const int arrive = edge.getArriveRoomID();
            if (room.getID() >= 0 && room.getID() < count && arrive >= 0 && arrive < count) {
                adjacency[room.getID()][arrive] = 1;
            }
        }
    }
    // Corridor records come in pairs, so the matrix is symmetric and reachability is
    // membership of the same component.
    RoomComponents components(count);
    RoomNeighbours neighbours(count);
    for (const CRoom& room : rooms_) {
        for (const CPathData& edge : room.getEdges()) {
            const int arrive = edge.getArriveRoomID();
            if (room.getID() >= 0 && room.getID() < count && arrive >= 0 && arrive < count &&
                room.getID() != arrive) {
                components.join(room.getID(), arrive);
                neighbours.link(room.getID(), arrive);
            }
        }
    }
    FloorGeometry geometry;
    buildGeometry(geometry);
    CPointPair attempts[kConnectAttempts];
    std::vector<int> island;
    std::vector<char> listed;
    for (int r = 0; r < count && components.sizeOf(r) < count; ++r) {  // none left to join
        for (int s = r + 1; s < count; ++s) {
            bool islandKnown = false;
            for (int i = 0; i < kConnectAttempts && components.find(r) != components.find(s); ++i) {
                if (!islandKnown) {
                    // The smaller of the two rooms' components; on equal sizes the second's.
                    const int start = components.sizeOf(r) < components.sizeOf(s) ? r : s;
                    neighbours.depthFirst(start, island, listed);
                    islandKnown = true;
                }
                int first = -1;
                int second = -1;
                if (joinIsland(adjacency, geometry, island, attempts, i, first, second)) {
                    components.join(first, second);
                    neighbours.link(first, second);
                    islandKnown = false;
                }
            }
        }
    }
    DeleteMemory(adjacency, count);
}
