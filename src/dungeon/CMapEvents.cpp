#include "core/Random.h"
#include "dungeon/CMap.h"
#include "dungeon/CRoomEventList.h"
#include "model/CDropItemList.h"

namespace {
// The redraw loop below ends only when the catalogue holds a non-boss event the room's list
// lacks; without one the room stays empty instead of drawing forever.
bool hasDrawableEvent(const CRoomEventList& catalogue, const CRoomEventList& roomEvents) {
    for (const CRoomEvent& event : catalogue) {
        if (event.getType() != ROOM_EVENT_BOSS && !roomEvents.isExistEvent(event.getID())) {
            return true;
        }
    }
    return false;
}
}  // namespace

void CMap::CreateRoomEvent(const CRoomEventList& catalogue, const CDropItemList& drops) {
    const int lastID = static_cast<int>(rooms_.size()) - 1;
    for (CRoom& room : rooms_) {
        if (room.getID() == 0 || room.getID() == lastID) {
            continue;  // entrance and exit rooms hold no event
        }
        if (Random::lrand48() % 6 < 2) {
            continue;
        }
        CRoomEventList& events = room.getEventList();
        if (!hasDrawableEvent(catalogue, events)) {
            continue;
        }
        CRoomEvent event = catalogue.getEventByNormalEvents();
        while (events.isExistEvent(event.getID())) {
            event = catalogue.getEventByNormalEvents();
        }
        events.insertRoomEvent(event);
        if (event.getType() == ROOM_EVENT_ITEM_BOX) {
            room.setDropItemID(drops.getDropItemByDropRate(event.getDropRate()).getItemID());
        }
    }
}
