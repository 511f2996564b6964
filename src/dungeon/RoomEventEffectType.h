#pragma once

// Animation pattern of a trap (the "effectType" column of the room event file).
enum RoomEventEffectType {
    ROOM_EVENT_EFFECT_NONE = -1,   // no animation (default event)
    ROOM_EVENT_EFFECT_ACROSS = 0,  // sprites travel along every floor row, left wall to right wall
    ROOM_EVENT_EFFECT_FLOOR = 1,   // sprites show on every floor cell, column by column
};
