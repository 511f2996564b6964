// The sound manager over the recorded audio of the headless back end.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "frontend/ui/soundManager.h"

using enginetest::EngineTest;

namespace {

class Sounds : public EngineTest {};

TEST_F(Sounds, TheWalkingSoundAndTheLastEffectAreKeptApart) {
    soundManager sm;
    sm.playWalkSFX();
    // Each start leaves its id with the manager: one for the walk, one for the latest effect. The
    // ids must differ for the two stop calls to act separately.
    sm.playSFX("hit.wav");
    int walk = sm.walkSfxId(), hit = sm.lastSfxId();
    ASSERT_NE(walk, hit);
    sm.stopWalkSFX();
    EXPECT_FALSE(audio().isEffectPlaying(walk));
    EXPECT_TRUE(audio().isEffectPlaying(hit)) << "stopping the walk leaves the combat sound";

    sm.playWalkSFX();
    // Read again after the restart, because the id taken earlier belongs to the walk that was
    // stopped above.
    walk = sm.walkSfxId();
    sm.stopSFX();
    EXPECT_FALSE(audio().isEffectPlaying(hit));
    EXPECT_TRUE(audio().isEffectPlaying(walk)) << "stopping the effect leaves the walk";
    sm.stopSFX();  // nothing left to stop: harmless
    EXPECT_TRUE(audio().isEffectPlaying(walk));
}

TEST_F(Sounds, EveryNameIsUnderSfxAndEveryStartIsLoggedInOrder) {
    soundManager sm("dungeon.mp3");
    EXPECT_TRUE(audio().preloaded().count("sfx/dungeon.mp3"));
    sm.playBGMusic("dungeon.mp3");
    sm.playSFX("door.wav", true);
    sm.playWalkSFX();
    sm.stopBGMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "sfx/dungeon.mp3") << "stays loaded";
    // Only starts are logged, so stopBGMusic adds no entry. Effects and walks share one numbering
    // (1, then 2), music carries no number, and the true passed to playSFX shows up as "loop".
    EXPECT_EQ(audio().startedLog(), (std::vector<std::string>{"music sfx/dungeon.mp3 loop", "effect 1 sfx/door.wav loop",
                                                              "effect 2 sfx/walk.wav loop"}));
}

TEST_F(Sounds, ASecondWalkDoesNotLeaveTheFirstLoopingForever) {
    soundManager sm;
    sm.playWalkSFX();
    int first = sm.walkSfxId();
    // A manager holds one walk id. Starting again has to stop the old loop first, or its id would
    // be overwritten and no later stopWalkSFX could reach it.
    sm.playWalkSFX();
    EXPECT_FALSE(audio().isEffectPlaying(first));
    sm.stopWalkSFX();
    EXPECT_FALSE(audio().isEffectPlaying(sm.walkSfxId()));
}

TEST_F(Sounds, TwoManagersShareTheDeviceButNotTheirIds) {
    soundManager combat, floor;
    combat.playSFX("slash.wav");
    floor.playWalkSFX();
    // Both managers play through one device, so a stop must go by the manager's own id and not
    // silence whatever effect is running.
    floor.stopSFX();  // this manager played no effect
    EXPECT_TRUE(audio().isEffectPlaying(combat.lastSfxId()));
    combat.stopWalkSFX();
    EXPECT_TRUE(audio().isEffectPlaying(floor.walkSfxId()));
}

}  // namespace

namespace {

TEST_F(Sounds, HeadlessRunsReportSoundFilesThatDoNotExist) {
    audio().setAssetFiles(files_.get());
    std::filesystem::create_directories(enginetest::testAssetRoot() + "/sfx");
    // Four bytes are enough because only the file's presence matters here. The temporary stream
    // closes at the end of the statement, so the file is on disk before the walk starts.
    std::ofstream(enginetest::testAssetRoot() + "/sfx/walk.wav") << "RIFF";
    soundManager sm;
    sm.playWalkSFX();
    EXPECT_TRUE(director().takeAssetErrors().empty());
    // The folder inside the name is kept behind the sfx/ prefix, and the missing file is reported
    // without stopping the start from being logged.
    sm.playSFX("Trap/nothing.wav");
    auto errors = director().takeAssetErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sfx/Trap/nothing.wav"), std::string::npos);
    EXPECT_EQ(audio().startedLog().size(), 2u) << "still recorded";
}

}  // namespace
