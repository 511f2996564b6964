/*
 * Maps tile numbers to names and back by position in one table.
 */
#include "dungeon/TileIndexTable.h"

namespace {
// Eight names per row, so room_floor in the last row is 3 * 8 + 3 = 27.
constexpr const char* kTileNames[kTileIndexCount] = {
    "entrance",     "door_u",         "way_ld",  "room_d",  "room_l",  "room_ru", "room_u", "way_ru",
    "door_l",       "way_vertical",   "room_lu", "room_ld", " ",       " ",       " ",      " ",
    "door_r",       "way_horizontal", "way_lu",  "room_r",  " ",       " ",       " ",      " ",
    "door_d",       "way_rd",         "room_rd", "room_floor", " ",    " ",       " ",      " ",
};
}  // namespace

const char* getTileNameByIndex(int index) {
    if (index < 0 || index >= kTileIndexCount) {
        return nullptr;
    }
    return kTileNames[index];
}

int getTileIndexByTileName(const std::string& name) {
    for (int i = 0; i < kTileIndexCount; ++i) {
        // The tiles without a picture share one string, so looking up a single space gives 12, the
        // first of them.
        if (name == kTileNames[i]) {
            return i;
        }
    }
    return -1;
}
