#pragma once

// The combat's arithmetic, exactly as the rules compute it (single-precision floats, truncation
// toward zero). Kept apart so the numbers can be checked without a fight.
class CCombatFormula {
public:
    // Float to int toward zero; values beyond the int range stop at its ends, NaN gives 0
    // (a plain conversion would be undefined there).
    static int trunc(float value);
    // 100 / (trunc(defence) + 100). A defence at or below -100 (possible under heavy debuffs)
    // would divide by zero or flip the sign; the divisor is kept at 1 or more.
    static float defenceScale(float defence);
    // Plain attack: trunc(float(trunc(atk)) * defenceScale(def)), at least 1.
    static int attackDamage(float attack, float defence);
    // Damage skill: trunc(float(trunc(atk * physical) + trunc(magic * matk)) * defenceScale(def)),
    // at least 1.
    static int skillDamage(float attack, float magicAttack, float physicalRate, float magicRate,
                           float defence);
    // Chance to escape in percent: (1.5 - (297 / (S + 297)) / (396 / (P + 396))) * 100 + bonus,
    // S the monsters' level sum, P the party's. May fall below 0 or exceed 100.
    static float escapeChance(int monsterLevels, int partyLevels, float bonus);
    // An escape roll: float(draw % 100) <= chance.
    static bool escapeSucceeds(long draw, float chance);
    // An item's heal (or mana) on a party member: trunc(float(points) + float(maximum) * (rate / 100)).
    static int itemAmount(int points, int maximum, float rate);
};
