#pragma once

#include "dungeon/CPathData.h"
#include "dungeon/CPointPair.h"

class CMap;

// One corridor searched and carved step by step as the rules say (a fresh visited matrix,
// a plain stack), for comparison with CMap::CreateWayByPointsByPoints.
CPathData referenceCreateWay(CMap& map, const CPointPair& pair);

// The corridor passes written the plain way, straight from the rules: every room pair and
// every point pair is compared, reachability is a fresh depth-first search each time, and
// each corridor is searched by referenceCreateWay. The tests run them beside CMap's own
// passes to prove the faster passes choose the same pairs and carve the same cells.
void referenceCreateWayToMap(CMap& map);
void referenceCheckWayForSource(CMap& map);

// Generates a whole floor as the game does with the clock fixed at seedTime; with
// `reference` the plain passes are used instead of CMap's.
void buildFloor(CMap& map, long seedTime, bool reference = false);
