// The corridor search: a depth-first walk confined to a box around the two doors, widened
// on each restart, and the carving of the corridor it found.
#include <algorithm>
#include <climits>

#include "dungeon/CMap.h"

namespace {

// Rows grow downwards, so a smaller x is up: from (5,7) to (4,7) gives up, to (5,8) right. Cells
// that do not share a side give DOOR_DIRECTION_NONE.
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

}  // namespace

// Walks from pair[0] until it stands on pair[1], keeping the way back on a stack, and writes to
// the grid only after arriving, so a failed search leaves the floor unchanged. The first way found
// is carved, which need not be the shortest.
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
    // Stamps belong to one grid size; a floor of another size needs a new array, because cellIndex
    // depends on mapSize_.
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
        // Incrementing past INT_MAX would overflow, so the marks are wiped and counting restarts.
        // Live stamps begin at 1, which keeps 0 meaning unvisited.
        if (currentStamp_ == INT_MAX) {
            std::fill(visitedStamp_.begin(), visitedStamp_.end(), 0);
            currentStamp_ = 0;
        }
        ++currentStamp_;
    };

    // The box spans both doors plus one cell on each side, cut off at the grid: doors (10,4) and
    // (14,9) give rows 9 to 15 and columns 3 to 10.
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
        // Existing corridors may be walked again, so corridors can merge, while rooms and other
        // doors block. The target needs its own clause because a room's wall cell is neither empty
        // nor corridor.
        return value == CELL_EMPTY || value == CELL_WAY || (allowTarget && x == bx && y == by);
    };

    while (curX != bx || curY != by) {
        int nextX = 0;
        int nextY = 0;
        bool found = false;
        // The first open cell wins, so the order of the calls below is the order of preference.
        const auto tryMove = [&](int x, int y, bool allowTarget) {
            if (!found && isOpen(x, y, allowTarget)) {
                nextX = x;
                nextY = y;
                found = true;
            }
        };
        // Off the target's row, a row step comes first, down before up even when the target lies
        // above.
        if (curX != bx) {
            tryMove(curX + 1, curY, true);
            tryMove(curX - 1, curY, true);
        }
        if (curY < by) {
            tryMove(curX, curY + 1, true);
        }
        tryMove(curX, curY - 1, true);
        // These matter once the walk is on the target's row: they let it leave that row to get
        // round an obstacle.
        tryMove(curX + 1, curY, false);
        tryMove(curX - 1, curY, false);

        if (found) {
            // The stack is empty only while the walk stands on the start, so its bottom entry is
            // always a itself and the target is never on it.
            stack.push_back(stack.empty() ? a : CPoint(curX, curY));
            curX = nextX;
            curY = nextY;
            visitedStamp_[cellIndex(curX, curY)] = currentStamp_;
        } else if (!stack.empty()) {
            // Dead end: step back one cell. The abandoned cell keeps its stamp and is not entered
            // again in this search.
            curX = stack.back().getX();
            curY = stack.back().getY();
            stack.pop_back();
        } else {
            // Everything reachable in this box has been tried. With five restarts allowed, the
            // sixth exhausted search gives up.
            if (restarts == kSearchRestarts) {
                return result;
            }
            clearMarks();
            visitedStamp_[cellIndex(a.getX(), a.getY())] = currentStamp_;
            curX = a.getX();
            curY = a.getY();
            // The two lower edges move together or not at all, and so do the two upper ones: with
            // minRow at 1, minCol stays put as well.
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
    // The top of the stack is the cell beside b and entry 0 is a. The doors differ, so at least
    // one entry exists.
    for (std::size_t i = stack.size(); i-- > 0;) {
        const CPoint& taken = stack[i];
        grid_[taken.getX()][taken.getY()].setValue(CELL_WAY);
        if (i + 1 == stack.size()) {
            grid_[bx][by].setDoorData(
                CDoorData(b.getRoomID(), a.getRoomID(), directionOf(b, taken)));
        }
        // With no corridor cell between them the doors touch, and a faces b directly.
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
    // Must follow the loop, which also set a's cell to CELL_WAY.
    grid_[a.getX()][a.getY()].setValue(CELL_DOOR);
    grid_[bx][by].setValue(CELL_DOOR);
    return result;
}

// Room ids serve as positions in rooms_, so both are checked before anything is carved.
bool CMap::carveAndRecord(const CPointPair& pair) {
    const auto count = static_cast<int>(rooms_.size());
    const int first = pair[0].getRoomID();
    const int second = pair[1].getRoomID();
    if (first < 0 || second < 0 || first >= count || second >= count) {
        return false;
    }
    CPathData path = CreateWayByPointsByPoints(pair);
    // Both ids are known to be non-negative here, so -1 can only mean that the search failed.
    if (path.getArriveRoomID() == -1) {
        return false;
    }
    rooms_[static_cast<std::size_t>(first)].insertEdge(path);
    // Each room's record names the room at the other end, so joined rooms can be found from either
    // side. The cells keep their order from pair[1] to pair[0] in both records.
    path.setArriveRoomID(first);
    rooms_[static_cast<std::size_t>(second)].insertEdge(std::move(path));
    return true;
}
