#pragma once

#include <string>
#include <vector>

#include "data/CGameDatabase.h"

// Expected experience and gold of a floor, worked out from the catalogue and the floor rules:
// 58 rooms may hold an event, each with chance 4/6, every non-boss event of "roomevent" equally
// likely; a player visits a share of the 60 rooms, walking about 1.25 hours per room visited,
// wins every fight met, and resolves the events of the rooms visited (so discovery and clear are
// about equal and the floor score is hours x (kills + 1)). The last floor adds the boss fight
// (the boss and two of the dungeon's monsters).
class BalanceEconomy {
public:
    struct Floor {
        double hours = 0;
        double fights = 0;
        double kills = 0;
        double fightExp = 0;   // per member: every member gets a won fight's whole experience
        double floorScore = 0; // per member, from the floor result table
        double gold = 0;       // monster gold of the floor
        double boxes = 0;      // item boxes found
        double boxValue = 0;   // shop price of what the boxes hold, summed
    };

    explicit BalanceEconomy(const CGameDatabase& database) : db_(database) {}

    Floor floor(int dungeonID, double visitShare, bool lastFloor) const;
    // Levels after playing the dungeons in order once each (every floor at the visit share),
    // starting from a fresh level-1 member: the level on leaving each dungeon.
    std::vector<int> levelsAfterDungeons(double visitShare) const;

    // One run of the whole dungeon (every floor at the visit share, the boss on the last):
    // the monsters' gold and the shop price of what the item boxes hold.
    Floor dungeonRun(int dungeonID, double visitShare) const;

    // Share of monster events bringing 1, 2 and 3 monsters (index 1..3).
    std::vector<double> packWeights() const;

private:
    const CGameDatabase& db_;
};
