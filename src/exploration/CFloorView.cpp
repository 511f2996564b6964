/*
 * Converts between grid cells, map pixels and window points for the floor map, keeping no state.
 * centreOnCell and centreOnRoom turn their target into a fractional map point and leave the
 * arithmetic to centreOn, while cellAt goes the other way, from a touch back to a cell. Rows count
 * downward and y grows upward, so every step between a row and a y flips one against kMapSize.
 */
#include "exploration/CFloorView.h"

#include <cmath>

#include "dungeon/CRoom.h"

CFloorView::Point CFloorView::centreOn(float row, float column, float windowWidth, float windowHeight, float s) {
    const float cell = kCellPixels * s;
    // For cell (0, 0) in a 480 x 320 window at s = 1 this gives (224, -2216); adding that cell's
    // map pixel (16, 2384) lands on (240, 168).
    return {windowWidth / 2 - column * cell, windowHeight / 2 - (kMapSize - row) * cell + 8 * s};
}

CFloorView::Point CFloorView::centreOnCell(int row, int column, float windowWidth, float windowHeight, float s) {
    return centreOn(static_cast<float>(row) + 0.5f, static_cast<float>(column) + 0.5f, windowWidth, windowHeight, s);
}

CFloorView::Point CFloorView::centreOnRoom(const CRoom& room, float windowWidth, float windowHeight, float s) {
    return centreOn(static_cast<float>(room.getX()) + static_cast<float>(room.getSizeX()) / 2,
                    static_cast<float>(room.getY()) + static_cast<float>(room.getSizeY()) / 2, windowWidth,
                    windowHeight, s);
}

std::optional<CFloorView::Cell> CFloorView::cellAt(Point touch, Point layer, float s) {
    const float cell = kCellPixels * s;
    if (cell <= 0) {
        return std::nullopt;
    }
    const float dx = (touch.x - layer.x) / cell;
    const float dy = (touch.y - layer.y) / cell;
    // Truncation toward zero would fold the strip just left of or below the map onto it.
    if (dx < 0 || dy <= 0 || dx >= kMapSize || dy > kMapSize) {
        return std::nullopt;
    }
    const int column = static_cast<int>(dx);
    const int row = static_cast<int>(kMapSize - dy);
    // A dy too tiny to change 75 in float subtraction yields row 75, which the first range check
    // lets through.
    if (row < 0 || row >= kMapSize || column < 0 || column >= kMapSize) {
        return std::nullopt;
    }
    return Cell{row, column};
}

CFloorView::Point CFloorView::mapPixelOfCell(int row, int column) {
    return {static_cast<float>(kCellPixels * column + kCellPixels / 2),
            static_cast<float>(kMapSize * kCellPixels - kCellPixels / 2 - kCellPixels * row)};
}

CFloorView::Cell CFloorView::centreCell(const CRoom& room) { return {room.getCenterX(), room.getCenterY()}; }
