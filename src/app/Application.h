#pragma once

#include <functional>
#include <memory>

#include "app/ProgramOptions.h"

namespace engine {
class AssetFiles;
class Scene;
}  // namespace engine
namespace platform {
class Backend;
}

// The application shell: opens the back end, hosts the director and forwards the life-cycle events.
//   launched:   the director is attached to the window, 60 frames per second, the first scene runs
//   background: the frame loop stops and the music pauses (window minimised or unfocused)
//   foreground: both resume
//   destroyed:  the audio engine is shut down
class Application {
public:
    using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

    explicit Application(ProgramOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until the game ends (or the script is done); the process exit status.
    int run(const SceneFactory& firstScene);

    void launched(const SceneFactory& firstScene);
    void enteredBackground();
    void enteredForeground();
    void destroyed();

private:
    int loop();
#ifdef __EMSCRIPTEN__
    // In the browser the page's animation frames drive the game (ApplicationWeb.cpp); this does not return.
    void runInBrowser();
    void browserFrame();
    double lastFrameMs_ = 0;
    double owedMs_ = 0;
#endif
    ProgramOptions options_;
    std::unique_ptr<engine::AssetFiles> files_;
    std::unique_ptr<platform::Backend> backend_;
    bool destroyed_ = false;
};
