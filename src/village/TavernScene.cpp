/*
 * Lets the player hire companions and dismiss them again, with CTavern deciding what is allowed
 * and this class drawing and reporting the result. isSellMode() chooses between the two lists, and
 * so between hire price and refund, throughout. A second touch on a row first asks CTavern for a
 * check and opens a confirm layer only if it passes; the OK button then carries out the hire or
 * dismissal, whose answer is examined again. After a success the profile is saved before the money
 * and party displays are redrawn.
 */
#include "village/TavernScene.h"

#include <cstdio>
#include <string>

#include "frontend/engine/Director.h"
#include "core/MessageType.h"
#include "frontend/engine/Label.h"
#include "frontend/ui/CharactorBar.h"
#include "model/CUser.h"
#include "model/Occupation.h"
#include "village/VillageScene.h"

namespace {

constexpr int kClassTag = 2112;
constexpr int kLevelTag = 2113;
// The gap between the class and the price, in row units: the rows sit in a container already
// stretched to the window, so it scales with it.
constexpr float kPriceGap = 15;

// Leaving does not save, so any new action here that changes the user must call saveProfile
// itself, as both OK handlers do.
ServiceLook tavernLook() {
    ServiceLook look;
    look.background = TavernScene::kBackground;
    look.keeper = "Interface/Tavern/tavern_owner.png";
    look.moneyBar = "Interface/Tavern/money_bar.png";
    look.rowImage = "Interface/Tavern/charactor_list_item_background.png";
    look.highlight = "Interface/Tavern/charactor_select_background.png";
    look.modeButton = "Interface/Tavern/item_buy_sell_button.png";
    look.modeButtonSelected = "Interface/Tavern/item_buy_sell_button_selected.png";
    look.listWidth = 345;
    look.statusTransition = engine::Transition::none();
    look.saveWhenLeft = false;  // every hire and dismissal has saved already
    return look;
}

}  // namespace

TavernScene::TavernScene(engine::Node* caller, const GameRefs& refs)
    : ServiceScene(caller, refs, tavernLook()), tavern_(heroOf(refs), listOf(refs.charactorList)) {}

std::shared_ptr<engine::Scene> TavernScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<TavernScene> TavernScene::create(engine::Node* caller, const GameRefs& refs) {
    std::shared_ptr<TavernScene> layer(new TavernScene(caller, refs));
    layer->setTag(kScreenTag);
    // Built after construction rather than in the constructor, because virtual calls reach this
    // class's overrides, such as rowCount and drawRow, only once the object is complete.
    layer->buildService(MESSAGE_TYPE_TAVERN_WELCOME);
    layer->drawModeButton();
    return layer;
}

// The same index means a different companion in each mode, so a row number must not be carried
// over from one mode to the other.
int TavernScene::rowCount() const { return isSellMode() ? tavern_.fireRowCount() : tavern_.hireRowCount(); }

const CCharactor* TavernScene::rowCompanion(int index) const {
    return isSellMode() ? tavern_.fireRow(index) : tavern_.hireRow(index);
}

void TavernScene::drawRow(engine::Node* row, int index) {
    const CCharactor* companion = rowCompanion(index);
    if (companion == nullptr) {
        return;
    }
    rowName(row, companion->getName());
    char level[24];
    // The level is padded to two places: 7 gives "lev. 7" and 12 gives "lev.12", which keeps short
    // levels lined up.
    std::snprintf(level, sizeof level, "lev.%2d", companion->getLevel());
    rowLabel(row, level, kFont20, 21, 5, kLevelTag)->setColor(kGoldColour);
    auto job = rowLabel(row, getOccupationName(companion->getJob()), kFont20, 96, 5, kClassTag);
    const int price = isSellMode() ? tavern_.fireRefund(index) : tavern_.hirePrice(index);
    // The price starts after the class name, whatever its length: a label 40 wide puts it at 96 +
    // 40 + 15 = 151.
    rowPrice(row, price, 96 + job->getContentSize().width + kPriceGap);
}

void TavernScene::setMessageAreaByItem(int index) {
    // A negative index means no row is chosen; it gets the tavern's general question, as does a
    // row without a companion.
    const CCharactor* companion = index < 0 ? nullptr : rowCompanion(index);
    if (companion == nullptr) {
        showMessage(MESSAGE_TYPE_TAVERN_ASK);
        return;
    }
    if (isSellMode()) {
        showMessage(MESSAGE_TYPE_TAVERN_FIRE_ASK);
        return;
    }
    char level[64];
    // snprintf cuts an overlong class name at the buffer's end instead of writing past it.
    std::snprintf(level, sizeof level, "lv.%d %s", companion->getLevel(), getOccupationName(companion->getJob()));
    showMessage(MESSAGE_TYPE_TAVERN_HIRE_ASK, level, companion->getName());
}

// Returns true only when a confirm layer was opened. Lack of money is explained to the player; any
// other refusal just returns false.
bool TavernScene::onSecondTouch(int index) {
    const CTavern::Answer answer = isSellMode() ? tavern_.checkFire(index) : tavern_.checkHire(index);
    if (answer == CTavern::Answer::NotEnoughMoney) {
        showMessage(MESSAGE_TYPE_TAVERN_NO_MONEY);
        return false;
    }
    if (answer != CTavern::Answer::Done) {
        return false;
    }
    if (isSellMode()) {
        drawItemSellLayer(index);
    } else {
        drawItemBuyLayer(index);
    }
    return true;
}

void TavernScene::drawItemBuyLayer(int row) {
    drawConfirmLayer(confirmLook("Tavern", "Interface/Tavern/item_buy_layer.png"), row,
                     [this](engine::Button* ok) { charactorBuyOkButtonCallback(ok); },
                     [this](engine::Button* cancel) { charactorBuyCancelButtonCallback(cancel); });
}

void TavernScene::drawItemSellLayer(int row) {
    // The dismissal's picture is larger, its buttons at a third and two thirds of its width.
    ConfirmLook look = confirmLook("Tavern", "Interface/Tavern/item_sell_layer.png");
    look.size = {400, 120};
    // The buttons land at about 133.3 and 266.7, mirrored around the centre at 200. A new width
    // has to be changed in all three lines.
    look.okAt = {400.0f / 3, 35};
    look.cancelAt = {400 - 400.0f / 3, 35};
    drawConfirmLayer(
        look, row, [this](engine::Button* ok) { charactorSellOkButtonCallback(ok); },
        [this](engine::Button* cancel) { charactorSellCancelButtonCallback(cancel); });
}

void TavernScene::charactorBuyCancelButtonCallback(engine::Button*) { closeConfirmLayer(); }
void TavernScene::charactorSellCancelButtonCallback(engine::Button*) { closeConfirmLayer(); }

void TavernScene::charactorBuyOkButtonCallback(engine::Button* sender) {
    // The flag names the mode the layer belongs to, false for hiring and true for dismissing. A
    // negative row means there is nothing to carry out.
    const int row = confirmedRow(sender, false);
    if (row < 0) {
        return;
    }
    // Hiring gives its own answer even though onSecondTouch has checked already, so each refusal
    // is handled here too, before anything is saved or redrawn.
    switch (tavern_.hire(row)) {
        case CTavern::Answer::PartyFull:
            // The layer stays open: the player answers it with cancel.
            showMessage(MESSAGE_TYPE_PARTY_FULL);
            return;
        case CTavern::Answer::NotEnoughMoney:
            showMessage(MESSAGE_TYPE_TAVERN_NO_MONEY);
            closeConfirmLayer();
            return;
        case CTavern::Answer::NoSuchRow:
            closeConfirmLayer();
            return;
        case CTavern::Answer::Done: break;
    }
    // The companion and the payment are both in memory: one save holds the whole hire.
    closeConfirmLayer();
    saveProfile();
    sound_.playSFX(kHireSound);
    drawUserHadMoney();
    settingCharactor();
    showMessage(MESSAGE_TYPE_TAVERN_HIRED);
}

void TavernScene::charactorSellOkButtonCallback(engine::Button* sender) {
    const int slot = confirmedRow(sender, true);
    if (slot < 0) {
        return;
    }
    const CTavern::Answer answer = tavern_.fire(slot);
    // Closes whatever the answer was, unlike hiring, where a full party leaves the layer open. The
    // answer is taken first because the slot comes from that layer's button.
    closeConfirmLayer();
    if (answer == CTavern::Answer::NotEnoughMoney) {
        showMessage(MESSAGE_TYPE_TAVERN_NO_MONEY);
        return;
    }
    if (answer != CTavern::Answer::Done) {
        return;
    }
    // Refund, moved companions and their renumbered pieces are all in memory: one save.
    saveProfile();
    sound_.playSFX(kFireSound);
    drawUserHadMoney();
    settingCharactor();
    // Dismissing moves companions, so the selected index could now point at a different one. It is
    // cleared before the list is drawn again.
    clearSelection();
    drawCharactorList();
    showMessage(MESSAGE_TYPE_TAVERN_FIRED);
}

void TavernScene::cancelBarCallback() {
    // The village's party display is refreshed before the base class leaves, so hires and
    // dismissals show there on return. For any other caller the cast gives null and this step is
    // skipped.
    if (auto* hub = dynamic_cast<VillageScene*>(caller_)) {
        hub->settingCharactor();
    }
    ServiceScene::cancelBarCallback();
}
