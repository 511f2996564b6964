/*
 * Builds the panel that describes one inventory item and offers the buttons that fit the item and
 * the situation. The item is looked up by its place in the list as the given type shows it, and
 * the same place goes into the button tags, so a callback can tell the item from the button it
 * receives. The parts are placed in pixels of the panel picture, and the scale on the panel fits
 * them to the window. The panel is added to the screen last, once it is complete.
 */
#include "frontend/ui/ItemDescription.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "core/Utf8Text.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "model/CUser.h"

namespace {

constexpr float kPanelHeight = 110;  // pixels of the panel picture (332 wide)
constexpr const char* kButtonImage = "Interface/Status/item_description_button.png";
constexpr const char* kButtonSelectedImage = "Interface/Status/item_description_button_selected.png";
constexpr const char* kSmallFont = "Font/10px.fnt";
constexpr const char* kFont = "Font/20px.fnt";

std::shared_ptr<engine::Button> makeButton(const char* image, const char* selectedImage, const std::string& text,
                                           float x, int tag, engine::Button::Callback cb) {
    // An empty callback is replaced by one that does nothing, so the button always gets something
    // it can call.
    auto button = engine::Button::create(
        image, selectedImage, cb ? std::move(cb) : [](engine::Button*) {});
    button->setAnchorPoint({0, 0});
    button->setPosition(x, 11);
    button->setTag(tag);
    // The cancel button passes an empty text and shows its picture alone.
    if (!text.empty()) {
        auto label = engine::Label::create(text, kFont);
        label->setColor({102, 0, 0});
        const engine::Size size = button->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        button->addChild(label, 1);
    }
    return button;
}

// Hands the same node back, so that a part can be placed and added in one expression.
std::shared_ptr<engine::Node> lowerLeft(std::shared_ptr<engine::Node> node, float x, float y) {
    node->setAnchorPoint({0, 0});
    node->setPosition(x, y);
    return node;
}

}  // namespace

// Position counts only the items the type shows. With a sword, a potion and a herb in the list,
// position 0 is the potion in combat and the sword otherwise. A negative position or one past the
// end gives null. The result points into the user's own list, so use it before that list changes.
const CUserHasItem* item_description::findItem(const CUser& user, int position, ItemDescriptionType type) {
    if (position < 0) {
        return nullptr;
    }
    int seen = 0;
    for (const CUserHasItem& owned : user.getUserInventory().getItemList()) {
        if (type == ITEM_DESCRIPTION_COMBAT && owned.getItemType() != ITEM_TYPE_USE) {
            continue;
        }
        if (seen == position) {
            return &owned;
        }
        ++seen;
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> getItemImage(const CItem& item) {
    // No separator is put between folder and name, so the folder text has to end with its own. The
    // item's name is also the file name: renaming an item means renaming its picture.
    const std::string path =
        std::string("Item/") + getItemTypeImageFolder(item.getItemType()) + item.getName() + ".png";
    return engine::Sprite::create(path, engine::Rect(0, 0, 34, 34));
}

void drawItemDescription(engine::Node* screen, const CUser* user, int position, ItemDescriptionType type,
                         engine::Button::Callback onUse, engine::Button::Callback onCancel,
                         engine::Button::Callback onDropOrSell, int reservedCount) {
    if (screen == nullptr || user == nullptr) {
        return;
    }
    // Looked up before the old panel is removed, so a position without an item leaves an open
    // panel standing.
    const CUserHasItem* item = item_description::findItem(*user, position, type);
    if (item == nullptr) {
        return;
    }
    // Panels share one tag. Removing the old one first keeps a single panel on the screen, and tag
    // lookups find the new one.
    screen->removeChildByTag(item_description::kPanelTag);
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto panel = engine::Sprite::create("Interface/Status/item_view_background.png");
    panel->setScale(director.scaleX(), director.scaleY());
    panel->setPosition(window.width / 2, window.height / 2);

    panel->addChild(lowerLeft(engine::Label::create(item->getName(), kFont), 24, kPanelHeight - 24), 1);
    auto back = engine::Sprite::create("Item/item_back_ground.png");
    back->addChild(lowerLeft(getItemImage(*item), 0, 0), 1);
    panel->addChild(lowerLeft(back, 22, 50), 1);

    const std::string& description = item->getEffectDescription();
    float lineY = kPanelHeight - 35;
    // Cuts the text after a fixed number of characters, not bytes, so a multi-byte character is
    // never split, though a word may be. Lines go down from y = 75 in steps of 10: 75, 65, 55.
    // Their number is not limited here, and an empty description adds none.
    for (std::string_view rest = description; !rest.empty();) {
        const std::size_t cut = Utf8Text::offsetOfCharacter(rest, item_description::kLineLength);  // characters
        auto line = engine::Label::create(std::string(rest.substr(0, cut)), kSmallFont);
        rest.remove_prefix(cut);
        panel->addChild(lowerLeft(line, 66, lineY), 1);
        lineY -= 10;
    }

    auto stack = engine::Sprite::create("Interface/Status/item_description_stack_background.png");
    char count[16];
    // Shows what is left after the reserved pieces: 5 owned with 2 reserved shows 3. The item's
    // own count is not changed.
    std::snprintf(count, sizeof count, "%5d", item->getCount() - reservedCount);
    auto countLabel = engine::Label::create(count, kSmallFont);
    // Anchored at the right, so the last digit stays 4 pixels from the edge however long the
    // number is.
    countLabel->setAnchorPoint({1, 0.5f});
    countLabel->setPosition(stack->getContentSize().width - 4, stack->getContentSize().height / 2);
    stack->addChild(countLabel, 1);
    panel->addChild(lowerLeft(stack, 231, 88), 1);

    auto menu = engine::Menu::create();
    menu->addChild(makeButton("Interface/Status/item_description_button_cancel.png",
                              "Interface/Status/item_description_button_cancel_selected.png", "", 231,
                              item_description::kCancelTag, std::move(onCancel)),
                   0, item_description::kCancelTag);
    // Combat offers neither dropping nor selling, and onDropOrSell is then ignored. The button's
    // tag is the bare position.
    if (type != ITEM_DESCRIPTION_COMBAT) {
        const char* text = type == ITEM_DESCRIPTION_SELL ? "Sell" : "Drop";
        menu->addChild(makeButton(kButtonImage, kButtonSelectedImage, text, 22, position, std::move(onDropOrSell)), 0,
                       position);
    }
    // Items of other types get no second button and onUse is ignored. In combat findItem lets only
    // usable items through, so the text is always "Use" there.
    if (item->getItemType() == ITEM_TYPE_USE || item->getItemType() == ITEM_TYPE_EQUIPMENT) {
        const char* text = item->getItemType() == ITEM_TYPE_USE ? "Use" : "Equip";
        // The offset tells this button from the Drop or Sell button of the same item. Subtracting
        // it from the tag gives the position back.
        const int tag = position + item_description::kUseTagOffset;
        menu->addChild(makeButton(kButtonImage, kButtonSelectedImage, text, 126, tag, std::move(onUse)), 0, tag);
    }
    panel->addChild(menu, 2, item_description::kMenuTag);
    screen->addChild(panel, item_description::kDepth, item_description::kPanelTag);
}
