/*
 * Answers questions about the party as a whole and hands out the statuses of passive skills. A
 * grant runs from a skill's id and level to its effect row, from there to a catalogue status, and
 * then into the status lists of the receivers. Having HP above 0 is what counts as living
 * throughout.
 */
#include "model/PartyRules.h"

namespace {

// The status a passive skill grants at its current level: the default status (id -1, no
// effect, gone at its first application) when no row or no known status belongs to it.
CStatus passiveStatusOf(const CSkill& skill, const CStatusList& statuses, const CSkillHasEffectList& effects) {
    // A missing row comes back as the default with statusID -1, so the second lookup needs no
    // separate check for it.
    const CSkillHasEffect effect = effects.getEffectBySkillIDandLev(skill.getID(), skill.getLevel());
    return statuses.getStatusByID(effect.getStatusID());
}

void grantToLivingCompanions(CUser& user, const CStatus& status) {
    for (int i = 0; i < user.getUserHasCharactorCount(); ++i) {
        CCharactor& c = user.getUserHasCharactor()[static_cast<std::size_t>(i)];
        if (c.getHP() > 0) {
            c.getStatusList().insertStatus(status);
        }
    }
}

}  // namespace

// The party has lost only when the hero and every hired companion are at 0 HP or less; without
// companions the hero alone decides.
bool checkingGameOver(const CUser& user) {
    if (user.getHP() > 0) {
        return false;
    }
    for (int i = 0; i < user.getUserHasCharactorCount(); ++i) {
        if (user.getUserHasCharactor()[static_cast<std::size_t>(i)].getHP() > 0) {
            return false;
        }
    }
    return true;
}

// Counts entries, not quantities: a bag of 4 entries, 2 pieces worn by the hero and 1 by a
// companion give 7, however large the stacks are.
int getExistItemCount(const CUser& user) {
    int count = static_cast<int>(user.getUserInventory().getItemList().size());
    count += user.getEquipmentItemList().getWornCount();
    for (int i = 0; i < user.getUserHasCharactorCount(); ++i) {
        count += user.getUserHasCharactor()[static_cast<std::size_t>(i)].getEquipmentItemList().getWornCount();
    }
    return count;
}

void insertPassiveStatus(CUser& user, SkillType type, const CStatusList& statusCatalogue,
                         const CSkillHasEffectList& effectCatalogue) {
    if (user.getHP() > 0) {
        // Iterate over a copy: granting never changes skills, but keeps the walk obviously safe.
        const CSkillList skills = user.getSkillList();
        for (const CSkill& skill : skills) {
            if (skill.getType() != type) {
                continue;
            }
            const CStatus status = passiveStatusOf(skill, statusCatalogue, effectCatalogue);
            // Goes straight to the status list, not through the member's own insertStatus.
            user.getStatusList().insertStatus(status);
            // The hero already has the status at this point, so only the companions remain.
            if (skill.getRange() == SKILL_RANGE_ALL) {
                grantToLivingCompanions(user, status);
            }
        }
    }
    for (int i = 0; i < user.getUserHasCharactorCount(); ++i) {
        const CSkillList skills = user.getUserHasCharactor()[static_cast<std::size_t>(i)].getSkillList();
        for (const CSkill& skill : skills) {
            if (skill.getType() != type) {
                continue;
            }
            const CStatus status = passiveStatusOf(skill, statusCatalogue, effectCatalogue);
            // For a companion's skill, any range other than single reaches the whole party,
            // whereas a hero's skill must have exactly the all range.
            if (skill.getRange() != SKILL_RANGE_SINGLE) {
                if (user.getHP() > 0) {
                    user.getStatusList().insertStatus(status);
                }
                // This loop includes the owner of the skill when living, so the owner needs no
                // grant of its own here.
                grantToLivingCompanions(user, status);
            } else {
                user.getUserHasCharactor()[static_cast<std::size_t>(i)].getStatusList().insertStatus(status);
            }
        }
    }
}
