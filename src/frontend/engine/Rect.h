#pragma once

#include "frontend/engine/Size.h"
#include "frontend/engine/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin is its lower-left corner (or upper-left for source rectangles in
// image pixels, where y grows downward as in the image file).
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    // Edges included on the low side, excluded on the high side, so neighbouring cells never share a point.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
