#include "frontend/engine/TextureCache.h"

#include <SDL.h>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Texture.h"

namespace engine {

namespace {

bool isPngName(const std::string& path) {
    return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".png") == 0;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    std::shared_ptr<Texture> texture;
    std::string full = files_.resolve(path);
    if (isPngName(full)) {
        texture = Texture::fromPngFile(full, path);  // every picture of the game is one
    } else if (SDL_Surface* surface = SDL_LoadBMP(full.c_str())) {
        texture = Texture::fromSurface(surface, path);  // a tool's or a test's picture
        SDL_FreeSurface(surface);
    }
    if (!texture) Director::get().reportMissingAsset(path, full);
    textures_[path] = texture;  // a failure is remembered too: reported once
    return texture;
}

}  // namespace engine
