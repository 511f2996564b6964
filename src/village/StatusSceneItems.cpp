// The status screen's bag, equipment slots and item panel.

#include <string>

#include "exploration/DungeonScene.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/ItemDescription.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CUser.h"
#include "village/StatusScene.h"

namespace {

constexpr const char* kSlotImage = "Item/item_back_ground.png";
constexpr const char* kSlotSelectedImage = "Item/item_back_ground_selected.png";

struct SlotPlace {
    float x, y;
};
// Head, shoulder, armor, weapon, shield, foot: lower-left corners on the background.
constexpr SlotPlace kEquipmentSlots[CBagActions::SLOT_COUNT] = {{52, 209}, {4, 186},   {39, 144},
                                                                {1, 121},  {75, 121}, {39, 68}};

// Ten slots to a row, filled left to right and then downwards. Slot 23 is column 3, row 2: x = 114
// + 3 * 36.5 = 223.5, y = 133 - 2 * 36 = 61.
SlotPlace bagSlot(int j) { return {114 + 36.5f * static_cast<float>(j % 10), 133 - 36.0f * static_cast<float>(j / 10)}; }

}  // namespace

void StatusScene::settingEquipmentBar() {
    putOnBackground(engine::Sprite::create("Interface/Status/equipment_bar.png"), 63.0f / 2 + 25, 160 - 10, 2,
                    engine::Node::kNoTag);
    auto menu = engine::Menu::create();
    menu->setTag(kEquipmentMenuTag);
    // The menu keeps the background's stretch (uniform is false), so slot positions in design
    // units stay on the picture. Each slot then divides that stretch out of its own scale to keep
    // its proportions.
    putOnBackground(menu, 0, 0, 3, kEquipmentMenuTag, false);
    engine::Director& director = engine::Director::get();
    for (int i = 0; i < CBagActions::SLOT_COUNT; ++i) {
        auto slot = engine::Button::create("Interface/Status/equipment_rect.png",
                                           "Interface/Status/equipment_rect_selected.png",
                                           [this](engine::Button* b) { equipmentRectCallback(b); });
        slot->setAnchorPoint({0, 0});
        slot->setScale(director.screenScale() / director.scaleX(), director.screenScale() / director.scaleY());
        slot->setPosition(kEquipmentSlots[i].x, kEquipmentSlots[i].y);
        // The loop index is the slot number CBagActions works with, and the tag carries it: 69 -
        // 66 = 3, the weapon. The order of kEquipmentSlots must therefore match the slot numbers.
        menu->addChild(slot, 0, kEquipmentSlotTag + i);
    }
}

// Refreshes only the pictures inside the slots; the slots themselves come from
// settingEquipmentBar, and without them this returns having drawn nothing.
void StatusScene::drawEquipmentItems() {
    engine::Node* background = getChildByTag(kBackgroundTag);
    engine::Node* menu = background == nullptr ? nullptr : background->getChildByTag(kEquipmentMenuTag);
    if (menu == nullptr) {
        return;
    }
    for (int i = 0; i < CBagActions::SLOT_COUNT; ++i) {
        engine::Node* slot = menu->getChildByTag(kEquipmentSlotTag + i);
        if (slot == nullptr) {
            continue;
        }
        // Removed before the empty check, so that the picture of a piece just taken off disappears
        // too.
        slot->removeChildByTag(kSlotPictureTag);
        const CUserHasItem& worn = CBagActions::wornIn(member(), i);
        if (worn.isEmpty()) {
            continue;
        }
        auto picture = getItemImage(worn);
        picture->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        slot->addChild(picture, 1, kSlotPictureTag);
    }
}

// Rebuilds all 30 slots on each call. A slot shows the list entry with the same index, so when an
// entry leaves the list the slots after it must be redrawn too. Entries beyond the thirtieth get
// no slot.
void StatusScene::drawInventory() {
    engine::Node* background = getChildByTag(kBackgroundTag);
    if (background == nullptr) {
        return;
    }
    engine::Director& director = engine::Director::get();
    const engine::Vec2 uniform{director.screenScale() / director.scaleX(), director.screenScale() / director.scaleY()};
    const CUserHasItemList& items = refs_.user->getUserInventory().getItemList();
    for (int j = 0; j < kBagSlots; ++j) {
        background->removeChildByTag(kBagSlotTag + j);
        const SlotPlace at = bagSlot(j);
        // An empty slot is a plain sprite rather than a button, so it never calls
        // itemTouchCallback.
        if (j >= static_cast<int>(items.size())) {
            auto empty = engine::Sprite::create(kSlotImage);
            empty->setAnchorPoint({0, 0});
            empty->setScale(uniform.x, uniform.y);
            empty->setPosition(at.x, at.y);
            background->addChild(empty, 9, kBagSlotTag + j);
            continue;
        }
        const CUserHasItem& entry = items[static_cast<std::size_t>(j)];
        auto button = engine::Button::create(kSlotImage, kSlotSelectedImage,
                                             [this](engine::Button* b) { itemTouchCallback(b); });
        button->setAnchorPoint({0, 0});
        button->setScale(uniform.x, uniform.y);
        button->setPosition(at.x, at.y);
        auto picture = getItemImage(entry);
        picture->setAnchorPoint({0, 0});
        button->addChild(picture, 1, kSlotPictureTag);
        if (entry.getCount() > 1) {
            // A stack shows how many it holds in the corner.
            auto count = engine::Label::create(std::to_string(entry.getCount()), "Font/10px.fnt");
            count->setAnchorPoint({1, 0});
            count->setPosition(33, 1);
            button->addChild(count, 2, kSlotCountTag);
        }
        auto menu = engine::Menu::create();
        // Menu and button carry the same tag for different readers: the menu's lets the next
        // redraw remove it from the background, the button's gives itemTouchCallback the bag
        // index, as in 97 - 92 = 5.
        menu->addChild(button, 0, kBagSlotTag + j);
        background->addChild(menu, 9, kBagSlotTag + j);
    }
}

// ---- the item panel -------------------------------------------------------------------------

void StatusScene::itemTouchCallback(engine::Button* sender) {
    if (leaving_ || state_ != kNoPanel || sender == nullptr) {
        return;
    }
    openItemPanel(sender->getTag() - kBagSlotTag);
}

void StatusScene::openItemPanel(int bagIndex) {
    // Only the caller with tag 3 offers selling; from any other screen the third button drops. The
    // choice is captured by value because the button is pressed after this method has returned.
    const ItemDescriptionType type = callerTag() == 3 ? ITEM_DESCRIPTION_SELL : ITEM_DESCRIPTION_DROP;
    drawItemDescription(
        this, refs_.user, bagIndex, type, [this](engine::Button* b) { itemDescriptionApplyButtonCallback(b); },
        [this](engine::Button* b) { itemDescriptionCancelButtonCallback(b); },
        [this, type](engine::Button* b) {
            if (type == ITEM_DESCRIPTION_SELL) {
                itemDescriptionSellButtonCallback(b);
            } else {
                itemDescriptionDropButtonCallback(b);
            }
        },
        0);
    // The state follows the panel actually being there. Setting it without a panel would block
    // itemTouchCallback, with no cancel button on screen to release it.
    if (getChildByTag(item_description::kPanelTag) != nullptr) {
        state_ = kItemPanel;
        itemPanelIndex_ = bagIndex;
    }
}

void StatusScene::closeItemPanel() {
    removeChildByTag(item_description::kPanelTag);
    state_ = kNoPanel;
    itemPanelIndex_ = -1;
}

void StatusScene::itemDescriptionCancelButtonCallback(engine::Button*) {
    if (leaving_ || hasPopupMenu(this)) {
        return;
    }
    closeItemPanel();
}

void StatusScene::itemDescriptionApplyButtonCallback(engine::Button* sender) {
    if (leaving_ || sender == nullptr || state_ != kItemPanel || hasPopupMenu(this)) {
        return;
    }
    // The use button's tag is the bag index plus kUseTagOffset, while the drop and sell buttons
    // carry the bare index as their tag.
    const int bagIndex = sender->getTag() - item_description::kUseTagOffset;
    // The entry is read only up to the action below. Equipping or using may change the bag list,
    // so do not read it afterwards.
    const CUserHasItem* entry = item_description::findItem(*refs_.user, bagIndex, ITEM_DESCRIPTION_DROP);
    if (entry == nullptr) {
        return;
    }
    const std::string name = member().getName();
    CBagActions::Outcome outcome;
    if (entry->getItemType() == ITEM_TYPE_EQUIPMENT) {
        outcome = CBagActions::equip(*refs_.user, memberIndex_, bagIndex);
        // On a refusal the panel stays open, and the reason is shown further down through
        // messageFor.
        if (outcome.result == CBagActions::Result::Done) {
            drawEquipmentItems();
            drawInventory();
            closeItemPanel();
        }
    } else if (entry->getItemType() == ITEM_TYPE_USE) {
        outcome = CBagActions::use(*refs_.user, memberIndex_, bagIndex, openedFromDungeon());
        // A return to the village also redraws the bag and closes the panel before the screen
        // leaves.
        if (outcome.result == CBagActions::Result::Done || outcome.result == CBagActions::Result::ReturnToVillage) {
            drawInventory();
            closeItemPanel();
        }
    }
    redrawStatusBarsText();
    redrawPartyBar();
    const std::string why = CBagActions::messageFor(outcome, name);
    if (!why.empty()) {
        showMessage(why);
    }
    if (outcome.result == CBagActions::Result::ReturnToVillage) {
        // The cast gives null when the caller is not a dungeon; the screen then closes without
        // ending a run.
        auto* dungeon = dynamic_cast<DungeonScene*>(caller_);
        // The run ends whatever the save says: the hub saves again when it is reached.
        save_report::saveProfile(this, *refs_.user);
        leaving_ = true;
        if (caller_ != nullptr) {
            // The caller is shown again after the pop, so its HP and MP bars are brought up to
            // date first.
            redrawCharactorHP(caller_, refs_.user);
            redrawCharactorMP(caller_, refs_.user);
        }
        // After the pop only the local dungeon pointer is used. Keep it that way: this screen's
        // own members should not be needed once it has been taken off the stack.
        engine::Director::get().popScene();
        if (dungeon != nullptr) {
            dungeon->returnVillage(1.0f);
        }
    }
}

void StatusScene::itemDescriptionDropButtonCallback(engine::Button* sender) {
    if (sender != nullptr) {
        askDropOrSell(sender->getTag(), false);
    }
}

void StatusScene::itemDescriptionSellButtonCallback(engine::Button* sender) {
    // The caller is checked again here, so a sale cannot start from a screen that does not offer
    // selling.
    if (sender != nullptr && callerTag() == 3) {
        askDropOrSell(sender->getTag(), true);
    }
}

void StatusScene::askDropOrSell(int bagIndex, bool selling) {
    if (leaving_ || state_ != kItemPanel || hasPopupMenu(this)) {
        return;
    }
    const CUserHasItem* entry = item_description::findItem(*refs_.user, bagIndex, ITEM_DESCRIPTION_DROP);
    if (entry == nullptr) {
        return;
    }
    // A single piece skips the question. With a count of 3 the player is asked first, and the
    // question names the whole stack.
    if (entry->getCount() <= 1) {
        dropOrSell(bagIndex, selling);
        return;
    }
    // A whole stack goes at once: ask first.
    const std::string stack = std::to_string(entry->getCount()) + " " + entry->getName();
    const std::string question =
        selling ? "Sell all " + stack + " for " + std::to_string(CBagActions::sellPrice(*entry)) + " gold?"
                : "Drop all " + stack + "?";
    // The answer captures the index, not the entry pointer, and looks nothing up until it is
    // pressed. The index still fits then, because using, taking off, dropping and selling all
    // refuse to start while a popup is open.
    drawPopupMenuTwo(
        this, question, "Yes", "No",
        [this, bagIndex, selling](engine::Button*) {
            disappearPopupMenu(this);
            dropOrSell(bagIndex, selling);
        },
        [this](engine::Button*) { disappearPopupMenu(this); });
}

void StatusScene::dropOrSell(int bagIndex, bool selling) {
    const CBagActions::Outcome outcome =
        selling ? CBagActions::sell(*refs_.user, bagIndex) : CBagActions::drop(*refs_.user, bagIndex);
    // A refusal leaves both the bag and the open panel as they are, without a message.
    if (outcome.result != CBagActions::Result::Done) {
        return;
    }
    drawInventory();
    closeItemPanel();
}

// ---- taking pieces off ----------------------------------------------------------------------

void StatusScene::equipmentRectCallback(engine::Button* sender) {
    // Pieces may come off while the item panel is open, but not while bonus points are being
    // spent.
    if (leaving_ || sender == nullptr || state_ == kBonusPanel || hasPopupMenu(this)) {
        return;
    }
    const CBagActions::Outcome outcome =
        CBagActions::takeOff(*refs_.user, memberIndex_, sender->getTag() - kEquipmentSlotTag);
    if (outcome.result == CBagActions::Result::Done) {
        // The piece leaves its slot for the bag, and the member's figures may change with it, so
        // all four displays are redrawn.
        drawEquipmentItems();
        drawInventory();
        redrawStatusBarsText();
        redrawPartyBar();
        if (state_ == kItemPanel) {
            // The open panel may show the stack the piece just joined.
            openItemPanel(itemPanelIndex_);
        }
        return;
    }
    const std::string why = CBagActions::messageFor(outcome, member().getName());
    // An empty message means there is nothing to tell the player, so the tap passes silently.
    if (!why.empty()) {
        showMessage(why);
    }
}
