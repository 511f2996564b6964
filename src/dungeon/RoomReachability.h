#pragma once

#include <vector>

// Reachability of rooms over the adjacency matrix (entry [a][b] = 1 when a corridor
// record joins rooms a and b).

// True when `to` is reachable from `from`.
bool isExistWay(int* const* adjacency, int roomCount, int from, int to);

// Appends to visitList every room reachable from start that is not yet in it, in
// depth-first order (neighbours by ascending id), and sets visitCount to the list length.
void findRoomByDepthFirstSearch(int* const* adjacency, int roomCount, int start,
                                std::vector<int>& visitList, int& visitCount);
