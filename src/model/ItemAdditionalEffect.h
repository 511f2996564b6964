#pragma once

// Extra effect of a consumable, applied when it is used from the status screen.
enum ItemAdditionalEffect : int {
    ITEM_EFFECT_NONE = 0,
    ITEM_EFFECT_CURE_STATUS = 10001,    // removes status 100 from the target
    ITEM_EFFECT_RETURN_VILLAGE = 10002, // consumed; the party leaves the dungeon for the village
};
