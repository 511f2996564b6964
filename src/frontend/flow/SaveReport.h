#pragma once

#include <functional>
#include <string>

#include "data/CFileResult.h"
#include "frontend/flow/ProblemPanel.h"

namespace engine {
class Node;
}
class CUser;

// Every save moment of the game goes through here, so a failed save is always shown to the player:
// on failure the problem panel opens on the screen with the cause in plain words, and the hero in
// memory stays the truth (the next save moment tries again).
//
// Beneath it a listener hears every write of the profile (every updateDB, also one a screen made
// directly and let pass): each failure prints one line on stderr, and one that no screen showed is
// shown on the running screen at the end of the frame. The program's exit status is 3 when the
// latest save failed (docs/saves.md).
namespace save_report {

constexpr int kOkTag = 1;  // the panel's one button, in problem_panel::kMenuTag
constexpr int kExitStatusSaveFailed = 3;
constexpr const char* kTitle = problem_panel::kProgressSaveTitle;  // a save during play

// Saves the hero; on failure shows the panel with kTitle on screen.
CFileResult saveProfile(engine::Node* screen, const CUser& user);
// The same with the title of this moment ("Your class choice could not be saved.") and what to do
// when the player closed the panel.
CFileResult saveProfile(engine::Node* screen, const CUser& user, const std::string& title,
                        std::function<void()> onClosed = {});

// Shows a failed save the caller got elsewhere (a new game's profile) on its own panel: the report
// then leaves it to that panel.
void markShown(const CFileResult& result);

// Installs the listener and the director's frame-end hook (again after each Director::install).
void install();
void uninstall();

// The outcome of the latest write of the profile in this run (none yet: false).
bool latestSaveFailed();
// status, or kExitStatusSaveFailed when status is 0 and the latest save failed.
int exitStatus(int status);

}  // namespace save_report
