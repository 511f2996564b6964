/*
 * Implements the scene tree: ownership of children, geometry, timed actions and drawing. A parent
 * holds its children by shared pointer and they point back with a raw parent_, which is reset on
 * every path that detaches them. Children are sorted lazily: changes clear childrenSorted_, and
 * the next reader sorts. visit passes transform and opacity down the tree, while worldTransform
 * climbs parent_ to compute the same mapping on demand.
 */
#include "frontend/engine/Node.h"

#include <algorithm>
#include <cmath>

#include "frontend/engine/Action.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/JsonWriter.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child may be held elsewhere and outlive this node, so its raw back pointer must not
    // dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

void Node::addChild(std::shared_ptr<Node> child, int zOrder, int tag) {
    if (!child || child.get() == this) return;
    // A node has one parent at most; our own shared pointer keeps the child alive through the
    // move.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Adding without a tag keeps the one the child already has.
    if (tag != kNoTag) child->tag_ = tag;
    // A fresh number on every add puts a re-added child on top of its equals in z-order.
    child->arrival_ = nextArrival_++;
    children_.push_back(std::move(child));
    childrenSorted_ = false;
}

void Node::sortChildren() const {
    if (childrenSorted_) return;
    // Arrival is compared too, because the current order may be stale: with A and B at 0, raising
    // A to 1 gives B, A, and setting it back to 0 must restore A, B.
    std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
        return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
    });
    childrenSorted_ = true;
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
    sortChildren();
    // This is the live list, not a copy; adding or removing children while iterating over it
    // invalidates the iterators.
    return children_;
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : getChildren())
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::findDescendantByTag(int tag) const {
    if (Node* direct = getChildByTag(tag)) return direct;
    // Each subtree is searched fully before the next sibling's, so a deep match in an earlier one
    // beats a shallower match in a later one.
    for (const auto& c : getChildren())
        if (Node* deeper = c->findDescendantByTag(tag)) return deeper;
    return nullptr;
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Takes a reference before the erase, which might otherwise drop the last one and destroy the
    // child here.
    std::shared_ptr<Node> keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    // Callbacks of the removed node (or of its actions) may still be on the stack: release it after the frame.
    if (Director::exists()) Director::get().releaseAfterFrame(std::move(keep));
}

void Node::removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }

void Node::removeAllChildren() {
    // The list is emptied first, so this node no longer holds any child while they are being
    // detached.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        c->parent_ = nullptr;
        if (Director::exists()) Director::get().releaseAfterFrame(std::move(c));
    }
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

// Maps own space to the parent's, with y up. For size 100 x 40, anchor (0.5, 0.5), position (200,
// 100) and rotation 90, a = 0, b = -1, c = 1, d = 0, so tx = 200 - 20 = 180 and ty = 100 + 50 =
// 150; the centre (50, 20) lands on (200, 100) again.
Transform Node::localTransform() const {
    constexpr float kRad = 3.14159265358979323846f / 180.0f;
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        cs = std::cos(rotation_ * kRad);
        sn = std::sin(rotation_ * kRad);
    }
    // translate(position) · rotate(clockwise) · scale · translate(-anchor · size)
    Transform t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Transform Node::worldTransform() const {
    Transform t = localTransform();
    // Each ancestor is multiplied on the left, so the node's own transform applies first. Nothing
    // is cached, and the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

namespace {
// Rotation or a negative scale can make any corner the extreme one, so all four are compared. The
// node rotated by 90 in the example of localTransform gives {180, 50, 40, 100}.
Rect boundsOf(const Transform& t, Size s) {
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}), t.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect Node::getBoundingBox() const { return boundsOf(localTransform(), contentSize_); }
Rect Node::getWorldBoundingBox() const { return boundsOf(worldTransform(), contentSize_); }

bool Node::containsWorldPoint(Vec2 world) const {
    // Testing in the node's own space is exact for rotated nodes, where the bounding box would
    // also accept points beside the content.
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool Node::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::runAction(std::shared_ptr<Action> action) {
    if (!action) return;
    // Started before it joins the list, so its start code runs at once and not in the next frame.
    action->start(this);
    actions_.push_back(std::move(action));
}

void Node::stopAction(const Action* action) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [&](const auto& a) { return a.get() == action; }),
                   actions_.end());
}

void Node::stopAllActions() { actions_.clear(); }

void Node::setTouchHandling(int priority, bool swallow) {
    touchEnabled_ = true;
    touchPriority_ = priority;
    touchSwallow_ = swallow;
}

void Node::advanceActions(double seconds) {
    if (actions_.empty()) return;
    // A snapshot: actions may stop others or start new ones from their callbacks.
    auto running = actions_;
    for (auto& a : running) {
        // An earlier action in this pass may have stopped this one; it must not step again.
        // Actions started during the pass are not in the snapshot and first step in the next call.
        if (std::find(actions_.begin(), actions_.end(), a) == actions_.end()) continue;
        a->step(seconds);
        // The snapshot still owns the action, so it stays valid after being taken off the list.
        if (a->isDone()) stopAction(a.get());
    }
}

void Node::visitChildren(Canvas& canvas, const Transform& toWindow, float opacity, bool negative) {
    sortChildren();
    // Drawing never changes the tree, so no snapshot is needed here.
    for (const auto& c : children_) {
        // One sorted list serves both passes: negative z-orders go behind the node's own content,
        // the rest in front.
        if ((c->zOrder_ < 0) != negative) continue;
        c->visit(canvas, toWindow, opacity);
    }
}

void Node::visit(Canvas& canvas, const Transform& parent, float parentOpacity) {
    if (!visible_) return;
    Transform t = parent * localTransform();
    // Opacity multiplies down the tree: 128 inside a parent of 128 draws at about 0.25.
    float opacity = parentOpacity * static_cast<float>(opacity_) / 255.0f;
    visitChildren(canvas, t, opacity, true);
    draw(canvas, t, opacity);
    visitChildren(canvas, t, opacity, false);
}

// Writes fields only, so the caller must have an object open. Scale and rotation are left out at
// their defaults.
void Node::describe(JsonWriter& out) const {
    out.field("kind", kindName());
    out.field("tag", tag_);
    out.field("z", zOrder_);
    out.pair("position", position_.x, position_.y);
    out.pair("anchor", anchor_.x, anchor_.y);
    out.pair("size", contentSize_.width, contentSize_.height);
    if (scaleX_ != 1 || scaleY_ != 1) out.pair("scale", scaleX_, scaleY_);
    if (rotation_ != 0) out.field("rotation", static_cast<double>(rotation_));
    out.field("visible", visible_);
    out.field("opacity", opacity_);
}

}  // namespace engine
