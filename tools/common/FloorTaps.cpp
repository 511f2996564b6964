/*
 * Turns doors of a room into places to tap. hopsFrom goes through the room's wall points, keeps
 * those that are doors with a valid walk plan, and asks tapPoint where each one shows; a door
 * tapPoint refuses is left out.
 */
#include "FloorTaps.h"

#include "dungeon/CMap.h"
#include "dungeon/CRoom.h"
#include "exploration/CFloorView.h"
#include "exploration/CFloorWalk.h"

namespace floor_taps {

namespace {
constexpr float kWindowW = 960, kWindowH = 640, kScale = 2;
}  // namespace

bool tapPoint(const CRoom& centred, int row, int column, float& x, float& y) {
    const CFloorView::Point layer = CFloorView::centreOnRoom(centred, kWindowW, kWindowH, kScale);
    // Cell centre in window pixels, then back to layout units: with layer.x at -640, column 12
    // gives (-640 + 12.5 * 64) / 2 = 80.
    x = (layer.x + (static_cast<float>(column) + 0.5f) * 32 * kScale) / kScale;
    y = (layer.y + (75.0f - static_cast<float>(row) - 0.5f) * 32 * kScale) / kScale;
    if (x < 8 || x > 472 || y < 62 || y > 276) return false;  // party bar below, message bar above
    if (x > 420 && y > 220) return false;                     // the minimap button
    return true;
}

std::map<int, Hop> hopsFrom(const CMap& map, int room) {
    std::map<int, Hop> hops;
    const CRoom& r = map.getRoomList()[static_cast<std::size_t>(room)];
    for (const CPoint& wall : r.getPoints()) {
        const int row = wall.getX(), column = wall.getY();
        if (!CFloorWalk::isDoorOfRoom(map, room, row, column)) continue;
        const CFloorWalk::Plan plan = CFloorWalk::planThroughDoor(map, room, row, column);
        // The first tappable door to a room wins; a refused one leaves the way open for a later
        // door.
        if (!plan.valid || hops.count(plan.destination)) continue;
        Hop hop;
        hop.to = plan.destination;
        hop.cells = static_cast<int>(plan.cells.size());
        if (tapPoint(r, row, column, hop.x, hop.y)) hops[hop.to] = hop;
    }
    return hops;
}

}  // namespace floor_taps
