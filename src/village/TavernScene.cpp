#include "village/TavernScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> TavernScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<TavernScene> TavernScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<TavernScene> layer(new TavernScene(caller, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void TavernScene::onBackKey() { engine::Director::get().popScene(); }
