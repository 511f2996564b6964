#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentFiles.h"
#include "data/CDataRecord.h"
#include "data/CGameDatabase.h"

// One thing wrong with the content: the file ("DefaultData/item.dat"), the line (1-based; 0 when
// the fault belongs to the file as a whole) and what is wrong.
struct LintFinding {
    std::string file;
    int line = 0;
    std::string message;

    std::string describe() const;
};

// Checks what the game relies on in its thirteen data files. The files are first loaded through
// the game's own loader (CDatabaseLoader); a file it rejects is the only finding. Then the text of
// every line is checked against its layout (exact field count, numbers where numbers belong, safe
// names) and the loaded catalogue against the rules that span files: every id a row names exists,
// every skill has a row per level, every dungeon a boss and normal monsters, and the catalogue
// offers what the screens and rules expect (the three traps, statuses 100/1000/1001, eight skills
// per class, potions of each kind, equipment for every slot, companions of every class).
class ContentLint {
public:
    explicit ContentLint(ContentFiles files) : files_(std::move(files)) {}

    std::vector<LintFinding> run();

    // The catalogue as the loader built it (valid after run() when the load succeeded).
    const CGameDatabase& database() const { return database_; }

private:
    void checkLayouts();
    void checkSkills();
    void checkStatuses();
    void checkItems();
    void checkExperience();
    void checkRoomEvents();
    void checkDungeons();
    void checkMonsters();
    void checkCompanions();
    void checkHospital();
    void checkCatalogueCoverage();

    // Raw records of a file as the game's parser splits them (line numbers included).
    const std::vector<CDataRecord>& raw(const std::string& name);
    // Line of the record at position order of a file; 0 when there is no such record.
    int lineOf(const std::string& name, std::size_t order);
    void add(const std::string& name, int line, const std::string& message);
    void addAt(const std::string& name, std::size_t order, const std::string& message) {
        add(name, lineOf(name, order), message);
    }
    bool statusExists(int id) const { return statusIds_.count(id) != 0; }

    ContentFiles files_;
    CGameDatabase database_;
    std::map<std::string, std::vector<CDataRecord>> raw_;
    std::set<int> statusIds_;
    std::vector<LintFinding> findings_;
};
