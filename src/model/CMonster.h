#pragma once

#include <string>

#include "model/AbillityPoints.h"
#include "model/CDropItemList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/MonsterType.h"
#include "model/Statpoint.h"

// A monster of the catalogue, or a copy fighting in one combat.
class CMonster {
public:
    // The default record: id -1, numbers 0, usedSkillOrder -1, empty lists.
    CMonster() = default;
    // HP starts at MHP; type 0; usedSkillOrder -1; no statuses, no drops.
    CMonster(int id, std::string name, int level, int exp, int MHP, Statpoint statpoint, int gold,
             CSkillList skillList);

    // atk = 2 STR + 3 level, def = 2 DEX + VIT, matk = 3 INT + 2 level.
    AbillityPoints getAbillity() const;
    bool isBoss() const { return type_ == MONSTER_TYPE_BOSS; }

    // Statuses (monster rules): appends a copy, no check for the same id.
    void insetStatus(const CStatus& status);
    // One application of the first status with that id. A fresh status first shortens a
    // debuff on a boss by ceil(maxDuringHour / 2) and applies its stat changes to statpoint.
    // HP changes by its rates (id 100 on current HP, others on MHP), never below 0, no upper
    // clamp. A run-out status takes its stat changes back and is removed. Nothing if not held.
    void applyStatus(int id);
    // One application of every held status in list order (no boss shortening).
    void applyStatusies();
    // Removes the first status with that id, taking back the stat changes it applied.
    void removeStatus(int id);

    void insetSkill(const CSkill& skill);
    void removeSkill(int id);
    void setSkillList(const CSkillList& list) { skillList_ = list; }

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    MonsterType getType() const { return type_; }
    void setType(MonsterType type) { type_ = type; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getExp() const { return exp_; }
    void setExp(int exp) { exp_ = exp; }
    int getMHP() const { return MHP_; }
    void setMHP(int n) { MHP_ = n; }
    int getHP() const { return HP_; }
    void setHP(int n) { HP_ = n; }
    const Statpoint& getStatpoint() const { return statpoint_; }
    void setStatpoint(const Statpoint& s) { statpoint_ = s; }
    CDropItemList& getItemList() { return itemList_; }
    const CDropItemList& getItemList() const { return itemList_; }
    void setItemList(const CDropItemList& list) { itemList_ = list; }
    int getGold() const { return gold_; }
    void setGold(int gold) { gold_ = gold; }
    CSkillList& getSkillList() { return skillList_; }
    const CSkillList& getSkillList() const { return skillList_; }
    CStatusList& getStatusList() { return statusList_; }
    const CStatusList& getStatusList() const { return statusList_; }
    void setStatusList(const CStatusList& list) { statusList_ = list; }
    int getUsedSkillOrder() const { return usedSkillOrder_; }
    void setUsedSkillOrder(int order) { usedSkillOrder_ = order; }

private:
    // Steps of one application; returns false when the status had run out (already taken back).
    bool applyOnce(CStatus& status, bool shortenBossDebuff);
    void takeBackStatChanges(const CStatus& status);

    int id_ = -1;
    std::string name_;
    MonsterType type_ = MONSTER_TYPE_NORMAL;
    int level_ = 0;
    int exp_ = 0;   // experience it gives
    int MHP_ = 0;
    int HP_ = 0;
    Statpoint statpoint_;
    CDropItemList itemList_;  // never filled
    int gold_ = 0;  // gold it gives
    CSkillList skillList_;
    CStatusList statusList_;
    int usedSkillOrder_ = -1;  // combat state of its skill use
};
