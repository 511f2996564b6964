#include "frontend/platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <iostream>
#include <string>

#include "frontend/engine/Director.h"

namespace platform {

SdlBackend::SdlBackend(engine::Size window, engine::AssetFiles& files, bool softwareRenderer, bool vsync)
    : size_(window) {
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
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    int w = static_cast<int>(window.width), h = static_cast<int>(window.height);
    window_ = SDL_CreateWindow("Murkvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::cerr << "murkvale: cannot open a window: " << SDL_GetError() << "\n";
        return;
    }
    if (!softwareRenderer) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (renderer_) {
            SDL_RendererInfo info;
            vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            SDL_RenderSetLogicalSize(renderer_, w, h);
            gpu_ = std::make_unique<GpuCanvas>(renderer_, window);
        }
    }
    if (!renderer_) {
        // The software canvas, shown through SDL's own software renderer.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            std::cerr << "murkvale: cannot create a renderer: " << SDL_GetError() << "\n";
            return;
        }
        SDL_RenderSetLogicalSize(renderer_, w, h);
        shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (shown_) frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!frame_) {
            std::cerr << "murkvale: cannot create the frame: " << SDL_GetError() << "\n";
            return;
        }
        SDL_FillRect(frame_, nullptr, 0xFF000000u);
    }
    SDL_StopTextInput();
    audio_ = std::make_unique<MixerAudioPlayer>(files);
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    if (frame_) SDL_FreeSurface(frame_);
    gpu_.reset();  // before the renderer, which frees the images' copies
    if (shown_) SDL_DestroyTexture(shown_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

engine::Canvas* SdlBackend::canvas() { return gpu_.get(); }

std::string SdlBackend::drawingName() const {
    SDL_RendererInfo info;
    std::string renderer = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "no";
    return std::string(gpu_ ? "the GPU canvas (" : "the software canvas (") + renderer + " renderer" +
           (vsync_ ? ", vsync)" : ")");
}

void SdlBackend::present() {
    if (!gpu_) {
        SDL_UpdateTexture(shown_, nullptr, frame_->pixels, frame_->pitch);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, shown_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::saveScreenshot(const std::string& path, std::string* error) {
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
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok && error) *error = SDL_GetError();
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
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlBackend::pumpEvents(engine::Director& director) {
    SDL_Event e;
    // Mouse y is y-down in logical points; the game's origin is the bottom left.
    auto at = [&](int x, int y) { return engine::Vec2(static_cast<float>(x), size_.height - static_cast<float>(y)); };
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
