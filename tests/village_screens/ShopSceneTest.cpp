#include <gtest/gtest.h>

#include "frontend/engine/Layer.h"
#include "frontend/engine/Menu.h"
#include "frontend/ui/CMessageManager.h"
#include "village/ShopScene.h"
#include "village_screens/VillageScreenFixture.h"

namespace {

using flow_test::HeadlessScreen;
using namespace village_test;

struct ShopFixture {
    HeadlessScreen h;
    CItemList catalogue;
    CUser hero = makeHero(1000);
    std::shared_ptr<ShopScene> shop;

    ShopFixture() {
        catalogue.insertItem(makeItem(1, "Red Potion", 30, true));
        catalogue.insertItem(makeItem(8, "Antidote", 20, true));
        catalogue.insertItem(makeItem(51, "Old Coin", 40, false, ITEM_TYPE_ETC));
        GameRefs refs;
        refs.user = &hero;
        refs.itemList = &catalogue;
        shop = ShopScene::create(nullptr, refs);
        h.director().pushScene(engine::Scene::wrap(shop));
        h.wait(0.5);
    }
    void tapRow(int r) {
        engine::Node* node = row(shop.get(), r);
        ASSERT_NE(node, nullptr) << "row " << r;
        h.tapNode(node);
    }
    void toSellMode() {
        shop->itemBuySellModeChangeCallback(nullptr);
        ASSERT_TRUE(shop->isSellMode());
    }
    // Both message lines as one text (a long message is cut after 30 characters).
    std::string line1() {
        return labelText(shop.get(), CMessageManager::kMessageLine1Tag) +
               labelText(shop.get(), CMessageManager::kMessageLine2Tag);
    }
};

// The status screen, pushed over the shop, can sell, drop, use or equip bag entries. Back in the shop
// the list shows the bag as it is and nothing is selected: the row the player had selected now holds
// another entry, and a touch on it must explain that entry, not sell it.
TEST(ShopScene, ListIsRebuiltAndSelectionClearedWhenTheShopIsUncovered) {
    ShopFixture f;
    const CItem potion = f.catalogue.getItemByID(1);
    const CItem antidote = f.catalogue.getItemByID(8);
    const CItem coin = f.catalogue.getItemByID(51);
    CInventory& bag = f.hero.getUserInventory();
    bag.insertItem(owned(potion, 1));
    bag.insertItem(owned(antidote, 2));
    bag.insertItem(owned(coin, 1));
    f.toSellMode();
    ASSERT_EQ(f.shop->getRowCountShown(), 3);
    f.tapRow(1);
    ASSERT_EQ(f.shop->getSelection(), 1) << "the antidote is selected";

    // Covered by another screen that drops the potion (the first entry) from the bag.
    f.h.director().pushScene(engine::Scene::wrap(engine::Layer::create()));
    f.h.director().step();
    bag.removeItemByOrder(0, 1);
    f.h.director().popScene();
    f.h.director().step();

    EXPECT_EQ(f.shop->getSelection(), -1);
    EXPECT_FALSE(f.shop->isConfirming());
    ASSERT_EQ(f.shop->getRowCountShown(), 2);
    EXPECT_EQ(labelText(row(f.shop.get(), 0), ShopScene::kNameTag), "Antidote");
    EXPECT_EQ(labelText(row(f.shop.get(), 1), ShopScene::kNameTag), "Old Coin");
    EXPECT_EQ(row(f.shop.get(), 2), nullptr);
    EXPECT_EQ(row(f.shop.get(), 1)->getChildByTag(ServiceScene::kHighlightTag), nullptr);

    // The same touch as before: a first touch on the coin's row, no confirmation, nothing sold.
    f.tapRow(1);
    EXPECT_EQ(f.shop->getSelection(), 1);
    EXPECT_FALSE(f.shop->isConfirming());
    EXPECT_EQ(f.line1(), "Sell it?");
    EXPECT_EQ(bag.getItemList().size(), 2u);
    EXPECT_EQ(bag.getGold(), 1000);
    // The second touch sells the coin, which is what the row shows.
    f.tapRow(1);
    ASSERT_TRUE(f.shop->isConfirming());
    engine::Node* layer = f.shop->getChildByTag(ServiceScene::kConfirmLayerTag);
    ASSERT_NE(layer, nullptr);
    f.h.tapNode(layer->findDescendantByTag(1));
    EXPECT_EQ(bag.getGold(), 1032);
    ASSERT_EQ(bag.getItemList().size(), 1u);
    EXPECT_EQ(bag.getItemList()[0].getID(), 8);
    EXPECT_EQ(f.shop->getSelection(), -1);
}

// Every OK checks its row against the bag: an OK for a row past the end of the bag, or for a row
// that holds another entry than it showed, sells nothing and shows the bag as it is.
TEST(ShopScene, SellOkForARowThatNoLongerMatchesSellsNothing) {
    const struct {
        const char* what;
        int row;
    } cases[] = {{"past the end of the bag", 2}, {"another entry moved into the row", 0}};
    for (const auto& c : cases) {
        ShopFixture f;
        CInventory& bag = f.hero.getUserInventory();
        bag.insertItem(owned(f.catalogue.getItemByID(1), 1));
        bag.insertItem(owned(f.catalogue.getItemByID(8), 1));
        bag.insertItem(owned(f.catalogue.getItemByID(51), 1));
        f.toSellMode();
        f.tapRow(c.row);
        f.tapRow(c.row);
        ASSERT_TRUE(f.shop->isConfirming()) << c.what;
        bag.removeItemByOrder(0, 1);  // the bag changes under the open layer
        engine::Button ok;
        ok.setTag(c.row);
        f.shop->itemSellOkButtonCallback(&ok);
        EXPECT_EQ(bag.getGold(), 1000) << c.what;
        EXPECT_EQ(bag.getItemList().size(), 2u) << c.what;
        EXPECT_FALSE(f.shop->isConfirming()) << c.what;
        EXPECT_EQ(f.shop->getSelection(), -1) << c.what;
        EXPECT_EQ(f.shop->getRowCountShown(), 2) << c.what;
    }
}

// Buying: gold exactly the price is enough; with 30 entries only a stackable item already in the bag
// can be bought, otherwise the layer stays open with the refusal until it is cancelled.
TEST(ShopScene, BuyingWithAFullBag) {
    ShopFixture f;
    CInventory& bag = f.hero.getUserInventory();
    bag.insertItem(owned(f.catalogue.getItemByID(1), 2));
    for (int i = 0; i < 29; ++i) {
        bag.insertItem(owned(f.catalogue.getItemByID(51), 1));
    }
    bag.setGold(70);

    f.tapRow(2);  // the coin: not stackable
    f.tapRow(2);
    ASSERT_TRUE(f.shop->isConfirming());
    f.h.tapNode(f.shop->getChildByTag(ServiceScene::kConfirmLayerTag)->findDescendantByTag(2));
    EXPECT_EQ(f.line1(), "Impossible! your bag is full.");
    EXPECT_TRUE(f.shop->isConfirming()) << "the layer stays until cancelled";
    EXPECT_EQ(bag.getGold(), 70);
    f.shop->onBackKey();
    EXPECT_FALSE(f.shop->isConfirming());
    EXPECT_EQ(f.shop->getSelection(), 2) << "cancel keeps the selection";
    EXPECT_EQ(f.h.director().getRunningScene()->screen(), f.shop.get()) << "back closed only the layer";

    f.tapRow(0);  // the potion joins its stack
    f.tapRow(0);
    f.h.tapNode(f.shop->getChildByTag(ServiceScene::kConfirmLayerTag)->findDescendantByTag(0));
    EXPECT_EQ(f.line1(), "Thanks!");
    EXPECT_EQ(bag.getItemList()[0].getCount(), 3);
    EXPECT_EQ(bag.getItemList().size(), 30u);
    EXPECT_EQ(bag.getGold(), 40);
    EXPECT_EQ(f.shop->getSelection(), 0) << "after buying the row stays selected";
    EXPECT_EQ(labelText(f.shop->getChildByTag(ServiceScene::kBackgroundTag)->getChildByTag(ServiceScene::kMoneyBarTag),
                        ServiceScene::kMoneyLabelTag),
              "40");

    f.tapRow(2);  // the coin costs 40: exactly the gold left
    f.tapRow(2);
    EXPECT_TRUE(f.shop->isConfirming()) << "gold equal to the price opens the layer";
    f.shop->onBackKey();
    bag.setGold(39);
    f.tapRow(2);
    EXPECT_FALSE(f.shop->isConfirming());
    EXPECT_EQ(f.line1(), "Wait..You don't have enough gold.");
}

// While the layer is open the list does not move, the party bar and the mode button do nothing.
TEST(ShopScene, ConfirmationLayerFreezesTheScreen) {
    ShopFixture f;
    f.tapRow(0);
    f.tapRow(0);
    ASSERT_TRUE(f.shop->isConfirming());
    auto* view = dynamic_cast<engine::ScrollView*>(f.shop->getChildByTag(ServiceScene::kListTag));
    ASSERT_NE(view, nullptr);
    const engine::Vec2 before = view->getContentOffset();
    view->setContentOffset(before + engine::Vec2(0, 80));
    EXPECT_EQ(view->getContentOffset(), before);
    f.shop->itemBuySellModeChangeCallback(nullptr);
    EXPECT_FALSE(f.shop->isSellMode());
    const std::size_t depth = f.h.director().sceneStack().size();
    engine::Button member;
    member.setTag(46);
    f.shop->charactorCallBack(&member);
    f.h.director().step();
    EXPECT_EQ(f.h.director().sceneStack().size(), depth);
}

// Scrolling more than 15 (scaled) away from where a row was selected lets the selection go.
TEST(ShopScene, ScrollingAwayClearsTheSelection) {
    ShopFixture f;
    f.tapRow(1);
    auto* view = dynamic_cast<engine::ScrollView*>(f.shop->getChildByTag(ServiceScene::kListTag));
    const float k = view->getContainer()->getScaleY();
    const engine::Vec2 at = view->getContentOffset();
    view->setContentOffset(at + engine::Vec2(0, 14 * k));
    EXPECT_EQ(f.shop->getSelection(), 1);
    view->setContentOffset(at + engine::Vec2(0, 16 * k));
    EXPECT_EQ(f.shop->getSelection(), -1);
    EXPECT_EQ(row(f.shop.get(), 1)->getChildByTag(ServiceScene::kHighlightTag), nullptr);
}

// Buy rows show the cost, sell rows 80 % of it with the fraction dropped.
TEST(ShopScene, RowsShowTheirPrices) {
    ShopFixture f;
    f.catalogue.insertItem(makeItem(60, "Pebble", 1, false, ITEM_TYPE_ETC));
    f.catalogue.insertItem(makeItem(61, "Trinket", 5, false, ITEM_TYPE_ETC));
    CInventory& bag = f.hero.getUserInventory();
    bag.insertItem(owned(f.catalogue.getItemByID(60), 1));
    bag.insertItem(owned(f.catalogue.getItemByID(61), 1));
    f.shop->drawItemList();
    EXPECT_EQ(labelText(row(f.shop.get(), 3), ShopScene::kPriceTag), "1");
    EXPECT_EQ(labelText(row(f.shop.get(), 4), ShopScene::kPriceTag), "5");
    f.toSellMode();
    EXPECT_EQ(f.shop->getRowCountShown(), 2);
    EXPECT_EQ(labelText(row(f.shop.get(), 0), ShopScene::kPriceTag), "0");
    EXPECT_EQ(labelText(row(f.shop.get(), 1), ShopScene::kPriceTag), "4");
    auto* label = dynamic_cast<engine::Label*>(
        f.shop->getChildByTag(ServiceScene::kModeButtonTag)->findDescendantByTag(ServiceScene::kModeLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "sell");
}

}  // namespace
