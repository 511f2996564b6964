/*
 * Rolls separately for each entry, so a pick can find nothing: with bonus 0 and two entries of
 * rate 50, the first wins about half the time, the second about a quarter.
 */
#include "model/CDropItemList.h"

#include "core/Random.h"

void CDropItemList::insertDropItem(const CDropItem& drop) { append(drop); }

CDropItem CDropItemList::getDropItemByDropRate(int bonus) const {
    for (const CDropItem& drop : records_) {
        const long long roll = Random::lrand48() % 100;
        if (roll + bonus < drop.getDropRate()) {
            return drop;
        }
    }
    return CDropItem();
}
