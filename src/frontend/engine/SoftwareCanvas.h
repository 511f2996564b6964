#pragma once

#include <cstdint>
#include <vector>

#include "frontend/engine/Canvas.h"

struct SDL_Surface;

namespace engine {

// Draws into a 32-bit ARGB surface of the window's size, the same in a window and headless, so screenshots
// of both agree pixel for pixel. Clear runs of an image are skipped and solid runs copied; only the soft
// pixels of edges and translucent images are blended.
class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(SDL_Surface* target);

    Size windowSize() const override { return window_; }
    void clear(Color3 colour) override;
    void drawTexture(const Texture& texture, const Rect& source, Size size, const Transform& toWindow, float opacity,
                     Color3 color, bool flipX) override;
    void fillRect(const Rect& window, Color3 color, float alpha) override;
    void pushClip(const Rect& window) override;
    void popClip() override;

    // The target pixels whose centres lie in a window rectangle (y up): x1 / y1 excluded, y down.
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    static PixelBox pixelsOf(const Rect& window, float height, const PixelBox& within);

private:
    PixelBox clipBox() const;

    SDL_Surface* target_;
    Size window_;
    std::vector<PixelBox> clips_;
    std::vector<int> columns_;  // scratch: source column of each target column
    std::vector<int> edges_;    // scratch: how many target columns lie before each source column
};

}  // namespace engine
