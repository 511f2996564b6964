#pragma once

#include <memory>

#include "frontend/engine/Button.h"

class CItem;
class CUser;
class CUserHasItem;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Which screen opens the item description panel, and so which buttons it has.
enum ItemDescriptionType : int {
    ITEM_DESCRIPTION_DROP = 0,    // status screen: a "Drop" button
    ITEM_DESCRIPTION_SELL = 1,    // status screen reached from the shop: a "Sell" button
    ITEM_DESCRIPTION_COMBAT = 2,  // combat item list: usable items only, count less the reservations
};

namespace item_description {
constexpr int kPanelTag = 150;
constexpr int kDepth = 10;
constexpr int kMenuTag = 1;
constexpr int kCancelTag = 231;
constexpr int kUseTagOffset = 200;  // the Use/Equip button is tagged position + 200
constexpr int kLineLength = 42;     // characters per line of the effect description
// The owned item the panel shows: in combat mode the position-th usable item of the bag, else
// the position-th item of the bag; null when there is none.
const CUserHasItem* findItem(const CUser& user, int position, ItemDescriptionType type);
}  // namespace item_description

// Builds the panel (tag 150, depth 10) for the item at position; nothing when there is no such
// item. The drop-or-sell button is tagged position, the use/equip button position + 200, the
// cancel button 231.
void drawItemDescription(engine::Node* screen, const CUser* user, int position, ItemDescriptionType type,
                         engine::Button::Callback onUse, engine::Button::Callback onCancel,
                         engine::Button::Callback onDropOrSell, int reservedCount);

// The item's 34 x 34 picture: "Item/" + "Use/", "Equipment/" or "Etc/" + name + ".png".
std::shared_ptr<engine::Sprite> getItemImage(const CItem& item);
