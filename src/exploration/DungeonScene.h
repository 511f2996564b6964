#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/CMap.h"
#include "dungeon/CPoint.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "frontend/ui/soundManager.h"
#include "model/CDungeon.h"
#include "exploration/CFloorInput.h"
#include "exploration/CResultTableState.h"

struct CEffectCue;
class CRoomEvent;
class CMonsterList;
namespace engine {
class Button;
class Node;
}  // namespace engine

// One dungeon floor (screen tag 7): the generated floor as a scrolling map, walking room to room,
// room events, exits, the boss on the last floor, the result tables and the minimap.
//
// The screen draws, schedules and routes taps; what a tap, a door, a trap or an item box means is
// decided by the floor rules beside it (CFloorWalk, CFloorInput, CRoomCheck, CTrapRules,
// CItemBoxRules, CBossMove, CFloorRates, CFloorView). By concern: DungeonScene.cpp (set-up, leaving,
// calls from other screens), DungeonSceneWalk.cpp (map, touches, walking, dialogs),
// DungeonSceneEvents.cpp (room check, traps, item boxes, encounters), DungeonSceneMiniMap.cpp,
// DungeonSceneStart.cpp (a run started from the command line) and DungeonSceneResult.cpp (the tables).
class DungeonScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 7;
    static constexpr int kRoomCount = 60;
    static constexpr int kCombatResultTableTag = 2047;
    static constexpr int kFloorResultTableTag = 2048;
    static constexpr int kLoadingPageTag = 220;

    // Node tags of the screen (children of the layer unless noted).
    static constexpr int kMapTag = 1;               // the floor map (tile-map view)
    static constexpr int kBackdropTag = 2;          // black behind the map
    static constexpr int kHourLabelTag = 26;
    static constexpr int kMinimapMenuTag = 60;      // its button kMinimapButtonTag
    static constexpr int kMinimapButtonTag = 61;
    static constexpr int kMinimapTag = 64;          // the open minimap's backdrop
    static constexpr int kMinimapMapTag = 65;       // its tile map (child of the backdrop)
    static constexpr int kMinimapIconTag = 66;      // each room icon (children of the minimap map)
    static constexpr int kMinimapNameLayerTag = 67;
    static constexpr int kMinimapRateLayerTag = 68;
    static constexpr int kRoomCommandBarTag = 73;   // menu of the buttons kRoomCommandBarTag .. + 4
    static constexpr int kItemBoxMenuTag = 999;     // on the map; its buttons carry room id + 1000
    static constexpr int kItemMessageBarTag = 1010;
    static constexpr int kCombatInTag1 = 1080;      // the encounter wipe: not 1024 (the popup) nor a box tag
    static constexpr int kCombatInTag2 = 1081;
    static constexpr int kEntranceMarkTag = 1101;   // on the map
    static constexpr int kExitMarkTag = 1102;
    static constexpr int kBossMarkTag = 1103;
    static constexpr int kPartyMarkTag = 3;         // the party's token at the raised window centre

    // caller: the village hub (its party bar is redrawn on leaving); floor: 1 = first floor.
    // Returns nothing when the floor cannot be set up.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                const GameRefs& refs);
    static std::shared_ptr<DungeonScene> create(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                const GameRefs& refs);

    // A run as the dungeon selection starts it, for the program's --start-dungeon option: the start
    // screen loads the profile and the catalogue, then the village hub, the dungeon selection and
    // floor 1 of dungeonID are pushed. Without a profile or with an unknown dungeon it says so on
    // stderr and stays where it got to.
    static std::shared_ptr<engine::Scene> startRunScene(int dungeonID);

    // Called back by the combat screen and the status screen.
    int getDuringHour() const { return hour_; }
    void increaseCombatInfoForResultTable(int turns, int monsters, int experience, int gold);
    void setEscapeCurrentRoomFromMonsterRoom();
    void playDungeonBackgroundSFX();
    void returnVillage(float delay);  // seconds

    // Result tables (DungeonSceneResult.cpp).
    void drawCombatResultTable(int turns, int monsters, int experience, int gold);
    void touchInCombatResultTable();
    void drawResultTable();
    void touchInResultTable();
    void userLevelUpEffect();
    void charactor1LevelUpEffect();
    void charactor2LevelUpEffect();
    void charactor3LevelUpEffect();
    // The loading page over everything (tag 220), shown while the next floor is built.
    void drawLoadingPage();

    // Leaves this floor for a fresh screen of the next one (removes the loading page).
    void gotoDownStairDungeonScene();

    // The walk (DungeonSceneWalk.cpp).
    void DrawMap(int dungeonType);
    void centreRoom(int room, float seconds);
    void increaseHour();
    void drawBossMonsterRoom(bool force);
    void drawRoomCommandBar();
    void roomCommandCallback(engine::Button* button);
    void charactorCallBack(engine::Button* button);
    void checkingGameOverByScene();

    // Room events (DungeonSceneEvents.cpp).
    void checkingRoomEvent();
    void pushCombatSceneNormal();
    void pushCombatSceneBoss();
    void drawCombatInEffect();
    void disappearCombatInEffect();
    void drawItemBox();
    void itemBoxButtonCallback(engine::Button* button);

    // The minimap (DungeonSceneMiniMap.cpp).
    void minimapButtonCallback(engine::Button* button);
    void drawMiniMap();
    void disappearMiniMap();
    // Closes the minimap or leaves a result table when the action says so; false for any other action.
    bool closeOverlay(CFloorInput::Action action);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    void onBecameRunning() override;
    const char* kindName() const override { return "DungeonScene"; }

    // What tests and scripts read back.
    int getScreenState() const { return screenState_; }
    int getCurrentRoom() const { return currentRoom_; }
    int getPreviousRoom() const { return previousRoom_; }
    int getBossRoom() const { return bossRoom_; }
    int getRoomMark(int room) const;
    int getFloorNumber() const { return floorNumber_; }
    int getEventCount() const { return eventCount_; }
    int getEscapeCount() const { return escapeCount_; }
    int getKillCount() const { return killCount_; }
    bool isBossDefeated() const { return bossDefeated_; }
    bool isWalked(int row, int column) const;
    const CMap& getMap() const { return map_; }
    CMap& getMap() { return map_; }
    bool isMapDrawn() const { return mapDrawn_; }

protected:
    DungeonScene(engine::Node* caller, const CDungeon& dungeon, int floor, const GameRefs& refs)
        : caller_(caller), dungeon_(dungeon), floorNumber_(floor), refs_(refs) {}

    engine::Node* caller_;
    CDungeon dungeon_;
    int floorNumber_;  // 1-based
    GameRefs refs_;

    // The floor state the walk and the result tables share.
    std::array<int, kRoomCount> roomMarks_{};  // -1 unvisited, 0 empty, 1 monster ... 7 exit
    int eventCount_ = 0;     // events right after generation
    int escapeCount_ = 0;    // successful escapes from monster rooms
    int killCount_ = 0;      // monsters of won combats
    int hour_ = 0;           // moves made on this floor
    bool bossDefeated_ = false;
    int screenState_ = 0;    // input mode 0..6
    bool resultTaken_ = false;

    // The walk's own state.
    CMap map_;
    std::vector<int> walked_;        // map size x map size, 1 where the party walked
    std::vector<int*> walkedRows_;   // row pointers into walked_ for the minimap writer
    std::array<int, kRoomCount> savedMarks_{};  // a room's mark before the boss came in
    int currentRoom_ = 0;
    int previousRoom_ = -1;
    int bossRoom_ = -1;
    int roomCommand_ = 0;
    int normalMonsterCount_ = 0;
    soundManager sound_;
    bool mapDrawn_ = false;
    bool leaving_ = false;           // a way out was taken: nothing reacts any more

    // The exit question of the back key remembers the state it came from and holds what the walk
    // would have done meanwhile (the room check, the command bar) until it is answered.
    bool exitQuestionOpen_ = false;
    int stateBeforeQuestion_ = 0;
    std::function<void()> heldArrival_;

    // ---- Result tables (DungeonSceneResult.cpp) ----
    void raiseShownLevel(int member);
    void drawMemberLines(engine::Node* content, bool combat, int experience);
    CResultTableState resultTable_;

private:
    bool setUp();
    void settingBackground();
    void drawFloorMarks();
    void drawBossMark();
    void playCues(const std::vector<CEffectCue>& cues);
    void tickPartyStatuses();
    void redrawParty();
    void walkCells(const std::vector<CPoint>& cells, std::function<void()> arrived);
    void arrive(std::function<void()> next);
    void goThroughDoor(int row, int column);
    void askEntrance();
    void askExit();
    void leaveByEntrance();
    void goDownStairs();
    void leaveAfterLastFloor();
    void askExitGame();
    void showMapProblem();
    void springTrap(const CRoomEvent& trap, float factor);
    void showItemMessage(const std::string& bar, const std::string& text, const std::string& itemImage);
    void pushCombat(const CMonsterList& monsters);  // the combat screen tells a boss by its type
    void saveProfile();
    void popToHub();
    void walkHomeToHub();  // ailments lifted, the hub's bars redrawn, then popToHub
    std::string backgroundPath() const;
};
