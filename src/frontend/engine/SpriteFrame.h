#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Rect.h"

namespace engine {

class Texture;

// A rectangle of an image (pixels, y down): a whole picture, a tile, or a named frame of a sprite sheet.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect source;
    std::string name;  // the sheet's frame name, or empty
};

}  // namespace engine
