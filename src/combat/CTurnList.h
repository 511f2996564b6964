#pragma once

#include <array>
#include <optional>

#include "combat/CTurnAction.h"

// The seven slots of one turn; position 0 acts first.
class CTurnList {
public:
    static constexpr int kSlots = 7;
    // A speed per combatant index; nothing for an index without a combatant. Any number is a
    // speed (a debuffed member can be slower than 0), so "no combatant" is never a speed value.
    using Speeds = std::array<std::optional<int>, kSlots>;

    // Builds the acting order: each combatant starts at the slot of its own index, then an
    // exchange sort orders the speeds descending. Only strictly faster later slots are swapped,
    // empty slots never move, and the resulting order of equal speeds is part of the rule
    // (speeds 5, 5, 7 at 0, 1, 3 give 7, 5 of position 1, 5 of position 0).
    void initOrder(const Speeds& speedByIndex);

    CTurnAction& at(int position) { return slots_[static_cast<std::size_t>(position)]; }
    const CTurnAction& at(int position) const { return slots_[static_cast<std::size_t>(position)]; }
    // The speed of the combatant in that slot; nothing for an empty slot.
    std::optional<int> speedAt(int position) const { return speeds_[static_cast<std::size_t>(position)]; }
    // Resets a slot to a default action that keeps only its attacker.
    void resetKeepingAttacker(int position);

private:
    std::array<CTurnAction, kSlots> slots_{};
    Speeds speeds_{};
};
