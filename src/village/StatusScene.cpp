#include "village/StatusScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> StatusScene::scene(engine::Node* caller, const std::string& background, int memberIndex,
                                                  const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, background, memberIndex, refs));
}

std::shared_ptr<StatusScene> StatusScene::create(engine::Node* caller, const std::string& background, int memberIndex,
                                                 const GameRefs& refs) {
    std::shared_ptr<StatusScene> layer(new StatusScene(caller, background, memberIndex, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void StatusScene::onBackKey() { engine::Director::get().popScene(); }
