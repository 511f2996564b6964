// The combat screen's command phase: the command menu, the skill menu with its two taps and its
// pages, the item list and panel, the target choices and cancel. Every answer comes from CCombat.
#include <algorithm>
#include <cstdio>

#include "combat/CombatScene.h"
#include "combat/CombatantIndex.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/ItemDescription.h"
#include "model/CItemList.h"
#include "model/CSkill.h"

namespace {

using ChoiceResult = CCombat::Choice::Result;

// Seconds for the slide and the fade alike; the command menu, the skill menu, the cancel bar and
// the item panel share it.
constexpr float kSlide = 0.3f;
// These sizes are in unscaled picture units and are multiplied by the screen scale when a button
// is placed. At scale 2 the command buttons have their centre 159 points from the right edge of
// the window (159 * 2 / 2).
constexpr float kCommandWidth = 159;
constexpr float kSkillWidth = 300;
constexpr float kButtonHeight = 33;
constexpr float kPageButtonWidth = 40;
constexpr float kCancelWidth = 35;
constexpr const char* kSkillFont = "Font/30px.fnt";
constexpr const char* kPageFont = "Font/20px.fnt";
constexpr const char* kCellImage = "Item/item_back_ground.png";
constexpr const char* kCellSelectedImage = "Item/item_back_ground_selected.png";

// The format must contain a single int conversion. With "command_menu_%02d.png" and 3 the result
// ends in 03.png; anything past 95 characters is cut off by snprintf.
std::string numbered(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Bottom of menu button k (k = 0 the top one), in window points.
float buttonBottom(int k, float s) { return 220 * s - static_cast<float>(k) * kButtonHeight * s; }

// A menu that slides in from `offset` to its place while fading in.
void slideIn(engine::Node* menu, engine::Vec2 offset, float delay) {
    // The buttons already hold their final window coordinates, so the menu itself is shifted and
    // then moved to {0, 0}. A positive x offset makes it enter from the right, a negative one from
    // the left.
    menu->setPosition(offset);
    menu->setOpacity(0);
    menu->runAction(engine::sequence(engine::delay(delay),
                                     engine::together(engine::moveTo(kSlide, {0, 0}), engine::fadeIn(kSlide))));
}

}  // namespace

void CombatScene::showMessage(const std::string& text) { changeMessageSmart(this, text); }

// A living member must choose: its prompt, its party bar highlighted and the command menu.
void CombatScene::showCommandPhase() {
    // A negative actor means nobody is to choose: no prompt or menu appears and the input state is
    // left as it was.
    const int actor = currentActor();
    if (actor < 0) {
        return;
    }
    // commandMenuCallback ignores taps in any other state, so the menu drawn below depends on this
    // assignment. The remembered skill button belonged to an earlier choice and is dropped.
    state_ = InputState::Command;
    highlightedSkillTag_ = -1;
    showMessage(combat_.getTurnPrompt());
    // Clearing the party bar first keeps the previous member's highlight from staying beside the
    // new one. The bar counts from the hero as 0, hence the subtraction of kHero below.
    unselectedCharactorAll(this, refs_.user);
    drawCommandMenu(0);
    selectedCharactor(this, actor - CombatantIndex::kHero);
}

// After a completed slot: the next member's command phase, or the turn plays.
void CombatScene::continueAfterChoice() {
    // Idle blocks the menu and target callbacks while the rules' phase decides what follows. In a
    // phase other than the two tested here the screen simply stays Idle.
    state_ = InputState::Idle;
    highlightedSkillTag_ = -1;
    if (combat_.getPhase() == CCombat::Phase::WaitingForInput) {
        showCommandPhase();
    } else if (combat_.getPhase() == CCombat::Phase::Playback) {
        startTurnPlayback();
    }
}

void CombatScene::drawCommandMenu(float delay) {
    engine::Director& d = engine::Director::get();
    const float width = d.getWinSize().width;
    const float s = d.screenScale();
    // Removing the old menu first keeps a single node under this tag, so drawing again replaces
    // the menu instead of stacking a second one.
    disappearCommandMenu();
    auto menu = engine::Menu::create();
    for (int k = 0; k < 5; ++k) {
        auto button = engine::Button::create(numbered("Interface/Combat/command_menu_%02d.png", k + 1),
                                             numbered("Interface/Combat/command_menu_selected_%02d.png", k + 1),
                                             [this](engine::Button* b) { commandMenuCallback(b); });
        button->setScale(s);
        // buttonBottom gives the lower edge, so half a height is added for the centre. At scale 1
        // the top button (k = 0) is centred at 220 + 16.5 = 236.5 and the fifth at 88 + 16.5 =
        // 104.5.
        button->setPosition(width - kCommandWidth * s / 2, buttonBottom(k, s) + kButtonHeight * s / 2);
        // The loop order, the picture numbers and the tags 35 to 39 must stay in step:
        // commandMenuCallback recognises the command by this tag alone.
        menu->addChild(button, 0, kAttackTag + k);
    }
    addChild(menu, 9, kCommandMenuTag);
    slideIn(menu.get(), {kCommandWidth * s, 0}, delay);
}

void CombatScene::disappearCommandMenu() { removeChildByTag(kCommandMenuTag); }

void CombatScene::drawCancelBar() {
    engine::Director& d = engine::Director::get();
    const float s = d.screenScale();
    disappearCancelBar();
    auto menu = engine::Menu::create();
    auto button = engine::Button::create("Interface/Combat/cancel_bar.png", "Interface/Combat/cancel_bar_selected.png",
                                         [this](engine::Button* b) { cancelBarCallback(b); });
    button->setScale(s);
    button->setPosition(kCancelWidth * s / 2, d.getWinSize().height / 2);
    // The button and its menu carry the same tag at different levels of the tree.
    // disappearCancelBar removes the menu from the screen, and the button goes with it.
    menu->addChild(button, 0, kCancelBarTag);
    addChild(menu, 6, kCancelBarTag);  // above the name bars, which would hide its left part
    slideIn(menu.get(), {-kCancelWidth * s, 0}, 0);
}

void CombatScene::disappearCancelBar() { removeChildByTag(kCancelBarTag); }

void CombatScene::commandMenuCallback(engine::Button* button) {
    // A tap counts only while the command menu is the thing waited for, which also stops a second
    // tap from making another choice after the state has moved on.
    if (state_ != InputState::Command || leaving_) {
        return;
    }
    switch (button->getTag()) {
        case kAttackTag:
            // The rules are asked before the screen changes. If they do not want a target, the
            // command menu and the Command state remain untouched.
            if (combat_.chooseAttack().result != ChoiceResult::NeedsTarget) {
                return;
            }
            // From here monsterTouchCallback takes the answer, from the name bars drawn below; the
            // cancel bar is the way back.
            state_ = InputState::AttackTarget;
            disappearCommandMenu();
            drawCancelBar();
            drawMonsterHP();
            drawNormalMonsterNameBar();
            return;
        case kDefendTag: {
            disappearCommandMenu();
            // Defending needs no target, so a Done result completes the member's slot at once and
            // control passes to the next member or to the playback.
            const CCombat::Choice choice = combat_.chooseDefence();
            if (choice.result == ChoiceResult::Done) {
                continueAfterChoice();
            }
            return;
        }
        case kSkillTag:
            // Opening the skill menu, like opening the item list below, changes the screen state
            // but tells the rules nothing yet; they hear of the choice in chooseSkill or
            // chooseItem.
            state_ = InputState::SkillPick;
            disappearCommandMenu();
            drawCancelBar();
            // Without this reset the menu would open on the page where the last skill choice left
            // it, perhaps another member's.
            skillPage_ = 0;
            drawSkillListMenu(0);
            return;
        case kItemTag:
            state_ = InputState::ItemPick;
            disappearCommandMenu();
            drawCancelBar();
            drawItemList();
            return;
        case kEscapeTag: {
            // Done here means the slot is filled, not that the party got away: success is reported
            // later by a playback output, which playMoment passes to escaped.
            const CCombat::Choice choice = combat_.chooseEscape();
            if (choice.result == ChoiceResult::Shown) {
                showMessage(choice.message);  // no running away from a boss; the menu stays
                return;
            }
            if (choice.result == ChoiceResult::Done) {
                disappearCommandMenu();
                continueAfterChoice();
            }
            return;
        }
        default:
            return;
    }
}

// --- skills ---

std::vector<CSkill> CombatScene::currentSkills() const { return combat_.getActiveSkills(currentActor()); }

// Rounds up to whole pages: 5 skills give 9 / 5 = 1 page and 6 give 10 / 5 = 2. The minimum of 1
// covers a member without skills, because the clamp in drawSkillListMenu and the modulo in
// skillPageCallback both need at least one page.
int CombatScene::skillPageCount() const {
    const int count = static_cast<int>(currentSkills().size());
    return std::max(1, (count + kSkillButtons - 1) / kSkillButtons);
}

// Skill buttons show five skills at a time; a member who knows more gets a page button beside the
// top one that turns to the next five (and from the last page back to the first).
void CombatScene::drawSkillListMenu(float delay) {
    engine::Director& d = engine::Director::get();
    const float width = d.getWinSize().width;
    const float s = d.screenScale();
    disappearSkillListMenu();
    const std::vector<CSkill> skills = currentSkills();
    const int pages = skillPageCount();
    // Keeps the page within the current member's skills, whatever value was left in skillPage_.
    skillPage_ = std::clamp(skillPage_, 0, pages - 1);
    auto menu = engine::Menu::create();
    // Five buttons are drawn even when the page holds fewer skills. The spare ones carry no name,
    // and skillListCallback ignores taps on them.
    for (int k = 0; k < kSkillButtons; ++k) {
        auto button = engine::Button::create(numbered("Interface/Combat/skill_menu_%02d.png", k + 1),
                                             numbered("Interface/Combat/skill_menu_selected_%02d.png", k + 1),
                                             [this](engine::Button* b) { skillListCallback(b); });
        button->setScale(s);
        button->setPosition(width - kSkillWidth * s / 2, buttonBottom(k, s) + kButtonHeight * s / 2);
        // Index into the member's whole skill list: button k = 2 on page 1 stands for 1 * 5 + 2 =
        // 7, the eighth skill.
        const std::size_t order = static_cast<std::size_t>(skillPage_ * kSkillButtons + k);
        if (order < skills.size()) {
            auto label = engine::Label::create(skills[order].getName(), kSkillFont);
            label->setAnchorPoint({0.5f, 0});
            label->setPosition(kSkillWidth / 2, 1);
            // Shrinks a long name to the button less 16 units of margin: a label 568 wide gets 284
            // / 568 = 0.5, times 0.8 = 0.4, while a short name stays at 0.8. The lower bound of 1
            // avoids dividing by zero for an empty name.
            const float fit = (kSkillWidth - 16) / std::max(1.0f, label->getContentSize().width);
            label->setScale(std::min(1.0f, fit) * 0.8f);
            button->addChild(label, 1, kSkillNameTag);
        }
        menu->addChild(button, 0, kFirstSkillButtonTag + k);
    }
    if (pages > 1) {
        auto page = engine::Button::create("Interface/Combat/skill_menu_page.png",
                                           "Interface/Combat/skill_menu_page_selected.png",
                                           [this](engine::Button* b) { skillPageCallback(b); });
        page->setScale(s);
        // Puts the page button left of the top skill button with a gap of 2 units. At scale 1 in a
        // window 480 wide the skill buttons begin at 180 and this centre is 480 - 300 - 22 = 158,
        // so its right edge is at 178.
        page->setPosition(width - kSkillWidth * s - (kPageButtonWidth / 2 + 2) * s,
                          buttonBottom(0, s) + kButtonHeight * s / 2);
        auto label = engine::Label::create(numbered("%d", skillPage_ + 1) + "/" + numbered("%d", pages), kPageFont);
        label->setPosition(kPageButtonWidth / 2, 9);
        label->setScale(0.5f);
        page->addChild(label, 1, kSkillPageLabelTag);
        menu->addChild(page, 0, kSkillPageButtonTag);
    }
    addChild(menu, 9, kSkillMenuTag);
    slideIn(menu.get(), {kSkillWidth * s, 0}, delay);
}

void CombatScene::disappearSkillListMenu() { removeChildByTag(kSkillMenuTag); }

// Swaps the button's normal picture, so the highlight lasts after the finger lifts. It does
// nothing when the menu or the tagged button is absent.
void CombatScene::highlightSkillButton(int tag, bool selected) {
    engine::Node* menu = getChildByTag(kSkillMenuTag);
    auto* button = menu == nullptr ? nullptr : dynamic_cast<engine::Button*>(menu->getChildByTag(tag));
    if (button == nullptr) {
        return;
    }
    // The pictures are numbered from 1, so tag 65 gives 65 - 63 + 1 = 3 and the picture ending in
    // 03.
    const int number = tag - kFirstSkillButtonTag + 1;
    button->setNormalImage(numbered(selected ? "Interface/Combat/skill_menu_selected_%02d.png"
                                             : "Interface/Combat/skill_menu_%02d.png",
                                    number));
}

void CombatScene::skillListCallback(engine::Button* button) {
    if (state_ != InputState::SkillPick || leaving_) {
        return;
    }
    const std::vector<CSkill> skills = currentSkills();
    const int tag = button->getTag();
    // Must mirror the index computed in drawSkillListMenu: on page 1, tag 64 gives 5 + 1 = 6,
    // which exists only if the member knows at least seven skills.
    const int order = skillPage_ * kSkillButtons + (tag - kFirstSkillButtonTag);
    if (skills.empty() || order < 0 || order >= static_cast<int>(skills.size())) {
        return;
    }
    const CSkill& skill = skills[static_cast<std::size_t>(order)];
    // The comparison is by button tag, not by skill, and the same tag means another skill on
    // another page. That is why skillPageCallback clears the remembered tag.
    if (highlightedSkillTag_ != tag) {
        // First tap: describe the skill and remember the button.
        if (highlightedSkillTag_ != -1) {
            highlightSkillButton(highlightedSkillTag_, false);
        }
        highlightSkillButton(tag, true);
        highlightedSkillTag_ = tag;
        showMessage(skill.getEffectDescription());
        return;
    }
    // Second tap on the same button: confirm, if the mana is there.
    const CCombat::Choice choice = combat_.chooseSkill(skill.getID());
    // After a refusal the state and the highlight stay, so another tap on this button asks the
    // rules again, while a tap on a different one describes that skill.
    if (choice.result == ChoiceResult::Shown) {
        showMessage(choice.message);
        return;
    }
    if (choice.result != ChoiceResult::NeedsTarget) {
        return;
    }
    // The cancel bar is deliberately not removed with the menu: it still serves the target choice
    // that follows.
    disappearSkillListMenu();
    highlightedSkillTag_ = -1;
    // Read after chooseSkill, whose NeedsTarget answer does not say which side to aim at. An
    // attack skill needs the name bars as tap targets; a party skill draws nothing new, since
    // charactorCallBack takes its taps.
    if (combat_.getTargetMode() == CCombat::TargetMode::SkillOnMonster) {
        state_ = InputState::SkillTarget;
        drawNormalMonsterNameBar();
        drawMonsterHP();
    } else {
        state_ = InputState::SkillOnParty;
    }
}

void CombatScene::skillPageCallback(engine::Button*) {
    if (state_ != InputState::SkillPick || leaving_) {
        return;
    }
    // The modulo wraps from the last page to the first: with two pages the index runs 0, 1, 0.
    // skillPageCount is at least 1, so it cannot divide by zero.
    skillPage_ = (skillPage_ + 1) % skillPageCount();
    // The redraw creates fresh buttons with normal pictures, so the old highlight is gone and the
    // next tap must count as a first one.
    highlightedSkillTag_ = -1;
    drawSkillListMenu(0);
    if (engine::Node* menu = getChildByTag(kSkillMenuTag)) {
        // drawSkillListMenu has just moved the menu aside at opacity 0 and started its slide.
        // Stopping the slide would leave it there, so position and opacity must be set by hand.
        menu->stopAllActions();  // turning a page shows the next skills in place
        menu->setPosition(0, 0);
        menu->setOpacity(255);
    }
}

// --- items ---

void CombatScene::drawItemList() {
    engine::Director& d = engine::Director::get();
    const engine::Size win = d.getWinSize();
    disappearItemList();
    auto panel = engine::Sprite::create("Interface/Combat/item_list_background.png", engine::Rect(0, 0, 358, 140));
    // The panel is stretched separately in x and y. Its cells are children, so their coordinates
    // below are in unscaled panel units.
    panel->setScale(d.scaleX(), d.scaleY());
    const std::vector<CCombat::UsableItem> items = combat_.getUsableItems();
    auto menu = engine::Menu::create();
    for (int n = 0; n < kItemCells; ++n) {
        const int column = n % 10;
        const int row = n / 10;
        // Ten cells to a row, three rows from the top down: n = 23 is column 3, row 2, with its
        // lower left corner at x = 5 + 105 = 110 and y = 73 - 68 = 5.
        const engine::Vec2 corner{5 + 35 * static_cast<float>(column), 73 - 34 * static_cast<float>(row)};
        // Cells past the last usable item are plain sprites outside the menu, so they fill the
        // grid without reacting to taps.
        if (n >= static_cast<int>(items.size())) {
            auto cell = engine::Sprite::create(kCellImage);
            cell->setAnchorPoint({0, 0});
            cell->setPosition(corner);
            panel->addChild(cell, 1);
            continue;
        }
        auto button = engine::Button::create(kCellImage, kCellSelectedImage,
                                             [this](engine::Button* b) { itemTouchCallback(b); });
        button->setAnchorPoint({0, 0});
        button->setPosition(corner);
        const CItem item = refs_.itemList != nullptr
                               ? refs_.itemList->getItemByID(items[static_cast<std::size_t>(n)].itemID)
                               : CItem();
        CItem shown = item;
        // For an item with ID -1, the name from the rules' entry and the use type are filled in on
        // a copy, so getItemImage still has something to choose a picture by.
        if (shown.getID() == -1) {
            shown.setName(items[static_cast<std::size_t>(n)].name);
            shown.setItemType(ITEM_TYPE_USE);
        }
        if (auto picture = getItemImage(shown)) {
            picture->setPosition(17, 17);
            button->addChild(picture, 1);
        }
        // The tag carries the position in the usable-item list, which itemTouchCallback recovers:
        // tag 95 is item 3. The order must therefore match what chooseItem expects.
        menu->addChild(button, 0, kFirstItemButtonTag + n);
    }
    panel->addChild(menu, 2, kItemMenuTag);
    // The panel's centre starts half its scaled width from the left, so its left edge touches the
    // window's; it then slides to the middle while fading in.
    panel->setPosition(358 * d.scaleX() / 2, win.height / 2);
    panel->setOpacity(0);
    panel->runAction(engine::together(engine::moveTo(kSlide, {win.width / 2, win.height / 2}), engine::fadeIn(kSlide)));
    addChild(panel, 10, kItemListTag);
}

void CombatScene::disappearItemList() { removeChildByTag(kItemListTag); }

void CombatScene::itemTouchCallback(engine::Button* button) {
    // The item list stays up beneath the description, so the check for an open panel prevents a
    // second one being added over the first.
    if (state_ != InputState::ItemPick || leaving_ || getChildByTag(item_description::kPanelTag) != nullptr) {
        return;
    }
    const int n = button->getTag() - kFirstItemButtonTag;
    drawItemDescription(
        this, refs_.user, n, ITEM_DESCRIPTION_COMBAT, [this](engine::Button* b) { itemDescriptionApplyButtonCallback(b); },
        [this](engine::Button* b) { itemDescriptionCancelButtonCallback(b); }, nullptr, combat_.getReservation(n));
}

void CombatScene::itemDescriptionApplyButtonCallback(engine::Button* button) {
    if (state_ != InputState::ItemPick || leaving_) {
        return;
    }
    // The description panel tags its use button with the item position plus an offset; taking the
    // offset off gives the same n that opened the panel.
    const int n = button->getTag() - item_description::kUseTagOffset;
    const CCombat::Choice choice = combat_.chooseItem(n);
    if (choice.result == ChoiceResult::Shown) {
        showMessage(choice.message);  // every one of them is already promised to an earlier member
        return;
    }
    if (choice.result != ChoiceResult::NeedsTarget) {
        return;
    }
    // The list and the panel go, but the cancel bar stays. charactorCallBack accepts the party-bar
    // tap from this state on.
    state_ = InputState::ItemTarget;
    disappearItemList();
    removeChildByTag(item_description::kPanelTag);
}

void CombatScene::itemDescriptionCancelButtonCallback(engine::Button*) {
    // Closes the description alone: the state is still ItemPick and the list is still there for
    // another pick. Dropping the item choice altogether is the cancel bar's work.
    removeChildByTag(item_description::kPanelTag);
}

// --- targets ---

void CombatScene::monsterTouchCallback(engine::Button* button) {
    // Attack and attack skill share this callback; the rules already know from chooseAttack or
    // chooseSkill which of the two the target is for.
    if ((state_ != InputState::AttackTarget && state_ != InputState::SkillTarget) || leaving_) {
        return;
    }
    // The name bars are tagged from 53 by monster place, so tag 54 means place 1. Any result but
    // Done leaves the bars and the state in place for another tap.
    const CCombat::Choice choice = combat_.userTurnToMonster(button->getTag() - kNameBarTag);
    if (choice.result != ChoiceResult::Done) {
        return;
    }
    // The target nodes must go before continueAfterChoice, which may at once draw the next
    // member's command menu or start the turn, and the playback draws its own HP bars.
    disappearCancelBar();
    disappearNormalMonsterNameBar();
    disappearMonsterHP();
    continueAfterChoice();
}

void CombatScene::charactorCallBack(engine::Button* button) {
    if ((state_ != InputState::SkillOnParty && state_ != InputState::ItemTarget) || leaving_) {
        return;
    }
    // Turns the party-bar position into the rules' combatant index: the entry's offset from the
    // first tag is added to the hero's index.
    const int combatant = CombatantIndex::kHero + (button->getTag() - charactor_bar::kEntryTag);
    const CCombat::Choice choice = combat_.userTurnToUser(combatant);
    if (choice.result != ChoiceResult::Done) {
        return;  // a dead member for a skill or item that cannot reach the dead: keep waiting
    }
    disappearCancelBar();
    continueAfterChoice();
}

// Clears whatever any of the choice states may have drawn, without asking which one was active.
// The command menu is not included, so startTurnPlayback removes it separately.
void CombatScene::removeChoiceNodes() {
    disappearCancelBar();
    disappearSkillListMenu();
    disappearMonsterHP();
    disappearNormalMonsterNameBar();
    disappearItemList();
    removeChildByTag(item_description::kPanelTag);
}

void CombatScene::cancelBarCallback(engine::Button*) {
    // Idle and Command have no choice to take back. From the other states one tap returns straight
    // to the command menu, even from a target choice that followed a skill or an item.
    if (state_ == InputState::Idle || state_ == InputState::Command || leaving_) {
        return;
    }
    highlightedSkillTag_ = -1;
    // The rules drop the half-made choice before the menu returns, so the same member starts
    // afresh and the screen and CCombat agree on what is awaited.
    combat_.cancelChoice();
    removeChoiceNodes();
    state_ = InputState::Command;
    drawCommandMenu(0);
}
