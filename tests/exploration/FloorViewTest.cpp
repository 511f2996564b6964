/*
 * Exercises the arithmetic between grid cells, map pixels and window points. Centring a cell or a
 * room yields a position for the map layer, and a touch is turned back into a cell from that layer
 * position and the scale. Row 0 lies at the top while y grows upwards, so rows are mirrored in
 * both directions.
 */
#include <gtest/gtest.h>

#include "dungeon/CRoom.h"
#include "exploration/CFloorView.h"

TEST(FloorView, CentringPutsTheCellAtTheRaisedWindowCentre) {
    struct Case {
        float width, height, s;
    } windows[] = {{960, 640, 2}, {2400, 1080, 3.375f}, {480, 320, 1}, {640, 960, 1.3333334f}};
    // Corners, edges and middle of the 75 x 75 grid make the round trip: centre the cell, then
    // look up what lies under the raised centre.
    for (const Case& w : windows) {
        for (int row : {0, 10, 74}) {
            for (int column : {0, 37, 74}) {
                const CFloorView::Point layer = CFloorView::centreOnCell(row, column, w.width, w.height, w.s);
                // The window point that shows the cell's middle, and the cell under it.
                const CFloorView::Point middle{w.width / 2, w.height / 2 + 8 * w.s};
                const auto cell = CFloorView::cellAt(middle, layer, w.s);
                ASSERT_TRUE(cell.has_value()) << w.width << " " << row << "," << column;
                EXPECT_EQ(*cell, (CFloorView::Cell{row, column})) << w.width << " " << row << "," << column;
            }
        }
    }
}

TEST(FloorView, TheNumbersOfTheLayout) {
    const CFloorView::Point cell = CFloorView::centreOnCell(0, 0, 960, 640, 2);
    // At scale 2 a cell is 64 wide, so half of one is 32. The middle of row 0 lies 74.5 cells
    // above the layer's bottom, and 16 is the raise of 8 x 2.
    EXPECT_FLOAT_EQ(cell.x, 480 - 32);
    EXPECT_FLOAT_EQ(cell.y, 320 - 74.5f * 64 + 16);
    // A 5 x 4 room at (10, 20): its exact middle, halves kept.
    const CFloorView::Point room = CFloorView::centreOnRoom(CRoom(1, 10, 20, 5, 4), 960, 640, 2);
    EXPECT_FLOAT_EQ(room.x, 480 - 22 * 64);
    EXPECT_FLOAT_EQ(room.y, 320 - (75 - 12.5f) * 64 + 16);
    const CFloorView::Point box = CFloorView::mapPixelOfCell(12, 22);
    EXPECT_FLOAT_EQ(box.x, 32 * 22 + 16);
    // Row 12 is 62 rows above the bottom row 74: 62 x 32 + 16 = 2000, the same as 2384 - 384.
    EXPECT_FLOAT_EQ(box.y, 2384 - 32 * 12);
    EXPECT_EQ(CFloorView::centreCell(CRoom(1, 10, 20, 5, 4)), (CFloorView::Cell{12, 22}));
}

TEST(FloorView, TouchesOutsideTheGridAreNoCell) {
    const CFloorView::Point layer{100, 50};
    const float s = 2;
    const float side = 75 * 32 * s;
    const CFloorView::Point outside[] = {
        {99, 60},                  // just left of the map (truncation would fold it onto column 0)
        {110, 49},                 // just below
        {100 + side, 60},          // right edge
        {110, 50 + side + 1},      // above the top row
    };
    for (const CFloorView::Point& p : outside) {
        EXPECT_FALSE(CFloorView::cellAt(p, layer, s).has_value()) << p.x << "," << p.y;
    }
    EXPECT_EQ(*CFloorView::cellAt({100.5f, 50.5f}, layer, s), (CFloorView::Cell{74, 0}));
    EXPECT_EQ(*CFloorView::cellAt({100 + side - 1, 50 + side - 1}, layer, s), (CFloorView::Cell{0, 74}));
}
