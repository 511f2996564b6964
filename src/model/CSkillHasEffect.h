/*
 * Holds one row of skill data as a plain value, found by the pair of skillID and skillLevel.
 * CSkillHasEffectList returns such rows by copy, so changing a result leaves the stored row alone.
 * The statusID links a row to the status catalogue, which is how passive skills obtain the status
 * they grant.
 */
#pragma once

#include <string>

// What one skill does at one level.
class CSkillHasEffect {
public:
    // The default row: id -1, skillID -1, skillLevel 1, mana 0, rates 0, statusID -1.
    CSkillHasEffect() = default;
    // The six rates are adjacent floats, so swapped arguments still compile: keep the order HP up,
    // HP down, MP up, MP down, physical, magic.
    CSkillHasEffect(int id, int skillID, int skillLevel, int mana, std::string effectDescription, float increaseHpRate,
                    float decreaseHpRate, float increaseMpRate, float decreaseMpRate, float physicalAttackRate,
                    float magicAttackRate, int statusID);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getSkillID() const { return skillID_; }
    void setSkillID(int id) { skillID_ = id; }
    int getSkillLevel() const { return skillLevel_; }
    void setSkillLevel(int level) { skillLevel_ = level; }
    int getMana() const { return mana_; }
    void setMana(int mana) { mana_ = mana; }
    // The reference lives only as long as this row, so copy the text when the row is a temporary
    // lookup result.
    const std::string& getEffectDescription() const { return effectDescription_; }
    void setEffectDescription(const std::string& text) { effectDescription_ = text; }
    float getIncreaseHpRate() const { return increaseHpRate_; }
    void setIncreaseHpRate(float rate) { increaseHpRate_ = rate; }
    float getDecreaseHpRate() const { return decreaseHpRate_; }
    void setDecreaseHpRate(float rate) { decreaseHpRate_ = rate; }
    float getIncreaseMpRate() const { return increaseMpRate_; }
    void setIncreaseMpRate(float rate) { increaseMpRate_ = rate; }
    float getDecreaseMpRate() const { return decreaseMpRate_; }
    void setDecreaseMpRate(float rate) { decreaseMpRate_ = rate; }
    float getPhysicalAttackRate() const { return physicalAttackRate_; }
    void setPhysicalAttackRate(float rate) { physicalAttackRate_ = rate; }
    float getMagicAttackRate() const { return magicAttackRate_; }
    void setMagicAttackRate(float rate) { magicAttackRate_ = rate; }
    int getStatusID() const { return statusID_; }
    void setStatusID(int id) { statusID_ = id; }

private:
    int id_ = -1;             // row number in the file, from 0
    int skillID_ = -1;
    // Matched exactly in lookups: a row for level 2 does not serve a skill at level 3.
    int skillLevel_ = 1;
    int mana_ = 0;            // MP cost
    std::string effectDescription_;
    float increaseHpRate_ = 0.0f;  // percentages used by combat
    float decreaseHpRate_ = 0.0f;
    float increaseMpRate_ = 0.0f;
    float decreaseMpRate_ = 0.0f;
    float physicalAttackRate_ = 0.0f;  // damage multipliers used by combat
    float magicAttackRate_ = 0.0f;
    int statusID_ = -1;       // status granted; -1 none
};
