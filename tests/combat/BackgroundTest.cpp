/*
 * Checks how CCombatBackground picks a dungeon type for a group of monsters and turns a type into
 * a picture path. A small world of three linked dungeons feeds a table of encounters, each with
 * the type expected back.
 */
#include <gtest/gtest.h>

#include "combat/CCombatBackground.h"
#include "combat/CombatFixture.h"
#include "model/CDungeonHasMonsterList.h"
#include "model/CDungeonList.h"

namespace {

using combat_test::listOf;
using combat_test::makeMonster;

// Two dungeons share the rat; the spider lives only in the second, the boss only in the third.
struct World {
    CDungeonList dungeons;
    CDungeonHasMonsterList links;
    World() {
        // The third argument is the type the cases expect: 4, 2 and 5. They differ from each other
        // and from the fallback 1, so a result points to one dungeon.
        dungeons.insertDungeon(CDungeon(1, "Damp Cave", 4, 2, "", -1));
        dungeons.insertDungeon(CDungeon(2, "Old Crypt", 2, 3, "", 1));
        dungeons.insertDungeon(CDungeon(3, "Ember Keep", 5, 3, "", 2));
        links.insertDungeonHasMonsterData(CDungeonHasMonster(1, 1, 10, MONSTER_TYPE_NORMAL));
        links.insertDungeonHasMonsterData(CDungeonHasMonster(2, 2, 10, MONSTER_TYPE_NORMAL));
        links.insertDungeonHasMonsterData(CDungeonHasMonster(3, 2, 20, MONSTER_TYPE_NORMAL));
        links.insertDungeonHasMonsterData(CDungeonHasMonster(4, 3, 30, MONSTER_TYPE_BOSS));
        // The rat is linked to dungeon 3 too, which lets the boss and rat encounter be fielded
        // whole there and give 5.
        links.insertDungeonHasMonsterData(CDungeonHasMonster(5, 3, 10, MONSTER_TYPE_NORMAL));
    }
};

TEST(CombatBackground, TheDungeonWhoseLinksFieldTheWholeEncounter) {
    const World w;
    const CMonster rat = makeMonster(10, "Rat", 10, {});
    const CMonster spider = makeMonster(20, "Spider", 10, {});
    const CMonster boss = makeMonster(30, "Boss", 10, {});
    const CMonster stranger = makeMonster(99, "Stranger", 10, {});
    struct Case {
        const char* what;
        CMonsterList encounter;
        int type;
    };
    // When no dungeon fields everyone, the first monster decides: rat then stranger gives 4
    // through dungeon 1, while stranger then rat gives 1, although the rat has links.
    const Case cases[] = {
        {"rats only: the first dungeon with rats", listOf({rat, rat}), 4},
        {"a spider among rats: only the second fields both", listOf({rat, spider, rat}), 2},
        {"the boss with a rat: the third", listOf({boss, rat}), 5},
        {"a stranger first, rats after: nobody fields all, the stranger nowhere", listOf({stranger, rat}), 1},
        {"a rat first and a stranger: the first dungeon linking the rat", listOf({rat, stranger}), 4},
        {"no monsters", CMonsterList(), 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(CCombatBackground::dungeonTypeOf(k.encounter, &w.links, &w.dungeons), k.type) << k.what;
    }
    EXPECT_EQ(CCombatBackground::dungeonTypeOf(listOf({rat}), nullptr, &w.dungeons), 1) << "no catalogue";
    // The type appears twice in the path, as folder and as file name.
    EXPECT_EQ(CCombatBackground::backgroundPath(3), "Map/room_type_3/room_type_3_bg.png");
}

}  // namespace
