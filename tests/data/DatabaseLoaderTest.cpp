/*
 * Runs CDatabaseLoader over a small fixture database and over broken variants of it, checking the
 * values that reach CGameDatabase and the file, line and message of a refusal. The value tests
 * read the fixture from disk through loadFixture. The others copy it into MemoryFiles, change or
 * remove a file, and give the loader the function made by source(). That function keeps the files
 * as they were when it was made, so changes must come before the loader is built. Tests that call
 * single steps must keep their order, because later steps work on lists filled by earlier ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/CDatabaseLoader.h"

namespace {

// The folder above DefaultData, not DefaultData itself: the paths the loader asks for already
// begin with "DefaultData/".
const std::string kFixtureAssets = std::string(MURKVALE_FIXTURES) + "/data/db";

// The fixture database held in memory, so that a case can replace one file.
class MemoryFiles {
public:
    // Copies each fixture file byte for byte; binary mode keeps line endings as they are on disk.
    // A missing fixture folder makes the directory iterator throw, which fails the test at once
    // instead of leaving an empty set of files.
    MemoryFiles() {
        for (const auto& entry : std::filesystem::directory_iterator(kFixtureAssets + "/DefaultData")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The key must equal the path that dataFilePath builds, extension included. Otherwise
            // set would add a second entry beside the fixture's file, and the loader would not
            // find either the old or the new one under the right name.
            files_["DefaultData/" + entry.path().filename().string()] = text.str();
        }
    }
    // Replaces the file, or adds it if there is none. The name is given without folder and
    // extension.
    void set(const std::string& name, const std::string& text) { files_[CDatabaseLoader::dataFilePath(name)] = text; }
    // Erasing a name that is not there does nothing, so a misspelt name would leave the fixture
    // complete.
    void remove(const std::string& name) { files_.erase(CDatabaseLoader::dataFilePath(name)); }
    CDatabaseLoader::FileSource source() const {
        // The map is copied into the lambda. The source therefore stays valid without the
        // MemoryFiles object, and a later set or remove does not reach a loader that already has
        // it.
        return [files = files_](const std::string& path, std::string& content) {
            auto it = files.find(path);
            if (it == files.end()) {
                return CFileResult::failure(path, 0, "is missing");
            }
            content = it->second;
            return CFileResult::success();
        };
    }

private:
    std::map<std::string, std::string> files_;
};

// Loads the fixture anew for each caller, so no test sees changes made by another.
CGameDatabase loadFixture() {
    CGameDatabase db;
    CDatabaseLoader loader(db, CDatabaseLoader::directorySource(kFixtureAssets));
    const CFileResult result = loader.loadDatabase();
    // EXPECT is used because ASSERT can only leave a function that returns void. After a failed
    // load the caller still gets a database, and its own checks fail as well.
    EXPECT_TRUE(result.isOk()) << result.describe();
    EXPECT_TRUE(loader.isAllLoaded());
    return db;
}

// Covers both files about skills: the skill catalogue, looked up by id, and the effect rows,
// looked up by skill id and level.
TEST(DatabaseLoader, SkillsAndTheirEffects) {
    const CGameDatabase db = loadFixture();
    ASSERT_EQ(db.skillList.size(), 5u);
    const CSkill heal = db.skillList.getSkillByID(7);
    EXPECT_EQ(heal.getJob(), OCCUPATION_MAGICIAN);
    EXPECT_EQ(heal.getMaxLevel(), 5);
    EXPECT_EQ(heal.getLevel(), 1);
    EXPECT_EQ(heal.getName(), "Heal Light");
    EXPECT_EQ(heal.getEffectDescription(), "Heals one friend");
    EXPECT_EQ(heal.getType(), SKILL_TYPE_SUPPORT);
    EXPECT_TRUE(heal.getIsUseableToDieTarget());
    EXPECT_EQ(heal.getRange(), SKILL_RANGE_SINGLE);
    EXPECT_EQ(heal.getEffectImageCount(), 6);

    // Effect rows are numbered from 0; skill id and level are numbers truncated toward zero.
    ASSERT_EQ(db.skillHasEffectList.size(), 4u);
    // Effect rows have no id of their own in the lookup key; their id is their position in the
    // file, which this loop checks from the first row on.
    int expectedID = 0;
    for (const CSkillHasEffect& row : db.skillHasEffectList) {
        EXPECT_EQ(row.getID(), expectedID++);
    }
    // The lookup needs both numbers: level 1 exists for skill 7 as well as for skill 9.
    const CSkillHasEffect healRow = db.skillHasEffectList.getEffectBySkillIDandLev(7, 1);
    EXPECT_EQ(healRow.getID(), 2);
    EXPECT_EQ(healRow.getMana(), 10);
    EXPECT_FLOAT_EQ(healRow.getIncreaseHpRate(), 30.5f);
    // 1.75 has an exact binary form, so the floats can be compared with plain equality.
    EXPECT_EQ(db.skillHasEffectList.getEffectBySkillIDandLev(1, 2).getPhysicalAttackRate(), 1.75f);
    EXPECT_EQ(db.skillHasEffectList.getEffectBySkillIDandLev(9, 1).getStatusID(), 3);
}

// An item is built from two files: its own record, and the equip conditions that a later step
// merges into its equipment data.
TEST(DatabaseLoader, ItemsWithTheirEquipConditions) {
    const CGameDatabase db = loadFixture();
    ASSERT_EQ(db.itemList.size(), 5u);
    EXPECT_EQ(db.itemList[0].getName(), "Potion");

    const CItem potion = db.itemList.getItemByID(1);
    EXPECT_EQ(potion.getEquipmentData().part, 0);
    EXPECT_EQ(potion.getEquipmentData().value, 0) << "no equip part: field 11 is forced to 0";
    EXPECT_EQ(potion.getHealthPoint(), 100);
    EXPECT_TRUE(potion.getIsStack());
    // Catalogue entries start with count 0 and with -1 for the equip character.
    EXPECT_EQ(potion.getCount(), 0);
    EXPECT_EQ(potion.getEquipCharactor(), -1);

    const CItem elixir = db.itemList.getItemByID(4);
    EXPECT_EQ(elixir.getCost(), 900);
    EXPECT_EQ(elixir.getItemType(), ITEM_TYPE_USE);
    EXPECT_TRUE(elixir.getIsUseableToDieTarget());
    EXPECT_TRUE(elixir.getIsDropItem());
    EXPECT_EQ(elixir.getManaPoint(), 50);
    EXPECT_FLOAT_EQ(elixir.getHealthRate(), 12.5f);
    EXPECT_FLOAT_EQ(elixir.getManaRate(), 25.75f);
    EXPECT_EQ(elixir.getAdditionalEffect(), ITEM_EFFECT_CURE_STATUS);

    const CItem helmet = db.itemList.getItemByID(3);
    EXPECT_EQ(helmet.getEquipmentData().part, 7);
    EXPECT_EQ(helmet.getEquipmentData().value, 4);
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators between macro arguments.
    EXPECT_EQ(helmet.getItemOption(), (Statpoint{0, 1, 0, 0}));
    EXPECT_EQ(helmet.getIncreaseMHP(), 20);
    EXPECT_EQ(helmet.getEquipmentData().requiredLevel, 2) << "a later level row replaces an earlier one";
    EXPECT_TRUE(helmet.getEquipmentData().jobs.empty());

    const CItem sword = db.itemList.getItemByID(2);
    // Each job row adds one entry, so two rows give two jobs in file order. Level rows behave
    // differently: the last one wins, as the helmet shows.
    EXPECT_EQ(sword.getEquipmentData().jobs, (std::vector<Occupation>{OCCUPATION_FIGHTER, OCCUPATION_MAGICIAN}));
    EXPECT_EQ(sword.getEquipmentData().requiredLevel, 0);
    EXPECT_EQ(db.itemList.getItemByID(5).getIncreaseMMP(), 15);
}

TEST(DatabaseLoader, ExperienceRoomEventsDungeonsAndTheirLinks) {
    const CGameDatabase db = loadFixture();
    EXPECT_EQ(db.expTable.getExpByLevel(2), 10);
    EXPECT_EQ(db.expTable.getExpByLevel(4), 30);
    EXPECT_EQ(db.expTable.getExpByLevel(5), 0);

    // The default event comes first; file events count from 1.
    ASSERT_EQ(db.roomEventList.size(), 4u);
    // The default event takes id 0 at the front of the list, which is why three events in the file
    // make a list of four.
    EXPECT_EQ(db.roomEventList[0].getID(), 0);
    const CRoomEvent trap = db.roomEventList.getEventByID(2);
    EXPECT_EQ(trap.getName(), "Spike Trap");
    EXPECT_EQ(trap.getType(), ROOM_EVENT_TRAP);
    EXPECT_EQ(trap.getEffectType(), ROOM_EVENT_EFFECT_ACROSS);
    EXPECT_EQ(trap.getRoomCommandRates(), (CRoomEvent::RoomCommandRates{1.5f, 0.5f, 0.0f, 1.0f, 2.0f}));
    EXPECT_EQ(trap.getDecreaseHPRate(), 20) << "truncated";
    EXPECT_EQ(trap.getDecreaseMPRate(), 10);
    EXPECT_EQ(trap.getStatusID(), 1);
    EXPECT_EQ(db.roomEventList.getEventByID(1).getNormalMonsterCount(), 2);
    EXPECT_EQ(db.roomEventList.getEventByID(3).getDropRate(), 15);

    const CDungeon cave = db.dungeonList.getDungeonByID(1);
    EXPECT_EQ(cave.getName(), "Murk Cave");
    EXPECT_EQ(cave.getDepth(), 3);
    EXPECT_EQ(cave.getMsg(), "A damp cave");
    EXPECT_EQ(cave.getAheadDungeonID(), -1);
    // ASSERT guards the indexing below: element [1] of a shorter list would be undefined
    // behaviour, not a test failure.
    ASSERT_EQ(cave.getDropItemList().size(), 2u);
    EXPECT_EQ(cave.getDropItemList()[1].getID(), 2);
    EXPECT_EQ(cave.getDropItemList()[1].getItemID(), 4);
    EXPECT_EQ(cave.getDropItemList()[1].getDropRate(), 10);
    const CDungeon hall = db.dungeonList.getDungeonByID(2);
    ASSERT_EQ(hall.getDropItemList().size(), 1u);
    // The cave holds the first two drop rows, so the hall's only drop has id 3 although it is the
    // first in its own list.
    EXPECT_EQ(hall.getDropItemList()[0].getID(), 3) << "drop rows count from 1 across the whole file";

    ASSERT_EQ(db.dungeonHasMonsterList.size(), 3u);
    EXPECT_EQ(db.dungeonHasMonsterList[1].getID(), 2);
    EXPECT_EQ(db.dungeonHasMonsterList[1].getMonsterID(), 11);
    EXPECT_EQ(db.dungeonHasMonsterList[1].getType(), MONSTER_TYPE_BOSS);
    // Stays empty even after a complete load; the drops of a dungeon are kept inside its CDungeon.
    EXPECT_TRUE(db.dropItemList.empty());
}

TEST(DatabaseLoader, MonstersStatusesCompanionsAndServices) {
    const CGameDatabase db = loadFixture();
    const CMonster rat = db.monsterList.getMonsterByID(10);
    EXPECT_EQ(rat.getLevel(), 1);
    EXPECT_EQ(rat.getMHP(), 30);
    // A monster in the catalogue begins with full health, so HP equals the maximum.
    EXPECT_EQ(rat.getHP(), 30);
    EXPECT_EQ(rat.getGold(), 5);
    EXPECT_EQ(rat.getStatpoint(), (Statpoint{3, 2, 4, 1}));
    EXPECT_EQ(rat.getExp(), 8);
    EXPECT_EQ(rat.getType(), MONSTER_TYPE_NORMAL);
    // No skill has been used yet, which is written as -1 because 0 is a valid position.
    EXPECT_EQ(rat.getUsedSkillOrder(), -1);
    // Skill ids -1, 4, -1, 7, -1 give the skills 4 and 7, copied from the catalogue at level 1.
    ASSERT_EQ(rat.getSkillList().size(), 2u);
    EXPECT_EQ(rat.getSkillList()[0].getID(), 4);
    EXPECT_EQ(rat.getSkillList()[0].getName(), "Whirl");
    EXPECT_EQ(rat.getSkillList()[1].getID(), 7);
    EXPECT_EQ(rat.getSkillList()[1].getLevel(), 1);

    const CStatus guard = db.statusList.getStatusByID(3);
    EXPECT_EQ(guard.getName(), "Guard");
    EXPECT_EQ(guard.getType(), 1);
    EXPECT_EQ(guard.getDuringHour(), 2);
    // The remaining duration starts out equal to the maximum.
    EXPECT_EQ(guard.getMaxDuringHour(), 2);
    EXPECT_EQ(guard.getIncreaseStr(), 5);
    EXPECT_FLOAT_EQ(guard.getMhpIncreaseRate(), 10.0f);
    EXPECT_FLOAT_EQ(guard.getDefIncreaseRate(), 15.0f);
    EXPECT_FLOAT_EQ(guard.getEscapeRateIncreaseRate(), 2.5f);
    EXPECT_FALSE(guard.IsUsed());
    const CStatus poison = db.statusList.getStatusByID(1);
    EXPECT_EQ(poison.getType(), STATUS_TYPE_DEBUFF);
    EXPECT_EQ(poison.getEffectImageCount(), 4);
    EXPECT_FLOAT_EQ(poison.getDecreaseHpRate(), 10.0f);

    // Companions count from 1; HP and MP start at the base maxima, the maxima include the stats.
    ASSERT_EQ(db.charactorList.size(), 2u);
    const CCharactor bram = db.charactorList[0];
    EXPECT_EQ(bram.getID(), 1);
    EXPECT_EQ(bram.getName(), "Bram");
    EXPECT_EQ(bram.getJob(), OCCUPATION_FIGHTER);
    EXPECT_EQ(bram.getLevel(), 2);
    EXPECT_EQ(bram.getCost(), 300);
    EXPECT_EQ(bram.getHP(), 200);
    // 200 + 5 * 7 = 235, while HP stays at the base value of 200. A newly loaded companion is
    // therefore below its maximum; MP works the same way with 100 against 100 + 6 * 3 = 118.
    EXPECT_EQ(bram.getMHP(), 200 + 5 * 7);
    EXPECT_EQ(bram.getMP(), 100);
    EXPECT_EQ(bram.getMMP(), 100 + 6 * 3);
    EXPECT_EQ(bram.getBonusStat(), 0);
    EXPECT_EQ(bram.getExp(), 0);
    EXPECT_EQ(db.charactorList[1].getID(), 2);

    // The order counts from 0 and the id from 1, so order 1 is the service with id 2.
    const CHospitalItem revive = db.hospitalItemList.getHospitalItemByOrder(1);
    EXPECT_EQ(revive.getID(), 2);
    EXPECT_EQ(revive.getCost(), 500);
    EXPECT_EQ(revive.getEffectDescription(), "Revives the fallen");
    EXPECT_EQ(revive.getRevive(), 1);
    EXPECT_EQ(revive.getDebufRecovery(), 1);
    EXPECT_EQ(db.hospitalItemList.getHospitalItemByOrder(0).getHPHeal(), 9999);
}

// Only the dungeon drops and the equip conditions may be empty: the game plays without them.
TEST(DatabaseLoader, AFileWithoutRecordsGivesAnEmptyListAndLoadingGoesOn) {
    MemoryFiles files;
    // The count of 0 decides: the row after it must be ignored and not loaded as a drop.
    files.set("dungeonhasdropitem", "0\n1#1#60\n");
    files.set("item_equip_condition", "0\n");
    CGameDatabase db;
    CDatabaseLoader loader(db, files.source());
    ASSERT_TRUE(loader.loadDatabase().isOk());
    EXPECT_TRUE(loader.isAllLoaded());
    // The dungeons themselves must still be there for the later steps; only their drop lists are
    // empty.
    for (const CDungeon& dungeon : db.dungeonList) {
        EXPECT_TRUE(dungeon.getDropItemList().empty()) << dungeon.getName();
    }
    EXPECT_TRUE(db.itemList.getItemByID(3).getEquipmentData().jobs.empty());
    // The services are loaded in full, so an empty file elsewhere has not cut the load short.
    EXPECT_EQ(db.hospitalItemList.size(), 2u);
}

// When file is nullptr, text does not hold content but the name of the file to remove. A line of 0
// is expected then, since a missing file has no lines.
struct BrokenCase {
    const char* file;  // name without folder and extension; nullptr: the file is missing
    std::string text;
    int line;
    const char* messagePart;
};

// Writes a count line and that many valid, identical rows, so with 1025 rows the only fault is the
// number of records, one above the limit of 1024.
std::string equipRows(int count) {
    std::string text = std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) {
        text += "2#1#1\n";
    }
    return text;
}

// A database with a fault never reaches the game: the load stops with one message naming the
// file and the line, and the database handed in stays as it was.
// Skill lines 1..n of one class (distinct ids from firstID), each a complete skill line.
std::string classSkills(int job, int n, int firstID = 1) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        // The nine fields a skill record needs. The caller puts the count line in front and must
        // choose firstID so that the id ranges of joined calls do not meet, because a repeated id
        // is a fault of its own.
        text += std::to_string(firstID + i) + "#" + std::to_string(job) + "#5#S#d#0#0#0#1\n";
    }
    return text;
}

TEST(DatabaseLoader, StopsAtTheFirstFaultAndKeepsTheDatabaseAsItWas) {
    const BrokenCase cases[] = {
        {"skill", "1\n1#1#5#Slash#Cuts#0#0#0\n", 2, "has 8 fields; this file needs 9"},
        // Eleven skills of one class could be learned by one member, but not saved.
        {"skill", "11\n" + classSkills(OCCUPATION_ARCHER, 11), 12, "the class Archer has more than 10 skills"},
        {"skill", "12\n" + classSkills(OCCUPATION_MEDIC, 1) + classSkills(OCCUPATION_FIGHTER, 11, 20), 13,
         "the class Fighter"},
        {"item", "3\n1#Potion#50#1#0#0#Heals#1#0#x#0#100#0#0#0#0#0#0#0#0#0#0#0\n", 1,
         "announces 3 records but holds only 1"},
        {"dungeonhasdropitem", "2\n1#1#60\n7#2#30\n", 3, "dungeon 7 is not in DefaultData/dungeon.dat"},
        {"item_equip_condition", "2\n3#0#5\n2#1#1\n", 3, "item 2 comes out of order"},
        {"item_equip_condition", "1\n42#0#5\n", 2, "item 42 is not in DefaultData/item.dat"},
        {"item_equip_condition", equipRows(1025), 1, "at most 1024"},
        {"exptable", "2\n2#10\n100#50\n", 3, "level 100 is outside 0..99"},
        {"exptable", "1\n-1#50\n", 2, "level -1 is outside 0..99"},
        {"roomevent", "1\nOdd#9#x#0#0#0#0#0#0#x#0#0#0#0#0#-1\n", 2, "event type 9"},
        {"roomevent", "1\nOdd#2#x#5#0#0#0#0#0#x#0#0#0#0#0#-1\n", 2, "effect type 5"},
        {"monster", std::string("1\n10#Rat#1\0#30\n", 14), 2, "NUL"},
        // A companion name the save files could not hold back.
        {"charactor", "2\nBram#1#2#200#100#300#6#7#4#3\nOld Tom#4#1#150#180#250#3#4#5#8\n", 3, "\"Old Tom\""},
        {"charactor", "1\nBr,am#1#2#200#100#300#6#7#4#3\n", 2, "not a single word"},
        {"charactor", "1\nBram\t#1#2#200#100#300#6#7#4#3\n", 2, "comma or white space"},
        {nullptr, "hospitalItem", 0, "is missing"},
        // Plainly broken files the game cannot be played with: refused, naming the file that is wrong.
        {"status", "status table\n1#Poison#2\n", 1, "the first line must be the record count, not \"status table\""},
        {"item", "-2147483649\n", 1, "the record count -2147483649 is negative"},
        {"item", "0\n", 1, "holds no items"},
        {"item", "", 1, "holds no items"},
        {"monster", "0\n", 1, "holds no monsters"},
        {"exptable", "0\n", 1, "holds no levels"},
        {"charactor", "0\n", 1, "holds no companions"},
        {"skill", "2\n" + classSkills(OCCUPATION_FIGHTER, 1) + classSkills(OCCUPATION_ARCHER, 1), 3,
         "id 1 is used again (first on line 2)"},
        {"item", "2\n4#A#5#1#0#0#d#1#0#x#0#1#0#0#0#0#0#0#0#0#0#0#0\n4#B#5#1#0#0#d#1#0#x#0#1#0#0#0#0#0#0#0#0#0#0#0\n", 3,
         "id 4 is used again (first on line 2)"},
        {"dungeonhasmonster", "2\n1#10#0\n1#77#0\n", 3, "monster 77 of dungeon 1 is not in DefaultData/monster.dat"},
    };
    for (const BrokenCase& c : cases) {
        // Every case starts from the complete fixture, so the changed file is the only possible
        // source of the fault.
        MemoryFiles files;
        std::string expectedFile;
        if (c.file != nullptr) {
            files.set(c.file, c.text);
            expectedFile = CDatabaseLoader::dataFilePath(c.file);
        } else {
            // Here text is the file's name, as agreed for cases without a file.
            files.remove(c.text);
            expectedFile = CDatabaseLoader::dataFilePath(c.text);
        }
        CGameDatabase db;
        // One recognisable skill is put in before loading. It shows a failed load neither clears
        // the lists nor adds to them, which an empty database could not tell apart.
        db.skillList.insertSkill(CSkill(99, OCCUPATION_NONE, 1, "Sentinel", "", SKILL_TYPE_ATTACK, false,
                                        SKILL_RANGE_SINGLE, 0));
        CDatabaseLoader loader(db, files.source());
        const CFileResult result = loader.loadDatabase();
        ASSERT_FALSE(result.isOk()) << c.messagePart;
        EXPECT_EQ(result.getFile(), expectedFile) << c.messagePart;
        // The full description is printed on a mismatch, because the wrong fault may have been
        // found first.
        EXPECT_EQ(result.getLine(), c.line) << result.describe();
        EXPECT_NE(result.getMessage().find(c.messagePart), std::string::npos) << result.describe();
        EXPECT_FALSE(loader.isAllLoaded());
        ASSERT_EQ(db.skillList.size(), 1u) << "the database handed in was changed";
        EXPECT_EQ(db.skillList[0].getName(), "Sentinel");
        // Checked even where the item file itself is good and the fault lies in another file:
        // lists that were read without error must not reach the caller either.
        EXPECT_TRUE(db.itemList.empty());
    }
}

TEST(DatabaseLoader, TenSkillsAClassAndAnyNumberOfMonsterSkillsLoad) {
    // The ids are 1 to 10, 40 to 49 and 60 to 70, so none repeats, and 10 + 10 + 11 gives the 31
    // announced records.
    MemoryFiles files;
    // Ten per class, and monster skills (class 0) without limit.
    files.set("skill", "31\n" + classSkills(OCCUPATION_MAGICIAN, 10) + classSkills(OCCUPATION_MEDIC, 10, 40) +
                           classSkills(OCCUPATION_NONE, 11, 60));
    CGameDatabase db;
    CDatabaseLoader loader(db, files.source());
    // Only the skill step is run; the changed catalogue need not fit the other fixture files.
    const CFileResult result = loader.skillFunction();
    ASSERT_TRUE(result.isOk()) << result.describe();
    EXPECT_EQ(db.skillList.size(), 31u);
}

// Each step sets its own flag, with or without records; only all fourteen make the whole.
TEST(DatabaseLoader, IsAllLoadedOnlyOnceEveryStepHasRun) {
    // The drop file is emptied below so that one of the steps has nothing to load and must still
    // count as done.
    MemoryFiles files;
    files.set("dungeonhasdropitem", "0\n");
    CGameDatabase db;
    CDatabaseLoader loader(db, files.source());
    // The order matters: skills come before the monsters that copy them, dungeons before their
    // drops, and items before their equip conditions. The dungeon's monster links run while the
    // monster list is still empty and must succeed all the same.
    CFileResult (CDatabaseLoader::*const steps[])() = {
        &CDatabaseLoader::skillFunction,           &CDatabaseLoader::skillEffectFunction,
        &CDatabaseLoader::itemFunction,            &CDatabaseLoader::exptableFunction,
        &CDatabaseLoader::roomeventFunction,       &CDatabaseLoader::dungeonFunction,
        &CDatabaseLoader::dungeonDropItemFunction, &CDatabaseLoader::dungeonMonsterFunction,
        &CDatabaseLoader::monsterDropItemFunction, &CDatabaseLoader::monsterFunction,
        &CDatabaseLoader::statusFunction,          &CDatabaseLoader::charactorFunction,
        &CDatabaseLoader::hospitalItemFunction,    &CDatabaseLoader::itemEquipConditionFunction,
    };
    int step = 0;
    for (auto run : steps) {
        // Checked before every step, so the answer must still be false with thirteen of the
        // fourteen done.
        EXPECT_FALSE(loader.isAllLoaded()) << "before step " << step;
        // The inner parentheses are required, because a function call binds more tightly than the
        // .* operator.
        ASSERT_TRUE((loader.*run)().isOk()) << "step " << step;
        ++step;
    }
    // Guards the table above: a step taken out of it or added to it must be matched here.
    EXPECT_EQ(step, 14);
    EXPECT_TRUE(loader.isAllLoaded());
    EXPECT_TRUE(db.dungeonList[0].getDropItemList().empty());
}

TEST(DatabaseLoader, TheEquipConditionWalkMovesOnForRowsOfAnyType) {
    // Three items with the ids 3, 5 and 6 are enough to see the walk move forward, stay in place
    // and refuse to go back.
    MemoryFiles files;
    // The walk takes the first record at or after its position and never goes back.
    files.set("item",
              "3\n"
              "3#Helmet#200#2#0#7#Iron helmet#0#0#x#4#0#0#0#0#0#1#0#0#20#0#0#0\n"
              "5#Plate#800#2#0#10#Heavy armor#0#0#x#10#0#0#0#0#0#2#0#0#0#15#0#0\n"
              "6#Plate copy#800#2#0#10#Heavy armor#0#0#x#10#0#0#0#0#0#2#0#0#0#15#0#0\n");
    files.set("item_equip_condition", "4\n3#7#9\n5#0#4\n5#1#2\n3#0#1\n");  // the last row is behind the walk
    CGameDatabase db;
    CDatabaseLoader loader(db, files.source());
    ASSERT_TRUE(loader.itemFunction().isOk());
    ASSERT_EQ(db.itemList.size(), 3u);
    // The walk stops at item 3 for the first row, moves to item 5 for the second and stays there
    // for the third. The fourth row asks for item 3 again, which is now behind it.
    const CFileResult late = loader.itemEquipConditionFunction();
    ASSERT_FALSE(late.isOk());
    EXPECT_EQ(late.getLine(), 5);

    files.set("item_equip_condition", "3\n3#7#9\n5#0#4\n5#1#2\n");
    // A new loader is needed because the first one holds its own copy of the old file.
    CDatabaseLoader again(db, files.source());
    ASSERT_TRUE(again.itemFunction().isOk());
    ASSERT_TRUE(again.itemEquipConditionFunction().isOk());
    // Type 7 is neither a level row nor a job row, so its value 9 must not show up as a level. The
    // row still moves the walk to its item.
    EXPECT_EQ(db.itemList[0].getEquipmentData().requiredLevel, 0) << "a row of another type changes nothing";
    EXPECT_TRUE(db.itemList[0].getEquipmentData().jobs.empty());
    // Row 5#0#4 sets the level to 4, and row 5#1#2 adds job 2, the archer. Both reach the same
    // item because the walk does not advance after a match.
    EXPECT_EQ(db.itemList[1].getEquipmentData().requiredLevel, 4);
    EXPECT_EQ(db.itemList[1].getEquipmentData().jobs, (std::vector<Occupation>{OCCUPATION_ARCHER}));
    // Item 6 has the same values as item 5 apart from id and name, yet it has no condition row and
    // must get no job.
    EXPECT_TRUE(db.itemList[2].getEquipmentData().jobs.empty()) << "the walk stays on its record";
}

TEST(DatabaseLoader, AFailedFileLeavesItsListUntouched) {
    MemoryFiles files;
    CGameDatabase db;
    CDatabaseLoader loader(db, files.source());
    ASSERT_TRUE(loader.loadDatabase().isOk());
    const std::size_t items = db.itemList.size();
    // Kept from the good load, to be compared once the bad file has been refused.
    const std::vector<Occupation> swordJobs = db.itemList.getItemByID(2).getEquipmentData().jobs;

    // The first row merges, the second is out of order: nothing of the file may stick.
    files.set("item_equip_condition", "2\n5#1#4\n3#0#9\n");
    // The new loader works on the database that is already filled, so the merge has real items to
    // change.
    CDatabaseLoader again(db, files.source());
    ASSERT_FALSE(again.itemEquipConditionFunction().isOk());
    // The job from the first row must not appear, although that row was valid by itself. The rows
    // have to be checked as a whole before any of them is applied to the list.
    EXPECT_TRUE(db.itemList.getItemByID(5).getEquipmentData().jobs.empty());
    EXPECT_EQ(db.itemList.getItemByID(2).getEquipmentData().jobs, swordJobs);

    // The first record is complete and gives monster 10 no skills; the second has only two fields
    // and causes the refusal.
    files.set("monster", "2\n10#Rat#1#30#5#3#2#4#1#8#x#x#-1#-1#-1#-1#-1\n11#Short\n");
    CDatabaseLoader third(db, files.source());
    ASSERT_FALSE(third.monsterFunction().isOk());
    EXPECT_EQ(db.monsterList.size(), 2u);
    // Two skills show that the earlier monster 10 is still in place. With the new record it would
    // have none.
    EXPECT_EQ(db.monsterList.getMonsterByID(10).getSkillList().size(), 2u);
    EXPECT_EQ(db.itemList.size(), items);
    // The flags belong to the loader and not to the database: this one has completed no step,
    // although every list is filled.
    EXPECT_FALSE(third.isAllLoaded());
}

TEST(DatabaseLoader, AFileAtTheSizeLimitIsRejectedFromDisk) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "murkvale-loader-size";
    // Clears what an interrupted earlier run may have left in the shared temporary folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "DefaultData");
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // written and closed before the loader opens it. 262144 bytes is exactly the limit, and one
    // byte less would pass the size check.
    std::ofstream(dir / "DefaultData" / "skill.dat", std::ios::binary) << std::string(262144, '\n');
    CGameDatabase db;
    CDatabaseLoader loader(db, CDatabaseLoader::directorySource(dir.string()));
    const CFileResult result = loader.skillFunction();
    // EXPECT lets the test run on to the removal of the folder at the end, which an ASSERT would
    // skip.
    EXPECT_FALSE(result.isOk());
    // The message is checked too, because a file of nothing but blank lines could also be refused
    // for holding no records.
    EXPECT_NE(result.getMessage().find("smaller than 262144"), std::string::npos) << result.describe();
    std::filesystem::remove_all(dir);
}

// The packaged content must always load (its deeper checks belong to the content check).
TEST(DatabaseLoader, ThePackagedDatabaseLoads) {
    const std::string assets = std::string(MURKVALE_SOURCE_DIR) + "/assets";
    // Without the data files the test is reported as skipped and ends here, so a source tree that
    // has none does not count as a failure.
    if (!std::filesystem::exists(assets + "/DefaultData/skill.dat")) {
        GTEST_SKIP() << "no packaged data files yet";
    }
    CGameDatabase db;
    CDatabaseLoader loader(db, CDatabaseLoader::directorySource(assets));
    // A failure prints the file and line, which is usually enough to find the bad record.
    const CFileResult result = loader.loadDatabase();
    EXPECT_TRUE(result.isOk()) << result.describe();
    EXPECT_TRUE(loader.isAllLoaded());
}

}  // namespace
