#include "village/SkillConfScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> SkillConfScene::scene(engine::Node* caller, bool fromDungeon,
                                                     const std::string& background, int memberIndex,
                                                     const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, fromDungeon, background, memberIndex, refs));
}

std::shared_ptr<SkillConfScene> SkillConfScene::create(engine::Node* caller, bool fromDungeon,
                                                       const std::string& background, int memberIndex,
                                                       const GameRefs& refs) {
    std::shared_ptr<SkillConfScene> layer(new SkillConfScene(caller, fromDungeon, background, memberIndex, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void SkillConfScene::onBackKey() { engine::Director::get().popScene(); }
