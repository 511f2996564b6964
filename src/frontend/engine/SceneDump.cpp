/*
 * Walks node trees depth first and writes them as nested JSON objects. Both entry points share one
 * recursive writer, and each node type adds its own fields through describe.
 */
#include "frontend/engine/SceneDump.h"

#include "frontend/engine/Director.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Scene.h"

namespace engine {

namespace {
void write(JsonWriter& out, const Node& n) {
    out.beginObject();
    // Runs while the node's object is open, so its fields land beside "children".
    n.describe(out);
    out.beginArray("children");
    for (const auto& c : n.getChildren()) write(out, *c);
    out.endArray();
    out.endObject();
}
}  // namespace

std::string SceneDump::stack(Director& director) {
    JsonWriter out;
    out.beginObject();
    out.pair("window", director.getWinSize().width, director.getWinSize().height);
    out.field("clock", director.clock());
    out.beginArray("scenes");
    const auto& scenes = director.sceneStack();
    // The running scene is last on the stack, hence the reverse walk.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) write(out, **it);
    out.endArray();
    out.endObject();
    return out.text();
}

std::string SceneDump::node(const Node& n) {
    JsonWriter out;
    write(out, n);
    return out.text();
}

}  // namespace engine
