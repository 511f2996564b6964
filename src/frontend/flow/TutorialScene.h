#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/CTutorialPages.h"
#include "frontend/flow/GameRefs.h"

// The tutorial: eleven full-screen pages. A touch in the right half turns forward (leaving for
// the village after the last page), in the left half back.
class TutorialScene : public engine::Layer {
public:
    static constexpr int kPageTag = 1;

    static std::shared_ptr<engine::Scene> scene(CUser* user, CCharactorList* charactorList, CDropItemList* dropItemList,
                                                CExpTable* expTable, CItemList* itemList, CMonsterList* monsterList,
                                                CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                CStatusList* statusList, CRoomEventList* roomEventList,
                                                CDungeonHasMonsterList* dungeonHasMonsterList,
                                                CDungeonList* dungeonList, CHospitalItemList* hospitalItemList);
    static std::shared_ptr<TutorialScene> create(const GameRefs& refs);

    int getPage() const { return pages_.getPage(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    const char* kindName() const override { return "TutorialScene"; }

private:
    explicit TutorialScene(const GameRefs& refs) : refs_(refs) {}
    void drawPage();

    GameRefs refs_;
    CTutorialPages pages_;
    bool finished_ = false;  // the village was pushed
};
