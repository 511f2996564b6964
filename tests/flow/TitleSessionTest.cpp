/*
 * Checks the rules behind the title screen without drawing it: which names are allowed, which
 * screen comes next, and how a profile is written, loaded and recovered. The session tests give a
 * CTitleSession a source of game data and a scratch save directory, then compare its results with
 * the files on disk. Order matters there: startNewGame() works without game data, but
 * loadPlayerInfo() succeeds only after loadDatabase() has. The last tests cover the page counter
 * of the tutorial and the wrapping of text by characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FlowTestSupport.h"
#include "frontend/flow/CTitleSession.h"
#include "frontend/flow/CTutorialPages.h"
#include "frontend/flow/FlowWidgets.h"

namespace {

using flow_test::ScratchDir;
using Check = CTitleSession::NameCheck;
using Next = CTitleSession::NextScreen;

// Game data comes from the fixture directory and saves go to the scratch directory. Two sessions
// made from the same ScratchDir therefore see the same profile, which the damaged save test uses
// to act out a restart.
CTitleSession fixtureSession(const ScratchDir& saves) {
    return CTitleSession(CDatabaseLoader::directorySource(flow_test::kFixtureAssets), saves.str());
}

TEST(TitleSession, NamesMustBeLettersOrDigits) {
    const struct {
        const char* name;
        Check expected;
    } cases[] = {
        {"", Check::Empty},
        {"Ann2", Check::Ok},
        {"z", Check::Ok},
        {"ABCxyz019", Check::Ok},
        {"Ann 2", Check::NotLettersOrDigits},
        {" Ann", Check::NotLettersOrDigits},
        {"Ann.", Check::NotLettersOrDigits},
        {"a,b", Check::NotLettersOrDigits},  // would split the save line
        {"Ann_2", Check::NotLettersOrDigits},
        {"J\xc3\xb6rg", Check::NotLettersOrDigits},  // not ASCII
        {"tab\t", Check::NotLettersOrDigits},
        {"ABCDEFGHIJ", Check::TooLong},  // more than the field holds (a save edited by hand)
    };
    for (const auto& c : cases) {
        // Each refusal has its own result, so an empty name, a bad character and an overlong name
        // can be told apart. The ten letters of the last row are one more than the typing field
        // accepts.
        EXPECT_EQ(CTitleSession::checkName(c.name), c.expected) << '"' << c.name << '"';
    }
}

// The field counts characters, not bytes: nine letters of any width are taken, the tenth is not.
TEST(TitleSession, FieldTakesNineCharactersTypedOneByOne) {
    const std::string e = "\xC3\xA9";          // two bytes
    const std::string euro = "\xE2\x82\xAC";   // three bytes
    const std::string face = "\xF0\x9F\x98\x80";  // four bytes
    const struct {
        const char* name;
        std::vector<std::string> typed;
        // Counts accepted keystrokes, not bytes. Nine four-byte letters fill 36 bytes, whereas a
        // limit of nine bytes would have stopped after three of them.
        std::size_t kept;
    } cases[] = {
        {"ascii", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, 9},
        {"two-byte letters", std::vector<std::string>(12, e), 9},
        {"three-byte letters", std::vector<std::string>(10, euro), 9},
        {"four-byte letters", std::vector<std::string>(10, face), 9},
        {"mixed", {"A", e, euro, face, "B", e, euro, face, "C", "D"}, 9},
        // An invalid byte is one character: it cannot make room for more or take the next one.
        {"invalid bytes", {"\xC3", "A", "\xFF", "\x80", "B", "C", "D", "E", "F", "G", "H"}, 9},
    };
    for (const auto& c : cases) {
        std::string field;
        std::size_t kept = 0;
        for (const std::string& ch : c.typed) {
            // The question is put before the character is added and depends only on what the field
            // already holds. In the mixed row the ninth entry, C, still goes in at eight
            // characters, and D is turned away at nine.
            if (CTitleSession::acceptsAnotherCharacter(field)) {
                field += ch;
                ++kept;
            }
        }
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST(TitleSession, NextScreenFollowsClassAndTutorialFlag) {
    const struct {
        Occupation job;
        // The flag counts only once a class is chosen: without one the hero goes to the job
        // selection even if the tutorial is marked as done.
        bool didTutorial;
        Next expected;
    } cases[] = {
        {OCCUPATION_NONE, false, Next::JobSelect},   {OCCUPATION_NONE, true, Next::JobSelect},
        {OCCUPATION_FIGHTER, false, Next::Tutorial}, {OCCUPATION_MEDIC, false, Next::Tutorial},
        {OCCUPATION_ARCHER, true, Next::Village},
    };
    for (const auto& c : cases) {
        CUser hero;
        hero.setJob(c.job);
        hero.setDidTutorial(c.didTutorial);
        EXPECT_EQ(CTitleSession::nextScreen(hero), c.expected) << c.job << " " << c.didTutorial;
    }
}

TEST(TitleSession, NewGameWritesTheStartingProfileAndReadsItBack) {
    ScratchDir saves;
    CTitleSession session = fixtureSession(saves);
    EXPECT_FALSE(session.isExistUserData());
    // A new game can be written before the database is loaded.
    ASSERT_TRUE(session.startNewGame("Ann2").isOk());
    EXPECT_TRUE(session.isExistUserData());
    // The whole file is compared byte for byte, so a change in field order, separators or the
    // missing line break at the end shows up here as a change of the save format.
    EXPECT_EQ(flow_test::readFile(saves.file("user.dat")), "Ann2,0,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0");
    EXPECT_EQ(flow_test::readFile(saves.file("userhascharactor.dat")), "0\n");
    EXPECT_EQ(flow_test::readFile(saves.file("userhasitem.dat")), "0\n");

    // The database has to be loaded first; loadPlayerInfo() refuses to work without it.
    const CFileResult db = session.loadDatabase();
    ASSERT_TRUE(db.isOk()) << db.describe();
    const CFileResult loaded = session.loadPlayerInfo();
    ASSERT_TRUE(loaded.isOk()) << loaded.describe();
    const CUser& hero = session.getUser();
    EXPECT_EQ(hero.getName(), "Ann2");
    // The file holds 250 in all four of its health and mana fields, so the maxima 275 and 280 are
    // worked out while loading. The current values stay at the saved 250 and are not raised to the
    // new maxima.
    EXPECT_EQ(hero.getMHP(), 275);
    EXPECT_EQ(hero.getHP(), 250);
    EXPECT_EQ(hero.getMMP(), 280);
    EXPECT_EQ(hero.getMP(), 250);
    EXPECT_EQ(hero.getUserInventory().getGold(), 3000);
    EXPECT_TRUE(hero.getSkillList().empty());
    EXPECT_EQ(hero.getUserHasCharactorCount(), 0);
    EXPECT_TRUE(hero.getUserInventory().getItemList().empty());
    EXPECT_EQ(session.nextScreen(), Next::JobSelect);
}

TEST(TitleSession, RefusedNameWritesNothing) {
    ScratchDir saves;
    CTitleSession session = fixtureSession(saves);
    EXPECT_FALSE(session.startNewGame("Ann 2").isOk());
    EXPECT_FALSE(session.startNewGame("").isOk());
    // Both refused names must leave the directory without a profile, or the title screen would
    // offer to continue a game that never began.
    EXPECT_FALSE(session.isExistUserData());
}

TEST(TitleSession, DamagedSaveIsReportedLeftAloneAndTheBackupStillLoads) {
    ScratchDir saves;
    {
        // The inner block ends this session before the damage is done, so nothing it holds in
        // memory can help the later one.
        CTitleSession first = fixtureSession(saves);
        ASSERT_TRUE(first.startNewGame("Ann2").isOk());
        ASSERT_TRUE(first.loadDatabase().isOk());
        ASSERT_TRUE(first.loadPlayerInfo().isOk());
        // The two generations now differ in the class, which lets the test tell later which of
        // them was loaded.
        first.getUser().setJob(OCCUPATION_ARCHER);
        ASSERT_TRUE(first.saveProfile().isOk());  // the new game becomes the backup
    }
    const std::string damaged = "Ann2,2,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n4\n";  // cut off
    // Only the current file is overwritten; the backup made by the save above is untouched.
    flow_test::writeFile(saves.file("user.dat"), damaged);

    CTitleSession session = fixtureSession(saves);
    ASSERT_TRUE(session.loadDatabase().isOk());
    // The current generation is asked for by name and fails without falling back to the backup, so
    // the choice to use the older save stays with the caller.
    const CFileResult current = session.loadPlayerInfo(ProfileGeneration::Current);
    ASSERT_FALSE(current.isOk());
    EXPECT_NE(current.describe().find("user.dat"), std::string::npos) << current.describe();
    EXPECT_EQ(session.getUser().getName(), "");                       // the hero was not half filled
    EXPECT_EQ(flow_test::readFile(saves.file("user.dat")), damaged);  // nothing rewritten

    ASSERT_TRUE(session.hasBackup());
    const CFileResult backup = session.loadPlayerInfo(ProfileGeneration::Backup);
    ASSERT_TRUE(backup.isOk()) << backup.describe();
    EXPECT_EQ(session.getUser().getName(), "Ann2");
    // No class means that this is the profile as startNewGame() wrote it, not the later one with
    // the Archer.
    EXPECT_EQ(session.getUser().getJob(), OCCUPATION_NONE);
    // Loading the backup fills the hero in memory only and does not write it over the damaged
    // file.
    EXPECT_EQ(flow_test::readFile(saves.file("user.dat")), damaged);
}

TEST(TitleSession, MissingGameDataStopsBeforeTheProfile) {
    ScratchDir saves;
    // An empty directory serves as the game data, so the very first file the loader looks for is
    // missing.
    ScratchDir noAssets;
    CTitleSession session(CDatabaseLoader::directorySource(noAssets.str()), saves.str());
    ASSERT_TRUE(session.startNewGame("Ann2").isOk());
    const CFileResult db = session.loadDatabase();
    ASSERT_FALSE(db.isOk());
    EXPECT_NE(db.getFile().find("DefaultData/"), std::string::npos) << db.describe();
    EXPECT_FALSE(session.isDatabaseLoaded());
    // The profile on disk is valid, so this refusal comes from the missing database alone, and the
    // hero stays blank.
    EXPECT_FALSE(session.loadPlayerInfo().isOk());
    EXPECT_EQ(session.getUser().getName(), "");
}

TEST(TutorialPages, TurnsWithinZeroToTenAndFinishesOnTheRight) {
    CTutorialPages pages;
    // The argument is true for a touch on the right and false for one on the left. A left touch on
    // page 0 has nowhere to go.
    EXPECT_EQ(pages.touch(false), CTutorialPages::Turn::Stayed);
    EXPECT_EQ(pages.getPage(), 0);
    for (int page = 1; page <= CTutorialPages::kLastPage; ++page) {
        EXPECT_EQ(pages.touch(true), CTutorialPages::Turn::Moved);
        EXPECT_EQ(pages.getPage(), page);
    }
    EXPECT_EQ(pages.touch(false), CTutorialPages::Turn::Moved);
    // One page back from the last, 10, is 9. The next right touch returns to 10, and only the one
    // after that finishes.
    EXPECT_EQ(pages.getPage(), 9);
    EXPECT_EQ(pages.touch(true), CTutorialPages::Turn::Moved);
    EXPECT_EQ(pages.touch(true), CTutorialPages::Turn::Finished);
    // Finishing does not move the counter past the last page, so the page number stays valid.
    EXPECT_EQ(pages.getPage(), CTutorialPages::kLastPage);
}

}  // namespace

namespace {

// Line lengths count characters: a line of wide letters is as long as one of ASCII letters, and a
// word is never cut inside a letter.
TEST(FlowWidgets, WrapTextCountsCharacters) {
    const std::string e = "\xC3\xA9";
    const struct {
        std::string text;
        // The most characters one line may hold. Three accented letters, a space and a fourth
        // letter are 5 characters in 9 bytes and fit a width of 5.
        std::size_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc def", 3, {"abc", "def"}},
        {e + e + e + " " + e, 5, {e + e + e + " " + e}},
        {e + e + e + e + e, 2, {e + e, e + e, e}},
        {"ab \xC3 cd", 4, {"ab \xC3", "cd"}},
    };
    for (const auto& c : cases) {
        // The space at a break is dropped, and a word longer than the width is split, so five
        // letters at width 2 give 2, 2 and 1. A stray byte counts as one character, which makes
        // the first line of the last row exactly 4 long.
        EXPECT_EQ(flow_widgets::wrapText(c.text, c.width), c.lines) << c.text;
    }
}

}  // namespace
