/*
 * Checks the lookups, insertions and removals of the model's record lists, along with the item,
 * skill and enum rules they depend on. Each test fills its own list with small records and queries
 * it by id, position, name or type. A query that misses gives a default record, mostly recognised
 * by id -1, while an iterator lookup gives end(). Where ids repeat, the first match counts. Value
 * lookups are used for reading, and iterators to change an entry in place. The heal skill tests
 * also seed the random generator and compare its draws with the C library's.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ModelBuilders.h"
#include "core/Random.h"
#include "model/CClearDungeonList.h"
#include "model/CDungeonList.h"
#include "model/CHospitalItemList.h"
#include "model/CItemList.h"
#include "model/MonsterType.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/Occupation.h"

using namespace model_test;

namespace {

// Fixes the numbers behind the enumerators. Putting a new one in the middle would shift those
// after it and give existing data another meaning.
TEST(EnumValues, MatchTheNumbersStoredInFiles) {
    EXPECT_EQ(OCCUPATION_MEDIC, 4);
    EXPECT_EQ(ITEM_TYPE_EQUIPMENT, 2);
    EXPECT_EQ(SKILL_TYPE_PASSIVE_KILL, 5);
    EXPECT_EQ(SKILL_RANGE_ALL, 1);
    EXPECT_EQ(STATUS_TYPE_DEBUFF, 2);
    EXPECT_EQ(MONSTER_TYPE_BOSS, 1);
    EXPECT_EQ(EQUIP_CONDITION_JOB, 1);
    EXPECT_EQ(ITEM_EFFECT_CURE_STATUS, 10001);
    EXPECT_EQ(ITEM_EFFECT_RETURN_VILLAGE, 10002);
    EXPECT_EQ(EQUIP_PART_FOOT, 11);
}

TEST(EnumValues, OccupationNamesAndPartRanges) {
    EXPECT_STREQ(getOccupationName(OCCUPATION_NONE), "NULL");
    EXPECT_STREQ(getOccupationName(OCCUPATION_ARCHER), "Archer");
    // A number without an occupation gives the same text as OCCUPATION_NONE, not a null pointer.
    EXPECT_STREQ(getOccupationName(static_cast<Occupation>(9)), "NULL");
    EXPECT_STREQ(getItemTypeImageFolder(ITEM_TYPE_USE), "Use/");
    // Samples both ends and the middle of the range 1 to 6; the loop below takes the neighbours 0
    // and 7 and values further out.
    for (int part : {1, 3, 6}) {
        EXPECT_TRUE(isWeaponPart(part)) << part;
    }
    for (int part : {0, 7, 11, 12, -1}) {
        EXPECT_FALSE(isWeaponPart(part)) << part;
    }
    // 12 is one past EQUIP_PART_FOOT, the value 11.
    EXPECT_FALSE(isWearablePart(12));
    EXPECT_FALSE(isPassiveSkillType(SKILL_TYPE_SUPPORT));
    EXPECT_TRUE(isPassiveSkillType(SKILL_TYPE_PASSIVE_COMBAT_START));
}

// Every failed lookup gives the documented default record.
TEST(FailedLookups, ReturnTheDefaultRecords) {
    const CItemList items;
    // The list is empty, so every id misses. Callers can read all fields of the result without a
    // check, but must compare the id with -1 to learn that nothing was found.
    const CItem item = items.getItemByID(-5);
    EXPECT_EQ(item.getID(), -1);
    EXPECT_EQ(item.getEquipCharactor(), -1);
    EXPECT_EQ(item.getName(), "");
    EXPECT_EQ(item.getIncreaseMHP(), 0);

    // The list is a temporary that ends with this statement, so the result is taken into a local
    // object before its fields are read.
    const CSkill skill = CSkillList().getSkillByID(3);
    EXPECT_EQ(skill.getID(), -1);
    // Levels default to 1 and not to -1 like the ids.
    EXPECT_EQ(skill.getLevel(), 1);
    EXPECT_EQ(skill.getMaxLevel(), 1);

    const CSkillHasEffect effect = CSkillHasEffectList().getEffectBySkillIDandLev(1, 1);
    EXPECT_EQ(effect.getID(), -1);
    EXPECT_EQ(effect.getSkillID(), -1);
    EXPECT_EQ(effect.getSkillLevel(), 1);
    EXPECT_EQ(effect.getStatusID(), -1);

    EXPECT_EQ(CStatusList().getStatusByID(4).getID(), -1);

    const CDungeon dungeon = CDungeonList().getDungeonByName("Cave");
    EXPECT_EQ(dungeon.getID(), -1);
    EXPECT_EQ(dungeon.getType(), -1);
    EXPECT_EQ(dungeon.getAheadDungeonID(), -1);
    EXPECT_TRUE(dungeon.getDropItemList().empty());

    const CHospitalItem service = CHospitalItemList().getHospitalItemByOrder(0);
    EXPECT_EQ(service.getID(), -1);
    EXPECT_EQ(service.getStatusID(), -1);
}

// The second argument of makeConsumable makes the item stackable. Only stackable items are refused
// when their id is already listed, so two swords with id 2 can coexist while the second potion
// disappears.
TEST(ItemList, StackableDuplicatesAreDroppedAndQueriesTakeTheFirst) {
    CItemList items;
    CItem potion = makeConsumable(1, true, 0);
    CItem sword = makePiece(2, 3, 8);
    CItem dropOnly = makeConsumable(3, false, 0);
    // Marks the item as one that is found and not sold, which keeps it out of the shop count.
    dropOnly.setIsDropItem(true);
    items.insertItem(potion);
    items.insertItem(sword);
    items.insertItem(dropOnly);
    potion.setName("second potion");
    items.insertItem(potion);  // stackable id already listed: not appended
    sword.setName("second sword");
    items.insertItem(sword);   // not stackable: appended

    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.getItemByID(1).getName(), "potion1");
    EXPECT_EQ(items.getItemByID(2).getName(), "piece2");
    // Four entries less the drop item leave three; the two swords count separately.
    EXPECT_EQ(items.getShopItemCount(), 3);
}

TEST(ItemList, RemoveItemCountsDownOrRemoves) {
    CItemList items;
    items.insertItem(makeConsumable(5, false, 4));
    // 4 is greater than 1, so the entry stays with 3. The later call removes 3 from a count of 3,
    // which takes the entry out instead of leaving it at zero.
    items.removeItem(5, 1);
    EXPECT_EQ(items.getItemByID(5).getCount(), 3);
    items.removeItem(9, 1);  // absent: nothing
    EXPECT_EQ(items.size(), 1u);
    items.removeItem(5, 3);  // count not greater than n: removed
    EXPECT_TRUE(items.empty());
}

// Level 12 goes in and 0 comes out, while the job list survives. A level requirement therefore has
// to be added after construction, through insertEquipCondition.
TEST(CItem, ConstructorAlwaysClearsTheRequiredLevel) {
    EquipmentData data;
    data.requiredLevel = 12;
    data.part = 10;
    data.jobs = {OCCUPATION_FIGHTER};
    const CItem item(1, "Mail", 0, 10, ITEM_TYPE_EQUIPMENT, false, "", data, {}, 0, 0, 0, 0, 0, 0, ITEM_EFFECT_NONE,
                     false, -1, false);
    EXPECT_EQ(item.getEquipmentData().requiredLevel, 0);
    EXPECT_EQ(item.getEquipmentData().jobs.size(), 1u);
}

// Jobs add up, so any one of them will do later, whereas a level replaces the one before. The
// unknown condition type 7 changes neither.
TEST(CItem, EquipConditionsMerge) {
    CItem item = makePiece(1, 10, 5);
    item.insertEquipCondition(EQUIP_CONDITION_JOB, OCCUPATION_FIGHTER);
    item.insertEquipCondition(EQUIP_CONDITION_JOB, OCCUPATION_MEDIC);
    item.insertEquipCondition(EQUIP_CONDITION_LEVEL, 4);
    item.insertEquipCondition(EQUIP_CONDITION_LEVEL, 10);  // the later level wins
    item.insertEquipCondition(static_cast<EquipConditionType>(7), 99);  // ignored
    const EquipmentData& data = item.getEquipmentData();
    EXPECT_EQ(data.requiredLevel, 10);
    EXPECT_EQ(data.jobs, (std::vector<Occupation>{OCCUPATION_FIGHTER, OCCUPATION_MEDIC}));
}

// Both conditions must hold: the level has to reach the required one, 10 included, and the job has
// to be in the list. Level 10 as an archer fails on the job alone.
TEST(CItem, WearCheck) {
    CItem item = makePiece(1, 10, 5);
    item.insertEquipCondition(EQUIP_CONDITION_LEVEL, 10);
    item.insertEquipCondition(EQUIP_CONDITION_JOB, OCCUPATION_FIGHTER);
    item.insertEquipCondition(EQUIP_CONDITION_JOB, OCCUPATION_MEDIC);
    struct Case {
        int level;
        Occupation job;
        bool allowed;
    };
    for (const Case& c : {Case{9, OCCUPATION_FIGHTER, false}, Case{10, OCCUPATION_ARCHER, false},
                          Case{10, OCCUPATION_MEDIC, true}, Case{50, OCCUPATION_FIGHTER, true}}) {
        EXPECT_EQ(item.isCanEquip(c.level, c.job), c.allowed) << c.level << " " << c.job;
    }
    // An empty job list admits every job, not none.
    const CItem open = makePiece(2, 7, 1);  // no level, no jobs: everybody
    EXPECT_TRUE(open.isCanEquip(0, OCCUPATION_NONE));
    EXPECT_TRUE(open.isCanEquip(1, OCCUPATION_MAGICIAN));
}

// Active skills sit at positions 0, 2 and 4 with passive ones between them, so counting by
// position and counting active skills give different answers. The list is returned by value, and
// each test can change its own.
CSkillList mixedSkills() {
    CSkillList skills;
    skills.insertSkill(makeSkill(10, SKILL_TYPE_ATTACK, "Slash"));
    skills.insertSkill(makeSkill(11, SKILL_TYPE_PASSIVE_ALWAYS, "Heal Aura"));
    skills.insertSkill(makeSkill(12, SKILL_TYPE_SUPPORT, "Guard"));
    skills.insertSkill(makeSkill(13, SKILL_TYPE_PASSIVE_COMBAT_START, "Focus"));
    skills.insertSkill(makeSkill(14, SKILL_TYPE_ATTACK, "Blast"));
    return skills;
}

TEST(SkillList, ByOrderSkipsPassivesWhenAskedForActiveSkills) {
    const CSkillList skills = mixedSkills();
    struct Case {
        int n;
        bool activeOnly;
        int id;
    };
    // With activeOnly the position counts active skills alone: 1 gives id 12, where the plain list
    // gives 11. A negative position is treated as 0, but one past the end gives the default skill.
    for (const Case& c : {Case{0, true, 10}, Case{1, true, 12}, Case{2, true, 14}, Case{3, true, -1},
                          Case{1, false, 11}, Case{-4, false, 10}, Case{4, false, 14}, Case{5, false, -1}}) {
        EXPECT_EQ(skills.getSkillByOrder(c.n, c.activeOnly).getID(), c.id) << c.n << " " << c.activeOnly;
    }
    EXPECT_EQ(skills.getActiveSkillCount(), 3);
}

TEST(SkillList, LookupRemoveAndBuildByIDs) {
    CSkillList catalogue = mixedSkills();
    // Dereferencing is allowed only because id 12 is present; an unknown id gives end(), as the
    // next line shows.
    EXPECT_EQ(catalogue.getSkillItByID(12)->getName(), "Guard");
    EXPECT_EQ(catalogue.getSkillItByID(99), catalogue.end());
    catalogue.getSkillItByID(12)->setLevel(4);  // the iterator reaches into the list
    EXPECT_EQ(catalogue.getSkillByID(12).getLevel(), 4);

    // The result follows the order of the ids passed in, not the order of the catalogue. An
    // unknown id still takes a place, so positions in the two lists keep matching.
    const CSkillList built = catalogue.getSkillListByIDList({14, 77, 10}, 3);
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0].getID(), 14);
    EXPECT_EQ(built[1].getID(), -1);  // unknown id: default skill kept
    EXPECT_EQ(built[2].getID(), 10);
    EXPECT_EQ(catalogue.getSkillListByIDList({14, 10}, 9).size(), 2u);  // count past the ids is clamped

    // Five skills less id 12 leave four. Removing the absent id 99 changes nothing.
    catalogue.removeSkill(12);
    catalogue.removeSkill(99);
    EXPECT_EQ(catalogue.size(), 4u);
    EXPECT_EQ(catalogue.getSkillByID(12).getID(), -1);
}

// A heal skill must be active and have "Heal" somewhere in its name, in exactly that case. "Big
// Heal" qualifies, "heal" does not.
TEST(SkillList, HealSkillsAreActiveOnesNamedHeal) {
    CSkillList skills = mixedSkills();
    EXPECT_FALSE(skills.hasHealSkill());  // "Heal Aura" is passive
    skills.insertSkill(makeSkill(20, SKILL_TYPE_SUPPORT, "heal"));  // case matters
    EXPECT_FALSE(skills.hasHealSkill());
    skills.insertSkill(makeSkill(21, SKILL_TYPE_SUPPORT, "Big Heal"));
    EXPECT_TRUE(skills.hasHealSkill());
    // With one heal skill its id always comes back, whatever the draws.
    for (long seed = 0; seed < 20; ++seed) {
        Random::srand48(seed);
        // An odd draw passes over a candidate, yet the last one is returned even then, so a single
        // heal skill comes back for every seed.
        EXPECT_EQ(skills.getHealSkillID(), 21);
    }
    // Without a heal skill the answer is -1, so callers must test for it before using the id.
    EXPECT_EQ(mixedSkills().getHealSkillID(), -1);
}

// Each heal skill in list order gets one draw: an even number takes it, an odd one moves on. The
// attack skill, id 2, uses no draw.
TEST(SkillList, HealSkillDrawFollowsTheParityOfEachDraw) {
    CSkillList skills;
    skills.insertSkill(makeSkill(1, SKILL_TYPE_SUPPORT, "Heal"));
    skills.insertSkill(makeSkill(2, SKILL_TYPE_ATTACK, "Slash"));
    skills.insertSkill(makeSkill(3, SKILL_TYPE_SUPPORT, "Heal All"));
    skills.insertSkill(makeSkill(4, SKILL_TYPE_SUPPORT, "Healer"));
    int firstCount = 0;
    for (long seed = 100; seed < 400; ++seed) {
        // The C library's generator is the independent reference for the draws.
        ::srand48(seed);
        // Starts as the last heal skill, which is the result when all three draws are odd.
        int expected = 4;
        for (int id : {1, 3, 4}) {
            if (::lrand48() % 2 == 0) {
                expected = id;
                // Stops drawing at the first hit, as a further draw would no longer match the code
                // under test.
                break;
            }
        }
        Random::srand48(seed);
        const int got = skills.getHealSkillID();
        EXPECT_EQ(got, expected) << "seed " << seed;
        firstCount += got == 1 ? 1 : 0;
    }
    // The first skill wins on an even first draw, so about 150 of the 300 seeds are expected. The
    // wide limits catch a draw that is clearly biased.
    EXPECT_GT(firstCount, 100);  // about half of 300
    EXPECT_LT(firstCount, 200);
}

// Two records share skill 7 and level 2, and the first, id 1, is returned. Level 3 of the same
// skill gives the default record, not the closest level.
TEST(SkillHasEffectList, MatchesSkillAndLevelTogether) {
    CSkillHasEffectList effects;
    effects.insertSkillHasEffect(CSkillHasEffect(0, 7, 1, 5, "a", 0, 0, 0, 0, 1.0f, 0, 30));
    effects.insertSkillHasEffect(CSkillHasEffect(1, 7, 2, 8, "b", 0, 0, 0, 0, 1.5f, 0, 31));
    effects.insertSkillHasEffect(CSkillHasEffect(2, 7, 2, 9, "c", 0, 0, 0, 0, 2.0f, 0, 32));
    EXPECT_EQ(effects.getEffectBySkillIDandLev(7, 2).getID(), 1);
    EXPECT_EQ(effects.getEffectBySkillIDandLev(7, 2).getStatusID(), 31);
    EXPECT_EQ(effects.getEffectBySkillIDandLev(7, 3).getStatusID(), -1);
    EXPECT_EQ(effects.getEffectBySkillIDandLev(8, 1).getID(), -1);
}

TEST(StatusList, AppendsPlainlyAndRemovesTheFirstMatch) {
    CStatusList list;
    CStatus a = makeStatus(5, 3);
    list.insertStatus(a);
    a.setDuringHour(1);
    list.insertStatus(a);  // the catalogue list keeps both copies
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.getStatusByID(5).getDuringHour(), 3);
    // The iterator reaches the first copy and sets it to 0 hours. That is the copy removed next,
    // so finding 1 hour in the remaining entry shows which one went.
    list.getStatusItByID(5)->setDuringHour(0);
    list.removeStatus(5);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].getDuringHour(), 1);
    EXPECT_EQ(list.getStatusItByID(6), list.end());
}

// Two dungeons share type 2, and two names differ only in the case of one letter. Names must match
// exactly: "cave" finds id 3, and a trailing space finds nothing.
TEST(DungeonList, LookupsByIdTypeAndName) {
    CDungeonList dungeons;
    dungeons.insertDungeon(CDungeon(1, "Cave", 2, 3, "dark", -1));
    dungeons.insertDungeon(CDungeon(2, "Tower", 2, 5, "tall", 1));
    dungeons.insertDungeon(CDungeon(3, "cave", 4, 5, "", 2));
    EXPECT_EQ(dungeons.getDungeonByID(2).getName(), "Tower");
    EXPECT_EQ(dungeons.getDungeonByType(2).getID(), 1);  // first of that type
    EXPECT_EQ(dungeons.getDungeonByName("cave").getID(), 3);
    EXPECT_EQ(dungeons.getDungeonByName("Cave ").getID(), -1);
    auto it = dungeons.getDungeonIteratorByID(3);
    ASSERT_NE(it, dungeons.end());
    // The iterator leads to the stored dungeon, so the drop item added here is seen by the fresh
    // lookup below.
    it->getDropItemList().insertDropItem(CDropItem(1, 40, 50));
    EXPECT_EQ(dungeons.getDungeonByID(3).getDropItemList().size(), 1u);
    EXPECT_EQ(dungeons.getDungeonIteratorByID(9), dungeons.end());
}

// Positions below zero give the first service, but positions past the end give the default record,
// so the two ends behave differently.
TEST(HospitalItemList, ByOrderClampsLowPositions) {
    CHospitalItemList services;
    services.insertHospitalItem(CHospitalItem(1, "Rest", 10, "", 100, 100, 0, 0, -1));
    services.insertHospitalItem(CHospitalItem(2, "Revive", 50, "", 0, 0, 0, 1, -1));
    EXPECT_EQ(services.getHospitalItemByOrder(-3).getID(), 1);
    EXPECT_EQ(services.getHospitalItemByOrder(1).getID(), 2);
    EXPECT_TRUE(services.getHospitalItemByOrder(1).isRevive());
    EXPECT_FALSE(services.getHospitalItemByOrder(0).isRevive());
    EXPECT_EQ(services.getHospitalItemByOrder(2).getID(), -1);
}

TEST(ClearDungeonList, RatesOfClearedDungeons) {
    CClearDungeonList cleared;
    // -1 means that the dungeon has not been cleared, which keeps it apart from a real rate of 0.
    EXPECT_FLOAT_EQ(cleared.getDungeonClearRateByDungeonID(1), -1.0f);
    cleared.insertClearDungeon(CClearDungeon(2, 80.5f));
    cleared.insertClearDungeon(CClearDungeon(2, 95.0f));  // no merge: both kept, first wins
    EXPECT_TRUE(cleared.isClearDungeon(2));
    EXPECT_FALSE(cleared.isClearDungeon(1));
    EXPECT_FLOAT_EQ(cleared.getDungeonClearRateByDungeonID(2), 80.5f);
    EXPECT_EQ(cleared.size(), 2u);
}

// A dungeon owns its drop list by value. Adding an item to the copy leaves one in the original; a
// shared list would have grown to two.
TEST(RecordCopies, CarryTheirOwnListsAndStrings) {
    CDungeon original(1, "Cave", 1, 2, "msg", -1);
    original.getDropItemList().insertDropItem(CDropItem(1, 3, 40));
    CDungeon copy = original;
    copy.getDropItemList().insertDropItem(CDropItem(2, 4, 40));
    copy.setName("Other");
    EXPECT_EQ(original.getDropItemList().size(), 1u);
    EXPECT_EQ(original.getName(), "Cave");
}

}  // namespace
