#pragma once

#include <optional>

class CRoom;

// Where the floor map stands on the window and which cell a touch lands on. The map layer is
// 75 x 75 cells of 32 map pixels, scaled by the screen scale s; map pixels have y growing
// upward, so row 0 is the top row.
class CFloorView {
public:
    static constexpr int kCellPixels = 32;
    static constexpr int kMapSize = 75;

    struct Point {
        float x = 0;
        float y = 0;
    };
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    // The layer position that shows the map point (row, column), counted in cells from the
    // top-left corner, at the window centre raised by 8 s.
    static Point centreOn(float row, float column, float windowWidth, float windowHeight, float s);
    // The centre of one cell.
    static Point centreOnCell(int row, int column, float windowWidth, float windowHeight, float s);
    // The exact middle of a room (halves kept).
    static Point centreOnRoom(const CRoom& room, float windowWidth, float windowHeight, float s);

    // The cell under a window point, given the layer's position; nothing outside the grid.
    static std::optional<Cell> cellAt(Point touch, Point layer, float s);

    // The centre of a cell in map pixels (y up), where sprites on the map layer stand.
    static Point mapPixelOfCell(int row, int column);
    // The centre cell of a room (integer halves): entrance, exit and item boxes stand there.
    static Cell centreCell(const CRoom& room);
};
