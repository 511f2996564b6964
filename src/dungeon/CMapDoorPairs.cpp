// Door pairs: the nearest usable pair of wall points between two rooms, found without
// comparing every pair, and the cells of earlier attempts that a pair must avoid. The pair
// chosen is always the one getMinimumDistancePoints would choose.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "dungeon/CMap.h"
#include "dungeon/FloorGeometry.h"

const FloorGeometry& CMap::currentGeometry() {
    // Rooms do not move once placed; the wall points are reused while the rectangles match.
    bool same = geometry_.rects.size() == rooms_.size();
    for (std::size_t i = 0; same && i < rooms_.size(); ++i) {
        const CRoom& room = rooms_[i];
        const FloorGeometry::Rect& rect = geometry_.rects[i];
        same = rect.top == room.getX() && rect.left == room.getY() &&
               rect.bottom == room.getX() + room.getSizeX() - 1 &&
               rect.right == room.getY() + room.getSizeY() - 1 &&
               geometry_.roomIDs[i] == room.getID();
    }
    if (!same) {
        geometry_.build(rooms_);
    }
    return geometry_;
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
    if (fromCount == 0 || toCount == 0) {
        return false;
    }
    const CPoint* fromPoints = geometry.points.data() + fromBegin;
    const CPoint* toPoints = geometry.points.data() + toBegin;

    // Per `from` point: its least distance to a usable point of `to` and the last such point
    // in list order. The pair chosen is then the last one of least distance in list order
    // (as getMinimumDistancePoints chooses), without comparing every pair.
    constexpr int kInline = 64;
    int inlineLeast[kInline];
    int inlineLast[kInline];
    signed char inlineUsable[kInline];
    std::vector<int> manyInts;
    std::vector<signed char> manyFlags;
    int* least = inlineLeast;
    int* last = inlineLast;
    signed char* toUsable = inlineUsable;
    if (fromCount > kInline || toCount > kInline) {
        manyInts.resize(2 * static_cast<std::size_t>(fromCount));
        manyFlags.resize(static_cast<std::size_t>(toCount));
        least = manyInts.data();
        last = manyInts.data() + fromCount;
        toUsable = manyFlags.data();
    }
    std::fill(toUsable, toUsable + toCount, static_cast<signed char>(-1));
    const auto usableTarget = [&](int j) {
        if (toUsable[j] < 0) {
            toUsable[j] = usable(toPoints[j]) ? 1 : 0;
        }
        return toUsable[j] == 1;
    };
    const auto distance = [](const CPoint& a, const CPoint& b) {
        return std::abs(a.getX() - b.getX()) + std::abs(a.getY() - b.getY());
    };
    // Every point of `to`, in list order.
    const auto scanAll = [&](int i) {
        least[i] = INT_MAX;
        for (int j = 0; j < toCount; ++j) {
            const int d = distance(fromPoints[i], toPoints[j]);
            if (d <= least[i] && usableTarget(j)) {
                least[i] = d;
                last[i] = j;
            }
        }
    };

    // The wall of `to` is its rectangle's border without corners, listed top, right, bottom,
    // left. From a cell outside the rectangle the nearest border cell is the clamped cell;
    // when that is a corner, the two wall cells beside it are the nearest wall points.
    const FloorGeometry::Rect& box = geometry.rects[static_cast<std::size_t>(to)];
    const int innerColumns = box.right - box.left - 1;
    const int innerRows = box.bottom - box.top - 1;
    const bool regular = innerColumns >= 1 && innerRows >= 1 && toCount == 2 * (innerColumns + innerRows);
    const auto wallIndex = [&](int x, int y) {
        int j = -1;
        if (x == box.top) {
            j = y - box.left - 1;
        } else if (y == box.right) {
            j = innerColumns + x - box.top - 1;
        } else if (x == box.bottom) {
            j = innerColumns + innerRows + y - box.left - 1;
        } else {
            j = 2 * innerColumns + innerRows + x - box.top - 1;
        }
        // The listed point must be that cell (a different list falls back to a full scan).
        const bool listed = j >= 0 && j < toCount && toPoints[j].getX() == x && toPoints[j].getY() == y;
        return listed ? j : -1;
    };

    // Distance from each `from` point to the rectangle: no wall point of `to` is nearer.
    int closest = 0;
    for (int i = 0; i < fromCount; ++i) {
        const int x = fromPoints[i].getX();
        const int y = fromPoints[i].getY();
        least[i] = std::max(0, std::max(box.top - x, x - box.bottom)) +
                   std::max(0, std::max(box.left - y, y - box.right));
        if (least[i] < least[closest]) {
            closest = i;
        }
    }
    int overall = INT_MAX;
    for (int step = -1; step < fromCount; ++step) {
        // The closest point first: its distance lets most others be passed over unseen.
        const int i = step < 0 ? closest : step;
        if (step == closest) {
            continue;
        }
        const CPoint& a = fromPoints[i];
        const int reach = least[i];
        if (reach > overall || !usable(a)) {
            least[i] = INT_MAX;
            continue;
        }
        const int cx = std::clamp(a.getX(), box.top, box.bottom);
        const int cy = std::clamp(a.getY(), box.left, box.right);
        bool solved = false;
        if (regular && reach > 0) {
            const bool cornerRow = cx == box.top || cx == box.bottom;
            const bool cornerColumn = cy == box.left || cy == box.right;
            if (cornerRow && cornerColumn) {
                const int beside[2] = {wallIndex(cx, cy == box.left ? cy + 1 : cy - 1),
                                       wallIndex(cx == box.top ? cx + 1 : cx - 1, cy)};
                int chosen = -1;
                for (int j : beside) {
                    if (j >= 0 && usableTarget(j) && j > chosen) {
                        chosen = j;
                    }
                }
                if (chosen >= 0 && beside[0] >= 0 && beside[1] >= 0) {
                    least[i] = reach + 1;
                    last[i] = chosen;
                    solved = true;
                }
            } else {
                const int j = wallIndex(cx, cy);
                if (j >= 0 && usableTarget(j)) {
                    least[i] = reach;
                    last[i] = j;
                    solved = true;
                }
            }
        }
        if (!solved) {
            scanAll(i);  // a door or an excluded cell in the way: look at every point
        }
        overall = std::min(overall, least[i]);
    }
    if (overall == INT_MAX) {
        return false;
    }
    for (int i = fromCount - 1; i >= 0; --i) {
        if (least[i] == overall) {
            pair = CPointPair{fromPoints[i], toPoints[last[i]]};
            return true;
        }
    }
    return false;
}
