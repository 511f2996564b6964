#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frontend/engine/Rect.h"

namespace engine {

class Texture;

// A bitmap font in the text ".fnt" format (lines "common lineHeight=.. base=..", "page id=0 file=\"x.png\"",
// "char id=.. x=.. y=.. width=.. height=.. xoffset=.. yoffset=.. xadvance=..", "kerning first=.. second=..
// amount=.."), with one page image beside the .fnt file. Sizes in font pixels.
class BitmapFont {
public:
    struct Glyph {
        Rect source;  // in the page image, y down
        float xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Parses the text; the page file name is returned for the caller to load. Null on a malformed file.
    static std::unique_ptr<BitmapFont> parse(const std::string& text, std::string* pageFile, std::string* error);

    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    const Glyph* glyph(unsigned codepoint) const;
    float kerning(unsigned first, unsigned second) const;
    void setPage(std::shared_ptr<Texture> page) { page_ = std::move(page); }
    const std::shared_ptr<Texture>& page() const { return page_; }

private:
    float lineHeight_ = 0;
    float base_ = 0;
    std::map<unsigned, Glyph> glyphs_;
    std::map<std::pair<unsigned, unsigned>, float> kerning_;
    std::shared_ptr<Texture> page_;
};

}  // namespace engine
