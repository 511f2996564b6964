/*
 * Keeps one copy of the settings for the whole program and passes its volumes to the audio player.
 * Reads go through loadedState(), which loads the file on the first call and again when the
 * writable directory has changed. change() updates that copy first, then the audio, then the file,
 * so a failed write leaves the new values in force.
 */
#include "frontend/flow/GameSettings.h"

#include <cstdio>
#include <string>

#include "data/CSettingsFile.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Director.h"

namespace {

struct State {
    // Needed beside directory, because an empty directory is also a valid loaded state: defaults,
    // with no file behind them.
    bool loaded = false;
    std::string directory;
    CGameSettings settings;
    CFileResult problem;
};

State& state() {
    static State s;
    return s;
}

void setAudio(const CGameSettings& settings) {
    if (!engine::Director::exists()) {
        return;
    }
    engine::AudioPlayer& audio = engine::Director::get().audio();
    audio.setMusicVolume(settings.getMusicVolume());
    audio.setEffectVolume(settings.getEffectVolume());
}

State& loadedState() {
    State& s = state();
    const std::string directory =
        engine::Director::exists() ? engine::Director::get().files().writableDirectory() : std::string();
    if (s.loaded && s.directory == directory) {
        return s;
    }
    s = State{};
    // Set before the read, so a file that fails to load is reported once and not tried again on
    // the next call.
    s.loaded = true;
    s.directory = directory;
    if (directory.empty()) {
        return s;
    }
    const CSettingsFile::Loaded loaded = CSettingsFile(directory).load();
    s.settings = loaded.settings;
    s.problem = loaded.problem;
    if (!s.problem.isOk()) {
        std::fprintf(stderr, "murkvale: the settings could not be read, defaults used where needed: %s\n",
                     s.problem.describe().c_str());
    }
    setAudio(s.settings);
    return s;
}

}  // namespace

const CGameSettings& game_settings::current() { return loadedState().settings; }

double game_settings::battleSpeedFactor() { return current().battleSpeedFactor(); }

const CFileResult& game_settings::loadProblem() { return loadedState().problem; }

CFileResult game_settings::change(const CGameSettings& settings) {
    // Loading first settles the directory, so the next read finds it unchanged and does not
    // replace the new settings with the file's.
    State& s = loadedState();
    s.settings = settings;
    setAudio(settings);
    if (s.directory.empty()) {
        return CFileResult::failure(CSettingsFile::kFileName, 0, "there is no writable directory");
    }
    const CFileResult saved = CSettingsFile(s.directory).save(settings);
    if (saved.isOk()) {
        s.problem = CFileResult::success();
    } else {
        std::fprintf(stderr, "murkvale: the settings could not be saved: %s\n", saved.describe().c_str());
    }
    return saved;
}

// Needed even after loading, since loadedState() leaves the audio alone when it returns the copy
// it already has.
void game_settings::applyToAudio() { setAudio(loadedState().settings); }

void game_settings::forget() { state() = State{}; }
