#pragma once

#include "model/ModelMath.h"

// The four base stats, always in this order (also the order in every file that stores them).
// Serves as a member's base stats, as option stats (bonuses of worn pieces and statuses),
// as an item's option stats and as a monster's stats. Sums saturate at the int range.
struct Statpoint {
    int strength = 0;      // "STR": attack
    int vitality = 0;      // "VIT": maximum HP (5 per point), defence
    int dexterity = 0;     // "DEX": defence; attack of Archer and Medic
    int intelligence = 0;  // "INT": maximum MP (6 per point), magic attack

    Statpoint& operator+=(const Statpoint& other) {
        strength = saturatingAdd(strength, other.strength);
        vitality = saturatingAdd(vitality, other.vitality);
        dexterity = saturatingAdd(dexterity, other.dexterity);
        intelligence = saturatingAdd(intelligence, other.intelligence);
        return *this;
    }
    Statpoint& operator-=(const Statpoint& other) {
        strength = saturatingAdd(strength, -static_cast<long long>(other.strength));
        vitality = saturatingAdd(vitality, -static_cast<long long>(other.vitality));
        dexterity = saturatingAdd(dexterity, -static_cast<long long>(other.dexterity));
        intelligence = saturatingAdd(intelligence, -static_cast<long long>(other.intelligence));
        return *this;
    }
    friend Statpoint operator+(Statpoint a, const Statpoint& b) { return a += b; }
    friend Statpoint operator-(Statpoint a, const Statpoint& b) { return a -= b; }
    friend bool operator==(const Statpoint&, const Statpoint&) = default;
};
