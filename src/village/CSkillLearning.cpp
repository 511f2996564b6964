/*
 * Spends skill points of the hero or a companion and words what the skill rows show. levelUp finds
 * the learner through member(), passes every refusal before it changes anything, then updates the
 * learner's own copy of the skill and takes one point. For an always-active passive it goes on to
 * swap the old level's status for the new one. Level 0 means not learned throughout; ownLevel
 * derives it from a lookup that comes back with ID -1.
 */
#include "village/CSkillLearning.h"

#include <cstdio>

#include "model/CPartyMember.h"

namespace {

// The statuses a passive skill of that level grants: -1 when the level grants none.
int passiveStatusID(const CSkillHasEffectList& effects, const CStatusList& statuses, int skillID, int level) {
    // Level 0 is asked for when a skill is first learned: there is no earlier status to take back.
    if (level <= 0) {
        return -1;
    }
    const int id = effects.getEffectBySkillIDandLev(skillID, level).getStatusID();
    return statuses.getStatusByID(id).getID();
}

// Takes back the status of the level before (if held) and applies the new one once, so the member
// stands as the hub leaves a passive: its one-time effects in place.
void replaceStatus(CPartyMember& member, int previousID, const CStatus& next) {
    if (previousID != -1) {
        member.removeStatus(previousID);
    }
    if (next.getID() != -1) {
        member.insertStatus(next);
        // The status is in the member's list before it is applied, since applyStatus is given no
        // more than its ID.
        member.applyStatus(next.getID());
    }
}

}  // namespace

// Companion indexes are one above their slots, so index 1 reads slot 0. With two companions hired,
// index 3 gives null.
CPartyMember* CSkillLearning::member(CUser& user, int index) {
    if (index == 0) {
        return &user;
    }
    if (index < 1 || index > user.getUserHasCharactorCount()) {
        return nullptr;
    }
    return &user.getUserHasCharactor()[static_cast<std::size_t>(index - 1)];
}

const CPartyMember* CSkillLearning::member(const CUser& user, int index) {
    // The cast selects the other overload, without which this one would call itself. Nothing is
    // written through it, and the result is const again.
    return member(const_cast<CUser&>(user), index);
}

std::vector<CSkill> CSkillLearning::classSkills(const CSkillList& catalogue, Occupation job) {
    std::vector<CSkill> rows;
    for (const CSkill& skill : catalogue) {
        if (skill.getJob() == job) {
            rows.push_back(skill);
        }
    }
    return rows;
}

int CSkillLearning::ownLevel(const CPartyMember& member, int skillID) {
    const CSkill own = member.getSkillList().getSkillByID(skillID);
    return own.getID() == -1 ? 0 : own.getLevel();
}

std::string CSkillLearning::levelText(const CPartyMember& member, const CSkill& classSkill) {
    const CSkill own = member.getSkillList().getSkillByID(classSkill.getID());
    // The ID test keeps the result of a failed lookup from being read as a mastered skill.
    if (own.getID() != -1 && own.getLevel() >= own.getMaxLevel()) {
        return "MASTER";
    }
    char text[32];
    // The width of 2 pads single digits, so level 3 reads "LV  3" and lines up with "LV 10".
    std::snprintf(text, sizeof text, "LV %2d", own.getID() == -1 ? 0 : own.getLevel());
    return text;
}

bool CSkillLearning::canLevelUp(const CPartyMember& member, const CSkill& classSkill) {
    // Covers the point and the level limit alone; levelUp tests both again, together with the
    // member and the class.
    return member.getSkillPoint() > 0 && ownLevel(member, classSkill.getID()) < classSkill.getMaxLevel();
}

std::string CSkillLearning::skillPointText(const CPartyMember& member) {
    char text[32];
    std::snprintf(text, sizeof text, "S.P %2d", member.getSkillPoint());
    return text;
}

std::vector<std::string> CSkillLearning::descriptionLines(const std::string& text) {
    std::vector<std::string> lines;
    // A text of 40 characters gives lines of 17, 17 and 6, as substr stops at the end of the text.
    // An empty text gives no lines.
    for (std::size_t at = 0; at < text.size(); at += kDescriptionLineLength) {
        lines.push_back(text.substr(at, kDescriptionLineLength));
    }
    return lines;
}

CSkillLearning::LevelUpResult CSkillLearning::levelUp(CUser& user, int memberIndex, const CSkill& classSkill,
                                                      const CSkillHasEffectList& effects,
                                                      const CStatusList& statuses) {
    CPartyMember* learner = member(user, memberIndex);
    if (learner == nullptr) {
        return LevelUpResult::NoMember;
    }
    if (classSkill.getID() == -1 || classSkill.getJob() != learner->getJob()) {
        return LevelUpResult::NotForClass;
    }
    if (learner->getSkillPoint() <= 0) {
        return LevelUpResult::NoPoint;
    }
    const int before = ownLevel(*learner, classSkill.getID());
    if (before >= classSkill.getMaxLevel()) {
        return LevelUpResult::AtMaximum;
    }

    CSkillList& own = learner->getSkillList();
    if (before == 0) {
        CSkill learned = classSkill;
        learned.setLevel(1);
        own.insertSkill(learned);
    } else {
        // Used without a check because a level above 0 can come only from a skill found in this
        // same list.
        own.getSkillItByID(classSkill.getID())->setLevel(before + 1);
    }
    learner->setSkillPoint(learner->getSkillPoint() - 1);

    if (classSkill.getType() == SKILL_TYPE_PASSIVE_ALWAYS) {
        const int previousID = passiveStatusID(effects, statuses, classSkill.getID(), before);
        const CStatus next = statuses.getStatusByID(passiveStatusID(effects, statuses, classSkill.getID(), before + 1));
        // The hub grants nothing from a fallen hero's passives; the same here, so a reload agrees.
        const bool grants = memberIndex != 0 || user.getHP() > 0;
        // When grants is false the level has still risen and the point is still spent; only the
        // statuses stay as they were.
        if (classSkill.getRange() == SKILL_RANGE_SINGLE) {
            if (grants) {
                replaceStatus(*learner, previousID, next);
            }
        } else if (grants) {
            // The bound is inclusive because index 0 is the hero: two companions give members 0, 1
            // and 2.
            for (int i = 0; i <= user.getUserHasCharactorCount(); ++i) {
                CPartyMember* target = member(user, i);
                if (target != nullptr && target->getHP() > 0) {
                    replaceStatus(*target, previousID, next);
                }
            }
        }
    }
    return before == 0 ? LevelUpResult::Learned : LevelUpResult::Raised;
}
