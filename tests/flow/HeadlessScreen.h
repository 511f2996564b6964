#pragma once

// A headless director over the packaged assets, with one running screen to put pieces on and
// taps in the 480 x 320 design space.

#include <memory>
#include <string>

#include "flow/FlowTestSupport.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/platform/headless/HeadlessBackend.h"

namespace flow_test {

class HeadlessScreen {
public:
    // writable: the player's directory (default: a fresh scratch directory); window in points.
    explicit HeadlessScreen(const std::string& writable = "", engine::Size window = {960, 640})
        : backend_(window), files_(MURKVALE_ASSET_ROOT, writable.empty() ? saves_.str() : writable) {
        engine::Director::Services services;
        services.renderer = backend_.renderer();
        services.windowSize = backend_.windowSize();
        services.files = &files_;
        services.audio = &backend_.audio();
        engine::Director::install(services);
        layer_ = engine::Layer::create();
        engine::Director::get().runWithScene(engine::Scene::wrap(layer_));
        engine::Director::get().step();
    }
    ~HeadlessScreen() { engine::Director::uninstall(); }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    engine::Layer* screen() { return layer_.get(); }
    engine::Director& director() { return engine::Director::get(); }
    const ScratchDir& saves() const { return saves_; }

    // Draws the current frame and writes it as a PNG; false with the reason on failure.
    bool shot(const std::string& path, std::string* error) {
        director().draw();
        return backend_.saveScreenshot(path, error);
    }

    // A touch that begins and ends at a design point, then one frame.
    void tap(float x, float y) {
        const engine::Vec2 at = director().designToWindow({x, y});
        director().touchBegan(at);
        director().touchEnded(at);
        director().step();
    }
    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            director().step();
        }
    }
    // A tap on the centre of a node's window rectangle.
    void tapNode(const engine::Node* node) {
        const engine::Vec2 at = node->getWorldBoundingBox().center();
        director().touchBegan(at);
        director().touchEnded(at);
        director().step();
    }

private:
    ScratchDir saves_;
    platform::HeadlessBackend backend_;
    engine::AssetFiles files_;
    std::shared_ptr<engine::Layer> layer_;
};

}  // namespace flow_test
