#include "frontend/engine/Texture.h"

#include <SDL.h>
#if MURKVALE_HAVE_LIBPNG
#include <png.h>
#endif

#include <cstring>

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

std::shared_ptr<Texture> Texture::adopt(SDL_Surface* surface, std::string path) {
    return adopt(surface, true, std::move(path));
}

Texture::~Texture() { SDL_FreeSurface(surface_); }

#if MURKVALE_HAVE_LIBPNG
std::shared_ptr<Texture> Texture::fromPngFile(const std::string& file, std::string path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return nullptr;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;  // also set for a palette with see-through colours
    // ARGB8888 is 0xAARRGGBB in a 32-bit word: bytes B, G, R, A in memory on a little-endian machine.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        png_image_free(&image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return adopt(surface, alpha, std::move(path));
}
#else
// Without the PNG library the caller falls back to the image library's reader.
std::shared_ptr<Texture> Texture::fromPngFile(const std::string&, std::string) { return nullptr; }
#endif

}  // namespace engine
