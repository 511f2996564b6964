/*
 * Stores the cost of each level and turns an amount of experience into levels gained plus a
 * remainder, both taken from one walk so that they agree.
 */
#include "model/CExpTable.h"

#include "model/ModelMath.h"

int CExpTable::getExpByLevel(int level) const {
    if (level < 0 || level > kMaxLevel) {
        return 0;
    }
    return entries_[static_cast<std::size_t>(level)];
}

void CExpTable::setExpByLevel(int level, int exp) {
    if (level < 0 || level > kMaxLevel) {
        return;
    }
    entries_[static_cast<std::size_t>(level)] = exp;
}

int CExpTable::walk(int level, int exp, int& rest) const {
    // Set before the range check, so a level that cannot rise keeps all its experience as the
    // rest.
    rest = exp;
    if (level < 0 || level > kMaxLevel - 1) {
        return 0;
    }
    long long remaining = exp;
    int gained = 0;
    for (int next = level + 1; next <= kMaxLevel; ++next) {
        // With entries 100 for level 2 and 150 for level 3, level 1 and 180 exp give one level and
        // a rest of 80, since 80 - 150 is negative.
        const long long after = remaining - entries_[static_cast<std::size_t>(next)];
        if (after < 0) {
            break;
        }
        remaining = after;
        ++gained;
    }
    rest = saturateToInt(remaining);
    return gained;
}

int CExpTable::getLevelUpCount(int level, int exp) const {
    int rest = 0;
    return walk(level, exp, rest);
}

int CExpTable::getLevelUpRestExp(int level, int exp) const {
    int rest = 0;
    walk(level, exp, rest);
    return rest;
}
