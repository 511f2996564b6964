/*
 * Shows a yes/no question over a screen and holds back touches to what lies below. The popup's
 * presence under its tag is the only record that it is open: drawing tests for it and closing
 * removes it. The blocker and the menu are both children of the panel, so they come and go with
 * it.
 */
#include "frontend/ui/PopupMenu.h"

#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"

namespace {

constexpr float kPanelWidth = 480;  // pixels of the panel picture
constexpr float kPanelHeight = 320;
// The position of the touch is not looked at, so touches outside the panel picture are claimed as
// well.
class TouchBlocker : public engine::Node {
public:
    explicit TouchBlocker(int priority) { setTouchHandling(priority, true); }
    bool onTouchBegan(const engine::Touch&) override { return true; }
    const char* kindName() const override { return "TouchBlocker"; }
};

constexpr float kMessageMaxWidth = 320;  // pixels of the panel the question may use

// The height is fixed at 110, so the two buttons differ only in x, text, tag and callback.
std::shared_ptr<engine::Button> makeButton(const std::string& text, float x, int tag, engine::Button::Callback cb) {
    auto button = engine::Button::create("Interface/Popup/popup_button.png",
                                         "Interface/Popup/popup_button_selected.png", std::move(cb));
    button->setPosition(x, 110);
    auto label = engine::Label::create(text, "Font/20px.fnt");
    const engine::Size size = button->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label, 1);
    button->setTag(tag);
    return button;
}

}  // namespace

std::shared_ptr<engine::Node> popup_menu::makeTouchBlocker(int priority) {
    return std::make_shared<TouchBlocker>(priority);
}

bool hasPopupMenu(const engine::Node* screen) {
    return screen != nullptr && screen->getChildByTag(popup_menu::kPopupTag) != nullptr;
}

bool drawPopupMenuTwo(engine::Node* screen, const std::string& message, const std::string& yesText,
                      const std::string& noText, engine::Button::Callback onYes, engine::Button::Callback onNo) {
    // A refused call leaves the open popup and its callbacks untouched; the new callbacks are
    // dropped.
    if (screen == nullptr || hasPopupMenu(screen)) {
        return false;
    }
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto panel =
        engine::Sprite::create("Interface/Popup/popup_background.png", engine::Rect(0, 0, kPanelWidth, kPanelHeight));
    panel->setScale(director.scaleX(), director.scaleY());
    panel->setPosition(window.width / 2, window.height / 2);

    // The menu's priority below is one lower than the blocker's and so is asked first. With the
    // order reversed, the blocker would take the taps meant for the buttons.
    panel->addChild(popup_menu::makeTouchBlocker(popup_menu::kPopupBlockerPriority), 0);

    auto text = engine::Label::create(message, "Font/30px.fnt");
    text->setPosition(kPanelWidth / 2, kPanelHeight - 100);
    const float width = text->getContentSize().width;
    if (width > kMessageMaxWidth) {
        // A text 400 pixels wide is scaled by 0.8 to 320; shorter ones keep their size.
        text->setScale(kMessageMaxWidth / width);  // a long question still fits the panel
    }
    panel->addChild(text, 1);

    auto menu = engine::Menu::create();
    menu->setTouchHandling(popup_menu::kPopupButtonsPriority, true);
    // The buttons stand at a third and two thirds of the width, x = 160 and 320.
    menu->addChild(makeButton(yesText, kPanelWidth / 3, popup_menu::kYesTag, std::move(onYes)), 0, popup_menu::kYesTag);
    menu->addChild(makeButton(noText, kPanelWidth * 2 / 3, popup_menu::kNoTag, std::move(onNo)), 0, popup_menu::kNoTag);
    panel->addChild(menu, 2, popup_menu::kMenuTag);

    screen->addChild(panel, popup_menu::kPopupTag, popup_menu::kPopupTag);
    return true;
}

// The button callbacks are passed on without any closing step, so the screen calls this itself
// when an answer should end the popup.
void disappearPopupMenu(engine::Node* screen) {
    if (screen != nullptr) {
        screen->removeChildByTag(popup_menu::kPopupTag);
    }
}
