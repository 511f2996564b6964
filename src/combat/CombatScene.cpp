#include "combat/CombatScene.h"

#include "frontend/engine/Director.h"

std::shared_ptr<engine::Scene> CombatScene::scene(DungeonScene* dungeon, const CMonsterList& monsters,
                                                  const GameRefs& refs) {
    return engine::Scene::wrap(create(dungeon, monsters, refs));
}

std::shared_ptr<CombatScene> CombatScene::create(DungeonScene* dungeon, const CMonsterList& monsters,
                                                 const GameRefs& refs) {
    std::shared_ptr<CombatScene> layer(new CombatScene(dungeon, monsters, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    return layer;
}

void CombatScene::onBackKey() {}
