#pragma once

#include <memory>

#include <SDL_rect.h>

#include "frontend/engine/Vec2.h"
#include "frontend/platform/Backend.h"
#include "frontend/platform/sdl/MixerAudioPlayer.h"

struct SDL_Keysym;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// A resizable desktop window. Frames are drawn into a surface of the requested window size (the same
// drawing as headless) and copied to the window's surface (SDL's renderer where there is none, or with
// --software), scaled to the window: a resized window only scales the picture, every screen keeps laying
// out for the requested size. The mouse is the
// finger; Escape (and the Android back key) is the back key; losing focus or being minimised is the
// background.
class SdlBackend : public Backend {
public:
    SdlBackend(engine::Size window, engine::AssetFiles& files, bool softwareRenderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ok() const { return frame_ != nullptr; }
    SDL_Surface* renderer() override { return frame_; }
    engine::Size windowSize() const override { return size_; }
    engine::AudioPlayer& audio() override { return *audio_; }
    void present() override;
    // Opens the sound device; until then music and effects are only noted. Called once the first frame is shown.
    void openAudio();
    bool pumpEvents(engine::Director& director) override;
    bool isHeadless() const override { return false; }
    // What the window shows: the frame as the window's renderer drew it, read back from the renderer.
    bool saveScreenshot(const std::string& path, std::string* error) override;
    // Opens or closes desktop text input (the on-screen keyboard on phones).
    void setTextInput(bool on);
    // False for SDL's video drivers that show no window (offscreen, dummy): with one of them the
    // back end refuses to start, saying so on stderr.
    static bool isVisibleVideoDriver(const char* name);
    // Escape on the desktop; the back key of an Android device, which SDL reports as AC Back.
    static bool isBackKey(const SDL_Keysym& key);
    // Where the frame is shown in a window of that size (pixels, y down): as large as fits, centred, the
    // rest black.
    static SDL_Rect shownArea(int frameW, int frameH, int windowW, int windowH);
    // A mouse position in the window (y down) as a point of the frame (points, origin bottom left), for
    // the frame shown at `shown`; outside the frame when the mouse is on a black bar.
    static engine::Vec2 toFrame(int x, int y, const SDL_Rect& shown, engine::Size frame);
    // Scripted runs keep running when the window loses focus.
    void setIgnoreFocus(bool ignore) { ignoreFocus_ = ignore; }

private:
    engine::Size size_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* shown_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    std::unique_ptr<MixerAudioPlayer> audio_;
    bool mouseDown_ = false;
    bool ignoreFocus_ = false;
};

}  // namespace platform
