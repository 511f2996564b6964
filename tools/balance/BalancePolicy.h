#pragma once

#include "combat/CCombatDriver.h"

class CItemList;
class CSkillHasEffectList;

// How a sensible player fights, for the balance runs. Per member and turn, in this order:
// revive a fallen ally; heal when an ally is below 50 % HP (the whole party when two are below
// 65 %); on the first turn against two or more monsters, a party-wide buff (when
// there is a party) or, alone, a buff on oneself; then the strongest
// affordable attack: a range-all skill against two or more monsters, else the strongest single
// skill on the weakest monster, else a plain attack. Skills are only cast while the caster keeps
// a quarter of its MP (a reserve for heals), except heals and revivals. With a bag (items not
// null) a member first drinks: an HP potion for a member below 35 % HP that no heal skill covers,
// an MP potion when its own MP falls below the reserve.
//
// Players differ, and a fight without their differences is nearly fixed (damage has no roll), so
// the policy varies like players do, from its own generator seeded per fight (the game's generator
// is left to the rules): the heal thresholds move by up to 10 points, a quarter of the attacks go
// to a random living monster instead of the weakest, and one choice in eight is a plain attack
// that saves MP.
class BalancePolicy {
public:
    static CCombatDriver::Policy sensible(const CSkillHasEffectList& effects, unsigned seed,
                                          const CItemList* items = nullptr);
};
