#pragma once

#include <string>

#include "frontend/engine/Size.h"

struct SDL_Surface;

namespace engine {
class AudioPlayer;
class Canvas;
class Director;
}  // namespace engine

namespace platform {

// What the director runs on: the frame surface (32-bit ARGB, the window's size in points) that the software
// canvas draws into, or a canvas of its own (a window's GPU canvas), an audio player and, for a real
// window, events. Two implementations: the SDL window, which
// shows the frame surface, and the headless back end, which only keeps it.
// (renderer() is the frame surface; the name is kept for the callers that install the director.)
class Backend {
public:
    virtual ~Backend() = default;
    virtual SDL_Surface* renderer() = 0;
    // What frames are drawn with; null: the software canvas over the frame surface.
    virtual engine::Canvas* canvas() { return nullptr; }
    // Presenting a frame waits for the display's refresh (the frame loop then need not sleep).
    virtual bool waitsForVsync() const { return false; }
    virtual engine::Size windowSize() const = 0;
    virtual engine::AudioPlayer& audio() = 0;
    // Shows the frame just drawn (nothing headless).
    virtual void present() = 0;
    // Handles pending window events (touches, keys, focus); false once the window was closed.
    virtual bool pumpEvents(engine::Director& director) = 0;
    virtual bool isHeadless() const = 0;
    // Writes the last drawn frame as a PNG; false with a reason on failure.
    virtual bool saveScreenshot(const std::string& path, std::string* error);
};

}  // namespace platform
