#include "frontend/platform/sdl/MixerAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <iostream>
#include <type_traits>

#if defined(__linux__) || defined(MURKVALE_LOAD_MIXER)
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
    // The handler goes back before the library handle is released, since setHandler_ points into
    // that library.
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

// The sound library's functions. Where the build says so (MURKVALE_LOAD_MIXER) the library is loaded when
// the device is opened, after the first frame, instead of with the program: it brings some twenty
// libraries of its own (codecs, a synthesiser, their helpers) whose loading would delay the title.
struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
};

// The library, loaded on the first call (and kept); null with the reason when it cannot be had.
const MixerLibrary* mixerLibrary(std::string* why) {
    static MixerLibrary lib;
    static bool tried = false;
    static bool ok = false;
    static std::string failure;
    if (!tried) {
        tried = true;
#if defined(MURKVALE_LOAD_MIXER)
        void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        ok = handle != nullptr;
        if (!ok) failure = dlerror();
        auto get = [&](auto& fn, const char* name) {
            if (!ok) return;
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            if (!fn) {
                ok = false;
                failure = std::string("the sound library has no ") + name;
            }
        };
#define MV_MIXER_FN(name) get(lib.name, "Mix_" #name)
#else
        ok = true;
#define MV_MIXER_FN(name) lib.name = &Mix_##name
#endif
        MV_MIXER_FN(Init);
        MV_MIXER_FN(Quit);
        MV_MIXER_FN(OpenAudio);
        MV_MIXER_FN(CloseAudio);
        MV_MIXER_FN(AllocateChannels);
        MV_MIXER_FN(LoadMUS);
        MV_MIXER_FN(FreeMusic);
        MV_MIXER_FN(PlayMusic);
        MV_MIXER_FN(HaltMusic);
        MV_MIXER_FN(PauseMusic);
        MV_MIXER_FN(ResumeMusic);
        MV_MIXER_FN(LoadWAV_RW);
        MV_MIXER_FN(FreeChunk);
        MV_MIXER_FN(PlayChannelTimed);
        MV_MIXER_FN(HaltChannel);
        MV_MIXER_FN(Playing);
        MV_MIXER_FN(VolumeMusic);
        MV_MIXER_FN(Volume);
#undef MV_MIXER_FN
    }
    if (!ok && why) *why = failure;
    return ok ? &lib : nullptr;
}

// Only called once the device is open, so the library is there.
const MixerLibrary& mix() { return *mixerLibrary(nullptr); }

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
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
    std::string missing;
    if (!mixerLibrary(&missing)) {
        std::cerr << "murkvale: no sound library (" << missing << "); playing silently\n";
        return;
    }
    mix().Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    [[maybe_unused]] QuietAlsa quiet;
    open_ = openDevice();
    if (!open_) {
        std::string why = SDL_GetError();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = openDevice();
        std::cerr << "murkvale: no sound device (" << why << "); playing silently\n";
    }
    if (!open_) return;
    mix().AllocateChannels(16);
    doSetMusicVolume(musicVolume());
    doSetEffectVolume(effectVolume());
    if (isMusicPlaying()) {
        doPlayMusic(currentMusic(), musicLoops_);
        if (isMusicPaused()) mix().PauseMusic();
    }
}

MixerAudioPlayer::~MixerAudioPlayer() { shutdown(); }

void MixerAudioPlayer::shutdown() {
    tried_ = true;  // no device after this
    if (!open_) return;
    mix().HaltChannel(-1);
    mix().HaltMusic();
    for (auto& [p, m] : music_)
        if (m) mix().FreeMusic(m);
    for (auto& [p, c] : chunks_)
        if (c) mix().FreeChunk(c);
    music_.clear();
    chunks_.clear();
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Music* MixerAudioPlayer::music(const std::string& path) {
    if (!tried_) return nullptr;  // not remembered: it loads once the device is open
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    std::string full = files_.resolve(path);
    Mix_Music* m = open_ ? mix().LoadMUS(full.c_str()) : nullptr;
    if (!m && open_ && engine::Director::exists()) engine::Director::get().reportMissingAsset(path, full);
    music_[path] = m;
    return m;
}

Mix_Chunk* MixerAudioPlayer::chunk(const std::string& path) {
    if (!tried_) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::string full = files_.resolve(path);
    Mix_Chunk* c = open_ ? mix().LoadWAV_RW(SDL_RWFromFile(full.c_str(), "rb"), 1) : nullptr;
    if (!c && open_ && engine::Director::exists()) engine::Director::get().reportMissingAsset(path, full);
    chunks_[path] = c;
    return c;
}

void MixerAudioPlayer::doPreloadMusic(const std::string& path) { music(path); }

void MixerAudioPlayer::doPlayMusic(const std::string& path, bool loop) {
    musicLoops_ = loop;
    if (Mix_Music* m = music(path)) {
        mix().PlayMusic(m, loop ? -1 : 1);
        doSetMusicVolume(musicVolume());  // some SDL_mixer versions reset it when a track starts
    }
}

void MixerAudioPlayer::doSetMusicVolume(int percent) {
    if (open_) mix().VolumeMusic(percent * MIX_MAX_VOLUME / 100);
}

void MixerAudioPlayer::doSetEffectVolume(int percent) {
    if (open_) mix().Volume(-1, percent * MIX_MAX_VOLUME / 100);  // every channel
}

void MixerAudioPlayer::doStopMusic() {
    if (open_) mix().HaltMusic();
}
void MixerAudioPlayer::doPauseMusic() {
    if (open_) mix().PauseMusic();
}
void MixerAudioPlayer::doResumeMusic() {
    if (open_) mix().ResumeMusic();
}

void MixerAudioPlayer::doPlayEffect(int id, const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    int channel = mix().PlayChannelTimed(-1, c, loop ? -1 : 0, -1);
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
        mix().HaltChannel(it->second);
        idOnChannel_.erase(it->second);
    }
    channelOfId_.erase(it);
}

bool MixerAudioPlayer::isEffectPlaying(int id) const {
    auto it = channelOfId_.find(id);
    return it != channelOfId_.end() && open_ && mix().Playing(it->second);
}

}  // namespace platform
