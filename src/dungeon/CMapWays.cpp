// The two joining passes. Their choices follow the documented order exactly; the cheaper
// parts (room pairs that cannot win are skipped, component labels instead of a search per
// pair of rooms) never change which pair wins.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

#include "dungeon/CMap.h"
#include "dungeon/FloorGeometry.h"
#include "dungeon/MapMemory.h"
#include "dungeon/PointPairSearch.h"
#include "dungeon/RoomReachability.h"

namespace {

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

// Rooms joined to each room as bit rows (the adjacency matrix packed), so that a depth-first
// walk visits neighbours in ascending order, as a scan of the matrix row does.
class RoomNeighbours {
public:
    explicit RoomNeighbours(int count)
        : words_((static_cast<std::size_t>(count) + 63) / 64),
          bits_(static_cast<std::size_t>(count) * words_, 0) {}
    void link(int a, int b) {
        set(a, b);
        set(b, a);
    }
    // Rooms reachable from start in depth-first order (findRoomByDepthFirstSearch's order).
    void depthFirst(int start, std::vector<int>& order, std::vector<std::uint64_t>& listed) const {
        order.clear();
        listed.assign(words_, 0);
        visit(start, order, listed);
    }

private:
    void set(int a, int b) {
        bits_[static_cast<std::size_t>(a) * words_ + static_cast<std::size_t>(b) / 64] |=
            std::uint64_t{1} << (b % 64);
    }
    void visit(int room, std::vector<int>& order, std::vector<std::uint64_t>& listed) const {
        listed[static_cast<std::size_t>(room) / 64] |= std::uint64_t{1} << (room % 64);
        order.push_back(room);
        const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(room) * words_;
        for (std::size_t w = 0; w < words_; ++w) {
            // Rooms of this word not listed yet; re-read after each visit, which lists more.
            for (;;) {
                const std::uint64_t open = row[w] & ~listed[w];
                if (open == 0) {
                    break;
                }
                const int next = static_cast<int>(w * 64) + std::countr_zero(open);
                visit(next, order, listed);
            }
        }
    }
    std::size_t words_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace

void CMap::CreateWayToMap() {
    const int count = static_cast<int>(rooms_.size());
    const FloorGeometry& geometry = currentGeometry();
    std::vector<int> gaps(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p) {
        const CRoom& roomP = rooms_[static_cast<std::size_t>(p)];
        // The rooms P may join, with the least distance any pair of theirs can have; P itself
        // and the rooms P already has a corridor to (ids are list positions) are left out.
        geometry.gapsFrom(p, gaps.data());
        gaps[static_cast<std::size_t>(p)] = INT_MAX;
        for (const CPathData& edge : roomP.getEdges()) {
            const auto arrive = static_cast<std::size_t>(edge.getArriveRoomID());
            if (arrive < gaps.size()) {
                gaps[arrive] = INT_MAX;
            }
        }
        int closest = 0;
        for (int q = 1; q < count; ++q) {
            if (gaps[static_cast<std::size_t>(q)] < gaps[static_cast<std::size_t>(closest)]) {
                closest = q;
            }
        }
        if (gaps[static_cast<std::size_t>(closest)] == INT_MAX) {
            closest = -1;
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
            if (g == INT_MAX || g > bound || g > bestDistance) {  // left out, or cannot win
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
    if (island.empty()) {
        // A room that is not on this floor has no component: nothing to join it to.
        attempts[attemptIndex] = CPointPair();
        return false;
    }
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
    // Per outside room its least gap to any island room; island rooms never count.
    std::vector<int>& nearest = nearestScratch_;
    nearest.assign(static_cast<std::size_t>(count), INT_MAX);
    for (int k = 0; k < islandSize; ++k) {
        const int* row = gaps.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(count);
        for (std::size_t o = 0; o < static_cast<std::size_t>(count); ++o) {
            nearest[o] = std::min(nearest[o], row[o]);
        }
    }
    for (int id : island) {
        nearest[static_cast<std::size_t>(id)] = INT_MAX;
    }
    int boundOutside = -1;
    int boundIsland = -1;
    for (int o = 0; o < count; ++o) {
        if (inIsland[static_cast<std::size_t>(o)] == 0 &&
            (boundOutside < 0 || nearest[static_cast<std::size_t>(o)] < nearest[static_cast<std::size_t>(boundOutside)])) {
            boundOutside = o;
        }
    }
    if (boundOutside >= 0) {
        for (int k = 0; k < islandSize; ++k) {
            if (gapAt(k, boundOutside) == nearest[static_cast<std::size_t>(boundOutside)]) {
                boundIsland = k;
                break;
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
        if (inIsland[static_cast<std::size_t>(o)] != 0 ||
            nearest[static_cast<std::size_t>(o)] > std::min(bound, bestDistance)) {
            continue;  // no island room is near enough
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
    const FloorGeometry& geometry = currentGeometry();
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
    const FloorGeometry& geometry = currentGeometry();
    CPointPair attempts[kConnectAttempts];
    std::vector<int> island;
    std::vector<std::uint64_t> listed;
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
