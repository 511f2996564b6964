#pragma once

#include <string>
#include <vector>

#include "data/CGameDatabase.h"
#include "model/CUser.h"

// Typical party members for the balance runs, built from the shipped catalogue the way a player
// would build them: bonus points spent with the class's lean, skill points spent along the class's
// plan, the best gear of a tier the member may wear. Every member starts the fight at full HP and MP.
class BalanceParty {
public:
    explicit BalanceParty(const CGameDatabase& database) : db_(database) {}

    // A hero of the class at the level: a fresh profile (5 in every stat, 250 base HP/MP) levelled
    // up, wearing the tier's gear (pieces the level does not allow fall back a tier; tier 0 = none).
    CUser hero(Occupation job, int level, int tier) const;
    // The hero of the first class, then one companion of every other class, all at the level:
    // companions are the tavern's entries of that class, hired and levelled like a player would.
    CUser partyOfFour(int level, int tier) const;

    static const char* className(Occupation job);
    // The order a player of the class spends skill points in (skill names, one entry per point), and the
    // stats its bonus points go to in turn (0 STR, 1 VIT, 2 DEX, 3 INT); the campaign player follows both.
    static const std::vector<std::string>& classSkillPlan(Occupation job);
    static const std::vector<int>& classStatLean(Occupation job);

    // The shop price of the whole gear tier for one member of the class (every slot it may fill);
    // 0 when a piece of the tier is only found, never sold.
    int tierPrice(Occupation job, int tier) const;

private:
    // Spends 3 bonus points per level (3 at level 1) and one skill point per level.
    void levelUp(CPartyMember& member, Statpoint base, int points) const;
    void learnSkills(CPartyMember& member, int points) const;
    void equip(CUser& owner, CPartyMember& member, int wearer, int tier) const;
    const CItem* bestPiece(Occupation job, int level, int part, int tier) const;

    const CGameDatabase& db_;
};
