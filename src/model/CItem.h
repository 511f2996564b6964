#pragma once

#include <string>

#include "model/EquipConditionType.h"
#include "model/EquipmentData.h"
#include "model/ItemAdditionalEffect.h"
#include "model/ItemType.h"
#include "model/Occupation.h"
#include "model/Statpoint.h"

// One item of the catalogue; also the body of an owned item (CUserHasItem), where count is
// the quantity held and equipCharactor the wearer.
class CItem {
public:
    // The default record: id -1, empty strings, numbers 0 / false, equipCharactor -1.
    CItem() = default;
    // Every field in declaration order. requiredLevel of equipmentData is always set to 0,
    // whatever it holds: level conditions come only from the equip condition rows
    // (insertEquipCondition / setEquipmentData).
    CItem(int id, std::string name, int count, int cost, ItemType itemType, bool isUseableToDieTarget,
          std::string effectDescription, EquipmentData equipmentData, Statpoint itemOption, int healthPoint,
          int manaPoint, float healthRate, float manaRate, int increaseMHP, int increaseMMP,
          ItemAdditionalEffect additionalEffect, bool isStack, int equipCharactor, bool isDropItem);

    // Wear check: requiredLevel above level fails; an empty jobs list allows every class.
    bool isCanEquip(int level, Occupation job) const;
    // Applies one equip condition row: level replaces requiredLevel, job is appended to jobs,
    // any other type changes nothing.
    void insertEquipCondition(EquipConditionType type, int value);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    int getCost() const { return cost_; }
    void setCost(int cost) { cost_ = cost; }
    ItemType getItemType() const { return itemType_; }
    void setItemType(ItemType itemType) { itemType_ = itemType; }
    bool getIsUseableToDieTarget() const { return isUseableToDieTarget_; }
    void setIsUseableToDieTarget(bool b) { isUseableToDieTarget_ = b; }
    const std::string& getEffectDescription() const { return effectDescription_; }
    void setEffectDescription(const std::string& text) { effectDescription_ = text; }
    const EquipmentData& getEquipmentData() const { return equipmentData_; }
    void setEquipmentData(const EquipmentData& data) { equipmentData_ = data; }
    const Statpoint& getItemOption() const { return itemOption_; }
    void setItemOption(const Statpoint& option) { itemOption_ = option; }
    int getHealthPoint() const { return healthPoint_; }
    void setHealthPoint(int hp) { healthPoint_ = hp; }
    int getManaPoint() const { return manaPoint_; }
    void setManaPoint(int mp) { manaPoint_ = mp; }
    float getHealthRate() const { return healthRate_; }
    void setHealthRate(float rate) { healthRate_ = rate; }
    float getManaRate() const { return manaRate_; }
    void setManaRate(float rate) { manaRate_ = rate; }
    int getIncreaseMHP() const { return increaseMHP_; }
    void setIncreaseMHP(int n) { increaseMHP_ = n; }
    int getIncreaseMMP() const { return increaseMMP_; }
    void setIncreaseMMP(int n) { increaseMMP_ = n; }
    ItemAdditionalEffect getAdditionalEffect() const { return additionalEffect_; }
    void setAdditionalEffect(ItemAdditionalEffect effect) { additionalEffect_ = effect; }
    bool getIsStack() const { return isStack_; }
    void setIsStack(bool b) { isStack_ = b; }
    int getEquipCharactor() const { return equipCharactor_; }
    void setEquipCharactor(int wearer) { equipCharactor_ = wearer; }
    bool getIsDropItem() const { return isDropItem_; }
    void setIsDropItem(bool b) { isDropItem_ = b; }

private:
    int id_ = -1;
    std::string name_;              // display name; also the picture's file name
    int count_ = 0;                 // 0 in the catalogue; quantity on owned copies
    int cost_ = 0;                  // shop price, gold
    ItemType itemType_ = ITEM_TYPE_ETC;
    bool isUseableToDieTarget_ = false;
    std::string effectDescription_;
    EquipmentData equipmentData_;
    Statpoint itemOption_;          // stat bonus while worn
    int healthPoint_ = 0;           // HP restored on use
    int manaPoint_ = 0;             // MP restored on use
    float healthRate_ = 0.0f;       // HP restored on use, percent of maximum HP
    float manaRate_ = 0.0f;         // MP restored on use, percent of maximum MP
    int increaseMHP_ = 0;           // maximum HP bonus while worn
    int increaseMMP_ = 0;           // maximum MP bonus while worn
    ItemAdditionalEffect additionalEffect_ = ITEM_EFFECT_NONE;
    bool isStack_ = false;          // owned copies with the same id merge into one stack
    int equipCharactor_ = -1;       // wearer of an owned copy: -1 bag, 0 hero, 1..3 companion
    bool isDropItem_ = false;       // never sold in the shop, only found
};
