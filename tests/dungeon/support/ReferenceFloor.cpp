#include "dungeon/support/ReferenceFloor.h"

#include <vector>

#include "core/GameClock.h"
#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/PointPairSearch.h"
#include "dungeon/RoomReachability.h"

namespace {

void recordBoth(CMap& map, const CPointPair& best, const CPathData& path) {
    CRoomList& rooms = map.getRoomList();
    rooms.getRoomByID(best[0].getRoomID())->insertEdge(path);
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
    attempts[i] = best;
    if (isUnsetPair(best)) {
        return;
    }
    CPathData path = map.CreateWayByPointsByPoints(best);
    if (path.getArriveRoomID() == -1) {
        return;
    }
    recordBoth(map, best, path);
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
        const CPathData path = map.CreateWayByPointsByPoints(best);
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
    CPointPair attempts[CMap::kConnectAttempts];
    for (int r = 0; r < count; ++r) {
        for (int s = r + 1; s < count; ++s) {
            for (int i = 0; !isExistWay(adjacency, count, r, s) && i < CMap::kConnectAttempts; ++i) {
                referenceConnect(map, adjacency, r, s, attempts, i);
            }
        }
    }
    DeleteMemory(adjacency, count);
}

void buildFloor(CMap& map, long seedTime, bool reference) {
    GameClock::fix(seedTime);
    map.initMap(75, 3);
    map.CreateRoomToMap(60);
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
