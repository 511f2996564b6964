#pragma once

#include <memory>

#include "frontend/engine/Node.h"

namespace engine {

// The root of one screen on the director's stack. A screen is a Layer added to its scene; the scene itself
// only holds it.
class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    // A new scene holding the given screen layer.
    static std::shared_ptr<Scene> wrap(std::shared_ptr<Node> layer);
    // The screen: the scene's first child (the scene itself when it has none).
    Node* screen();
    const char* kindName() const override { return "Scene"; }
};

}  // namespace engine
