#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// An image in memory, 32-bit ARGB, ready for the canvas. Sizes in pixels.
class Texture {
public:
    // Takes a copy of the surface's pixels (converted to ARGB); null when that fails.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string path);
    // Takes over an ARGB surface without copying it (the texture frees it); null, and the surface freed,
    // when it is not ARGB.
    static std::shared_ptr<Texture> adopt(SDL_Surface* surface, std::string path);
    // The same, scanning the pixels for transparency only when the source image had an alpha channel.
    static std::shared_ptr<Texture> adopt(SDL_Surface* surface, bool mayHaveAlpha, std::string path);
    // A PNG file decoded straight into the ARGB layout (no second copy, no conversion); null when libpng
    // cannot read it.
    static std::shared_ptr<Texture> fromPngFile(const std::string& file, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Every pixel fully opaque: drawing may copy instead of blend.
    bool isOpaque() const { return opaque_; }
    // The asset path it was loaded from (as the screen named it), for the scene dump.
    const std::string& path() const { return path_; }

private:
    Texture(SDL_Surface* s, bool opaque, std::string path);
    SDL_Surface* surface_;
    int width_;
    int height_;
    bool opaque_;
    std::string path_;
};

}  // namespace engine
