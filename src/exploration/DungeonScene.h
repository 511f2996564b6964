#pragma once

#include <array>
#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "model/CDungeon.h"
#include "exploration/CResultTableState.h"

// One dungeon floor (screen tag 7): the generated floor as a scrolling map, walking room to room,
// room events, exits, the boss on the last floor, the result tables and the minimap.
//
// The floor walk itself is built in DungeonScene*.cpp by concern; the result tables live in
// DungeonSceneResult.cpp.
class DungeonScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 7;
    static constexpr int kRoomCount = 60;
    static constexpr int kCombatResultTableTag = 2047;
    static constexpr int kFloorResultTableTag = 2048;
    static constexpr int kLoadingPageTag = 220;

    // caller: the village hub (its party bar is redrawn on leaving); floor: 1 = first floor.
    // Returns nothing when the floor cannot be set up.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                const GameRefs& refs);
    static std::shared_ptr<DungeonScene> create(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                const GameRefs& refs);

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

    void onBackKey() override;
    const char* kindName() const override { return "DungeonScene"; }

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

    // ---- Result tables (DungeonSceneResult.cpp) ----
    // Events still waiting in the rooms: the sum over rooms of (event list length - 1).
    int countRemainingRoomEvents() const;
    // The floor table's numbers from the state now (also the clear rate a cleared dungeon records).
    float currentClearRate() const;
    void raiseShownLevel(int member);
    void drawMemberLines(engine::Node* content, bool combat, int experience);
    CResultTableState resultTable_;
};
