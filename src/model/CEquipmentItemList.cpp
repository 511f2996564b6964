/*
 * Maps equip part numbers to six fixed slots and treats the slots as a group for counting and for
 * changing the wearer.
 */
#include "model/CEquipmentItemList.h"

#include "model/EquipPart.h"

CUserHasItem* CEquipmentItemList::getItemByPart(int part) {
    // The const pointer selects the const overload; calling through this would recurse without
    // end. Dropping const afterwards is allowed because the object itself is not const here.
    const auto* self = this;
    return const_cast<CUserHasItem*>(self->getItemByPart(part));
}

const CUserHasItem* CEquipmentItemList::getItemByPart(int part) const {
    if (isWeaponPart(part)) {
        return &weapon_;
    }
    switch (part) {
        case EQUIP_PART_HEAD: return &head_;
        case EQUIP_PART_SHOULDER: return &shoulder_;
        case EQUIP_PART_SHIELD: return &shield_;
        case EQUIP_PART_ARMOR: return &armor_;
        case EQUIP_PART_FOOT: return &foot_;
        default: return nullptr;
    }
}

int CEquipmentItemList::getWornCount() const {
    int count = 0;
    // A new slot must be added both here and in setEquipCharactor().
    for (const CUserHasItem* slot : {&weapon_, &head_, &shoulder_, &shield_, &armor_, &foot_}) {
        if (!slot->isEmpty()) {
            ++count;
        }
    }
    return count;
}

void CEquipmentItemList::setEquipCharactor(int wearer) {
    for (CUserHasItem* slot : {&weapon_, &head_, &shoulder_, &shield_, &armor_, &foot_}) {
        if (!slot->isEmpty()) {
            slot->setEquipCharactor(wearer);
        }
    }
}
