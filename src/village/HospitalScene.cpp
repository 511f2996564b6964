#include "village/HospitalScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> HospitalScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<HospitalScene> HospitalScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<HospitalScene> layer(new HospitalScene(caller, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void HospitalScene::onBackKey() { engine::Director::get().popScene(); }
