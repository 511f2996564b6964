#pragma once

#include <memory>
#include <vector>

#include "frontend/engine/Touch.h"

namespace engine {

class Node;

// Routes the single touch of the running scene to the nodes that handle touches (see Node::setTouchHandling):
// on touch began it asks them in priority order until one claims and swallows; the claimers then receive the
// moves and the end. Only one touch is followed at a time; a second finger is ignored.
class TouchDispatcher {
public:
    void began(Node* scene, Vec2 location);
    void moved(Vec2 location);
    void ended(Vec2 location);
    void cancelled();
    bool isTracking() const { return tracking_; }
    // The handlers in the order they are asked, for tests and the scene dump.
    static std::vector<Node*> handlersInOrder(Node* scene);

private:
    std::vector<std::weak_ptr<Node>> claimers_;
    Touch touch_;
    bool tracking_ = false;
};

}  // namespace engine
