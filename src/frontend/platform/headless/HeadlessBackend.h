#pragma once

#include "frontend/engine/RecordingAudioPlayer.h"
#include "frontend/platform/Backend.h"

struct SDL_Surface;

namespace platform {

// No window and no audio device: frames are drawn into an offscreen surface and audio calls are
// recorded. Needs no display.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(engine::Size window = {960, 640});
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    bool ok() const { return surface_ != nullptr; }
    SDL_Surface* renderer() override { return surface_; }
    engine::Size windowSize() const override { return size_; }
    engine::AudioPlayer& audio() override { return audio_; }
    engine::RecordingAudioPlayer& recorder() { return audio_; }
    void present() override {}
    bool pumpEvents(engine::Director&) override { return true; }
    bool isHeadless() const override { return true; }
    SDL_Surface* surface() const { return surface_; }

private:
    engine::Size size_;
    SDL_Surface* surface_ = nullptr;
    engine::RecordingAudioPlayer audio_;
};

}  // namespace platform
