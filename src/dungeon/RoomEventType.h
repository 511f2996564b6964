#pragma once

// What a room event is (the "type" column of the room event file).
enum RoomEventType {
    ROOM_EVENT_NONE = 0,      // nothing; the type of the default event
    ROOM_EVENT_MONSTER = 1,   // encounter with normal monsters
    ROOM_EVENT_TRAP = 2,      // trap
    ROOM_EVENT_ITEM_BOX = 3,  // item box holding one item
    ROOM_EVENT_BOSS = 4,      // boss monster; never drawn for a room
};
