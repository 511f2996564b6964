#pragma once

#include <memory>

#include "frontend/engine/Node.h"

namespace engine {

// A full-window node: the base of every screen. Content size = window size, anchor (0, 0) at (0, 0).
class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create();
    const char* kindName() const override { return "Layer"; }
};

}  // namespace engine
