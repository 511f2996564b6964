/*
 * Keeps one offscreen ARGB surface that frames are drawn into, and shuts SDL down when the back
 * end goes.
 */
#include "frontend/platform/headless/HeadlessBackend.h"

#include <SDL.h>

#include <iostream>

#include "frontend/engine/TtfLibrary.h"

namespace platform {

HeadlessBackend::HeadlessBackend(engine::Size window) : size_(window) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(window.width), static_cast<int>(window.height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) std::cerr << "murkvale: cannot create the offscreen frame: " << SDL_GetError() << "\n";
    else SDL_FillRect(surface_, nullptr, 0xFF000000u);
}

HeadlessBackend::~HeadlessBackend() {
    // The surface and the font library are released before SDL_Quit ends the library under them.
    if (surface_) SDL_FreeSurface(surface_);
    engine::TtfLibrary::quitIfLoaded();
    SDL_Quit();
}

}  // namespace platform
