/*
 * Stores effect rows in insertion order and finds one by linear search.
 */
#include "model/CSkillHasEffectList.h"

void CSkillHasEffectList::insertSkillHasEffect(const CSkillHasEffect& effect) { append(effect); }

CSkillHasEffect CSkillHasEffectList::getEffectBySkillIDandLev(int skillID, int level) const {
    // A known skill at an unlisted level matches nothing.
    auto it = findFirst([&](const CSkillHasEffect& row) {
        return row.getSkillID() == skillID && row.getSkillLevel() == level;
    });
    return it == end() ? CSkillHasEffect() : *it;
}
