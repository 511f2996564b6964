#include "village/VillageScene.h"

#include "frontend/flow/SaveReport.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "combat/CTurnAction.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CUser.h"
#include "village/StatusScene.h"

std::shared_ptr<engine::Scene> VillageScene::scene(CUser* user, CCharactorList* charactorList,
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

std::shared_ptr<VillageScene> VillageScene::create(const GameRefs& refs) {
    std::shared_ptr<VillageScene> layer(new VillageScene(refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    layer->settingBackground();
    drawCharactorBar(layer.get(), refs.user, [raw = layer.get(), refs](engine::Button* b) {
        engine::Director::get().pushScene(StatusScene::scene(raw, "Interface/Village/background.png",
                                                             b->getTag() - charactor_bar::kEntryTag, refs),
                                          engine::Transition::fade(0.5));
    });
    CMessageManager::setMessageLine(layer.get(), MESSAGE_TYPE_VILLAGE_WELCOME, "", "", "", "", CTurnAction(),
                                    refs.skillList, refs.itemList);
    return layer;
}

void VillageScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    auto background = engine::Sprite::create("Interface/Village/background.png", engine::Rect(0, 0, 480, 320));
    background->setAnchorPoint({0, 0});
    background->setScale(director.scaleX(), director.scaleY());
    addChild(background, 0, kBackgroundTag);

    // The hour bar and the message bar along the top edge, the two message lines and the hour label.
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float top = director.getWinSize().height;
    auto hourBar = engine::Sprite::create("Interface/Dungeon/hour_bar.png", engine::Rect(0, 0, 90, 24));
    hourBar->setAnchorPoint({0, 1});
    hourBar->setScale(sx, sy);
    hourBar->setPosition(0, top);
    addChild(hourBar, 5);
    auto messageBar = engine::Sprite::create("Interface/Dungeon/message_bar.png", engine::Rect(0, 0, 390, 40));
    messageBar->setAnchorPoint({0, 1});
    messageBar->setScale(sx, sy);
    messageBar->setPosition(90 * sx, top);
    addChild(messageBar, 5);
    for (int line = 0; line < 2; ++line) {
        auto label = engine::Label::create(" ", "Font/20px.fnt");
        label->setAnchorPoint({0, 1});
        label->setScale(sx, sy);
        label->setPosition((90 + 15) * sx, top - (2 + 16 * static_cast<float>(line)) * sy);
        addChild(label, 6, CMessageManager::kMessageLine1Tag + line);
    }
    auto hour = engine::Label::create("  0", "Font/20px.fnt");
    hour->setColor({255, 204, 204});
    hour->setScale(director.screenScale());
    hour->setAnchorPoint({0, 1});
    hour->setPosition(6 * sx, top - 2 * sy);
    addChild(hour, 6, kHourLabelTag);
}

void VillageScene::onBecameRunning() { onEnterHub(); }

void VillageScene::onEnterHub() {
    if (refs_.user == nullptr) {
        return;
    }
    // A failed save loses nothing: the hero in memory stays the truth and the next moment saves again.
    save_report::saveProfile(this, *refs_.user);
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
}

void VillageScene::onBackKey() {
    if (hasPopupMenu(this)) {
        return;
    }
    drawPopupMenuTwo(
        this, "really want exit this game?", "Yes", "No", [](engine::Button*) { engine::Director::get().end(); },
        [this](engine::Button*) { disappearPopupMenu(this); });
}

void VillageScene::applyCharactorStatusies() {}
