/*
 * Reads the font text line by line: the first word picks the record type and the rest is split
 * into key=value fields. Glyphs and kerning pairs go into maps that the lookups search later.
 * Unknown record types are skipped.
 */
#include "frontend/engine/BitmapFont.h"

#include <sstream>

namespace engine {

namespace {
// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> f;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t eq = line.find('=', i);
        std::size_t sp = line.find(' ', i);
        if (eq == std::string::npos) break;
        // A word without '=' is skipped. In "bold size=20" the space at 4 comes before the '=' at
        // 9, so reading resumes at 5 with "size".
        if (sp != std::string::npos && sp < eq) {
            i = sp + 1;
            continue;
        }
        std::string key = line.substr(i, eq - i);
        std::size_t v = eq + 1;
        std::string value;
        // Quotes let a value contain spaces; a missing closing quote takes the rest of the line.
        if (v < line.size() && line[v] == '"') {
            std::size_t close = line.find('"', v + 1);
            if (close == std::string::npos) close = line.size();
            value = line.substr(v + 1, close - v - 1);
            i = close + 1;
        } else {
            std::size_t end = line.find(' ', v);
            if (end == std::string::npos) end = line.size();
            value = line.substr(v, end - v);
            i = end;
        }
        f[key] = value;
    }
    return f;
}

// A missing or non-numeric field counts as 0, so one bad field does not reject the font.
float num(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end()) return 0;
    try {
        return std::stof(it->second);
    } catch (...) {
        return 0;
    }
}
}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::parse(const std::string& text, std::string* pageFile, std::string* error) {
    auto font = std::make_unique<BitmapFont>();
    std::istringstream in(text);
    std::string line;
    bool sawCommon = false;
    while (std::getline(in, line)) {
        // Files with CRLF line ends leave a '\r' here, which would otherwise stick to an unquoted
        // last value such as the page file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string kind = line.substr(0, line.find(' '));
        std::string rest = line.size() > kind.size() ? line.substr(kind.size() + 1) : std::string();
        auto f = fieldsOf(rest);
        if (kind == "common") {
            font->lineHeight_ = num(f, "lineHeight");
            font->base_ = num(f, "base");
            sawCommon = true;
        } else if (kind == "page") {
            // A page line without an id also reads as page 0. pageFile is written at once, so it
            // may be set even when parsing fails later.
            if (num(f, "id") == 0 && pageFile) *pageFile = f["file"];
        } else if (kind == "char") {
            Glyph g;
            g.source = Rect(num(f, "x"), num(f, "y"), num(f, "width"), num(f, "height"));
            g.xOffset = num(f, "xoffset");
            g.yOffset = num(f, "yoffset");
            g.xAdvance = num(f, "xadvance");
            // A repeated id replaces the earlier glyph. Ids pass through float, which is exact up
            // to 16777216, beyond the last Unicode code point.
            font->glyphs_[static_cast<unsigned>(num(f, "id"))] = g;
        } else if (kind == "kerning") {
            font->kerning_[{static_cast<unsigned>(num(f, "first")), static_cast<unsigned>(num(f, "second"))}] =
                num(f, "amount");
        }
    }
    if (!sawCommon || font->glyphs_.empty() || font->lineHeight_ <= 0) {
        if (error) *error = "not a text bitmap font (no common line or no characters)";
        return nullptr;
    }
    return font;
}

// The pointer refers into the font's map, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(unsigned codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Order matters: the pair (A, V) says nothing about (V, A). Unlisted pairs need no adjustment and
// give 0.
float BitmapFont::kerning(unsigned first, unsigned second) const {
    auto it = kerning_.find({first, second});
    return it == kerning_.end() ? 0 : it->second;
}

}  // namespace engine
