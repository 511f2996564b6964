#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageType.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Color3.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Transition.h"
#include "frontend/engine/Vec2.h"
#include "frontend/flow/GameRefs.h"
#include "frontend/ui/soundManager.h"

class CUser;

namespace engine {
class Label;
class Node;
class ScrollView;
}  // namespace engine

// The frame every village service shares (the shop, the tavern, the hospital): the picture with its
// keeper, the hour and message bars, the party bar, the money bar, a vertically scrolling list of rows
// with a two-touch selection (a first touch selects and explains a row, a second touch on it asks
// for confirmation), the confirmation layer, the cancel bar and, for the screens with two lists, the
// mode button.
//
// How to use it:
//  1. Derive from ServiceScene and hand the constructor a ServiceLook (pictures, list width, how the
//     status screen is opened, whether leaving saves).
//  2. In create(): construct, then call buildService(welcome message type). It draws everything in
//     order and fills the list through rowCount() and drawRow(). Call drawModeButton() afterwards if
//     the screen has two modes.
//  3. Override rowCount(), drawRow(row, index), setMessageAreaByItem(index) (index -1: the screen's
//     ask text) and onSecondTouch(index): the confirmation check of a second touch on the selected
//     row; open the layer with drawConfirmLayer() and return true, or show the refusal and return
//     false. Optionally modeLabel(mode) for the mode button's text.
//  4. The layer's OK handler receives the OK button, whose tag is the row. Check the row with
//     isRowCurrent() (the list may be older than the data it shows), do the work, then call
//     closeConfirmLayer() (or keep it open for a refusal the player must cancel). drawList() rebuilds
//     the rows; clearSelection() takes the highlight away.
//  5. Whenever the screen becomes the running screen again (back from the status screen) the list is
//     rebuilt and the selection cleared (onReturn(), overridable), so a touch never acts on a row that
//     no longer matches the bag or the party.
// Tags follow the village's node tags: 0 background, 24/25/26 message lines and hour, 45 cancel bar,
// 46 + i party bar, 1000/1001 money bar and amount, 1101 list, 1110 + i rows, 2115 highlight,
// 2130 confirmation layer, 2140/2141 mode button and its label.
struct ServiceLook {
    std::string background;  // also handed to the status screen
    std::string keeper;
    std::string moneyBar;
    std::string rowImage;
    std::string highlight;
    std::string modeButton;          // empty: no mode button
    std::string modeButtonSelected;
    float listWidth = 345;           // design units of the scroll view's width
    engine::Transition statusTransition = engine::Transition::none();
    bool saveWhenLeft = true;        // save when popped and when the status screen covers it
};

// The confirmation layer of one screen: its picture and the OK and cancel buttons (positions in the
// layer's pixels, centres of the buttons).
struct ConfirmLook {
    std::string image;
    engine::Size size{332, 89};
    std::string okImage;
    std::string okSelected;
    std::string cancelImage;
    std::string cancelSelected;
    engine::Size buttonSize{116, 25};
    engine::Vec2 okAt{83, 25};
    engine::Vec2 cancelAt{249, 25};
};

class ServiceScene : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 0;
    static constexpr int kHourLabelTag = 26;
    static constexpr int kCancelBarTag = 45;
    static constexpr int kMoneyBarTag = 1000;
    static constexpr int kMoneyLabelTag = 1001;
    static constexpr int kListTag = 1101;
    static constexpr int kRowTag = 1110;
    static constexpr int kHighlightTag = 2115;
    static constexpr int kConfirmLayerTag = 2130;
    static constexpr int kModeButtonTag = 2140;
    static constexpr int kModeLabelTag = 2141;
    static constexpr float kRowWidth = 345;
    static constexpr float kRowHeight = 48;
    static constexpr float kRowPitch = 49;

    // State of the two-touch selection, for the screens and their tests.
    int getSelection() const { return selection_; }
    bool isConfirming() const { return confirming_; }
    bool isSellMode() const { return mode_; }
    int getRowCountShown() const { return static_cast<int>(rows_.size()); }

    // Skeleton handlers (public so tests and scripts can reach the same paths as a touch).
    virtual void cancelBarCallback();
    virtual void charactorCallBack(engine::Button* sender);
    void modeChangeCallback();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;
    void onBecameRunning() override;

protected:
    ServiceScene(engine::Node* caller, const GameRefs& refs, ServiceLook look);

    static constexpr const char* kFont20 = "Font/20px.fnt";
    static constexpr const char* kFont30 = "Font/30px.fnt";
    static constexpr engine::Color3 kGoldColour{255, 153, 0};
    static constexpr int kRowNameTag = 2110;
    static constexpr int kRowPriceTag = 2111;

    // The hero, or an empty one for a screen built without a party, so the screen stays safe.
    static CUser& heroOf(const GameRefs& refs);
    // Screens are built with every run-wide list; a missing one reads as empty so the screen stays safe.
    template <class List>
    static const List& listOf(const List* list) {
        static const List none;
        return list != nullptr ? *list : none;
    }
    // A label in a row: anchor (0, 0) at (x, y), depth 10, with its tag.
    static std::shared_ptr<engine::Label> rowLabel(engine::Node* row, const std::string& text, const char* font,
                                                   float x, float y, int tag);
    // The row's name on its upper line.
    static void rowName(engine::Node* row, const std::string& name);
    // A price on the row's lower line from x: the amount, then a gold "G" right after it.
    static void rowPrice(engine::Node* row, int price, float x);
    // The confirmation layer of the screen whose pictures are under Interface/<folder>/: its OK and
    // cancel buttons are the folder's item_buy_ok_button and item_buy_cancel_button.
    static ConfirmLook confirmLook(const std::string& folder, std::string image);

    // Builds the whole frame (screen tag must already be set): background, party bar, money bar, list,
    // then the welcome message.
    void buildService(int welcomeMessage);
    void settingBackground();
    void settingCharactor();
    void drawUserHadMoney();
    // Rebuilds the rows from rowCount() / drawRow(); the selection index is not changed.
    void drawList();
    void drawModeButton();

    // The rows of the current mode and what one row shows (row: the 345 x 48 row node, index from 0).
    virtual int rowCount() const = 0;
    virtual void drawRow(engine::Node* row, int index) = 0;
    virtual void setMessageAreaByItem(int index) = 0;
    // Second touch on the selected row: open the layer and return true, or refuse and return false.
    virtual bool onSecondTouch(int index) = 0;
    virtual std::string modeLabel(bool sellMode) const;
    // Back on top after a screen above was popped: rebuild and forget the selection.
    virtual void onReturn();

    void drawConfirmLayer(const ConfirmLook& look, int row, engine::Button::Callback onOk,
                          engine::Button::Callback onCancel = nullptr);
    void closeConfirmLayer();
    // The row an OK button of the layer answers for (its tag), when the screen is still in the mode the
    // question was asked in and the row still matches the data; otherwise the layer is closed and -1
    // returned.
    int confirmedRow(const engine::Button* ok, bool sellMode);
    void clearSelection();
    void selectRow(int index);
    // True when row is a row of the list shown and the list still has as many rows as the data.
    bool isRowCurrent(int row) const;
    // Saves through the shared save report (a failure opens the problem panel on this screen).
    void saveProfile();
    void showMessage(int type, const std::string& t1 = "", const std::string& t2 = "");

    engine::Node* caller_;
    GameRefs refs_;
    ServiceLook look_;
    soundManager sound_;
    std::vector<engine::Node*> rows_;
    int selection_ = -1;
    bool confirming_ = false;
    bool mode_ = false;  // false: buy / hire; true: sell / fire
    engine::Vec2 listPosition_;
    engine::Vec2 selectionAnchor_;

private:
    void onListScrolled(engine::ScrollView* view);
    int rowAt(engine::Vec2 world) const;
    engine::ScrollView* listView() const;
    bool shownOnce_ = false;
};
