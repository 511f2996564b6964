#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/Color3.h"
#include "frontend/engine/Rect.h"
#include "frontend/engine/Touch.h"
#include "frontend/engine/Transform.h"

namespace engine {

class Action;
class Canvas;
class JsonWriter;

// An element of the scene tree. A node has a position in its parent's space, an anchor point (0..1 of its
// content size) that sits on that position, scale, rotation (degrees, clockwise), opacity (0..255, cascading to
// the children), colour, visibility, an integer tag and a z-order among its siblings. Children with a lower
// z-order are drawn first; equal z-orders keep their insertion order.
//
// Nodes are shared: the parent holds its children, and the director keeps removed nodes alive until the end of
// the frame, so a callback may remove the very node whose action is running.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> create();

    // Tree.
    void addChild(std::shared_ptr<Node> child, int zOrder = 0, int tag = kNoTag);
    Node* getChildByTag(int tag) const;           // first direct child with that tag, or null
    Node* findDescendantByTag(int tag) const;     // depth first, children before grandchildren
    void removeChildByTag(int tag);               // the first direct child with that tag, if any
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& getChildren() const;  // in drawing order
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int z);
    // The top of this node's tree (a scene when the node is on screen).
    Node* root();

    // Geometry.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getRotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool f) { flippedX_ = f; }  // mirrors the node's own image, not its children
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);               // clamped to 0..255
    Color3 getColor() const { return color_; }
    void setColor(Color3 c) { color_ = c; }

    // Own space -> parent space, and own space -> window.
    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldTransform().inverse().apply(world); }
    // The content rectangle in the parent's space (axis-aligned bounds) and in the window.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    // True when the window point falls on the node's content rectangle.
    bool containsWorldPoint(Vec2 world) const;
    // Visible itself and through all its ancestors.
    bool isShownOnScreen() const;

    // Timed actions, advanced by the director while the node is in the running scene.
    void runAction(std::shared_ptr<Action> action);
    void stopAction(const Action* action);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const { return actions_.size(); }

    // Single-touch input. A node that enables it is asked about every touch that begins while it is shown in
    // the running scene. Lower priority values are asked first (menus -128, scroll views -64, screens usually
    // 0); at equal priority the node drawn on top is asked first. A handler claims a touch by returning true
    // from onTouchBegan and then receives its moves and end; a claiming handler that swallows hides the touch
    // from every handler after it.
    void setTouchHandling(int priority, bool swallow);
    void disableTouchHandling() { touchEnabled_ = false; }
    bool isTouchHandling() const { return touchEnabled_; }
    int touchPriority() const { return touchPriority_; }
    bool swallowsTouches() const { return touchSwallow_; }
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& t) { onTouchEnded(t); }

    // The device back key (Escape on the desktop) goes to every enabled node of the running scene.
    void setBackKeyEnabled(bool on) { backKeyEnabled_ = on; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    virtual void onBackKey() {}

    // Called once per frame with the frame time (seconds) while enabled and in the running scene.
    void setFrameUpdates(bool on) { frameUpdates_ = on; }
    bool wantsFrameUpdates() const { return frameUpdates_; }
    virtual void onFrame(double /*seconds*/) {}

    // Time runs this many times faster for the node's actions, frame updates and whole subtree
    // (a fast battle speed); 1 by default. Positive values only.
    void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 1.0; }
    double getTimeScale() const { return timeScale_; }

    // Called on a screen layer (the first child of a scene) each time its scene becomes the running scene:
    // when it is first run, pushed or put in place of another, and when the scene above it is popped. Called
    // at the change itself (a transition may still be drawing); scene changes asked for here follow it.
    virtual void onBecameRunning() {}

    // Director hooks.
    void advanceActions(double seconds);
    virtual void visit(Canvas& canvas, const Transform& parent, float parentOpacity);
    // Kind name and fields for the scene dump.
    virtual const char* kindName() const { return "Node"; }
    virtual void describe(JsonWriter& out) const;

protected:
    // Draws the node's own content; the transform maps content space (0..width, 0..height) to the window.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWindow*/, float /*opacity*/) {}
    void visitChildren(Canvas& canvas, const Transform& toWindow, float opacity, bool negative);
    void sortChildren() const;

private:
    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenSorted_ = true;
    std::vector<std::shared_ptr<Action>> actions_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    long arrival_ = 0;  // insertion order among siblings, for stable z sorting
    long nextArrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool flippedX_ = false;
    bool visible_ = true;
    int opacity_ = 255;
    Color3 color_;
    bool touchEnabled_ = false;
    bool touchSwallow_ = false;
    int touchPriority_ = 0;
    bool backKeyEnabled_ = false;
    bool frameUpdates_ = false;
    double timeScale_ = 1.0;
};

}  // namespace engine
