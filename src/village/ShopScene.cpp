/*
 * Buys from the shop's stock and sells from the hero's bag over one list, with mode_ choosing
 * which of the two the rows show. ServiceScene handles touches and drawing; this class supplies
 * the rows, the messages and the trades. drawRow() notes the id of each item it shows, and the OK
 * handlers pass that id with the row number to CShopTrade, so a trade is tied to what the player
 * saw. Trades change the hero in memory, and the profile is saved when the screen is left or
 * covered by the status screen.
 */
#include "village/ShopScene.h"

#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/ItemDescription.h"
#include "model/CItemList.h"
#include "model/CUser.h"
#include "village/CShopTrade.h"

namespace {

ServiceLook shopLook() {
    ServiceLook look;
    look.background = ShopScene::kBackground;
    look.keeper = "Interface/Shop/shop_owner.png";
    look.moneyBar = "Interface/Shop/money_bar.png";
    look.rowImage = "Interface/Shop/item_list_item_background.png";
    look.highlight = "Interface/Shop/item_select_background.png";
    look.modeButton = "Interface/Shop/item_buy_sell_button.png";
    look.modeButtonSelected = "Interface/Shop/item_buy_sell_button_selected.png";
    // Ten units wider than a row, so a touch can fall inside the view and still beside the rows;
    // rowAt() turns that away by its own width check.
    look.listWidth = 355;
    look.statusTransition = engine::Transition::fade(0.3);
    look.saveWhenLeft = true;
    return look;
}

constexpr const char* kCashSound = "Village/store_cash.wav";

}  // namespace

ShopScene::ShopScene(engine::Node* caller, const GameRefs& refs) : ServiceScene(caller, refs, shopLook()) {}

std::shared_ptr<engine::Scene> ShopScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<ShopScene> ShopScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<ShopScene> layer(new ShopScene(caller, refs));
    // The tag has to be set before buildService(). The mode button comes after it, because
    // buildService() resets the mode that the button's picture and label are taken from.
    layer->setTag(kScreenTag);
    layer->buildService(MESSAGE_TYPE_SHOP_WELCOME);
    layer->drawModeButton();
    return layer;
}

int ShopScene::rowCount() const {
    if (mode_) {
        return refs_.user == nullptr ? 0 : static_cast<int>(refs_.user->getUserInventory().getItemList().size());
    }
    return refs_.itemList == nullptr ? 0 : CShopTrade::shopItemCount(*refs_.itemList);
}

// Finds the item behind a row in the current mode, or null when there is none. In sell mode the
// pointer leads into the bag itself, so it should be used at once and not kept across a trade.
const CItem* ShopScene::itemOfRow(int index) const {
    if (mode_) {
        if (refs_.user == nullptr || index < 0) {
            return nullptr;
        }
        const CUserHasItemList& bag = refs_.user->getUserInventory().getItemList();
        return index < static_cast<int>(bag.size()) ? &bag[static_cast<std::size_t>(index)] : nullptr;
    }
    return refs_.itemList == nullptr ? nullptr : CShopTrade::shopItemByOrder(*refs_.itemList, index);
}

// Gives the id the row had when it was drawn, which may differ from what the bag or stock holds
// now; -1 means no such row or no item in it.
int ShopScene::shownItemID(int row) const {
    return row >= 0 && row < static_cast<int>(shownIDs_.size()) ? shownIDs_[static_cast<std::size_t>(row)] : -1;
}

void ShopScene::drawRow(engine::Node* row, int index) {
    // Relies on drawList() drawing the rows in order from 0. An empty list never gets here and
    // leaves the old ids standing, but isRowCurrent() then refuses every row before they are read.
    if (index == 0) {
        shownIDs_.clear();
    }
    const CItem* item = itemOfRow(index);
    // A missing item is noted as -1 rather than skipped, so that position i in shownIDs_ always
    // belongs to row i.
    shownIDs_.push_back(item == nullptr ? -1 : item->getID());
    if (item == nullptr) {
        return;
    }
    if (auto picture = getItemImage(*item)) {
        picture->setAnchorPoint({0, 0.5f});
        picture->setPosition(7, kRowHeight / 2);
        row->addChild(picture, 10, kPictureTag);
    }
    auto name = engine::Label::create(item->getName(), "Font/30px.fnt");
    name->setAnchorPoint({0, 0});
    name->setPosition(53, 17);
    row->addChild(name, 10, kNameTag);
    const int price = mode_ ? CShopTrade::sellPrice(item->getCost()) : item->getCost();
    auto amount = engine::Label::create(std::to_string(price), "Font/20px.fnt");
    amount->setAnchorPoint({0, 0});
    amount->setPosition(53, 5);
    row->addChild(amount, 10, kPriceTag);
    // 2 design units right of the price (the row is stretched with the list).
    auto currency = engine::Label::create("G", "Font/20px.fnt");
    currency->setColor({255, 153, 0});
    currency->setAnchorPoint({0, 0});
    // Two units after the measured end of the price: an amount 24 wide puts the G at 53 + 24 + 2 =
    // 79.
    currency->setPosition(53 + amount->getContentSize().width + 2, 5);
    row->addChild(currency, 10, kCurrencyTag);
}

void ShopScene::setMessageAreaByItem(int index) {
    if (index < 0) {
        showMessage(MESSAGE_TYPE_SHOP_ASK);
        return;
    }
    if (mode_) {
        showMessage(MESSAGE_TYPE_SHOP_SELL_ASK);
        return;
    }
    const CItem* item = itemOfRow(index);
    showMessage(MESSAGE_TYPE_SHOP_BUY_ASK, item == nullptr ? "" : item->getEffectDescription());
}

// In buy mode gold is checked before the question is asked, so a player who cannot pay sees the
// refusal at once. Selling has no such condition and always asks.
bool ShopScene::onSecondTouch(int index) {
    if (mode_) {
        drawItemSellLayer(index);
        return true;
    }
    const CItem* item = itemOfRow(index);
    if (item == nullptr || refs_.user == nullptr) {
        return false;
    }
    if (!CShopTrade::canAfford(*refs_.user, *item)) {
        showMessage(MESSAGE_TYPE_SHOP_NO_GOLD);
        return false;
    }
    drawItemBuyLayer(index);
    return true;
}

void ShopScene::drawItemBuyLayer(int row) {
    drawConfirmLayer(
        confirmLook("Shop", "Interface/Shop/item_buy_layer.png"), row,
        [this](engine::Button* b) { itemBuyOkButtonCallback(b); },
        [this](engine::Button* b) { itemBuyCancelButtonCallback(b); });
}

void ShopScene::drawItemSellLayer(int row) {
    drawConfirmLayer(
        confirmLook("Shop", "Interface/Shop/item_sell_layer.png"), row,
        [this](engine::Button* b) { itemSellOkButtonCallback(b); },
        [this](engine::Button* b) { itemSellCancelButtonCallback(b); });
}

// Ends a trade whose row no longer fits the data: the question closes and the list is drawn
// afresh, so the player chooses again from current rows. The selection goes first because
// drawList() keeps its index.
void ShopScene::refuseStaleRow() {
    closeConfirmLayer();
    clearSelection();
    drawList();
    setMessageAreaByItem(-1);
}

void ShopScene::itemBuyOkButtonCallback(engine::Button* sender) {
    // The confirming_ test makes an OK without an open question do nothing, so a second call after
    // the layer has closed cannot buy twice. The mode test keeps a row of the bag from being read
    // as a row of the stock.
    if (sender == nullptr || refs_.user == nullptr || refs_.itemList == nullptr || !confirming_ || mode_) {
        return;
    }
    const int row = sender->getTag();
    // A row that is no longer current is sent with id -1 instead of the id remembered for it.
    switch (CShopTrade::buy(*refs_.user, *refs_.itemList, row, isRowCurrent(row) ? shownItemID(row) : -1)) {
        // The rows come from the stock list and not from the bag, so they are not redrawn. The
        // selection stays too, and one more touch on the row asks about buying another.
        case CShopTrade::Outcome::Done:
            sound_.playSFX(kCashSound);
            drawUserHadMoney();
            showMessage(MESSAGE_TYPE_SHOP_BOUGHT);
            closeConfirmLayer();
            break;
        case CShopTrade::Outcome::BagFull:
            // The layer stays: the player closes it with cancel.
            showMessage(MESSAGE_TYPE_BAG_FULL);
            break;
        case CShopTrade::Outcome::NotEnoughGold:
            showMessage(MESSAGE_TYPE_SHOP_NO_GOLD);
            closeConfirmLayer();
            break;
        case CShopTrade::Outcome::RowGone:
            refuseStaleRow();
            break;
    }
}

void ShopScene::itemSellOkButtonCallback(engine::Button* sender) {
    if (sender == nullptr || refs_.user == nullptr || !confirming_ || !mode_) {
        return;
    }
    const int row = sender->getTag();
    // Any outcome other than a completed sale is treated as a stale row, so nothing is announced
    // and the list is rebuilt.
    if (CShopTrade::sell(*refs_.user, row, isRowCurrent(row) ? shownItemID(row) : -1) !=
        CShopTrade::Outcome::Done) {
        refuseStaleRow();
        return;
    }
    sound_.playSFX(kCashSound);
    drawUserHadMoney();
    showMessage(MESSAGE_TYPE_SHOP_SOLD);
    closeConfirmLayer();
    // The rows show the bag, which the sale has changed, so they must be rebuilt.
    drawList();
    // Set directly because the highlight went away with the old rows. If the index stayed, the
    // first touch on the new row in that place would count as the second and open the question.
    selection_ = -1;
}

// The selection survives a cancel, so a single touch on the same row asks again.
void ShopScene::itemBuyCancelButtonCallback(engine::Button*) { closeConfirmLayer(); }

void ShopScene::itemSellCancelButtonCallback(engine::Button*) { closeConfirmLayer(); }

void ShopScene::itemBuySellModeChangeCallback(engine::Button*) { modeChangeCallback(); }
