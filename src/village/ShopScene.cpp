#include "village/ShopScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> ShopScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<ShopScene> ShopScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<ShopScene> layer(new ShopScene(caller, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void ShopScene::onBackKey() { engine::Director::get().popScene(); }
