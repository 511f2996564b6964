/*
 * Turns the packaged data files into the lists of a CGameDatabase. In a step that reads a file,
 * the text goes from the file source through the parser into records, and Fields converts their
 * numbered fields into the arguments of catalogue objects. These gather in a local list that is
 * stored in database_ just before finish sets the flag. Steps also depend on each other: the
 * monster step uses the skills, the dungeon links and the line numbers in dungeonMonsterLines_,
 * and the drop and equip steps extend lists stored earlier. The order in loadDatabase satisfies
 * this, and single calls must respect it too.
 */
#include "data/CDatabaseLoader.h"

#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/CDataFileParser.h"
#include "data/CProfileFormat.h"
#include "data/CTextNumber.h"

namespace {

// Field access by the 1-based numbers of the line layouts.
class Fields {
public:
    // Keeps a reference, so the record must outlive this object; the loops below build one per
    // record while the records vector stays unchanged.
    explicit Fields(const CDataRecord& record) : record_(record) {}
    int i(int n) const { return CTextNumber::readInt(at(n)); }
    float f(int n) const { return CTextNumber::readNumber(at(n)); }
    int t(int n) const { return CTextNumber::readTruncated(at(n)); }
    bool b(int n) const { return CTextNumber::readBool(at(n)); }
    const std::string& s(int n) const { return at(n); }
    // Reads four consecutive fields starting at first, so the layout must reach first + 3:
    // stats(7) on the ten-field companion line reads fields 7 to 10.
    Statpoint stats(int first) const { return Statpoint{i(first), i(first + 1), i(first + 2), i(first + 3)}; }

private:
    // The index is not checked. It holds because the parser rejects records with fewer fields than
    // the fieldCount given to readRecords, so a step may use numbers from 1 to that count; using a
    // higher one means raising the count too.
    const std::string& at(int n) const { return record_.fields[static_cast<std::size_t>(n - 1)]; }
    const CDataRecord& record_;
};

}  // namespace

// The returned function owns a copy of assetsDirectory, so it stays usable after the caller's
// string is gone. It empties content first, so a failed read leaves no text of an earlier file
// behind.
CDatabaseLoader::FileSource CDatabaseLoader::directorySource(const std::string& assetsDirectory) {
    return [assetsDirectory](const std::string& path, std::string& content) {
        content.clear();
        std::ifstream file(assetsDirectory + "/" + path, std::ios::binary);
        if (!file) {
            return CFileResult::failure(path, 0, "is missing or cannot be opened (the game cannot run without it)");
        }
        // Read one byte past the limit at most, so the parser can report an oversized file.
        std::vector<char> buffer(CDataFileParser::kWorkBufferSize + 1);
        // A file shorter than the buffer sets the end-of-file and fail bits, which is the normal
        // case, and gcount gives the real length. A file of 300 bytes yields 300 characters; one
        // of 300000 bytes yields 262145, which the parser rejects because it is not below 262144.
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // Tests bad() and not the stream itself, which would also report failure for a complete
        // read of a file shorter than the buffer.
        if (file.bad()) {
            return CFileResult::failure(path, 0, "cannot be read");
        }
        content.assign(buffer.data(), static_cast<std::size_t>(file.gcount()));
        return CFileResult::success();
    };
}

// The database is held by reference and must outlive the loader. Nothing is read until a step or
// loadDatabase is called.
CDatabaseLoader::CDatabaseLoader(CGameDatabase& database, FileSource source)
    : database_(database), source_(std::move(source)) {}

std::string CDatabaseLoader::dataFilePath(const std::string& name) { return "DefaultData/" + name + ".dat"; }

bool CDatabaseLoader::isAllLoaded() const {
    for (bool flag : loaded_) {
        if (!flag) {
            return false;
        }
    }
    return true;
}

// Shared front end of the steps that read a file. Checks run from the general to the particular:
// the source, then the format, then the presence of records, then unique ids. The later checks can
// therefore rely on complete records.
CFileResult CDatabaseLoader::readRecords(const std::string& name, int fieldCount, int maxRecords,
                                         std::vector<CDataRecord>& records, const Need& need) const {
    records.clear();
    const std::string path = dataFilePath(name);
    std::string content;
    // An empty std::function would throw when called, so a missing source becomes an ordinary
    // failure result instead.
    CFileResult result = source_ ? source_(path, content) : CFileResult::failure(path, 0, "no file source");
    if (result) {
        result = CDataFileParser::parse(path, content, fieldCount, maxRecords, records);
    }
    if (!result) {
        return result;
    }
    if (need.records != nullptr && records.empty()) {
        return CFileResult::failure(path, 1, std::string("the file holds no ") + need.records +
                                                 "; the game cannot be played without them");
    }
    if (need.idField > 0) {
        std::map<int, int> firstLine;  // id -> line that first used it
        for (const CDataRecord& record : records) {
            const int id = CTextNumber::readInt(record.fields[static_cast<std::size_t>(need.idField - 1)]);
            const auto [at, isNew] = firstLine.emplace(id, record.lineNumber);
            if (!isNew) {
                // Copied before the clear, which destroys the element that record refers to.
                const int line = record.lineNumber;
                records.clear();
                return CFileResult::failure(path, line,
                                            "id " + std::to_string(id) + " is used again (first on line " +
                                                std::to_string(at->second) + "); every id must be unique");
            }
        }
    }
    return CFileResult::success();
}

// Flags are only ever set here, not cleared. When a step fails on a later run, its flag stays true
// together with the list from the earlier success, so a flag means that a usable list is present,
// not that the latest attempt worked.
CFileResult CDatabaseLoader::finish(Step step, const CFileResult& result) {
    if (result) {
        loaded_[static_cast<std::size_t>(step)] = true;
    }
    return result;
}

// Runs the steps on a second loader bound to a local database, because each step stores its list
// as soon as it succeeds. An error in the last file thus leaves this loader's database and flags
// exactly as they were.
CFileResult CDatabaseLoader::loadDatabase() {
    CGameDatabase staging;
    CDatabaseLoader loader(staging, source_);
    // The array is sized by kStepCount, so a new step needs both an enumerator and an entry here:
    // a missing entry would be a null member pointer, and the loop would call it. A step must come
    // after those whose lists it reads.
    CFileResult (CDatabaseLoader::*const steps[kStepCount])() = {
        &CDatabaseLoader::skillFunction,          &CDatabaseLoader::skillEffectFunction,
        &CDatabaseLoader::itemFunction,           &CDatabaseLoader::exptableFunction,
        &CDatabaseLoader::roomeventFunction,      &CDatabaseLoader::dungeonFunction,
        &CDatabaseLoader::dungeonDropItemFunction, &CDatabaseLoader::dungeonMonsterFunction,
        &CDatabaseLoader::monsterDropItemFunction, &CDatabaseLoader::monsterFunction,
        &CDatabaseLoader::statusFunction,         &CDatabaseLoader::charactorFunction,
        &CDatabaseLoader::hospitalItemFunction,   &CDatabaseLoader::itemEquipConditionFunction,
    };
    for (auto step : steps) {
        const CFileResult result = (loader.*step)();
        if (!result) {
            return result;
        }
    }
    database_ = std::move(staging);
    loaded_ = loader.loaded_;
    return CFileResult::success();
}

CFileResult CDatabaseLoader::skillFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("skill", 9, CDataFileParser::kMaxRecordLines, records, {"skills", 1});
    if (!result) {
        return result;
    }
    CSkillList list;
    std::map<int, std::set<int>> classSkills;  // member class -> distinct skill ids
    for (const CDataRecord& record : records) {
        const Fields f(record);
        // A member can learn every skill of its class, and a save holds at most
        // kMaxSkillRows per member: a class with more could never be saved once learned.
        const int job = f.i(2);
        // Only jobs within the occupation range are counted, which also keeps the name lookup in
        // the message within known values. Skills with another job value are still inserted below.
        if (job >= OCCUPATION_FIGHTER && job <= OCCUPATION_MEDIC) {
            std::set<int>& ids = classSkills[job];
            ids.insert(f.i(1));
            // Tested after the insertion, so a class may reach the limit exactly: with a limit of
            // 10, the tenth skill passes and the eleventh stops the load on its own line.
            if (ids.size() > static_cast<std::size_t>(CProfileFormat::kMaxSkillRows)) {
                return CFileResult::failure(dataFilePath("skill"), record.lineNumber,
                                            std::string("the class ") + getOccupationName(static_cast<Occupation>(job)) +
                                                " has more than " + std::to_string(CProfileFormat::kMaxSkillRows) +
                                                " skills, more than a save can hold for one member");
            }
        }
        list.insertSkill(CSkill(f.i(1), static_cast<Occupation>(f.i(2)), f.i(3), f.s(4), f.s(5),
                                static_cast<SkillType>(f.i(6)), f.b(7), static_cast<SkillRange>(f.i(8)), f.i(9)));
    }
    database_.skillList = std::move(list);
    return finish(kSkill, result);
}

CFileResult CDatabaseLoader::skillEffectFunction() {
    std::vector<CDataRecord> records;
    CFileResult result =
        readRecords("skillhaseffect", 11, CDataFileParser::kMaxRecordLines, records, {"skill effects"});
    if (!result) {
        return result;
    }
    CSkillHasEffectList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        // The first argument is the record position counted from 0, whereas the room events,
        // drops, dungeon links and companions below are numbered from 1.
        list.insertSkillHasEffect(CSkillHasEffect(record.order, f.t(1), f.t(2), f.i(3), f.s(4), f.f(5), f.f(6), f.f(7),
                                                  f.f(8), f.f(9), f.f(10), f.i(11)));
    }
    database_.skillHasEffectList = std::move(list);
    return finish(kSkillEffect, result);
}

// Replaces the whole item list, including any equip conditions merged into it before, so
// itemEquipConditionFunction has to run again after this step.
CFileResult CDatabaseLoader::itemFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("item", 23, CDataFileParser::kMaxRecordLines, records, {"items", 1});
    if (!result) {
        return result;
    }
    CItemList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        EquipmentData equipment;
        equipment.part = f.i(6);
        // Field 11 counts only for an item with an equipment part; with part 0 the value is forced
        // to 0 whatever the file says.
        equipment.value = equipment.part == 0 ? 0 : f.i(11);
        // The arguments do not follow the field order, and many share a type, so a swapped pair
        // would still compile. Check each number against the line layout when changing this call.
        list.insertItem(CItem(f.i(1), f.s(2), 0, f.i(3), static_cast<ItemType>(f.i(4)), f.b(5), f.s(7), equipment,
                              f.stats(16), f.i(12), f.i(13), f.f(14), f.f(15), f.i(20), f.i(21),
                              static_cast<ItemAdditionalEffect>(f.i(22)), f.b(8), -1, f.b(9)));
    }
    database_.itemList = std::move(list);
    return finish(kItem, result);
}

CFileResult CDatabaseLoader::exptableFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("exptable", 2, CDataFileParser::kMaxRecordLines, records, {"levels"});
    if (!result) {
        return result;
    }
    CExpTable table;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        const int level = f.i(1);
        // Checked before the table is touched. Both ends are allowed, so level 0 is accepted while
        // -1 is refused. Levels may come in any order, as each row names its own.
        if (level < 0 || level > CExpTable::kMaxLevel) {
            return CFileResult::failure(dataFilePath("exptable"), record.lineNumber,
                                        "level " + std::to_string(level) + " is outside 0..99");
        }
        table.setExpByLevel(level, f.i(2));
    }
    database_.expTable = table;
    return finish(kExptable, result);
}

CFileResult CDatabaseLoader::roomeventFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("roomevent", 16, CDataFileParser::kMaxRecordLines, records, {"room events"});
    if (!result) {
        return result;
    }
    // The records are added after that event and are numbered from order + 1, so the first record
    // gets 1.
    CRoomEventList list;  // starts with the default event
    for (const CDataRecord& record : records) {
        const Fields f(record);
        const int type = f.i(2);
        const int effectType = f.i(4);
        // The two event enumerations hold nothing but their named values.
        if (type < ROOM_EVENT_NONE || type > ROOM_EVENT_BOSS) {
            return CFileResult::failure(dataFilePath("roomevent"), record.lineNumber,
                                        "event type " + std::to_string(type) + " is not one of 0..4");
        }
        // -1 is a legal effect type here, unlike in the event type check above, whose lowest value
        // is 0. Both checks come before the casts, so no value outside the enumerations reaches an
        // event.
        if (effectType < ROOM_EVENT_EFFECT_NONE || effectType > ROOM_EVENT_EFFECT_FLOOR) {
            return CFileResult::failure(dataFilePath("roomevent"), record.lineNumber,
                                        "effect type " + std::to_string(effectType) + " is not one of -1..1");
        }
        CRoomEvent event(record.order + 1, f.s(1), static_cast<RoomEventType>(type),
                         static_cast<RoomEventEffectType>(effectType), f.t(11), f.t(12), f.i(13), f.i(14), f.i(15),
                         f.i(16));
        event.setRoomCommandRate(f.f(5), f.f(6), f.f(7), f.f(8), f.f(9));
        list.insertRoomEvent(event);
    }
    database_.roomEventList = std::move(list);
    return finish(kRoomevent, result);
}

// Stores dungeons without the rows of dungeonhasdropitem, so dungeonDropItemFunction must follow
// each run of this step.
CFileResult CDatabaseLoader::dungeonFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("dungeon", 6, CDataFileParser::kMaxRecordLines, records, {"dungeons", 1});
    if (!result) {
        return result;
    }
    CDungeonList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        list.insertDungeon(CDungeon(f.i(1), f.s(2), f.i(3), f.i(4), f.s(5), f.i(6)));
    }
    database_.dungeonList = std::move(list);
    return finish(kDungeon, result);
}

CFileResult CDatabaseLoader::dungeonDropItemFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("dungeonhasdropitem", 3, CDataFileParser::kMaxRecordLines, records, Need{});
    if (!result) {
        return result;
    }
    // Works on a copy because a bad row may turn up after earlier rows were already added;
    // returning then discards the copy and leaves the stored dungeons alone.
    CDungeonList dungeons = database_.dungeonList;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        auto dungeon = dungeons.getDungeonIteratorByID(f.i(1));
        if (dungeon == dungeons.end()) {
            return CFileResult::failure(dataFilePath("dungeonhasdropitem"), record.lineNumber,
                                        "dungeon " + std::to_string(f.i(1)) + " is not in DefaultData/dungeon.dat");
        }
        // Drops are numbered across the whole file, not per dungeon: rows for dungeons 1, 2 and 1
        // get 1, 2 and 3, so the first dungeon holds drops 1 and 3.
        dungeon->getDropItemList().insertDropItem(CDropItem(record.order + 1, f.i(2), f.i(3)));
    }
    database_.dungeonList = std::move(dungeons);
    return finish(kDungeonDropItem, result);
}

// The monster ids cannot be checked yet, since the monsters load later. The line numbers are kept
// so that monsterFunction can still name the faulty line; record.order would not do, as it leaves
// out the count line and blank lines.
CFileResult CDatabaseLoader::dungeonMonsterFunction() {
    std::vector<CDataRecord> records;
    CFileResult result =
        readRecords("dungeonhasmonster", 3, CDataFileParser::kMaxRecordLines, records, {"dungeon monsters"});
    if (!result) {
        return result;
    }
    CDungeonHasMonsterList list;
    std::vector<int> lines;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        lines.push_back(record.lineNumber);
        list.insertDungeonHasMonsterData(
            CDungeonHasMonster(record.order + 1, f.i(1), f.i(2), static_cast<MonsterType>(f.i(3))));
    }
    database_.dungeonHasMonsterList = std::move(list);
    dungeonMonsterLines_ = std::move(lines);
    return finish(kDungeonMonster, result);
}

// Opens no file and so cannot fail. It exists as a step because isAllLoaded requires its flag as
// well.
CFileResult CDatabaseLoader::monsterDropItemFunction() {
    database_.dropItemList = CDropItemList();
    return finish(kMonsterDropItem, CFileResult::success());
}

CFileResult CDatabaseLoader::monsterFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("monster", 17, CDataFileParser::kMaxRecordLines, records, {"monsters", 1});
    if (!result) {
        return result;
    }
    CMonsterList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        std::vector<int> skillIDs;
        // Fields 13 to 17 are five skill slots, and -1 marks an unused one: 4, -1, 9, -1, -1 gives
        // the ids 4 and 9.
        for (int n = 13; n <= 17; ++n) {
            if (f.i(n) != -1) {
                skillIDs.push_back(f.i(n));
            }
        }
        // Looks the ids up in the stored skill list, which is why the skills must be loaded first.
        // Each skill found is then set to level 1 for the monster.
        CSkillList skills = database_.skillList.getSkillListByIDList(skillIDs);
        for (CSkill& skill : skills) {
            skill.setLevel(1);
        }
        list.insertMonster(CMonster(f.i(1), f.s(2), f.i(3), f.i(10), f.i(4), f.stats(6), f.i(5), skills));
    }
    // An encounter draws its monsters from the dungeon links: each must name a monster of this file.
    std::size_t row = 0;
    for (const CDungeonHasMonster& link : database_.dungeonHasMonsterList) {
        // Links and lines are matched by position, which works because dungeonMonsterFunction
        // fills both in one loop. Without a kept line the result carries 0, and describe then
        // leaves the line out.
        const int line = row < dungeonMonsterLines_.size() ? dungeonMonsterLines_[row] : 0;
        ++row;
        // The lookup returns a monster even for an unknown id, so a miss is recognised by
        // comparing the ids. This runs before the new list is stored, so a broken link leaves the
        // old monsters in place.
        if (list.getMonsterByID(link.getMonsterID()).getID() != link.getMonsterID()) {
            return CFileResult::failure(dataFilePath("dungeonhasmonster"), line,
                                        "monster " + std::to_string(link.getMonsterID()) + " of dungeon " +
                                            std::to_string(link.getDungeonID()) + " is not in DefaultData/monster.dat");
        }
    }
    database_.monsterList = std::move(list);
    return finish(kMonster, result);
}

CFileResult CDatabaseLoader::statusFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("status", 32, CDataFileParser::kMaxRecordLines, records, {"statuses", 1});
    if (!result) {
        return result;
    }
    CStatusList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        CStatus status(f.i(1), f.s(2), static_cast<StatusType>(f.i(3)), f.i(5), f.i(6), f.i(7));
        status.setIncreaseHpRate(f.f(9));
        status.setDecreaseHpRate(f.f(10));
        status.setIncreaseMpRate(f.f(11));
        status.setDecreaseMpRate(f.f(12));
        // Fields 13 to 20 are whole numbers, while the rates before and after them are read as
        // floating-point values.
        status.setIncreaseStr(f.i(13));
        status.setDecreaseStr(f.i(14));
        status.setIncreaseVit(f.i(15));
        status.setDecreaseVit(f.i(16));
        status.setIncreaseDex(f.i(17));
        status.setDecreaseDex(f.i(18));
        status.setIncreaseInt(f.i(19));
        status.setDecreaseInt(f.i(20));
        // From here the increase and decrease fields no longer alternate: 21 to 25 are increases,
        // 26 and 27 decreases, 28 and 29 increases, 30 and 31 decreases, and 32 an increase again.
        status.setMhpIncreaseRate(f.f(21));
        status.setMmpIncreaseRate(f.f(22));
        status.setFeelIncreaseRate(f.f(23));
        status.setAtkIncreaseRate(f.f(24));
        status.setMatkIncreaseRate(f.f(25));
        status.setAtkDecreaseRate(f.f(26));
        status.setMatkDecreaseRate(f.f(27));
        status.setDefIncreaseRate(f.f(28));
        status.setMdefIncreaseRate(f.f(29));
        status.setDefDecreaseRate(f.f(30));
        status.setMdefDecreaseRate(f.f(31));
        status.setEscapeRateIncreaseRate(f.f(32));
        list.insertStatus(status);
    }
    database_.statusList = std::move(list);
    return finish(kStatus, result);
}

CFileResult CDatabaseLoader::charactorFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("charactor", 10, CDataFileParser::kMaxRecordLines, records, {"companions"});
    if (!result) {
        return result;
    }
    CCharactorList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        // A hired companion's name is written into userhascharactor.dat, whose readers split on
        // "," and white space: such a name could never be saved, so the game would lose the
        // player's progress from the first hire on. Better to stop here, where content is made.
        if (f.s(1).find_first_of(", \t\r\v\f") != std::string::npos) {
            return CFileResult::failure(dataFilePath("charactor"), record.lineNumber,
                                        "the companion name \"" + f.s(1) +
                                            "\" is not a single word (it holds a comma or white space), "
                                            "which the save files cannot hold");
        }
        // Current HP and MP start at the base maxima of the file, not at the computed maxima.
        list.insertCharactor(CCharactor(record.order + 1, f.s(1), static_cast<Occupation>(f.i(2)), 0, 0, 0, f.i(3),
                                        f.i(4), f.i(4), f.i(5), f.i(5), f.i(6), f.stats(7)));
    }
    database_.charactorList = std::move(list);
    return finish(kCharactor, result);
}

CFileResult CDatabaseLoader::hospitalItemFunction() {
    std::vector<CDataRecord> records;
    CFileResult result =
        readRecords("hospitalItem", 11, CDataFileParser::kMaxRecordLines, records, {"hospital services", 1});
    if (!result) {
        return result;
    }
    CHospitalItemList list;
    for (const CDataRecord& record : records) {
        const Fields f(record);
        // Fields 5 and 6 are not read, but they still count towards the eleven that each line must
        // have.
        list.insertHospitalItem(CHospitalItem(f.i(1), f.s(2), f.i(3), f.s(4), f.i(7), f.i(8), f.i(9), f.i(10), f.i(11)));
    }
    database_.hospitalItemList = std::move(list);
    return finish(kHospitalItem, result);
}

// Merges the rows into a copy of the stored items, so an error halfway leaves these untouched. Run
// it once per itemFunction: a second run would append the same jobs again.
CFileResult CDatabaseLoader::itemEquipConditionFunction() {
    std::vector<CDataRecord> records;
    CFileResult result = readRecords("item_equip_condition", 3, kMaxEquipConditionRows, records, Need{});
    if (!result) {
        return result;
    }
    // One walk over the catalogue: the rows must name the items in catalogue order, several rows
    // for one item following each other.
    CItemList items = database_.itemList;
    auto position = items.begin();
    for (const CDataRecord& record : records) {
        const Fields f(record);
        const int itemID = f.i(1);
        // The position is kept between rows and does not move past a match, so the next row may
        // name the same item. With items 1, 2, 3, the rows 1, 3, 3 succeed, while 3, 1 runs to the
        // end on its second row.
        while (position != items.end() && position->getID() != itemID) {
            ++position;
        }
        if (position == items.end()) {
            // A separate search of the whole list tells a misplaced item from an unknown one, for
            // which the lookup gives an item with id -1.
            const bool known = items.getItemByID(itemID).getID() != -1;
            return CFileResult::failure(
                dataFilePath("item_equip_condition"), record.lineNumber,
                "item " + std::to_string(itemID) +
                    (known ? " comes out of order: the rows must list items in the order of DefaultData/item.dat"
                           : " is not in DefaultData/item.dat"));
        }
        EquipmentData equipment = position->getEquipmentData();
        const int type = f.i(2);
        // Several job rows for an item add up, whereas a later level row replaces the earlier one.
        // Other types change nothing.
        if (type == EQUIP_CONDITION_LEVEL) {
            equipment.requiredLevel = f.i(3);
        } else if (type == EQUIP_CONDITION_JOB) {
            equipment.jobs.push_back(static_cast<Occupation>(f.i(3)));
        }
        // equipment is a copy, so the change takes effect only when it is written back.
        position->setEquipmentData(equipment);
    }
    database_.itemList = std::move(items);
    return finish(kItemEquipCondition, result);
}
