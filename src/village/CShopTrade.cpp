/*
 * Turns a touched shop or bag row into a purchase or a sale. Both trades match the row against the
 * item ID the player saw, and change the bag and the gold only after the last check has passed, so
 * a refused trade leaves the user as it was. Buy rows count the catalogue without its drop items,
 * while sell rows are plain bag positions.
 */
#include "village/CShopTrade.h"

#include "model/CItemList.h"
#include "model/CUser.h"
#include "model/ModelMath.h"

// The product is formed in 64 bits, so a large cost cannot overflow before the division. Cost 7
// gives 28 / 5 = 5.
int CShopTrade::sellPrice(int cost) {
    // Integer division truncates toward zero, as the integer part of a product does.
    return static_cast<int>(static_cast<long long>(cost) * 4 / 5);
}

int CShopTrade::shopItemCount(const CItemList& catalogue) { return catalogue.getShopItemCount(); }

const CItem* CShopTrade::shopItemByOrder(const CItemList& catalogue, int row) {
    if (row < 0) {
        return nullptr;
    }
    int seen = 0;
    for (const CItem& item : catalogue) {
        if (item.getIsDropItem()) {
            continue;
        }
        if (seen == row) {
            return &item;
        }
        ++seen;
    }
    return nullptr;
}

bool CShopTrade::canAfford(const CUser& user, const CItem& item) {
    return user.getUserInventory().getGold() >= item.getCost();
}

CShopTrade::Outcome CShopTrade::buy(CUser& user, const CItemList& catalogue, int row, int shownItemID) {
    const CItem* item = shopItemByOrder(catalogue, row);
    if (item == nullptr || item->getID() != shownItemID) {
        return Outcome::RowGone;
    }
    CInventory& bag = user.getUserInventory();
    if (!canAfford(user, *item)) {
        return Outcome::NotEnoughGold;
    }
    if (!bag.hasRoomFor(*item)) {
        return Outcome::BagFull;
    }
    CItem unit = *item;
    unit.setCount(1);
    unit.setEquipCharactor(-1);
    bag.insertItem(CUserHasItem(-1, unit));
    bag.setGold(saturatingAdd(bag.getGold(), -static_cast<long long>(item->getCost())));
    return Outcome::Done;
}

CShopTrade::Outcome CShopTrade::sell(CUser& user, int row, int shownItemID) {
    CInventory& bag = user.getUserInventory();
    if (row < 0 || row >= static_cast<int>(bag.getItemList().size())) {
        return Outcome::RowGone;
    }
    // Copied before the removal, which may erase the entry: the cost is still needed for the gold
    // afterwards.
    const CItem sold = bag.getItemList()[static_cast<std::size_t>(row)];
    if (sold.getID() != shownItemID) {
        return Outcome::RowGone;
    }
    bag.removeItemByOrder(row, 1);
    bag.setGold(saturatingAdd(bag.getGold(), sellPrice(sold.getCost())));
    return Outcome::Done;
}
