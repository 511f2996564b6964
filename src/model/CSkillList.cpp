/*
 * Searches, counts and copies the skills of one ordered list, so insertion order decides which
 * entry wins when an id repeats. Lookups by value fall back to a default skill, while the iterator
 * forms report a miss as end().
 */
#include "model/CSkillList.h"

#include <algorithm>

#include "core/Random.h"

void CSkillList::insertSkill(const CSkill& skill) { append(skill); }

CSkill CSkillList::getSkillByID(int id) const {
    auto it = getSkillItByID(id);
    return it == end() ? CSkill() : *it;
}

CSkillList::iterator CSkillList::getSkillItByID(int id) {
    return findFirst([id](const CSkill& skill) { return skill.getID() == id; });
}

CSkillList::const_iterator CSkillList::getSkillItByID(int id) const {
    return findFirst([id](const CSkill& skill) { return skill.getID() == id; });
}

CSkill CSkillList::getSkillByOrder(int n, bool activeOnly) const {
    const int wanted = std::max(n, 0);
    int seen = 0;
    for (const CSkill& skill : records_) {
        if (activeOnly && !skill.isActive()) {
            continue;
        }
        // seen counts the skills accepted before this one. With a passive skill followed by two
        // active ones, activeOnly and n = 1, the first active skill raises seen to 1 and the
        // second is returned.
        if (seen == wanted) {
            return skill;
        }
        ++seen;
    }
    return CSkill();
}

int CSkillList::getActiveSkillCount() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const CSkill& s) { return s.isActive(); }));
}

bool CSkillList::hasHealSkill() const {
    return std::any_of(records_.begin(), records_.end(), [](const CSkill& s) { return s.isHealSkill(); });
}

int CSkillList::getHealSkillID() const {
    int remembered = -1;
    for (const CSkill& skill : records_) {
        if (!skill.isHealSkill()) {
            continue;
        }
        // If odd and even draws are equally likely, three heal skills are chosen with chances 1/2,
        // 1/4 and 1/4, because the last one is returned either way.
        if (Random::lrand48() % 2 == 0) {
            return skill.getID();
        }
        remembered = skill.getID();
    }
    return remembered;
}

void CSkillList::removeSkill(int id) {
    removeFirst([id](const CSkill& skill) { return skill.getID() == id; });
}

CSkillList CSkillList::getSkillListByIDList(const std::vector<int>& ids, int count) const {
    // Keeps the index inside ids: count 5 with three ids reads three, and a negative count reads
    // none.
    const int limit = std::clamp(count, 0, static_cast<int>(ids.size()));
    CSkillList result;
    for (int i = 0; i < limit; ++i) {
        result.insertSkill(getSkillByID(ids[static_cast<std::size_t>(i)]));
    }
    return result;
}

CSkillList CSkillList::getSkillListByIDList(const std::vector<int>& ids) const {
    return getSkillListByIDList(ids, static_cast<int>(ids.size()));
}
