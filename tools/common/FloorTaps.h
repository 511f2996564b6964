#pragma once

#include <map>

class CMap;
class CRoom;

// Where the tools that play floors through the floor screen (the campaign player, the route writer) tap:
// doors and exits as they show on a 960 x 640 window while the current room is centred.
namespace floor_taps {

struct Hop {
    int to = -1;            // the room behind the door
    float x = 0, y = 0;     // the door, in layout space (480 x 320)
    int cells = 0;          // the walk's length
};

// Where a cell shows, in layout space, while room `centred` is centred; false when it is off the window
// or under the bars and buttons that take touches first.
bool tapPoint(const CRoom& centred, int row, int column, float& x, float& y);

// Every tappable door of `room`, by the room behind it.
std::map<int, Hop> hopsFrom(const CMap& map, int room);

}  // namespace floor_taps
