/*
 * Loads an image on its first request and answers later requests for the same path from a map,
 * where a failure stays as a null entry until clear().
 */
#include "frontend/engine/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Texture.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    std::shared_ptr<Texture> texture;
    std::string full = files_.resolve(path);
    if (SDL_Surface* surface = IMG_Load(full.c_str())) {
        texture = Texture::fromSurface(surface, path);
        // fromSurface made its own copy, so the loaded surface is freed here even when that copy
        // failed.
        SDL_FreeSurface(surface);
    }
    if (!texture) Director::get().reportMissingAsset(path, full);
    textures_[path] = texture;  // a failure is remembered too: reported once
    return texture;
}

}  // namespace engine
