/*
 * Follows one touch from began() to ended() or cancelled(). began() walks the scene, sorts the
 * handlers and records those that claim the touch; later events go to these claimers only. They
 * are held weakly, so a node destroyed during the touch is simply passed over.
 */
#include "frontend/engine/TouchDispatcher.h"

#include <algorithm>

#include "frontend/engine/Node.h"

namespace engine {

namespace {
// Pre-order walk in drawing order; `order` grows with every node, so a later node is drawn on top.
void collect(Node* node, std::vector<std::pair<Node*, long>>& out, long& order) {
    // An invisible node hides its whole subtree from touches.
    if (!node->isVisible()) return;
    for (const auto& c : node->getChildren())
        if (c->getZOrder() < 0) collect(c.get(), out, order);
    if (node->isTouchHandling()) out.emplace_back(node, order);
    ++order;
    for (const auto& c : node->getChildren())
        if (c->getZOrder() >= 0) collect(c.get(), out, order);
}
}  // namespace

std::vector<Node*> TouchDispatcher::handlersInOrder(Node* scene) {
    std::vector<std::pair<Node*, long>> found;
    long order = 0;
    if (scene) collect(scene, found, order);
    // Lower priority values are asked first. With priority and order A (0, 3), B (0, 7) and C (-1,
    // 1), the result is C, B, A.
    std::stable_sort(found.begin(), found.end(), [](const auto& l, const auto& r) {
        if (l.first->touchPriority() != r.first->touchPriority())
            return l.first->touchPriority() < r.first->touchPriority();
        return l.second > r.second;  // on top first
    });
    std::vector<Node*> result;
    for (auto& f : found) result.push_back(f.first);
    return result;
}

void TouchDispatcher::began(Node* scene, Vec2 location) {
    if (tracking_) return;  // single touch
    claimers_.clear();
    touch_ = Touch{location, location, location};
    tracking_ = true;
    // Hold every candidate: a handler's callback may remove others before they are asked.
    std::vector<std::shared_ptr<Node>> candidates;
    for (Node* n : handlersInOrder(scene)) candidates.push_back(n->shared_from_this());
    for (auto& n : candidates) {
        // Asked again here because an earlier callback may have switched this node off or taken it
        // out of the scene.
        if (!n->isTouchHandling() || n->root() != scene) continue;
        if (!n->onTouchBegan(touch_)) continue;
        claimers_.push_back(n);
        if (n->swallowsTouches()) break;
    }
}

void TouchDispatcher::moved(Vec2 location) {
    if (!tracking_) return;
    touch_.previous = touch_.location;
    touch_.location = location;
    // Loops over a copy, since a callback may end or cancel the touch and so empty claimers_.
    for (auto& weak : std::vector<std::weak_ptr<Node>>(claimers_))
        if (auto n = weak.lock()) n->onTouchMoved(touch_);
}

void TouchDispatcher::ended(Vec2 location) {
    if (!tracking_) return;
    touch_.previous = touch_.location;
    touch_.location = location;
    // The state is reset before the callbacks run, so a handler may begin a new touch without it
    // being ignored or wiped afterwards.
    tracking_ = false;
    auto claimers = std::move(claimers_);
    claimers_.clear();
    for (auto& weak : claimers)
        if (auto n = weak.lock()) n->onTouchEnded(touch_);
}

void TouchDispatcher::cancelled() {
    if (!tracking_) return;
    tracking_ = false;
    auto claimers = std::move(claimers_);
    claimers_.clear();
    for (auto& weak : claimers)
        if (auto n = weak.lock()) n->onTouchCancelled(touch_);
}

}  // namespace engine
