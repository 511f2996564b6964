#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Node.h"

namespace engine {

class Sprite;

// A bar-type progress bar built from a sprite: the left `percentage` % of the sprite is shown (0..100).
// Content size = the sprite's; anchor (0.5, 0.5).
class ProgressBar : public Node {
public:
    ProgressBar();
    static std::shared_ptr<ProgressBar> create(std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<ProgressBar> create(const std::string& imagePath);

    void setPercentage(float p);  // clamped to 0..100
    float getPercentage() const { return percentage_; }
    const Sprite* sprite() const { return sprite_.get(); }

    const char* kindName() const override { return "ProgressBar"; }
    void describe(JsonWriter& out) const override;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, float opacity) override;

private:
    std::shared_ptr<Sprite> sprite_;
    float percentage_ = 0;
};

}  // namespace engine
