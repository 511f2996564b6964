#pragma once

#include <memory>
#include <string>

#include <SDL_rect.h>

#include "frontend/engine/Vec2.h"
#include "frontend/platform/Backend.h"
#include "frontend/platform/sdl/GpuCanvas.h"
#include "frontend/platform/sdl/MixerAudioPlayer.h"

struct SDL_Keysym;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// A resizable desktop window. Frames are drawn by the GPU canvas with SDL's accelerated renderer, at the
// window's pixel size on high-density screens, where the display renders on a GPU (CanvasChoice::Automatic;
// display_gpu::rendersOnGpu) or when asked to (Gpu). Otherwise (Software, a display without a GPU, or no
// accelerated renderer) they are drawn into a surface of the requested window size (the same drawing as headless) and copied to
// the window's surface without OpenGL (through SDL's software renderer where there is no such surface).
// Either way a resized window only scales the picture, letterboxed: every screen keeps laying out for the
// requested size, and the mouse is mapped back to the frame. With vsync the accelerated renderer shows each
// frame at the display's refresh. The mouse is the finger; Escape (and the Android back key) is the back
// key; losing focus or being minimised is the background. In the browser the window is the page's canvas, whose
// pixel size the page chooses (its CSS size times the screen's pixel ratio) and which the page shows scaled.
class SdlBackend : public Backend {
public:
    enum class CanvasChoice { Automatic, Gpu, Software };
    SdlBackend(engine::Size window, engine::AssetFiles& files, CanvasChoice choice, bool vsync = true);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ok() const { return frame_ != nullptr || gpu_ != nullptr; }
    // The frame surface of the software canvas; null when the GPU canvas draws.
    SDL_Surface* renderer() override { return frame_; }
    engine::Canvas* canvas() override;
    GpuCanvas* gpuCanvas() const { return gpu_.get(); }
    // "the GPU canvas (opengl renderer, vsync)", "the software canvas (window surface)" ..., for --timing.
    std::string drawingName() const;
    // Presenting waits for the display's refresh.
    bool waitsForVsync() const override { return vsync_; }
    engine::Size windowSize() const override { return size_; }
    engine::AudioPlayer& audio() override { return *audio_; }
    void present() override;
    // Opens the sound device; until then music and effects are only noted. Called once the first frame is shown.
    void openAudio();
    bool pumpEvents(engine::Director& director) override;
    bool isHeadless() const override { return false; }
    // What the window shows: the frame drawn once more by the window's renderer and read back from it
    // (at the requested window size), or the window surface as last presented.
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
    // The area toFrame maps the mouse through, for a window of that size: the whole frame when a renderer
    // with a logical size (the GPU canvas, SDL's software renderer) has already mapped the mouse to frame
    // points, the letterboxed shownArea for the window surface.
    static SDL_Rect mouseArea(bool rendererMapsMouse, engine::Size frame, int windowW, int windowH);
    // Scripted runs keep running when the window loses focus.
    void setIgnoreFocus(bool ignore) { ignoreFocus_ = ignore; }

private:
    engine::Size size_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* shown_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    std::unique_ptr<GpuCanvas> gpu_;
    bool vsync_ = false;
    std::unique_ptr<MixerAudioPlayer> audio_;
    bool mouseDown_ = false;
    bool ignoreFocus_ = false;
};

}  // namespace platform
