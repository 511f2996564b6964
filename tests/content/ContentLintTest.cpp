// The shipped catalogue (assets/DefaultData) loaded through the game's loader and checked by the
// content lint; and proof that the lint names the file and line of a fault.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentFiles.h"
#include "content/ContentLint.h"

namespace {

const std::string kAssets = std::string(MURKVALE_SOURCE_DIR) + "/assets";

std::string describeAll(const std::vector<LintFinding>& findings) {
    std::string text;
    for (const LintFinding& finding : findings) {
        text += finding.describe() + "\n";
    }
    return text;
}

TEST(ShippedContent, LoadsThroughTheGameLoader) {
    CGameDatabase database;
    CDatabaseLoader loader(database, CDatabaseLoader::directorySource(kAssets));
    const CFileResult result = loader.loadDatabase();
    ASSERT_TRUE(result.isOk()) << result.describe();
    EXPECT_TRUE(loader.isAllLoaded());
    // Sizes the rest of the game and the art are built around.
    EXPECT_EQ(database.dungeonList.size(), 5u);
    EXPECT_GE(database.monsterList.size(), 30u);
    EXPECT_GE(database.itemList.size(), 40u);
    EXPECT_LE(database.itemList.size(), 70u);
    EXPECT_GE(database.charactorList.size(), 8u);
}

TEST(ShippedContent, HasNoLintFindings) {
    ContentLint lint(ContentFiles::fromDirectory(kAssets));
    const std::vector<LintFinding> findings = lint.run();
    EXPECT_TRUE(findings.empty()) << describeAll(findings);
}

TEST(ShippedContent, DungeonsDeepenAndChainFromTheFirst) {
    ContentLint lint(ContentFiles::fromDirectory(kAssets));
    ASSERT_TRUE(lint.run().empty());
    const CDungeonList& dungeons = lint.database().dungeonList;
    ASSERT_FALSE(dungeons.empty());
    EXPECT_EQ(dungeons[0].getAheadDungeonID(), -1);
    for (std::size_t k = 1; k < dungeons.size(); ++k) {
        EXPECT_EQ(dungeons[k].getAheadDungeonID(), dungeons[k - 1].getID()) << dungeons[k].getName();
        EXPECT_GE(dungeons[k].getDepth(), 2) << dungeons[k].getName();
        EXPECT_LE(dungeons[k - 1].getDepth(), dungeons[k].getDepth()) << dungeons[k].getName();
    }
}

// One line of a shipped file is changed; the lint must report the fault at the expected place.
struct Mutation {
    const char* name;
    const char* file;        // file whose line is changed
    const char* linePrefix;  // the changed line is the first one starting with this
    const char* from;        // text replaced within that line ("" replaces the whole line)
    const char* to;
    const char* expectFile;  // file named by the finding
    const char* expectLine;  // "" = the changed line; "-" = the file as a whole; else a prefix in expectFile
    const char* message;     // part of the finding's message
};

const Mutation kMutations[] = {
    {"UnknownMonsterSkill", "monster", "3#Giant Ant#", "#902#", "#999#", "monster", "", "skill 999"},
    {"MissingLevelRow", "skillhaseffect", "101#10#", "", "", "skill", "101#", "no effect row for level 10"},
    {"RowPastMaxLevel", "skillhaseffect", "102#5#", "102#5#", "102#6#", "skillhaseffect", "", "outside"},
    {"UnknownSkillStatus", "skillhaseffect", "104#1#", "#1041", "#7777", "skillhaseffect", "", "status 7777"},
    {"UnsafeStatusName", "status", "100#Poison#", "#Poison#", "#Poison!#", "status", "", "safe name"},
    {"UnsafeItemName", "item", "1#Red Potion#", "#Red Potion#", "#Red  Potion#", "item", "", "safe name"},
    {"CompanionNameNotOneWord", "charactor", "Brom#", "Brom#", "Brom Stone#", "charactor", "", "single word"},
    {"MissingTrap", "roomevent", "Spear Trap#", "Spear Trap#", "Spike Trap#", "roomevent", "-", "Spear Trap"},
    {"NoBossLink", "dungeonhasmonster", "1#6#1", "1#6#1", "1#6#0", "dungeon", "1#Damp Cave#", "boss links"},
    {"EmptyFieldShiftsTheLine", "skill", "101#", "#10#", "##", "skill", "", "field"},
    {"ExtraField", "item", "1#Red Potion#", "#0#0#0#0", "#0#0#0#0#0", "item", "", "has 24 fields"},
    {"NotANumber", "skillhaseffect", "101#1#", "#0#0#0#0#", "#0#0#0#zero#", "skillhaseffect", "", "not a number"},
    {"LevelSetTwice", "exptable", "50#", "50#", "49#", "exptable", "", "level 49 is set twice"},
    {"UnknownServiceStatus", "hospitalItem", "6#", "#120", "#999", "hospitalItem", "", "status 999"},
    {"UnknownDropItem", "dungeonhasdropitem", "1#202#", "1#202#", "1#999#", "dungeonhasdropitem", "", "item 999"},
    {"UnknownLinkMonster", "dungeonhasmonster", "2#7#0", "2#7#0", "2#77#0", "dungeonhasmonster", "", "monster 77"},
    {"ConsumableThatDoesNotStack", "item", "1#Red Potion#", "#Restores 80 HP.#1#", "#Restores 80 HP.#0#", "item",
     "", "does not stack"},
    {"TrapThatCannotBeAvoided", "roomevent", "Spear Trap#", "#0#1#1.5#0.5#", "#1#1#1.5#0.5#", "roomevent", "",
     "cannot be avoided"},
    {"DungeonCircle", "dungeon", "1#Damp Cave#", "#-1", "#5", "dungeon", "-", "open from the start"},
};

class LintFindsFault : public ::testing::TestWithParam<Mutation> {};

TEST_P(LintFindsFault, AndNamesFileAndLine) {
    const Mutation& m = GetParam();
    ContentFiles files = ContentFiles::fromDirectory(kAssets);
    const int line = files.findLine(m.file, m.linePrefix);
    ASSERT_GT(line, 0) << "no line starts with " << m.linePrefix << " in " << m.file;
    std::string changed = files.line(m.file, line);
    if (std::string(m.from).empty()) {
        changed = m.to;
    } else {
        const std::size_t at = changed.find(m.from);
        ASSERT_NE(at, std::string::npos) << m.from << " not in " << changed;
        changed.replace(at, std::string(m.from).size(), m.to);
    }
    files.replaceLine(m.file, line, changed);
    if (changed.empty()) {
        // A deleted record: announce one record less so that only the intended fault remains.
        const int count = std::stoi(files.line(m.file, 1));
        files.replaceLine(m.file, 1, std::to_string(count - 1));
    }

    int expectLine = line;
    if (std::string(m.expectLine) == "-") {
        expectLine = 0;
    } else if (!std::string(m.expectLine).empty()) {
        expectLine = files.findLine(m.expectFile, m.expectLine);
    }
    const std::string expectFile = "DefaultData/" + std::string(m.expectFile) + ".dat";

    ContentLint lint(files);
    const std::vector<LintFinding> findings = lint.run();
    bool found = false;
    for (const LintFinding& finding : findings) {
        found = found || (finding.file == expectFile && finding.line == expectLine &&
                          finding.message.find(m.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << expectFile << ", line " << expectLine << ": ..." << m.message
                       << "...\ngot:\n"
                       << describeAll(findings);
}

INSTANTIATE_TEST_SUITE_P(OneChangedLine, LintFindsFault, ::testing::ValuesIn(kMutations),
                         [](const ::testing::TestParamInfo<Mutation>& info) { return std::string(info.param.name); });

TEST(LintFindsFault, EquipConditionsOutOfItemOrder) {
    ContentFiles files = ContentFiles::fromDirectory(kAssets);
    // Move the first condition row (an early weapon) to the end of the file.
    const std::string first = files.line("item_equip_condition", 2);
    files.replaceLine("item_equip_condition", 2, "");
    files.setText("item_equip_condition", files.text("item_equip_condition") + first + "\n");
    const int movedLine = files.findLine("item_equip_condition", first);
    ContentLint lint(files);
    const std::vector<LintFinding> findings = lint.run();
    ASSERT_EQ(findings.size(), 1u) << describeAll(findings);
    EXPECT_EQ(findings[0].file, "DefaultData/item_equip_condition.dat");
    EXPECT_EQ(findings[0].line, movedLine);
    EXPECT_NE(findings[0].message.find("order"), std::string::npos) << findings[0].describe();
}

// (A file nothing else names: one monster less would leave a dungeon link to a monster the game
// does not know, which the loader itself refuses.)
TEST(LintFindsFault, RecordsBeyondTheAnnouncedCount) {
    ContentFiles files = ContentFiles::fromDirectory(kAssets);
    const int count = std::stoi(files.line("hospitalItem", 1));
    files.replaceLine("hospitalItem", 1, std::to_string(count - 1));
    ContentLint lint(files);
    const std::vector<LintFinding> findings = lint.run();
    bool found = false;
    for (const LintFinding& finding : findings) {
        found = found || (finding.file == "DefaultData/hospitalItem.dat" && finding.line == 1 &&
                          finding.message.find("ignores the rest") != std::string::npos);
    }
    EXPECT_TRUE(found) << describeAll(findings);
}

// Limits of the loader's work buffer and tables: beyond them the file is refused, and the lint
// reports the loader's refusal with the file's name.
TEST(LintFindsFault, FilesBeyondTheLoaderLimits) {
    const struct {
        const char* file;
        std::string text;
    } cases[] = {
        // 1025 equip conditions: one more than the merge keeps.
        {"item_equip_condition", [] {
             std::string text = "1025\n";
             for (int k = 0; k < 1025; ++k) {
                 text += "101#1#1\n";
             }
             return text;
         }()},
        // 2049 record lines: one more than the line table holds.
        {"exptable", [] {
             std::string text = "2049\n";
             for (int k = 0; k < 2049; ++k) {
                 text += std::to_string(k % 100) + "#1\n";
             }
             return text;
         }()},
        // A file as large as the 256 KiB work buffer.
        {"dungeon", "1\n1#Damp Cave#1#2#" + std::string(262144, 'x') + "#-1\n"},
    };
    for (const auto& c : cases) {
        ContentFiles files = ContentFiles::fromDirectory(kAssets);
        files.setText(c.file, c.text);
        ContentLint lint(files);
        const std::vector<LintFinding> findings = lint.run();
        ASSERT_EQ(findings.size(), 1u) << c.file << "\n" << describeAll(findings);
        EXPECT_EQ(findings[0].file, "DefaultData/" + std::string(c.file) + ".dat") << findings[0].describe();
    }
}

TEST(LintFindsFault, MissingFileIsNamed) {
    ContentFiles files = ContentFiles::fromDirectory(kAssets);
    ContentFiles withoutStatus;
    for (const std::string& name : ContentFiles::fileNames()) {
        if (name != "status") {
            withoutStatus.setText(name, files.text(name));
        }
    }
    ContentLint lint(withoutStatus);
    const std::vector<LintFinding> findings = lint.run();
    ASSERT_EQ(findings.size(), 1u) << describeAll(findings);
    EXPECT_EQ(findings[0].file, "DefaultData/status.dat");
}

}  // namespace
