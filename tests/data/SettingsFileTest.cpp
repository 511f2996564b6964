#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/CSettingsFile.h"
#include "data/DataTestSupport.h"

namespace {

using datatest::readFile;
using datatest::TempDirectory;
using datatest::writeFile;

CGameSettings quietFast() {
    CGameSettings s;
    s.setMusicVolume(30);
    s.setEffectVolume(60);
    s.setBattleSpeed(BattleSpeed::Fast);
    return s;
}

TEST(SettingsFile, NoFileGivesTheDefaultsAndWritesNothing) {
    TempDirectory dir("settings");
    const CSettingsFile::Loaded loaded = CSettingsFile(dir.str()).load();
    EXPECT_FALSE(loaded.found);
    EXPECT_TRUE(loaded.problem.isOk());
    EXPECT_EQ(loaded.settings, CGameSettings());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(SettingsFile, SavedSettingsLoadBackAndLeaveNoTemporaryFile) {
    TempDirectory dir("settings");
    CSettingsFile file(dir.str());
    ASSERT_TRUE(file.save(quietFast()).isOk());
    EXPECT_EQ(readFile(dir / "settings.txt"), quietFast().serialise());
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.txt.new"));
    const CSettingsFile::Loaded loaded = file.load();
    EXPECT_TRUE(loaded.found);
    EXPECT_TRUE(loaded.problem.isOk());
    EXPECT_EQ(loaded.settings, quietFast());
    // A second save replaces the first whole.
    CGameSettings loud;
    ASSERT_TRUE(file.save(loud).isOk());
    EXPECT_EQ(file.load().settings, loud);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.txt.damaged")) << "a sound file is not kept aside";
}

// A damaged file is reported, read as far as it goes and left alone by reading; the first save
// keeps it aside as settings.txt.damaged.
TEST(SettingsFile, ADamagedFileIsReportedKeptAndSetAsideOnlyBySaving) {
    TempDirectory dir("settings");
    const std::string damaged = "music_volume=20\neffect_volume=loud\n";
    writeFile(dir / "settings.txt", damaged);
    CSettingsFile file(dir.str());
    for (int i = 0; i < 2; ++i) {
        const CSettingsFile::Loaded loaded = file.load();
        EXPECT_TRUE(loaded.found);
        ASSERT_FALSE(loaded.problem.isOk());
        EXPECT_EQ(loaded.problem.getLine(), 2);
        EXPECT_EQ(loaded.settings.getMusicVolume(), 20);
        EXPECT_EQ(loaded.settings.getEffectVolume(), 100);
    }
    EXPECT_EQ(readFile(dir / "settings.txt"), damaged) << "reading never rewrites";

    ASSERT_TRUE(file.save(quietFast()).isOk());
    EXPECT_EQ(readFile(dir / "settings.txt.damaged"), damaged);
    EXPECT_EQ(file.load().settings, quietFast());
    EXPECT_TRUE(file.load().problem.isOk());
}

TEST(SettingsFile, UnreadableAndUnwritablePlacesAreReportedAndKeepTheOldFile) {
    {
        // settings.txt is a folder: it cannot be read as a file.
        TempDirectory dir("settings");
        std::filesystem::create_directories(dir / "settings.txt");
        const CSettingsFile::Loaded loaded = CSettingsFile(dir.str()).load();
        EXPECT_TRUE(loaded.found);
        EXPECT_FALSE(loaded.problem.isOk());
        EXPECT_EQ(loaded.settings, CGameSettings());
    }
    {
        // The new copy cannot be created: the save fails and the old settings stay whole.
        TempDirectory dir("settings");
        CSettingsFile file(dir.str());
        ASSERT_TRUE(file.save(quietFast()).isOk());
        std::filesystem::create_directories(dir / "settings.txt.new");
        const CFileResult failed = file.save(CGameSettings());
        EXPECT_FALSE(failed.isOk());
        EXPECT_EQ(failed.getFile(), "settings.txt.new");
        EXPECT_EQ(file.load().settings, quietFast());
    }
    {
        // No directory at all.
        TempDirectory dir("settings");
        EXPECT_FALSE(CSettingsFile((dir / "missing").string()).save(quietFast()).isOk());
    }
}

// A save killed after writing its new copy leaves the old file in place; the stray copy is ignored
// and the next save replaces it.
TEST(SettingsFile, AStrayNewCopyIsIgnored) {
    TempDirectory dir("settings");
    CSettingsFile file(dir.str());
    ASSERT_TRUE(file.save(quietFast()).isOk());
    writeFile(dir / "settings.txt.new", "music_volume=1");
    EXPECT_EQ(file.load().settings, quietFast());
    ASSERT_TRUE(file.save(CGameSettings()).isOk());
    EXPECT_EQ(file.load().settings, CGameSettings());
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.txt.new"));
}

}  // namespace
