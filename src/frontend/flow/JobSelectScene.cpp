/*
 * Lets the player pick one of four classes, then stores it in the hero, saves the profile and
 * opens the tutorial. Touching a class button updates selected_ and the message lines and redraws
 * the class menu; the select button commits whatever selected_ holds at that moment. chosen_ locks
 * both callbacks from the commit on, and a failed save unlocks them once its panel is confirmed.
 * The pointers in refs_ are not owned here: they are handed on unchanged to the tutorial, so their
 * owner must outlive this screen.
 */
#include "frontend/flow/JobSelectScene.h"

#include <string>
#include <vector>

#include "combat/CTurnAction.h"
#include "data/UpdateDB.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/FadeTo.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/MoveTo.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/Together.h"
#include "frontend/flow/FlowLayout.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/flow/TutorialScene.h"
#include "frontend/ui/CMessageManager.h"
#include "model/CUser.h"

namespace {

// Indexed by class number minus one, like kJobTops: class 3 takes "magician" and y = 117. The two
// arrays must keep the same order.
constexpr const char* kJobStems[] = {"fighter", "archer", "magician", "medic"};  // by class 1..4
// The buttons are anchored at their lower left corner, so these are lower edges, 51 apart.
constexpr float kJobTops[] = {219, 168, 117, 66};                                // y of each button
constexpr float kSlideSeconds = 0.3;

// Moves and fades at the same time. The caller first sets the starting position and an opacity of
// 0; without that there is nothing to slide or fade.
std::shared_ptr<engine::Action> slideInFadeIn(engine::Vec2 to) {
    return std::make_shared<engine::Together>(std::vector<engine::ActionPtr>{
        std::make_shared<engine::MoveTo>(kSlideSeconds, to), std::make_shared<engine::FadeTo>(kSlideSeconds, 255)});
}

}  // namespace

std::shared_ptr<engine::Scene> JobSelectScene::scene(CUser* user, CCharactorList* charactorList,
                                                     CDropItemList* dropItemList, CExpTable* expTable,
                                                     CItemList* itemList, CMonsterList* monsterList,
                                                     CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                     CStatusList* statusList, CRoomEventList* roomEventList,
                                                     CDungeonHasMonsterList* dungeonHasMonsterList,
                                                     CDungeonList* dungeonList, CHospitalItemList* hospitalItemList) {
    return engine::Scene::wrap(
        create({user, charactorList, dropItemList, expTable, itemList, monsterList, skillList, skillHasEffectList,
                statusList, roomEventList, dungeonHasMonsterList, dungeonList, hospitalItemList}));
}

std::shared_ptr<JobSelectScene> JobSelectScene::create(const GameRefs& refs) {
    // Plain new, because the constructor is private and std::make_shared could not call it.
    std::shared_ptr<JobSelectScene> layer(new JobSelectScene(refs));
    layer->build();
    return layer;
}

void JobSelectScene::build() {
    setTouchHandling(0, true);
    selected_ = OCCUPATION_FIGHTER;
    engine::Director& director = engine::Director::get();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float s = director.screenScale();

    auto background = engine::Sprite::create("Interface/JobSelect/background.png");
    background->setAnchorPoint({0, 0});
    background->setScale(sx, sy);
    addChild(background, 0, kBackgroundTag);

    // The guild master stands on the left, beside the class list.
    auto npc = engine::Sprite::create("Interface/JobSelect/job_select_npc.png");
    npc->setAnchorPoint({0, 0});
    npc->setScale(s);
    npc->setPosition(flow_layout::toWindow(4, 0));
    addChild(npc, 1, kNpcTag);

    // Message bar along the top edge, right of where the hub keeps its hour bar.
    auto bar = engine::Sprite::create("Interface/Dungeon/message_bar.png", engine::Rect(0, 0, 390, 40));
    bar->setAnchorPoint({0, 1});
    bar->setScale(sx, sy);
    bar->setPosition(flow_layout::toWindow(90, 320));
    addChild(bar, 5, kMessageBarTag);
    // Two lines hanging from their top edges at y = 318 and y = 302, 15 to the right of the bar's
    // left edge. Their tags follow on from kMessageLine1Tag, and they are added before
    // setMessageLine() is given this layer to write on.
    for (int line = 0; line < 2; ++line) {
        auto label = engine::Label::create(" ", "Font/20px.fnt");
        label->setAnchorPoint({0, 1});
        label->setScale(sx, sy);
        label->setPosition(flow_layout::toWindow(90 + 15, 320 - 2 - 16 * static_cast<float>(line)));
        addChild(label, 6, CMessageManager::kMessageLine1Tag + line);
    }
    CMessageManager::setMessageLine(this, MESSAGE_TYPE_JOB_SELECT, "", "", "", "", CTurnAction(), refs_.skillList,
                                    refs_.itemList);

    auto select = engine::Button::create("Interface/JobSelect/select_button.png",
                                         "Interface/JobSelect/select_button_selected.png",
                                         [this](engine::Button* b) { selectCallback(b); });
    select->setAnchorPoint({0, 0});
    select->setScale(s);
    auto selectMenu = engine::Menu::create();
    selectMenu->addChild(select, 0, kSelectTag);
    const engine::Vec2 selectAt = flow_layout::toWindow(356, 11);
    // Starts 124 scaled points to the right of its place; the action below brings it back to
    // selectAt while it fades in.
    select->setPosition(selectAt.x + 124 * s, selectAt.y);
    select->setOpacity(0);
    select->runAction(slideInFadeIn(selectAt));
    addChild(selectMenu, 2, kSelectMenuTag);

    drawJobMenu(true);
}

// Builds the class menu anew, with the picture of the selected class shown as pressed. The old
// menu is removed first, so a single one carries kJobMenuTag. Only the first drawing slides in; a
// redraw after a touch must stand still.
void JobSelectScene::drawJobMenu(bool slideIn) {
    removeChildByTag(kJobMenuTag);
    const float s = engine::Director::get().screenScale();
    auto menu = engine::Menu::create();
    for (int job = 1; job <= 4; ++job) {
        const std::string stem = std::string("Interface/JobSelect/") + kJobStems[job - 1] + "_menu";
        const bool chosen = job == selected_;
        auto button = engine::Button::create(chosen ? stem + "_selected.png" : stem + ".png", stem + "_selected.png",
                                             [this](engine::Button* b) { jobMenuCallback(b); });
        button->setAnchorPoint({0, 0});
        button->setScale(s);
        button->setPosition(flow_layout::toWindow(240, kJobTops[job - 1]));
        // The class number is the button's tag, which is how jobMenuCallback() learns which class
        // was touched.
        menu->addChild(button, 0, job);
    }
    if (slideIn) {
        const float width = flow_layout::window().width;
        // The whole menu is shifted half a window to the right and slides back to (0, 0), so the
        // buttons keep the positions set above.
        menu->setPosition(width / 2, 0);
        menu->setOpacity(0);
        menu->runAction(slideInFadeIn({0, 0}));
    }
    addChild(menu, 2, kJobMenuTag);
}

void JobSelectScene::jobMenuCallback(engine::Button* sender) {
    if (sender == nullptr || chosen_) {
        return;
    }
    const int job = sender->getTag();
    // A tag outside the class range would make a wrong message number here and a wrong Occupation
    // in the cast below.
    if (job < OCCUPATION_FIGHTER || job > OCCUPATION_MEDIC) {
        return;
    }
    // The message types of the classes must be consecutive and in class order: class 3 shows
    // MESSAGE_TYPE_JOB_FIGHTER + 2.
    CMessageManager::setMessageLine(this, MESSAGE_TYPE_JOB_FIGHTER + (job - 1), "", "", "", "", CTurnAction(),
                                    refs_.skillList, refs_.itemList);
    selected_ = static_cast<Occupation>(job);
    // Rebuilt in place; the touched button is kept alive by the engine until the frame is over.
    drawJobMenu(false);
}

void JobSelectScene::selectCallback(engine::Button*) {
    if (chosen_ || refs_.user == nullptr) {
        return;
    }
    // Locks the screen before the save. While a failure panel is up, neither another class nor a
    // second select is accepted.
    chosen_ = true;
    refs_.user->setJob(selected_);
    // On failure the player is told; the hero keeps the class in memory and Select tries again.
    const CFileResult saved =
        save_report::saveProfile(this, *refs_.user, kSaveProblemTitle, [this] { saveProblemOkCallback(); });
    if (!saved) {
        return;
    }
    engine::Director::get().pushScene(TutorialScene::scene(
        refs_.user, refs_.charactorList, refs_.dropItemList, refs_.expTable, refs_.itemList, refs_.monsterList,
        refs_.skillList, refs_.skillHasEffectList, refs_.statusList, refs_.roomEventList, refs_.dungeonHasMonsterList,
        refs_.dungeonList, refs_.hospitalItemList));
}

// Confirming the failure panel unlocks the screen. The player may pick another class first, since
// selectCallback() sets the job again on the next try.
void JobSelectScene::saveProblemOkCallback() { chosen_ = false; }
