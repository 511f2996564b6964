#pragma once

#include <string>
#include <vector>

#include "model/CSkill.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

class CPartyMember;

// What the skill configuration shows and what spending a skill point does to a member.
// Needs no display: the screen draws these answers and routes its taps here.
class CSkillLearning {
public:
    static constexpr std::size_t kDescriptionLineLength = 17;

    enum class LevelUpResult {
        Learned,      // the skill was new: now known at level 1
        Raised,       // one level more
        NoPoint,      // no skill point left
        AtMaximum,    // already at the skill's highest level
        NotForClass,  // the skill is not one of the member's class skills
        NoMember,     // no party member at that index
    };

    // The party member at index (0 the hero, 1..3 the hired companions), or null.
    static CPartyMember* member(CUser& user, int index);
    static const CPartyMember* member(const CUser& user, int index);

    // The catalogue's skills of that class, in catalogue order (the rows of the list).
    static std::vector<CSkill> classSkills(const CSkillList& catalogue, Occupation job);

    // The member's own level in the skill: 0 when not learned.
    static int ownLevel(const CPartyMember& member, int skillID);
    // "LV %2d" of the own level, or "MASTER" once a learned skill stands at its highest level.
    static std::string levelText(const CPartyMember& member, const CSkill& classSkill);
    // True when a point is left and the skill is below its highest level.
    static bool canLevelUp(const CPartyMember& member, const CSkill& classSkill);
    // "S.P %2d" of the member's skill points.
    static std::string skillPointText(const CPartyMember& member);

    // The description cut into lines of 17 characters (words are cut; the last line may be shorter).
    static std::vector<std::string> descriptionLines(const std::string& text);

    // Spends one skill point of member index on classSkill: learns it at level 1 or raises it by one.
    // A passive skill that holds everywhere takes effect at once: the status of the level before is
    // taken back and the new level's status is applied, on the member itself (range single) or on
    // every living member of the party (range all).
    static LevelUpResult levelUp(CUser& user, int memberIndex, const CSkill& classSkill,
                                 const CSkillHasEffectList& effects, const CStatusList& statuses);
};
