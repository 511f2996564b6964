/*
 * Drives the game frame by frame: step moves the clock, walks the nodes of the top scene and then
 * applies queued scene changes, while draw only paints the state left behind. Steps and most input
 * run with inStep_ set, which makes request queue a change for flushPending instead of applying
 * it. The last entry of stack_ is the running scene; during a transition outgoing_ holds the
 * earlier one just for drawing. Scenes and nodes whose own code may still be running stay in
 * released_ until a step ends.
 */
#include "frontend/engine/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/SoftwareCanvas.h"
#include "frontend/engine/FontCache.h"
#include "frontend/engine/FrameCache.h"
#include "frontend/engine/Scene.h"
#include "frontend/engine/TextField.h"
#include "frontend/engine/TextureCache.h"

namespace engine {

namespace {
Director* theDirector = nullptr;
}

// The pointers in services are kept but not owned, so they must outlive the director. A second
// install destroys the first director, and references from get() die with it.
void Director::install(const Services& services) {
    delete theDirector;
    theDirector = nullptr;
    theDirector = new Director(services);
}

void Director::uninstall() {
    Director* d = theDirector;
    if (!d) return;
    // Scenes go first, while the director (and the caches their nodes use) still exist.
    d->stack_.clear();
    // These lists can hold the last reference to a scene, so they are emptied before theDirector
    // becomes null; get() aborts after that.
    d->pending_.clear();
    d->outgoing_.reset();
    d->released_.clear();
    theDirector = nullptr;
    delete d;
}

bool Director::exists() { return theDirector != nullptr; }

Director& Director::get() {
    if (!theDirector) {
        std::cerr << "murkvale: the director is used before it was installed\n";
        std::abort();
    }
    return *theDirector;
}

Director::Director(const Services& s)
    : renderer_(s.renderer), canvas_(s.canvas), window_(s.windowSize), files_(s.files), audio_(s.audio) {
    if (!canvas_) {
        ownCanvas_ = std::make_unique<SoftwareCanvas>(renderer_);
        canvas_ = ownCanvas_.get();
    }
    textures_ = std::make_unique<TextureCache>(*files_);
    frames_ = std::make_unique<FrameCache>();
    fonts_ = std::make_unique<FontCache>();
}

Director::~Director() {
    stack_.clear();
    outgoing_.reset();
    released_.clear();
}

// For 960 x 640 both ratios are 2; for 1024 x 768 they are 2.13 and 2.4, so 2.13 is used.
float Director::screenScale() const {
    // The 480 x 320 layout fits whole: on screens narrower than 3:2 (a 4:3 tablet) the width limits it,
    // not the height, or layouts centred at this scale would run off both sides.
    return std::min(window_.width / kDesignWidth, window_.height / kDesignHeight);
}

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::request(Pending p) {
    if (inStep_)
        pending_.push_back(std::move(p));
    else
        apply(p);
}

void Director::runWithScene(std::shared_ptr<Scene> scene) { request({Pending::Op::Run, std::move(scene), {}}); }
void Director::pushScene(std::shared_ptr<Scene> scene, Transition t) {
    request({Pending::Op::Push, std::move(scene), t});
}
void Director::popScene(Transition t) { request({Pending::Op::Pop, nullptr, t}); }
void Director::replaceScene(std::shared_ptr<Scene> scene, Transition t) {
    request({Pending::Op::Replace, std::move(scene), t});
}
void Director::end() { ending_ = true; }

// A push, run or replace without a scene, or a pop of an empty stack, leaves the stack as it was,
// but the running transition and touches have been ended by then.
void Director::apply(const Pending& p, bool announce) {
    if (isInTransition()) finishTransition();  // a new change completes the running one at once
    touches_.cancelled();
    std::shared_ptr<Scene> previous = stack_.empty() ? nullptr : stack_.back();
    switch (p.op) {
        case Pending::Op::Run:
            if (!p.scene) return;
            stack_.clear();
            stack_.push_back(p.scene);
            break;
        case Pending::Op::Push:
            if (!p.scene) return;
            stack_.push_back(p.scene);
            break;
        case Pending::Op::Replace:
            if (!p.scene) return;
            if (!stack_.empty()) stack_.pop_back();
            stack_.push_back(p.scene);
            break;
        case Pending::Op::Pop:
            if (stack_.empty()) return;
            stack_.pop_back();
            // Popping the last scene ends the program, as the engine's phones do.
            if (stack_.empty()) ending_ = true;
            break;
    }
    if (previous) released_.push_back(previous);  // the popped scene may be running this very callback
    // After the last scene is popped there is nothing to lead over to, so no transition starts.
    // Requiring seconds above zero also keeps drawTransition from dividing by zero.
    if (p.transition.kind != Transition::Kind::None && p.transition.seconds > 0 && !stack_.empty())
        startTransition(previous, p.transition);
    if (announce && !stack_.empty() && stack_.back() != previous) announceRunning(stack_.back());
}

// The argument can refer to the last element of stack_, which the flush may change, so the scene
// is held by a copy.
void Director::announceRunning(const std::shared_ptr<Scene>& scene) {
    // Scene changes the screen asks for here wait until it is done, then follow in order.
    std::shared_ptr<Scene> keep = scene;
    bool outermost = !inStep_;
    inStep_ = true;
    keep->screen()->onBecameRunning();
    inStep_ = !outermost;
    if (outermost) flushPending();
}

void Director::startTransition(std::shared_ptr<Scene> from, Transition t) {
    outgoing_ = std::move(from);
    transition_ = t;
    transitionElapsed_ = 0;
}

void Director::finishTransition() {
    transition_ = {};
    outgoing_.reset();
}

// Works from parent to children, and time scales multiply on the way down: a node at 0.5 under a
// parent at 0.5 gets a quarter of the step.
void Director::updateTree(Node* node, double seconds) {
    seconds *= node->getTimeScale();
    node->advanceActions(seconds);
    if (node->wantsFrameUpdates()) node->onFrame(seconds);
    // A snapshot: callbacks may add or remove children while we walk.
    auto children = node->getChildren();
    // A child removed by an earlier sibling's callback no longer has this parent and is skipped;
    // one added to this node after the snapshot waits for the next step.
    for (auto& c : children)
        if (c->getParent() == node) updateTree(c.get(), seconds);
}

void Director::step(double seconds) {
    if (background_) return;
    inStep_ = true;
    clock_ += seconds;
    ++frameCount_;
    if (isInTransition()) {
        transitionElapsed_ += seconds;
        // Sums of 1/60 can land just under the wanted time; the tolerance keeps a 0.5 s transition
        // at 30 steps instead of 31.
        if (transitionElapsed_ + 1e-9 >= transition_.seconds) finishTransition();
    }
    if (!stack_.empty()) {
        // The incoming scene is already on top, so it runs during a transition while the outgoing
        // one stands still.
        std::shared_ptr<Scene> running = stack_.back();
        updateTree(running.get(), seconds);
    }
    inStep_ = false;
    flushPending();
    if (frameEndHook) {
        inStep_ = true;  // scene changes the hook asks for follow at once, after it
        frameEndHook();
        inStep_ = false;
        flushPending();
    }
    // Comes last, because the changes flushed above may have put scenes here.
    released_.clear();
}

void Director::flushPending() {
    // Scene changes asked for meanwhile, in the order asked. Screens that were only passed through in
    // the same frame (a stack built at once, several pops) never ran: only the final top is told, and
    // what it asks for in turn follows as another batch.
    while (!pending_.empty()) {
        // With a menu on top, queued pushes of two screens tell only the second; a push followed
        // by a pop leaves the menu on top and tells nobody.
        std::shared_ptr<Scene> before = stack_.empty() ? nullptr : stack_.back();
        while (!pending_.empty()) {
            Pending p = pending_.front();
            pending_.erase(pending_.begin());
            apply(p, false);
        }
        if (!stack_.empty() && stack_.back() != before) {
            std::shared_ptr<Scene> keep = stack_.back();
            const bool outer = inStep_;
            inStep_ = true;
            keep->screen()->onBecameRunning();
            inStep_ = outer;
        }
    }
}

void Director::draw() {
    Canvas& canvas = *canvas_;
    canvas.clear({0, 0, 0});
    if (isInTransition()) {
        drawTransition();
        return;
    }
    if (Scene* s = getRunningScene()) s->visit(canvas, Transform{}, 1.0f);
}

void Director::drawTransition() {
    Canvas& canvas = *canvas_;
    double t = std::clamp(transitionElapsed_ / transition_.seconds, 0.0, 1.0);
    Scene* incoming = getRunningScene();
    Rect whole(0, 0, window_.width, window_.height);
    switch (transition_.kind) {
        case Transition::Kind::Fade:
            // The black cover peaks at half time: t = 0.25 and t = 0.75 both give alpha 0.5, and
            // at t = 0.5 it is opaque, which hides the switch of scenes.
            if (t < 0.5) {
                if (outgoing_) outgoing_->visit(canvas, Transform{}, 1.0f);
                canvas.fillRect(whole, {0, 0, 0}, static_cast<float>(t * 2));
            } else {
                if (incoming) incoming->visit(canvas, Transform{}, 1.0f);
                canvas.fillRect(whole, {0, 0, 0}, static_cast<float>((1 - t) * 2));
            }
            break;
        case Transition::Kind::CrossFade:
            if (outgoing_) outgoing_->visit(canvas, Transform{}, 1.0f);
            // The old scene stays fully opaque underneath, so the black from clear does not show
            // through halfway.
            if (incoming) incoming->visit(canvas, Transform{}, static_cast<float>(t));
            break;
        case Transition::Kind::FadeUp:
            if (outgoing_) outgoing_->visit(canvas, Transform{}, 1.0f);
            // y grows upward, so the new scene is uncovered from the bottom edge: at t = 0.25 in a
            // 640-point window, the lowest 160 points.
            canvas.pushClip(Rect(0, 0, window_.width, static_cast<float>(window_.height * t)));
            if (incoming) incoming->visit(canvas, Transform{}, 1.0f);
            canvas.popClip();
            break;
        case Transition::Kind::None:
            break;
    }
}

void Director::enterBackground() {
    if (background_) return;
    background_ = true;
    touches_.cancelled();
    if (audio_) audio_->pauseMusic();
    if (backgroundHook) {
        auto hook = backgroundHook;  // the hook may replace itself
        hook();
    }
}

void Director::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (audio_) audio_->resumeMusic();
}

// New touches are dropped in the background, during a transition or with no scene; moves and ends
// are passed to touches_ without these checks.
void Director::touchBegan(Vec2 p) {
    if (background_ || isInTransition() || stack_.empty()) return;
    std::shared_ptr<Scene> running = stack_.back();
    inStep_ = true;  // scene changes from a handler wait until the handlers are done
    touches_.began(running.get(), p);
    inStep_ = false;
    flushPending();
}

void Director::touchMoved(Vec2 p) {
    inStep_ = true;
    touches_.moved(p);
    inStep_ = false;
    flushPending();
}

void Director::touchEnded(Vec2 p) {
    inStep_ = true;
    touches_.ended(p);
    inStep_ = false;
    flushPending();
}

void Director::touchCancelled() { touches_.cancelled(); }

namespace {
void collectBackKey(Node* n, std::vector<std::shared_ptr<Node>>& out) {
    if (n->isBackKeyEnabled()) out.push_back(n->shared_from_this());
    for (const auto& c : n->getChildren()) collectBackKey(c.get(), out);
}
}  // namespace

// Receivers are collected, parents first, before the first one is called, so handlers may change
// the tree. The vector keeps the nodes alive, and the root test skips those an earlier handler
// took out of the scene.
void Director::backKey() {
    if (background_ || isInTransition() || stack_.empty()) return;
    std::shared_ptr<Scene> running = stack_.back();
    std::vector<std::shared_ptr<Node>> receivers;
    collectBackKey(running.get(), receivers);
    inStep_ = true;
    for (auto& n : receivers)
        if (n->root() == running.get()) n->onBackKey();
    inStep_ = false;
    flushPending();
}

// Focus is kept while another scene covers the field, so typed text reaches it again once its
// scene is back on top. A destroyed field empties the weak pointer and gives null.
TextField* Director::focusedTextField() const {
    auto node = focused_.lock();
    if (!node || stack_.empty() || node->root() != stack_.back().get()) return nullptr;
    return dynamic_cast<TextField*>(node.get());
}

void Director::setFocusedTextField(TextField* field) {
    if (field)
        focused_ = field->shared_from_this();
    else
        focused_.reset();
}

void Director::textInput(const std::string& utf8) {
    if (TextField* f = focusedTextField()) f->insertText(utf8);
}

void Director::deleteBackward() {
    if (TextField* f = focusedTextField()) f->deleteBackward();
}

void Director::releaseAfterFrame(std::shared_ptr<Node> node) { released_.push_back(std::move(node)); }

// reported_ holds the short paths and is not emptied by takeAssetErrors, so an asset gives one
// line per director even after its message was handed over.
void Director::reportMissingAsset(const std::string& path, const std::string& fullPath) {
    if (std::find(reported_.begin(), reported_.end(), path) != reported_.end()) return;
    reported_.push_back(path);
    std::string message = "missing or unreadable asset \"" + path + "\" (looked for " + fullPath + ")";
    std::cerr << "murkvale: " << message << "\n";
    assetErrors_.push_back(message);
}

// The clear is needed because a moved-from vector has no promised content.
std::vector<std::string> Director::takeAssetErrors() {
    auto e = std::move(assetErrors_);
    assetErrors_.clear();
    return e;
}

}  // namespace engine
