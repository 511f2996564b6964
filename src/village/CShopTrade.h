#pragma once

#include "model/CItem.h"

class CItemList;
class CUser;

// The shop's rules: which catalogue items it sells, what a row costs and what one purchase or one sale
// does to the bag and the gold. Gold is whole numbers: a sale pays 80 % of the cost with the fraction
// dropped (cost 5 sells for 4, cost 1 for nothing), and sums saturate at the int range instead of
// wrapping, as loaded numbers do.
class CShopTrade {
public:
    enum class Outcome {
        Done,           // bought or sold
        NotEnoughGold,  // the hero's gold is below the price
        BagFull,        // 30 entries and the item cannot join a stack already in the bag
        RowGone,        // the row no longer matches the list it was touched in (the bag changed meanwhile)
    };

    // Gold a sale pays for an item of that cost: the integer part of 80 % of it.
    static int sellPrice(int cost);

    // The items sold in the shop (not drop-only), in catalogue order.
    static int shopItemCount(const CItemList& catalogue);
    // The row-th of them; null outside the list.
    static const CItem* shopItemByOrder(const CItemList& catalogue, int row);

    // The check of a second touch on a buy row: the hero can pay for it (gold equal to the cost is enough).
    static bool canAfford(const CUser& user, const CItem& item);

    // One unit of the row-th shop item into the bag and its cost out of the gold. shownItemID is the
    // item the row showed when it was touched; a row that shows another item now is refused.
    static Outcome buy(CUser& user, const CItemList& catalogue, int row, int shownItemID);
    // One unit of the row-th bag entry sold. shownItemID as above: a bag changed since the list was
    // drawn (an entry sold, dropped or used elsewhere) never sells a different entry.
    static Outcome sell(CUser& user, int row, int shownItemID);
};
