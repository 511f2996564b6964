/*
 * Fills an effect row from twelve values, storing each as given without any range check.
 */
#include "model/CSkillHasEffect.h"

#include <utility>

// The text is taken by value and moved into its field, so passing a temporary string costs no
// extra copy.
CSkillHasEffect::CSkillHasEffect(int id, int skillID, int skillLevel, int mana, std::string effectDescription,
                                 float increaseHpRate, float decreaseHpRate, float increaseMpRate,
                                 float decreaseMpRate, float physicalAttackRate, float magicAttackRate, int statusID)
    : id_(id),
      skillID_(skillID),
      skillLevel_(skillLevel),
      mana_(mana),
      effectDescription_(std::move(effectDescription)),
      increaseHpRate_(increaseHpRate),
      decreaseHpRate_(decreaseHpRate),
      increaseMpRate_(increaseMpRate),
      decreaseMpRate_(decreaseMpRate),
      physicalAttackRate_(physicalAttackRate),
      magicAttackRate_(magicAttackRate),
      statusID_(statusID) {}
