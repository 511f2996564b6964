/*
 * Points are spent directly on the member, so undoing them needs a copy of stats and points taken
 * earlier: keep() takes it, restore() writes it back.
 */
#include "village/CBonusStatDraft.h"

#include <algorithm>

bool CBonusStatDraft::spendPoint(CPartyMember& member, int stat) {
    if (member.getBonusStat() <= 0) {
        return false;
    }
    Statpoint s = member.getStatpoint();
    int* target = nullptr;
    switch (stat) {
        case STAT_STR: target = &s.strength; break;
        case STAT_VIT: target = &s.vitality; break;
        case STAT_DEX: target = &s.dexterity; break;
        case STAT_INT: target = &s.intelligence; break;
        default: return false;
    }
    *target = saturatingAdd(*target, 1);
    member.setStatpoint(s);
    member.setBonusStat(member.getBonusStat() - 1);
    return true;
}

void CBonusStatDraft::keep(const CPartyMember& member) {
    stats_ = member.getStatpoint();
    points_ = member.getBonusStat();
}

void CBonusStatDraft::restore(CPartyMember& member) const {
    member.setStatpoint(stats_);
    member.setBonusStat(points_);
    // Must follow setStatpoint, which lowers the maxima again. Taking back one VIT point costs 5
    // maximum HP, and HP above that is cut.
    member.setHP(std::min(member.getHP(), member.getMHP()));
    member.setMP(std::min(member.getMP(), member.getMMP()));
}
