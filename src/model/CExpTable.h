#pragma once

#include <array>

// Experience needed per level: entry L is what it takes to rise from level L-1 to L.
// Experience is counted from the last level-up, not in total.
class CExpTable {
public:
    static constexpr int kMaxLevel = 99;

    // The entry for level; 0 for a level outside 0..99.
    int getExpByLevel(int level) const;
    // Sets the entry for level; levels outside 0..99 are ignored.
    void setExpByLevel(int level, int exp);
    // Levels gained from level with exp: subtracts the entries for level+1, level+2, ... while
    // the rest stays non-negative, up to level 99. 0 for a level above 98 (or below 0).
    int getLevelUpCount(int level, int exp) const;
    // exp minus the entries subtracted by the same walk.
    int getLevelUpRestExp(int level, int exp) const;

private:
    // The walk shared by both queries; returns the count and stores the rest.
    int walk(int level, int exp, int& rest) const;

    std::array<int, kMaxLevel + 1> entries_{};
};
