/*
 * Builds a square dungeon grid, scatters rooms over it at random and prints it. initMap allocates
 * the cells, CreateRoomToMap then records each room both as cell values and as an entry in rooms_,
 * and CreateEntrance afterwards overwrites room centres with the entrance and exit. The grid is
 * held by a raw pointer whose extent is mapSize_, so the two have to change together. Throughout,
 * x is the row and y the column.
 */
#include "dungeon/CMap.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>

#include "core/Random.h"
#include "dungeon/MapMemory.h"
#include "dungeon/RoomSize.h"

CMap::CMap() { Random::reseedFromClock(); }

CMap::CMap(int size, int difficulty) : CMap() { initMap(size, difficulty); }

CMap::CMap(const CMap& other)
    : mapSize_(other.mapSize_), mapDifficulty_(other.mapDifficulty_), rooms_(other.rooms_) {
    copyGridFrom(other);
}

CMap& CMap::operator=(const CMap& other) {
    // Without this test, self-assignment would release the very grid that is about to be copied.
    if (this != &other) {
        // Must come before mapSize_ changes, because releaseGrid passes the old size to
        // DeleteMemory.
        releaseGrid();
        mapSize_ = other.mapSize_;
        mapDifficulty_ = other.mapDifficulty_;
        rooms_ = other.rooms_;
        copyGridFrom(other);
    }
    return *this;
}

// The source is left with a null grid and size 0, so the cells have one owner and loops over the
// source do nothing.
CMap::CMap(CMap&& other) noexcept
    : grid_(std::exchange(other.grid_, nullptr)),
      mapSize_(std::exchange(other.mapSize_, 0)),
      mapDifficulty_(std::exchange(other.mapDifficulty_, 0)),
      rooms_(std::move(other.rooms_)) {}

CMap& CMap::operator=(CMap&& other) noexcept {
    if (this != &other) {
        releaseGrid();
        grid_ = std::exchange(other.grid_, nullptr);
        mapSize_ = std::exchange(other.mapSize_, 0);
        mapDifficulty_ = std::exchange(other.mapDifficulty_, 0);
        rooms_ = std::move(other.rooms_);
    }
    return *this;
}

CMap::~CMap() { releaseGrid(); }

void CMap::releaseGrid() {
    DeleteMemory(grid_, mapSize_);
    grid_ = nullptr;
}

// Expects mapSize_ to hold the other map's size already, and overwrites grid_ without freeing it,
// so an assignment has to release the old grid first.
void CMap::copyGridFrom(const CMap& other) {
    grid_ = nullptr;
    if (other.grid_ == nullptr) {
        return;
    }
    grid_ = MemoryAllocation(mapSize_, CMapData());
    for (int x = 0; x < mapSize_; ++x) {
        for (int y = 0; y < mapSize_; ++y) {
            grid_[x][y] = other.grid_[x][y];
        }
    }
}

void CMap::initMap(int size, int difficulty) {
    Random::reseedFromClock();
    releaseGrid();
    // A negative size becomes 0, which also keeps the casts to size_t below from turning into huge
    // numbers.
    mapSize_ = size > 0 ? size : 0;
    mapDifficulty_ = difficulty;
    grid_ = MemoryAllocation(mapSize_, CMapData(CELL_EMPTY, CDoorData()));
    visitedStamp_.assign(static_cast<std::size_t>(mapSize_) * static_cast<std::size_t>(mapSize_), 0);
    excludedStamp_.assign(visitedStamp_.size(), 0);
    currentStamp_ = 0;
    currentExcludedStamp_ = 0;
}

void CMap::CreateRoomToMap(int count) {
    // Placement draws until a room fits; on a grid smaller than the smallest room (5 x 5)
    // none ever would, so nothing is placed instead of drawing forever.
    if (count < 1 || mapSize_ < 5) {
        return;
    }
    // New ids continue from the number of rooms already placed, so a second call extends the
    // numbering instead of reusing ids.
    const int firstID = static_cast<int>(rooms_.size());
    rooms_.getList().reserve(rooms_.size() + static_cast<std::size_t>(count));
    // A grid too full for one more room would keep the draws going forever: after many misses
    // in a row a full check (which draws nothing) ends the placement when no room fits.
    constexpr long kMissesBeforeCheck = 1L << 16;
    for (int id = firstID; id < firstID + count; ++id) {
        long misses = 0;
        for (;;) {
            const CPoint size = getRandumRoomSize(mapDifficulty_);
            const int sizeX = size.getX();
            const int sizeY = size.getY();
            // The size check at the top keeps this modulus from being zero. Row and column are
            // drawn in separate statements, so the order of the draws is fixed.
            const int x = static_cast<int>(Random::lrand48() % mapSize_);
            const int y = static_cast<int>(Random::lrand48() % mapSize_);
            const int orientation = CheckForCreateRoom(x, y, sizeX, sizeY);
            if (orientation == 0) {
                // Misses are counted per room and the costly scan runs once in every 65536 of
                // them. Returning here keeps the rooms placed so far, so fewer than count may
                // result.
                if (++misses % kMissesBeforeCheck == 0 && !anyRoomFits()) {
                    return;
                }
                continue;
            }
            // Turns the anchor cell into the top left corner. With x = 6 and sizeX = 5,
            // orientation 3 gives top = 2, so the room covers rows 2 to 6 and the anchor lies on
            // its last row.
            const int top = (orientation == 3 || orientation == 4) ? x - sizeX + 1 : x;
            const int left = (orientation == 2 || orientation == 4) ? y - sizeY + 1 : y;
            CreateRoom(top, left, sizeX, sizeY, id);
            rooms_.insertRoom(CRoom(id, top, left, sizeX, sizeY));
            break;
        }
    }
}

// Tries each size allowed for the difficulty at each anchor cell with the same test as the
// placement, stopping at the first fit, so false means that no further draw could succeed.
bool CMap::anyRoomFits() const {
    for (int index = 0; index < getRoomSizeCount(mapDifficulty_); ++index) {
        const CPoint size = getRoomSizeByIndex(index);
        for (int x = 0; x < mapSize_; ++x) {
            for (int y = 0; y < mapSize_; ++y) {
                if (CheckForCreateRoom(x, y, size.getX(), size.getY()) != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Returns 0 when nothing fits, otherwise which corner of the room the anchor is: 1 top left, 2 top
// right, 3 bottom left, 4 bottom right. They are tried in the order 1, 3, 2, 4 and the first fit
// wins.
int CMap::CheckForCreateRoom(int x, int y, int sizeX, int sizeY) const {
    // isInside has to be tested first, since the last condition indexes the grid.
    if (!isInside(x, y) || sizeX < 1 || sizeY < 1 ||
        grid_[x][y].getValue() != CELL_EMPTY) {
        return 0;  // every orientation covers the anchor cell
    }
    // The rectangle must lie in the grid; it and its one-cell ring (clipped to the grid)
    // must be rock.
    const auto fits = [this, sizeX, sizeY](int top, int left) {
        if (top < 0 || left < 0 || top + sizeX > mapSize_ || left + sizeY > mapSize_) {
            return false;
        }
        // These bounds are inclusive and contain the ring. On a grid of 10, top = 5 with sizeX = 5
        // scans rows 4 to 9, as there is no row 10 to check.
        const int rowFrom = top > 0 ? top - 1 : 0;
        const int rowTo = top + sizeX < mapSize_ ? top + sizeX : mapSize_ - 1;
        const int colFrom = left > 0 ? left - 1 : 0;
        const int colTo = left + sizeY < mapSize_ ? left + sizeY : mapSize_ - 1;
        for (int row = rowFrom; row <= rowTo; ++row) {
            const CMapData* cells = grid_[row];
            for (int col = colFrom; col <= colTo; ++col) {
                if (cells[col].getValue() != CELL_EMPTY) {
                    return false;
                }
            }
        }
        return true;
    };
    if (fits(x, y)) {
        return 1;
    }
    if (fits(x - sizeX + 1, y)) {
        return 3;
    }
    if (fits(x, y - sizeY + 1)) {
        return 2;
    }
    if (fits(x - sizeX + 1, y - sizeY + 1)) {
        return 4;
    }
    return 0;
}

void CMap::CreateRoom(int x, int y, int sizeX, int sizeY, int roomID) {
    // Cells outside the grid are left out.
    const int rowFrom = std::max(x, 0);
    const int rowTo = std::min(x + sizeX, mapSize_);
    const int colFrom = std::max(y, 0);
    const int colTo = std::min(y + sizeY, mapSize_);
    for (int row = rowFrom; row < rowTo; ++row) {
        CMapData* cells = grid_[row];
        for (int col = colFrom; col < colTo; ++col) {
            // A room cell holds the room's id as its value, which is no longer CELL_EMPTY, so
            // later rooms keep their distance.
            cells[col].setValue(roomID);
        }
    }
}

void CMap::CreateEntrance() {
    if (rooms_.empty()) {
        return;
    }
    const CRoom* first = rooms_.getRoomByID(0);
    // Ids run from 0 without gaps, so the highest one is the room count minus one. The marked
    // centre cells lose their room id in the grid, while rooms_ is left unchanged.
    const CRoom* last = rooms_.getRoomByID(static_cast<int>(rooms_.size()) - 1);
    if (first != nullptr && isInside(first->getCenterX(), first->getCenterY())) {
        grid_[first->getCenterX()][first->getCenterY()].setValue(CELL_ENTRANCE);
    }
    if (last != nullptr && isInside(last->getCenterX(), last->getCenterY())) {
        grid_[last->getCenterX()][last->getCenterY()].setValue(CELL_EXIT);
    }
}

void CMap::PrintMap() const { PrintMap(std::cout, GlyphEncoding::EucKr); }

void CMap::PrintMap(std::ostream& out, GlyphEncoding encoding) const {
    // Each glyph fills a two-column field: the EUC-KR characters are two bytes wide; in
    // UTF-8 the arrows are one column and get a blank, the syllables are wide already.
    const bool euc = encoding == GlyphEncoding::EucKr;
    const char* up = euc ? "\xA1\xE3" : "\u25B2 ";
    const char* down = euc ? "\xA1\xE5" : "\u25BC ";
    const char* left = euc ? "\xA2\xB8" : "\u25C0 ";
    const char* right = euc ? "\xA2\xBA" : "\u25B6 ";
    const char* way = euc ? "\xB1\xE6" : "\uAE38";
    const char* entrance = euc ? "\xC0\xD4" : "\uC785";
    const char* exitStairs = euc ? "\xC3\xE2" : "\uCD9C";
    for (int x = 0; x < mapSize_; ++x) {
        for (int y = 0; y < mapSize_; ++y) {
            const CMapData& cell = grid_[x][y];
            switch (cell.getValue()) {
                case CELL_EMPTY:
                    out << "  ";
                    break;
                case CELL_DOOR:
                    switch (cell.getDoorData().getDirection()) {
                        case DOOR_DIRECTION_UP: out << up; break;
                        case DOOR_DIRECTION_DOWN: out << down; break;
                        case DOOR_DIRECTION_LEFT: out << left; break;
                        case DOOR_DIRECTION_RIGHT: out << right; break;
                        default: out << "er"; break;
                    }
                    break;
                case CELL_WAY: out << way; break;
                case CELL_ENTRANCE: out << entrance; break;
                case CELL_EXIT: out << exitStairs; break;
                default: {
                    char number[16];
                    // Room ids are padded to the same two columns, so 7 prints as " 7"; an id of
                    // 100 or more would push the rest of its row to the right.
                    std::snprintf(number, sizeof number, "%2d", cell.getValue());
                    out << number;
                    break;
                }
            }
        }
        out << '\n';
    }
}
