/*
 * Checks a table of state numbers against the four static input functions of CFloorInput, each of
 * which gets only the state and returns the action to take.
 */
#include <gtest/gtest.h>

#include "exploration/CFloorInput.h"

using A = CFloorInput::Action;

TEST(FloorInput, WhatEachInputMeansInEachState) {
    // Rows are filled by position and the four actions share one type, so swapped columns still
    // compile; keep the order tap, party bar, minimap, back.
    struct Case {
        int state;
        A tap, partyBar, minimap, back;
    } cases[] = {
        {0, A::Explore, A::OpenStatus, A::OpenMinimap, A::AskExitGame},
        {1, A::CloseMinimap, A::CloseMinimap, A::CloseMinimap, A::CloseMinimap},
        {2, A::LeaveFloorResult, A::LeaveFloorResult, A::LeaveFloorResult, A::LeaveFloorResult},
        {3, A::LeaveCombatResult, A::LeaveCombatResult, A::LeaveCombatResult, A::LeaveCombatResult},
        {4, A::Ignore, A::Ignore, A::Ignore, A::AskExitGame},  // only the command bar's buttons react
        {5, A::Ignore, A::Ignore, A::Ignore, A::AskExitGame},  // walking
        {6, A::Ignore, A::Ignore, A::Ignore, A::Ignore},       // a dialog, the wipe, or leaving
        {7, A::Ignore, A::Ignore, A::Ignore, A::Ignore},
        {-1, A::Ignore, A::Ignore, A::Ignore, A::Ignore},
    };
    // EXPECT lets the remaining checks run after a mismatch, and the streamed state tells which
    // row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(CFloorInput::tap(c.state), c.tap) << c.state;
        EXPECT_EQ(CFloorInput::partyBar(c.state), c.partyBar) << c.state;
        EXPECT_EQ(CFloorInput::minimapButton(c.state), c.minimap) << c.state;
        EXPECT_EQ(CFloorInput::backKey(c.state), c.back) << c.state;
    }
}
