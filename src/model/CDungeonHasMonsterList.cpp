/*
 * Picks the monster links of one dungeon out of the whole table and counts links by kind.
 */
#include "model/CDungeonHasMonsterList.h"

void CDungeonHasMonsterList::insertDungeonHasMonsterData(const CDungeonHasMonster& link) { append(link); }

CDungeonHasMonsterList CDungeonHasMonsterList::getDungeonHasMonsterByDungeonID(int dungeonID) const {
    CDungeonHasMonsterList result;
    for (const CDungeonHasMonster& link : records_) {
        if (link.getDungeonID() == dungeonID) {
            result.insertDungeonHasMonsterData(link);
        }
    }
    return result;
}

int CDungeonHasMonsterList::getLinkCount(bool boss) const {
    int count = 0;
    for (const CDungeonHasMonster& link : records_) {
        // Comparing two bools lets one test serve both questions: with one boss and three normal
        // links, true gives 1 and false gives 3.
        if ((link.getType() == MONSTER_TYPE_BOSS) == boss) {
            ++count;
        }
    }
    return count;
}
