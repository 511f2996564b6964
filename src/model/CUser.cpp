/*
 * Adds the hero's own data and the hired companions to the party member base. Companions sit in a
 * fixed array beside a separate count, and the loops here stop at that count, so storing a
 * companion and raising the count are two separate steps.
 */
#include "model/CUser.h"

#include <algorithm>
#include <utility>

CUser::CUser(int userID, std::string name, Occupation job, int bonusStat, int skillPoint, int exp, int level,
             int defaultMHP, int HP, int defaultMMP, int MP, const Statpoint& statpoint, bool didTutorial)
    : CPartyMember(std::move(name), job, bonusStat, skillPoint, exp, level, defaultMHP, HP, defaultMMP, MP, statpoint),
      userID_(userID),
      didTutorial_(didTutorial) {}

int CUser::getTotalLevel(bool allMembers) const {
    // The wide type holds the sum of four int levels without overflow before it is clamped to 0
    // and above.
    long long sum = 0;
    if (allMembers || getHP() <= 0) {
        sum += getLevel();
    }
    for (int i = 0; i < userHasCharactorCount_; ++i) {
        const CCharactor& c = userHasCharactor_[static_cast<std::size_t>(i)];
        if (allMembers || c.getHP() <= 0) {
            sum += c.getLevel();
        }
    }
    return static_cast<int>(std::clamp<long long>(sum, 0, 0x7FFFFFFF));
}

void CUser::setUserHasCharactor(const CCharactor& companion, int index) {
    if (index < 0 || index >= kMaxCompanions) {
        return;
    }
    userHasCharactor_[static_cast<std::size_t>(index)] = companion;
}

void CUser::setUserHasCharactorCount(int count) { userHasCharactorCount_ = std::clamp(count, 0, kMaxCompanions); }

CCharactor* CUser::getUserHasCharactorByID(int id) {
    // Going through a const pointer selects the const overload; without it this method would call
    // itself forever.
    const auto* self = this;
    return const_cast<CCharactor*>(self->getUserHasCharactorByID(id));
}

const CCharactor* CUser::getUserHasCharactorByID(int id) const {
    for (int i = 0; i < userHasCharactorCount_; ++i) {
        const CCharactor& c = userHasCharactor_[static_cast<std::size_t>(i)];
        if (c.getID() == id) {
            // Points into the array itself, so a later setUserHasCharactor at this position
            // changes what the caller sees.
            return &c;
        }
    }
    return nullptr;
}
