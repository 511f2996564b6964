#pragma once

#include "model/CRecordList.h"
#include "model/CSkillHasEffect.h"

class CSkillHasEffectList : public CRecordList<CSkillHasEffect> {
public:
    void insertSkillHasEffect(const CSkillHasEffect& effect);
    // Copy of the first row whose skillID and skillLevel both match, else the default row.
    CSkillHasEffect getEffectBySkillIDandLev(int skillID, int level) const;
};
