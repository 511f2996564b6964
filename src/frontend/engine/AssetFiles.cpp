/*
 * Maps asset paths to files under the root and finds or creates the player's writable directory.
 * Lookups touch the disk on every call, as nothing is cached.
 */
#include "frontend/engine/AssetFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

// Strips trailing slashes so callers can append "/name"; a lone "/" is kept.
AssetFiles::AssetFiles(std::string assetRoot, std::string writableDir)
    : root_(std::move(assetRoot)), writable_(std::move(writableDir)) {
    while (writable_.size() > 1 && writable_.back() == '/') writable_.pop_back();
}

std::string AssetFiles::resolve(const std::string& path) const {
    // An empty root leaves relative paths to the working directory.
    if (path.empty() || path[0] == '/' || root_.empty()) return path;
    return root_ + "/" + path;
}

bool AssetFiles::exists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(resolve(path), ec);
}

std::optional<std::string> AssetFiles::readText(const std::string& path) const {
    std::ifstream in(resolve(path));
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

std::string AssetFiles::writableDirectory() {
    if (!writableCreated_) {
        std::error_code ec;
        fs::create_directories(writable_, ec);
        if (ec) std::cerr << "murkvale: cannot create the data directory " << writable_ << ": " << ec.message() << "\n";
        // Set even after a failure, so creation is tried and reported once; the path is returned
        // regardless.
        writableCreated_ = true;
    }
    return writable_;
}

std::string AssetFiles::defaultWritableDirectory() {
    // A relative XDG_DATA_HOME is invalid and ignored (it would put the profile wherever the game was started).
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty value fails this test too and falls through to HOME.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/murkvale";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/murkvale";
    return "murkvale-data";
}

}  // namespace engine
