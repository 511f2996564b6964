#pragma once

#include <ostream>
#include <vector>

#include "dungeon/CMapData.h"
#include "dungeon/CPathData.h"
#include "dungeon/CPointPair.h"
#include "dungeon/CRoomList.h"
#include "dungeon/FloorGeometry.h"

class CRoomEventList;
class CDropItemList;

// One generated floor: a square grid of cells indexed [x][y] (x the row, growing downwards;
// y the column, growing to the right) and the rooms on it. The game builds it in this order:
// initMap(75, 3), CreateRoomToMap(60), CreateWayToMap(), CheckWayForSource(),
// CreateEntrance(), CreateRoomEvent(catalogue, drops). All draws come from Random.
class CMap {
public:
    // Number of point pairs CheckWayForSource tries before leaving two rooms unjoined.
    static constexpr int kConnectAttempts = 50;
    // A corridor search restarts with a wider box at most this many times.
    static constexpr int kSearchRestarts = 5;

    // Empty floor (no grid); reseeds the generator from the clock.
    CMap();
    // CMap() followed by initMap(size, difficulty).
    CMap(int size, int difficulty);
    CMap(const CMap& other);
    CMap& operator=(const CMap& other);
    CMap(CMap&& other) noexcept;
    CMap& operator=(CMap&& other) noexcept;
    ~CMap();

    // Reseeds from the clock and allocates a fresh size x size grid of CELL_EMPTY cells.
    // The room list is not touched.
    void initMap(int size, int difficulty);

    int getMapSize() const { return mapSize_; }
    int getMapDifficulty() const { return mapDifficulty_; }
    // No range check: callers stay inside the grid.
    CMapData& getMapByPos(int x, int y) { return grid_[x][y]; }
    const CMapData& getMapByPos(int x, int y) const { return grid_[x][y]; }
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && x < mapSize_ && y < mapSize_; }
    CRoomList& getRoomList() { return rooms_; }
    const CRoomList& getRoomList() const { return rooms_; }

    // Rooms: places count rooms (ids 0, 1, ...) drawing size, then x, then y until each fits.
    // The caller asks for a count that fits the grid; on a grid where no room fits any more
    // the placement ends early (after a long run of misses) instead of drawing forever.
    void CreateRoomToMap(int count);
    // The orientation 1..4 in which a sizeX x sizeY room extends from (x, y) and fits, tried
    // in the order 1, 3, 2, 4; 0 when none fits.
    int CheckForCreateRoom(int x, int y, int sizeX, int sizeY) const;
    // Sets every cell of the rectangle to roomID.
    void CreateRoom(int x, int y, int sizeX, int sizeY, int roomID);
    // Marks the centre of room 0 as entrance and that of the last room as exit.
    void CreateEntrance();

    // Corridors: searches and carves one corridor from pair[0] to pair[1]; the result's
    // arrive room id is pair[1]'s room, or -1 (and no cell changed) when none was found.
    CPathData CreateWayByPointsByPoints(const CPointPair& pair);
    // First pass: every room gets a corridor to its nearest room it is not yet joined to.
    void CreateWayToMap();
    // Second pass: joins the pieces until every room reaches every other one (at most
    // kConnectAttempts attempts per pair of rooms).
    void CheckWayForSource();
    // One attempt to join the component of roomA or roomB (the smaller) to the rest; stores
    // the chosen pair in attempts[attemptIndex]. True when a corridor was carved.
    bool ConnectTwoRooms(int** adjacency, const CRoom& roomA, const CRoom& roomB,
                         CPointPair* attempts, int attemptIndex);

    // Room events: rooms other than the first and the last get, with chance 4/6, one
    // non-boss catalogue event; item boxes roll their item from the dungeon's drops.
    void CreateRoomEvent(const CRoomEventList& catalogue, const CDropItemList& drops);

    // Diagnostic dump to the standard output, two columns per cell, glyphs in EUC-KR.
    void PrintMap() const;
    enum class GlyphEncoding { EucKr, Utf8 };
    void PrintMap(std::ostream& out, GlyphEncoding encoding) const;

private:
    void releaseGrid();
    // Whether a room of some size of the map's difficulty still fits anywhere on the grid.
    bool anyRoomFits() const;
    void copyGridFrom(const CMap& other);
    // The rooms' rectangles and wall points, rebuilt only when the rooms changed.
    const FloorGeometry& currentGeometry();
    // The nearest usable pair from room `from`'s wall points to room `to`'s, the last of
    // least distance (as getMinimumDistancePoints); doors and, with `excluding`, the cells of
    // earlier attempts are skipped. False when no pair qualifies.
    bool nearestPair(const FloorGeometry& geometry, int from, int to, bool excluding,
                     CPointPair& pair) const;
    // Marks the cells of attempts[0 .. count-1] as excluded for nearestPair.
    void excludeAttempts(const CPointPair* attempts, int count);
    // One joining attempt between the island (rooms in depth-first order) and every other
    // room; on success returns true with the joined rooms in first and second.
    bool joinIsland(int** adjacency, const FloorGeometry& geometry, const std::vector<int>& island,
                    CPointPair* attempts, int attemptIndex, int& first, int& second);
    // Carves pair and records the corridor in both rooms; false when no corridor was found.
    bool carveAndRecord(const CPointPair& pair);

    CMapData** grid_ = nullptr;
    int mapSize_ = 0;
    int mapDifficulty_ = 0;
    CRoomList rooms_;

    // Reused between corridor searches (visited stamps, stack); never part of a copy.
    std::vector<int> visitedStamp_;
    int currentStamp_ = 0;
    std::vector<CPoint> searchStack_;
    std::vector<int> excludedStamp_;
    int currentExcludedStamp_ = 0;
    FloorGeometry geometry_;
    std::vector<int> gapScratch_;
    std::vector<int> nearestScratch_;
    std::vector<char> islandScratch_;
};
