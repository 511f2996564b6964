// The audio player's volumes as scripts see them, and the director's call when the game goes to the
// background.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/platform/headless/ScriptRunner.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class Volumes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runLayer();
    }
    int run(const std::string& text) {
        platform::ScriptRunner runner(director(), *backend_);
        const int rc = runner.runText(text, "t.txt");
        error = runner.error();
        return rc;
    }
    std::string error;
};

TEST_F(Volumes, AreClampedKeptAcrossTracksAndCheckedByScripts) {
    AudioPlayer& audio = director().audio();
    EXPECT_EQ(run("expect-volume music 100\nexpect-volume effects 100\n"), 0) << error;
    audio.setMusicVolume(140);
    audio.setEffectVolume(-20);
    audio.playMusic("sfx/music.mp3", true);
    EXPECT_EQ(run("expect-volume music 100\nexpect-volume effects 0\n"), 0) << error;
    audio.setMusicVolume(30);
    audio.playMusic("sfx/music.mp3", true);
    EXPECT_EQ(audio.musicVolume(), 30);
    const struct {
        const char* script;
        const char* mentions;
    } failures[] = {
        {"expect-volume music 40\n", "t.txt:1: the music volume is 30, expected 40"},
        {"expect-volume effects 10\n", "the effects volume is 0, expected 10"},
        {"expect-volume sound 10\n", "usage: expect-volume music|effects PERCENT"},
        {"expect-volume music\n", "usage: expect-volume"},
        {"expect-volume music loud\n", "usage: expect-volume"},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(run(f.script), 1) << f.script;
        EXPECT_NE(error.find(f.mentions), std::string::npos) << f.script << " gave: " << error;
    }
}

// Once per trip to the background, after the music paused (a save there must not race the music),
// from the script runner's step as from the window.
TEST_F(Volumes, TheBackgroundHookRunsOncePerTripAfterTheMusicPaused) {
    AudioPlayer& audio = director().audio();
    audio.playMusic("sfx/music.mp3", true);
    std::vector<bool> pausedWhenCalled;
    director().backgroundHook = [&] { pausedWhenCalled.push_back(audio.isMusicPaused()); };
    director().enterBackground();
    director().enterBackground();
    director().enterForeground();
    EXPECT_EQ(pausedWhenCalled, std::vector<bool>{true});
    EXPECT_EQ(run("background\nforeground\nforeground\nbackground\n"), 0) << error;
    EXPECT_EQ(pausedWhenCalled.size(), 3u);
    director().enterForeground();
    director().backgroundHook = nullptr;
    director().enterBackground();  // no hook: nothing to call
    EXPECT_EQ(pausedWhenCalled.size(), 3u);
}

}  // namespace
