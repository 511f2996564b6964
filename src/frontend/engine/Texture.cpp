#include "frontend/engine/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Surface* s, std::string path) : surface_(s), width_(s->w), height_(s->h), path_(std::move(path)) {
    splitRuns();
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string path) {
    if (!surface) return nullptr;
    // One pixel format for every image keeps the canvas to a single code path.
    return adopt(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0), std::move(path));
}

std::shared_ptr<Texture> Texture::adopt(SDL_Surface* converted, std::string path) {
    if (!converted) return nullptr;
    if (converted->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_FreeSurface(converted);
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(converted, std::move(path)));
}

void Texture::splitRuns() {
    auto kindOf = [](Uint32 p) {
        Uint32 a = p >> 24;
        return a == 0 ? RunKind::Clear : a == 255 ? RunKind::Solid : RunKind::Soft;
    };
    rowFirst_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowFirst_.push_back(static_cast<std::uint32_t>(runs_.size()));
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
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
    if (!gpu_ || gpuOwner_.owner_before(owner) || owner.owner_before(gpuOwner_) || gpuOwner_.expired()) return nullptr;
    return gpu_;
}

void Texture::keepGpuCopy(SDL_Texture* copy, const std::shared_ptr<void>& owner) const {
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

}  // namespace engine
