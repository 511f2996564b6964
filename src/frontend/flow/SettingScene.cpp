/*
 * Wraps a layer in a scene; the layer answers each touch with true and does nothing with it.
 */
#include "frontend/flow/SettingScene.h"

std::shared_ptr<engine::Scene> SettingScene::scene() { return engine::Scene::wrap(create()); }

std::shared_ptr<SettingScene> SettingScene::create() {
    auto layer = std::make_shared<SettingScene>();
    layer->setTouchHandling(0, true);
    return layer;
}

bool SettingScene::onTouchBegan(const engine::Touch&) { return true; }
