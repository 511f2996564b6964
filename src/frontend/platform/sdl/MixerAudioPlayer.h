#pragma once

#include <map>
#include <string>

#include "frontend/engine/AudioPlayer.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {
class AssetFiles;
}

namespace platform {

// Audio through SDL_mixer: music (MP3, OGG, WAV) streamed and looped, effects (WAV) on mixing channels.
// Without a sound card it falls back to SDL's dummy driver (silent) with one line on stderr.
// The device is opened by open(), not by the constructor, so a window can show its first frame before the
// device is probed; music asked for before that starts when the device opens, effects are dropped.
class MixerAudioPlayer : public engine::AudioPlayer {
public:
    explicit MixerAudioPlayer(engine::AssetFiles& files);
    // Opens the device (once; later calls do nothing) and starts the music asked for so far.
    void open();
    ~MixerAudioPlayer() override;
    MixerAudioPlayer(const MixerAudioPlayer&) = delete;
    MixerAudioPlayer& operator=(const MixerAudioPlayer&) = delete;

    bool isOpen() const { return open_; }
    bool isEffectPlaying(int id) const override;
    void shutdown() override;

protected:
    void doPreloadMusic(const std::string& path) override;
    void doPlayMusic(const std::string& path, bool loop) override;
    void doStopMusic() override;
    void doPauseMusic() override;
    void doResumeMusic() override;
    void doPlayEffect(int id, const std::string& path, bool loop) override;
    void doStopEffect(int id) override;
    void doSetMusicVolume(int percent) override;
    void doSetEffectVolume(int percent) override;

private:
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    engine::AssetFiles& files_;
    bool tried_ = false;  // open() has run
    bool open_ = false;
    bool musicLoops_ = true;  // how the current music was asked for, to start it on open()
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channelOfId_;  // effect id -> mixer channel
    std::map<int, int> idOnChannel_;  // mixer channel -> the id it plays
};

}  // namespace platform
