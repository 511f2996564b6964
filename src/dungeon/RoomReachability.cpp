/*
 * Walks the room adjacency matrix depth first, keeping a flag per room beside the visit list so
 * that a membership test need not search the list. isExistWay starts from an empty list and looks
 * for the target in the result.
 */
#include "dungeon/RoomReachability.h"

#include <algorithm>

namespace {
void visit(int* const* adjacency, int roomCount, int start, std::vector<int>& visitList,
           std::vector<char>& listed) {
    if (listed[static_cast<std::size_t>(start)] != 0) {
        return;
    }
    // Marking before the recursion stops cycles from running forever.
    listed[static_cast<std::size_t>(start)] = 1;
    visitList.push_back(start);
    for (int j = 0; j < roomCount; ++j) {
        if (j != start && adjacency[start][j] == 1 && listed[static_cast<std::size_t>(j)] == 0) {
            visit(adjacency, roomCount, j, visitList, listed);
        }
    }
}
}  // namespace

void findRoomByDepthFirstSearch(int* const* adjacency, int roomCount, int start,
                                std::vector<int>& visitList, int& visitCount) {
    if (adjacency == nullptr || start < 0 || start >= roomCount) {
        visitCount = static_cast<int>(visitList.size());
        return;
    }
    std::vector<char> listed(static_cast<std::size_t>(roomCount), 0);
    // Rooms already in the caller's list count as visited, so the walk neither adds them again nor
    // passes through them.
    for (int id : visitList) {
        if (id >= 0 && id < roomCount) {
            listed[static_cast<std::size_t>(id)] = 1;
        }
    }
    visit(adjacency, roomCount, start, visitList, listed);
    visitCount = static_cast<int>(visitList.size());
}

// A room in range reaches itself; an out-of-range from leaves the list empty and gives false.
bool isExistWay(int* const* adjacency, int roomCount, int from, int to) {
    std::vector<int> visitList;
    int visitCount = 0;
    findRoomByDepthFirstSearch(adjacency, roomCount, from, visitList, visitCount);
    return std::find(visitList.begin(), visitList.end(), to) != visitList.end();
}
