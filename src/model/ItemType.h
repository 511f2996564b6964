#pragma once

// What an item is; also chooses the image folder of its picture.
enum ItemType : int {
    ITEM_TYPE_ETC = 0,        // no use of its own: kept, sold or dropped
    ITEM_TYPE_USE = 1,        // consumable; the only kind offered in the combat item list
    ITEM_TYPE_EQUIPMENT = 2,  // wearable piece
};

// Folder under "Item/" holding the picture of an item of this type ("" for unknown values).
inline const char* getItemTypeImageFolder(ItemType type) {
    switch (type) {
        case ITEM_TYPE_ETC: return "Etc/";
        case ITEM_TYPE_USE: return "Use/";
        case ITEM_TYPE_EQUIPMENT: return "Equipment/";
        default: return "";
    }
}
