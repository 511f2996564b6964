/*
 * Runs the game from start to exit: picks a headless or window back end, installs the director
 * with pointers into it, draws a first frame, then lets a script, a fixed frame count or the timed
 * loop drive the steps. The back end has to exist before launched() hands its services to the
 * director, and the first scene is built after that because scenes may ask for the director.
 * Shutdown goes the other way round through destroyed(), which both run() and the destructor call.
 */
#include "app/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "core/GameClock.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/platform/headless/HeadlessBackend.h"
#include "frontend/platform/headless/ScriptRunner.h"
#include "frontend/platform/sdl/SdlBackend.h"
#include "frontend/platform/web/WebPage.h"

using engine::Director;

namespace {
// Set during static initialisation, so the --timing figure also covers the work done before run().
const auto kProgramStart = std::chrono::steady_clock::now();
}

// The parameter is moved from here, so the body has to read options_, not options.
Application::Application(ProgramOptions options) : options_(std::move(options)) {
    if (options_.seedTime) GameClock::fix(*options_.seedTime);
    std::string data = options_.dataDir.empty() ? engine::AssetFiles::defaultWritableDirectory() : options_.dataDir;
    files_ = std::make_unique<engine::AssetFiles>(options_.assets, data);
#ifdef __EMSCRIPTEN__
    platform::web::installPersistentProfile();
#endif
}

Application::~Application() { destroyed(); }

void Application::launched(const SceneFactory& firstScene) {
    Director::Services s;
    s.renderer = backend_->renderer();
    s.canvas = backend_->canvas();
    s.windowSize = backend_->windowSize();
    s.files = files_.get();
    s.audio = &backend_->audio();
    Director::install(s);
    save_report::install();  // every failed save is told, even one a screen let pass
    // A headless back end makes this cast null and gets no keyboard hook. The hook keeps a raw
    // pointer to the back end, so the director must be uninstalled before backend_ is reset.
    if (auto* sdl = dynamic_cast<platform::SdlBackend*>(backend_.get()))
        Director::get().keyboardHook = [sdl](bool open) { sdl->setTextInput(open); };
    // The scene factory is called last because a scene such as DemoScene uses Director::get()
    // while it builds itself.
    Director::get().runWithScene(firstScene());
}

void Application::enteredBackground() { Director::get().enterBackground(); }
void Application::enteredForeground() { Director::get().enterForeground(); }

// Safe to call twice: the flag turns the destructor's call after run() into a no-op. The director
// goes first since it holds raw pointers to the renderer, canvas and audio that the back end owns.
// backend_ is null when run() gave up early, hence the check.
void Application::destroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    Director::uninstall();
    if (backend_) backend_->audio().shutdown();
    backend_.reset();
}

int Application::run(const SceneFactory& firstScene) {
    engine::Size size{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    if (options_.headless) {
        auto headless = std::make_unique<platform::HeadlessBackend>(size);
        // On failure the local back end dies with the return and backend_ stays null, so
        // launched() is not reached.
        if (!headless->ok()) return 1;
        headless->recorder().setAssetFiles(files_.get());
        backend_ = std::move(headless);
    } else {
        // A scripted run plays its frames as fast as it can.
        using Choice = platform::SdlBackend::CanvasChoice;
        const Choice choice = options_.windowCanvas == ProgramOptions::WindowCanvas::Gpu        ? Choice::Gpu
                              : options_.windowCanvas == ProgramOptions::WindowCanvas::Software ? Choice::Software
                                                                                                : Choice::Automatic;
        auto window = std::make_unique<platform::SdlBackend>(size, *files_, choice,
                                                             /*vsync*/ options_.script.empty());
        if (!window->ok()) return 1;
        // A script must keep running while its window lies behind others; losing focus would
        // otherwise put the game in the background.
        window->setIgnoreFocus(!options_.script.empty());
        backend_ = std::move(window);
    }
    launched(firstScene);
    Director& director = Director::get();
    // A step of zero seconds, so no game time has passed when the first picture appears.
    director.step(0);
    director.draw();
    backend_->present();
    if (options_.timing) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
        std::cerr << "murkvale: first frame drawn " << ms << " ms after start\n";
        if (auto* sdl = dynamic_cast<platform::SdlBackend*>(backend_.get()))
            std::cerr << "murkvale: drawing with " << sdl->drawingName() << "\n";
    }
    // The title is on screen; now the sound device, whose probing is the slowest step of start-up.
    if (auto* sdl = dynamic_cast<platform::SdlBackend*>(backend_.get())) sdl->openAudio();
    int status = 0;
    if (!options_.script.empty()) {
        platform::ScriptRunner runner(director, *backend_);
        if (const char* out = std::getenv("MURKVALE_SCRIPT_OUT")) runner.setOutputDirectory(out);
        status = runner.runFile(options_.script);
        if (status != 0) std::cerr << "murkvale: script failed: " << runner.error() << "\n";
    } else if (options_.headless) {
        // The frame drawn above counts as the first. With 10 frames, 9 more steps follow and one
        // draw shows the last state; a negative count means 1, which adds no step and no draw.
        int frames = options_.frames < 0 ? 1 : options_.frames;
        for (int i = 1; i < frames && !director.isEnding(); ++i) director.step();
        if (frames > 1) director.draw();
    } else {
#ifdef __EMSCRIPTEN__
        runInBrowser();
#endif
        status = loop();
    }
    if (save_report::latestSaveFailed())
        std::cerr << "murkvale: the latest save failed; the profile on disk is the one saved before it\n";
    status = save_report::exitStatus(status);
    save_report::uninstall();
    destroyed();
    return status;
}

// Paces the game on the performance counter: next holds the tick at which the following 1/60 s
// frame falls due, and both branches below advance it by whole frames.
int Application::loop() {
    Director& director = Director::get();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 frame = freq / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    bool wasBackground = false;
    while (!director.isEnding()) {
        if (!backend_->pumpEvents(director)) {
            // Closing the window ends the game as "Yes" on the exit question does.
            director.end();
            break;
        }
        // Coming back from the background restarts the schedule at now, so the time spent paused
        // is not owed as frames.
        if (director.isInBackground() != wasBackground) {
            wasBackground = director.isInBackground();
            if (!wasBackground) next = SDL_GetPerformanceCounter();
        }
        if (director.isInBackground()) {
            // With a null event SDL leaves what arrives in the queue for pumpEvents; the 100 ms
            // limit keeps the paused loop from spinning.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        if (backend_->waitsForVsync()) {
            // Presenting waits for the display: the game steps 1/60 s frames as they fall due and draws once
            // per refresh, whatever the display's rate.
            int due = 0;
            // Counts the frames that have fallen due and moves next past them. A 30 Hz display
            // finds about two per refresh; a 144 Hz one often finds none, sleeps 1 ms and looks
            // again.
            for (Uint64 now = SDL_GetPerformanceCounter(); next <= now && due < 5; next += frame) ++due;
            if (due == 0) {
                SDL_Delay(1);
                continue;
            }
            if (due == 5) next = SDL_GetPerformanceCounter();  // fell far behind: do not race to catch up
            for (int i = 0; i < due && !director.isEnding(); ++i) director.step(Director::kFrameSeconds);
            director.draw();
            backend_->present();
            continue;
        }
        director.step(Director::kFrameSeconds);
        director.draw();
        backend_->present();
        // Adding to next rather than to the current time keeps small oversleeps from piling up.
        // With 10 ms left the loop sleeps 10 ms; when late by up to five frames, about 83 ms, it
        // skips the sleep and catches up.
        next += frame;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        } else if (now - next > 5 * frame) {
            next = now;  // fell far behind (a long load): do not race to catch up
        }
    }
    return 0;
}
