#pragma once

#include <cstdint>
#include <vector>

#include "frontend/engine/Color3.h"
#include "frontend/engine/Rect.h"
#include "frontend/engine/Transform.h"

struct SDL_Surface;

namespace engine {

class Texture;

// Draws images into the frame: a 32-bit ARGB surface of the window's size, the same in a window and
// headless, so screenshots of both agree pixel for pixel. Callers work in window points with y growing
// upward; a pixel is covered when its centre falls inside the transformed image (nearest-pixel sampling,
// alpha blending, colour and opacity multiplied in). Keeps a stack of clip rectangles.
class Canvas {
public:
    explicit Canvas(SDL_Surface* target);

    Size windowSize() const { return window_; }
    void clear(Color3 colour);
    // Draws the source rectangle (image pixels, y down) of the texture onto the content box (0,0)-(size)
    // mapped to the window by the transform. Rotation and mirroring come from the transform.
    void drawTexture(const Texture& texture, const Rect& source, Size size, const Transform& toWindow, float opacity,
                     Color3 color, bool flipX);
    // A filled rectangle in window points, alpha 0..1.
    void fillRect(const Rect& window, Color3 color, float alpha);

    // Clips all drawing to the rectangle (window points) intersected with the current clip.
    void pushClip(const Rect& window);
    void popClip();

private:
    struct PixelBox {
        int x0, y0, x1, y1;  // target pixels, y down, x1/y1 excluded
    };
    PixelBox clipBox() const;

    SDL_Surface* target_;
    Size window_;
    std::vector<PixelBox> clips_;
    std::vector<int> columns_;  // scratch: source column of each target column
};

}  // namespace engine
