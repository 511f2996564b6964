#pragma once

#include <map>
#include <memory>
#include <string>


namespace engine {

class AssetFiles;
class Texture;

// Images by asset path, loaded once. A missing or unreadable image is reported (once) through the
// director's asset errors and gives null.
class TextureCache {
public:
    explicit TextureCache(AssetFiles& files) : files_(files) {}

    std::shared_ptr<Texture> get(const std::string& path);
    void clear() { textures_.clear(); }

private:
    AssetFiles& files_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
