#pragma once

#include <cstdint>

namespace engine {

// An opaque colour, 0..255 per channel; multiplied into a node's image when it is drawn.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3() = default;
    constexpr Color3(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3&) const = default;
};

}  // namespace engine
