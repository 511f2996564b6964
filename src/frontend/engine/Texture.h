#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// An image in memory, 32-bit ARGB, ready for the canvas. Sizes in pixels. The pixels never change.
class Texture {
public:
    // Takes a copy of the surface's pixels (converted to ARGB); null when that fails.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string path);
    // Takes over an ARGB surface without copying it (the texture frees it); null, and the surface freed,
    // when it is not ARGB.
    static std::shared_ptr<Texture> adopt(SDL_Surface* surface, std::string path);
    // The same, reading the pixels for the rows' runs only when the source image had an alpha channel
    // (without one every row is a single solid run).
    static std::shared_ptr<Texture> adopt(SDL_Surface* surface, bool mayHaveAlpha, std::string path);
    // A PNG file decoded straight into the ARGB layout (no second copy, no conversion); null when it
    // cannot be read.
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

    // Each row split into runs of one kind, left to right, covering the whole width: drawing skips clear
    // runs and copies solid ones.
    enum class RunKind : std::uint8_t { Clear, Solid, Soft };  // alpha 0, alpha 255, anything between
    struct Run {
        std::int32_t end;  // one past the run's last column
        RunKind kind;
    };
    const Run* rowRuns(int y) const { return runs_.data() + rowFirst_[static_cast<std::size_t>(y)]; }

    // The copy of the image a GPU renderer holds, made on its first draw and kept for the texture's life.
    // `owner` stands for that renderer: it expires before the renderer goes (which frees its textures), and
    // a copy made for another renderer is not this one's.
    SDL_Texture* gpuCopy(const std::shared_ptr<void>& owner) const;
    void keepGpuCopy(SDL_Texture* copy, const std::shared_ptr<void>& owner) const;

private:
    Texture(SDL_Surface* s, std::string path, bool mayHaveAlpha);
    void splitRuns(bool mayHaveAlpha);
    void dropGpuCopy() const;

    SDL_Surface* surface_;
    int width_;
    int height_;
    bool opaque_ = true;
    std::string path_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowFirst_;  // index of each row's first run
    mutable SDL_Texture* gpu_ = nullptr;
    mutable std::weak_ptr<void> gpuOwner_;
};

}  // namespace engine
