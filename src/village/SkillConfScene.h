#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "model/CSkill.h"

namespace engine {
class Button;
class Node;
class ScrollView;
}  // namespace engine
class CPartyMember;

// Skill configuration of one party member (screen tag 10): the class's skills in a list, the touched
// skill's level, passive mark and description, and the button that spends a skill point on it.
// The rules (which skills, levels, what a point does) are CSkillLearning's; this screen draws them.
// SkillConfScene.cpp builds the frame and leaves; SkillConfSceneList.cpp the list and its bar.
class SkillConfScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 10;
    static constexpr int kBackgroundTag = 0;
    static constexpr int kMessageBarTag = 91;
    static constexpr int kCancelBarTag = 45;
    static constexpr int kListTag = 1000;
    static constexpr int kFirstRowTag = 63;
    static constexpr int kRowNameTag = 1001;
    static constexpr int kHighlightTag = 1010;
    static constexpr int kDescriptionBarTag = 1020;
    static constexpr int kSkillPointBarTag = 1300;
    // Inside the description bar.
    static constexpr int kLevelBarTag = 1021;
    static constexpr int kLevelLabelTag = 1022;
    static constexpr int kPassiveLabelTag = 1023;
    static constexpr int kLevelUpMenuTag = 1026;
    static constexpr int kLevelUpButtonTag = 1025;
    static constexpr int kFirstDescriptionLineTag = 1030;
    // Inside the skill-point bar.
    static constexpr int kSkillPointLabelTag = 1301;

    // caller: the status screen; fromDungeon: the status screen was opened from a dungeon floor.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, bool fromDungeon, const std::string& background,
                                                int memberIndex, const GameRefs& refs);
    static std::shared_ptr<SkillConfScene> create(engine::Node* caller, bool fromDungeon,
                                                  const std::string& background, int memberIndex,
                                                  const GameRefs& refs);

    int selection() const { return selection_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    void onBackKey() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    const char* kindName() const override { return "SkillConfScene"; }

private:
    SkillConfScene(engine::Node* caller, bool fromDungeon, std::string background, int memberIndex,
                   const GameRefs& refs)
        : caller_(caller), fromDungeon_(fromDungeon), background_(std::move(background)), memberIndex_(memberIndex),
          refs_(refs) {}

    CPartyMember* member() const;
    engine::Node* backgroundNode() { return getChildByTag(kBackgroundTag); }

    // SkillConfScene.cpp
    void build();
    void settingBackground();
    void drawSkillPoint(bool animate);
    void charactorCallback(engine::Button* sender);
    void cancelBarCallback();
    // Saves; false when the save failed (the problem panel is shown and the screen stays once).
    bool saveBeforeLeaving();

    // SkillConfSceneList.cpp
    void drawSkillList();
    void onListScrolled(engine::ScrollView* view);
    void drawSkillDescriptionBar(int row, bool animate);
    void disappearDescriptionBar();
    void levelUpButtonCallback();

    engine::Node* caller_;
    bool fromDungeon_;
    std::string background_;
    int memberIndex_;
    GameRefs refs_;

    std::vector<CSkill> rows_;  // the class skills, row r = the r-th
    int selection_ = -1;
    float listY_ = 0;           // container position the list rests at
    float anchorY_ = 0;         // container position when the selection was made
    bool saveFailed_ = false;   // the last leave could not save: the next leave goes anyway
};
