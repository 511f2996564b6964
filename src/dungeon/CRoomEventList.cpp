/*
 * Looks up and draws events by searching the records, handing out copies, so changing a result
 * does not touch the list. A lookup that finds nothing gives a default event rather than an error.
 */
#include "dungeon/CRoomEventList.h"

#include "core/Random.h"

CRoomEventList::CRoomEventList() {
    records_.reserve(2);  // a room's list: the default event and at most one more
    append(CRoomEvent());
}

void CRoomEventList::insertRoomEvent(const CRoomEvent& event) { append(event); }

bool CRoomEventList::isExistEvent(int id) const {
    return findFirst([id](const CRoomEvent& e) { return e.getID() == id; }) != end();
}

CRoomEvent CRoomEventList::getEventByNormalEvents() const {
    const bool hasNormal =
        findFirst([](const CRoomEvent& e) { return e.getType() != ROOM_EVENT_BOSS; }) != end();
    if (!hasNormal) {
        return CRoomEvent();
    }
    const auto count = static_cast<unsigned long>(records_.size());
    // Redrawing, rather than moving on to the next entry, avoids favouring the entry after a boss
    // event: with 4 entries and a boss at index 2, a draw of 6 is repeated and 7 returns index 3.
    for (;;) {
        const auto index = static_cast<unsigned long>(Random::lrand48()) % count;
        const CRoomEvent& drawn = records_[index];
        if (drawn.getType() != ROOM_EVENT_BOSS) {
            return drawn;
        }
    }
}

CRoomEvent CRoomEventList::getBossMonsterEvent() const {
    auto it = findFirst([](const CRoomEvent& e) { return e.getType() == ROOM_EVENT_BOSS; });
    return it == end() ? CRoomEvent() : *it;
}

CRoomEvent CRoomEventList::getEventByID(int id) const {
    auto it = findFirst([id](const CRoomEvent& e) { return e.getID() == id; });
    return it == end() ? CRoomEvent() : *it;
}

void CRoomEventList::removeEvents(int id) {
    removeFirst([id](const CRoomEvent& e) { return e.getID() == id; });
}
