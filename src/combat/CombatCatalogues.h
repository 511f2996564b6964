#pragma once

class CItemList;
class CSkillHasEffectList;
class CSkillList;
class CStatusList;

// The read-only catalogues the combat rules look things up in. Not owned; they live as long as
// the start screen that loaded them.
struct CombatCatalogues {
    const CSkillList* skills = nullptr;
    const CSkillHasEffectList* skillEffects = nullptr;
    const CStatusList* statuses = nullptr;
    const CItemList* items = nullptr;
};
