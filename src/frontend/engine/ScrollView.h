#pragma once

#include <functional>
#include <memory>

#include "frontend/engine/Node.h"

namespace engine {

// A fixed viewport (the node's content size) around a container node that the finger drags. The container
// is drawn clipped to the viewport. Its position is the scroll offset; the listener hears every change.
// Dragging keeps the container within [view height − content height, 0] vertically (content height from
// setScrollContentSize) but never pulls it in from a start position outside that range.
// Touch priority kTouchPriority, not swallowing: the screen's own handler sees the same touch.
class ScrollView : public Node {
public:
    static constexpr int kTouchPriority = -64;
    enum class Direction { Vertical, Horizontal, Both };
    using Listener = std::function<void(ScrollView*)>;

    ScrollView();
    static std::shared_ptr<ScrollView> create(Size viewSize, std::shared_ptr<Node> container = nullptr);

    Node* getContainer() const { return container_.get(); }
    void setContainer(std::shared_ptr<Node> container);
    void setViewSize(Size s) { setContentSize(s); }
    Size getViewSize() const { return getContentSize(); }
    void setScrollContentSize(Size s) { scrollContent_ = s; }
    Size getScrollContentSize() const { return scrollContent_; }
    void setDirection(Direction d) { direction_ = d; }
    void setListener(Listener l) { listener_ = std::move(l); }
    void setScrollEnabled(bool e) { enabled_ = e; }
    bool isScrollEnabled() const { return enabled_; }
    bool isDragging() const { return dragging_; }

    Vec2 getContentOffset() const;
    void setContentOffset(Vec2 offset);  // tells the listener

    bool onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void visit(Canvas& canvas, const Transform& parent, float parentOpacity) override;
    const char* kindName() const override { return "ScrollView"; }
    void describe(JsonWriter& out) const override;

private:
    std::shared_ptr<Node> container_;
    Size scrollContent_;
    Direction direction_ = Direction::Vertical;
    Listener listener_;
    bool enabled_ = true;
    bool dragging_ = false;
    Vec2 dragStartOffset_;
};

}  // namespace engine
