#pragma once

#include <map>
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class BitmapFont;

// Bitmap fonts by asset path, and the system font of text fields by size. A missing font is reported once
// as a missing asset and gives null.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    std::shared_ptr<BitmapFont> bitmapFont(const std::string& fntPath);
    // The sans-serif system font ("Helvetica" on the phones; Liberation Sans here) at a pixel size.
    TTF_Font* systemFont(int size);
    // Where the system font is taken from: the assets' "Font/LiberationSans-Regular.ttf" when packaged,
    // else the Debian font packages.
    std::string systemFontPath() const;

private:
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts_;
    std::map<int, TTF_Font*> system_;
};

}  // namespace engine
