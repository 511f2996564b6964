#pragma once

#include <string>

#include "model/StatusType.h"

// A timed buff or debuff. Members and monsters hold copies; a held copy also records the
// one-time effects it applied so that they can be taken back exactly.
class CStatus {
public:
    // Status whose HP change is a share of the holder's current HP instead of maximum HP.
    static constexpr int kCurrentHpStatusID = 100;

    // The default record: id -1, everything else 0 / false / empty.
    CStatus() = default;
    CStatus(int id, std::string name, StatusType type, int duringHour, int maxDuringHour, int effectImageCount);

    void initDuringTurn() { duringHour_ = maxDuringHour_; }
    void reduceDuringTurn() { duringHour_ -= 1; }
    bool IsUsed() const { return isUsed_; }
    void setUseState(bool used) { isUsed_ = used; }
    // Fresh: no application has happened yet (duringHour equals maxDuringHour).
    bool isFresh() const { return duringHour_ == maxDuringHour_; }
    bool isDebuff() const { return type_ == STATUS_TYPE_DEBUFF; }
    // Multiplies every effect by f: the four HP/MP rates and the twelve other rates as floats,
    // the eight stat changes as int(float(x) * f). Duration, type and image count stay.
    void increaseEffectRate(float f);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    StatusType getType() const { return type_; }
    void setType(StatusType type) { type_ = type; }
    int getDuringHour() const { return duringHour_; }
    void setDuringHour(int n) { duringHour_ = n; }
    int getMaxDuringHour() const { return maxDuringHour_; }
    void setMaxDuringHour(int n) { maxDuringHour_ = n; }
    int getEffectImageCount() const { return effectImageCount_; }
    void setEffectImageCount(int n) { effectImageCount_ = n; }

    float getIncreaseHpRate() const { return increaseHpRate_; }
    void setIncreaseHpRate(float r) { increaseHpRate_ = r; }
    float getDecreaseHpRate() const { return decreaseHpRate_; }
    void setDecreaseHpRate(float r) { decreaseHpRate_ = r; }
    float getIncreaseMpRate() const { return increaseMpRate_; }
    void setIncreaseMpRate(float r) { increaseMpRate_ = r; }
    float getDecreaseMpRate() const { return decreaseMpRate_; }
    void setDecreaseMpRate(float r) { decreaseMpRate_ = r; }

    int getIncreaseStr() const { return increaseStr_; }
    void setIncreaseStr(int n) { increaseStr_ = n; }
    int getDecreaseStr() const { return decreaseStr_; }
    void setDecreaseStr(int n) { decreaseStr_ = n; }
    int getIncreaseVit() const { return increaseVit_; }
    void setIncreaseVit(int n) { increaseVit_ = n; }
    int getDecreaseVit() const { return decreaseVit_; }
    void setDecreaseVit(int n) { decreaseVit_ = n; }
    int getIncreaseDex() const { return increaseDex_; }
    void setIncreaseDex(int n) { increaseDex_ = n; }
    int getDecreaseDex() const { return decreaseDex_; }
    void setDecreaseDex(int n) { decreaseDex_ = n; }
    int getIncreaseInt() const { return increaseInt_; }
    void setIncreaseInt(int n) { increaseInt_ = n; }
    int getDecreaseInt() const { return decreaseInt_; }
    void setDecreaseInt(int n) { decreaseInt_ = n; }

    float getMhpIncreaseRate() const { return mhpIncreaseRate_; }
    void setMhpIncreaseRate(float r) { mhpIncreaseRate_ = r; }
    float getMmpIncreaseRate() const { return mmpIncreaseRate_; }
    void setMmpIncreaseRate(float r) { mmpIncreaseRate_ = r; }
    float getFeelIncreaseRate() const { return feelIncreaseRate_; }
    void setFeelIncreaseRate(float r) { feelIncreaseRate_ = r; }
    float getAtkIncreaseRate() const { return atkIncreaseRate_; }
    void setAtkIncreaseRate(float r) { atkIncreaseRate_ = r; }
    float getMatkIncreaseRate() const { return matkIncreaseRate_; }
    void setMatkIncreaseRate(float r) { matkIncreaseRate_ = r; }
    float getAtkDecreaseRate() const { return atkDecreaseRate_; }
    void setAtkDecreaseRate(float r) { atkDecreaseRate_ = r; }
    float getMatkDecreaseRate() const { return matkDecreaseRate_; }
    void setMatkDecreaseRate(float r) { matkDecreaseRate_ = r; }
    float getDefIncreaseRate() const { return defIncreaseRate_; }
    void setDefIncreaseRate(float r) { defIncreaseRate_ = r; }
    float getMdefIncreaseRate() const { return mdefIncreaseRate_; }
    void setMdefIncreaseRate(float r) { mdefIncreaseRate_ = r; }
    float getDefDecreaseRate() const { return defDecreaseRate_; }
    void setDefDecreaseRate(float r) { defDecreaseRate_ = r; }
    float getMdefDecreaseRate() const { return mdefDecreaseRate_; }
    void setMdefDecreaseRate(float r) { mdefDecreaseRate_ = r; }
    float getEscapeRateIncreaseRate() const { return escapeRateIncreaseRate_; }
    void setEscapeRateIncreaseRate(float r) { escapeRateIncreaseRate_ = r; }

    // Amounts the first application added to (or took from) the holder.
    int getAppliedMHP() const { return appliedMHP_; }
    void setAppliedMHP(int n) { appliedMHP_ = n; }
    int getAppliedMMP() const { return appliedMMP_; }
    void setAppliedMMP(int n) { appliedMMP_ = n; }
    int getAppliedAtkUp() const { return appliedAtkUp_; }
    void setAppliedAtkUp(int n) { appliedAtkUp_ = n; }
    int getAppliedMatkUp() const { return appliedMatkUp_; }
    void setAppliedMatkUp(int n) { appliedMatkUp_ = n; }
    int getAppliedAtkDown() const { return appliedAtkDown_; }
    void setAppliedAtkDown(int n) { appliedAtkDown_ = n; }
    int getAppliedMatkDown() const { return appliedMatkDown_; }
    void setAppliedMatkDown(int n) { appliedMatkDown_ = n; }
    int getAppliedDefUp() const { return appliedDefUp_; }
    void setAppliedDefUp(int n) { appliedDefUp_ = n; }
    int getAppliedDefDown() const { return appliedDefDown_; }
    void setAppliedDefDown(int n) { appliedDefDown_ = n; }

private:
    int id_ = -1;
    std::string name_;
    StatusType type_ = static_cast<StatusType>(0);
    int duringHour_ = 0;        // applications left
    int maxDuringHour_ = 0;     // full count
    int effectImageCount_ = 0;  // frames of its animation; 0 none

    float increaseHpRate_ = 0.0f;  // percent of HP per application
    float decreaseHpRate_ = 0.0f;
    float increaseMpRate_ = 0.0f;
    float decreaseMpRate_ = 0.0f;

    int increaseStr_ = 0;  // stat changes while active
    int decreaseStr_ = 0;
    int increaseVit_ = 0;
    int decreaseVit_ = 0;
    int increaseDex_ = 0;
    int decreaseDex_ = 0;
    int increaseInt_ = 0;
    int decreaseInt_ = 0;

    float mhpIncreaseRate_ = 0.0f;   // percent raise of maximum HP / MP
    float mmpIncreaseRate_ = 0.0f;
    float feelIncreaseRate_ = 0.0f;  // loaded and scaled, never applied
    float atkIncreaseRate_ = 0.0f;
    float matkIncreaseRate_ = 0.0f;
    float atkDecreaseRate_ = 0.0f;
    float matkDecreaseRate_ = 0.0f;
    float defIncreaseRate_ = 0.0f;
    float mdefIncreaseRate_ = 0.0f;  // loaded and scaled, never applied
    float defDecreaseRate_ = 0.0f;
    float mdefDecreaseRate_ = 0.0f;  // loaded and scaled, never applied
    float escapeRateIncreaseRate_ = 0.0f;

    bool isUsed_ = false;  // the one-time effects were applied
    int appliedMHP_ = 0;
    int appliedMMP_ = 0;
    int appliedAtkUp_ = 0;
    int appliedMatkUp_ = 0;
    int appliedAtkDown_ = 0;
    int appliedMatkDown_ = 0;
    int appliedDefUp_ = 0;
    int appliedDefDown_ = 0;
};
