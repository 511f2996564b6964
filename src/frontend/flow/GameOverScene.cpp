/*
 * Shows the game-over picture and leaves by popping the scene when a touch ends. scene() packs the
 * caller's pointers into GameRefs, create() builds the layer from them and the result is wrapped
 * as a scene. The hero is changed while the layer is built, not when the player leaves.
 */
#include "frontend/flow/GameOverScene.h"

#include "frontend/engine/Sprite.h"
#include "frontend/flow/FlowLayout.h"
#include "model/CUser.h"

std::shared_ptr<engine::Scene> GameOverScene::scene(CUser* user, CCharactorList* charactorList,
                                                    CDropItemList* dropItemList, CExpTable* expTable,
                                                    CItemList* itemList, CMonsterList* monsterList,
                                                    CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                    CStatusList* statusList, CRoomEventList* roomEventList,
                                                    CDungeonHasMonsterList* dungeonHasMonsterList) {
    GameRefs refs;
    refs.user = user;
    refs.charactorList = charactorList;
    refs.dropItemList = dropItemList;
    refs.expTable = expTable;
    refs.itemList = itemList;
    refs.monsterList = monsterList;
    refs.skillList = skillList;
    refs.skillHasEffectList = skillHasEffectList;
    refs.statusList = statusList;
    refs.roomEventList = roomEventList;
    refs.dungeonHasMonsterList = dungeonHasMonsterList;
    return engine::Scene::wrap(create(refs));
}

std::shared_ptr<GameOverScene> GameOverScene::create(const GameRefs& refs) {
    std::shared_ptr<GameOverScene> layer(new GameOverScene(refs));
    layer->build();
    return layer;
}

void GameOverScene::build() {
    // The hero may be null; otherwise he has 1 HP from here on, before the screen is even touched.
    if (refs_.user != nullptr) {
        refs_.user->setHP(1);
    }
    setTouchHandling(0, true);
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto picture = engine::Sprite::create("Interface/System/game_over.png");
    // One factor serves both axes, unlike flow_layout::fillWindow, which takes a separate scale
    // for each.
    picture->setScale(director.screenScale());
    picture->setPosition(window.width / 2, window.height / 2);
    addChild(picture, 0, kPictureTag);
}

// Claims the touch; the dispatcher sends the end of a touch only to nodes that returned true here.
bool GameOverScene::onTouchBegan(const engine::Touch&) { return true; }

void GameOverScene::onTouchEnded(const engine::Touch&) {
    // A second touch that ends before the scene is gone must not pop another scene from under it.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    engine::Director::get().popScene();
}
