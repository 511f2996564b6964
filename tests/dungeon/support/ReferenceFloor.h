#pragma once

class CMap;

// The corridor passes written the plain way, straight from the rules: every room pair and
// every point pair is compared, reachability is a fresh depth-first search each time. The
// tests run them beside CMap's own passes to prove the faster passes choose the same pairs.
void referenceCreateWayToMap(CMap& map);
void referenceCheckWayForSource(CMap& map);

// Generates a whole floor as the game does with the clock fixed at seedTime; with
// `reference` the plain passes are used instead of CMap's.
void buildFloor(CMap& map, long seedTime, bool reference = false);
