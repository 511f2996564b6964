#pragma once

namespace ui {

// The cells of a room on the floor grid, as the trap animation needs them: top-left cell (row, column)
// and the room's size in cells including its one-cell wall ring.
struct TrapRoomCells {
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
};

}  // namespace ui
