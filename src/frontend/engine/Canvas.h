#pragma once

#include "frontend/engine/Color3.h"
#include "frontend/engine/Rect.h"
#include "frontend/engine/Transform.h"

namespace engine {

class Texture;

// What the nodes draw with. Callers work in window points with y growing upward; a pixel is covered when its
// centre falls inside the transformed image (nearest-pixel sampling, alpha blending, colour and opacity
// multiplied in). Keeps a stack of clip rectangles. Two kinds: the software canvas (a frame surface, the
// reference for screenshots) and the GPU canvas of a window; both draw the same picture.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size windowSize() const = 0;
    // Starts a frame: the whole window in one colour, no clip.
    virtual void clear(Color3 colour) = 0;
    // Draws the source rectangle (image pixels, y down) of the texture onto the content box (0,0)-(size)
    // mapped to the window by the transform. Rotation and mirroring come from the transform.
    virtual void drawTexture(const Texture& texture, const Rect& source, Size size, const Transform& toWindow,
                             float opacity, Color3 color, bool flipX) = 0;
    // A filled rectangle in window points, alpha 0..1.
    virtual void fillRect(const Rect& window, Color3 color, float alpha) = 0;

    // Clips all drawing to the rectangle (window points) intersected with the current clip.
    virtual void pushClip(const Rect& window) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
