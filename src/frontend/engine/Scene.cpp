/*
 * Builds screen roots and layers that take the window size once, when made, and keep Node's own
 * default size if no Director exists yet.
 */
#include "frontend/engine/Scene.h"

#include "frontend/engine/Director.h"
#include "frontend/engine/Layer.h"

namespace engine {

std::shared_ptr<Scene> Scene::create() {
    auto s = std::make_shared<Scene>();
    if (Director::exists()) s->setContentSize(Director::get().getWinSize());
    return s;
}

std::shared_ptr<Scene> Scene::wrap(std::shared_ptr<Node> layer) {
    auto s = create();
    s->addChild(std::move(layer));
    return s;
}

Node* Scene::screen() {
    const auto& kids = getChildren();
    // Goes by child order alone, so a child standing before the layer would be returned instead.
    return kids.empty() ? this : kids.front().get();
}

Layer::Layer() {
    if (Director::exists()) setContentSize(Director::get().getWinSize());
}

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

}  // namespace engine
