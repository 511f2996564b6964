#pragma once

#include <memory>
#include <vector>

#include "frontend/engine/Canvas.h"
#include "frontend/engine/SoftwareCanvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws with an SDL renderer (the window's accelerated one): every image is uploaded once, on its first
// draw, and kept on the engine texture; each draw is two triangles carrying the node's transform (turns,
// scales and mirroring alike), colour and opacity; clips are the renderer's clip rectangle, cut to the same
// pixels as the software canvas. Coordinates are window points: the renderer's logical size maps them to
// the output's pixels, so a high-density screen is drawn at its own resolution.
class GpuCanvas : public engine::Canvas {
public:
    GpuCanvas(SDL_Renderer* renderer, engine::Size window);
    // Lets go of the images' copies; the renderer frees them when it is destroyed, after this.
    ~GpuCanvas() override;
    GpuCanvas(const GpuCanvas&) = delete;
    GpuCanvas& operator=(const GpuCanvas&) = delete;

    engine::Size windowSize() const override { return window_; }
    void clear(engine::Color3 colour) override;
    void drawTexture(const engine::Texture& texture, const engine::Rect& source, engine::Size size,
                     const engine::Transform& toWindow, float opacity, engine::Color3 color, bool flipX) override;
    void fillRect(const engine::Rect& window, engine::Color3 color, float alpha) override;
    void pushClip(const engine::Rect& window) override;
    void popClip() override;

    // Images uploaded so far (each once).
    long uploads() const { return uploads_; }

private:
    using PixelBox = engine::SoftwareCanvas::PixelBox;
    SDL_Texture* copyOf(const engine::Texture& texture);
    void applyClip();
    bool clippedAway() const;

    SDL_Renderer* renderer_;
    engine::Size window_;
    std::shared_ptr<void> life_;  // stands for the renderer in the textures' copies
    std::vector<PixelBox> clips_;
    long uploads_ = 0;
    bool warned_ = false;
};

}  // namespace platform
