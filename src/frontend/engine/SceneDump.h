#pragma once

#include <string>

namespace engine {

class Director;
class Node;

// The scene tree as JSON: for the running scene and every scene below it on the stack (running first),
// each node's kind, tag, z-order, position, anchor, size, visibility, opacity, label text, image path and
// children, in drawing order.
class SceneDump {
public:
    static std::string stack(Director& director);
    static std::string node(const Node& node);
};

}  // namespace engine
