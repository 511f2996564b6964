#pragma once

#include "dungeon/CRoomEvent.h"
#include "model/CRecordList.h"

// The event catalogue, and each room's own events. A new list is never empty: it starts
// with the default event (id 0), so a room has an event exactly when size() > 1.
class CRoomEventList : public CRecordList<CRoomEvent> {
public:
    CRoomEventList();

    // Appends a copy at the end (the loader and the floor generator use it).
    void insertRoomEvent(const CRoomEvent& event);

    bool isExistEvent(int id) const;
    // A copy of a random entry that is not a boss event: index = lrand48() % size, redrawn
    // while the entry is a boss event. The default event can come up. A list without any
    // non-boss entry gives the default event without drawing (instead of drawing forever).
    CRoomEvent getEventByNormalEvents() const;
    // The first boss event, or the default event.
    CRoomEvent getBossMonsterEvent() const;
    // The first event with this id, or the default event.
    CRoomEvent getEventByID(int id) const;
    // Erases the first event with this id; nothing when there is none.
    void removeEvents(int id);
};
