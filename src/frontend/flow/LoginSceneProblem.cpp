// The start screen's answer to a game data or save file it could not read: what happened in
// player words, the file and line for a bug report, and the ways on.
#include <string>
#include <vector>

#include "frontend/engine/Button.h"
#include "frontend/engine/CallFunction.h"
#include "frontend/engine/Delay.h"
#include "frontend/engine/Sequence.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"

// Puts a failure on the start screen and handles the player's answer to it. The problem kind and
// the presence of a backup pick the words and the buttons, and problem_panel draws both. problem_
// remembers which failure is on show: the backup, new game and OK callbacks check it first, then
// take the panel down, which resets it to None, so a second tap does nothing. Quit goes straight
// to exitYesCallback.
void LoginScene::showProblem(Problem problem, const CFileResult& result) {
    disappearLoadingPage();
    problem_ = problem;
    const bool backup = session_.hasBackup();

    problem_panel::Wording wording;
    switch (problem) {
        case Problem::Database:
            wording = {"The game data could not be loaded.",
                       {"A file the game needs is missing or damaged.", "Reinstalling the game should repair it."}};
            break;
        case Problem::Save:
            if (backup) {
                wording = {"Your saved game could not be read.",
                           {"You can go on from the save before it,", "or start a new game instead."}};
            } else {
                wording = {"Your saved game could not be read.",
                           {"There is no older save to go back to.", "You can start a new game instead."}};
            }
            break;
        case Problem::Backup:
            wording = {"The older save could not be read either.",
                       {"You can start a new game instead.", "Both saves stay on the device until then."}};
            break;
        case Problem::Write:
            wording = problem_panel::saveFailed("Your new game could not be saved.", result);
            // The save report has flagged this failure too. Without this call its frame-end hook
            // would draw the general panel over the running screen, and that panel's OK does not
            // lead to problemOkCallback.
            save_report::markShown(result);
            break;
        case Problem::None:
            return;
    }

    std::vector<problem_panel::Choice> choices;
    auto quit = problem_panel::Choice{"Quit", kQuitTag, [this](engine::Button* b) { exitYesCallback(b); }};
    auto newGame = problem_panel::Choice{"New game", kProblemNewGameTag,
                                         [this](engine::Button* b) { problemNewGameCallback(b); }};
    switch (problem) {
        case Problem::Database:
            choices = {quit};
            break;
        case Problem::Save:
            // With a backup the row is Use backup, New game, Quit; without one it is New game,
            // Quit. The same flag chose the wording above, so text and buttons agree.
            if (backup) {
                choices.push_back(
                    {"Use backup", kUseBackupTag, [this](engine::Button* b) { problemUseBackupCallback(b); }});
            }
            choices.push_back(newGame);
            choices.push_back(quit);
            break;
        case Problem::Backup:
            choices = {newGame, quit};
            break;
        case Problem::Write:
            choices = {{"OK", kOkTag, [this](engine::Button* b) { problemOkCallback(b); }}};
            break;
        case Problem::None:
            break;
    }

    problem_panel::draw(this, wording, result, choices);
}

// Clears the value the callbacks test, so they must test problem_ before calling this.
void LoginScene::disappearProblem() {
    problem_panel::disappear(this);
    problem_ = Problem::None;
}

void LoginScene::problemUseBackupCallback(engine::Button*) {
    // Only the Save panel offers the backup. Once the backup has failed as well, problem_ is
    // Backup and this way on is closed.
    if (problem_ != Problem::Save) {
        return;
    }
    disappearProblem();
    drawLoadingPage();
    // The half second lets the loading page appear before the load starts. If loadPlayerInfo
    // returns false, the scene does not move on.
    runAction(std::make_shared<engine::Sequence>(std::vector<engine::ActionPtr>{
        std::make_shared<engine::Delay>(0.5), std::make_shared<engine::CallFunction>([this] {
            if (loadPlayerInfo(ProfileGeneration::Backup)) {
                gotoNextScene();
            }
        })}));
}

void LoginScene::problemNewGameCallback(engine::Button*) {
    if (problem_ != Problem::Save && problem_ != Problem::Backup) {
        return;
    }
    // Back to the menu, then the overwrite question: the unreadable save is replaced only after
    // the player said yes and started with a valid name.
    disappearProblem();
    started_ = false;
    drawStartMenu(false);
    // Takes the same path as the menu's own button; there is no sender to pass.
    menuNewGameCallback(nullptr);
}

void LoginScene::problemOkCallback(engine::Button*) {
    if (problem_ != Problem::Write) {
        return;
    }
    disappearProblem();
    started_ = false;  // the name bar is still there: try again
}
