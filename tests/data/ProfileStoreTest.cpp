/*
 * Checks how the three profile texts are kept on disk as numbered generations with one backup. A
 * write puts new copies beside the old files, commits by means of a marker file and then moves the
 * copies into place; the tests set up the states in which that sequence can stop and check which
 * generation is read. CProfileStore is used directly for the files, and CPlayerProfile where the
 * contents have to load into a hero. The last test follows a hook that is shared by all stores and
 * runs after a write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/CPlayerProfile.h"
#include "data/CProfileFormat.h"
#include "data/CProfileStore.h"

namespace {

using datatest::fixtureDatabase;
using datatest::readFile;
using datatest::TempDirectory;
using datatest::writeFile;

// Makes a complete profile that can be told apart by its tag. The tag is the hero's name and its
// length is the count of the single item row, so "Bb" gives 1,2,-1. The hero and item files thus
// differ between "A", "Bb" and "Ccc", while the companion text is the same for all.
CProfileTexts generation(const std::string& tag) {
    return CProfileTexts{tag + ",0,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0",
                         "0\n", "1\n1," + std::to_string(tag.size()) + ",-1\n"};
}

// Reports a failed read but still returns the texts, so the comparison in the calling test fails
// as well.
CProfileTexts readBack(const CProfileStore& store, ProfileGeneration which) {
    CProfileTexts texts;
    const CFileResult result = store.read(which, texts);
    EXPECT_TRUE(result.isOk()) << result.describe();
    return texts;
}

// Follows three saves in a row. Numbers start at 1, and there is a single backup: after the third
// save it holds the second profile and the first is gone.
TEST(ProfileStore, EachSaveIsANewGenerationAndKeepsThePreviousAsBackup) {
    TempDirectory dir("store-gen");
    CProfileStore store(dir.str());
    EXPECT_FALSE(store.exists());
    ASSERT_TRUE(store.write(generation("A")).isOk());
    EXPECT_EQ(store.currentGeneration(), 1);
    EXPECT_FALSE(store.hasBackup()) << "nothing to keep before the first save";
    ASSERT_TRUE(store.write(generation("Bb")).isOk());
    EXPECT_EQ(store.currentGeneration(), 2);
    EXPECT_EQ(readBack(store, ProfileGeneration::Current), generation("Bb"));
    EXPECT_EQ(readBack(store, ProfileGeneration::Backup), generation("A"));
    ASSERT_TRUE(store.write(generation("Ccc")).isOk());
    EXPECT_EQ(readBack(store, ProfileGeneration::Backup), generation("Bb"));

    // The three files keep their names and exact contents; no temporary is left behind.
    EXPECT_EQ(readFile(dir / "user.dat"), generation("Ccc").user);
    EXPECT_EQ(readFile(dir / "userhasitem.dat"), generation("Ccc").item);
    // The names the new copies have during a write. One left over would mean that a move was not
    // finished.
    for (const char* name : {"user.dat.new", "userhascharactor.dat.new", "userhasitem.dat.new", "profile.gen.new"}) {
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    }
}

TEST(ProfileStore, ADamagedProfileIsReportedLeftAloneAndTheBackupStillLoads) {
    TempDirectory dir("store-damaged");
    CPlayerProfile profile(dir.str());
    ASSERT_TRUE(profile.writeStartingProfile("Old1").isOk());
    // The second save makes generation 2 current and moves Old1 to the backup, which the rest of
    // the test relies on.
    ASSERT_TRUE(profile.writeStartingProfile("New2").isOk());
    std::string items = readFile(dir / "userhasitem.dat");
    // Changes the item count from 0 to 7 and leaves the length as it was, so the damage shows only
    // in the contents. The error must come from the comparison with the marker; without it the
    // reader would complain about a missing item row instead.
    items[0] = '7';
    writeFile(dir / "userhasitem.dat", items);

    CUser hero;
    hero.setName("Keep");
    const CFileResult result =
        profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero);
    ASSERT_FALSE(result.isOk());
    EXPECT_EQ(result.getFile(), "userhasitem.dat");
    EXPECT_NE(result.getMessage().find("does not match save generation 2"), std::string::npos) << result.describe();
    EXPECT_EQ(hero.getName(), "Keep");
    EXPECT_EQ(readFile(dir / "userhasitem.dat"), items) << "reading never rewrites a damaged file";

    ASSERT_TRUE(profile.hasBackup());
    const CFileResult backup = profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero,
                                                      ProfileGeneration::Backup);
    ASSERT_TRUE(backup.isOk()) << backup.describe();
    EXPECT_EQ(hero.getName(), "Old1");

    // Saving the hero loaded from the backup makes a whole new generation; the damaged one
    // never becomes the backup.
    ASSERT_TRUE(profile.save(hero).isOk());
    CUser again;
    ASSERT_TRUE(profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, again).isOk());
    EXPECT_EQ(again.getName(), "Old1");
    CProfileTexts kept;
    ASSERT_TRUE(CProfileStore(dir.str()).read(ProfileGeneration::Backup, kept).isOk());
    EXPECT_EQ(kept.user.substr(0, 4), "Old1");
}

TEST(ProfileStore, AProfileWithOnlyItsBackupLeftIsStillOffered) {
    TempDirectory dir("store-only-backup");
    CPlayerProfile profile(dir.str());
    ASSERT_TRUE(profile.writeStartingProfile("Old1").isOk());
    ASSERT_TRUE(profile.writeStartingProfile("New2").isOk());
    // Removing the marker along with the three files leaves no trace of the current generation.
    for (const char* name : {"user.dat", "userhascharactor.dat", "userhasitem.dat", "profile.gen"}) {
        std::filesystem::remove(dir / name);
    }
    // The profile counts as existing because of its backup, although loading the current
    // generation fails below. A caller that sees true must be ready to ask for the backup.
    EXPECT_TRUE(profile.isExistUserData());
    CUser hero;
    const CFileResult current = profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero);
    EXPECT_FALSE(current.isOk());
    EXPECT_NE(current.getMessage().find("is missing"), std::string::npos) << current.describe();
    ASSERT_TRUE(profile.hasBackup());
    ASSERT_TRUE(profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero,
                                       ProfileGeneration::Backup)
                    .isOk());
    EXPECT_EQ(hero.getName(), "Old1");
}

TEST(ProfileStore, ASaveCutOffAfterItsCommitReadsAsTheNewProfile) {
    TempDirectory dir("store-after-commit");
    CProfileStore store(dir.str());
    ASSERT_TRUE(store.write(generation("A")).isOk());
    ASSERT_TRUE(store.write(generation("Bb")).isOk());
    // The state a crash leaves between the commit and the last rename: the marker names the new
    // generation, one file is still the old one, its new copy lies beside it.
    writeFile(dir / "userhasitem.dat", generation("A").item);
    writeFile(dir / "userhasitem.dat.new", generation("Bb").item);
    // The marker decides: the item file in place does not belong to the generation it names, so
    // the copy with .new is read in its stead.
    EXPECT_EQ(readBack(store, ProfileGeneration::Current), generation("Bb"));

    // The next save finishes the moves first, so the backup is the whole "Bb".
    ASSERT_TRUE(store.write(generation("Ccc")).isOk());
    EXPECT_EQ(readBack(store, ProfileGeneration::Current), generation("Ccc"));
    EXPECT_EQ(readBack(store, ProfileGeneration::Backup), generation("Bb"));
}

TEST(ProfileStore, ASaveCutOffBeforeItsCommitLeavesTheOldProfile) {
    TempDirectory dir("store-before-commit");
    CProfileStore store(dir.str());
    ASSERT_TRUE(store.write(generation("A")).isOk());
    // New copies lie beside the files, one of them complete, but profile.gen still names the first
    // generation. The unfinished profile.gen.new commits nothing, so none of the copies may be
    // read.
    writeFile(dir / "user.dat.new", "half");
    writeFile(dir / "userhasitem.dat.new", generation("Bb").item);
    writeFile(dir / "profile.gen.new", "murkvale pro");
    EXPECT_EQ(readBack(store, ProfileGeneration::Current), generation("A"));
}

// Without profile.gen there is nothing to compare the files with, so they are accepted as they
// are. The first save over them must still keep them as the backup, unchanged.
TEST(ProfileStore, AProfileWithoutMarkerIsReadAsItLies) {
    TempDirectory dir("store-legacy");
    const CProfileTexts handMade = generation("Hand");
    writeFile(dir / "user.dat", handMade.user);
    writeFile(dir / "userhascharactor.dat", handMade.charactor);
    writeFile(dir / "userhasitem.dat", handMade.item);
    CProfileStore store(dir.str());
    EXPECT_TRUE(store.exists());
    EXPECT_EQ(readBack(store, ProfileGeneration::Current), handMade);
    ASSERT_TRUE(store.write(generation("A")).isOk());
    EXPECT_EQ(readBack(store, ProfileGeneration::Backup), handMade);
}

// One incomplete directory and the error it must give. The file named is the one that is absent or
// broken, not one of those present.
struct MissingCase {
    const char* what;
    std::vector<const char*> present;  // files written with some content
    const char* file;
    const char* messagePart;
};

TEST(ProfileStore, MissingOrBrokenPiecesAreNamed) {
    const MissingCase cases[] = {
        {"nothing saved yet", {}, "user.dat", "is missing"},
        {"one file lost", {"user.dat", "userhasitem.dat"}, "userhascharactor.dat", "is missing"},
        {"broken marker", {"user.dat", "userhascharactor.dat", "userhasitem.dat", "profile.gen"}, "profile.gen",
         "is damaged"},
    };
    for (const MissingCase& c : cases) {
        TempDirectory dir("store-missing");
        for (const char* name : c.present) {
            // The same text serves for each file. In the marker case it is written to profile.gen
            // too, where 0 is not a valid marker, so the read stops there before the contents of
            // the other three matter.
            writeFile(dir / name, "0\n");
        }
        CProfileStore store(dir.str());
        CProfileTexts texts;
        const CFileResult result = store.read(ProfileGeneration::Current, texts);
        ASSERT_FALSE(result.isOk()) << c.what;
        EXPECT_EQ(result.getFile(), c.file) << c.what;
        EXPECT_NE(result.getMessage().find(c.messagePart), std::string::npos) << c.what << ": " << result.describe();
        // None of the cases has had a save, so there is no backup to fall back on, and asking for
        // it must fail too.
        EXPECT_FALSE(store.read(ProfileGeneration::Backup, texts).isOk()) << c.what;
    }
    TempDirectory dir("store-exists");
    writeFile(dir / "user.dat", "x");
    writeFile(dir / "userhasitem.dat", "x");
    EXPECT_FALSE(CPlayerProfile(dir.str()).isExistUserData()) << "two of three files are no profile";
}

TEST(ProfileStore, AWriteThatCannotHappenSaysSoAndKeepsTheProfile) {
    TempDirectory dir("store-unwritable");
    writeFile(dir / "plain-file", "x");
    // A regular file stands where a parent directory would be needed, so the folder cannot be
    // created and the write fails whatever the user's permissions are.
    CProfileStore blocked((dir / "plain-file" / "saves").string());
    const CFileResult result = blocked.write(generation("A"));
    EXPECT_FALSE(result.isOk());
    EXPECT_FALSE(result.getMessage().empty());

    // The directory is created when it does not exist yet.
    CProfileStore nested((dir / "a" / "b").string());
    ASSERT_TRUE(nested.write(generation("A")).isOk());
    EXPECT_EQ(readBack(nested, ProfileGeneration::Current), generation("A"));
}

// The browser build copies the folder to persistent storage after each write: the copy must see the files as the
// write left them, after a failed write too (a backup may already have moved), and the hook must name the folder.
std::vector<std::string> afterWriteCalls;
// The hook is a plain function and cannot carry state of its own, so what it sees is left in these
// globals and the test has to clear the call list before it starts.
std::string userFileSeen;
void recordAfterWrite(const std::string& directory) {
    afterWriteCalls.push_back(directory);
    // With an error code, exists does not throw when the path cannot be examined, as may happen
    // for a folder below a regular file. A missing hero file is recorded as an empty text.
    std::error_code ec;
    const auto user = std::filesystem::path(directory) / "user.dat";
    userFileSeen = std::filesystem::exists(user, ec) ? readFile(user) : std::string();
}

TEST(ProfileStore, TheAfterWriteHookRunsOnceForEveryWriteWithTheFilesInPlace) {
    TempDirectory dir("store-hook");
    afterWriteCalls.clear();
    // The hook is set on the class and not on one store, so it also runs for the blocked store
    // created further down.
    CProfileStore::setAfterWrite(&recordAfterWrite);
    CProfileStore store(dir.str());
    ASSERT_TRUE(store.write(generation("A")).isOk());
    EXPECT_EQ(userFileSeen, generation("A").user) << "the hook ran before the new files were in place";
    ASSERT_TRUE(store.write(generation("Bb")).isOk());
    EXPECT_EQ(userFileSeen, generation("Bb").user);

    writeFile(dir / "plain-file", "x");
    CProfileStore blocked((dir / "plain-file" / "saves").string());
    EXPECT_FALSE(blocked.write(generation("C")).isOk());
    // Taking the hook off before the last write shows that a store works without one, and keeps
    // this test's function from being called by later tests.
    CProfileStore::setAfterWrite(nullptr);
    EXPECT_TRUE(store.write(generation("D")).isOk());

    // Three calls in order: two for the good writes of A and Bb, and one for the failed write of C
    // with the folder that could not be made. The write of D came after the hook was removed and
    // must not appear.
    const std::vector<std::string> expected{dir.str(), dir.str(), (dir / "plain-file" / "saves").string()};
    EXPECT_EQ(afterWriteCalls, expected);
}

}  // namespace
