// The diagnostic dump: two columns per cell.
#include <gtest/gtest.h>

#include <sstream>

#include "dungeon/CMap.h"

namespace {

// Row 0 holds two room numbers and a corridor cell, row 1 the up, down and left doors, row 2 the
// right door, the entrance and the exit. The first coordinate picks the printed line, the second
// the place in it.
CMap tinyFloor() {
    CMap map(3, 3);
    map.getMapByPos(0, 0).setValue(7);
    map.getMapByPos(0, 1).setValue(42);
    map.getMapByPos(0, 2).setValue(CELL_WAY);
    const DOOR_DIRECTION directions[] = {DOOR_DIRECTION_UP, DOOR_DIRECTION_DOWN, DOOR_DIRECTION_LEFT};
    for (int y = 0; y < 3; ++y) {
        map.getMapByPos(1, y).setValue(CELL_DOOR);
        map.getMapByPos(1, y).setDoorData(CDoorData(0, 1, directions[y]));
    }
    map.getMapByPos(2, 0).setValue(CELL_DOOR);
    map.getMapByPos(2, 0).setDoorData(CDoorData(0, 1, DOOR_DIRECTION_RIGHT));
    map.getMapByPos(2, 1).setValue(CELL_ENTRANCE);
    map.getMapByPos(2, 2).setValue(CELL_EXIT);
    return map;
}

TEST(PrintMap, GlyphsInEucKrAndUtf8) {
    CMap map = tinyFloor();
    std::ostringstream euc;
    map.PrintMap(euc, CMap::GlyphEncoding::EucKr);
    // Room 7 is padded to " 7" and 42 fills both columns; each other glyph is two bytes in EUC-KR.
    EXPECT_EQ(euc.str(), " 742\xB1\xE6\n\xA1\xE3\xA1\xE5\xA2\xB8\n\xA2\xBA\xC0\xD4\xC3\xE2\n");
    std::ostringstream utf8;
    map.PrintMap(utf8, CMap::GlyphEncoding::Utf8);
    EXPECT_EQ(utf8.str(), " 742\uAE38\n\u25B2 \u25BC \u25C0 \n\u25B6 \uC785\uCD9C\n");
}

TEST(PrintMap, RockIsBlankAndAnUnsetDoorSaysSo) {
    CMap map(2, 3);
    // The cell is marked as a door without setDoorData, which prints as "er".
    map.getMapByPos(1, 1).setValue(CELL_DOOR);
    std::ostringstream out;
    map.PrintMap(out, CMap::GlyphEncoding::EucKr);
    EXPECT_EQ(out.str(), "    \n  er\n");
}

}  // namespace
