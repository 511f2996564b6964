#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/CCombat.h"
#include "combat/CEffectCue.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "frontend/ui/soundManager.h"
#include "model/CMonsterList.h"
#include "model/CUser.h"

class DungeonScene;
struct CPlaybackOutput;

// A fight between the party and up to three monsters (screen tag 8): the command menu, skills, items,
// targets and the playback of each turn that the combat rules resolved. The screen draws, schedules
// and routes taps; every decision is CCombat's.
//
// Files: CombatScene.cpp (set-up and layout), CombatSceneCommand.cpp (commands, skill menu, items,
// targets, cancel), CombatScenePlayback.cpp (turn playback and the three endings),
// CombatSceneStart.cpp (the --start-combat way into a fight).
class CombatScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 8;

    // Node tags.
    static constexpr int kHourLabelTag = 26;
    static constexpr int kTurnLabelTag = 27;
    static constexpr int kMonsterTag = 28;         // 28..30
    static constexpr int kMonsterHPFillTag = 31;   // 31..33
    static constexpr int kCommandMenuTag = 34;
    static constexpr int kAttackTag = 35;          // 35 attack, 36 defend, 37 skill, 38 item, 39 escape
    static constexpr int kDefendTag = 36;
    static constexpr int kSkillTag = 37;
    static constexpr int kItemTag = 38;
    static constexpr int kEscapeTag = 39;
    static constexpr int kCancelBarTag = 45;
    static constexpr int kMonsterHPFrameTag = 50;  // 50..52
    static constexpr int kNameBarTag = 53;         // 53..55, each a menu holding its button
    static constexpr int kMonsterNameTag = 56;     // 56..58
    static constexpr int kMonsterLevelTag = 59;    // 59..61
    static constexpr int kSkillMenuTag = 62;
    static constexpr int kFirstSkillButtonTag = 63;  // 63..67
    static constexpr int kSkillPageButtonTag = 68;   // only when a member knows more than five
    static constexpr int kSkillPageLabelTag = 69;
    static constexpr int kSkillNameTag = 70;         // the name inside each skill button
    static constexpr int kFirstItemButtonTag = 92;   // 92 + n for the n-th usable item
    static constexpr int kItemMenuTag = 91;          // the menu of the item cells, inside the list
    static constexpr int kItemListTag = 151;
    static constexpr int kSkillButtons = 5;
    static constexpr int kItemCells = 30;

    // What the screen waits for while a member chooses.
    enum class InputState {
        Idle,          // set-up, a turn playing, or ended: no menu
        Command,       // the command menu
        AttackTarget,  // a monster for the attack
        SkillPick,     // the skill menu
        SkillTarget,   // a monster for an attack skill
        SkillOnParty,  // a party member for a support skill
        ItemPick,      // the item list (and its description panel)
        ItemTarget,    // a party member for the item
    };

    // dungeon: the floor screen that pushed this one; monsters: the encounter (copied).
    static std::shared_ptr<engine::Scene> scene(DungeonScene* dungeon, const CMonsterList& monsters,
                                                const GameRefs& refs);
    static std::shared_ptr<CombatScene> create(DungeonScene* dungeon, const CMonsterList& monsters,
                                               const GameRefs& refs);
    // A stack as the game builds it (start screen, village, dungeon selection, floor) with a fight
    // on top, loaded from the profile in the writable directory. `fight` is "DUNGEON_ID",
    // "DUNGEON_ID,COUNT" (1..3 monsters) or "DUNGEON_ID,boss". Null when `fight` cannot be read.
    static std::shared_ptr<engine::Scene> rehearsalScene(const std::string& fight);
    static bool isFightRequest(const std::string& fight);

    // --- input callbacks ---
    void commandMenuCallback(engine::Button* button);
    void skillListCallback(engine::Button* button);
    void skillPageCallback(engine::Button* button);
    void itemTouchCallback(engine::Button* button);
    void itemDescriptionApplyButtonCallback(engine::Button* button);
    void itemDescriptionCancelButtonCallback(engine::Button* button);
    void monsterTouchCallback(engine::Button* button);
    void charactorCallBack(engine::Button* button);
    void cancelBarCallback(engine::Button* button);
    void exitYesCallback(engine::Button* button);
    void popupMenuNoCallback(engine::Button* button);

    // --- drawing ---
    void settingBackground();
    void settingCharactor();
    void settingMonster();
    void drawNormalMonster(bool entering);
    void redrawNormalMonster();
    void drawMonsterHP();
    void redrawMonsterHP();
    void disappearMonsterHP();
    void drawNormalMonsterNameBar();
    void disappearNormalMonsterNameBar();
    void drawCommandMenu(float delay);
    void disappearCommandMenu();
    void drawSkillListMenu(float delay);
    void disappearSkillListMenu();
    void drawItemList();
    void disappearItemList();
    void drawCancelBar();
    void disappearCancelBar();
    void effectActionFinished(engine::Node* node);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;
    const char* kindName() const override { return "CombatScene"; }

    const CCombat& combat() const { return combat_; }
    InputState inputState() const { return state_; }
    int skillPage() const { return skillPage_; }
    // Window x of monster place i for `count` monsters.
    static float monsterX(int place, int count, float windowWidth);

private:
    CombatScene(DungeonScene* dungeon, const CMonsterList& monsters, const GameRefs& refs);
    void setUp();

    // Command phase (CombatSceneCommand.cpp).
    void showCommandPhase();
    void continueAfterChoice();
    void showMessage(const std::string& text);
    int currentActor() const { return combat_.getCurrentActor(); }
    std::vector<CSkill> currentSkills() const;
    int skillPageCount() const;
    void highlightSkillButton(int tag, bool selected);
    void removeChoiceNodes();

    // Playback (CombatScenePlayback.cpp).
    void startTurnPlayback();
    void playMoment(std::size_t momentIndex);
    void showOutput(const CPlaybackOutput& out);
    void playCue(engine::Node* screen, const CEffectCue& cue);
    void endOfTurn();
    void closeTurn();
    void leaveCombat();
    void victory();
    void escaped(const CPlaybackOutput& out);
    void gameOver();

    DungeonScene* dungeon_;
    GameRefs refs_;
    CUser spareUser_;  // fights without a hero (never in the game) use this empty one
    CCombat combat_;
    soundManager sound_;
    InputState state_ = InputState::Idle;
    int highlightedSkillTag_ = -1;
    int skillPage_ = 0;
    bool leaving_ = false;
    int shownMonsterCount_ = 0;
};
