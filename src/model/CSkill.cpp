/*
 * Builds a skill from its catalogue fields and tells healing skills apart by their name.
 */
#include "model/CSkill.h"

#include <utility>

CSkill::CSkill(int id, Occupation job, int maxLevel, std::string name, std::string effectDescription, SkillType type,
               bool isUseableToDieTarget, SkillRange range, int effectImageCount)
    : id_(id),
      job_(job),
      maxLevel_(maxLevel),
      level_(1),
      name_(std::move(name)),
      effectDescription_(std::move(effectDescription)),
      type_(type),
      isUseableToDieTarget_(isUseableToDieTarget),
      range_(range),
      effectImageCount_(effectImageCount) {}

// Reads the current name, so setName can change the answer: an active "Heal All" matches, "Self
// heal" does not.
bool CSkill::isHealSkill() const { return isActive() && name_.find("Heal") != std::string::npos; }
