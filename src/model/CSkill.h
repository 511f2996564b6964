#pragma once

#include <string>

#include "model/Occupation.h"
#include "model/SkillRange.h"
#include "model/SkillType.h"

// One skill of the catalogue; a member's or monster's learned skills are copies with their
// own level.
class CSkill {
public:
    // The default record: id -1, level 1, maxLevel 1, type 0, range 0, empty strings.
    CSkill() = default;
    // The skill file's fields in their order; level starts at 1.
    CSkill(int id, Occupation job, int maxLevel, std::string name, std::string effectDescription, SkillType type,
           bool isUseableToDieTarget, SkillRange range, int effectImageCount);

    bool isPassive() const { return isPassiveSkillType(type_); }
    bool isActive() const { return isActiveSkillType(type_); }
    // An active skill whose name contains "Heal" (case-sensitive).
    bool isHealSkill() const;

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    Occupation getJob() const { return job_; }
    void setJob(Occupation job) { job_ = job; }
    int getMaxLevel() const { return maxLevel_; }
    void setMaxLevel(int level) { maxLevel_ = level; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getEffectDescription() const { return effectDescription_; }
    void setEffectDescription(const std::string& text) { effectDescription_ = text; }
    SkillType getType() const { return type_; }
    void setType(SkillType type) { type_ = type; }
    bool getIsUseableToDieTarget() const { return isUseableToDieTarget_; }
    void setIsUseableToDieTarget(bool b) { isUseableToDieTarget_ = b; }
    SkillRange getRange() const { return range_; }
    void setRange(SkillRange range) { range_ = range; }
    int getEffectImageCount() const { return effectImageCount_; }
    void setEffectImageCount(int count) { effectImageCount_ = count; }

private:
    int id_ = -1;
    Occupation job_ = OCCUPATION_NONE;  // class that can learn it
    int maxLevel_ = 1;
    int level_ = 1;                     // 1 on every catalogue record
    std::string name_;
    std::string effectDescription_;
    SkillType type_ = SKILL_TYPE_ATTACK;
    bool isUseableToDieTarget_ = false;
    SkillRange range_ = SKILL_RANGE_SINGLE;
    int effectImageCount_ = 0;          // frames of its effect animation
};
