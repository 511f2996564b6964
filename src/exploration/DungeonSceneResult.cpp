#include "exploration/DungeonScene.h"

void DungeonScene::drawCombatResultTable(int /*turns*/, int /*monsters*/, int /*experience*/, int /*gold*/) {
    screenState_ = 3;
}

void DungeonScene::touchInCombatResultTable() { screenState_ = 0; }

void DungeonScene::drawResultTable() { screenState_ = 2; }

void DungeonScene::touchInResultTable() { resultTaken_ = true; }

void DungeonScene::userLevelUpEffect() {}
void DungeonScene::charactor1LevelUpEffect() {}
void DungeonScene::charactor2LevelUpEffect() {}
void DungeonScene::charactor3LevelUpEffect() {}
void DungeonScene::drawLoadingPage() {}
