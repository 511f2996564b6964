#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/CDataRecord.h"
#include "data/CFileResult.h"
#include "data/CGameDatabase.h"

// Loads the thirteen "DefaultData/<name>.dat" files into a CGameDatabase.
//
// Each per-file function parses its whole file before it touches its list: it either replaces
// the list with the complete result and sets its "loaded" flag, or leaves the list as it was
// and returns the error (file, line, what is wrong). loadDatabase runs them in the required
// order into a fresh database and hands it over only when every file loaded, so a catalogue
// is never used half-loaded. Besides the format, a file is rejected for what would later make
// the game fail: an exptable level outside 0..99, a room event type outside its enumeration, a
// drop row of an unknown dungeon, an equip condition out of the walk's order, more than 10
// skills of one member class or a companion name that is not a single word (the save files
// could not hold either); and what leaves the game unplayable: a catalogue file without records
// (only the dungeon drops and the equip conditions may be empty), a repeated id of a skill, item,
// monster, status, dungeon or hospital service, a dungeon link to a monster not in monster.dat.
class CDatabaseLoader {
public:
    // Reads the packaged file at a path such as "DefaultData/item.dat" into content.
    using FileSource = std::function<CFileResult(const std::string& path, std::string& content)>;

    // Files under assetsDirectory ("<dir>/DefaultData/item.dat").
    static FileSource directorySource(const std::string& assetsDirectory);

    static constexpr int kMaxEquipConditionRows = 1024;

    CDatabaseLoader(CGameDatabase& database, FileSource source);

    // All fourteen steps in order: skill, skillhaseffect, item, exptable, roomevent, dungeon,
    // dungeonhasdropitem, dungeonhasmonster, monster drops (nothing to read), monster, status,
    // charactor, hospitalItem, item_equip_condition. Stops at the first error; the database
    // given to the constructor is replaced only when all succeeded.
    CFileResult loadDatabase();

    CFileResult skillFunction();
    CFileResult skillEffectFunction();
    CFileResult itemFunction();
    CFileResult exptableFunction();
    CFileResult roomeventFunction();
    CFileResult dungeonFunction();
    CFileResult dungeonDropItemFunction();  // needs the dungeons
    CFileResult dungeonMonsterFunction();
    CFileResult monsterDropItemFunction();  // reads nothing: monster drops stay empty
    CFileResult monsterFunction();          // needs the skills
    CFileResult statusFunction();
    CFileResult charactorFunction();
    CFileResult hospitalItemFunction();
    CFileResult itemEquipConditionFunction();  // needs the items

    // True when all fourteen steps have loaded.
    bool isAllLoaded() const;

    // "DefaultData/<name>.dat".
    static std::string dataFilePath(const std::string& name);

private:
    enum Step {
        kSkill, kSkillEffect, kItem, kExptable, kRoomevent, kDungeon, kDungeonDropItem, kDungeonMonster,
        kMonsterDropItem, kMonster, kStatus, kCharactor, kHospitalItem, kItemEquipCondition, kStepCount
    };

    // What the game relies on in one file besides its format.
    struct Need {
        const char* records = nullptr;  // "items": the file must hold at least one (nullptr: may be empty)
        int idField = 0;                // field number of an id that must not repeat (0: none)
    };
    // Reads and splits one file and checks it against need; records is empty on failure.
    CFileResult readRecords(const std::string& name, int fieldCount, int maxRecords,
                            std::vector<CDataRecord>& records, const Need& need) const;
    CFileResult finish(Step step, const CFileResult& result);

    CGameDatabase& database_;
    FileSource source_;
    std::vector<int> dungeonMonsterLines_;  // line of each dungeon link, for the monster check
    std::array<bool, kStepCount> loaded_{};
};
