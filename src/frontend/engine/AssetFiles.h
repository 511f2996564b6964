#pragma once

#include <optional>
#include <string>

namespace engine {

// The packaged asset root (read-only) and the player's writable directory.
// Asset paths are relative to the root ("Font/20px.fnt"); absolute paths are used as they are, so files the
// game wrote into the writable directory (a floor's tile map) load the same way.
class AssetFiles {
public:
    AssetFiles(std::string assetRoot, std::string writableDir);

    const std::string& assetRoot() const { return root_; }
    // Full path of an asset path (absolute paths unchanged).
    std::string resolve(const std::string& path) const;
    bool exists(const std::string& path) const;
    // The whole file in text mode, or nothing when it cannot be read.
    std::optional<std::string> readText(const std::string& path) const;
    // The writable directory without a trailing slash, created (with its parents) on first use.
    std::string writableDirectory();

    // $XDG_DATA_HOME/murkvale, else $HOME/.local/share/murkvale, else ./murkvale-data.
    static std::string defaultWritableDirectory();

private:
    std::string root_;
    std::string writable_;
    bool writableCreated_ = false;
};

}  // namespace engine
