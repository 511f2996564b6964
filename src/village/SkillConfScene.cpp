/*
 * Builds the frame of one party member's skill screen and handles the ways out of it. create sets
 * the layer up and runs build, which puts the scaled background in place first, since the point
 * bar hangs from it, then fills rows_ and has the list drawn from them. Choosing another member
 * replaces the screen with a new one, while the cancel bar and the back key pop back to the
 * caller. Both ways go through saveBeforeLeaving, and neither leaves while the problem panel is
 * up.
 */
#include "village/SkillConfScene.h"

#include "combat/CTurnAction.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CancelBar.h"
#include "frontend/ui/CharactorBar.h"
#include "model/CUser.h"
#include "village/CSkillLearning.h"

std::shared_ptr<engine::Scene> SkillConfScene::scene(engine::Node* caller, bool fromDungeon,
                                                     const std::string& background, int memberIndex,
                                                     const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, fromDungeon, background, memberIndex, refs));
}

std::shared_ptr<SkillConfScene> SkillConfScene::create(engine::Node* caller, bool fromDungeon,
                                                       const std::string& background, int memberIndex,
                                                       const GameRefs& refs) {
    std::shared_ptr<SkillConfScene> layer(new SkillConfScene(caller, fromDungeon, background, memberIndex, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    layer->build();
    return layer;
}

// Looks the member up afresh on each call instead of keeping a pointer. It is null when there is
// no user, so callers test it before use.
CPartyMember* SkillConfScene::member() const {
    return refs_.user == nullptr ? nullptr : CSkillLearning::member(*refs_.user, memberIndex_);
}

void SkillConfScene::build() {
    settingBackground();
    const CPartyMember* shown = member();
    if (shown == nullptr || refs_.skillList == nullptr) {
        return;  // nobody to show: the frame and the cancel bar only
    }
    drawCharactorBar(this, refs_.user, [this](engine::Button* sender) { charactorCallback(sender); });
    drawSkillPoint(true);
    // rows_ must be filled before the list is drawn: drawSkillList makes one bar per entry, and a
    // row's number there is its skill's index here.
    rows_ = CSkillLearning::classSkills(*refs_.skillList, shown->getJob());
    drawSkillList();
    selectedCharactor(this, memberIndex_);
    CMessageManager::setMessageLine(this, MESSAGE_TYPE_SKILL_LIST, shown->getName(), "", "", "", CTurnAction(),
                                    refs_.skillList, refs_.itemList);
}

void SkillConfScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    const float sx = director.scaleX();
    const float sy = director.scaleY();

    // The background carries the window scale, so its children are placed in 480 by 320 units: the
    // frame at 240, 160 lands in the middle at every window size.
    auto background = engine::Sprite::create(background_, engine::Rect(0, 0, 480, 320));
    background->setScale(sx, sy);
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, 0, kBackgroundTag);
    auto frame = engine::Sprite::create("Interface/SkillConf/background.png", engine::Rect(0, 0, 480, 320));
    frame->setPosition(240, 160);
    background->addChild(frame, 0);

    // The message bar along the top edge where the hub has it, without the hour bar.
    auto messageBar = engine::Sprite::create("Interface/Dungeon/message_bar.png", engine::Rect(0, 0, 390, 40));
    messageBar->setAnchorPoint({0, 1});
    messageBar->setScale(sx, sy);
    messageBar->setPosition(90 * sx, window.height);
    addChild(messageBar, 5, kMessageBarTag);
    for (int line = 0; line < 2; ++line) {
        auto label = engine::Label::create(" ", "Font/20px.fnt");
        label->setAnchorPoint({0, 1});
        label->setScale(sx, sy);
        label->setPosition((90 + 15) * sx, window.height - (2 + 16 * static_cast<float>(line)) * sy);
        addChild(label, 6, CMessageManager::kMessageLine1Tag + line);
    }

    cancel_bar::draw(this, "Interface/Status/cancel_bar.png", "Interface/Status/cancel_bar_selected.png", {0, 0.5f},
                     {0, window.height / 2}, [this](engine::Button*) { cancelBarCallback(); });
}

void SkillConfScene::drawSkillPoint(bool animate) {
    engine::Node* background = backgroundNode();
    const CPartyMember* shown = member();
    if (background == nullptr || shown == nullptr) {
        return;
    }
    background->removeChildByTag(kSkillPointBarTag);
    auto bar = engine::Sprite::create("Interface/SkillConf/skill_point_bar.png", engine::Rect(0, 0, 77, 17));
    bar->setAnchorPoint({0, 0});
    auto label = engine::Label::create(CSkillLearning::skillPointText(*shown), "Font/20px.fnt");
    label->setAnchorPoint({0, 0});
    label->setPosition(8, 0);
    bar->addChild(label, 1, kSkillPointLabelTag);
    const engine::Vec2 place{-5, 255};
    if (animate) {
        // Starts its own width further left, at -82, and slides to -5 while fading in.
        bar->setPosition(place.x - 77, place.y);
        bar->setOpacity(0);
        bar->runAction(engine::together(engine::moveTo(0.3, place), engine::fadeIn(0.3)));
    } else {
        bar->setPosition(place);
    }
    background->addChild(bar, 10, kSkillPointBarTag);
}

void SkillConfScene::charactorCallback(engine::Button* sender) {
    const int index = sender->getTag() - charactor_bar::kEntryTag;
    // The save comes last in the test, so a touch on the member already shown, or under an open
    // panel, writes nothing.
    if (index == memberIndex_ || problem_panel::isShown(this) || !saveBeforeLeaving()) {
        return;
    }
    // The new screen gets the same caller_, so cancelling from it returns to where this one would
    // have returned.
    auto next = create(caller_, fromDungeon_, background_, index, refs_);
    // Replacing (rather than popping, then pushing) never uncovers the status screen in between.
    engine::Director::get().replaceScene(engine::Scene::wrap(next), engine::Transition::fade(0.2));
}

void SkillConfScene::cancelBarCallback() {
    if (problem_panel::isShown(this) || !saveBeforeLeaving()) {
        return;
    }
    // The caller waits beneath this screen with its old bars, so HP and MP are redrawn there
    // before it is uncovered.
    if (caller_ != nullptr && refs_.user != nullptr) {
        redrawCharactorHP(caller_, refs_.user);
        redrawCharactorMP(caller_, refs_.user);
    }
    engine::Director::get().popScene();
}

bool SkillConfScene::saveBeforeLeaving() {
    if (refs_.user == nullptr) {
        return true;
    }
    // The save is the left operand, so it is tried on each leave, even after a failure. On the
    // first failure saveFailed_ is still false and the screen stays; on the next leave the player
    // gets out whatever the save returns.
    if (save_report::saveProfile(this, *refs_.user).isOk() || saveFailed_) {
        return true;
    }
    // The panel says why; the player reads it here, and the next leave goes on (the hub saves again).
    saveFailed_ = true;
    return false;
}

void SkillConfScene::onBackKey() {
    if (problem_panel::isShown(this)) {
        problem_panel::disappear(this);
        return;
    }
    cancelBarCallback();
}
