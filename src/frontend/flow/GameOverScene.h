#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"

// The game-over picture, pushed by the dungeon or the combat after they removed their own
// screens. Creating it leaves the hero with 1 HP; any touch pops it, back to the village.
class GameOverScene : public engine::Layer {
public:
    static constexpr int kPictureTag = 1;

    static std::shared_ptr<engine::Scene> scene(CUser* user, CCharactorList* charactorList, CDropItemList* dropItemList,
                                                CExpTable* expTable, CItemList* itemList, CMonsterList* monsterList,
                                                CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                CStatusList* statusList, CRoomEventList* roomEventList,
                                                CDungeonHasMonsterList* dungeonHasMonsterList);
    static std::shared_ptr<GameOverScene> create(const GameRefs& refs);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    const char* kindName() const override { return "GameOverScene"; }

private:
    explicit GameOverScene(const GameRefs& refs) : refs_(refs) {}
    void build();

    GameRefs refs_;  // the first eleven only
    bool leaving_ = false;
};
