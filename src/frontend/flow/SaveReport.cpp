/*
 * Brings a failed write of the profile to the player's screen. The listener heard records each
 * outcome in one static State; saveProfile then draws the panel at once and takes back the unshown
 * flag, while a failure nobody drew stays flagged until showUnshown finds it at the end of a
 * frame. latestFailed is separate, since showing a failure does not undo it, and it decides the
 * exit status. install has to run before a write can be heard.
 */
#include "frontend/flow/SaveReport.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "data/CPlayerProfile.h"
#include "data/UpdateDB.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/ProblemPanel.h"

namespace {

struct State {
    bool installed = false;
    bool latestFailed = false;
    bool unshown = false;  // a failure no screen has shown yet
    CFileResult unshownResult;
};

State& state() {
    static State s;
    return s;
}

void heard(const CFileResult& result) {
    State& s = state();
    s.latestFailed = !result.isOk();
    if (result.isOk()) {
        // A later good write makes an older failure that was not yet shown pointless to report.
        s.unshown = false;
        return;
    }
    std::fprintf(stderr, "murkvale: the game could not be saved: %s\n", result.describe().c_str());
    s.unshown = true;
    s.unshownResult = result;
}

void draw(engine::Node* screen, const std::string& title, const CFileResult& result, std::function<void()> onClosed) {
    if (screen == nullptr) {
        return;  // left to the end of the frame, on the running screen
    }
    state().unshown = false;
    problem_panel::draw(screen, problem_panel::saveFailed(title, result), result,
                        {{"OK", save_report::kOkTag, [screen, onClosed = std::move(onClosed)](engine::Button*) {
                              problem_panel::disappear(screen);
                              if (onClosed) {
                                  onClosed();
                              }
                          }}});
}

// End of a frame: a failure that its caller let pass goes on the screen the player sees.
void showUnshown() {
    State& s = state();
    if (!s.unshown || !engine::Director::exists()) {
        return;
    }
    engine::Scene* running = engine::Director::get().getRunningScene();
    // The flag stays set, so the next frame tries again.
    if (running == nullptr || running->screen() == nullptr) {
        return;
    }
    // The moment of the save is unknown here, hence the general title and nothing to run on close.
    draw(running->screen(), save_report::kTitle, s.unshownResult, {});
}

}  // namespace

void save_report::install() {
    CPlayerProfile::setSaveListener(heard);
    if (engine::Director::exists()) {
        engine::Director::get().frameEndHook = showUnshown;
    }
    state().installed = true;
}

void save_report::uninstall() {
    CPlayerProfile::setSaveListener({});
    if (engine::Director::exists()) {
        engine::Director::get().frameEndHook = nullptr;
    }
    // Forgets the latest failure too, so exitStatus passes its argument through afterwards.
    state() = State();
}

CFileResult save_report::saveProfile(engine::Node* screen, const CUser& user) {
    return saveProfile(screen, user, kTitle);
}

CFileResult save_report::saveProfile(engine::Node* screen, const CUser& user, const std::string& title,
                                     std::function<void()> onClosed) {
    install();  // the director may be new since the last save (a test, a restart)
    // The listener hears this write and flags a failure before updateDB returns; the draw below
    // then clears the flag, so the order matters.
    CFileResult result = updateDB(user, engine::Director::get().files().writableDirectory());
    if (!result.isOk()) {
        draw(screen, title, result, std::move(onClosed));
    }
    return result;
}

void save_report::markShown(const CFileResult& result) {
    if (!result.isOk()) {
        state().unshown = false;
    }
}

bool save_report::latestSaveFailed() { return state().latestFailed; }

int save_report::exitStatus(int status) {
    // A status other than 0 wins: 0 becomes 3 after a failed save, but 1 stays 1.
    return status == 0 && latestSaveFailed() ? kExitStatusSaveFailed : status;
}
