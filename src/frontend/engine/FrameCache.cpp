/*
 * Reads XML property lists into one map of frames by name, shared by the sheets loaded. addSheet
 * walks the "frames" dictionary and stores the sheet's texture with each rectangle, so a later
 * lookup by name needs neither the plist nor the image path. The outcome for each plist path is
 * remembered, failures included.
 */
#include "frontend/engine/FrameCache.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/TextureCache.h"

namespace engine {

namespace {
// The value element that follows <key>name</key> inside a <dict>.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* name) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.text().get(), name) == 0) return k.next_sibling();
    return {};
}

// "{{2,4},{30,16}}" gives Rect(2, 4, 30, 16). The blanks in the format accept any spacing, and out
// is untouched unless all four numbers are read.
bool parseRect(const char* text, Rect& out) {
    float x, y, w, h;
    if (std::sscanf(text, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
    out = Rect(x, y, w, h);
    return true;
}
}  // namespace

bool FrameCache::addSheet(const std::string& plistPath, const std::string& imagePath) {
    auto seen = sheets_.find(plistPath);
    if (seen != sheets_.end()) return seen->second;
    Director& director = Director::get();
    // Recorded as failed before any work, so the early returns below need no bookkeeping and a
    // later call with this path returns false without retrying or reporting again.
    sheets_[plistPath] = false;
    auto text = director.files().readText(plistPath);
    if (!text) {
        director.reportMissingAsset(plistPath, director.files().resolve(plistPath));
        return false;
    }
    auto texture = director.textures().get(imagePath);
    if (!texture) return false;
    pugi::xml_document doc;
    if (!doc.load_string(text->c_str())) {
        director.reportMissingAsset(plistPath, director.files().resolve(plistPath) + ": not a property list");
        return false;
    }
    pugi::xml_node frames = valueOf(doc.child("plist").child("dict"), "frames");
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node entry = k.next_sibling();
        if (std::strcmp(entry.name(), "dict") != 0) continue;
        Rect r;
        pugi::xml_node f = valueOf(entry, "frame");
        // The "frame" string wins; the separate number keys are read only when it is absent or
        // does not parse.
        if (f && parseRect(f.text().get(), r)) {
            // rotated frames are not produced by our packer; they would need a quarter turn
        } else if (valueOf(entry, "width")) {
            r = Rect(valueOf(entry, "x").text().as_float(), valueOf(entry, "y").text().as_float(),
                     valueOf(entry, "width").text().as_float(), valueOf(entry, "height").text().as_float());
        } else {
            continue;
        }
        // A name already present, even from another sheet, is replaced.
        frames_[k.text().get()] = SpriteFrame{texture, r, k.text().get()};
    }
    sheets_[plistPath] = true;
    return true;
}

std::optional<SpriteFrame> FrameCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
