/*
 * Maps a menu position to a catalogue dungeon and applies one opening rule to it. Drawing goes
 * through entry() and entering through dungeonToEnter(), and both use the same lookup and
 * isOpen(), so a locked entry cannot be entered.
 */
#include "village/CDungeonMenu.h"

namespace {

const CDungeon* nthDungeon(const CDungeonList& dungeons, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= dungeons.size()) {
        return nullptr;
    }
    return &dungeons[static_cast<std::size_t>(n)];
}

}  // namespace

bool CDungeonMenu::isOpen(const CDungeon& dungeon, const CClearDungeonList& cleared) {
    // Id -1 marks the default dungeon, which must not pass as one that needs no other.
    if (dungeon.getID() == -1) {
        return false;
    }
    return dungeon.getAheadDungeonID() == -1 || cleared.isClearDungeon(dungeon.getAheadDungeonID());
}

CDungeonMenu::Entry CDungeonMenu::entry(const CDungeonList& dungeons, const CClearDungeonList& cleared, int n) {
    Entry shown;
    const CDungeon* dungeon = nthDungeon(dungeons, n);
    if (dungeon == nullptr || !isOpen(*dungeon, cleared)) {
        shown.title = kLockedTitle;
        return shown;
    }
    shown.open = true;
    shown.title = dungeon->getName();
    shown.description = dungeon->getMsg();
    return shown;
}

std::vector<CDungeonMenu::Entry> CDungeonMenu::entries(const CDungeonList& dungeons,
                                                       const CClearDungeonList& cleared) {
    std::vector<Entry> all;
    // The menu keeps its five entries even with a shorter catalogue: with three dungeons, entries
    // 3 and 4 are locked.
    for (int n = 0; n < kEntryCount; ++n) {
        all.push_back(entry(dungeons, cleared, n));
    }
    return all;
}

CDungeon CDungeonMenu::dungeonToEnter(const CDungeonList& dungeons, const CClearDungeonList& cleared, int n) {
    const CDungeon* dungeon = nthDungeon(dungeons, n);
    if (dungeon == nullptr || !isOpen(*dungeon, cleared)) {
        return CDungeon();
    }
    return *dungeon;
}
