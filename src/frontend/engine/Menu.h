#pragma once

#include <memory>

#include "frontend/engine/Node.h"

namespace engine {

class Button;

// Groups Buttons (its direct children; their positions are in the menu's space, the menu itself sits at
// (0, 0) with no size). A tap is a touch that begins and ends on the same enabled, shown button; the
// button shows its selected image while the finger is on it. The menu asks for touches at priority
// kTouchPriority and swallows the touches it claims (those that begin on one of its buttons).
class Menu : public Node {
public:
    static constexpr int kTouchPriority = -128;

    Menu();
    static std::shared_ptr<Menu> create();
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void onTouchCancelled(const Touch& t) override;
    const char* kindName() const override { return "Menu"; }

private:
    Button* buttonAt(Vec2 world) const;
    std::weak_ptr<Node> pressed_;
    bool enabled_ = true;
};

}  // namespace engine
