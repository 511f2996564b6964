#include "dungeon/RoomSize.h"

#include "core/Random.h"

namespace {
constexpr int kSizes[5][2] = {{5, 5}, {5, 7}, {5, 9}, {7, 5}, {7, 7}};
}

CPoint getRandumRoomSize(int difficulty) {
    long choices = 2;
    if (difficulty == 1) {
        choices = 5;
    } else if (difficulty == 2) {
        choices = 4;
    }
    const long index = Random::lrand48() % choices;
    return CPoint(kSizes[index][0], kSizes[index][1]);
}
