/*
 * Shows one party member's status and leads on to the other members, the skill screen and back.
 * create first makes sure there is a user and a valid member, then builds the screen; the
 * background comes before the panels, because putOnBackground hangs them from it. Stat and ability
 * values sit in holder nodes, so redrawStatusBarsText can refresh them without rebuilding the
 * panel, as it does whenever the screen runs again. Cancelling, switching members and opening the
 * skill screen all save first; the first two also set leaving_, which keeps later touches from
 * starting a second scene change.
 */
#include "village/StatusScene.h"

#include <cstdio>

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
#include "frontend/ui/PopupMenu.h"
#include "model/CExpTable.h"
#include "model/CUser.h"
#include "village/SkillConfScene.h"

namespace {

constexpr const char* kFont = "Font/20px.fnt";
constexpr const char* kSmallFont = "Font/10px.fnt";

std::string formatted(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// "%5g" pads to five characters, drops trailing zeros and keeps six significant digits: 12.5 and
// 12.0 come out as 12.5 and 12 with blanks in front, while 1234567 becomes 1.23457e+06.
std::string formattedFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%5g", static_cast<double>(value));
    return text;
}

std::shared_ptr<engine::Label> label(const std::string& text, const char* font, engine::Vec2 anchor) {
    auto l = engine::Label::create(text, font);
    l->setAnchorPoint(anchor);
    return l;
}

}  // namespace

std::shared_ptr<engine::Scene> StatusScene::scene(engine::Node* caller, const std::string& background, int memberIndex,
                                                  const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, background, memberIndex, refs));
}

std::shared_ptr<StatusScene> StatusScene::create(engine::Node* caller, const std::string& background, int memberIndex,
                                                 const GameRefs& refs) {
    static CUser nobody;  // a screen built without a party shows an empty hero instead of failing
    // A copy, so that the user can be filled in without touching the caller's refs. nobody is
    // static because the screen goes on using the pointer after create has returned.
    GameRefs checked = refs;
    if (checked.user == nullptr) {
        checked.user = &nobody;
    }
    // This must be settled before the constructor call below, which dereferences memberAt for the
    // index. In a party of three, index 7 becomes 0.
    if (CBagActions::memberAt(*checked.user, memberIndex) == nullptr) {
        memberIndex = 0;  // no such companion: show the hero
    }
    // The caller's picture path is kept as a short text, as every screen keeps it.
    std::string path = background.substr(0, 1023);
    std::shared_ptr<StatusScene> layer(new StatusScene(caller, std::move(path), memberIndex, checked,
                                                       *CBagActions::memberAt(*checked.user, memberIndex)));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);

    // The callback holds a raw pointer: the bar belongs to the layer, and a shared_ptr captured
    // there would keep the layer from being freed.
    drawCharactorBar(layer.get(), checked.user, [raw = layer.get()](engine::Button* b) { raw->charactorCallback(b); });
    // The order matters: this call makes the node that the status panel hangs from, and
    // putOnBackground drops a node when the background is not there yet.
    layer->settingBackground();
    layer->settingEquipmentBar();
    layer->settingStatusBar();
    selectedCharactor(layer.get(), memberIndex);
    CMessageManager::setMessageLine(layer.get(), MESSAGE_TYPE_STATUS, layer->member().getName(), "", "", "",
                                    CTurnAction(), checked.skillList, checked.itemList);
    layer->drawInventory();
    layer->drawEquipmentItems();
    return layer;
}

// Looked up on each call rather than stored. The result is dereferenced untested, which relies on
// create having settled a valid index.
CPartyMember& StatusScene::member() { return *CBagActions::memberAt(*refs_.user, memberIndex_); }

int StatusScene::callerTag() const { return caller_ == nullptr ? -1 : caller_->getTag(); }

// Hangs a node from the background at x, y in its 480 by 320 units. The background then owns the
// node, so the returned pointer is good only while the node stays there; it is null when nothing
// was added.
engine::Node* StatusScene::putOnBackground(std::shared_ptr<engine::Node> node, float x, float y, int z, int tag,
                                           bool uniform, float size) {
    engine::Node* background = getChildByTag(kBackgroundTag);
    if (background == nullptr || node == nullptr) {
        return nullptr;
    }
    engine::Director& director = engine::Director::get();
    if (uniform) {
        // The background may stretch x and y by different amounts, which would distort text.
        // Dividing by its scales cancels that: with scales 2 and 1.5 and a screenScale of 1.5,
        // size 1 gives 0.75 and 1, and both come out as 1.5 on screen.
        node->setScale(size * director.screenScale() / director.scaleX(),
                       size * director.screenScale() / director.scaleY());
    } else {
        node->setScale(size);
    }
    node->setPosition(x, y);
    engine::Node* raw = node.get();
    background->addChild(std::move(node), z, tag);
    return raw;
}

// ---- building -----------------------------------------------------------------------------

void StatusScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto background = engine::Sprite::create(background_, engine::Rect(0, 0, 480, 320));
    background->setScale(director.scaleX(), director.scaleY());
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, 0, kBackgroundTag);

    auto frame = engine::Sprite::create("Interface/Status/background.png");
    putOnBackground(frame, 240, 160, 0, engine::Node::kNoTag, false);

    drawMessageBar();
    drawCancelBar();

    // The bonus-stat and skill buttons, side by side under the status panel.
    auto menu = engine::Menu::create();
    auto bonus = engine::Button::create("Interface/Status/bonus_stat_button.png",
                                        "Interface/Status/bonus_stat_button_selected.png",
                                        [this](engine::Button* b) { bonusStatCallback(b); });
    auto skill = engine::Button::create("Interface/Status/skill_button.png",
                                        "Interface/Status/skill_button_selected.png",
                                        [this](engine::Button* b) { skillButtonCallback(b); });
    // 78 apart: at three quarters of their size they sit side by side without overlapping.
    const float k = 0.75f * director.screenScale();
    // The menu sits inside the background, so the background's scale is divided out here as in
    // putOnBackground, and the buttons keep their proportions.
    auto place = [&](const std::shared_ptr<engine::Button>& button, float x, int tag) {
        button->setScale(k / director.scaleX(), k / director.scaleY());
        button->setPosition(x, 183);
        menu->addChild(button, 0, tag);
    };
    place(bonus, 362, kBonusButtonTag);
    place(skill, 440, kSkillButtonTag);
    getChildByTag(kBackgroundTag)->addChild(menu, 4, kButtonMenuTag);
}

void StatusScene::drawMessageBar() {
    // Along the top edge as on the hub, where the hour bar would be there is none.
    engine::Director& director = engine::Director::get();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float top = director.getWinSize().height;
    auto bar = engine::Sprite::create("Interface/Dungeon/message_bar.png", engine::Rect(0, 0, 390, 40));
    bar->setAnchorPoint({0, 1});
    bar->setScale(sx, sy);
    bar->setPosition(90 * sx, top);
    addChild(bar, 5, kMessageBarTag);
    for (int line = 0; line < 2; ++line) {
        auto text = label(" ", kFont, {0, 1});
        text->setScale(sx, sy);
        // The lines start 2 and 18 units below the top edge, inside the 40-high bar, and 15 units
        // right of the bar's left end at 90.
        text->setPosition((90 + 15) * sx, top - (2 + 16 * static_cast<float>(line)) * sy);
        addChild(text, 6, CMessageManager::kMessageLine1Tag + line);
    }
}

void StatusScene::drawCancelBar() {
    engine::Director& director = engine::Director::get();
    // In the top-left corner, where the hub's hour bar would be: at half the window height it
    // would cover the weapon slot.
    cancel_bar::draw(this, "Interface/Status/cancel_bar.png", "Interface/Status/cancel_bar_selected.png", {0, 1},
                     {0, director.getWinSize().height}, [this](engine::Button* b) { cancelBarCallback(b); });
}

void StatusScene::settingStatusBar() {
    putOnBackground(engine::Sprite::create("Interface/Status/top_layer.png"), 295, 238, 1, engine::Node::kNoTag, false);
    putOnBackground(engine::Sprite::create("Interface/Status/statpoint_background.png"), 294, 238, 2,
                    engine::Node::kNoTag, false);
    putOnBackground(engine::Sprite::create("Interface/Status/abillity_background.png"), 417, 238, 2,
                    engine::Node::kNoTag, false);

    // Who: name, class, level, experience against the next level.
    const CPartyMember& m = member();
    auto name = label(m.getName(), kFont, {0, 1});
    name->setColor({255, 204, 204});
    putOnBackground(name, 120, 273, 3, kNameTag, true, 0.8f);
    putOnBackground(label(getOccupationName(m.getJob()), kSmallFont, {0, 1}), 120, 254, 3, kClassTag);
    putOnBackground(label("LV", kSmallFont, {0, 0}), 120, 229, 3, engine::Node::kNoTag);
    putOnBackground(label(formatted("%2d", m.getLevel()), kFont, {0, 0}), 138, 226, 3, kLevelTag, true, 0.8f);
    putOnBackground(label("EXP", kSmallFont, {0, 0}), 120, 208, 3, engine::Node::kNoTag);
    putOnBackground(label("", kSmallFont, {0, 0}), 142, 208, 3, kExpTag);

    // The four stats and three abilities, each value in a holder node whose label is redrawn.
    static const char* const kStatCaptions[] = {"STR", "VIT", "DEX", "INT"};
    // The four stats stand at 262, 246, 230 and 214, the three abilities further down at 254, 238
    // and 222, so both columns are centred on 238, the height of their panels.
    for (int i = 0; i < 4; ++i) {
        const float y = 262 - 16 * static_cast<float>(i);
        putOnBackground(label(kStatCaptions[i], kSmallFont, {0, 0.5f}), 244, y, 3, engine::Node::kNoTag);
        putOnBackground(engine::Node::create(), 300, y, 3, kStatValueTag + i);
    }
    static const char* const kAbilityCaptions[] = {"ATK", "MATK", "DEF"};
    for (int i = 0; i < 3; ++i) {
        const float y = 254 - 16 * static_cast<float>(i);
        putOnBackground(label(kAbilityCaptions[i], kSmallFont, {0, 0.5f}), 367, y, 3, engine::Node::kNoTag);
        putOnBackground(engine::Node::create(), 420, y, 3, kAbilityValueTag + i);
    }
    redrawStatusBarsText();
}

// Swaps the label inside a holder for a new one. The holder keeps the position and the tag, so a
// value can be replaced without knowing where it stands; a holder that does not exist is ignored.
void StatusScene::setValueLabel(int holderTag, const std::string& text) {
    engine::Node* background = getChildByTag(kBackgroundTag);
    engine::Node* holder = background == nullptr ? nullptr : background->getChildByTag(holderTag);
    if (holder == nullptr) {
        return;
    }
    holder->removeChildByTag(kValueLabelTag);
    holder->addChild(label(text, kSmallFont, {0, 0.5f}), 0, kValueLabelTag);
}

// Rereads the member and rewrites the values on the panel. Call it only after settingBackground,
// since level and experience are looked up directly on the background node.
void StatusScene::redrawStatusBarsText() {
    const CPartyMember& m = member();
    const Statpoint base = m.getStatpoint();
    const Statpoint option = m.getOptionStatpoint();
    // A stat is shown as base plus option: strength 12 with an option of 3 appears as 15.
    const int stats[] = {base.strength + option.strength, base.vitality + option.vitality,
                         base.dexterity + option.dexterity, base.intelligence + option.intelligence};
    for (int i = 0; i < 4; ++i) {
        setValueLabel(kStatValueTag + i, formatted("%5d", stats[i]));
    }
    const AbillityPoints abilities = m.getAbillity();
    const float values[] = {abilities.atk, abilities.matk, abilities.def};
    for (int i = 0; i < 3; ++i) {
        setValueLabel(kAbilityValueTag + i, formattedFloat(values[i]));
    }
    // Level and experience move only elsewhere, but a screen uncovered again shows them fresh.
    engine::Node* background = getChildByTag(kBackgroundTag);
    if (auto* level = dynamic_cast<engine::Label*>(background->getChildByTag(kLevelTag))) {
        level->setString(formatted("%2d", m.getLevel()));
    }
    if (auto* exp = dynamic_cast<engine::Label*>(background->getChildByTag(kExpTag))) {
        // Experience is set against the entry for the next level, so a member at level 4 is
        // compared with level 5. Without a table the second number is 0, as in 120/0.
        const int next = refs_.expTable == nullptr ? 0 : refs_.expTable->getExpByLevel(m.getLevel() + 1);
        exp->setString(std::to_string(m.getExp()) + "/" + std::to_string(next));
    }
}

void StatusScene::redrawPartyBar() {
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
}

void StatusScene::showMessage(const std::string& text) { changeMessageSmart(this, text); }

// ---- leaving, switching members, the skill screen -----------------------------------------

bool StatusScene::saveBeforeLeaving() {
    // The save is tried each time, even after an earlier failure. The first failure returns false
    // and the screen stays, so the panel can be read; the next attempt goes on whatever the save
    // returns, so a failing save does not lock the player in.
    const CFileResult saved = save_report::saveProfile(this, *refs_.user);
    if (saved.isOk() || saveProblemShown_) {
        return true;
    }
    saveProblemShown_ = true;
    return false;
}

void StatusScene::cancelBarCallback(engine::Button*) {
    // The tests run from left to right with the save last, so nothing is written when the touch is
    // refused.
    if (leaving_ || hasPopupMenu(this) || problem_panel::isShown(this) || !saveBeforeLeaving()) {
        return;
    }
    // Set before the scene changes, so another touch during the change is ignored.
    leaving_ = true;
    if (caller_ != nullptr) {
        redrawCharactorHP(caller_, refs_.user);
        redrawCharactorMP(caller_, refs_.user);
    }
    engine::Director::get().popScene();
}

void StatusScene::charactorCallback(engine::Button* sender) {
    // Refused while the bonus panel is open, because points given there may not have been applied
    // yet.
    if (leaving_ || state_ == kBonusPanel || sender == nullptr || hasPopupMenu(this)) {
        return;
    }
    const int index = sender->getTag() - charactor_bar::kEntryTag;
    // An entry with no member behind it is ignored here; otherwise create would turn its index
    // into 0 and show the hero.
    if (index == memberIndex_ || CBagActions::memberAt(*refs_.user, index) == nullptr || !saveBeforeLeaving()) {
        return;
    }
    leaving_ = true;
    engine::Director::get().replaceScene(scene(caller_, background_, index, refs_), engine::Transition::fade(0.3));
}

void StatusScene::skillButtonCallback(engine::Button*) {
    if (leaving_ || state_ != kNoPanel || hasPopupMenu(this) || !saveBeforeLeaving()) {
        return;
    }
    // leaving_ stays false on this path: the screen waits under the pushed one and must answer
    // touches again once it is uncovered.
    engine::Director::get().pushScene(
        SkillConfScene::scene(this, openedFromDungeon(), background_, memberIndex_, refs_),
        engine::Transition::fade(0.3));
}

void StatusScene::onBecameRunning() {
    // Each return to this screen starts afresh: the next failing save holds the player here once
    // more. The redraws pick up what the skill screen may have changed, such as stats raised by a
    // passive.
    saveProblemShown_ = false;
    redrawStatusBarsText();
    redrawPartyBar();
}

// Each press closes one thing, in this order: popup menu, problem panel, bonus panel, and only
// then the screen itself.
void StatusScene::onBackKey() {
    if (leaving_) {
        return;
    }
    if (hasPopupMenu(this)) {
        disappearPopupMenu(this);
        return;
    }
    if (problem_panel::isShown(this)) {
        problem_panel::disappear(this);
        return;
    }
    if (state_ == kBonusPanel) {
        // Back discards the points given since the last apply.
        draft_.restore(member());
        closeBonusPanel();
        return;
    }
    cancelBarCallback(nullptr);
}
