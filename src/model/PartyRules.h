#pragma once

#include "model/CSkillHasEffectList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"
#include "model/SkillType.h"

// Rules over the whole party, shared by several screens.

// True when the hero's HP is exactly 0 and so is every hired companion's.
bool checkingGameOver(const CUser& user);

// Number of item rows the items save file holds: the bag's entries plus every non-empty slot
// of the hero and of each hired companion.
int getExistItemCount(const CUser& user);

// Grants the statuses of the party's passive skills of that type (plain appends, so a copy
// still running gets a second one). The hero's skills count only while the hero lives;
// a range-all skill reaches every living member, a range-0 companion skill only its owner.
// A skill whose effect row names no known status grants the default status (id -1), which
// changes nothing and is removed by its first application.
void insertPassiveStatus(CUser& user, SkillType type, const CStatusList& statusCatalogue,
                         const CSkillHasEffectList& effectCatalogue);
