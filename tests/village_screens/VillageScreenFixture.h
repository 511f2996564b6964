#pragma once

// A hero, a small shop catalogue and the shop or hub over a headless director, for the village
// screen tests.

#include <memory>
#include <string>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/ScrollView.h"
#include "model/CItemList.h"
#include "model/CUser.h"
#include "village/ServiceScene.h"

namespace village_test {

inline CItem makeItem(int id, const std::string& name, int cost, bool stack, ItemType type = ITEM_TYPE_USE) {
    CItem item;
    item.setID(id);
    item.setName(name);
    item.setCost(cost);
    item.setIsStack(stack);
    item.setItemType(type);
    item.setEffectDescription("effect of " + name);
    return item;
}

inline CUserHasItem owned(const CItem& item, int count) {
    CUserHasItem entry(-1, item);
    entry.setCount(count);
    entry.setEquipCharactor(-1);
    return entry;
}

inline CUser makeHero(int gold) {
    CUser hero(1, "Ann2", OCCUPATION_FIGHTER, 0, 0, 0, 3, 250, 200, 250, 200, Statpoint{5, 5, 5, 5}, true);
    hero.getUserInventory().setGold(gold);
    return hero;
}

// Row r of a service screen's list (null when absent).
inline engine::Node* row(engine::Node* screen, int r) {
    auto* view = dynamic_cast<engine::ScrollView*>(screen->getChildByTag(ServiceScene::kListTag));
    return view == nullptr ? nullptr : view->getContainer()->getChildByTag(ServiceScene::kRowTag + r);
}

inline std::string labelText(engine::Node* parent, int tag) {
    auto* label = parent == nullptr ? nullptr : dynamic_cast<engine::Label*>(parent->getChildByTag(tag));
    return label == nullptr ? "(no label)" : label->getString();
}

}  // namespace village_test
