#pragma once

#include <memory>
#include <string>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "village/CBagActions.h"
#include "village/CBonusStatDraft.h"

namespace engine {
class Button;
}

// The status screen of one party member (screen tag 9): equipment, bag, stats, bonus points.
// The rules live in CBagActions and CBonusStatDraft; this screen draws and routes taps.
// Split by concern: StatusScene.cpp (building, leaving, switching members), StatusSceneItems.cpp
// (bag, equipment slots, item panel), StatusSceneBonus.cpp (the bonus-point panel).
class StatusScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 9;

    // Node tags (children of the screen unless said otherwise).
    static constexpr int kBackgroundTag = 0;
    static constexpr int kCancelBarTag = 45;    // menu and button
    static constexpr int kEquipmentMenuTag = 66;  // on the background; slots 66..71
    static constexpr int kEquipmentSlotTag = 66;
    static constexpr int kSlotPictureTag = 232;   // inside a slot
    static constexpr int kSlotCountTag = 233;     // stack count inside a bag slot
    static constexpr int kButtonMenuTag = 59;     // on the background: bonus-stat and skill buttons
    static constexpr int kBonusButtonTag = 61;
    static constexpr int kSkillButtonTag = 62;
    static constexpr int kMessageBarTag = 91;
    static constexpr int kBagSlotTag = 92;        // on the background; slots 92..121
    static constexpr int kBagSlots = 30;
    static constexpr int kStatValueTag = 1040;    // on the background: 1040..1043 STR VIT DEX INT
    static constexpr int kAbilityValueTag = 1050;  // 1050..1052 ATK MATK DEF
    static constexpr int kValueLabelTag = 1030;   // the label inside each of those
    static constexpr int kNameTag = 1070;         // on the background
    static constexpr int kLevelTag = 1071;
    static constexpr int kClassTag = 1072;
    static constexpr int kExpTag = 1073;
    static constexpr int kBonusPanelTag = 1000;
    static constexpr int kBonusBarTag = 0;        // inside the bonus panel
    static constexpr int kBonusRowTag = 1040;     // on the bar: 1040..1043 stats, 1044 points left
    static constexpr int kStatUpMenuTag = 1024;   // on the bar; buttons 1024..1027
    static constexpr int kStatUpTag = 1024;
    static constexpr int kControlMenuTag = 1060;  // on the bar
    static constexpr int kApplyTag = 1061;
    static constexpr int kResetTag = 1062;
    static constexpr int kCancelTag = 1063;

    // Panel states.
    static constexpr int kNoPanel = 0;
    static constexpr int kBonusPanel = 1;
    static constexpr int kItemPanel = 2;

    // caller: the screen that pushed this one (tag 2..7); background: the caller's background picture;
    // memberIndex: 0 the hero, 1..3 the companions.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const std::string& background, int memberIndex,
                                                const GameRefs& refs);
    static std::shared_ptr<StatusScene> create(engine::Node* caller, const std::string& background, int memberIndex,
                                               const GameRefs& refs);

    int panelState() const { return state_; }
    int memberIndex() const { return memberIndex_; }

    // Building.
    void settingBackground();
    void settingEquipmentBar();
    void settingStatusBar();
    void drawInventory();
    void drawEquipmentItems();
    // Redraws.
    void redrawStatusBarsText();
    void redrawStatpoints();
    void drawStatUpButtons();
    void disappearStatUpButtons();
    void drawControlButtons();

    // Handlers.
    void charactorCallback(engine::Button* sender);
    void cancelBarCallback(engine::Button* sender);
    void skillButtonCallback(engine::Button* sender);
    void bonusStatCallback(engine::Button* sender);
    void bonusStatUpButtonCallback(engine::Button* sender);
    void bonusStatControlButtonCallback(engine::Button* sender);
    void equipmentRectCallback(engine::Button* sender);
    void itemTouchCallback(engine::Button* sender);
    void itemDescriptionApplyButtonCallback(engine::Button* sender);
    void itemDescriptionCancelButtonCallback(engine::Button* sender);
    void itemDescriptionDropButtonCallback(engine::Button* sender);
    void itemDescriptionSellButtonCallback(engine::Button* sender);

    void onBackKey() override;
    // Back from the skill configuration: skill points and HP may have changed.
    void onBecameRunning() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }  // claimed and ignored
    const char* kindName() const override { return "StatusScene"; }

private:
    StatusScene(engine::Node* caller, std::string background, int memberIndex, const GameRefs& refs,
                const CPartyMember& member)
        : caller_(caller), background_(std::move(background)), memberIndex_(memberIndex), refs_(refs),
          draft_(member) {}

    CPartyMember& member();
    int callerTag() const;
    bool openedFromDungeon() const { return callerTag() == 7; }
    // Places a node on the background at design point (x, y); uniform: keep the screen scale s on
    // both axes (text, slots and buttons) instead of the background's per-axis stretch.
    engine::Node* putOnBackground(std::shared_ptr<engine::Node> node, float x, float y, int z, int tag,
                                  bool uniform = true, float size = 1.0f);
    void drawMessageBar();
    void drawCancelBar();
    void setValueLabel(int holderTag, const std::string& text);
    void redrawPartyBar();
    void showMessage(const std::string& text);
    void openItemPanel(int bagIndex);
    void closeItemPanel();
    // Drop or sell: a whole stack asks first, a single piece goes at once.
    void askDropOrSell(int bagIndex, bool selling);
    void closeBonusPanel();
    void dropOrSell(int bagIndex, bool selling);
    // The save of a screen that stops running. True when the screen may go: the save worked, or
    // its failure was already shown once (the hero in memory stays the truth; the next save
    // moment tries again). A first failure keeps the screen with the problem panel open.
    bool saveBeforeLeaving();

    engine::Node* caller_;
    std::string background_;
    int memberIndex_;
    GameRefs refs_;
    CBonusStatDraft draft_;
    int state_ = kNoPanel;
    int itemPanelIndex_ = -1;        // bag entry the item panel shows
    bool leaving_ = false;           // every input is ignored once the screen is on its way out
    bool saveProblemShown_ = false;
};
