/*
 * Ties a node to a rectangle of a texture. Each way of making a sprite with a picture ends in
 * setFrame, which sets the frame, the content size and a path derived from the frame together.
 * Textures and named frames come from the Director's caches, so loading by path or frame name
 * needs a Director, while a ready frame or texture does not. Without a texture, draw does nothing
 * but describe still gives the path.
 */
#include "frontend/engine/Sprite.h"

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/FrameCache.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Texture.h"
#include "frontend/engine/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create(const std::string& imagePath) {
    auto s = std::make_shared<Sprite>();
    s->setImage(imagePath);
    return s;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& imagePath, const Rect& source) {
    auto s = std::make_shared<Sprite>();
    s->setImage(imagePath, source);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithFrame(const SpriteFrame& frame) {
    auto s = std::make_shared<Sprite>();
    s->setFrame(frame);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture, const Rect& source) {
    Rect r = source;
    // An empty rectangle, the default, stands for the whole image; without a texture it stays
    // empty. This must come before the texture is moved away below.
    if (r.empty() && texture) r = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return createWithFrame(SpriteFrame{std::move(texture), r, {}});
}

std::shared_ptr<Sprite> Sprite::createWithFrameName(const std::string& frameName) {
    auto found = Director::get().frames().frame(frameName);
    if (!found) {
        Director::get().reportMissingAsset(frameName, "the loaded sprite sheets");
        // The caller still gets a usable node, never null, and the wanted name shows up in the
        // dump.
        auto s = std::make_shared<Sprite>();
        s->imagePath_ = frameName;
        return s;
    }
    return createWithFrame(*found);
}

void Sprite::setImage(const std::string& imagePath) {
    auto texture = Director::get().textures().get(imagePath);
    Rect whole = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
    setFrame(SpriteFrame{texture, whole, {}});
    // Must follow setFrame, which would leave the path empty when the texture failed to load.
    imagePath_ = imagePath;
}

void Sprite::setImage(const std::string& imagePath, const Rect& source) {
    // The content size comes from the given rectangle, so layout holds even if the image is
    // missing.
    setFrame(SpriteFrame{Director::get().textures().get(imagePath), source, {}});
    imagePath_ = imagePath;
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    // A sheet frame goes by its own name, since many frames can share one texture path.
    imagePath_ = !frame.name.empty() ? frame.name : (frame.texture ? frame.texture->path() : std::string());
    setContentSize(frame.source.size);
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    if (!frame_.texture) return;
    canvas.drawTexture(*frame_.texture, frame_.source, getContentSize(), toWindow, opacity, getColor(), isFlippedX());
}

void Sprite::describe(JsonWriter& out) const {
    Node::describe(out);
    out.field("image", imagePath_);
    if (isFlippedX()) out.field("flippedX", true);
}

}  // namespace engine
