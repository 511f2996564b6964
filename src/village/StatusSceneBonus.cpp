// The status screen's bonus-point panel: "+" per stat, apply, reset, cancel.

#include <cstdio>
#include <string>

#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/PopupMenu.h"
#include "village/StatusScene.h"

namespace {

// These places are in the bar picture's own coordinates. The plus buttons reuse kRowY, so moving a
// stat row moves its button along with it.
constexpr float kRowX = 18;
constexpr float kRowY[4] = {91, 71, 51, 31};  // STR, VIT, DEX, INT
constexpr float kPointsRowY = 11;
constexpr float kUpButtonX = 139;
constexpr float kControlX = 175;

// Pads with spaces on the left to at least five characters: 42 becomes three spaces and "42". A
// longer number is not cut, so 123456 keeps all six digits.
std::string fiveDigits(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%5d", value);
    return text;
}

// The index follows the row order of kRowY and kCaptions, so the three must change together.
// Anything outside 0..2 reads intelligence, so callers keep i within 0..3.
int statOf(const Statpoint& s, int i) {
    switch (i) {
        case 0: return s.strength;
        case 1: return s.vitality;
        case 2: return s.dexterity;
        default: return s.intelligence;
    }
}

}  // namespace

namespace {

// Looks the bar up by tag on each call instead of storing a pointer that would dangle once the
// panel is removed. Null means the panel is not open.
engine::Node* bonusBar(engine::Node* screen) {
    engine::Node* panel = screen->getChildByTag(StatusScene::kBonusPanelTag);
    return panel == nullptr ? nullptr : panel->getChildByTag(StatusScene::kBonusBarTag);
}

// Changes the text of the existing label in place. A null bar, a missing row or a child that is no
// label makes this a no-op, so callers need not check first.
void setRowValue(engine::Node* bar, int rowTag, const std::string& text) {
    engine::Node* row = bar == nullptr ? nullptr : bar->getChildByTag(rowTag);
    if (auto* value = row == nullptr ? nullptr : dynamic_cast<engine::Label*>(row->getChildByTag(StatusScene::kValueLabelTag))) {
        value->setString(text);
    }
}

}  // namespace

void StatusScene::bonusStatCallback(engine::Button*) {
    // The panel opens only from kNoPanel, which keeps it and the item panel from being open
    // together.
    if (leaving_ || state_ != kNoPanel || hasPopupMenu(this)) {
        return;
    }
    state_ = kBonusPanel;
    engine::Director& director = engine::Director::get();
    auto panel = engine::Sprite::create("Interface/Status/bonus_stat_background.png", engine::Rect(0, 0, 480, 320));
    panel->setAnchorPoint({0, 0});
    // The panel stretches with the window on each axis, and the bar inside divides that stretch
    // out again. With scaleX 3, scaleY 2 and screenScale 2 the bar gets 2/3 and 1, which ends as 2
    // on both axes.
    panel->setScale(director.scaleX(), director.scaleY());
    auto bar = engine::Sprite::create("Interface/Status/bonus_stat_background_bar.png");
    bar->setPosition(240, 160);
    // The bar keeps its proportions on any window.
    bar->setScale(director.screenScale() / director.scaleX(), director.screenScale() / director.scaleY());

    static const char* const kCaptions[] = {"STR", "VIT", "DEX", "INT"};
    auto makeRow = [&](const char* image, float y, const char* caption, const std::string& value, int tag) {
        auto row = engine::Sprite::create(image);
        row->setAnchorPoint({0, 0});
        row->setPosition(kRowX, y);
        if (caption != nullptr) {
            auto text = engine::Label::create(caption, "Font/10px.fnt");
            text->setColor({255, 255, 255});
            text->setAnchorPoint({0, 0.5f});
            text->setPosition(6, 8.5f);
            row->addChild(text, 1);
        }
        auto number = engine::Label::create(value, "Font/10px.fnt");
        // Anchored at its right edge, so a number with more digits grows to the left and stays
        // inside the row.
        number->setAnchorPoint({1, 0.5f});
        number->setPosition(row->getContentSize().width - 6, 8.5f);
        row->addChild(number, 1, kValueLabelTag);
        bar->addChild(row, 1, tag);
    };
    const Statpoint stats = member().getStatpoint();
    for (int i = 0; i < 4; ++i) {
        makeRow("Interface/Status/bonus_stat_stat_background.png", kRowY[i], kCaptions[i], fiveDigits(statOf(stats, i)),
                kBonusRowTag + i);
    }
    // The points row takes tag 1044, directly after the four stats; redrawStatpoints writes to it
    // there.
    makeRow("Interface/Status/bonus_stat_bonus_stat_background.png", kPointsRowY, nullptr,
            std::to_string(member().getBonusStat()), kBonusRowTag + 4);
    panel->addChild(bar, 1, kBonusBarTag);
    // The panel must be on the screen before the buttons are drawn: both draw methods find the bar
    // through the screen's tags and return without drawing if it is not there.
    addChild(panel, 1, kBonusPanelTag);

    if (member().getBonusStat() > 0) {
        drawStatUpButtons();
    }
    drawControlButtons();
}

void StatusScene::drawStatUpButtons() {
    engine::Node* bar = bonusBar(this);
    if (bar == nullptr) {
        return;
    }
    // Removing the old menu first lets this be called again, as reset does, without stacking a
    // second set of buttons.
    bar->removeChildByTag(kStatUpMenuTag);
    auto menu = engine::Menu::create();
    for (int i = 0; i < 4; ++i) {
        auto up = engine::Button::create("Interface/Status/bonus_stat_up_button.png",
                                         "Interface/Status/bonus_stat_up_button_selected.png",
                                         [this](engine::Button* b) { bonusStatUpButtonCallback(b); });
        up->setAnchorPoint({0, 0});
        up->setPosition(kUpButtonX, kRowY[i]);
        // The tag carries the stat index back to the handler: 1026 - 1024 = 2, DEX. The first
        // button shares 1024 with its menu, which does not clash because the two have different
        // parents.
        menu->addChild(up, 0, kStatUpTag + i);
    }
    bar->addChild(menu, 2, kStatUpMenuTag);
}

void StatusScene::disappearStatUpButtons() {
    if (engine::Node* bar = bonusBar(this)) {
        bar->removeChildByTag(kStatUpMenuTag);
    }
}

void StatusScene::drawControlButtons() {
    engine::Node* bar = bonusBar(this);
    if (bar == nullptr) {
        return;
    }
    bar->removeChildByTag(kControlMenuTag);
    auto menu = engine::Menu::create();
    struct Control {
        const char* stem;
        float y;
        int tag;
    };
    // The heights 51, 31 and 11 line the buttons up with the DEX, INT and points rows of kRowY and
    // kPointsRowY; they are written out here, so a moved row needs a change here too.
    for (const Control& c : {Control{"apply", 51, kApplyTag}, Control{"reset", 31, kResetTag},
                             Control{"cancel", 11, kCancelTag}}) {
        const std::string image = std::string("Interface/Status/bonus_stat_control_button_") + c.stem;
        auto button = engine::Button::create(image + ".png", image + "_selected.png",
                                             [this](engine::Button* b) { bonusStatControlButtonCallback(b); });
        button->setAnchorPoint({0, 0});
        button->setPosition(kControlX, c.y);
        menu->addChild(button, 0, c.tag);
    }
    bar->addChild(menu, 2, kControlMenuTag);
}

void StatusScene::redrawStatpoints() {
    engine::Node* bar = bonusBar(this);
    const Statpoint stats = member().getStatpoint();
    for (int i = 0; i < 4; ++i) {
        setRowValue(bar, kBonusRowTag + i, fiveDigits(statOf(stats, i)));
    }
    setRowValue(bar, kBonusRowTag + 4, std::to_string(member().getBonusStat()));
}

void StatusScene::bonusStatUpButtonCallback(engine::Button* sender) {
    if (leaving_ || state_ != kBonusPanel || sender == nullptr) {
        return;
    }
    // The point goes straight into the member, not into a copy, which is why redrawStatpoints can
    // read the member back. A refused point leaves the panel as it was.
    if (!CBonusStatDraft::spendPoint(member(), sender->getTag() - kStatUpTag)) {
        return;
    }
    redrawStatpoints();
    if (member().getBonusStat() == 0) {
        disappearStatUpButtons();
    }
}

void StatusScene::closeBonusPanel() {
    removeChildByTag(kBonusPanelTag);
    state_ = kNoPanel;
    // Needed after cancel as well as apply, since both end with stats that may differ from those
    // last drawn behind the panel.
    redrawStatusBarsText();
    redrawPartyBar();
}

void StatusScene::bonusStatControlButtonCallback(engine::Button* sender) {
    if (leaving_ || state_ != kBonusPanel || sender == nullptr) {
        return;
    }
    switch (sender->getTag()) {
        case kApplyTag:
            draft_.keep(member());
            closeBonusPanel();
            break;
        case kResetTag:
            draft_.restore(member());
            // Spending the last point removed the plus buttons, so reset has to build them again
            // when the draft holds points. Clearing them first covers the case where it holds
            // none.
            disappearStatUpButtons();
            redrawStatpoints();
            if (draft_.keptPoints() != 0) {
                drawStatUpButtons();
            }
            break;
        case kCancelTag:
            draft_.restore(member());
            closeBonusPanel();
            break;
        default: break;
    }
}
