#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

namespace engine {
class Button;
}

// The village hub (screen tag 2). For now its background, the top bars with the welcome message,
// the party bar and the save each time it becomes the running screen; the menu and the services
// come with the village.
class VillageScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 2;
    static constexpr int kBackgroundTag = 0;
    static constexpr int kHourLabelTag = 26;

    static std::shared_ptr<engine::Scene> scene(CUser* user, CCharactorList* charactorList, CDropItemList* dropItemList,
                                                CExpTable* expTable, CItemList* itemList, CMonsterList* monsterList,
                                                CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                CStatusList* statusList, CRoomEventList* roomEventList,
                                                CDungeonHasMonsterList* dungeonHasMonsterList,
                                                CDungeonList* dungeonList, CHospitalItemList* hospitalItemList);
    static std::shared_ptr<VillageScene> create(const GameRefs& refs);

    // Entering the hub (it becomes the running screen: first shown, or uncovered by a pop) saves the
    // profile and redraws the party's HP and MP.
    void onBecameRunning() override;
    void onEnterHub();
    // Re-applies every member's passive statuses (after a run, when passives may have changed).
    void applyCharactorStatusies();
    void onBackKey() override;
    const char* kindName() const override { return "VillageScene"; }

private:
    explicit VillageScene(const GameRefs& refs) : refs_(refs) {}
    void settingBackground();

    GameRefs refs_;
};
