// The window's sound device opens after the first frame: what the title asked for before that must play.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/engine/AssetFiles.h"
#include "frontend/platform/sdl/MixerAudioPlayer.h"

namespace {

// Two seconds of 8 kHz mono 8-bit silence: long enough to be still playing when looked at.
void writeSilence(const std::filesystem::path& path) {
    const std::uint32_t samples = 16000;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(8000);   // rate
    u32(8000);   // bytes per second
    u16(1);      // block
    u16(8);      // bits
    out.write("data", 4);
    u32(samples);
    std::vector<char> quiet(samples, static_cast<char>(0x80));
    out.write(quiet.data(), samples);
}

class DeferredAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = std::filesystem::temp_directory_path() / ("mv-deferred-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "sfx");
        writeSilence(dir_ / "sfx" / "title.wav");
        writeSilence(dir_ / "sfx" / "hit.wav");
        files_ = std::make_unique<engine::AssetFiles>(dir_.string(), (dir_ / "data").string());
    }
    void TearDown() override {
        files_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::unique_ptr<engine::AssetFiles> files_;
};

TEST_F(DeferredAudio, WhatWasAskedBeforeTheDeviceOpenedIsWhatPlaysOnceItIs) {
    struct Case {
        const char* name;
        std::function<void(platform::MixerAudioPlayer&)> beforeOpen;
        bool playing;
        bool paused;
    };
    const std::vector<Case> cases = {
        {"looping music", [](auto& a) { a.playMusic("sfx/title.wav", true); }, true, false},
        {"music played once", [](auto& a) { a.playMusic("sfx/title.wav", false); }, true, false},
        {"preloaded, then played",
         [](auto& a) {
             a.preloadMusic("sfx/title.wav");
             a.playMusic("sfx/title.wav", true);
         },
         true, false},
        {"paused (the game went to the background)",
         [](auto& a) {
             a.playMusic("sfx/title.wav", true);
             a.pauseMusic();
         },
         true, true},
        {"stopped", [](auto& a) {
             a.playMusic("sfx/title.wav", true);
             a.stopMusic();
         },
         false, false},
        {"nothing asked", [](auto&) {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MixerAudioPlayer audio(*files_);
        c.beforeOpen(audio);
        audio.open();
        ASSERT_TRUE(audio.isOpen()) << SDL_GetError();
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.playing);
        // The mixer keeps its pause flag when nothing plays, so it only says something about playing music.
        if (c.playing) {
            EXPECT_EQ(Mix_PausedMusic() != 0, c.paused);
        }
        audio.open();  // a second call changes nothing
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.playing);
        // Effects asked for now play, and are told apart from the ones before the device opened.
        int hit = audio.playEffect("sfx/hit.wav", false);
        EXPECT_TRUE(audio.isEffectPlaying(hit));
        audio.shutdown();
    }
}

TEST_F(DeferredAudio, AnEffectBeforeTheDeviceOpenedIsDroppedNotKeptAsMissing) {
    platform::MixerAudioPlayer audio(*files_);
    int early = audio.playEffect("sfx/hit.wav", false);
    EXPECT_FALSE(audio.isEffectPlaying(early));
    audio.open();
    ASSERT_TRUE(audio.isOpen()) << SDL_GetError();
    EXPECT_FALSE(audio.isEffectPlaying(early));
    // The same file loads now: the early call did not leave it marked as unreadable.
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("sfx/hit.wav", false)));
    audio.shutdown();
    EXPECT_EQ(audio.startedLog(), (std::vector<std::string>{"effect 1 sfx/hit.wav", "effect 2 sfx/hit.wav"}));
}

}  // namespace
