#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/Size.h"
#include "frontend/engine/TouchDispatcher.h"
#include "frontend/engine/Transition.h"
#include "frontend/engine/Vec2.h"

struct SDL_Surface;

namespace engine {

class AssetFiles;
class AudioPlayer;
class Canvas;
class FontCache;
class FrameCache;
class Node;
class Scene;
class TextField;
class TextureCache;

// The one director of the program: the scene stack, the frame clock, input routing and the shared services
// (files, audio, textures, sprite-sheet frames, fonts). A back end installs it with its frame surface and audio.
//
// Scene changes asked for during a frame (from a touch or an action's callback) take effect at the end of
// that frame, in the order asked; outside a frame they take effect at once.
class Director {
public:
    struct Services {
        SDL_Surface* renderer = nullptr;  // the frame: a 32-bit ARGB surface of the window's size
        // What frames are drawn with; null: the software canvas over the frame surface.
        Canvas* canvas = nullptr;
        Size windowSize{960, 640};  // in points
        AssetFiles* files = nullptr;
        AudioPlayer* audio = nullptr;
    };

    static void install(const Services& services);
    static void uninstall();
    static bool exists();
    static Director& get();

    // The layout space of every screen and the two scales derived from the window.
    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 320;
    Size getWinSize() const { return window_; }
    // s: window height / 320 when the window is wider than high, else window width / 480.
    float screenScale() const;
    float scaleX() const { return window_.width / kDesignWidth; }   // full-screen pictures, per axis
    float scaleY() const { return window_.height / kDesignHeight; }
    Vec2 designToWindow(Vec2 design) const { return {design.x * scaleX(), design.y * scaleY()}; }

    // Scene stack.
    void runWithScene(std::shared_ptr<Scene> scene);
    void pushScene(std::shared_ptr<Scene> scene, Transition t = {});
    void popScene(Transition t = {});
    void replaceScene(std::shared_ptr<Scene> scene, Transition t = {});
    void end();  // ends the program after this frame
    bool isEnding() const { return ending_; }
    Scene* getRunningScene() const;
    const std::vector<std::shared_ptr<Scene>>& sceneStack() const { return stack_; }
    bool isInTransition() const { return transition_.kind != Transition::Kind::None; }

    // Frames: step advances the clock by seconds (1/60 per frame), runs the actions and frame updates of the
    // running scene, then the scene changes asked for; draw paints the current state with the canvas.
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    void step(double seconds = kFrameSeconds);
    void draw();
    double clock() const { return clock_; }
    long frameCount() const { return frameCount_; }
    // Background: no steps, music paused; foreground resumes both.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }
    // Called each time the game goes to the background, after the music paused: a phone may end the
    // program there without warning, so whoever holds unsaved progress saves it (the start screen sets
    // it once a hero is in play). Empty by default.
    std::function<void()> backgroundHook;

    // Input in window points (origin bottom left).
    void touchBegan(Vec2 p);
    void touchMoved(Vec2 p);
    void touchEnded(Vec2 p);
    void touchCancelled();
    void backKey();
    // Text typed on the keyboard goes to the focused text field, one character at a time.
    void textInput(const std::string& utf8);
    void deleteBackward();
    // The focused field if it is still on screen in the running scene, else null.
    TextField* focusedTextField() const;
    void setFocusedTextField(TextField* field);  // null: no field
    // Called by the text field when the keyboard should open or close (the SDL back end starts text input).
    std::function<void(bool open)> keyboardHook;
    // Called at the end of every step, after the scene changes asked for in it: the running scene is the
    // one the player will see drawn (the save report shows a failure there that no screen showed).
    std::function<void()> frameEndHook;

    // Services.
    SDL_Surface* frameSurface() const { return renderer_; }
    AssetFiles& files() { return *files_; }
    AudioPlayer& audio() { return *audio_; }
    TextureCache& textures() { return *textures_; }
    FrameCache& frames() { return *frames_; }
    FontCache& fonts() { return *fonts_; }

    // Keeps a removed node alive until the current frame is over.
    void releaseAfterFrame(std::shared_ptr<Node> node);
    // A missing or unreadable asset: one line on stderr naming it, and kept for the script runner.
    void reportMissingAsset(const std::string& path, const std::string& fullPath);
    std::vector<std::string> takeAssetErrors();

    ~Director();

private:
    explicit Director(const Services& s);
    struct Pending {
        enum class Op { Push, Pop, Replace, Run } op;
        std::shared_ptr<Scene> scene;
        Transition transition;
    };
    void request(Pending p);
    // announce: tell the new top it runs (a batch of changes tells only its final top, once).
    void apply(const Pending& p, bool announce = true);
    void flushPending();
    void announceRunning(const std::shared_ptr<Scene>& scene);
    void startTransition(std::shared_ptr<Scene> from, Transition t);
    void finishTransition();
    void updateTree(Node* node, double seconds);
    void drawTransition();

    SDL_Surface* renderer_;
    std::unique_ptr<Canvas> ownCanvas_;
    Canvas* canvas_;
    Size window_;
    AssetFiles* files_;
    AudioPlayer* audio_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FrameCache> frames_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<std::shared_ptr<Scene>> stack_;
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<Node>> released_;
    std::vector<std::string> assetErrors_;
    std::vector<std::string> reported_;
    TouchDispatcher touches_;
    std::weak_ptr<Node> focused_;
    Transition transition_;
    std::shared_ptr<Scene> outgoing_;
    double transitionElapsed_ = 0;
    double clock_ = 0;
    long frameCount_ = 0;
    bool inStep_ = false;
    bool ending_ = false;
    bool background_ = false;
};

}  // namespace engine
