#pragma once

// What a screen benchmark draws through: the software canvas (headless, no display needed) or a window's
// GPU canvas, presented without waiting for the display (needs one: run under xvfb-run -a; without an
// accelerated renderer there is no such back end and the benchmark skips, saying why).

#include <memory>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/platform/Backend.h"
#include "frontend/platform/headless/HeadlessBackend.h"
#include "frontend/platform/sdl/SdlBackend.h"

namespace benchstage {

enum class Drawing { Software, Gpu };

inline constexpr const char* kNoGpu = "no window with an accelerated renderer (run under xvfb-run -a)";

// Null when the GPU canvas was asked for and cannot be had.
inline std::unique_ptr<platform::Backend> openBackend(engine::Size window, engine::AssetFiles& files, Drawing drawing) {
    if (drawing == Drawing::Software) return std::make_unique<platform::HeadlessBackend>(window);
    auto sdl = std::make_unique<platform::SdlBackend>(window, files, platform::SdlBackend::CanvasChoice::Gpu,
                                                      /*vsync*/ false);
    if (!sdl->ok() || sdl->canvas() == nullptr) return nullptr;  // no display, or only the software renderer
    return sdl;
}

inline void installDirector(platform::Backend& backend, engine::AssetFiles& files) {
    engine::Director::Services services;
    services.renderer = backend.renderer();
    services.canvas = backend.canvas();
    services.windowSize = backend.windowSize();
    services.files = &files;
    services.audio = &backend.audio();
    engine::Director::install(services);
}

inline const char* drawingName(Drawing drawing) {
    return drawing == Drawing::Gpu ? "GPU canvas" : "software canvas";
}

}  // namespace benchstage
