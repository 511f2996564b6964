/*
 * Sets up the acting order of a turn and resets single slots. Speeds and attackers are kept in two
 * parallel arrays, so each exchange has to move both.
 */
#include "combat/CTurnList.h"

#include <utility>

void CTurnList::initOrder(const std::array<int, kSlots>& speedByIndex) {
    for (int i = 0; i < kSlots; ++i) {
        slots_[static_cast<std::size_t>(i)] = CTurnAction();
        speeds_[static_cast<std::size_t>(i)] = speedByIndex[static_cast<std::size_t>(i)];
        if (speedByIndex[static_cast<std::size_t>(i)] != -1) {
            slots_[static_cast<std::size_t>(i)].setAttacker(i);
        }
    }
    // Speeds 4, -1, 9 in the first three slots end as 9, -1, 4 with attackers 2, -1, 0: the empty
    // slot is stepped over and keeps its place.
    for (int p = 0; p < kSlots - 1; ++p) {
        if (speeds_[static_cast<std::size_t>(p)] == -1) {
            continue;
        }
        for (int q = p + 1; q < kSlots; ++q) {
            if (speeds_[static_cast<std::size_t>(q)] == -1) {
                continue;
            }
            if (speeds_[static_cast<std::size_t>(q)] > speeds_[static_cast<std::size_t>(p)]) {
                std::swap(speeds_[static_cast<std::size_t>(q)], speeds_[static_cast<std::size_t>(p)]);
                // Swapping the attacker alone is enough, since the slots were reset above and
                // differ in nothing else.
                const int attacker = slots_[static_cast<std::size_t>(q)].getAttacker();
                slots_[static_cast<std::size_t>(q)].setAttacker(slots_[static_cast<std::size_t>(p)].getAttacker());
                slots_[static_cast<std::size_t>(p)].setAttacker(attacker);
            }
        }
    }
}

void CTurnList::resetKeepingAttacker(int position) {
    const int attacker = at(position).getAttacker();
    at(position) = CTurnAction();
    at(position).setAttacker(attacker);
}
