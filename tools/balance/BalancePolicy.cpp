/*
 * Builds the closure that picks one action for a party member on its turn. It surveys the party
 * and the monsters, sorts the member's affordable skills into roles, then walks a fixed list of
 * rules in which the first one that applies returns its choice, with a plain attack at the end. It
 * reads the combat through a const reference; the one thing it changes is its own random
 * generator. The small functions before it let the rules treat hero and companions alike.
 */
#include "BalancePolicy.h"

#include <memory>
#include <random>

#include "combat/CombatantIndex.h"
#include "model/CItemList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CUser.h"

#include <vector>

namespace {

using Choice = CCombatDriver::Choice;

// The hero's MP sits on the CUser itself, a companion's in the user's list at the position derived
// from its index. The actor must be a party member: a monster's index would be taken for a
// companion's.
int mpOf(const CCombat& combat, int actor) {
    const CUser& user = combat.getUser();
    return actor == CombatantIndex::kHero
               ? user.getMP()
               : user.getUserHasCharactor()[static_cast<std::size_t>(CombatantIndex::companionPosition(actor))].getMP();
}

int mmpOf(const CCombat& combat, int actor) {
    const CUser& user = combat.getUser();
    return actor == CombatantIndex::kHero
               ? user.getMMP()
               : user.getUserHasCharactor()[static_cast<std::size_t>(CombatantIndex::companionPosition(actor))].getMMP();
}

// A maximum of 0 gives a share of 0 instead of a division by zero.
float hpShare(const CCombat& combat, int index) {
    return combat.maxHP(index) > 0 ? static_cast<float>(combat.realHP(index)) / static_cast<float>(combat.maxHP(index))
                                   : 0.0f;
}

Choice skillOn(int skillID, int target) {
    Choice choice;
    choice.kind = Choice::Kind::Skill;
    choice.skillID = skillID;
    choice.target = target;
    return choice;
}

}  // namespace

CCombatDriver::Policy BalancePolicy::sensible(const CSkillHasEffectList& effects, unsigned seed,
                                              const CItemList* items) {
    // Copies of the returned closure share this one generator, so a copy continues the sequence
    // instead of repeating it. The +1 keeps seeds 0 and 1 apart, since minstd_rand turns a seed of
    // 0 into state 1. The effects and items are not copied and must outlive the policy.
    auto player = std::make_shared<std::minstd_rand>(seed + 1);
    return [&effects, player, items](const CCombat& combat, int actor) {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // Ranges from -0.1 to 0.1. A draw of 0.75 gives 0.05, which lifts the heal line from 0.50
        // to 0.55 and the hurt line from 0.65 to 0.70.
        const float jitter = (unit(*player) - 0.5f) * 0.2f;
        const bool randomTarget = unit(*player) < 0.25f;
        const bool saveMP = unit(*player) < 0.125f;
        const int mp = mpOf(combat, actor);
        const int reserve = mmpOf(combat, actor) / 4;
        const int lastMember = CombatantIndex::kHero + combat.companionCount();

        // The party as it stands.
        int weakest = -1;
        int fallen = -1;
        int hurt = 0;
        for (int c = CombatantIndex::kHero; c <= lastMember; ++c) {
            // The dead leave the loop here; their share of 0 would otherwise make them the weakest
            // and send heals to them.
            if (combat.realHP(c) <= 0) {
                fallen = fallen == -1 ? c : fallen;
                continue;
            }
            hurt += hpShare(combat, c) < 0.65f + jitter ? 1 : 0;
            if (weakest == -1 || hpShare(combat, c) < hpShare(combat, weakest)) {
                weakest = c;
            }
        }
        // The monsters: the living ones, and the one with the least HP.
        int living = 0;
        int target = -1;
        for (int m = 0; m < combat.monsterCount(); ++m) {
            if (combat.realHP(m) > 0) {
                ++living;
                if (target == -1 || combat.realHP(m) < combat.realHP(target)) {
                    target = m;
                }
            }
        }
        if (target == -1) {
            // With no monster alive index 0 stands in, and the random branch is skipped, so its
            // list is not empty when its size divides.
            target = 0;
        } else if (randomTarget) {
            std::vector<int> alive;
            for (int m = 0; m < combat.monsterCount(); ++m) {
                if (combat.realHP(m) > 0) {
                    alive.push_back(m);
                }
            }
            // The modulo catches a float draw that rounds up to the full size, which would index
            // past the end.
            target = alive[static_cast<std::size_t>(unit(*player) * static_cast<float>(alive.size())) % alive.size()];
        }

        const AbillityPoints ability = combat.abilityOf(actor);
        int revive = -1, healOne = -1, healAll = -1, buffAll = -1, buffOne = -1, bestSingle = -1, bestAll = -1;
        float singlePower = 0.0f, allPower = 0.0f, healOnePower = 0.0f, healAllPower = 0.0f;
        for (const CSkill& skill : combat.getActiveSkills(actor)) {
            const int cost = combat.getSkillCost(actor, skill.getID());
            if (cost > mp) {
                continue;
            }
            const CSkillHasEffect effect = effects.getEffectBySkillIDandLev(skill.getID(), skill.getLevel());
            const bool all = skill.getRange() == SKILL_RANGE_ALL;
            if (skill.getType() == SKILL_TYPE_SUPPORT) {
                // Revivals and heals need only be affordable, while buffs and attacks must also
                // leave the reserve. With 80 MP of 200 the reserve is 50: a buff costing 30
                // passes, one costing 31 does not.
                if (skill.getIsUseableToDieTarget()) {
                    revive = skill.getID();
                } else if (effect.getIncreaseHpRate() > 0) {
                    float& power = all ? healAllPower : healOnePower;
                    if (effect.getIncreaseHpRate() > power) {
                        power = effect.getIncreaseHpRate();
                        (all ? healAll : healOne) = skill.getID();
                    }
                } else if (effect.getStatusID() != -1 && mp - cost >= reserve) {
                    (all ? buffAll : buffOne) = skill.getID();
                }
                continue;
            }
            if (mp - cost < reserve) {
                continue;
            }
            // A range-all skill is rated by its total over the living monsters, so the two kinds
            // compare directly: a power of 48 against three monsters counts 144 and beats a single
            // skill of 100.
            const float power = effect.getPhysicalAttackRate() * ability.atk + effect.getMagicAttackRate() * ability.matk;
            if (all && power * static_cast<float>(living) > allPower) {
                allPower = power * static_cast<float>(living);
                bestAll = skill.getID();
            } else if (!all && power > singlePower) {
                singlePower = power;
                bestSingle = skill.getID();
            }
        }

        if (items != nullptr) {
            // Potions from the bag: first one not yet reserved by an earlier member this turn.
            auto drink = [&](bool hp) {
                for (const CCombat::UsableItem& usable : combat.getUsableItems()) {
                    const CItem item = items->getItemByID(usable.itemID);
                    const bool heals = item.getHealthPoint() > 0 || item.getHealthRate() > 0;
                    const bool mana = item.getManaPoint() > 0 || item.getManaRate() > 0;
                    if (usable.count > usable.reserved && !item.getIsUseableToDieTarget() && (hp ? heals : mana)) {
                        return usable.position;
                    }
                }
                return -1;
            };
            // True only if this member itself can afford a heal now; a healer elsewhere in the
            // party does not hold back the potion.
            const bool healerCovers = (healOne != -1 || healAll != -1);
            if (weakest != -1 && hpShare(combat, weakest) < 0.35f && !healerCovers) {
                const int position = drink(true);
                if (position != -1) {
                    Choice choice;
                    choice.kind = Choice::Kind::Item;
                    choice.itemPosition = position;
                    choice.target = weakest;
                    return choice;
                }
            }
            if (mp < reserve) {
                const int position = drink(false);
                if (position != -1) {
                    Choice choice;
                    choice.kind = Choice::Kind::Item;
                    choice.itemPosition = position;
                    choice.target = actor;
                    return choice;
                }
            }
        }
        if (revive != -1 && fallen != -1) {
            return skillOn(revive, fallen);
        }
        // Two hurt members trigger the party heal even when neither is below the single-heal line,
        // so this test comes first.
        if (healAll != -1 && hurt >= 2) {
            return skillOn(healAll, CombatantIndex::kHero);
        }
        if (weakest != -1 && hpShare(combat, weakest) < 0.5f + jitter) {
            if (healOne != -1) {
                return skillOn(healOne, weakest);
            }
            if (healAll != -1) {
                return skillOn(healAll, weakest);
            }
        }
        // Placed after revivals and heals, so saving MP costs a buff or an attack skill but not a
        // rescue.
        if (saveMP) {
            Choice attack;
            attack.target = target;
            return attack;
        }
        if (buffAll != -1 && combat.getTurnCount() == 0 && living >= 2 && combat.companionCount() > 0) {
            return skillOn(buffAll, CombatantIndex::kHero);
        }
        if (buffOne != -1 && combat.getTurnCount() == 0 && living >= 2 && combat.companionCount() == 0) {
            return skillOn(buffOne, actor);  // alone against a pack: shield or focus oneself first
        }
        if (bestAll != -1 && living >= 2 && allPower > singlePower) {
            return skillOn(bestAll, target);
        }
        // A skill rated no higher than the plain attack is not worth its MP.
        if (bestSingle != -1 && singlePower > ability.atk) {
            return skillOn(bestSingle, target);
        }
        Choice attack;
        attack.target = target;
        return attack;
    };
}
