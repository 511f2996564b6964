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
class MixerAudioPlayer : public engine::AudioPlayer {
public:
    explicit MixerAudioPlayer(engine::AssetFiles& files);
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
    bool open_ = false;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channelOfId_;  // effect id -> mixer channel
    std::map<int, int> idOnChannel_;  // mixer channel -> the id it plays
};

}  // namespace platform
