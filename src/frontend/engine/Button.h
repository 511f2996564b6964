#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frontend/engine/Node.h"

namespace engine {

class Sprite;

// An image button of a Menu: a normal and a selected (pressed) image. Content size = the normal image's;
// anchor (0.5, 0.5). The callback gets the button, whose tag tells the screen which entry was meant.
class Button : public Node {
public:
    using Callback = std::function<void(Button*)>;

    Button();
    static std::shared_ptr<Button> create(const std::string& normalImage, const std::string& selectedImage,
                                          Callback onTap);
    // Both images cut to the same source rectangle (pixels).
    static std::shared_ptr<Button> create(const std::string& normalImage, const std::string& selectedImage,
                                          const Rect& source, Callback onTap);
    static std::shared_ptr<Button> create(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> selected,
                                          Callback onTap);

    void setNormalImage(const std::string& path);
    void setSelectedImage(const std::string& path);
    void setCallback(Callback onTap) { callback_ = std::move(onTap); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool s) { selected_ = s; }
    void activate();  // runs the callback
    const std::string& normalImagePath() const;

    const char* kindName() const override { return "Button"; }
    void describe(JsonWriter& out) const override;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, float opacity) override;

private:
    void fitContent();
    std::shared_ptr<Sprite> normal_;
    std::shared_ptr<Sprite> selectedSprite_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
