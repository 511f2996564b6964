#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "village/CDungeonMenu.h"

namespace {

// The packaged chain: each dungeon opens once the one before it is cleared.
CDungeonList chain() {
    // The last argument is the ID of the dungeon that must be cleared first, with -1 for none.
    // Insertion order sets the menu position, so ID n sits at index n - 1.
    CDungeonList list;
    list.insertDungeon(CDungeon(1, "Damp Cave", 1, 2, "Rats and spiders. Start here.", -1));
    list.insertDungeon(CDungeon(2, "Old Crypt", 2, 3, "The restless dead.", 1));
    list.insertDungeon(CDungeon(3, "Goblin Fortress", 3, 3, "Orcs, goblins and wolves.", 2));
    list.insertDungeon(CDungeon(4, "Frozen Depths", 4, 4, "Cold halls of a dead king.", 3));
    list.insertDungeon(CDungeon(5, "Dragon Lair", 5, 5, "The Red Dragon waits below.", 4));
    return list;
}

// Every entry gets the same second value, so the cases differ only in which IDs are cleared.
CClearDungeonList clearedOf(const std::vector<int>& ids) {
    CClearDungeonList cleared;
    for (int id : ids) {
        cleared.insertClearDungeon(CClearDungeon(id, 80.0f));
    }
    return cleared;
}

std::vector<std::string> titles(const CDungeonList& dungeons, const CClearDungeonList& cleared) {
    std::vector<std::string> shown;
    for (const CDungeonMenu::Entry& e : CDungeonMenu::entries(dungeons, cleared)) {
        shown.push_back(e.title);
    }
    return shown;
}

// Asks for every menu position, also those past the end of a short catalogue, so the result has
// kEntryCount elements whatever the size of the list. The expected vectors with five values rely
// on that.
std::vector<int> entered(const CDungeonList& dungeons, const CClearDungeonList& cleared) {
    std::vector<int> ids;
    for (int n = 0; n < CDungeonMenu::kEntryCount; ++n) {
        ids.push_back(CDungeonMenu::dungeonToEnter(dungeons, cleared, n).getID());
    }
    return ids;
}

TEST(DungeonMenu, LockRule) {
    struct Case {
        const char* what;
        int id;
        int ahead;
        std::vector<int> cleared;
        bool open;
    };
    // Only the ID in "ahead" counts. Dungeon 3 stays locked with {1} cleared, since it waits for
    // 2, and also with {3}, since its own clear is no substitute. The last case has no dungeon
    // ahead, which would open a real one, so its ID of -1 alone must keep it shut.
    const Case cases[] = {
        {"open from the start", 1, -1, {}, true},
        {"the dungeon before it cleared", 2, 1, {1}, true},
        {"the dungeon before it not cleared", 2, 1, {}, false},
        {"another dungeon cleared", 3, 2, {1}, false},
        {"cleared itself, not the one before", 3, 2, {3}, false},
        {"no dungeon", -1, -1, {}, false},
    };
    for (const Case& t : cases) {
        const CDungeon dungeon(t.id, "d", 1, 1, "", t.ahead);
        EXPECT_EQ(CDungeonMenu::isOpen(dungeon, clearedOf(t.cleared)), t.open) << t.what;
    }
}

TEST(DungeonMenu, NewProfileShowsOnlyTheFirstDungeon) {
    const CDungeonList dungeons = chain();
    const CClearDungeonList none;
    EXPECT_EQ(titles(dungeons, none), (std::vector<std::string>{"Damp Cave", "??????", "??????", "??????", "??????"}));
    EXPECT_EQ(entered(dungeons, none), (std::vector<int>{1, -1, -1, -1, -1}));
    const std::vector<CDungeonMenu::Entry> shown = CDungeonMenu::entries(dungeons, none);
    EXPECT_EQ(shown[0].description, "Rats and spiders. Start here.");
    EXPECT_TRUE(shown[0].open);
    EXPECT_EQ(shown[1].description, "") << "a locked entry tells nothing";
    EXPECT_FALSE(shown[1].open);
}

TEST(DungeonMenu, EachClearOpensTheNextDungeon) {
    const CDungeonList dungeons = chain();
    struct Case {
        std::vector<int> cleared;
        std::vector<int> enters;
    };
    // The third case lists its clears out of order, as the position in the cleared list must not
    // matter. The last one shows that cleared dungeons can be entered again and that clearing the
    // final one adds nothing.
    const Case cases[] = {
        {{1}, {1, 2, -1, -1, -1}},
        {{1, 2}, {1, 2, 3, -1, -1}},
        {{2, 1, 3, 4}, {1, 2, 3, 4, 5}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(entered(dungeons, clearedOf(t.cleared)), t.enters);
    }
    EXPECT_EQ(titles(dungeons, clearedOf({1})),
              (std::vector<std::string>{"Damp Cave", "Old Crypt", "??????", "??????", "??????"}));
}

// An open dungeon behind a locked one is shown open and entered, and a locked one is never entered:
// what an entry shows is the state of the dungeon it enters.
TEST(DungeonMenu, EveryEntryShowsTheDungeonItEnters) {
    CDungeonList dungeons = chain();
    // Index 2 holds the dungeon with ID 3. With no clears, positions 0 and 2 are open and 1, 3 and
    // 4 locked, so code that stopped at the first locked dungeon, or closed up the gap, would fail
    // here.
    dungeons[2].setAheadDungeonID(-1);  // Goblin Fortress open from the start, behind the locked Old Crypt
    const CClearDungeonList none;
    EXPECT_EQ(titles(dungeons, none),
              (std::vector<std::string>{"Damp Cave", "??????", "Goblin Fortress", "??????", "??????"}));
    EXPECT_EQ(entered(dungeons, none), (std::vector<int>{1, -1, 3, -1, -1}));
    // Compares the two calls directly for each position, so the check holds without an expected
    // table: open must be true exactly when the dungeon returned has a real ID.
    for (int n = 0; n < CDungeonMenu::kEntryCount; ++n) {
        EXPECT_EQ(CDungeonMenu::entry(dungeons, none, n).open,
                  CDungeonMenu::dungeonToEnter(dungeons, none, n).getID() != -1)
            << "entry " << n + 1;
    }
}

TEST(DungeonMenu, EntriesPastTheEndOfTheCatalogueAreLocked) {
    CDungeonList two;
    two.insertDungeon(CDungeon(1, "Damp Cave", 1, 2, "Start here.", -1));
    two.insertDungeon(CDungeon(2, "Old Crypt", 2, 3, "The restless dead.", 1));
    // Both dungeons are cleared, so the three locked positions are locked because the catalogue
    // ends and not because a clear is wanting.
    const CClearDungeonList cleared = clearedOf({1, 2});
    EXPECT_EQ(titles(two, cleared), (std::vector<std::string>{"Damp Cave", "Old Crypt", "??????", "??????", "??????"}));
    EXPECT_EQ(entered(two, cleared), (std::vector<int>{1, 2, -1, -1, -1}));
    EXPECT_EQ(entered(CDungeonList(), cleared), (std::vector<int>{-1, -1, -1, -1, -1}));
    // A negative position gets the same "no dungeon" answer as one past the end, not a read before
    // the first element.
    EXPECT_EQ(CDungeonMenu::dungeonToEnter(two, cleared, -1).getID(), -1);
}

// The run starts with a full copy of the dungeon, its drops included.
TEST(DungeonMenu, TheDungeonToEnterIsAWholeCopy) {
    CDungeonList dungeons = chain();
    CDropItemList drops;
    drops.insertDropItem(CDropItem());
    dungeons[0].setDropItemList(drops);
    // Taken by value, so the checks below read the copy and not the entry in the list. The drop
    // list is the nested part that a copy made field by field could lose.
    const CDungeon chosen = CDungeonMenu::dungeonToEnter(dungeons, CClearDungeonList(), 0);
    EXPECT_EQ(chosen.getName(), "Damp Cave");
    EXPECT_EQ(chosen.getDepth(), 2);
    EXPECT_EQ(chosen.getDropItemList().size(), 1u);
}

}  // namespace
