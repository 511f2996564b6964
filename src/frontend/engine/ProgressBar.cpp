/*
 * Shows a left-hand share of a sprite's picture. The sprite is held but not added as a child: draw
 * reads its current frame and colour on each call, so a new picture shows at once, while the
 * content size is copied just once, at creation.
 */
#include "frontend/engine/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "frontend/engine/Canvas.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/Texture.h"

namespace engine {

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<ProgressBar> ProgressBar::create(std::shared_ptr<Sprite> sprite) {
    auto bar = std::make_shared<ProgressBar>();
    // Read before the move below empties the pointer.
    if (sprite) bar->setContentSize(sprite->getContentSize());
    bar->sprite_ = std::move(sprite);
    return bar;
}

std::shared_ptr<ProgressBar> ProgressBar::create(const std::string& imagePath) {
    return create(Sprite::create(imagePath));
}

void ProgressBar::setPercentage(float p) {
    // Not a number (a share of an empty total) counts as empty; clamp alone would keep it.
    percentage_ = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f);
}

void ProgressBar::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    if (!sprite_ || !sprite_->getFrame().texture || percentage_ <= 0) return;
    Rect src = sprite_->getFrame().source;
    Size full = getContentSize();
    float part = percentage_ / 100.0f;
    // Source and target widths shrink alike, so the picture is cut, not squeezed: at 25 %, a 200
    // wide sprite draws its left 50 pixels 50 wide.
    src.size.width *= part;
    canvas.drawTexture(*sprite_->getFrame().texture, src, {full.width * part, full.height}, toWindow, opacity,
                       sprite_->getColor(), false);
}

void ProgressBar::describe(JsonWriter& out) const {
    Node::describe(out);
    out.field("percentage", static_cast<double>(percentage_));
    out.field("image", sprite_ ? sprite_->getImagePath() : std::string());
}

}  // namespace engine
