/*
 * Compares the random choices of the model, drops and monster encounters, with the same draws made
 * by the C library from the same seed. Drop tests seed the generator themselves. Encounter draws
 * reseed from the game clock, so a fixture fixes the time, and the expected sequence is built from
 * that time. Small builders supply drop lists, a catalogue of six monsters and the links between
 * dungeons and monsters. The order of the entries and the exact number of draws both matter,
 * because each draw moves the generator on. The last tests cover filtering, sums and abilities,
 * which use no draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ModelBuilders.h"
#include "core/GameClock.h"
#include "core/Random.h"
#include "model/CDropItemList.h"
#include "model/CMonsterList.h"

using namespace model_test;

namespace {

// Serves twice: as the fixed clock time and as the seed of the reference sequence. The two must
// stay equal for the expected draws to match.
constexpr long kSeedTime = 1766484000;

// Fixes the clock for the reseeding draws and releases it afterwards.
class FixedClock : public ::testing::Test {
protected:
    void SetUp() override { GameClock::fix(kSeedTime); }
    // Runs even when a test stops at a failed ASSERT, so the fixed time does not carry over into
    // other tests.
    void TearDown() override { GameClock::release(); }
};

// Gives entry number n the item id 100 + n, so the item returned tells which entry won:
// dropsOf({30, 50}) lists items 101 and 102.
CDropItemList dropsOf(std::vector<int> rates) {
    CDropItemList drops;
    int id = 1;
    for (int rate : rates) {
        drops.insertDropItem(CDropItem(id, 100 + id, rate));
        ++id;
    }
    return drops;
}

// A roll lies between 0 and 99 and wins if roll plus bonus is below the rate. Rate 0 fails even
// for roll 0, rate 100 holds even for roll 99, and a bonus of 100 makes the smallest sum 100,
// which is not below 100.
TEST(DropPick, SureAndImpossibleEntries) {
    const CDropItemList never = dropsOf({0});
    const CDropItemList always = dropsOf({100});
    for (long seed = 0; seed < 50; ++seed) {
        Random::srand48(seed);
        EXPECT_EQ(never.getDropItemByDropRate(0).getItemID(), -1);
        EXPECT_EQ(always.getDropItemByDropRate(0).getItemID(), 101);
        EXPECT_EQ(always.getDropItemByDropRate(100).getItemID(), -1);  // the bonus makes every roll fail
        EXPECT_EQ(always.getDropItemByDropRate(1000).getItemID(), -1);
    }
    EXPECT_EQ(CDropItemList().getDropItemByDropRate(0).getID(), -1);
}

TEST(DropPick, EachEntryRollsInOrderAndTheFirstWinnerIsTaken) {
    const CDropItemList drops = dropsOf({30, 50, 20});
    for (int bonus : {0, 10, -20}) {
        for (long seed = 0; seed < 200; ++seed) {
            ::srand48(seed);
            // Stays -1 if no entry wins, which is the item id of the default drop.
            int expected = -1;
            for (int i = 0; i < 3; ++i) {
                // Each entry gets a roll of its own; one roll shared by all would give other
                // winners.
                const long roll = ::lrand48() % 100;
                // The bonus is added to the roll, so a positive one lowers the chance. At rate 30
                // a bonus of 10 leaves rolls 0 to 19 as winners, while -20 widens them to 0 to 49.
                if (roll + bonus < drops[static_cast<std::size_t>(i)].getDropRate()) {
                    expected = drops[static_cast<std::size_t>(i)].getItemID();
                    break;
                }
            }
            Random::srand48(seed);
            EXPECT_EQ(drops.getDropItemByDropRate(bonus).getItemID(), expected) << "seed " << seed;
        }
    }
}

TEST(DropPick, EarlyHighRatesShadowLaterEntries) {
    const CDropItemList drops = dropsOf({90, 90});
    int first = 0;
    int second = 0;
    // Seeded once before the loop, so the 2000 picks continue one sequence and the counts are the
    // same on every run.
    Random::srand48(5);
    for (int i = 0; i < 2000; ++i) {
        const int item = drops.getDropItemByDropRate(0).getItemID();
        first += item == 101 ? 1 : 0;
        // The second entry is rolled only after the first has failed: 10 % of 90 % is 9 %, about
        // 180 of 2000, although both rates are 90.
        second += item == 102 ? 1 : 0;
    }
    EXPECT_GT(first, 1700);  // about 90 %
    EXPECT_LT(second, 300);  // about 9 %
}

// Every monster gives 10 experience and 7 money and has 40 HP, the figures used by the totals and
// the HP check further down. Skill ids count up from 500.
CMonster monsterWithSkills(int id, int skills) {
    CSkillList list;
    for (int i = 0; i < skills; ++i) {
        list.insertSkill(makeSkill(500 + i, SKILL_TYPE_ATTACK));
    }
    return CMonster(id, "m" + std::to_string(id), 3, 10, 40, Statpoint{4, 4, 4, 4}, 7, list);
}

// Ids 1 to 6 in order, so a monster's position is its id less one. Each call builds a new list.
CMonsterList catalogue() {
    CMonsterList monsters;
    for (int id = 1; id <= 6; ++id) {
        monsters.insertMonster(monsterWithSkills(id, 2));
    }
    return monsters;
}

// Links keep the order of the rows, which matters because a draw picks a link by its position.
CDungeonHasMonsterList linksOf(int dungeonID, std::vector<std::pair<int, MonsterType>> rows) {
    CDungeonHasMonsterList links;
    int id = 1;
    for (auto [monster, type] : rows) {
        links.insertDungeonHasMonsterData(CDungeonHasMonster(id++, dungeonID, monster, type));
    }
    return links;
}

using EncounterDraws = FixedClock;

TEST_F(EncounterDraws, FollowTheReseededSequenceAndSkipBossLinks) {
    const CDungeonHasMonsterList links =
        linksOf(2, {{1, MONSTER_TYPE_NORMAL}, {6, MONSTER_TYPE_BOSS}, {2, MONSTER_TYPE_NORMAL}, {3, MONSTER_TYPE_NORMAL}});
    // Reseeds from the fixed clock inside the call, so nothing has to be seeded here. The same
    // monster may be drawn more than once.
    const CMonsterList drawn = CMonsterList::getRandumMonsterList(catalogue(), links, 3);

    ::srand48(kSeedTime);  // the C library as the reference for the same seed time
    std::vector<int> expected;
    // A draw that lands on the boss link is thrown away and repeated, but it still uses up a
    // number. Drawing among the three ordinary links alone would mean % 3 and another sequence.
    while (expected.size() < 3) {
        const auto& link = links[static_cast<std::size_t>(::lrand48() % 4)];
        if (link.getType() != MONSTER_TYPE_BOSS) {
            expected.push_back(link.getMonsterID());
        }
    }
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[i].getID(), expected[i]);
        EXPECT_EQ(drawn[i].getType(), MONSTER_TYPE_NORMAL);
        EXPECT_EQ(drawn[i].getHP(), 40);
    }
    // The generator continues right after the draws.
    EXPECT_EQ(Random::lrand48(), ::lrand48());
}

TEST_F(EncounterDraws, TwoCallsInTheSameSecondReplay) {
    const CDungeonHasMonsterList links =
        linksOf(1, {{1, MONSTER_TYPE_NORMAL}, {2, MONSTER_TYPE_NORMAL}, {3, MONSTER_TYPE_NORMAL}, {4, MONSTER_TYPE_NORMAL}});
    const CMonsterList a = CMonsterList::getRandumMonsterList(catalogue(), links, 3);
    // Moves the generator on. The second call still gives the same monsters because it reseeds
    // from the unchanged clock.
    Random::lrand48();  // whatever happened in between
    const CMonsterList b = CMonsterList::getRandumMonsterList(catalogue(), links, 3);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].getID(), b[i].getID());
    }
    GameClock::fix(kSeedTime + 1);
    // Twelve draws instead of three make it far less likely that two different seeds pick the same
    // monsters throughout.
    const CMonsterList c = CMonsterList::getRandumMonsterList(catalogue(), links, 12);
    GameClock::fix(kSeedTime + 2);
    const CMonsterList d = CMonsterList::getRandumMonsterList(catalogue(), links, 12);
    bool differs = false;
    for (std::size_t i = 0; i < c.size(); ++i) {
        differs = differs || c[i].getID() != d[i].getID();
    }
    EXPECT_TRUE(differs);  // another second, another sequence
}

// Skills are raised to a level set by the dungeon: 1, 3, 5 and 8 for dungeons 1 to 4, and 1 for
// other numbers such as 0 and 7. Ordinary monsters and bosses are treated alike.
TEST_F(EncounterDraws, SkillLevelsFollowTheDungeon) {
    struct Case {
        int dungeon;
        int level;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 3}, Case{3, 5}, Case{4, 8}, Case{7, 1}, Case{0, 1}}) {
        const CDungeonHasMonsterList links = linksOf(c.dungeon, {{5, MONSTER_TYPE_NORMAL}, {6, MONSTER_TYPE_BOSS}});
        // There is only one ordinary link, so both draws give monster 5.
        const CMonsterList normal = CMonsterList::getRandumMonsterList(catalogue(), links, 2);
        const CMonsterList boss = CMonsterList::getBossMonster(catalogue(), links);
        // The sizes are asserted before the loop, since it takes the addresses of these elements.
        ASSERT_EQ(normal.size(), 2u);
        ASSERT_EQ(boss.size(), 1u);
        for (const CMonster* m : {&normal[0], &normal[1], &boss[0]}) {
            ASSERT_EQ(m->getSkillList().size(), 2u);
            for (const CSkill& skill : m->getSkillList()) {
                EXPECT_EQ(skill.getLevel(), c.level) << "dungeon " << c.dungeon;
            }
        }
    }
    // The catalogue itself keeps its loaded levels.
    const CMonsterList monsters = catalogue();
    EXPECT_EQ(monsters.getMonsterByID(5).getSkillList()[0].getLevel(), 1);
}

TEST_F(EncounterDraws, BossDrawMarksTheCopyAsBoss) {
    const CDungeonHasMonsterList links =
        linksOf(3, {{1, MONSTER_TYPE_NORMAL}, {2, MONSTER_TYPE_NORMAL}, {6, MONSTER_TYPE_BOSS}});
    const CMonsterList boss = CMonsterList::getBossMonster(catalogue(), links);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0].getID(), 6);
    EXPECT_EQ(boss[0].getType(), MONSTER_TYPE_BOSS);
    EXPECT_TRUE(boss[0].isBoss());

    ::srand48(kSeedTime);
    int draws = 0;
    // Repeats the search of the boss draw: one number for each try, until the boss link at
    // position 2 comes up. The final comparison fails if the code found the boss without drawing
    // for it.
    do {
        ++draws;
    } while (links[static_cast<std::size_t>(::lrand48() % 3)].getType() != MONSTER_TYPE_BOSS);
    EXPECT_EQ(Random::lrand48(), ::lrand48()) << "boss found after " << draws << " draws";
}

// Links are drawn again until one of the wanted kind comes up, which would go on forever if there
// were none. The draw has to notice this beforehand, give an empty list and name the dungeon on
// stderr.
TEST_F(EncounterDraws, DungeonsWithoutTheWantedLinkGiveAnEmptyListAndSaySo) {
    const CDungeonHasMonsterList onlyBoss = linksOf(4, {{6, MONSTER_TYPE_BOSS}});
    const CDungeonHasMonsterList onlyNormal = linksOf(4, {{1, MONSTER_TYPE_NORMAL}, {2, MONSTER_TYPE_NORMAL}});
    struct Case {
        const char* what;
        std::function<CMonsterList()> draw;
        const char* complaint;  // nullptr: a quiet empty draw
    };
    // The lambdas only store the calls, which run later inside the loop. They refer to the lists
    // above, so those must live as long as the table. Asking for zero monsters is no error and
    // stays quiet, even with boss links only.
    const Case cases[] = {
        {"ordinary from boss links", [&] { return CMonsterList::getRandumMonsterList(catalogue(), onlyBoss, 3); },
         "dungeon 4 has no ordinary monster link"},
        {"boss from ordinary links", [&] { return CMonsterList::getBossMonster(catalogue(), onlyNormal); },
         "dungeon 4 has no boss monster link"},
        {"ordinary from no links",
         [&] { return CMonsterList::getRandumMonsterList(catalogue(), CDungeonHasMonsterList(), 2); },
         "has no ordinary monster link"},
        {"boss from no links", [&] { return CMonsterList::getBossMonster(catalogue(), CDungeonHasMonsterList()); },
         "has no boss monster link"},
        {"nothing asked for", [&] { return CMonsterList::getRandumMonsterList(catalogue(), onlyBoss, 0); }, nullptr},
    };
    for (const Case& c : cases) {
        // Capturing must start before the draw and end before the checks, so that said holds only
        // what the draw wrote.
        testing::internal::CaptureStderr();
        const CMonsterList drawn = c.draw();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(drawn.empty()) << c.what;
        if (c.complaint == nullptr) {
            EXPECT_EQ(said, "") << c.what;
        } else {
            EXPECT_NE(said.find(c.complaint), std::string::npos) << c.what << ": " << said;
        }
    }
}

TEST_F(EncounterDraws, UnknownMonsterOfALinkGivesTheDefaultMonster) {
    const CMonsterList drawn =
        CMonsterList::getRandumMonsterList(catalogue(), linksOf(1, {{42, MONSTER_TYPE_NORMAL}}), 1);
    // The failed lookup still fills its place, so the list has the requested size and callers must
    // look at the id to notice it.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].getID(), -1);
}

TEST(DungeonLinks, FilterByDungeonInOrder) {
    CDungeonHasMonsterList all;
    all.insertDungeonHasMonsterData(CDungeonHasMonster(1, 1, 10, MONSTER_TYPE_NORMAL));
    all.insertDungeonHasMonsterData(CDungeonHasMonster(2, 2, 11, MONSTER_TYPE_NORMAL));
    all.insertDungeonHasMonsterData(CDungeonHasMonster(3, 1, 12, MONSTER_TYPE_BOSS));
    // The matching links are copied in their original order, and the link of dungeon 2 between
    // them is left out.
    const CDungeonHasMonsterList first = all.getDungeonHasMonsterByDungeonID(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].getMonsterID(), 10);
    EXPECT_EQ(first[1].getMonsterID(), 12);
    EXPECT_EQ(first.getLinkCount(true), 1);
    EXPECT_TRUE(all.getDungeonHasMonsterByDungeonID(5).empty());
}

TEST(MonsterList, SumsCountsAndPositions) {
    CMonsterList fight = catalogue();
    fight.getMonsterByOrder(1)->setHP(0);
    fight.getMonsterByOrder(4)->setHP(0);
    EXPECT_EQ(fight.getZeroHPMonsterCount(), 2);
    // Monsters with no HP left count as well: all six give 6 * 10 experience and 6 * 7 money.
    EXPECT_EQ(fight.getTotalExp(), 60);
    EXPECT_EQ(fight.getTotalMoney(), 42);
    // Valid positions are 0 to 5. A negative one gives end() here and is not moved up to the first
    // monster.
    EXPECT_EQ(fight.getMonsterByOrder(6), fight.end());
    EXPECT_EQ(fight.getMonsterByOrder(-1), fight.end());
    fight.removeMonsterByID(2);
    fight.removeMonsterByID(99);
    EXPECT_EQ(fight.size(), 5u);
    // Removing id 2 closes the gap, so position 1 now holds id 3. Positions kept from before a
    // removal no longer fit.
    EXPECT_EQ(fight.getMonsterByOrder(1)->getID(), 3);
    EXPECT_EQ(fight.getMonsterByID(2).getID(), -1);
}

TEST(MonsterAbilities, ComeFromStatsAndLevel) {
    // The four stats and the level are all different, so mixing up two of them in a formula
    // changes the result.
    const CMonster m(1, "rat", 4, 0, 10, Statpoint{5, 3, 7, 2}, 0, CSkillList());
    const AbillityPoints a = m.getAbillity();
    EXPECT_FLOAT_EQ(a.atk, 22.0f);   // 2*5 + 3*4
    EXPECT_FLOAT_EQ(a.def, 17.0f);   // 2*7 + 3
    EXPECT_FLOAT_EQ(a.matk, 14.0f);  // 3*2 + 2*4
    EXPECT_EQ(CMonster().getUsedSkillOrder(), -1);
}

}  // namespace
