#include "village/HospitalScene.h"

#include <string>

#include "core/MessageType.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "model/CHospitalItemList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

namespace {

constexpr const char* kFont20 = "Font/20px.fnt";
constexpr const char* kFont30 = "Font/30px.fnt";
constexpr engine::Color3 kGoldColour{255, 153, 0};
constexpr int kNameTag = 2110;
constexpr int kPriceTag = 2111;
constexpr float kGoldGap = 2;  // row units (the rows' container is stretched to the window)

ServiceLook hospitalLook() {
    ServiceLook look;
    look.background = HospitalScene::kBackground;
    look.keeper = "Interface/Hospital/shop_owner.png";
    look.moneyBar = "Interface/Hospital/money_bar.png";
    look.rowImage = "Interface/Hospital/item_list_item_background.png";
    look.highlight = "Interface/Hospital/item_select_background.png";
    look.listWidth = 345;
    look.statusTransition = engine::Transition::none();
    look.saveWhenLeft = true;
    return look;
}

ConfirmLook layerLook() {
    ConfirmLook look;
    look.image = "Interface/Hospital/item_buy_layer.png";
    look.size = {332, 89};
    look.okImage = "Interface/Hospital/item_buy_ok_button.png";
    look.okSelected = "Interface/Hospital/item_buy_ok_button_selected.png";
    look.cancelImage = "Interface/Hospital/item_buy_cancel_button.png";
    look.cancelSelected = "Interface/Hospital/item_buy_cancel_button_selected.png";
    look.okAt = {83, 25};
    look.cancelAt = {249, 25};
    return look;
}

// Screens are built with every run-wide list; these stand in for a missing one so the screen stays safe.
const CHospitalItemList& servicesOf(const GameRefs& refs) {
    static const CHospitalItemList none;
    return refs.hospitalItemList != nullptr ? *refs.hospitalItemList : none;
}
const CStatusList& statusesOf(const GameRefs& refs) {
    static const CStatusList none;
    return refs.statusList != nullptr ? *refs.statusList : none;
}

}  // namespace

HospitalScene::HospitalScene(engine::Node* caller, const GameRefs& refs)
    : ServiceScene(caller, refs, hospitalLook()), hospital_(heroOf(refs), servicesOf(refs), statusesOf(refs)) {}

std::shared_ptr<engine::Scene> HospitalScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<HospitalScene> HospitalScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<HospitalScene> layer(new HospitalScene(caller, refs));
    layer->setTag(kScreenTag);
    layer->buildService(MESSAGE_TYPE_HOSPITAL_WELCOME);
    return layer;
}

void HospitalScene::drawRow(engine::Node* row, int index) {
    const CHospitalItem* service = hospital_.row(index);
    if (service == nullptr) {
        return;
    }
    rowLabel(row, service->getName(), kFont30, 21, 17, kNameTag);
    auto price = rowLabel(row, std::to_string(hospital_.price(*service)), kFont20, 21, 5, kPriceTag);
    rowLabel(row, "G", kFont20, 21 + price->getContentSize().width + kGoldGap, 5, -1)->setColor(kGoldColour);
}

void HospitalScene::setMessageAreaByItem(int index) {
    const CHospitalItem* service = hospital_.row(index);
    if (index < 0 || service == nullptr) {
        showMessage(MESSAGE_TYPE_HOSPITAL_ASK);
        return;
    }
    showMessage(MESSAGE_TYPE_HOSPITAL_ITEM_ASK, service->getEffectDescription());
}

bool HospitalScene::onSecondTouch(int index) {
    switch (hospital_.check(index)) {
        case CHospital::Answer::Done: drawItemBuyLayer(index); return true;
        case CHospital::Answer::NotEnoughMoney: showMessage(MESSAGE_TYPE_HOSPITAL_NO_MONEY); return false;
        case CHospital::Answer::NobodyToRevive: changeMessageSmart(this, kNobodyToRevive); return false;
        case CHospital::Answer::NoSuchRow: return false;
    }
    return false;
}

void HospitalScene::drawItemBuyLayer(int row) {
    drawConfirmLayer(
        layerLook(), row, [this](engine::Button* ok) { itemBuyOkButtonCallback(ok); },
        [this](engine::Button* cancel) { itemBuyCancelButtonCallback(cancel); });
}

void HospitalScene::itemBuyCancelButtonCallback(engine::Button*) { closeConfirmLayer(); }

void HospitalScene::itemBuyOkButtonCallback(engine::Button* sender) {
    const int row = sender == nullptr ? -1 : sender->getTag();
    if (!isRowCurrent(row)) {
        closeConfirmLayer();
        return;
    }
    const CHospital::Answer answer = hospital_.buy(row);
    closeConfirmLayer();
    if (answer == CHospital::Answer::NotEnoughMoney) {
        showMessage(MESSAGE_TYPE_HOSPITAL_NO_MONEY);
        return;
    }
    if (answer == CHospital::Answer::NobodyToRevive) {
        changeMessageSmart(this, kNobodyToRevive);
        return;
    }
    if (answer != CHospital::Answer::Done) {
        return;
    }
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
    sound_.playSFX(kHealSound);
    drawUserHadMoney();
    // Prices change with deaths and revivals: the rows are drawn again where the player left them, and
    // the served row stays selected.
    const auto* view = dynamic_cast<engine::ScrollView*>(getChildByTag(kListTag));
    const bool wasScrolled = view != nullptr;
    const engine::Vec2 scrolled = wasScrolled ? view->getContentOffset() : engine::Vec2();
    clearSelection();
    drawItemList();
    if (auto* rebuilt = dynamic_cast<engine::ScrollView*>(getChildByTag(kListTag)); rebuilt != nullptr && wasScrolled) {
        rebuilt->setContentOffset(scrolled);
    }
    selectRow(row);
    showMessage(MESSAGE_TYPE_HOSPITAL_DONE);
}
