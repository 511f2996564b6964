#pragma once

#include <string>

namespace engine {
class AudioPlayer;
}

// Plays the game's music and sound effects. Every name is taken relative to "sfx/". The id of the last
// effect and the id of the walking sound are kept apart, so stopping one never stops the other.
class soundManager {
public:
    soundManager();
    // Also preloads "sfx/" + musicFile as the background music.
    explicit soundManager(const std::string& musicFile);
    // For tests: a given audio service instead of the director's.
    explicit soundManager(engine::AudioPlayer& audio);

    void playBGMusic(const std::string& name);  // looping
    void stopBGMusic();                         // stays loaded
    void playSFX(const std::string& name, bool loop = false);
    void stopSFX();                             // the last effect played with playSFX
    void playWalkSFX();                         // "sfx/walk.wav", looping
    void stopWalkSFX();

    int lastSfxId() const { return lastSfx_; }
    int walkSfxId() const { return walk_; }

    static constexpr const char* kFolder = "sfx/";

private:
    engine::AudioPlayer* audio_;
    int lastSfx_ = 0;
    int walk_ = 0;
};
