// The browser build's frame loop: the page's animation frame drives the game instead of a timed loop.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>
#include <array>

#include "app/Application.h"
#include "frontend/engine/Director.h"
#include "frontend/platform/Backend.h"
#include "frontend/platform/web/WebPage.h"

using engine::Director;

namespace {
constexpr double kStepMs = Director::kFrameSeconds * 1000.0;
// A long stall (a slow load, the tab in the background) is not made up for: at most this many steps per frame.
constexpr int kMaxStepsPerFrame = 4;

// The time the program spends on its last frames (steps, drawing, showing), for the page's frame-time report.
std::array<double, 120> workMs{};
std::size_t workCount = 0;
}  // namespace

// Median of the last (up to) 120 frames' work in milliseconds; 0 before the first frame.
extern "C" EMSCRIPTEN_KEEPALIVE double murkvale_web_frame_ms() {
    std::size_t n = std::min(workCount, workMs.size());
    if (n == 0) return 0;
    std::array<double, 120> sorted = workMs;
    std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.begin() + n);
    return sorted[n / 2];
}

void Application::runInBrowser() {
    lastFrameMs_ = emscripten_get_now();
    owedMs_ = 0;
    // 0 frames per second: the browser's animation frame; true: main returns to the page only through this loop.
    emscripten_set_main_loop_arg([](void* app) { static_cast<Application*>(app)->browserFrame(); }, this, 0, true);
}

void Application::browserFrame() {
    Director& director = Director::get();
    if (director.isEnding() || !backend_->pumpEvents(director)) {
        emscripten_cancel_main_loop();
        destroyed();
        platform::web::announceEnd();
        return;
    }
    const double now = emscripten_get_now();
    if (director.isInBackground()) {
        lastFrameMs_ = now;
        owedMs_ = 0;
        return;
    }
    // The game advances in fixed steps of 1/60 s whatever the display's rate: a 120 Hz screen steps every other
    // frame, a 30 Hz one twice a frame. Half a step of slack keeps a 60 Hz display at exactly one step a frame.
    owedMs_ += now - lastFrameMs_;
    lastFrameMs_ = now;
    int steps = 0;
    while (owedMs_ > kStepMs * 0.5 && steps < kMaxStepsPerFrame) {
        director.step(Director::kFrameSeconds);
        owedMs_ -= kStepMs;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) owedMs_ = 0;
    if (steps > 0 && !director.isEnding()) {
        director.draw();
        backend_->present();
        workMs[workCount++ % workMs.size()] = emscripten_get_now() - now;
    }
}

#endif
