#pragma once

#include "model/CPartyMember.h"
#include "model/Statpoint.h"

// The bonus-point panel's bookkeeping for one member: each "+" spends a point on the member at
// once; apply keeps what was spent since the last apply; reset and cancel give the points back.
// The kept state is the member's base stats and bonus points when the screen opened or when
// points were last applied.
class CBonusStatDraft {
public:
    enum Stat { STAT_STR = 0, STAT_VIT, STAT_DEX, STAT_INT };

    explicit CBonusStatDraft(const CPartyMember& member) { keep(member); }

    // One point into a stat (setStatpoint recomputes the maxima for VIT and INT). False, and
    // nothing changes, when the member has no points left or the stat is unknown.
    static bool spendPoint(CPartyMember& member, int stat);
    // Keeps the member's present stats and points (apply).
    void keep(const CPartyMember& member);
    // Gives back every point spent since the last keep (reset, cancel, the back key). HP and MP
    // stay within the restored maxima.
    void restore(CPartyMember& member) const;

    const Statpoint& keptStats() const { return stats_; }
    int keptPoints() const { return points_; }

private:
    Statpoint stats_;
    int points_ = 0;
};
