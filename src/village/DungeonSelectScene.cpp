#include "village/DungeonSelectScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> DungeonSelectScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<DungeonSelectScene> DungeonSelectScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<DungeonSelectScene> layer(new DungeonSelectScene(caller, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void DungeonSelectScene::onBackKey() { engine::Director::get().popScene(); }
