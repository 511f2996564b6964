#pragma once

#include <vector>

#include "model/CRecordList.h"
#include "model/CSkill.h"

// The skill catalogue, and also a member's or monster's learned skills.
class CSkillList : public CRecordList<CSkill> {
public:
    void insertSkill(const CSkill& skill);
    // Copy of the first skill with that id, else the default skill (id -1).
    CSkill getSkillByID(int id) const;
    // The first skill with that id, else end().
    iterator getSkillItByID(int id);
    const_iterator getSkillItByID(int id) const;
    // activeOnly false: the skill at position n (n of 0 or less gives the first).
    // activeOnly true: the n-th active skill (types 0 and 1), counting from 0 (n below 0
    // counts as 0). Past the end: the default skill.
    CSkill getSkillByOrder(int n, bool activeOnly) const;
    // Number of active skills (types 0 and 1).
    int getActiveSkillCount() const;
    // True if an active skill's name contains "Heal".
    bool hasHealSkill() const;
    // Walks the active heal skills in order, one lrand48() draw each: an even draw returns
    // that skill at once; when every draw was odd, the last one. -1 when there is none
    // (callers test hasHealSkill first).
    int getHealSkillID() const;
    // Removes the first skill with that id; nothing if absent.
    void removeSkill(int id);
    // A new list with getSkillByID(id) for each of the first count ids, in order (a default
    // skill for an unknown id). count is clamped to 0..ids.size().
    CSkillList getSkillListByIDList(const std::vector<int>& ids, int count) const;
    CSkillList getSkillListByIDList(const std::vector<int>& ids) const;
};
