#pragma once

#include "dungeon/CPoint.h"

// One draw of a room size: x = rows, y = columns. Difficulty 1 picks among all five sizes
// (5x5, 5x7, 5x9, 7x5, 7x7), 2 among the first four, anything else among 5x5 and 5x7.
CPoint getRandumRoomSize(int difficulty);

// The sizes getRandumRoomSize(difficulty) can give: their number, and each by table index.
int getRoomSizeCount(int difficulty);
CPoint getRoomSizeByIndex(int index);
