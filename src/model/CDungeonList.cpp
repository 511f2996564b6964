/*
 * Looks dungeons up by id, type or name through the same first-match search. The queries that
 * return a CDungeon give a copy, so a missing record shows as id -1 and not as an error.
 */
#include "model/CDungeonList.h"

void CDungeonList::insertDungeon(const CDungeon& dungeon) { append(dungeon); }

CDungeon CDungeonList::getDungeonByID(int id) const {
    auto it = getDungeonIteratorByID(id);
    return it == end() ? CDungeon() : *it;
}

CDungeon CDungeonList::getDungeonByType(int type) const {
    auto it = findFirst([type](const CDungeon& d) { return d.getType() == type; });
    return it == end() ? CDungeon() : *it;
}

CDungeon CDungeonList::getDungeonByName(const std::string& name) const {
    auto it = findFirst([&name](const CDungeon& d) { return d.getName() == name; });
    return it == end() ? CDungeon() : *it;
}

// Changes made through this iterator reach the stored dungeon, unlike changes to the copies above.
CDungeonList::iterator CDungeonList::getDungeonIteratorByID(int id) {
    return findFirst([id](const CDungeon& d) { return d.getID() == id; });
}

CDungeonList::const_iterator CDungeonList::getDungeonIteratorByID(int id) const {
    return findFirst([id](const CDungeon& d) { return d.getID() == id; });
}
