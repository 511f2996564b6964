/*
 * Looks up cleared dungeons by id, where the first matching record answers, and appends new ones.
 */
#include "model/CClearDungeonList.h"

bool CClearDungeonList::isClearDungeon(int dungeonID) const {
    return findFirst([dungeonID](const CClearDungeon& c) { return c.getDungeonID() == dungeonID; }) != end();
}

float CClearDungeonList::getDungeonClearRateByDungeonID(int dungeonID) const {
    auto it = findFirst([dungeonID](const CClearDungeon& c) { return c.getDungeonID() == dungeonID; });
    // The -1 tells a dungeon without a record from one cleared at 0 percent.
    return it == end() ? -1.0f : it->getClearRate();
}

void CClearDungeonList::insertClearDungeon(const CClearDungeon& record) { append(record); }
