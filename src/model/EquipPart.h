#pragma once

// Equip part codes, the `part` field of EquipmentData. Codes above 11 behave like 0.
enum EquipPart : int {
    EQUIP_PART_NONE = 0,          // not wearable
    EQUIP_PART_WEAPON_FIRST = 1,  // 1..6: weapon slot, value adds to atk
    EQUIP_PART_WEAPON_LAST = 6,
    EQUIP_PART_HEAD = 7,          // 7..11: one slot each, value adds to def
    EQUIP_PART_SHOULDER = 8,
    EQUIP_PART_SHIELD = 9,
    EQUIP_PART_ARMOR = 10,
    EQUIP_PART_FOOT = 11,
};

// All six weapon codes behave alike everywhere.
inline bool isWeaponPart(int part) { return part >= EQUIP_PART_WEAPON_FIRST && part <= EQUIP_PART_WEAPON_LAST; }
inline bool isArmourPart(int part) { return part >= EQUIP_PART_HEAD && part <= EQUIP_PART_FOOT; }
inline bool isWearablePart(int part) { return isWeaponPart(part) || isArmourPart(part); }
