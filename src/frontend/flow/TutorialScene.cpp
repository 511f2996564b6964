/*
 * Shows one page picture at a time and turns it when a touch is released. create enables touches
 * and draws the first page; onTouchEnded passes the touched half to pages_, which keeps the page
 * number, and drawPage swaps the sprite to match. Once pages_ reports Finished, the user is marked
 * as having done the tutorial and the village is pushed with the data pointers that came in
 * through scene.
 */
#include "frontend/flow/TutorialScene.h"

#include <string>

#include "frontend/engine/Sprite.h"
#include "frontend/flow/FlowLayout.h"
#include "model/CUser.h"
#include "village/VillageScene.h"

std::shared_ptr<engine::Scene> TutorialScene::scene(CUser* user, CCharactorList* charactorList,
                                                    CDropItemList* dropItemList, CExpTable* expTable,
                                                    CItemList* itemList, CMonsterList* monsterList,
                                                    CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                    CStatusList* statusList, CRoomEventList* roomEventList,
                                                    CDungeonHasMonsterList* dungeonHasMonsterList,
                                                    CDungeonList* dungeonList, CHospitalItemList* hospitalItemList) {
    return engine::Scene::wrap(
        create({user, charactorList, dropItemList, expTable, itemList, monsterList, skillList, skillHasEffectList,
                statusList, roomEventList, dungeonHasMonsterList, dungeonList, hospitalItemList}));
}

std::shared_ptr<TutorialScene> TutorialScene::create(const GameRefs& refs) {
    std::shared_ptr<TutorialScene> layer(new TutorialScene(refs));
    layer->setTouchHandling(0, true);
    layer->drawPage();
    return layer;
}

void TutorialScene::drawPage() {
    // Removing by tag first keeps a single page sprite in the layer. The picture's name comes from
    // the page number: page 3 loads tutorial_image_3.png.
    removeChildByTag(kPageTag);
    auto page =
        engine::Sprite::create("Interface/Tutorial/tutorial_image_" + std::to_string(pages_.getPage()) + ".png");
    flow_layout::fillWindow(*page);
    addChild(page, 0, kPageTag);
}

bool TutorialScene::onTouchBegan(const engine::Touch&) { return true; }

void TutorialScene::onTouchEnded(const engine::Touch& touch) {
    if (finished_) {
        return;
    }
    // The exact middle counts as left: at a width of 960, 480 turns back and 481 forward.
    const bool rightHalf = touch.location.x > flow_layout::window().width / 2;
    if (pages_.touch(rightHalf) == CTutorialPages::Turn::Finished) {
        // Set for good, since this layer stays on the scene stack below the village and a further
        // touch must not push a second one.
        finished_ = true;
        // The flag is written only when it changes, so going through the tutorial again leaves the
        // user untouched.
        if (refs_.user != nullptr && !refs_.user->getDidTutorial()) {
            refs_.user->setDidTutorial(true);
        }
        engine::Director::get().pushScene(VillageScene::scene(
            refs_.user, refs_.charactorList, refs_.dropItemList, refs_.expTable, refs_.itemList, refs_.monsterList,
            refs_.skillList, refs_.skillHasEffectList, refs_.statusList, refs_.roomEventList,
            refs_.dungeonHasMonsterList, refs_.dungeonList, refs_.hospitalItemList));
    }
    drawPage();
}
