#include "frontend/ui/PopupMenu.h"

#include <algorithm>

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

// The part of the panel's stone frame (x 70..410, y 70..250) the question may use: clear of the
// frame's rim and of the buttons, whose tops stand at y 130.
constexpr const char* kMessageFont = "Font/30px.fnt";
constexpr float kMessageMaxWidth = 320;
constexpr float kMessageTop = 244;
constexpr float kMessageBottom = 136;
constexpr float kLeastOneLineScale = 0.85f;
constexpr float kMessageCentreY = kPanelHeight - 100;  // where a one-line question stands

float textWidth(const std::string& line, const std::string& font) {
    return engine::Label::create(line, font)->getContentSize().width;
}

// A one-line question a little too wide is shrunk; one that would shrink further is broken at its
// spaces. A question already broken into lines keeps them (a single word too wide stays whole) and is
// shrunk with the rest.
std::string wrapMessage(const std::string& message, const std::string& font) {
    if (message.find('\n') != std::string::npos || textWidth(message, font) * kLeastOneLineScale <= kMessageMaxWidth) {
        return message;
    }
    std::string out;
    std::string current;
    std::size_t word = 0;
    while (word <= message.size()) {
        std::size_t space = message.find(' ', word);
        if (space == std::string::npos) {
            space = message.size();
        }
        const std::string piece = message.substr(word, space - word);
        const std::string joined = current.empty() ? piece : current + " " + piece;
        if (!current.empty() && textWidth(joined, font) > kMessageMaxWidth) {
            out += current + "\n";
            current = piece;
        } else {
            current = joined;
        }
        word = space + 1;
    }
    return out + current;
}

// Questions of several lines are centred on each other and shrunk, never cut, until they fit; the block
// stays as high as it can so a short question stands where it always has.
void fitMessage(engine::Label& text) {
    text.setAlignment(engine::Label::Align::Center);
    const engine::Size size = text.getContentSize();
    float scale = 1;
    if (size.width > kMessageMaxWidth) {
        scale = kMessageMaxWidth / size.width;
    }
    if (size.height * scale > kMessageTop - kMessageBottom) {
        scale = (kMessageTop - kMessageBottom) / size.height;
    }
    text.setScale(scale);
    const float half = size.height * scale / 2;
    text.setPosition(kPanelWidth / 2, std::min(kMessageCentreY, kMessageTop - half));
}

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
    if (screen == nullptr || hasPopupMenu(screen)) {
        return false;
    }
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto panel =
        engine::Sprite::create("Interface/Popup/popup_background.png", engine::Rect(0, 0, kPanelWidth, kPanelHeight));
    panel->setScale(director.scaleX(), director.scaleY());
    panel->setPosition(window.width / 2, window.height / 2);

    panel->addChild(popup_menu::makeTouchBlocker(popup_menu::kPopupBlockerPriority), 0);

    auto text = engine::Label::create(wrapMessage(message, kMessageFont), kMessageFont);
    fitMessage(*text);
    panel->addChild(text, 1);

    auto menu = engine::Menu::create();
    menu->setTouchHandling(popup_menu::kPopupButtonsPriority, true);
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
