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
// could not hold either).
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

    // Reads and splits one file; records is empty on failure.
    CFileResult readRecords(const std::string& name, int fieldCount, int maxRecords,
                            std::vector<CDataRecord>& records) const;
    CFileResult finish(Step step, const CFileResult& result);

    CGameDatabase& database_;
    FileSource source_;
    std::array<bool, kStepCount> loaded_{};
};
