#pragma once

#include <vector>

#include "model/Occupation.h"

// The equipment part of an item record. Copying copies the jobs list.
struct EquipmentData {
    int value = 0;                  // bonus while worn: to atk for weapon parts, to def for armour parts
    int part = 0;                   // equip part code (EquipPart.h)
    int requiredLevel = 0;          // minimum level of the wearer; 0 = no minimum
    std::vector<Occupation> jobs;   // classes allowed to wear it; empty = every class

    friend bool operator==(const EquipmentData&, const EquipmentData&) = default;
};
