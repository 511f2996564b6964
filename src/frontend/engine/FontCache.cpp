/*
 * Loads fonts on first use and keeps them for the life of the cache, bitmap fonts by asset path
 * and TrueType fonts by pixel size. A lookup that fails is stored as null, so later calls return
 * null at once without reading files or reporting again. Loading goes through the director's files
 * and textures, so the director must be installed before a font is first asked for.
 */
#include "frontend/engine/FontCache.h"

#include <filesystem>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/BitmapFont.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/TextureCache.h"
#include "frontend/engine/TtfLibrary.h"

namespace engine {

FontCache::FontCache() = default;

FontCache::~FontCache() {
    // Fonts of a library already ended went with it.
    if (const TtfLibrary* ttf = TtfLibrary::ifLoaded())
        for (auto& [size, font] : system_)
            if (font) ttf->CloseFont(font);
}

std::shared_ptr<BitmapFont> FontCache::bitmapFont(const std::string& fntPath) {
    auto it = fonts_.find(fntPath);
    if (it != fonts_.end()) return it->second;
    Director& d = Director::get();
    std::shared_ptr<BitmapFont> font;
    if (auto text = d.files().readText(fntPath)) {
        std::string page, error;
        font = BitmapFont::parse(*text, &page, &error);
        if (!font) {
            d.reportMissingAsset(fntPath, d.files().resolve(fntPath) + ": " + error);
        } else {
            // For "Font/a.fnt" this gives "Font/"; without a slash, npos + 1 wraps to 0 and the
            // folder is empty.
            std::string dir = fntPath.substr(0, fntPath.find_last_of('/') + 1);
            auto texture = d.textures().get(dir + page);
            if (!texture) font.reset();
            else font->setPage(texture);
        }
    } else {
        d.reportMissingAsset(fntPath, d.files().resolve(fntPath));
    }
    fonts_[fntPath] = font;
    return font;
}

std::string FontCache::systemFontPath() const {
    Director& d = Director::get();
    if (d.files().exists("Font/LiberationSans-Regular.ttf")) return d.files().resolve("Font/LiberationSans-Regular.ttf");
    for (const char* p : {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        // With the error_code form, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

TTF_Font* FontCache::systemFont(int size) {
    auto it = system_.find(size);
    if (it != system_.end()) return it->second;
    TTF_Font* font = nullptr;
    std::string path = systemFontPath();
    std::string why;
    const TtfLibrary* ttf = TtfLibrary::get(&why);
    if (ttf && !path.empty()) font = ttf->OpenFont(path.c_str(), size);
    // Both reports use one fixed name, and the director reports a name once, so failures at
    // several sizes give a single line.
    if (!ttf) Director::get().reportMissingAsset("system font Liberation Sans", "the TrueType library: " + why);
    else if (!font) Director::get().reportMissingAsset("system font Liberation Sans", path.empty() ? "fonts-liberation" : path);
    system_[size] = font;
    return font;
}

}  // namespace engine
