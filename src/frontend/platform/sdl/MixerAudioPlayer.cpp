#include "frontend/platform/sdl/MixerAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <iostream>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"

namespace platform {

namespace {

#if defined(__linux__)
// ALSA prints a paragraph of its own on a machine without a sound card before SDL gives up on it; we say it in
// one line instead. The library is the one SDL loads itself (same name, so the same copy), and the quiet
// handler is only installed while the device is probed.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void alsaSilent(const char*, int, const char*, int, const char*, ...) {}
class QuietAlsa {
public:
    QuietAlsa() {
        lib_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
        if (lib_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&alsaSilent);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's own messages again
        if (lib_) dlclose(lib_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using SetHandler = int (*)(AlsaErrorHandler);
    void* lib_ = nullptr;
    SetHandler setHandler_ = nullptr;
};
#else
struct QuietAlsa {};
#endif

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

MixerAudioPlayer::MixerAudioPlayer(engine::AssetFiles& files) : files_(files) {}

void MixerAudioPlayer::open() {
    if (tried_) return;
    tried_ = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    QuietAlsa quiet;
    open_ = openDevice();
    if (!open_) {
        std::string why = SDL_GetError();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = openDevice();
        std::cerr << "murkvale: no sound device (" << why << "); playing silently\n";
    }
    if (!open_) return;
    Mix_AllocateChannels(16);
    if (isMusicPlaying()) {
        doPlayMusic(currentMusic(), musicLoops_);
        if (isMusicPaused()) Mix_PauseMusic();
    }
}

MixerAudioPlayer::~MixerAudioPlayer() { shutdown(); }

void MixerAudioPlayer::shutdown() {
    tried_ = true;  // no device after this
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [p, m] : music_)
        if (m) Mix_FreeMusic(m);
    for (auto& [p, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    music_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Music* MixerAudioPlayer::music(const std::string& path) {
    if (!tried_) return nullptr;  // not remembered: it loads once the device is open
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    std::string full = files_.resolve(path);
    Mix_Music* m = open_ ? Mix_LoadMUS(full.c_str()) : nullptr;
    if (!m && open_ && engine::Director::exists()) engine::Director::get().reportMissingAsset(path, full);
    music_[path] = m;
    return m;
}

Mix_Chunk* MixerAudioPlayer::chunk(const std::string& path) {
    if (!tried_) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::string full = files_.resolve(path);
    Mix_Chunk* c = open_ ? Mix_LoadWAV(full.c_str()) : nullptr;
    if (!c && open_ && engine::Director::exists()) engine::Director::get().reportMissingAsset(path, full);
    chunks_[path] = c;
    return c;
}

void MixerAudioPlayer::doPreloadMusic(const std::string& path) { music(path); }

void MixerAudioPlayer::doPlayMusic(const std::string& path, bool loop) {
    musicLoops_ = loop;
    if (Mix_Music* m = music(path)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudioPlayer::doStopMusic() {
    if (open_) Mix_HaltMusic();
}
void MixerAudioPlayer::doPauseMusic() {
    if (open_) Mix_PauseMusic();
}
void MixerAudioPlayer::doResumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudioPlayer::doPlayEffect(int id, const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;
    auto old = idOnChannel_.find(channel);
    if (old != idOnChannel_.end()) channelOfId_.erase(old->second);
    idOnChannel_[channel] = id;
    channelOfId_[id] = channel;
}

void MixerAudioPlayer::doStopEffect(int id) {
    auto it = channelOfId_.find(id);
    if (it == channelOfId_.end()) return;
    // Only if that channel still plays this id: a finished effect's channel may carry a newer sound.
    if (idOnChannel_[it->second] == id) {
        Mix_HaltChannel(it->second);
        idOnChannel_.erase(it->second);
    }
    channelOfId_.erase(it);
}

bool MixerAudioPlayer::isEffectPlaying(int id) const {
    auto it = channelOfId_.find(id);
    return it != channelOfId_.end() && open_ && Mix_Playing(it->second);
}

}  // namespace platform
