// The skill list of the skill configuration, its touch and scroll handling, the description bar of
// the selected skill and the level-up button.

#include <cmath>

#include "frontend/engine/Actions.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/ui/CharactorBar.h"
#include "model/CPartyMember.h"
#include "model/CUser.h"
#include "village/CSkillLearning.h"
#include "village/SkillConfScene.h"
#include "village/StatusScene.h"

namespace {

constexpr float kRowWidth = 253;
constexpr float kRowHeight = 42;
// At scale 1, five rows of 42 with four gaps of 1 make 214, the view height used in drawSkillList,
// so up to five rows fit without scrolling.
constexpr int kRowsWithoutScroll = 5;
// The cancel bar (35 wide, at the left edge, half-way up) lies over the left end of the bar: the
// description starts right of it, and the level-up button stands just under the bar, so neither
// hides a word of the description.
constexpr float kDescriptionX = 40;
// Measured from the bar's lower left corner. The button is 26 high, so its top edge lies at -8,
// just below the bar.
const engine::Vec2 kLevelUpButtonAt{112, -34};

}  // namespace

void SkillConfScene::drawSkillList() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float s = director.screenScale();
    const float gap = std::floor(s);  // rows stand one scaled pixel apart
    const float n = static_cast<float>(rows_.size());

    removeChildByTag(kListTag);
    auto container = engine::Layer::create();
    container->setScale(sx, sy);
    container->setContentSize({kRowWidth, (kRowHeight + gap) * (n + 1)});
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        auto row = engine::Sprite::create("Interface/SkillConf/skill_right_bar.png",
                                          engine::Rect(0, 0, kRowWidth, kRowHeight));
        row->setAnchorPoint({0, 0});
        // y grows upwards, so the first row gets the highest place: with 7 rows and a gap of 1,
        // row 0 stands at 301 and row 6 at 43, which leaves one row's height empty at the bottom
        // of the 344-high container.
        row->setPosition(0, (kRowHeight + gap) * (n - static_cast<float>(r)));
        auto name = engine::Label::create(rows_[r].getName(), "Font/30px.fnt");
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(10, kRowHeight / 2);
        row->addChild(name, 1, kRowNameTag);
        // The tag carries the row number; the touch and scroll handling find row r again as
        // kFirstRowTag + r.
        container->addChild(row, 100, kFirstRowTag + static_cast<int>(r));
    }

    const engine::Size view{kRowWidth * sx, 214 * sy};
    auto list = engine::ScrollView::create(view, container);
    list->setAnchorPoint({0, 0});
    list->setPosition(std::floor(window.width - kRowWidth * sx), std::floor(62 * sy));
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setScrollContentSize({kRowWidth * s, (kRowHeight + gap) * (n + 1) * sy});
    // The first row's top at the top of the view, at every window size.
    listY_ = view.height - ((kRowHeight + gap) * n + kRowHeight) * sy;
    // With 7 rows at scale 1 the first row's top is at 301 + 42 = 343, so the list rests at 214 -
    // 343 = -129. Both fields start from that offset.
    anchorY_ = listY_;
    list->setContentOffset({0, listY_});
    list->setScrollEnabled(static_cast<int>(rows_.size()) > kRowsWithoutScroll);
    list->setListener([this](engine::ScrollView* v) { onListScrolled(v); });
    addChild(list, 10, kListTag);
}

void SkillConfScene::onListScrolled(engine::ScrollView* view) {
    const engine::Vec2 at = view->getContentOffset();
    if (static_cast<int>(rows_.size()) <= kRowsWithoutScroll) {
        // Written only when it differs, so an offset already at rest is not set again from inside
        // the listener.
        if (at.y != listY_) {
            view->setContentOffset({0, listY_});
        }
        return;
    }
    const float k = view->getContainer()->getScaleY();
    // The distance is taken from where the list stood when the row was selected, not from the last
    // event, so many small moves add up. The limit is 15 unscaled units: at a container scale of 2
    // the list must move more than 30 pixels before the selection is dropped, and a slight shake
    // of the finger leaves it alone.
    if (selection_ >= 0 && std::fabs(at.y - anchorY_) > 15 * k) {
        if (engine::Node* row = view->getContainer()->getChildByTag(kFirstRowTag + selection_)) {
            row->removeChildByTag(kHighlightTag);
        }
        disappearDescriptionBar();
        selection_ = -1;
    }
    listY_ = at.y;
}

bool SkillConfScene::onTouchBegan(const engine::Touch& touch) {
    auto* list = dynamic_cast<engine::ScrollView*>(getChildByTag(kListTag));
    // The view is tested before the rows: rows scrolled out of it keep their place in the
    // container and could otherwise be hit outside the list.
    if (rows_.empty() || list == nullptr || problem_panel::isShown(this) || !list->containsWorldPoint(touch.location)) {
        return false;
    }
    int hit = -1;
    for (std::size_t r = 0; r < rows_.size() && hit < 0; ++r) {
        engine::Node* row = list->getContainer()->getChildByTag(kFirstRowTag + static_cast<int>(r));
        if (row != nullptr && row->containsWorldPoint(touch.location)) {
            hit = static_cast<int>(r);
        }
    }
    if (hit < 0) {
        return false;
    }
    // Another touch on the selected row counts as handled but changes nothing, so the bar does not
    // slide in again.
    if (hit == selection_) {
        return true;
    }
    if (selection_ >= 0) {
        if (engine::Node* old = list->getContainer()->getChildByTag(kFirstRowTag + selection_)) {
            old->removeChildByTag(kHighlightTag);
        }
    }
    selection_ = hit;
    engine::Node* row = list->getContainer()->getChildByTag(kFirstRowTag + hit);
    auto highlight = engine::Sprite::create("Interface/SkillConf/skill_right_bar_selected.png",
                                            engine::Rect(0, 0, kRowWidth, kRowHeight));
    highlight->setPosition(kRowWidth / 2, kRowHeight / 2);
    // Depth 0 puts the highlight under the name, which has depth 1 in the same row.
    row->addChild(highlight, 0, kHighlightTag);
    // onListScrolled measures from this offset to decide when the selection is dropped.
    anchorY_ = list->getContentOffset().y;
    drawSkillDescriptionBar(hit, true);
    return true;
}

void SkillConfScene::drawSkillDescriptionBar(int row, bool animate) {
    // The old bar goes before the checks, so a row out of range or a missing member leaves no bar
    // at all.
    disappearDescriptionBar();
    engine::Node* background = backgroundNode();
    const CPartyMember* shown = member();
    if (background == nullptr || shown == nullptr || row < 0 || row >= rowCount()) {
        return;
    }
    const CSkill& skill = rows_[static_cast<std::size_t>(row)];

    auto bar = engine::Sprite::create("Interface/SkillConf/skill_left_bar_background.png",
                                      engine::Rect(0, 0, 227, 130));
    bar->setAnchorPoint({0, 0.5f});

    auto levelBar = engine::Sprite::create("Interface/SkillConf/skill_level_bar.png", engine::Rect(0, 0, 76, 17));
    levelBar->setAnchorPoint({0, 0});
    levelBar->setPosition(8, 105);
    const std::string levelText = CSkillLearning::levelText(*shown, skill);
    auto level = engine::Label::create(levelText, "Font/20px.fnt");
    level->setAnchorPoint({0, 0});
    level->setPosition(levelText == "MASTER" ? 2 : 8, 0);
    levelBar->addChild(level, 1, kLevelLabelTag);
    bar->addChild(levelBar, 1, kLevelBarTag);

    if (skill.isPassive()) {
        auto passive = engine::Label::create("passive", "Font/20px.fnt");
        passive->setAnchorPoint({0, 0});
        passive->setPosition(132, 104);
        bar->addChild(passive, 1, kPassiveLabelTag);
    }

    // The button exists only while the skill can be raised. levelUpButtonCallback redraws this bar
    // after each success, so the button disappears once canLevelUp says no.
    if (CSkillLearning::canLevelUp(*shown, skill)) {
        auto button = engine::Button::create("Interface/SkillConf/skill_layer_level_up_button.png",
                                             "Interface/SkillConf/skill_layer_level_up_button_selected.png",
                                             engine::Rect(0, 0, 100, 26),
                                             [this](engine::Button*) { levelUpButtonCallback(); });
        button->setAnchorPoint({0, 0});
        button->setPosition(kLevelUpButtonAt);
        auto menu = engine::Menu::create();
        menu->addChild(button, 0, kLevelUpButtonTag);
        bar->addChild(menu, 2, kLevelUpMenuTag);
    }

    const std::vector<std::string> lines = CSkillLearning::descriptionLines(skill.getEffectDescription());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = engine::Label::create(lines[i], "Font/20px.fnt");
        line->setAnchorPoint({0, 0});
        // The lines run down from 80 in steps of 18: the fifth stands at 8, the lowest place still
        // inside the bar, and a sixth would stand at -10.
        line->setPosition(kDescriptionX, 80 - 18 * static_cast<float>(i));
        bar->addChild(line, 1, kFirstDescriptionLineTag + static_cast<int>(i));
    }

    const engine::Vec2 place{0, 160};
    // A fresh selection slides in from -227, the bar's whole width to the left; the redraw after a
    // level-up goes straight to its place.
    if (animate) {
        bar->setPosition(place.x - 227, place.y);
        bar->setOpacity(0);
        bar->runAction(engine::together(engine::moveTo(0.3, place), engine::fadeIn(0.3)));
    } else {
        bar->setPosition(place);
    }
    background->addChild(bar, 1, kDescriptionBarTag);
}

void SkillConfScene::disappearDescriptionBar() {
    if (engine::Node* background = backgroundNode()) {
        background->removeChildByTag(kDescriptionBarTag);
    }
}

void SkillConfScene::levelUpButtonCallback() {
    if (refs_.user == nullptr || refs_.skillHasEffectList == nullptr || refs_.statusList == nullptr ||
        selection_ < 0 || selection_ >= rowCount() || problem_panel::isShown(this)) {
        return;
    }
    const CSkill& skill = rows_[static_cast<std::size_t>(selection_)];
    const CSkillLearning::LevelUpResult result =
        CSkillLearning::levelUp(*refs_.user, memberIndex_, skill, *refs_.skillHasEffectList, *refs_.statusList);
    // Only Learned and Raised have changed something to show; on the other results the screen
    // stays as it is.
    if (result != CSkillLearning::LevelUpResult::Learned && result != CSkillLearning::LevelUpResult::Raised) {
        return;
    }
    // Only this passive kind needs the displays outside the skill bars redrawn. The dynamic_cast
    // gives null when the caller is missing or is not a status screen, and that redraw is then
    // skipped while this screen's own party bar is still refreshed.
    if (skill.getType() == SKILL_TYPE_PASSIVE_ALWAYS) {
        // The status screen below shows the stats and abilities the passive just moved.
        if (auto* status = dynamic_cast<StatusScene*>(caller_)) {
            status->redrawStatusBarsText();
        }
        redrawCharactorHP(this, refs_.user);
        redrawCharactorMP(this, refs_.user);
    }
    // Both calls read the member afresh, so the points left, the level text and the button match
    // the new state. Neither slides in, because both bars are already in place.
    drawSkillPoint(false);
    drawSkillDescriptionBar(selection_, false);
}
