/*
 * Runs the game headless and plays it through script lines. The constructor fixes the clock, opens
 * the back end and starts the intro scene; from then on taps, waits and drags are turned into text
 * and go through line(), which sets the clock and hands the text to the script runner. The queries
 * read the director directly and give an empty result once it is gone. When the back end fails to
 * open, ok() stays false and line() refuses to work.
 */
#include "CampaignDriver.h"

#include <cstdio>
#include <sstream>

#include "core/GameClock.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/IntroScene.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/platform/headless/HeadlessBackend.h"
#include "frontend/platform/headless/ScriptRunner.h"

using engine::Director;

CampaignDriver::CampaignDriver(const std::string& assets, const std::string& dataDir, std::int64_t seed)
    : seed_(seed) {
    // Fixed before the first scene is made, so that nothing in the game sees the real time.
    GameClock::fix(seed_);
    files_ = std::make_unique<engine::AssetFiles>(assets, dataDir);
    backend_ = std::make_unique<platform::HeadlessBackend>(engine::Size{960, 640});
    if (!backend_->ok()) return;
    backend_->recorder().setAssetFiles(files_.get());
    Director::Services s;
    s.renderer = backend_->renderer();
    s.windowSize = backend_->windowSize();
    s.files = files_.get();
    s.audio = &backend_->audio();
    Director::install(s);
    Director::get().runWithScene(IntroScene::scene());
    Director::get().step(0);
    runner_ = std::make_unique<platform::ScriptRunner>(Director::get(), *backend_);
    ok_ = true;
}

// The users go before what they use: the runner holds the director and back end, and the director
// holds pointers to the renderer, audio and files. files_ is freed last, after this body.
CampaignDriver::~CampaignDriver() {
    runner_.reset();
    if (Director::exists()) Director::uninstall();
    if (backend_) backend_->audio().shutdown();
    backend_.reset();
}

// Whole seconds only: seed 1000 with 12.7 seconds played gives 1012.
void CampaignDriver::syncClock() { GameClock::fix(seed_ + static_cast<std::int64_t>(gameSeconds())); }

bool CampaignDriver::line(const std::string& text) {
    if (!ok_ || ended()) {
        error_ = "the game has ended";
        return false;
    }
    // Set once per line, so the clock stands still while a long wait runs.
    syncClock();
    // The runner returns 0 for success. error_ is not cleared then, so lastError() counts only
    // after a false.
    if (runner_->runText(text, "campaign") == 0) return true;
    error_ = runner_->error();
    return false;
}

bool CampaignDriver::tap(float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "tap %.1f %.1f", static_cast<double>(x), static_cast<double>(y));
    return line(text);
}

void CampaignDriver::wait(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "wait %.3f", seconds);
    // The result is dropped; a caller that loops on wait() has to check ended() itself.
    line(text);
}

bool CampaignDriver::drag(float x1, float y1, float x2, float y2, double seconds) {
    char text[128];
    std::snprintf(text, sizeof text, "drag %.1f %.1f %.1f %.1f %.2f", static_cast<double>(x1),
                  static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2), seconds);
    return line(text);
}

engine::Node* CampaignDriver::runningScreen() const {
    if (!Director::exists()) return nullptr;
    engine::Scene* scene = Director::get().getRunningScene();
    return scene == nullptr ? nullptr : scene->screen();
}

std::string CampaignDriver::runningKind() const {
    engine::Node* screen = runningScreen();
    return screen == nullptr ? std::string() : std::string(screen->kindName());
}

engine::Node* CampaignDriver::find(const std::string& path) const {
    if (!Director::exists()) return nullptr;
    std::string why;
    return platform::ScriptRunner::findByPath(Director::get(), path, &why);
}

bool CampaignDriver::ended() const { return !Director::exists() || Director::get().isEnding(); }

double CampaignDriver::gameSeconds() const { return Director::exists() ? Director::get().clock() : 0.0; }

CTitleSession* CampaignDriver::session() const {
    if (!Director::exists()) return nullptr;
    const auto& stack = Director::get().sceneStack();
    if (stack.empty()) return nullptr;
    // The cast gives null while another screen, such as the intro, is at the bottom of the stack.
    auto* login = dynamic_cast<LoginScene*>(stack.front()->screen());
    return login == nullptr ? nullptr : &login->getSession();
}
