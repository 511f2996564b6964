#include "frontend/engine/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Texture.h"

namespace engine {

namespace {

bool isPngName(const std::string& path) {
    return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".png") == 0;
}

// A PNG decoded straight into the canvas's ARGB layout: no second copy and no format conversion, which
// was most of the time it took to open a screen's pictures. Null when libpng cannot read it (the caller
// then tries the general image loader, which also reports what is wrong).
std::shared_ptr<Texture> readPng(const std::string& full, const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, full.c_str())) return nullptr;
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
    return Texture::adopt(surface, alpha, path);
}

}  // namespace

std::shared_ptr<Texture> TextureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    std::shared_ptr<Texture> texture;
    std::string full = files_.resolve(path);
    if (isPngName(full)) texture = readPng(full, path);
    if (!texture) {
        if (SDL_Surface* surface = IMG_Load(full.c_str())) {
            texture = Texture::fromSurface(surface, path);
            SDL_FreeSurface(surface);
        }
    }
    if (!texture) Director::get().reportMissingAsset(path, full);
    textures_[path] = texture;  // a failure is remembered too: reported once
    return texture;
}

}  // namespace engine
