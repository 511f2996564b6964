#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "frontend/flow/SaveReport.h"
#include "model/Occupation.h"

namespace engine {
class Button;
}

// The class choice of a new hero: four class buttons, the message lines explaining the touched
// class, and the select button that stores the class, saves and opens the tutorial. When the save
// fails the screen says so and stays; the hero keeps the class and Select tries again.
class JobSelectScene : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 1;
    static constexpr int kNpcTag = 2;
    static constexpr int kMessageBarTag = 3;
    static constexpr int kSelectMenuTag = 30;  // its button kSelectTag
    static constexpr int kSelectTag = 31;
    static constexpr int kJobMenuTag = 32;  // its buttons are tagged 1..4 by class
    // When the chosen class cannot be saved: the problem panel (problem_panel::kPanelTag) with one button.
    static constexpr int kSaveProblemOkTag = save_report::kOkTag;
    static constexpr const char* kSaveProblemTitle = "Your class choice could not be saved.";

    static std::shared_ptr<engine::Scene> scene(CUser* user, CCharactorList* charactorList, CDropItemList* dropItemList,
                                                CExpTable* expTable, CItemList* itemList, CMonsterList* monsterList,
                                                CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                CStatusList* statusList, CRoomEventList* roomEventList,
                                                CDungeonHasMonsterList* dungeonHasMonsterList,
                                                CDungeonList* dungeonList, CHospitalItemList* hospitalItemList);
    static std::shared_ptr<JobSelectScene> create(const GameRefs& refs);

    void jobMenuCallback(engine::Button* sender);
    void selectCallback(engine::Button* sender);
    Occupation getSelectedJob() const { return selected_; }
    const char* kindName() const override { return "JobSelectScene"; }

private:
    explicit JobSelectScene(const GameRefs& refs) : refs_(refs) {}
    void build();
    void drawJobMenu(bool slideIn);
    void saveProblemOkCallback();

    GameRefs refs_;
    Occupation selected_ = OCCUPATION_FIGHTER;
    bool chosen_ = false;  // the select button was accepted: the tutorial is on its way
};
