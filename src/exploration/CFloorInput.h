#pragma once

// What an input means on the floor screen in each of its states:
//   0 exploring, 1 minimap open, 2 floor result table, 3 combat result table,
//   4 room command bar, 5 party walking, 6 dialog open or encounter running (or leaving).
class CFloorInput {
public:
    static constexpr int kExploring = 0;
    static constexpr int kMinimap = 1;
    static constexpr int kFloorResult = 2;
    static constexpr int kCombatResult = 3;
    static constexpr int kRoomCommand = 4;
    static constexpr int kWalking = 5;
    static constexpr int kBlocked = 6;

    enum class Action {
        Ignore,
        Explore,             // the tap goes to the map: doors, entrance, exit
        OpenStatus,          // party bar: the member's status screen
        OpenMinimap,
        CloseMinimap,
        LeaveFloorResult,
        LeaveCombatResult,
        AskExitGame,         // the back key's question
    };

    static Action tap(int state);
    static Action partyBar(int state);
    static Action minimapButton(int state);
    static Action backKey(int state);
};
