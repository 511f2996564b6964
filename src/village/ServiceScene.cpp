/*
 * Runs the part of a service screen that does not depend on what is sold: pictures, money bar,
 * scrolling rows, two-touch choice and question layer. buildService() draws the frame once, and
 * drawList() fills it by asking the derived class for rowCount() and drawRow(). A touch goes
 * through rowAt() to selectRow(), and a further touch on the same row goes to onSecondTouch(),
 * which may open the layer. While confirming_ is set, row touches, scrolling, the mode button and
 * the party bar are held back until closeConfirmLayer(). rows_, selection_ and mode_ belong
 * together, so whatever changes the mode or the rows must also drop the selection.
 */
#include "village/ServiceScene.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "combat/CTurnAction.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CancelBar.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CUser.h"
#include "village/StatusScene.h"
#include "village/VillageScene.h"

namespace {

constexpr const char* kCancelBar = "Interface/Combat/cancel_bar.png";
constexpr const char* kCancelBarSelected = "Interface/Combat/cancel_bar_selected.png";
constexpr float kSlideSeconds = 0.3f;
constexpr float kMoneyBarWidth = 105;
constexpr float kMoneyBarHeight = 37;
constexpr float kMoneyBarY = 63;
constexpr float kScrollDriftLimit = 15;  // design units the list may move before the selection is let go
constexpr float kGoldGap = 2;  // row units (the rows' container is stretched to the window)

}  // namespace

// Stores its arguments and draws nothing, because rowCount() and drawRow() are pure virtual and
// cannot be reached until the derived object exists. caller_ is a bare pointer that
// cancelBarCallback() uses at the very end, so the calling screen has to outlive this one.
ServiceScene::ServiceScene(engine::Node* caller, const GameRefs& refs, ServiceLook look)
    : caller_(caller), refs_(refs), look_(std::move(look)) {}

// The order matters. The state is reset first because rowCount() may depend on mode_, and
// settingBackground() must run before drawUserHadMoney(), which hangs its bar on the background
// and returns silently without it.
void ServiceScene::buildService(int welcomeMessage) {
    setTouchHandling(0, true);
    setBackKeyEnabled(true);
    confirming_ = false;
    mode_ = false;
    selection_ = -1;
    listPosition_ = {0, 0};
    settingBackground();
    settingCharactor();
    drawUserHadMoney();
    drawList();
    showMessage(welcomeMessage);
}

void ServiceScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    auto background = engine::Sprite::create(look_.background, engine::Rect(0, 0, 480, 320));
    // The background is stretched by separate x and y factors, and its children stretch with it.
    // The keeper and the money bar can therefore be placed in 480 x 320 units whatever the window
    // size.
    background->setAnchorPoint({0, 0});
    background->setScale(director.scaleX(), director.scaleY());
    auto keeper = engine::Sprite::create(look_.keeper, engine::Rect(0, 0, 480, 320));
    keeper->setPosition(240, 160);
    background->addChild(keeper);
    addChild(background, 0, kBackgroundTag);

    VillageScene::drawTopBars(this);

    // The cancel bar at the left edge, its middle at half the window height, sliding in.
    cancel_bar::draw(this, kCancelBar, kCancelBarSelected, {0, 0.5f}, {0, director.getWinSize().height / 2},
                     [this](engine::Button*) { cancelBarCallback(); });
}

void ServiceScene::settingCharactor() {
    drawCharactorBar(this, refs_.user, [this](engine::Button* sender) { charactorCallBack(sender); });
}

void ServiceScene::drawUserHadMoney() {
    auto* background = getChildByTag(kBackgroundTag);
    if (background == nullptr) {
        return;
    }
    // Looked up before the old bar is removed, since this is what tells a first drawing from a
    // later one. The first bar starts at x = -105, transparent, and slides in; a redraw after a
    // trade appears in place at once.
    const bool redraw = background->getChildByTag(kMoneyBarTag) != nullptr;
    background->removeChildByTag(kMoneyBarTag);

    auto bar = engine::Sprite::create(look_.moneyBar, engine::Rect(0, 0, kMoneyBarWidth, kMoneyBarHeight));
    bar->setAnchorPoint({0, 0});
    const int gold = refs_.user == nullptr ? 0 : refs_.user->getUserInventory().getGold();
    auto amount = engine::Label::create(std::to_string(gold), kFont20);
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition(9, kMoneyBarHeight / 2);
    bar->addChild(amount, 2, kMoneyLabelTag);
    if (redraw) {
        bar->setPosition(0, kMoneyBarY);
    } else {
        bar->setPosition(-kMoneyBarWidth, kMoneyBarY);
        bar->setOpacity(0);
        bar->runAction(
            engine::together(engine::moveTo(kSlideSeconds, {0, kMoneyBarY}), engine::fadeIn(kSlideSeconds)));
    }
    background->addChild(bar, 10, kMoneyBarTag);
}

// Builds a new list each time and scrolls it back to the top. The highlight disappears with the
// old rows but selection_ keeps its value, so a caller clears the selection before the call or
// resets the index after it.
void ServiceScene::drawList() {
    removeChildByTag(kListTag);
    // rows_ holds bare pointers to nodes owned by the list just removed, so it has to be emptied
    // together with that list.
    rows_.clear();

    engine::Director& director = engine::Director::get();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const int n = rowCount();
    // One pitch more than the rows need: row i sits at 49 * (n - i), which leaves an empty pitch
    // below the last one. With 10 rows the height is 539, row 0 is at 490 and row 9 at 49.
    const float listHeight = kRowPitch * static_cast<float>(n + 1);

    auto container = engine::Node::create();
    container->setAnchorPoint({0, 0});
    container->setScale(sx, sy);
    container->setContentSize({kRowWidth, listHeight});
    auto view = engine::ScrollView::create({look_.listWidth * sx, 221 * sy}, container);
    view->setAnchorPoint({0, 0});
    view->setPosition(std::floor(director.getWinSize().width - kRowWidth * sx), std::floor(58 * sy));
    view->setDirection(engine::ScrollView::Direction::Vertical);
    view->setScrollContentSize({kRowWidth * sx, listHeight * sy});
    // The first rows at the top of the view, measured in the rows' own vertical scale (on a screen
    // narrower than 3:2 it is not the screen scale): a row's pitch, its gap included, is layout points.
    const engine::Vec2 start(0, (-kRowPitch * static_cast<float>(n - 3) + 10) * sy);
    // With 10 rows the start is -333 in row units, so row 0 at 490 shows at 157 and its top edge
    // at 205 of the view's 221. The row count cancels out, so row 0 starts at 157 for a list of
    // any length.
    container->setPosition(start);
    listPosition_ = start;
    selectionAnchor_ = start;

    for (int i = 0; i < n; ++i) {
        auto row = engine::Sprite::create(look_.rowImage, engine::Rect(0, 0, kRowWidth, kRowHeight));
        row->setAnchorPoint({0, 0});
        row->setPosition(0, kRowPitch * static_cast<float>(n - i));
        container->addChild(row, 0, kRowTag + i);
        rows_.push_back(row.get());
        drawRow(row.get(), i);
    }
    // Attached after the loop, so a scroll callback cannot meet a half-filled rows_.
    view->setListener([this](engine::ScrollView* v) { onListScrolled(v); });
    addChild(view, 7, kListTag);
}

void ServiceScene::drawModeButton() {
    if (look_.modeButton.empty()) {
        return;
    }
    engine::Director& director = engine::Director::get();
    removeChildByTag(kModeButtonTag);
    auto menu = engine::Menu::create();
    // The two pictures swap roles in sell mode, so the button looks pressed for as long as that
    // mode lasts. The label names the mode now shown, not the one a press leads to.
    const std::string& normal = mode_ ? look_.modeButtonSelected : look_.modeButton;
    const std::string& pressed = mode_ ? look_.modeButton : look_.modeButtonSelected;
    auto button = engine::Button::create(normal, pressed, engine::Rect(0, 0, 71, 27),
                                         [this](engine::Button*) { modeChangeCallback(); });
    button->setAnchorPoint({0, 0});
    button->setScale(director.screenScale());
    button->setPosition(2 * director.scaleX(), 267 * director.scaleY());
    auto label = engine::Label::create(modeLabel(mode_), kFont20);
    label->setPosition(71.0f / 2, 27.0f / 2);
    button->addChild(label, 1, kModeLabelTag);
    menu->addChild(button, 0, kModeButtonTag);
    addChild(menu, 5, kModeButtonTag);
}

std::string ServiceScene::modeLabel(bool sellMode) const { return sellMode ? "sell" : "buy"; }

void ServiceScene::modeChangeCallback() {
    // The layer's question is about a row of the list shown: the mode stays until it is answered.
    if (confirming_) {
        return;
    }
    // The mode is flipped first because the button, the row count and the rows are all read from
    // it. The selection is cleared while rows_ still holds the old rows, as its index means
    // nothing in the other list.
    mode_ = !mode_;
    drawModeButton();
    clearSelection();
    drawList();
    setMessageAreaByItem(-1);
}

// Runs when the list moves. With a question open the container is put back where it last stood, so
// the row asked about stays in place; otherwise the new position is remembered for that purpose.
void ServiceScene::onListScrolled(engine::ScrollView* view) {
    engine::Node* container = view->getContainer();
    if (confirming_) {
        container->setPosition(listPosition_);
        return;
    }
    // The limit is in row units while the container's position is in window units, hence the
    // factor. At a vertical scale of 2 the selection is dropped once the list is more than 30 away
    // from where the row was picked.
    const float k = container->getScaleY();
    const float y = container->getPosition().y;
    if (selection_ >= 0 &&
        (y < selectionAnchor_.y - kScrollDriftLimit * k || y > selectionAnchor_.y + kScrollDriftLimit * k)) {
        clearSelection();
    }
    listPosition_ = container->getPosition();
}

engine::ScrollView* ServiceScene::listView() const {
    return dynamic_cast<engine::ScrollView*>(getChildByTag(kListTag));
}

// Turns a window point into a row index, or -1 when it hits none. The point is converted into the
// container's own space, so scrolling and stretching are already undone and plain row units can be
// compared.
int ServiceScene::rowAt(engine::Vec2 world) const {
    engine::ScrollView* view = listView();
    // Only the rows seen through the view can be touched.
    if (view == nullptr || !view->containsWorldPoint(world)) {
        return -1;
    }
    const engine::Vec2 local = view->getContainer()->convertToNodeSpace(world);
    if (local.x < 0 || local.x >= kRowWidth) {
        return -1;
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const float y = rows_[r]->getPosition().y;
        // Both edges are excluded and rows are 48 high on a pitch of 49, so a touch in the gap
        // belongs to no row. With 10 rows, row 0 takes heights between 490 and 538, and row 1
        // those between 441 and 489.
        if (local.y > y && local.y < y + kRowHeight) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

bool ServiceScene::onTouchBegan(const engine::Touch& touch) {
    if (rows_.empty() || confirming_ || problem_panel::isShown(this)) {
        return false;
    }
    const int r = rowAt(touch.location);
    if (r < 0) {
        return false;
    }
    // Only a touch on the row already selected counts as the second one. A touch on another row
    // moves the selection there and asks nothing.
    if (r == selection_) {
        return onSecondTouch(r);
    }
    selectRow(r);
    return true;
}

// Drops the old selection first, so at most one row is highlighted; an index outside the list
// therefore just clears. setMessageAreaByItem() runs before selection_ is set, so an override must
// use its argument and not getSelection().
void ServiceScene::selectRow(int index) {
    clearSelection();
    if (index < 0 || index >= static_cast<int>(rows_.size())) {
        return;
    }
    setMessageAreaByItem(index);
    selection_ = index;
    auto highlight = engine::Sprite::create(look_.highlight, engine::Rect(0, 0, kRowWidth, kRowHeight));
    highlight->setPosition(kRowWidth / 2, kRowHeight / 2);
    rows_[static_cast<std::size_t>(index)]->addChild(highlight, 0, kHighlightTag);
    if (engine::ScrollView* view = listView()) {
        // Scroll drift is measured from where the list stood when this row was picked, not from
        // the top of the list.
        selectionAnchor_ = view->getContainer()->getPosition();
    }
}

void ServiceScene::clearSelection() {
    // The range check covers an index left over from a longer list, since drawList() does not
    // touch selection_.
    if (selection_ >= 0 && selection_ < static_cast<int>(rows_.size())) {
        rows_[static_cast<std::size_t>(selection_)]->removeChildByTag(kHighlightTag);
    }
    selection_ = -1;
}

// Compares counts only: a bag of 5 items with one exchanged for another still passes. A screen
// that must know the row's content needs its own check, as ShopScene has with the ids it drew.
bool ServiceScene::isRowCurrent(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && static_cast<int>(rows_.size()) == rowCount();
}

void ServiceScene::drawConfirmLayer(const ConfirmLook& look, int row, engine::Button::Callback onOk,
                                    engine::Button::Callback onCancel) {
    if (row < 0) {
        return;
    }
    // A layer still open is replaced, so there is never more than one question on the screen.
    removeChildByTag(kConfirmLayerTag);
    confirming_ = true;
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto layer = engine::Sprite::create(look.image, engine::Rect(0, 0, look.size.width, look.size.height));
    layer->setScale(director.screenScale());
    layer->setPosition(window.width / 2, window.height / 2);

    const engine::Rect source(0, 0, look.buttonSize.width, look.buttonSize.height);
    auto menu = engine::Menu::create();
    auto ok = engine::Button::create(look.okImage, look.okSelected, source, std::move(onOk));
    ok->setPosition(look.okAt);
    // The OK button carries the row as its tag, which is how the handler learns what was asked
    // about. The cancel button needs no row and gets a fixed tag.
    menu->addChild(ok, 0, row);
    if (!onCancel) {
        onCancel = [this](engine::Button*) { closeConfirmLayer(); };
    }
    auto cancel = engine::Button::create(look.cancelImage, look.cancelSelected, source, std::move(onCancel));
    cancel->setPosition(look.cancelAt);
    menu->addChild(cancel, 0, kConfirmLayerTag + 1);
    layer->addChild(menu, 1);
    addChild(layer, 20, kConfirmLayerTag);
}

void ServiceScene::closeConfirmLayer() {
    confirming_ = false;
    removeChildByTag(kConfirmLayerTag);
}

int ServiceScene::confirmedRow(const engine::Button* ok, bool sellMode) {
    // A null button gives -1, which isRowCurrent() rejects, so it ends like a stale row: layer
    // closed and -1 returned. The caller then only has to stop.
    const int row = ok == nullptr ? -1 : ok->getTag();
    if (mode_ != sellMode || !isRowCurrent(row)) {
        closeConfirmLayer();
        return -1;
    }
    return row;
}

ConfirmLook ServiceScene::confirmLook(const std::string& folder, std::string image) {
    const std::string base = "Interface/" + folder + "/item_buy_";
    ConfirmLook look;
    look.image = std::move(image);
    look.okImage = base + "ok_button.png";
    look.okSelected = base + "ok_button_selected.png";
    look.cancelImage = base + "cancel_button.png";
    look.cancelSelected = base + "cancel_button_selected.png";
    return look;
}

void ServiceScene::saveProfile() {
    if (refs_.user != nullptr) {
        save_report::saveProfile(this, *refs_.user);
    }
}

void ServiceScene::showMessage(int type, const std::string& t1, const std::string& t2) {
    CMessageManager::setMessageLine(this, type, t1, t2, "", "", CTurnAction(), refs_.skillList, refs_.itemList);
}

void ServiceScene::cancelBarCallback() {
    if (look_.saveWhenLeft) {
        saveProfile();
    }
    // The calling screen drew its party bar before this visit, so its HP and MP are refreshed
    // here, ahead of the pop that brings it back.
    if (caller_ != nullptr && refs_.user != nullptr) {
        redrawCharactorHP(caller_, refs_.user);
        redrawCharactorMP(caller_, refs_.user);
    }
    engine::Director::get().popScene();
}

void ServiceScene::charactorCallBack(engine::Button* sender) {
    if (confirming_ || sender == nullptr) {
        return;
    }
    // Undoes the numbering of the party bar, whose entries are tagged upwards from kEntryTag: the
    // entry two above it stands for member 2.
    const int member = sender->getTag() - charactor_bar::kEntryTag;
    if (look_.saveWhenLeft) {
        saveProfile();
    }
    engine::Director::get().pushScene(StatusScene::scene(this, look_.background, member, refs_),
                                      look_.statusTransition);
}

// One press takes away one thing, the topmost first: the problem panel, then the question, and
// only then the screen itself. An open popup menu makes this handler do nothing.
void ServiceScene::onBackKey() {
    if (hasPopupMenu(this)) {
        return;
    }
    if (problem_panel::isShown(this)) {
        problem_panel::disappear(this);
        return;
    }
    if (confirming_) {
        closeConfirmLayer();
        return;
    }
    cancelBarCallback();
}

void ServiceScene::onBecameRunning() {
    // The first call is the screen's own appearance, which buildService() has already drawn. Each
    // later call means a screen above has gone, so the contents are rebuilt.
    if (!shownOnce_) {
        shownOnce_ = true;
        return;
    }
    onReturn();
}

void ServiceScene::onReturn() {
    // The screen above may have sold, dropped, used or equipped items, or changed the party.
    closeConfirmLayer();
    // Must come before drawList(), which would otherwise leave an old index pointing into the new
    // rows.
    clearSelection();
    drawUserHadMoney();
    drawList();
    settingCharactor();
    setMessageAreaByItem(-1);
}

CUser& ServiceScene::heroOf(const GameRefs& refs) {
    // One shared object for all callers without a hero, so anything written to it stays there for
    // the next one.
    static CUser nobody;
    return refs.user != nullptr ? *refs.user : nobody;
}

std::shared_ptr<engine::Label> ServiceScene::rowLabel(engine::Node* row, const std::string& text, const char* font,
                                                      float x, float y, int tag) {
    auto label = engine::Label::create(text, font);
    label->setAnchorPoint({0, 0});
    label->setPosition(x, y);
    row->addChild(label, 10, tag);
    return label;
}

void ServiceScene::rowName(engine::Node* row, const std::string& name) { rowLabel(row, name, kFont30, 21, 17, kRowNameTag); }

void ServiceScene::rowPrice(engine::Node* row, int price, float x) {
    auto amount = rowLabel(row, std::to_string(price), kFont20, x, 5, kRowPriceTag);
    // The G is placed by the measured width of the amount: a price at x = 53 that is 40 wide puts
    // it at 95. Its tag of -1 marks it as a label not meant to be looked up.
    rowLabel(row, "G", kFont20, x + amount->getContentSize().width + kGoldGap, 5, -1)->setColor(kGoldColour);
}
