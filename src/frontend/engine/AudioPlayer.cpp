/*
 * Keeps the state and the record of music and effects, and leaves the playing to the do... calls.
 * A public call updates the state first, then hands over to its do... call. Starts are written to
 * log_ and events_, pauses and resumes to events_ alone, stops to neither.
 */
#include "frontend/engine/AudioPlayer.h"

#include <algorithm>

namespace engine {

void AudioPlayer::logStart(const std::string& line) {
    log_.push_back(line);
    events_.push_back(line);
}

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    logStart("music " + path + (loop ? " loop" : ""));
    music_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
    doPlayMusic(path, loop);
}

void AudioPlayer::stopMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
    doStopMusic();
}

void AudioPlayer::pauseMusic() {
    if (!musicPlaying_ || musicPaused_) return;
    musicPaused_ = true;
    events_.push_back("pause " + music_);
    doPauseMusic();
}

// stopMusic clears the pause, so a resume after a stop does nothing.
void AudioPlayer::resumeMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    events_.push_back("resume " + music_);
    doResumeMusic();
}

int AudioPlayer::playEffect(const std::string& path, bool loop) {
    int id = nextId_++;
    logStart("effect " + std::to_string(id) + " " + path + (loop ? " loop" : ""));
    started_.push_back(id);
    doPlayEffect(id, path, loop);
    return id;
}

void AudioPlayer::stopEffect(int id) {
    if (id <= 0) return;
    started_.erase(std::remove(started_.begin(), started_.end(), id), started_.end());
    doStopEffect(id);
}

void AudioPlayer::stopAllEffects() {
    // Loops over a copy, because stopEffect erases from started_ and would invalidate the
    // iteration.
    auto ids = started_;
    for (int id : ids) stopEffect(id);
}

void AudioPlayer::setMusicVolume(int percent) {
    musicVolume_ = std::clamp(percent, 0, 100);
    doSetMusicVolume(musicVolume_);
}

void AudioPlayer::setEffectVolume(int percent) {
    effectVolume_ = std::clamp(percent, 0, 100);
    doSetEffectVolume(effectVolume_);
}

}  // namespace engine
