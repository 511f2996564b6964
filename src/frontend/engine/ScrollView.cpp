/*
 * Turns finger drags into positions of a container child and clips its drawing to the view. A
 * touch must be accepted in onTouchBegan before moves count; that call also stores the start
 * offset, which widens the limits until the next touch. Drags and direct calls both end in
 * setContentOffset, the one place that calls the listener, but only drags are limited.
 */
#include "frontend/engine/ScrollView.h"

#include <algorithm>

#include "frontend/engine/Canvas.h"
#include "frontend/engine/JsonWriter.h"

namespace engine {

ScrollView::ScrollView() { setTouchHandling(kTouchPriority, false); }

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize, std::shared_ptr<Node> container) {
    auto v = std::make_shared<ScrollView>();
    v->setContentSize(viewSize);
    v->setContainer(container ? std::move(container) : Node::create());
    return v;
}

void ScrollView::setContainer(std::shared_ptr<Node> container) {
    // The old container must leave the tree first, or both would be drawn.
    if (container_) removeChild(container_.get());
    container_ = std::move(container);
    if (container_) addChild(container_);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

void ScrollView::setContentOffset(Vec2 offset) {
    if (!container_) return;
    container_->setPosition(offset);
    if (listener_) listener_(this);
}

bool ScrollView::onTouchBegan(const Touch& t) {
    if (!enabled_ || !container_ || !isShownOnScreen() || !containsWorldPoint(t.location)) return false;
    dragging_ = true;
    dragStartOffset_ = getContentOffset();
    return true;
}

void ScrollView::onTouchMoved(const Touch& t) {
    // Disabling scrolling in mid-drag stops the movement at once, though dragging_ stays set until
    // the touch ends.
    if (!dragging_ || !enabled_) return;
    // Finger movement in the view's own space.
    Vec2 delta = convertToNodeSpace(t.location) - convertToNodeSpace(t.previous);
    Vec2 at = getContentOffset();
    Size view = getContentSize();
    auto clampAxis = [&](float value, float viewExtent, float contentExtent, float startValue) {
        float low = viewExtent - contentExtent, high = 0;
        // Content smaller than the view has one resting place: view 300 and content 200 give 100,
        // which holds its upper edge at the view's top.
        if (low > high) low = high = viewExtent - contentExtent;
        // With view 300 and content 500 the range is -200 to 0; a drag starting at 40 widens it to
        // -200 to 40, so the first move causes no jump.
        low = std::min(low, startValue);
        high = std::max(high, startValue);
        return std::clamp(value, low, high);
    };
    if (direction_ != Direction::Horizontal)
        at.y = clampAxis(at.y + delta.y, view.height, scrollContent_.height, dragStartOffset_.y);
    if (direction_ != Direction::Vertical)
        at.x = clampAxis(at.x + delta.x, view.width, scrollContent_.width, dragStartOffset_.x);
    // A drag held at its limit changes nothing, so the listener is not called.
    if (at == getContentOffset()) return;
    setContentOffset(at);
}

void ScrollView::onTouchEnded(const Touch&) { dragging_ = false; }

void ScrollView::visit(Canvas& canvas, const Transform& parent, float parentOpacity) {
    if (!isVisible()) return;
    Transform t = parent * localTransform();
    Size s = getContentSize();
    Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
    // Min and abs keep the clip's size from going negative when the transform flips an axis.
    canvas.pushClip(Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)));
    Node::visit(canvas, parent, parentOpacity);
    canvas.popClip();
}

void ScrollView::describe(JsonWriter& out) const {
    Node::describe(out);
    out.pair("scrollContentSize", scrollContent_.width, scrollContent_.height);
    Vec2 o = getContentOffset();
    out.pair("contentOffset", o.x, o.y);
}

}  // namespace engine
