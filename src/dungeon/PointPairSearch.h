#pragma once

#include "dungeon/CPointList.h"
#include "dungeon/CPointPair.h"

class CMap;

// |a.x - b.x| + |a.y - b.y|
int getPointsDistance(const CPoint& a, const CPoint& b);
inline int getPairDistance(const CPointPair& pair) { return getPointsDistance(pair[0], pair[1]); }

// out = the nearer of current and candidate. An unset current gives candidate, an unset
// candidate keeps current; on equal distances the candidate wins (the pair met last).
void Minimum(CPointPair& out, const CPointPair& current, const CPointPair& candidate);

// Nearest pair (first point from listA, second from listB), skipping points that are
// already doors; unset when no pair qualifies. Ties go to the pair met last.
void getMinimumDistancePoints(const CMap& map, const CPointList& listA, const CPointList& listB,
                              CPointPair& out);
// The same, also skipping pairs with a point on a cell of any of attempts[0 .. count-1].
void getMinimumDistancePoints(const CMap& map, const CPointList& listA, const CPointList& listB,
                              CPointPair& out, const CPointPair* attempts, int count);
