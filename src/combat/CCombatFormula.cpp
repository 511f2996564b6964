/*
 * Turns attack, defence, rate and level figures into damage, healing and escape odds. Each
 * function depends on its arguments alone, so the order of calls doesn't matter. The damage and
 * item functions pass their float results through trunc(), and both damage functions scale by
 * defenceScale() before applying their minimum of 1.
 */
#include "combat/CCombatFormula.h"

#include <climits>
#include <cmath>

int CCombatFormula::trunc(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // As a float this constant rounds up to 2147483648, so the comparison already catches the
    // first value an int can't hold.
    if (value >= 2147483647.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float CCombatFormula::defenceScale(float defence) {
    long long divisor = static_cast<long long>(trunc(defence)) + 100;
    if (divisor < 1) {
        divisor = 1;
    }
    return 100.0f / static_cast<float>(divisor);
}

int CCombatFormula::attackDamage(float attack, float defence) {
    const int damage = trunc(static_cast<float>(trunc(attack)) * defenceScale(defence));
    return damage < 1 ? 1 : damage;
}

int CCombatFormula::skillDamage(float attack, float magicAttack, float physicalRate,
                                float magicRate, float defence) {
    const long long raw = static_cast<long long>(trunc(attack * physicalRate)) +
                          static_cast<long long>(trunc(magicRate * magicAttack));
    const int damage = trunc(static_cast<float>(raw) * defenceScale(defence));
    return damage < 1 ? 1 : damage;
}

float CCombatFormula::escapeChance(int monsterLevels, int partyLevels, float bonus) {
    const float monsterSide = 297.0f / (static_cast<float>(monsterLevels) + 297.0f);
    const float partySide = 396.0f / (static_cast<float>(partyLevels) + 396.0f);
    // With both level sums at 99 the sides are 0.75 and 0.8, which gives 56.25 before the bonus.
    return (1.5f - monsterSide / partySide) * 100.0f + bonus;
}

bool CCombatFormula::escapeSucceeds(long draw, float chance) {
    return static_cast<float>(draw % 100) <= chance;
}

int CCombatFormula::itemAmount(int points, int maximum, float rate) {
    return trunc(static_cast<float>(points) + static_cast<float>(maximum) * (rate / 100.0f));
}
