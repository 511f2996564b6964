/*
 * Draws a room size from a fixed table, limiting the draw to the table's first entries by
 * difficulty.
 */
#include "dungeon/RoomSize.h"

#include "core/Random.h"

namespace {
// Reordering the rows changes which sizes difficulties other than 1 can give.
constexpr int kSizes[5][2] = {{5, 5}, {5, 7}, {5, 9}, {7, 5}, {7, 7}};
}

int getRoomSizeCount(int difficulty) {
    if (difficulty == 1) {
        return 5;
    }
    return difficulty == 2 ? 4 : 2;
}

CPoint getRoomSizeByIndex(int index) {
    if (index < 0 || index >= 5) {
        return CPoint();
    }
    return CPoint(kSizes[index][0], kSizes[index][1]);
}

CPoint getRandumRoomSize(int difficulty) {
    const long index = Random::lrand48() % getRoomSizeCount(difficulty);
    return getRoomSizeByIndex(static_cast<int>(index));
}
