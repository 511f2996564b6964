#pragma once

#include "model/CUserHasItem.h"

// The six equipment slots of one member; an empty slot holds the default owned item (id -1).
class CEquipmentItemList {
public:
    CUserHasItem& getWeaponItem() { return weapon_; }
    CUserHasItem& getHeadItem() { return head_; }
    CUserHasItem& getShoulderItem() { return shoulder_; }
    CUserHasItem& getShieldItem() { return shield_; }
    CUserHasItem& getArmorItem() { return armor_; }
    CUserHasItem& getFootItem() { return foot_; }
    const CUserHasItem& getWeaponItem() const { return weapon_; }
    const CUserHasItem& getHeadItem() const { return head_; }
    const CUserHasItem& getShoulderItem() const { return shoulder_; }
    const CUserHasItem& getShieldItem() const { return shield_; }
    const CUserHasItem& getArmorItem() const { return armor_; }
    const CUserHasItem& getFootItem() const { return foot_; }

    void setWeaponItem(const CUserHasItem& owned) { weapon_ = owned; }
    void setHeadItem(const CUserHasItem& owned) { head_ = owned; }
    void setShoulderItem(const CUserHasItem& owned) { shoulder_ = owned; }
    void setShieldItem(const CUserHasItem& owned) { shield_ = owned; }
    void setArmorItem(const CUserHasItem& owned) { armor_ = owned; }
    void setFootItem(const CUserHasItem& owned) { foot_ = owned; }

    // The slot an item of that equip part goes to (1..6 weapon, 7 head, 8 shoulder, 9 shield,
    // 10 armor, 11 foot); nullptr for part 0 or above 11.
    CUserHasItem* getItemByPart(int part);
    const CUserHasItem* getItemByPart(int part) const;

    // Number of non-empty slots.
    int getWornCount() const;
    // Sets the wearer (equipCharactor) of every worn piece, e.g. when a companion moves to
    // another position of the party so that the items save file places its pieces on it again.
    void setEquipCharactor(int wearer);

private:
    CUserHasItem weapon_;
    CUserHasItem head_;
    CUserHasItem shoulder_;
    CUserHasItem shield_;
    CUserHasItem armor_;
    CUserHasItem foot_;
};
