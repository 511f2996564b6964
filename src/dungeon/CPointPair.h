#pragma once

#include <array>

#include "dungeon/CPoint.h"

// A possible corridor: the first point in one room's wall, the second in another's.
using CPointPair = std::array<CPoint, 2>;

// Unset when either point is unset.
inline bool isUnsetPair(const CPointPair& pair) { return pair[0].isUnset() || pair[1].isUnset(); }
