#pragma once

// Every combatant of a fight is one small integer: 0..2 the monsters at that position of the
// encounter list, 3 the hero, 4..6 the first to third hired companion. Rules that only ask
// "which side" test whether the index is above 2.
namespace CombatantIndex {

constexpr int kNone = -1;
constexpr int kFirstMonster = 0;
constexpr int kMaxMonsters = 3;
constexpr int kHero = 3;
constexpr int kFirstCompanion = 4;
constexpr int kMaxCompanions = 3;
constexpr int kCount = 7;  // also the number of turn-list slots

constexpr bool isMonster(int index) { return index >= 0 && index <= 2; }
constexpr bool isPartySide(int index) { return index > 2; }
constexpr bool isValid(int index) { return index >= 0 && index < kCount; }
constexpr int monsterOrder(int index) { return index; }
constexpr int companionPosition(int index) { return index - kFirstCompanion; }
constexpr int ofCompanion(int position) { return kFirstCompanion + position; }

// Screen node tags that locate a combatant: monster sprite 28 + i, party bar 43 + index
// (46 the hero, 47..49 the companions).
constexpr int nodeTag(int index) { return isMonster(index) ? 28 + index : 43 + index; }

}  // namespace CombatantIndex
