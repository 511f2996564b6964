/*
 * Implements tappable image buttons and the menu that turns touches into taps on them. A button
 * owns up to two sprites that are not its children; it draws one of them itself and takes its size
 * from the normal one. The menu remembers the button a touch began on in pressed_, updates its
 * selected state while the finger moves, and calls activate when the touch ends on that same
 * button. pressed_ is weak, so a button destroyed during the touch is simply forgotten.
 */
#include "frontend/engine/Button.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"

namespace engine {

Button::Button() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Button> Button::create(const std::string& normalImage, const std::string& selectedImage,
                                       Callback onTap) {
    return create(Sprite::create(normalImage), Sprite::create(selectedImage), std::move(onTap));
}

std::shared_ptr<Button> Button::create(const std::string& normalImage, const std::string& selectedImage,
                                       const Rect& source, Callback onTap) {
    return create(Sprite::create(normalImage, source), Sprite::create(selectedImage, source), std::move(onTap));
}

std::shared_ptr<Button> Button::create(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> selected,
                                       Callback onTap) {
    auto b = std::make_shared<Button>();
    b->normal_ = std::move(normal);
    b->selectedSprite_ = std::move(selected);
    b->callback_ = std::move(onTap);
    b->fitContent();
    return b;
}

// Puts both sprites' lower-left corners on the button's origin, so swapping them does not shift
// the picture. Must run after either sprite is replaced, since a new one has its own anchor.
// Without a normal sprite the size stays as it was.
void Button::fitContent() {
    for (auto* s : {normal_.get(), selectedSprite_.get()}) {
        if (!s) continue;
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
    }
    if (normal_) setContentSize(normal_->getContentSize());
}

void Button::setNormalImage(const std::string& path) {
    // Carries the old source rectangle over, so a button cut from a larger image shows the same
    // region of the new one.
    Rect keep = normal_ ? normal_->getFrame().source : Rect();
    normal_ = keep.empty() ? Sprite::create(path) : Sprite::create(path, keep);
    fitContent();
}

void Button::setSelectedImage(const std::string& path) {
    Rect keep = selectedSprite_ ? selectedSprite_->getFrame().source : Rect();
    selectedSprite_ = keep.empty() ? Sprite::create(path) : Sprite::create(path, keep);
    fitContent();
}

const std::string& Button::normalImagePath() const {
    // Static, so the returned reference stays valid when there is no sprite.
    static const std::string none;
    return normal_ ? normal_->getImagePath() : none;
}

void Button::activate() {
    if (!callback_) return;
    auto keep = shared_from_this();  // the callback may remove the button
    // Runs a copy, so the function object survives if callback_ is replaced during the call.
    Callback cb = callback_;
    cb(this);
}

void Button::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    Sprite* shown = selected_ && selectedSprite_ ? selectedSprite_.get() : normal_.get();
    // The sprite has no parent node, so the button's own transform and opacity are passed as the
    // parent's.
    if (shown) shown->visit(canvas, toWindow, opacity);
}

void Button::describe(JsonWriter& out) const {
    Node::describe(out);
    out.field("image", normalImagePath());
    if (selectedSprite_) out.field("selectedImage", selectedSprite_->getImagePath());
    out.field("enabled", enabled_);
    if (selected_) out.field("selected", true);
}

Menu::Menu() { setTouchHandling(kTouchPriority, true); }

std::shared_ptr<Menu> Menu::create() { return std::make_shared<Menu>(); }

Button* Menu::buttonAt(Vec2 world) const {
    const auto& kids = getChildren();
    // Children come in drawing order, so walking backwards finds the topmost button first. Hidden
    // or disabled buttons are passed over, and one beneath them can be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* b = dynamic_cast<Button*>(it->get());
        if (b && b->isVisible() && b->isEnabled() && b->containsWorldPoint(world)) return b;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& t) {
    // buttonAt checks only the button's own visibility; a hidden menu or ancestor is ruled out
    // here.
    if (!enabled_ || !isShownOnScreen()) return false;
    Button* b = buttonAt(t.location);
    if (!b) return false;
    pressed_ = b->shared_from_this();
    b->setSelected(true);
    return true;
}

void Menu::onTouchMoved(const Touch& t) {
    auto p = pressed_.lock();
    if (!p) return;
    auto* b = static_cast<Button*>(p.get());
    // Sliding off the button deselects it and sliding back selects it again.
    b->setSelected(buttonAt(t.location) == b);
}

void Menu::onTouchEnded(const Touch& t) {
    auto p = pressed_.lock();
    // Cleared before activate, so the callback finds no press pending; p keeps the button alive
    // meanwhile.
    pressed_.reset();
    if (!p) return;
    auto* b = static_cast<Button*>(p.get());
    b->setSelected(false);
    // A button that was removed, disabled, hidden or covered by another button during the touch
    // does not fire.
    if (enabled_ && b->getParent() == this && buttonAt(t.location) == b) b->activate();
}

// Overridden because Node's default forwards to onTouchEnded, which could activate the button.
void Menu::onTouchCancelled(const Touch&) {
    if (auto p = pressed_.lock()) static_cast<Button*>(p.get())->setSelected(false);
    pressed_.reset();
}

}  // namespace engine
