/*
 * Maps a touch or the back key to an action from the screen state alone, keeping no state itself.
 * Each handler treats its own states first and hands the rest to leaveOverlay, so an open overlay
 * reacts alike to every input.
 */
#include "exploration/CFloorInput.h"

namespace {
// What closes or leaves the overlay shown in states 1..3, whatever was touched.
CFloorInput::Action leaveOverlay(int state) {
    switch (state) {
        case CFloorInput::kMinimap:
            return CFloorInput::Action::CloseMinimap;
        case CFloorInput::kFloorResult:
            return CFloorInput::Action::LeaveFloorResult;
        case CFloorInput::kCombatResult:
            return CFloorInput::Action::LeaveCombatResult;
        default:
            // Reached by touches during the room command bar, walking or a blocked screen, and by
            // the back key only when blocked.
            return CFloorInput::Action::Ignore;
    }
}
}  // namespace

CFloorInput::Action CFloorInput::tap(int state) {
    return state == kExploring ? Action::Explore : leaveOverlay(state);
}

CFloorInput::Action CFloorInput::partyBar(int state) {
    return state == kExploring ? Action::OpenStatus : leaveOverlay(state);
}

CFloorInput::Action CFloorInput::minimapButton(int state) {
    return state == kExploring ? Action::OpenMinimap : leaveOverlay(state);
}

CFloorInput::Action CFloorInput::backKey(int state) {
    switch (state) {
        case kExploring:
        case kRoomCommand:
        case kWalking:
            return Action::AskExitGame;
        default:
            return leaveOverlay(state);
    }
}
