#pragma once

#include <memory>
#include <vector>

#include "frontend/engine/Scene.h"
#include "village/ServiceScene.h"

class CItem;

// The shop (screen tag 3): in buy mode the catalogue items sold in shops, in sell mode the bag; one unit
// bought or sold at a time for the item's cost or 80 % of it. Built on the service-screen frame.
class ShopScene : public ServiceScene {
public:
    static constexpr int kScreenTag = 3;
    static constexpr const char* kBackground = "Interface/Shop/background.png";
    // Row contents.
    static constexpr int kNameTag = 2110;
    static constexpr int kPriceTag = 2111;
    static constexpr int kPictureTag = 2112;
    static constexpr int kCurrencyTag = 2113;

    // caller: the screen that pushed this one (its party bar is redrawn on return).
    static std::shared_ptr<engine::Scene> scene(engine::Node* caller, const GameRefs& refs);
    static std::shared_ptr<ShopScene> create(engine::Node* caller, const GameRefs& refs);

    void drawItemBuyLayer(int row);
    void drawItemSellLayer(int row);
    void itemBuyOkButtonCallback(engine::Button* sender);
    void itemBuyCancelButtonCallback(engine::Button* sender);
    void itemSellOkButtonCallback(engine::Button* sender);
    void itemSellCancelButtonCallback(engine::Button* sender);
    void itemBuySellModeChangeCallback(engine::Button* sender);
    void drawItemList() { drawList(); }
    const char* kindName() const override { return "ShopScene"; }

protected:
    int rowCount() const override;
    void drawRow(engine::Node* row, int index) override;
    void setMessageAreaByItem(int index) override;
    bool onSecondTouch(int index) override;

private:
    ShopScene(engine::Node* caller, const GameRefs& refs);
    // The item a row shows now (catalogue item in buy mode, bag entry in sell mode); null when none.
    const CItem* itemOfRow(int index) const;
    int shownItemID(int row) const;
    void refuseStaleRow();

    std::vector<int> shownIDs_;  // item id of every row as drawn
};
