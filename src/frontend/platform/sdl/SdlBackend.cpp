#include "frontend/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

#include "frontend/engine/Director.h"
#include "frontend/engine/PngFile.h"
#include "frontend/engine/TtfLibrary.h"
#include "frontend/platform/sdl/DisplayGpu.h"
#include "frontend/platform/web/WebPage.h"

namespace platform {

SdlBackend::SdlBackend(engine::Size window, engine::AssetFiles& files, CanvasChoice choice, bool vsync)
    : size_(window) {
    // The software canvas draws every pixel itself, so then the window only has to show one picture per
    // frame. SDL's window surface does that without OpenGL; left to itself SDL would open a GL context just
    // to decide how to back that surface, which costs more start-up time and memory than the whole title
    // screen. The accelerated renderer of the GPU canvas is not concerned by this.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "murkvale: cannot open the display: " << SDL_GetError() << "\n";
        return;
    }
    // SDL quietly falls back to a driver that draws nowhere when the display cannot be opened; in
    // window mode that would be a game nobody sees and nobody can end (--headless is the invisible mode).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!isVisibleVideoDriver(driver)) {
        std::cerr << "murkvale: the display cannot be used: SDL chose the \"" << (driver ? driver : "")
                  << "\" video driver, which shows nothing (is DISPLAY or WAYLAND_DISPLAY set? "
                  << "--headless runs without a window)\n";
        return;
    }
    int w = static_cast<int>(window.width), h = static_cast<int>(window.height);
#ifdef __EMSCRIPTEN__
    // In the browser the window is the page's canvas and its size is the canvas's pixel size: the page asks for
    // its CSS size times the screen's pixel ratio (tools/web/shell.html) and sizes the canvas on the page itself,
    // so the game lays out for the screen's real pixels. SDL must then neither scale it again for the pixel
    // ratio nor take the CSS size for the window's.
    const Uint32 flags = 0;
#else
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    window_ = SDL_CreateWindow("Murkvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        std::cerr << "murkvale: cannot open a window: " << SDL_GetError() << "\n";
        return;
    }
    const bool useGpu = choice == CanvasChoice::Gpu ||
                        (choice == CanvasChoice::Automatic && display_gpu::rendersOnGpu(window_));
    if (useGpu) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (renderer_) {
            SDL_RendererInfo info;
            vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            SDL_RenderSetLogicalSize(renderer_, w, h);
            gpu_ = std::make_unique<GpuCanvas>(renderer_, window);
        }
    }
    if (!gpu_) {
        // The software canvas: its frame copied to the window's surface, or shown through SDL's software
        // renderer where the platform has no such surface.
        if (SDL_GetWindowSurface(window_) == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) {
                std::cerr << "murkvale: cannot create a renderer: " << SDL_GetError() << "\n";
                return;
            }
            SDL_RenderSetLogicalSize(renderer_, w, h);
            shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!shown_) {
                std::cerr << "murkvale: cannot create the frame: " << SDL_GetError() << "\n";
                return;
            }
        }
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!frame_) {
            std::cerr << "murkvale: cannot create the frame: " << SDL_GetError() << "\n";
            return;
        }
        SDL_FillRect(frame_, nullptr, 0xFF000000u);
        SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);  // shown as it is, a copy and not a blend
    }
    SDL_StopTextInput();
    // The sound device is opened after the first frame is shown (openAudio): probing it can take longer
    // than everything else before the title.
    audio_ = std::make_unique<MixerAudioPlayer>(files);
}

void SdlBackend::openAudio() {
    if (audio_) audio_->open();
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    if (frame_) SDL_FreeSurface(frame_);
    gpu_.reset();  // before the renderer, which frees the images' copies
    if (shown_) SDL_DestroyTexture(shown_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    engine::TtfLibrary::quitIfLoaded();
    SDL_Quit();
}

engine::Canvas* SdlBackend::canvas() { return gpu_.get(); }

std::string SdlBackend::drawingName() const {
    SDL_RendererInfo info;
    std::string shownBy = !renderer_                                       ? "window surface"
                          : SDL_GetRendererInfo(renderer_, &info) == 0 ? std::string(info.name) + " renderer"
                                                                           : "no renderer";
    return std::string(gpu_ ? "the GPU canvas (" : "the software canvas (") + shownBy + (vsync_ ? ", vsync)" : ")");
}

namespace {
void copyRows(SDL_Surface* from, SDL_Surface* to) {
    if (SDL_MUSTLOCK(to)) SDL_LockSurface(to);
    const auto* src = static_cast<const Uint8*>(from->pixels);
    auto* dst = static_cast<Uint8*>(to->pixels);
    const size_t row = static_cast<size_t>(from->w) * 4;
    for (int y = 0; y < from->h; ++y) std::memcpy(dst + y * to->pitch, src + y * from->pitch, row);
    if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
}
}  // namespace

SDL_Rect SdlBackend::shownArea(int frameW, int frameH, int windowW, int windowH) {
    if (frameW * windowH > windowW * frameH) {
        int h = windowW * frameH / frameW;
        return {0, (windowH - h) / 2, windowW, h};
    }
    int w = windowH * frameW / frameH;
    return {(windowW - w) / 2, 0, w, windowH};
}

engine::Vec2 SdlBackend::toFrame(int x, int y, const SDL_Rect& shown, engine::Size frame) {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (shown.w > 0 && shown.h > 0) {
        fx = (fx - static_cast<float>(shown.x)) * frame.width / static_cast<float>(shown.w);
        fy = (fy - static_cast<float>(shown.y)) * frame.height / static_cast<float>(shown.h);
    }
    return {fx, frame.height - fy};
}

SDL_Rect SdlBackend::mouseArea(bool rendererMapsMouse, engine::Size frame, int windowW, int windowH) {
    const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
    // With a logical size SDL's renderer letterboxes the picture itself and reports the mouse in frame
    // points already (a black bar lies outside 0..size); the window surface is letterboxed by present().
    if (rendererMapsMouse) return {0, 0, w, h};
    return shownArea(w, h, windowW, windowH);
}

void SdlBackend::present() {
    if (gpu_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    if (!renderer_) {
        // The window surface is remade by SDL after a resize, so it is asked for every frame.
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target) return;
        const Uint32 format = target->format->format;
        if (target->w == frame_->w && target->h == frame_->h &&
            (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)) {
            // The usual desktop surface has the frame's byte layout (its fourth byte unused): rows are copied,
            // which is several times faster than SDL's general converting blit.
            copyRows(frame_, target);
        } else if (target->w == frame_->w && target->h == frame_->h) {
            SDL_BlitSurface(frame_, nullptr, target, nullptr);
        } else {
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
            SDL_Rect to = shownArea(frame_->w, frame_->h, target->w, target->h);
            SDL_BlitScaled(frame_, nullptr, target, &to);
        }
        SDL_UpdateWindowSurface(window_);
        return;
    }
    SDL_UpdateTexture(shown_, nullptr, frame_->pixels, frame_->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::saveScreenshot(const std::string& path, std::string* error) {
    if (!renderer_) {
        // What the window surface holds after the last present.
        present();
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        SDL_Surface* shot = shown ? SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        bool ok = false;
        if (shot) ok = engine::png_file::save(shot, path, error);
        else if (error) *error = SDL_GetError();
        if (shot) SDL_FreeSurface(shot);
        return ok;
    }
    // What was shown is gone once presented: draw the frame again into the renderer and read it back
    // before presenting it.
    if (gpu_) {
        engine::Director::get().draw();
    } else {
        SDL_UpdateTexture(shown_, nullptr, frame_->pixels, frame_->pitch);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, shown_, nullptr, nullptr);
    }
    const int w = static_cast<int>(size_.width), h = static_cast<int>(size_.height);
    // The picture fills the renderer's viewport, in output pixels: more than the window's points on a
    // high-density screen, then scaled back to the window's size.
    SDL_Rect view{0, 0, w, h};
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(renderer_, &view);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int vw = static_cast<int>(std::lround(static_cast<float>(view.w) * sx));
    const int vh = static_cast<int>(std::lround(static_cast<float>(view.h) * sy));
    SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, vw, vh, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = read && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) == 0;
    SDL_RenderPresent(renderer_);
    SDL_Surface* shot = read;
    if (ok && (vw != w || vh != h)) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ok = shot && SDL_BlitScaled(read, nullptr, shot, nullptr) == 0;
    }
    if (ok) ok = engine::png_file::save(shot, path, error);
    else if (error) *error = SDL_GetError();
    if (shot && shot != read) SDL_FreeSurface(shot);
    if (read) SDL_FreeSurface(read);
    return ok;
}

bool SdlBackend::isVisibleVideoDriver(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    const std::string driver = name;
    return driver != "offscreen" && driver != "dummy";
}

bool SdlBackend::isBackKey(const SDL_Keysym& key) {
    return key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK || key.scancode == SDL_SCANCODE_AC_BACK;
}

void SdlBackend::setTextInput(bool on) {
#ifdef __EMSCRIPTEN__
    platform::web::textInputChanged(on);  // the page owns the keyboard while a field is open
#endif
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlBackend::pumpEvents(engine::Director& director) {
    SDL_Event e;
    // Mouse y is y-down in logical points; the game's origin is the bottom left.
    // A renderer maps the mouse to the frame itself; the window surface shows the frame letterboxed at the
    // window's size, so the mouse is mapped back here.
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const SDL_Rect shown = mouseArea(renderer_ != nullptr, size_, windowW, windowH);
    auto at = [&](int x, int y) { return toFrame(x, y, shown, size_); };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    director.touchBegan(at(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) director.touchMoved(at(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    director.touchEnded(at(e.button.x, e.button.y));
                }
                break;
            case SDL_KEYDOWN:
                // A held key repeats: one back per press, or holding it would close screen after screen.
                if (isBackKey(e.key.keysym)) {
                    if (!e.key.repeat) director.backKey();
                } else if (e.key.keysym.sym == SDLK_BACKSPACE)
                    director.deleteBackward();
                else if (e.key.keysym.sym == SDLK_RETURN)
                    director.textInput("\n");
                break;
            case SDL_TEXTINPUT:
                director.textInput(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (ignoreFocus_) break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        director.enterBackground();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        director.enterForeground();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace platform
