#pragma once

#include "dungeon/CMapData.h"

// Square n x n matrices as a row table of n row arrays: the floor grid, the generator's
// visited marks, the room adjacency matrix and the exploration screen's per-cell marks.
// A size below 1 gives nullptr. Free each with the DeleteMemory overload of its kind, with
// the same n; the rows share one block, so a single row must never be freed on its own.
int** MemoryAllocation(int n, int value);
CMapData** MemoryAllocation(int n, const CMapData& cell);

void DeleteMemory(int* array);
void DeleteMemory(int** matrix, int n);
void DeleteMemory(CMapData** grid, int n);
