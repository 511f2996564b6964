#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Node.h"
#include "frontend/engine/SpriteFrame.h"

namespace engine {

// An image on screen: a whole picture, a source rectangle of it (pixels, y down), or a sheet frame.
// Content size = source rectangle size; anchor (0.5, 0.5). A missing image draws nothing but keeps its
// path and size (and is reported as a missing asset).
class Sprite : public Node {
public:
    Sprite();
    static std::shared_ptr<Sprite> create(const std::string& imagePath);
    static std::shared_ptr<Sprite> create(const std::string& imagePath, const Rect& source);
    static std::shared_ptr<Sprite> createWithFrame(const SpriteFrame& frame);
    // From an image already loaded (a texture from the cache or made by the screen); whole image by default.
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture, const Rect& source = Rect());
    // A frame by name from the loaded sheets; an unknown name is reported as a missing asset.
    static std::shared_ptr<Sprite> createWithFrameName(const std::string& frameName);

    void setImage(const std::string& imagePath);
    void setImage(const std::string& imagePath, const Rect& source);
    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& getFrame() const { return frame_; }
    // The asset path of the image (the frame name for sheet frames), for the dump.
    const std::string& getImagePath() const { return imagePath_; }

    const char* kindName() const override { return "Sprite"; }
    void describe(JsonWriter& out) const override;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, float opacity) override;

private:
    SpriteFrame frame_;
    std::string imagePath_;
};

}  // namespace engine
