/*
 * Compares the usable points of one list with those of another and keeps the closest pair. Minimum
 * holds the tie and unset rules, so the search can start from an unset pair and needs no special
 * case for the first candidate.
 */
#include "dungeon/PointPairSearch.h"

#include <cstdlib>

#include "dungeon/CMap.h"

int getPointsDistance(const CPoint& a, const CPoint& b) {
    return std::abs(a.getX() - b.getX()) + std::abs(a.getY() - b.getY());
}

void Minimum(CPointPair& out, const CPointPair& current, const CPointPair& candidate) {
    if (isUnsetPair(current)) {
        out = candidate;
    } else if (isUnsetPair(candidate)) {
        out = current;
    } else if (getPairDistance(current) < getPairDistance(candidate)) {
        out = current;
    } else {
        out = candidate;
    }
}

namespace {
bool touchesAttempts(const CPoint& p, const CPointPair* attempts, int count) {
    for (int i = 0; i < count; ++i) {
        // Either end of an attempt blocks the cell, whichever list the point comes from.
        if (p.isSameCell(attempts[i][0]) || p.isSameCell(attempts[i][1])) {
            return true;
        }
    }
    return false;
}
}  // namespace

void getMinimumDistancePoints(const CMap& map, const CPointList& listA, const CPointList& listB,
                              CPointPair& out, const CPointPair* attempts, int count) {
    CPointPair best;
    for (const CPoint& a : listA) {
        if (map.getMapByPos(a.getX(), a.getY()).getValue() == CELL_DOOR ||
            touchesAttempts(a, attempts, count)) {
            continue;
        }
        for (const CPoint& b : listB) {
            if (map.getMapByPos(b.getX(), b.getY()).getValue() == CELL_DOOR ||
                touchesAttempts(b, attempts, count)) {
                continue;
            }
            // Passing best as both out and current works because keeping current only assigns best
            // to itself.
            Minimum(best, best, CPointPair{a, b});
        }
    }
    out = best;
}

void getMinimumDistancePoints(const CMap& map, const CPointList& listA, const CPointList& listB,
                              CPointPair& out) {
    // A count of 0 means the null pointer is never read.
    getMinimumDistancePoints(map, listA, listB, out, nullptr, 0);
}
