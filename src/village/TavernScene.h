#pragma once

#include <memory>

#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "model/CCharactorList.h"
#include "village/CTavern.h"
#include "village/ServiceScene.h"

// The tavern (screen tag 5): in hire mode every companion of the catalogue, in fire mode the hired
// ones. A hire or a dismissal is made whole in memory by CTavern and then saved once; leaving the
// tavern writes nothing more.
class TavernScene : public ServiceScene {
public:
    static constexpr int kScreenTag = 5;
    static constexpr const char* kBackground = "Interface/Tavern/background.png";
    // A companion joins the party; a dismissal plays the coins of the refund.
    static constexpr const char* kHireSound = "Village/tavern_hire.wav";
    static constexpr const char* kFireSound = "Village/store_cash.wav";

    // caller: the screen that pushed this one (its party bar is rebuilt on leaving).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<TavernScene> create(engine::Node* caller, const GameRefs& refs);

    // The list of the current mode.
    void drawCharactorList() { drawList(); }
    // The hire and fire confirmation layers for a row.
    void drawItemBuyLayer(int row);
    void drawItemSellLayer(int row);
    void charactorBuyOkButtonCallback(engine::Button* sender);
    void charactorBuyCancelButtonCallback(engine::Button* sender);
    void charactorSellOkButtonCallback(engine::Button* sender);
    void charactorSellCancelButtonCallback(engine::Button* sender);
    void charactorBuySellModeChangeCallback() { modeChangeCallback(); }
    // The hub's party bar is rebuilt first: the party may have changed here.
    void cancelBarCallback() override;

    const char* kindName() const override { return "TavernScene"; }

protected:
    int rowCount() const override;
    void drawRow(engine::Node* row, int index) override;
    void setMessageAreaByItem(int index) override;
    bool onSecondTouch(int index) override;
    std::string modeLabel(bool fireMode) const override { return fireMode ? "fire" : "hire"; }

private:
    TavernScene(engine::Node* caller, const GameRefs& refs);
    // The companion a row shows (a catalogue entry or a hired one), or nullptr.
    const CCharactor* rowCompanion(int index) const;

    CTavern tavern_;
};
