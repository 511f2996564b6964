/*
 * Builds catalogue items and keeps the conditions for wearing them. An item is constructed first
 * and its condition rows are added afterwards; isCanEquip() then checks a member's level and class
 * against the result.
 */
#include "model/CItem.h"

#include <algorithm>
#include <utility>

CItem::CItem(int id, std::string name, int count, int cost, ItemType itemType, bool isUseableToDieTarget,
             std::string effectDescription, EquipmentData equipmentData, Statpoint itemOption, int healthPoint,
             int manaPoint, float healthRate, float manaRate, int increaseMHP, int increaseMMP,
             ItemAdditionalEffect additionalEffect, bool isStack, int equipCharactor, bool isDropItem)
    : id_(id),
      name_(std::move(name)),
      count_(count),
      cost_(cost),
      itemType_(itemType),
      isUseableToDieTarget_(isUseableToDieTarget),
      effectDescription_(std::move(effectDescription)),
      equipmentData_(std::move(equipmentData)),
      itemOption_(itemOption),
      healthPoint_(healthPoint),
      manaPoint_(manaPoint),
      healthRate_(healthRate),
      manaRate_(manaRate),
      increaseMHP_(increaseMHP),
      increaseMMP_(increaseMMP),
      additionalEffect_(additionalEffect),
      isStack_(isStack),
      equipCharactor_(equipCharactor),
      isDropItem_(isDropItem) {
    // Done in the body because the member has just been moved in; only the level is reset, so jobs
    // passed by the caller stay.
    equipmentData_.requiredLevel = 0;
}

bool CItem::isCanEquip(int level, Occupation job) const {
    // A level equal to the requirement passes: with 10 required, 10 may wear it and 9 may not.
    if (equipmentData_.requiredLevel > level) {
        return false;
    }
    if (equipmentData_.jobs.empty()) {
        return true;
    }
    return std::find(equipmentData_.jobs.begin(), equipmentData_.jobs.end(), job) != equipmentData_.jobs.end();
}

void CItem::insertEquipCondition(EquipConditionType type, int value) {
    if (type == EQUIP_CONDITION_LEVEL) {
        // A later level row overwrites an earlier one.
        equipmentData_.requiredLevel = value;
    } else if (type == EQUIP_CONDITION_JOB) {
        // Job rows add up, and the first one added to an empty list turns "every class" into "this
        // class only".
        equipmentData_.jobs.push_back(static_cast<Occupation>(value));
    }
}
