#include "exploration/DungeonScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> DungeonScene::scene(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                   const GameRefs& refs) {
    auto layer = create(caller, dungeon, floor, refs);
    if (!layer) {
        return nullptr;
    }
    return engine::Scene::wrap(layer);
}

std::shared_ptr<DungeonScene> DungeonScene::create(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                   const GameRefs& refs) {
    std::shared_ptr<DungeonScene> layer(new DungeonScene(caller, dungeon, floor, refs));
    layer->roomMarks_.fill(-1);
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void DungeonScene::increaseCombatInfoForResultTable(int turns, int monsters, int experience, int gold) {
    drawCombatResultTable(turns, monsters, experience, gold);
}

void DungeonScene::setEscapeCurrentRoomFromMonsterRoom() { ++escapeCount_; }

void DungeonScene::playDungeonBackgroundSFX() {}

void DungeonScene::returnVillage(float /*delay*/) {
    engine::Director::get().popScene();
    engine::Director::get().popScene();
}

void DungeonScene::onBackKey() {}

void DungeonScene::gotoDownStairDungeonScene() {}
