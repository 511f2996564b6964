#pragma once

#include <string>
#include <vector>

#include "model/AbillityPoints.h"
#include "model/CEquipmentItemList.h"
#include "model/CInventory.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/Occupation.h"
#include "model/Statpoint.h"

// What the hero (CUser) and a companion (CCharactor) share: the same numbers and the same
// rules. Not a type of its own: only the two member kinds are created.
//
// Maximum HP and MP always include the bonuses in effect. They are
//   defaultMHP + 5 x base VIT + increaseMHP of every worn piece + max HP raised by held statuses
// (and the same for MP with 6 x base INT and increaseMMP). setStatpoint recomputes them that
// way, applyEquipmentItemOption (after loading) adds the worn pieces back into them, and
// wearing, removing and status run-out move them by their amounts. So spending bonus points
// or reloading never drops a worn bonus, and taking a piece off never lowers a maximum below
// its base value.
class CPartyMember {
public:
    // Stores s, then recomputes MHP and MMP as described above; HP and MP are not touched.
    void setStatpoint(const Statpoint& s);
    const Statpoint& getStatpoint() const { return statpoint_; }

    // Abilities from base stats only (no option values, no class multipliers).
    AbillityPoints getDefaultAbillity() const;
    // Full abilities: base plus option stats, option ability, the class formulas.
    AbillityPoints getAbillity() const;

    // exp = restExp; level += levels; bonusStat += 3 x levels; skillPoint += levels.
    void increaseLevel(int levels, int restExp);
    // After loading: adds every worn piece's itemOption to the option stats and its value to
    // the option atk (weapon) or def (armour), and its increaseMHP/MMP to the maxima.
    // Current HP and MP are not touched. Run once, while the option values are still 0.
    void applyEquipmentItemOption();
    // Puts owned into the slot of its equip part; the piece that was there goes into bag
    // (wearer -1, with stacking, no capacity check). An empty owned item (id -1) with a slot's
    // part clears that slot. An equip part of 0 or above 11 changes nothing.
    void changeEquipmentItem(const CUserHasItem& owned, CInventory& bag);

    // Replaces the learned skills with a copy of list, every skill at level 1.
    void setSkillList(const CSkillList& list);
    // The same, then skill i gets levels[i] (1 for skills past the end of levels).
    void setSkillList(const CSkillList& list, const std::vector<int>& levels);

    // Statuses. A status already held (same id) gets its full duration back instead of a copy.
    void insertStatus(const CStatus& status);
    // One application of the first held status with that id; nothing if not held.
    void applyStatus(int id);
    // One application of every held status in list order; one clamp at the end; run-out
    // statuses are taken back and removed.
    void applyStatusies();
    // Takes back and removes every debuff (type 2); other statuses stay. Then clamps HP/MP.
    void removeDebuf();
    // Takes back and removes the first held status with that id (a cure); then clamps HP/MP.
    // Nothing if not held. Prefer this to removing from getStatusList() directly, which
    // would leave the status's one-time effects behind.
    void removeStatus(int id);
    // Takes back and removes every status (a member who died loses all its statuses).
    void clearStatusList();
    // Sum of escapeRateIncreaseRate over the held statuses.
    float getIncreaseEscapeRate() const;

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Occupation getJob() const { return job_; }
    void setJob(Occupation job) { job_ = job; }
    int getBonusStat() const { return bonusStat_; }
    void setBonusStat(int n) { bonusStat_ = n; }
    int getSkillPoint() const { return skillPoint_; }
    void setSkillPoint(int n) { skillPoint_ = n; }
    int getExp() const { return exp_; }
    void setExp(int n) { exp_ = n; }
    int getLevel() const { return level_; }
    void setLevel(int n) { level_ = n; }
    int getDefaultMHP() const { return defaultMHP_; }
    void setDefaultMHP(int n) { defaultMHP_ = n; }
    int getDefaultMMP() const { return defaultMMP_; }
    void setDefaultMMP(int n) { defaultMMP_ = n; }
    int getMHP() const { return MHP_; }
    void setMHP(int n) { MHP_ = n; }
    int getHP() const { return HP_; }
    void setHP(int n) { HP_ = n; }
    int getMMP() const { return MMP_; }
    void setMMP(int n) { MMP_ = n; }
    int getMP() const { return MP_; }
    void setMP(int n) { MP_ = n; }
    const Statpoint& getOptionStatpoint() const { return optionStatpoint_; }
    void setOptionStatpoint(const Statpoint& s) { optionStatpoint_ = s; }
    const AbillityPoints& getOptionAbillity() const { return optionAbillity_; }
    void setOptionAbillity(const AbillityPoints& a) { optionAbillity_ = a; }
    CEquipmentItemList& getEquipmentItemList() { return equipmentItemList_; }
    const CEquipmentItemList& getEquipmentItemList() const { return equipmentItemList_; }
    CSkillList& getSkillList() { return skillList_; }
    const CSkillList& getSkillList() const { return skillList_; }
    CStatusList& getStatusList() { return statusList_; }
    const CStatusList& getStatusList() const { return statusList_; }

protected:
    CPartyMember() = default;
    CPartyMember(std::string name, Occupation job, int bonusStat, int skillPoint, int exp, int level, int defaultMHP,
                 int HP, int defaultMMP, int MP, const Statpoint& statpoint);
    ~CPartyMember() = default;
    CPartyMember(const CPartyMember&) = default;
    CPartyMember& operator=(const CPartyMember&) = default;
    CPartyMember(CPartyMember&&) = default;
    CPartyMember& operator=(CPartyMember&&) = default;

private:
    // Steps 1..5 of one application; true when the status ran out (its effects are already
    // taken back, the caller removes it).
    bool applyOnce(CStatus& status);
    void applyOneTimeEffects(CStatus& status);
    void takeBack(const CStatus& status);
    void clampHPMP();
    int getWornMHPBonus() const;
    int getWornMMPBonus() const;
    int getStatusMHPBonus() const;
    int getStatusMMPBonus() const;

    std::string name_;
    Occupation job_ = OCCUPATION_NONE;
    int bonusStat_ = 0;    // unspent stat points
    int skillPoint_ = 0;   // unspent skill points
    int exp_ = 0;          // gathered since the last level-up
    int level_ = 0;        // 1..99
    int defaultMHP_ = 0;   // base maxima before stats
    int defaultMMP_ = 0;
    int MHP_ = 0;
    int HP_ = 0;
    int MMP_ = 0;
    int MP_ = 0;
    Statpoint statpoint_;          // base stats
    Statpoint optionStatpoint_;    // from worn pieces and statuses
    AbillityPoints optionAbillity_;  // flat bonus from worn pieces and statuses
    CEquipmentItemList equipmentItemList_;
    CSkillList skillList_;
    CStatusList statusList_;
};
