#pragma once

#include <memory>
#include <string>

#include "data/CFileResult.h"
#include "data/CProfileStore.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Rect.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/CTitleSession.h"
#include "frontend/flow/ProblemPanel.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

// The start screen: continue or new game, the overwrite question, the name bar and the loading
// page. It stays at the bottom of the screen stack for the whole run and owns the hero and every
// catalogue list (through its CTitleSession); every later screen gets pointers to them.
//
// When the game data or the saved profile cannot be read, the screen says so in a panel and
// offers what can be done: the backup of the profile, a new game (after the overwrite question),
// or leaving the game. A profile it could not read is never written over without that question.
class LoginScene : public engine::Layer {
public:
    // Node tags of the screen (children of the layer unless noted).
    static constexpr int kBackgroundTag = 1;
    static constexpr int kGameNameBarTag = 2;
    static constexpr int kMenuTag = 3;  // its buttons: kContinueTag, kNewGameTag
    static constexpr int kContinueTag = 4;
    static constexpr int kNewGameTag = 5;
    static constexpr int kReallyNewTag = 6;      // the overwrite question; its menu kReallyNewMenuTag
    static constexpr int kReallyNewMenuTag = 7;  // buttons kYesTag, kNoTag
    static constexpr int kYesTag = 8;
    static constexpr int kNoTag = 9;
    static constexpr int kNameBarTag = 10;  // the name bar; children below
    static constexpr int kNameFieldTag = 11;
    static constexpr int kNameMenuTag = 12;  // its button kStartTag
    static constexpr int kStartTag = 13;
    static constexpr int kNameErrorTag = 14;    // fill-blank or letters-or-digits picture
    // The load-problem panel; its menu kProblemMenuTag holds kUseBackupTag, kProblemNewGameTag, kQuitTag, kOkTag.
    static constexpr int kProblemTag = problem_panel::kPanelTag;
    static constexpr int kProblemMenuTag = problem_panel::kMenuTag;
    static constexpr int kUseBackupTag = 1;
    static constexpr int kProblemNewGameTag = 2;
    static constexpr int kQuitTag = 3;
    static constexpr int kOkTag = 4;
    static constexpr int kProblemTitleTag = problem_panel::kTitleTag;
    static constexpr int kSettingsMenuTag = 15;  // the gear button kSettingsTag, bottom right
    static constexpr int kSettingsTag = 16;
    // Holds the problem panel of a failed background save on whichever screen is running.
    static constexpr int kBackgroundSaveHolderTag = 901;
    static constexpr int kLoadingPageTag = 220;
    static constexpr int kLoadingPageDepth = 65532;  // above everything else, the yes/no popup included

    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<LoginScene> create();
    ~LoginScene() override;

    // Steps of the flow, public so the screen pushed next and tests can follow them.
    void menuContinueCallback(engine::Button* sender);
    void menuNewGameCallback(engine::Button* sender);
    void newMegYesCallback(engine::Button* sender);
    void newMegNoCallback(engine::Button* sender);
    void menuStartCallback(engine::Button* sender);
    void drawInputNameBar();
    void userNameFieldSetting(engine::Node* bar);
    void drawLoadingPage();
    void disappearLoadingPage();
    void loadDatabase();
    bool loadPlayerInfo(ProfileGeneration which);
    void gotoNextScene();
    void settingsCallback(engine::Button* sender);
    // The game went to the background with a hero in play: the profile is saved as it is now, and a
    // failure is shown on the running screen (through save_report::saveProfile).
    void saveInBackground();
    bool isExistUserData() const { return session_.isExistUserData(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;
    const char* kindName() const override { return "LoginScene"; }

    CTitleSession& getSession() { return session_; }
    bool isStarted() const { return started_; }
    bool isNameInputShown() const { return nameInputShown_; }

private:
    LoginScene();
    void build();
    void drawStartMenu(bool slideIn);
    void drawSettingsButton();
    void startLoading();
    // The panel that explains a failure; which buttons it offers depends on the failure.
    enum class Problem { None, Database, Save, Backup, Write };
    void showProblem(Problem problem, const CFileResult& result);
    void disappearProblem();
    void problemUseBackupCallback(engine::Button* sender);
    void problemNewGameCallback(engine::Button* sender);
    void problemOkCallback(engine::Button* sender);
    void exitYesCallback(engine::Button* sender);
    void popupMenuNoCallback(engine::Button* sender);
    engine::TextField* nameField() const;

    CTitleSession session_;
    bool started_ = false;         // continue or start was accepted: blocks the back key, touches, a second start
    bool nameInputShown_ = false;  // the name bar is on screen
    Problem problem_ = Problem::None;
    engine::Rect nameFieldRect_;  // window points
};
