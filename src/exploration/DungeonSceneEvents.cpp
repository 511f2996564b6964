// What happens in a room: the room check, traps, item boxes and the encounters.

#include "combat/CombatScene.h"
#include "combat/CTurnAction.h"
#include "exploration/CFloorInput.h"
#include "exploration/CFloorView.h"
#include "exploration/CItemBoxRules.h"
#include "exploration/CRoomCheck.h"
#include "exploration/CTrapRules.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/Effects.h"
#include "frontend/ui/ItemDescription.h"
#include "model/CMonsterList.h"
#include "model/CUser.h"

namespace {
// Shared by the wipe's rotation and by the delay before the fight is pushed, so the combat screen
// comes up as the wipe ends. Changing one without the other would cut the turn short or leave it
// standing still.
constexpr double kWipeSeconds = 0.8;

// Fills the arguments of setMessageLine that a room event has no use for with empty values. The
// text is given for traps; the other messages go by their type alone.
void showMessage(engine::Node* screen, int type, const GameRefs& refs, const std::string& text = "") {
    CMessageManager::setMessageLine(screen, type, text, "", "", "", CTurnAction(), refs.skillList, refs.itemList);
}
}  // namespace

// Asks CRoomCheck what the current room means for the party and plays the outcomes in the order
// returned. One check can give several outcomes, so a message shown by an earlier one may be
// followed by another.
void DungeonScene::checkingRoomEvent() {
    // Set before the loop because drawCombatInEffect switches to the blocked state. Done
    // afterwards, it would open the floor to taps while the wipe is still turning.
    screenState_ = CFloorInput::kExploring;
    CRoom& room = map_.getRoomList()[static_cast<std::size_t>(currentRoom_)];
    const bool bossHere = currentRoom_ == bossRoom_;
    for (const CRoomCheck::Outcome& outcome : CRoomCheck::resolve(room, bossHere, roomCommand_)) {
        switch (outcome.kind) {
            case CRoomCheck::Outcome::Kind::Boss:
                drawCombatInEffect();
                // The fight is pushed first and the wipe removed second, both in one callback, so
                // the bare floor does not show between them.
                runAction(engine::sequence(engine::delay(kWipeSeconds), engine::call([this] {
                                               pushCombatSceneBoss();
                                               disappearCombatInEffect();
                                           })));
                showMessage(this, MESSAGE_TYPE_BOSS_ROOM, refs_);
                // No room has index -1, so a later check of this room finds bossHere false and
                // does not start the boss again.
                bossRoom_ = -1;
                bossDefeated_ = true;
                // The boss mark is a child of the map view, not of the layer, and the view is
                // absent when no map was drawn.
                if (engine::Node* view = getChildByTag(kMapTag)) {
                    view->removeChildByTag(kBossMarkTag);
                }
                break;
            case CRoomCheck::Outcome::Kind::Nothing:
                showMessage(this, MESSAGE_TYPE_EMPTY_ROOM, refs_);
                break;
            case CRoomCheck::Outcome::Kind::Monsters:
                // Kept in a member because pushCombatSceneNormal needs the number 0.8 seconds
                // later, when the outcome list is gone.
                normalMonsterCount_ = outcome.monsters;
                drawCombatInEffect();
                runAction(engine::sequence(engine::delay(kWipeSeconds), engine::call([this] {
                                               pushCombatSceneNormal();
                                               disappearCombatInEffect();
                                           })));
                showMessage(this, MESSAGE_TYPE_ALL_RIGHT, refs_);
                break;
            case CRoomCheck::Outcome::Kind::ItemBox:
                showMessage(this, MESSAGE_TYPE_ITEM_FOUND, refs_);
                break;
            case CRoomCheck::Outcome::Kind::Trap:
                springTrap(outcome.event, outcome.factor);
                break;
        }
    }
    // Runs after all outcomes, so it sees what a trap did to the party. A fight queued in the loop
    // has not begun at this point.
    checkingGameOverByScene();
}

// Springs one trap on the party: message, effect on the members, redrawn bars, then picture and
// sound. The factor decides whether it is avoided, and an avoided trap returns early with just its
// message, leaving the party untouched.
void DungeonScene::springTrap(const CRoomEvent& trap, float factor) {
    const std::string text = CTrapRules::text(trap.getName(), factor);
    if (CTrapRules::isAvoided(factor)) {
        showMessage(this, MESSAGE_TYPE_TRAP_AVOIDED, refs_, text);
        return;
    }
    showMessage(this, MESSAGE_TYPE_TRAP_HIT, refs_, text);
    // The trap is applied before redrawParty, so the bars are drawn from the new values.
    playCues(CTrapRules::spring(*refs_.user, trap, factor, *refs_.statusList, 0.1f));
    redrawParty();
    const std::string& name = trap.getName();
    engine::Director& director = engine::Director::get();
    // The trap's name selects both the branch and the files: "Poison Trap" plays "Trap/Poison
    // Trap.wav". Three names have a picture and sound here; a trap with another name still gets
    // its message and cues. Renaming a trap in the data would silence it.
    if (name == "Poison Trap") {
        const engine::Size window = director.getWinSize();
        animationEffect(0.1, "Trap/" + name, name, 9, 0.08, this, {window.width / 2, window.height / 2},
                        [](engine::Node* sprite) { sprite->removeFromParent(); });
        sound_.playSFX("Trap/" + name + ".wav");
    } else if (name == "Spear Trap" || name == "Arrow Trap") {
        // Unlike the poison picture, which is centred on the window, this effect is drawn on the
        // map in the current room and needs the view. The sound plays either way.
        if (engine::Node* view = getChildByTag(kMapTag)) {
            trapEffect(0.1, trap, view, map_.getRoomList()[static_cast<std::size_t>(currentRoom_)],
                       [](engine::Node* sprite) { sprite->removeFromParent(); });
        }
        sound_.playSFX("Trap/" + name + ".wav");
    }
}

// Common end of both encounter kinds. The floor hands itself over as the caller, because the
// combat screen reports back to it. If the combat screen cannot be created, nothing is pushed and
// the floor stays on top.
void DungeonScene::pushCombat(const CMonsterList& monsters) {
    if (monsters.empty()) {
        screenState_ = CFloorInput::kExploring;  // the dungeon has no such monsters: nothing to fight
        return;
    }
    auto combat = CombatScene::scene(this, monsters, refs_);
    if (combat) {
        engine::Director::get().pushScene(combat, engine::Transition::fade(0.5));
    }
}

// Runs from the callback at the end of the wipe and uses the monster count stored by
// checkingRoomEvent, so that count must be set before the callback is queued.
void DungeonScene::pushCombatSceneNormal() {
    sound_.stopBGMusic();
    const CDungeonHasMonsterList links =
        refs_.dungeonHasMonsterList->getDungeonHasMonsterByDungeonID(dungeon_.getID());
    pushCombat(CMonsterList::getRandumMonsterList(*refs_.monsterList, links, normalMonsterCount_));
}

void DungeonScene::pushCombatSceneBoss() {
    sound_.stopBGMusic();
    const CDungeonHasMonsterList links =
        refs_.dungeonHasMonsterList->getDungeonHasMonsterByDungeonID(dungeon_.getID());
    CMonsterList monsters = CMonsterList::getBossMonster(*refs_.monsterList, links);
    // Two ordinary monsters of the same dungeon are requested as company and added behind the
    // boss. The empty test in pushCombat then judges the joined list, not the boss alone.
    for (const CMonster& monster : CMonsterList::getRandumMonsterList(*refs_.monsterList, links, 2)) {
        monsters.insertMonster(monster);
    }
    pushCombat(monsters);
}

// Covers the floor with two half pictures centred on the left and right window edges, turning
// together. Each call needs a later disappearCombatInEffect, which removes them and gives input
// back.
void DungeonScene::drawCombatInEffect() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    // Blocked until the wipe is removed. An item box tapped meanwhile does nothing, since its
    // callback requires the exploring state.
    screenState_ = CFloorInput::kBlocked;
    removeChildByTag(kCombatInTag1);
    removeChildByTag(kCombatInTag2);
    auto left = engine::Sprite::create("Interface/Dungeon/combat_in_bg_1.png", engine::Rect(0, 0, 480, 320));
    left->setScale(director.scaleX(), director.scaleY());
    left->setPosition(0, window.height / 2);
    addChild(left, 100, kCombatInTag1);
    auto right = engine::Sprite::create("Interface/Dungeon/combat_in_bg_2.png", engine::Rect(0, 0, 480, 320));
    right->setScale(director.scaleX(), director.scaleY());
    right->setPosition(window.width, window.height / 2);
    right->setRotation(180);
    addChild(right, 101, kCombatInTag2);
    left->runAction(engine::rotateTo(kWipeSeconds, 180));
    right->runAction(engine::rotateTo(kWipeSeconds, 359));
}

void DungeonScene::disappearCombatInEffect() {
    removeChildByTag(kCombatInTag1);
    removeChildByTag(kCombatInTag2);
    // A way out may have been taken while the wipe was running. The state is then left alone, so
    // the floor does not come back to life.
    if (!leaving_) {
        screenState_ = CFloorInput::kExploring;
    }
}

// Builds the menu of item boxes afresh from the rooms' event lists. The old menu is removed first,
// so repeated calls do not stack buttons.
void DungeonScene::drawItemBox() {
    engine::Node* view = getChildByTag(kMapTag);
    if (view == nullptr) {
        return;
    }
    view->removeChildByTag(kItemBoxMenuTag);
    auto menu = engine::Menu::create();
    for (const CRoom& room : map_.getRoomList()) {
        const CRoomEventList& events = room.getEventList();
        // A room gets a box when it has at least two events and the last is an item box. The size
        // test comes first, which also keeps back() from being called on an empty list.
        if (events.size() <= 1 || events.getList().back().getType() != ROOM_EVENT_ITEM_BOX) {
            continue;
        }
        auto box = engine::Button::create("Map/item_box.png", "Map/item_box_open.png",
                                          [this](engine::Button* b) { itemBoxButtonCallback(b); });
        const CFloorView::Cell cell = CFloorView::centreCell(room);
        const CFloorView::Point at = CFloorView::mapPixelOfCell(cell.row, cell.column);
        box->setPosition(at.x, at.y);
        // The tag carries the room to itemBoxButtonCallback. Room 10's box has tag 1010, the same
        // as kItemMessageBarTag, but the two have different parents and lookups by tag do not mix
        // them up.
        menu->addChild(box, 3, CItemBoxRules::boxTag(room.getID()));
    }
    view->addChild(menu, 3, kItemBoxMenuTag);
}

// Handles a tap on a box in a fixed order: close an open overlay, check that the floor takes
// input, check that the box is in the party's room, then let CItemBoxRules decide. A refusal at an
// earlier step returns without message or sound.
void DungeonScene::itemBoxButtonCallback(engine::Button* button) {
    // A box under an open minimap or a result table takes the touch first; it is the overlay's touch.
    if (!leaving_ && closeOverlay(CFloorInput::tap(screenState_))) {
        return;
    }
    if (screenState_ != CFloorInput::kExploring || leaving_) {
        return;
    }
    // Undoes the offset of boxTag: tag 1012 is room 12. The id is also used as an index into the
    // room list, hence the range check.
    const int boxRoom = button->getTag() - 1000;
    if (boxRoom != currentRoom_ || boxRoom < 0 || boxRoom >= static_cast<int>(map_.getRoomList().size())) {
        return;  // a box of another room
    }
    CRoom& room = map_.getRoomList()[static_cast<std::size_t>(boxRoom)];
    const CItemBoxRules::Outcome outcome = CItemBoxRules::take(*refs_.user, room, boxRoom, currentRoom_, *refs_.itemList);
    switch (outcome.result) {
        case CItemBoxRules::Result::NotHere:
            return;
        case CItemBoxRules::Result::BagFull:
            // The button keeps its closed picture here, while an empty or emptied box is switched
            // to the open one.
            showItemMessage("Interface/Dungeon/cant_got_message_bar.png", "Inventory is full.", "");
            break;
        case CItemBoxRules::Result::Empty:
            button->setNormalImage("Map/item_box_open.png");
            showItemMessage("Interface/Dungeon/cant_got_message_bar.png", "Empty box.", "");
            break;
        case CItemBoxRules::Result::Taken: {
            button->setNormalImage("Map/item_box_open.png");
            showItemMessage("Interface/Dungeon/get_item_message_bar.png", outcome.item.getName(), "item");
            // showItemMessage has just put the bar up, so it is fetched by tag to receive the
            // item's picture. If there is no picture, the bar shows the name alone.
            if (engine::Node* bar = getChildByTag(kItemMessageBarTag)) {
                if (auto picture = getItemImage(outcome.item)) {
                    picture->setPosition(30, 45);
                    bar->addChild(picture, 1);
                }
            }
            // Saved at once, since this is the outcome that gives the party something.
            saveProfile();
            break;
        }
    }
    sound_.playSFX("Dungeon/item_box_open.wav");
}

// Shows a short notice in the middle of the window. itemImage is just a flag: its text is not
// loaded, but a non-empty value moves the label from 166, the middle of the 332-wide bar, to 190.
// The caller adds the picture itself.
void DungeonScene::showItemMessage(const std::string& bar, const std::string& text, const std::string& itemImage) {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    // A second notice within 0.7 seconds replaces the first instead of lying over it.
    removeChildByTag(kItemMessageBarTag);
    auto picture = engine::Sprite::create(bar, engine::Rect(0, 0, 332, 89));
    picture->setScale(director.screenScale());
    picture->setPosition(window.width / 2, window.height / 2);
    auto label = engine::Label::create(text, "Font/30px.fnt");
    label->setColor({255, 153, 0});
    // With the item's picture at the left the name sits right of it.
    label->setPosition(itemImage.empty() ? 166.0f : 190.0f, 44.5f);
    picture->addChild(label, 1);
    addChild(picture, 5, kItemMessageBarTag);
    picture->runAction(engine::sequence(engine::delay(0.7), engine::removeSelf()));
}
