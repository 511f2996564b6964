#pragma once

// The side of a door cell on which its corridor cell lies; also the wall of the room the
// door sits in. Rows grow downwards (x), columns to the right (y).
enum DOOR_DIRECTION {
    DOOR_DIRECTION_NONE = 0,   // unset
    DOOR_DIRECTION_UP = 1,     // corridor cell (x-1, y), door in the top wall
    DOOR_DIRECTION_DOWN = 2,   // corridor cell (x+1, y), door in the bottom wall
    DOOR_DIRECTION_LEFT = 3,   // corridor cell (x, y-1), door in the left wall
    DOOR_DIRECTION_RIGHT = 4,  // corridor cell (x, y+1), door in the right wall
};
