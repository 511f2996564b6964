/*
 * Checks game data for mistakes and lists them as findings with file and line. run() first loads
 * everything through the game's own loader, since the later checks build on a database that
 * loaded; a load failure is returned as the only finding. The layout check then works on the raw
 * records, which raw() parses on first use and keeps for the rest of the run, because they still
 * have the field texts and line numbers. Findings are collected in findings_ through add(), in the
 * order of the checks.
 */
#include "content/ContentLint.h"

#include <cctype>

#include "data/CDataFileParser.h"
#include "data/CDatabaseLoader.h"

namespace {

// Field kinds of a layout: i integer, n number, s name (becomes a file name: letters, digits,
// single spaces), w word (letters and digits), t text (printable, shown on screen), x ignored.
const std::map<std::string, std::string>& layouts() {
    static const std::map<std::string, std::string> table = {
        {"skill", "iiistiiii"},
        {"skillhaseffect", "nnitnnnnnni"},
        {"item", "isiiiitiixiiinniiiiiiix"},
        {"item_equip_condition", "iii"},
        {"exptable", "ii"},
        {"roomevent", "sixinnnnnxnniiii"},
        {"dungeon", "isiiti"},
        {"dungeonhasdropitem", "iii"},
        {"dungeonhasmonster", "iii"},
        {"monster", "isiiiiiiiixxiiiii"},
        {"status", "isixiiixnnnniiiiiiiinnnnnnnnnnnn"},
        {"charactor", "wiiiiiiiii"},
        {"hospitalItem", "isitxxiiiii"},
    };
    return table;
}

// Accepts an optional minus and at least one digit: "-12" passes, while "", "-" and "+5" do not.
// The range is not tested.
bool isInteger(const std::string& text) {
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        // The cast matters: passing a negative char to isdigit() is undefined.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Digits are needed on both sides of the point, so "1.5" and "-0.5" pass but ".5" and "1." fail.
// "1.2.3" fails because its fraction "2.3" is no integer.
bool isNumber(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return isInteger(text);
    }
    const std::string fraction = text.substr(dot + 1);
    // isInteger() would accept a sign, so the last test rejects "1.-5"; the fraction must be known
    // to be non-empty before its first character is read.
    return isInteger(text.substr(0, dot)) && !fraction.empty() && isInteger(fraction) && fraction[0] != '-';
}

bool isSafeName(const std::string& text) {
    // Spaces at either end or two in a row are refused, as the name becomes part of a file name.
    // The empty test must come first, because front() and back() need a character.
    if (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos) {
        return false;
    }
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') {
            return false;
        }
    }
    return true;
}

bool isWord(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

bool isScreenText(const std::string& text) {
    for (char c : text) {
        // Covers bytes above 0x7f whether char is signed or not: they are either negative and
        // below 0x20, or greater than 0x7e.
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return !text.empty();
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string LintFinding::describe() const {
    return line > 0 ? file + ", line " + std::to_string(line) + ": " + message : file + ": " + message;
}

std::vector<LintFinding> ContentLint::run() {
    // Cached records go as well, so a second run parses the texts as they are then.
    findings_.clear();
    raw_.clear();
    CDatabaseLoader loader(database_, files_.source());
    const CFileResult loaded = loader.loadDatabase();
    if (!loaded) {
        // The loader's message already carries the path, so it is not passed through add(), which
        // would build a path from a name.
        findings_.push_back({loaded.getFile(), loaded.getLine(), loaded.getMessage()});
        return findings_;
    }
    // Gathered before the checks begin, so that they can look up a status ID without searching the
    // list.
    for (const CStatus& status : database_.statusList) {
        statusIds_.insert(status.getID());
    }
    checkLayouts();
    checkSkills();
    checkStatuses();
    checkItems();
    checkExperience();
    checkRoomEvents();
    checkDungeons();
    checkMonsters();
    checkCompanions();
    checkHospital();
    checkCatalogueCoverage();
    return findings_;
}

// The returned reference stays valid while other files are added, since inserting into a std::map
// does not move its elements. A file that is absent is parsed as empty text.
const std::vector<CDataRecord>& ContentLint::raw(const std::string& name) {
    auto found = raw_.find(name);
    if (found == raw_.end()) {
        std::vector<CDataRecord> records;
        const std::string text = files_.has(name) ? files_.text(name) : std::string();
        CDataFileParser::parse(CDatabaseLoader::dataFilePath(name), text, 1, CDataFileParser::kMaxRecordLines,
                               records);
        found = raw_.emplace(name, std::move(records)).first;
    }
    return found->second;
}

// order counts records from 0. Past the end the result is 0, which describe() shows as a finding
// without a line.
int ContentLint::lineOf(const std::string& name, std::size_t order) {
    const std::vector<CDataRecord>& records = raw(name);
    return order < records.size() ? records[order].lineNumber : 0;
}

// Takes the short name, such as "item", and stores the path that belongs to it.
void ContentLint::add(const std::string& name, int line, const std::string& message) {
    findings_.push_back({CDatabaseLoader::dataFilePath(name), line, message});
}

void ContentLint::checkLayouts() {
    for (const auto& [name, kinds] : layouts()) {
        // The loader reads exactly the announced number of lines: any further line is silently lost.
        int lines = 0;
        std::size_t start = 0;
        const std::string& text = files_.text(name);
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end;
            // Only non-empty lines count, so a trailing break or a blank line is not taken for a
            // record.
            lines += end > start ? 1 : 0;
            start = end + 1;
        }
        const int announced = static_cast<int>(raw(name).size());
        // The first line holds the count and is no record, hence the - 1: five filled lines with
        // an announced 3 give 4 against 3 and a finding.
        if (lines - 1 != announced) {
            add(name, 1, "announces " + std::to_string(announced) + " records but " + std::to_string(lines - 1) +
                             " lines follow; the loader ignores the rest");
        }
        for (const CDataRecord& record : raw(name)) {
            if (record.fields.size() != kinds.size()) {
                add(name, record.lineNumber,
                    "has " + std::to_string(record.fields.size()) + " fields, the layout has " +
                        std::to_string(kinds.size()) + " (a field is missing, empty or extra)");
                // With a wrong number of fields the letters no longer line up with them, and
                // reading kinds by field index could run off the end; one finding per such record
                // is enough.
                continue;
            }
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                const std::string& field = record.fields[k];
                // Fields are numbered from 1 in messages, to match how a person counts them in the
                // file.
                const std::string where = "field " + std::to_string(k + 1) + " " + quoted(field);
                const char kind = kinds[k];
                // A field fails at most one test, chosen by its letter. An x matches no branch and
                // is accepted whatever it holds.
                if (kind == 'i' && !isInteger(field)) {
                    add(name, record.lineNumber, where + " is not an integer");
                } else if (kind == 'n' && !isNumber(field)) {
                    add(name, record.lineNumber, where + " is not a number");
                } else if (kind == 's' && !isSafeName(field)) {
                    add(name, record.lineNumber,
                        where + " is not a safe name (letters, digits and single spaces; it names asset files)");
                } else if (kind == 'w' && !isWord(field)) {
                    add(name, record.lineNumber, where + " is not a single word of letters and digits");
                } else if (kind == 't' && !isScreenText(field)) {
                    add(name, record.lineNumber, where + " holds characters the fonts cannot show");
                }
            }
        }
    }
}

