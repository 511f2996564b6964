/*
 * Passes music and effect requests to one audio service, adding the folder to each name and
 * keeping the ids needed to stop effects later.
 */
#include "frontend/ui/soundManager.h"

#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Director.h"

soundManager::soundManager() : audio_(&engine::Director::get().audio()) {}

// The default constructor runs first, so audio_ is set before the preload uses it.
soundManager::soundManager(const std::string& musicFile) : soundManager() {
    audio_->preloadMusic(kFolder + musicFile);
}

// Only the address is kept, so the service must outlive this object.
soundManager::soundManager(engine::AudioPlayer& audio) : audio_(&audio) {}

void soundManager::playBGMusic(const std::string& name) { audio_->playMusic(kFolder + name, true); }

void soundManager::stopBGMusic() { audio_->stopMusic(); }

void soundManager::playSFX(const std::string& name, bool loop) { lastSfx_ = audio_->playEffect(kFolder + name, loop); }

void soundManager::stopSFX() {
    audio_->stopEffect(lastSfx_);
    lastSfx_ = 0;
}

void soundManager::playWalkSFX() {
    // One walking sound at a time: a second call restarts it rather than leaving the first one looping.
    if (walk_) audio_->stopEffect(walk_);
    // The folder is made a string first, because two character pointers cannot be joined with +.
    walk_ = audio_->playEffect(std::string(kFolder) + "walk.wav", true);
}

void soundManager::stopWalkSFX() {
    audio_->stopEffect(walk_);
    walk_ = 0;
}
