#pragma once

#include <string>
#include <vector>

namespace engine {

// Background music and sound effects. Paths are asset paths ("sfx/walk.wav"). Every start is written to a
// log (both back ends), which scripts save with `sounds FILE`:
//   music sfx/dungeon.mp3 loop
//   effect 3 sfx/walk.wav loop
// Effect ids are positive and never reused, so stopping an old id never stops a newer sound.
// A second log, eventLog(), also has a line for every pause and resume of the music ("pause sfx/dungeon.mp3",
// "resume sfx/dungeon.mp3"), which is what a script's `sounds` file shows.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    void preloadMusic(const std::string& path) { doPreloadMusic(path); }
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    int playEffect(const std::string& path, bool loop);  // the new effect's id
    void stopEffect(int id);
    void stopAllEffects();
    // Loudness in percent (0..100, clamped; 100 is the device's full volume), kept across tracks and
    // effects until changed. Both back ends keep the numbers, so headless scripts can check them.
    void setMusicVolume(int percent);
    void setEffectVolume(int percent);
    int musicVolume() const { return musicVolume_; }
    int effectVolume() const { return effectVolume_; }
    // Releases the device; further calls only log.
    virtual void shutdown() {}

    const std::vector<std::string>& startedLog() const { return log_; }
    const std::vector<std::string>& eventLog() const { return events_; }
    const std::string& currentMusic() const { return music_; }
    bool isMusicPlaying() const { return musicPlaying_; }
    bool isMusicPaused() const { return musicPaused_; }
    // A looping effect plays until stopped; a single effect counts as playing until stopped or replaced by
    // the device's own end (the recorder never ends them).
    virtual bool isEffectPlaying(int id) const = 0;

protected:
    virtual void doPreloadMusic(const std::string& path) = 0;
    virtual void doPlayMusic(const std::string& path, bool loop) = 0;
    virtual void doStopMusic() = 0;
    virtual void doPauseMusic() = 0;
    virtual void doResumeMusic() = 0;
    virtual void doPlayEffect(int id, const std::string& path, bool loop) = 0;
    virtual void doStopEffect(int id) = 0;
    virtual void doSetMusicVolume(int /*percent*/) {}
    virtual void doSetEffectVolume(int /*percent*/) {}

private:
    void logStart(const std::string& line);
    std::vector<std::string> log_;
    std::vector<std::string> events_;
    std::vector<int> started_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    int nextId_ = 1;
    int musicVolume_ = 100;
    int effectVolume_ = 100;
};

}  // namespace engine
