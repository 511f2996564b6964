/*
 * Sorts the slots by speed, moving each attacker index together with its speed so that the two
 * arrays stay paired, and can later clear a slot without losing who acts in it.
 */
#include "combat/CTurnList.h"

#include <utility>

void CTurnList::initOrder(const Speeds& speedByIndex) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        slots_[i] = CTurnAction();
        speeds_[i] = speedByIndex[i];
        if (speedByIndex[i]) {
            slots_[i].setAttacker(static_cast<int>(i));
        }
    }
    for (std::size_t p = 0; p + 1 < kSlots; ++p) {
        if (!speeds_[p]) {
            continue;
        }
        for (std::size_t q = p + 1; q < kSlots; ++q) {
            if (!speeds_[q]) {
                continue;
            }
            if (*speeds_[q] > *speeds_[p]) {
                std::swap(speeds_[q], speeds_[p]);
                // Only the attacker has to move: the first loop has just reset each slot, so the
                // rest of both actions is still the default.
                const int attacker = slots_[q].getAttacker();
                slots_[q].setAttacker(slots_[p].getAttacker());
                slots_[p].setAttacker(attacker);
            }
        }
    }
}

void CTurnList::resetKeepingAttacker(int position) {
    const int attacker = at(position).getAttacker();
    at(position) = CTurnAction();
    at(position).setAttacker(attacker);
}
