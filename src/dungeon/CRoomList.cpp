/*
 * Finds rooms by comparing ids, not by position.
 */
#include "dungeon/CRoomList.h"

CRoom* CRoomList::getRoomByID(int id) {
    auto it = findFirst([id](const CRoom& room) { return room.getID() == id; });
    // The pointer refers into the list's own storage, so inserting a room can leave it dangling.
    return it == end() ? nullptr : &*it;
}

const CRoom* CRoomList::getRoomByID(int id) const {
    auto it = findFirst([id](const CRoom& room) { return room.getID() == id; });
    return it == end() ? nullptr : &*it;
}

CPointList CRoomList::getPointsByRoomID(int id) const {
    const CRoom* room = getRoomByID(id);
    return room == nullptr ? CPointList() : room->getPoints();
}
