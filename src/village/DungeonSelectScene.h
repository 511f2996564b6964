#pragma once

#include <memory>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "model/CDungeon.h"

namespace engine {
class Button;
}

// The dungeon selection (screen tag 6): five entries, the dungeons opened so far, and the start of
// a run on floor 1 behind the loading page. Which entry is open and what it enters is
// CDungeonMenu's rule; this screen draws it and routes the taps.
class DungeonSelectScene : public engine::Layer {
public:
    static constexpr int kScreenTag = 6;
    static constexpr int kBackgroundTag = 0;
    static constexpr int kHourLabelTag = 26;
    static constexpr int kCancelBarTag = 45;
    static constexpr int kMenuTag = 210;
    static constexpr int kFirstEntryTag = 211;
    static constexpr int kTitleTag = 1;        // inside an entry
    static constexpr int kDescriptionTag = 2;  // inside an entry
    static constexpr int kLoadingPageTag = 220;
    static constexpr const char* kBackground = "Interface/DungeonSelect/background.png";

    // caller: the hub, which the run's floor screen receives as its caller.
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<DungeonSelectScene> create(engine::Node* caller, const GameRefs& refs);

    bool isLeaving() const { return leaving_; }
    const CDungeon& selectedDungeon() const { return selected_; }

    // Uncovered after a run was started (a floor that popped only itself): choosing again, not stuck.
    void onBecameRunning() override;
    void onBackKey() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    const char* kindName() const override { return "DungeonSelectScene"; }

private:
    DungeonSelectScene(engine::Node* caller, const GameRefs& refs) : caller_(caller), refs_(refs) {}

    void build();
    void settingBackground();
    void drawDungeonSelectMenu();
    void disappearDungeonSelectMenu();
    void settingCharactor();
    void DungeonSelectMenuCallback(engine::Button* entry);
    void charactorCallBack(engine::Button* sender);
    void cancelBarCallback();
    void drawLoadingPage();
    void disappearLoadingPage();
    void gotoNextScene();

    engine::Node* caller_;
    GameRefs refs_;
    CDungeon selected_;
    // Set once an open dungeon was chosen: from then on every input is ignored, so the start of the
    // run cannot be cancelled nor a status screen opened over it.
    bool leaving_ = false;
    bool runStarted_ = false;  // the floor screen was pushed
};
