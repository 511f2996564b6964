#pragma once

// A headless director with small assets written by the test itself (fonts, sheets, pictures, a tile map),
// so engine tests never depend on the packaged art.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Scene.h"
#include "frontend/platform/headless/HeadlessBackend.h"

namespace enginetest {

// Writes the test assets once per process into a temporary folder; returns the folder.
const std::string& testAssetRoot();
// A solid-colour PNG (ARGB) of the given size.
void writeSolidPng(const std::string& path, int w, int h, std::uint32_t argb);
// A sheet <root>/<base>.plist + .png with frames <prefix>_01.png .. (each w x h, frame k filled with colour k).
void writeSheet(const std::string& base, const std::string& prefix, int count, int w, int h);
// A TMX text of cols x rows gids (row-major from the top row), base64 like the floor files.
std::string tmxText(int cols, int rows, int tile, const std::vector<std::uint32_t>& gids, const std::string& image);
// The 2x2-tile tileset of the fixture: tile k (0..3) filled with kTileColours[k].
extern const std::uint32_t kTileColours[4];

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(engine::Size window = {960, 640}) : window_(window) {}
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return engine::Director::get(); }
    engine::RecordingAudioPlayer& audio() { return backend_->recorder(); }
    // Runs a fresh screen layer as the only scene and returns it.
    engine::Node* runLayer();
    void frames(int n);
    void seconds(double s);  // whole frames of 1/60 s
    // Draws the current frame and reads one pixel (window points, origin bottom left) as 0xAARRGGBB.
    std::uint32_t pixelAt(float x, float y);
    void draw();

    engine::Size window_;
    std::unique_ptr<platform::HeadlessBackend> backend_;
    std::unique_ptr<engine::AssetFiles> files_;
    engine::Node* layer_ = nullptr;
};

}  // namespace enginetest
