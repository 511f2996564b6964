#include "frontend/engine/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Surface* s, bool opaque, std::string path)
    : surface_(s), width_(s->w), height_(s->h), opaque_(opaque), path_(std::move(path)) {}

namespace {
bool everyPixelOpaque(const SDL_Surface* converted) {
    bool opaque = true;
    for (int y = 0; y < converted->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) + y * converted->pitch);
        for (int x = 0; x < converted->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    return opaque;
}
}  // namespace

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string path) {
    if (!surface) return nullptr;
    // One pixel format for every image keeps the canvas to a single code path.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return nullptr;
    return std::shared_ptr<Texture>(new Texture(converted, everyPixelOpaque(converted), std::move(path)));
}

std::shared_ptr<Texture> Texture::adopt(SDL_Surface* argb, bool mayHaveAlpha, std::string path) {
    if (!argb) return nullptr;
    if (argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_FreeSurface(argb);
        return nullptr;
    }
    bool opaque = !mayHaveAlpha || everyPixelOpaque(argb);
    return std::shared_ptr<Texture>(new Texture(argb, opaque, std::move(path)));
}

Texture::~Texture() { SDL_FreeSurface(surface_); }

}  // namespace engine
