#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "frontend/ui/soundManager.h"

namespace engine {
class Button;
}

// The village hub (screen tag 2): the village street with its keeper, the hour and message bars, the
// party bar and a four-entry menu (shop, hospital, tavern, dungeon) sliding in from the right edge.
// Every service is pushed over it and comes back by popping; each time the hub becomes the running
// screen again the whole profile is saved (a failed save is shown on the problem panel and tried again
// at the next moment) and the village theme plays.
class VillageScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 2;
    static constexpr int kBackgroundTag = 0;
    static constexpr int kHourLabelTag = 26;
    static constexpr int kMenuTag = 40;
    static constexpr int kShopEntryTag = 41;
    static constexpr int kHospitalEntryTag = 42;
    static constexpr int kTavernEntryTag = 43;
    static constexpr int kDungeonEntryTag = 44;
    // The small gear button at the bottom right that opens the settings page.
    static constexpr int kSettingsMenuTag = 70;
    static constexpr int kSettingsTag = 71;
    // The problem panel of a failed save (tag 40 inside this holder: the menu has tag 40 on the hub).
    static constexpr int kProblemHolderTag = 900;
    static constexpr const char* kBackground = "Interface/Village/background.png";
    static constexpr const char* kMusic = "Village/village.mp3";

    static std::shared_ptr<engine::Scene> scene(CUser* user, CCharactorList* charactorList, CDropItemList* dropItemList,
                                                CExpTable* expTable, CItemList* itemList, CMonsterList* monsterList,
                                                CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                CStatusList* statusList, CRoomEventList* roomEventList,
                                                CDungeonHasMonsterList* dungeonHasMonsterList,
                                                CDungeonList* dungeonList, CHospitalItemList* hospitalItemList);
    static std::shared_ptr<VillageScene> create(const GameRefs& refs);

    // The hour bar, the message bar, the two message lines (24, 25) and the hour label (26) along the
    // top edge, as every village screen shows them.
    static void drawTopBars(engine::Node* screen);

    // Entering the hub (it becomes the running screen: first shown, or uncovered by a pop) saves the
    // profile, rebuilds the party bar (the party may have changed above) and plays the village theme.
    void onBecameRunning() override;
    void onEnterHub();
    // Grants the party's always-on passive statuses and lets them take effect on the party bar.
    void applyCharactorStatusies();
    void drawVillageMenu();
    void disappearVillageMenu();
    void settingCharactor();
    void villageMenuCallback(engine::Button* sender);
    void drawSettingsButton();
    void settingsCallback(engine::Button* sender);
    void charactorCallBack(engine::Button* sender);
    void onBackKey() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    const char* kindName() const override { return "VillageScene"; }

private:
    explicit VillageScene(const GameRefs& refs) : refs_(refs) {}
    void settingBackground();
    engine::Node* problemHolder();
    void exitYesCallback();
    void popupMenuNoCallback();

    GameRefs refs_;
    soundManager sound_;
};
