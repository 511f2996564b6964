#pragma once

#include <map>
#include <optional>
#include <string>

#include "frontend/engine/SpriteFrame.h"

namespace engine {

// Named frames of sprite sheets. A sheet is a property list (".plist", XML) whose "frames" dictionary maps
// each frame name to a dictionary with "frame" = "{{x,y},{w,h}}" (pixels in the sheet image, y down) and
// "rotated" = false; the integer keys "x", "y", "width", "height" are read as well. Loading a sheet twice
// is free.
class FrameCache {
public:
    // Loads the sheet's frames from the plist and its image; false (and an asset error) when either fails.
    bool addSheet(const std::string& plistPath, const std::string& imagePath);
    std::optional<SpriteFrame> frame(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return frames_.count(name) > 0; }
    std::size_t size() const { return frames_.size(); }

private:
    std::map<std::string, SpriteFrame> frames_;
    std::map<std::string, bool> sheets_;
};

}  // namespace engine
