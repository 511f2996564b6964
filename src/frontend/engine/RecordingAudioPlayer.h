#pragma once

#include <set>

#include "frontend/engine/AudioPlayer.h"

namespace engine {

class AssetFiles;

// The headless audio: nothing is played, every call is recorded (the log of AudioPlayer) and the state of
// the music and effects is kept so tests can ask what would be playing. With the asset files given, a sound
// that does not exist is reported as a missing asset, as the real device would fail to load it.
class RecordingAudioPlayer : public AudioPlayer {
public:
    explicit RecordingAudioPlayer(const AssetFiles* files = nullptr) : files_(files) {}
    void setAssetFiles(const AssetFiles* files) { files_ = files; }
    bool isEffectPlaying(int id) const override { return playing_.count(id) > 0; }
    const std::set<std::string>& preloaded() const { return preloaded_; }

protected:
    void doPreloadMusic(const std::string& path) override {
        check(path);
        preloaded_.insert(path);
    }
    void doPlayMusic(const std::string& path, bool) override { check(path); }
    void doStopMusic() override {}
    void doPauseMusic() override {}
    void doResumeMusic() override {}
    void doPlayEffect(int id, const std::string& path, bool) override {
        check(path);
        playing_.insert(id);
    }
    void doStopEffect(int id) override { playing_.erase(id); }

private:
    void check(const std::string& path) const;
    const AssetFiles* files_;
    std::set<int> playing_;
    std::set<std::string> preloaded_;
};

}  // namespace engine
