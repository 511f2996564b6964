#pragma once

#include <memory>

#include "frontend/engine/Scene.h"
#include "frontend/flow/GameRefs.h"
#include "village/CHospital.h"
#include "village/ServiceScene.h"

// The hospital (screen tag 4): the hospital's services, each for the whole party, priced by the
// party's levels (a revival by the levels of the fallen). The prices are read again whenever the
// list is drawn, so a member who fell or levelled up on the status screen is priced as he is now.
// The profile is saved when the hospital is left and when the status screen covers it.
class HospitalScene : public ServiceScene {
public:
    static constexpr int kScreenTag = 4;
    static constexpr const char* kBackground = "Interface/Hospital/background.png";
    static constexpr const char* kHealSound = "Village/hospital_heal.wav";
    // A revival asked for while every member stands: refused before anything is paid.
    static constexpr const char* kNobodyToRevive = "Nobody needs a revival.";

    // caller: the screen that pushed this one (its party bar is redrawn on return).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<HospitalScene> create(engine::Node* caller, const GameRefs& refs);

    void drawItemList() { drawList(); }
    void drawItemBuyLayer(int row);
    void itemBuyOkButtonCallback(engine::Button* sender);
    void itemBuyCancelButtonCallback(engine::Button* sender);

    const char* kindName() const override { return "HospitalScene"; }

protected:
    int rowCount() const override { return hospital_.rowCount(); }
    void drawRow(engine::Node* row, int index) override;
    void setMessageAreaByItem(int index) override;
    bool onSecondTouch(int index) override;

private:
    HospitalScene(engine::Node* caller, const GameRefs& refs);

    CHospital hospital_;
};
