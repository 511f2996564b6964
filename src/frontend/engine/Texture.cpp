/*
 * Holds an image's ARGB pixels together with a table of alpha runs per row and, optionally, a
 * renderer's copy of it. The factories all end in adopt, which checks the pixel format before the
 * constructor builds the table once. The GPU copy is tied to its renderer by a weak owner, so it
 * is handed out and destroyed only while that renderer lives.
 */
#include "frontend/engine/Texture.h"

#include <SDL.h>

#include <cstring>

#include "frontend/engine/PngFile.h"

namespace engine {

Texture::Texture(SDL_Surface* s, std::string path, bool mayHaveAlpha)
    : surface_(s), width_(s->w), height_(s->h), path_(std::move(path)) {
    splitRuns(mayHaveAlpha);
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string path) {
    // The caller keeps its own surface. A failed conversion yields null, which adopt passes on.
    if (!surface) return nullptr;
    // One pixel format for every image keeps the canvas to a single code path.
    return adopt(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0), std::move(path));
}

std::shared_ptr<Texture> Texture::adopt(SDL_Surface* argb, bool mayHaveAlpha, std::string path) {
    if (!argb) return nullptr;
    if (argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_FreeSurface(argb);
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used.
    return std::shared_ptr<Texture>(new Texture(argb, std::move(path), mayHaveAlpha));
}

std::shared_ptr<Texture> Texture::adopt(SDL_Surface* surface, std::string path) {
    // Scanning the pixels is the cautious choice: a fully opaque image still ends up marked
    // opaque.
    return adopt(surface, true, std::move(path));
}

void Texture::splitRuns(bool mayHaveAlpha) {
    // One entry more than there are rows: the last marks the end of the final row's runs.
    rowFirst_.reserve(static_cast<std::size_t>(height_) + 1);
    if (!mayHaveAlpha) {
        // An image without an alpha channel is solid throughout: one run a row, no pixel read.
        runs_.reserve(static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y) {
            rowFirst_.push_back(static_cast<std::uint32_t>(runs_.size()));
            if (width_ > 0) runs_.push_back({width_, RunKind::Solid});
        }
        rowFirst_.push_back(static_cast<std::uint32_t>(runs_.size()));
        return;
    }
    auto kindOf = [](Uint32 p) {
        Uint32 a = p >> 24;
        return a == 0 ? RunKind::Clear : a == 255 ? RunKind::Solid : RunKind::Soft;
    };
    for (int y = 0; y < height_; ++y) {
        rowFirst_.push_back(static_cast<std::uint32_t>(runs_.size()));
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        // Alphas 0 0 255 128 become the runs {2, Clear}, {3, Solid}, {4, Soft}; neighbours always
        // differ in kind.
        for (int x = 0; x < width_;) {
            RunKind kind = kindOf(row[x]);
            int end = x + 1;
            while (end < width_ && kindOf(row[end]) == kind) ++end;
            if (kind != RunKind::Solid) opaque_ = false;
            runs_.push_back({end, kind});
            x = end;
        }
    }
    rowFirst_.push_back(static_cast<std::uint32_t>(runs_.size()));
    if (width_ == 0) opaque_ = true;
}

SDL_Texture* Texture::gpuCopy(const std::shared_ptr<void>& owner) const {
    // owner_before in both directions compares the shared ownership, not addresses, and also works
    // once the kept owner has expired.
    if (!gpu_ || gpuOwner_.owner_before(owner) || owner.owner_before(gpuOwner_) || gpuOwner_.expired()) return nullptr;
    return gpu_;
}

void Texture::keepGpuCopy(SDL_Texture* copy, const std::shared_ptr<void>& owner) const {
    // The old copy must go while gpuOwner_ still names its own renderer; that decides whether it
    // may be destroyed.
    dropGpuCopy();
    gpu_ = copy;
    gpuOwner_ = owner;
}

void Texture::dropGpuCopy() const {
    // A renderer already gone took its textures with it.
    if (gpu_ && !gpuOwner_.expired()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
}

Texture::~Texture() {
    dropGpuCopy();
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::fromPngFile(const std::string& file, std::string path) {
    // Starts as true so that the pixels are scanned unless the loader says otherwise.
    bool alpha = true;
    SDL_Surface* surface = png_file::load(file, &alpha);
    return surface ? adopt(surface, alpha, std::move(path)) : nullptr;
}

}  // namespace engine
