/*
 * Fits the hospital's treatments into the service screen it derives from, which supplies the list,
 * the selection and the confirm layer, while CHospital decides prices and refusals. A second touch
 * opens the confirm layer only when check answers Done. Its OK button then calls buy, whose answer
 * is handled afresh, and a purchase redraws the hero's bars, the money and the list.
 */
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

// A free function, because the base class needs the finished look before any member of
// HospitalScene exists.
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

}  // namespace

HospitalScene::HospitalScene(engine::Node* caller, const GameRefs& refs)
    : ServiceScene(caller, refs, hospitalLook()),
      hospital_(heroOf(refs), listOf(refs.hospitalItemList), listOf(refs.statusList)) {}

std::shared_ptr<engine::Scene> HospitalScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<HospitalScene> HospitalScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<HospitalScene> layer(new HospitalScene(caller, refs));
    layer->setTag(kScreenTag);
    // Called once the object is complete: from the base constructor, virtual calls would not reach
    // the versions defined in this class.
    layer->buildService(MESSAGE_TYPE_HOSPITAL_WELCOME);
    return layer;
}

void HospitalScene::drawRow(engine::Node* row, int index) {
    const CHospitalItem* service = hospital_.row(index);
    if (service == nullptr) {
        return;
    }
    rowName(row, service->getName());
    // The price is asked of hospital_ and not of the item, since it moves with the state of the
    // party.
    rowPrice(row, hospital_.price(*service), 21);
}

void HospitalScene::setMessageAreaByItem(int index) {
    const CHospitalItem* service = hospital_.row(index);
    // A negative index stands for no selection and brings back the general question.
    if (index < 0 || service == nullptr) {
        showMessage(MESSAGE_TYPE_HOSPITAL_ASK);
        return;
    }
    showMessage(MESSAGE_TYPE_HOSPITAL_ITEM_ASK, service->getEffectDescription());
}

// Returns true only when the confirm layer was opened; each refusal gives false, and an unknown
// row does so without a message.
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
        confirmLook("Hospital", "Interface/Hospital/item_buy_layer.png"), row, [this](engine::Button* ok) { itemBuyOkButtonCallback(ok); },
        [this](engine::Button* cancel) { itemBuyCancelButtonCallback(cancel); });
}

void HospitalScene::itemBuyCancelButtonCallback(engine::Button*) { closeConfirmLayer(); }

void HospitalScene::itemBuyOkButtonCallback(engine::Button* sender) {
    const int row = confirmedRow(sender, false);
    // A negative row means there is nothing to confirm, so neither the purchase nor the closing of
    // the layer is run.
    if (row < 0) {
        return;
    }
    const CHospital::Answer answer = hospital_.buy(row);
    // The layer closes whatever the answer was, so a refusal message is not left behind an open
    // confirmation.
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
    // The offset is copied out because drawItemList builds the list anew: the old view must not be
    // used after it, and the new one is looked up by the same tag.
    const engine::Vec2 scrolled = wasScrolled ? view->getContentOffset() : engine::Vec2();
    clearSelection();
    drawItemList();
    if (auto* rebuilt = dynamic_cast<engine::ScrollView*>(getChildByTag(kListTag)); rebuilt != nullptr && wasScrolled) {
        rebuilt->setContentOffset(scrolled);
    }
    selectRow(row);
    // Shown last, so that no message from selecting the row takes its place.
    showMessage(MESSAGE_TYPE_HOSPITAL_DONE);
}
