/*
 * Turns a file result into player wording and draws it as a panel over a given screen. saveFailed
 * maps the cause of a failed write to a few short lines; draw takes a finished wording, lays out
 * title, lines, wrapped details and a row of buttons in the 480 x 320 space of the popup picture,
 * and hangs it all on the screen under one tag. No other state is kept: disappear removes by that
 * tag, isShown looks for it, and draw clears it first, so a screen holds one panel at a time.
 */
#include "frontend/flow/ProblemPanel.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/FlowLayout.h"
#include "frontend/flow/FlowWidgets.h"
#include "frontend/ui/PopupMenu.h"

namespace {

constexpr float kPanelWidth = 480;             // pixels of the popup picture the panel is drawn on
constexpr float kTextWidth = 320;              // pixels of the stone face the text may use
constexpr std::size_t kDetailLineLength = 56;  // characters of the small font per line
constexpr std::size_t kMaxDetailLines = 4;
constexpr float kButtonY = 95;
constexpr float kLabelInset = 10;  // pixels kept free between a button's frame and its text, each side
constexpr int kDepth = 900;        // over the screen, under the yes/no popup

std::shared_ptr<engine::Label> centred(const std::string& text, const char* font, float y) {
    auto label = engine::Label::create(text, font);
    // The position is in the panel's own coordinates, so the label has to be added to the panel
    // and not to the screen.
    label->setPosition(kPanelWidth / 2, y);
    flow_widgets::fitWidth(*label, kTextWidth);
    return label;
}

// Button centres: three fill the stone face, fewer share the panel's width evenly.
std::vector<float> buttonCentres(std::size_t count) {
    if (count == 3) {
        // Even sharing would give 120, 240 and 360; these centres pull the outer two 10 pixels
        // inwards.
        return {130, 240, 350};
    }
    std::vector<float> centres;
    // Two buttons give a step of 480 / 3 = 160 and centres at 160 and 320; a single one lands at
    // 240. With a count of 0 the loop does not run and the list stays empty.
    const float step = kPanelWidth / static_cast<float>(count + 1);
    for (std::size_t i = 1; i <= count; ++i) {
        centres.push_back(step * static_cast<float>(i));
    }
    return centres;
}

}  // namespace

problem_panel::Wording problem_panel::saveFailed(const std::string& title, const CFileResult& result) {
    using Cause = CFileResult::Cause;
    switch (result.getCause()) {
        case Cause::DiskFull:
            return {title, {"The device is full.", "Free some space; the game saves again soon."}};
        case Cause::NoPermission:
            return {title, {"The game may not write into its save folder.", "Check the folder's permissions."}};
        case Cause::ReadOnly:
            return {title, {"The save folder is on a read-only disk.", "Make it writable, or use another folder."}};
        case Cause::NotAFolder:
            // This cause covers two opposite mix-ups, and the error number tells them apart:
            // EISDIR means a folder was found where a file was expected.
            if (result.getErrorNumber() == EISDIR) {
                return {title, {"A folder stands where a save file should be.", "Move it away, then try again."}};
            }
            return {title, {"A file stands where the save folder should be.", "Move it away, or use another folder."}};
        case Cause::Missing:
            return {title, {"The save folder is gone.", "Check that its disk is still there."}};
        case Cause::DiskError:
            return {title, {"The device failed while writing.", "Check the disk, then try again."}};
        case Cause::Content:
            return {title, {"The hero holds something a save cannot keep.", "Please report it with the details."}};
        case Cause::None:
            break;
    }
    // Reached when no cause is known; the text then relies on the details that draw prints under
    // it.
    return {title, {"The details below say why."}};
}

problem_panel::Wording problem_panel::saveFailed() { return saveFailed(kProgressSaveTitle, CFileResult()); }

problem_panel::Wording problem_panel::progressSaveFailed() { return saveFailed(); }

void problem_panel::draw(engine::Node* screen, const Wording& wording, const CFileResult& result,
                         const std::vector<Choice>& choices) {
    if (screen == nullptr) {
        return;
    }
    // The old panel has to go first, or two children would share kPanelTag and disappear could not
    // tell them apart.
    disappear(screen);
    auto panel = engine::Sprite::create("Interface/Popup/popup_background.png", engine::Rect(0, 0, 480, 320));
    flow_layout::fillWindow(*panel);
    // Takes the touches meant for the screen beneath. The menu below gets its own priority so that
    // its buttons still answer.
    panel->addChild(popup_menu::makeTouchBlocker(popup_menu::kPanelBlockerPriority), 0);
    auto title = centred(wording.title, "Font/20px.fnt", 228);
    title->setColor({255, 204, 102});
    panel->addChild(title, 1, kTitleTag);
    // Lines sit at 200, 187 and 174; a fourth would fall at 161 and run into the details, which
    // start at 162.
    float y = 200;
    for (const std::string& line : wording.lines) {
        panel->addChild(centred(line, "Font/10px.fnt", y), 1);
        y -= 13;
    }
    std::vector<std::string> detail = flow_widgets::wrapText("Details: " + result.describe(), kDetailLineLength);
    // Four lines end at 162 - 3 * 11 = 129, which leaves room above the buttons at 95; the rest of
    // a longer description is cut.
    if (detail.size() > kMaxDetailLines) {
        detail.resize(kMaxDetailLines);
    }
    y = 162;
    for (const std::string& line : detail) {
        auto label = centred(line, "Font/10px.fnt", y);
        label->setColor({190, 190, 170});
        panel->addChild(label, 1);
        y -= 11;
    }

    auto menu = engine::Menu::create();
    menu->setTouchHandling(popup_menu::kPanelButtonsPriority, true);
    const std::vector<float> centres = buttonCentres(choices.size());
    // Labels are collected because the common scale is known only after the last one has been
    // measured.
    std::vector<std::shared_ptr<engine::Label>> labels;
    // Starting at 1 means the scale can shrink a text but never enlarge it.
    float labelScale = 1;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto button = engine::Button::create("Interface/Popup/popup_button.png",
                                             "Interface/Popup/popup_button_selected.png", choices[i].callback);
        button->setPosition(centres[i], kButtonY);
        const engine::Size size = button->getContentSize();
        auto label = engine::Label::create(choices[i].text, "Font/20px.fnt");
        label->setPosition(size.width / 2, size.height / 2);
        const float width = label->getContentSize().width;
        // An empty text has no width; skipping it avoids a division by zero. Otherwise a 120 pixel
        // text on a 100 pixel button gives (100 - 20) / 120, about 0.67, and the smallest such
        // value wins.
        if (width > 0) {
            labelScale = std::min(labelScale, (size.width - 2 * kLabelInset) / width);
        }
        button->addChild(label, 1);
        labels.push_back(label);
        menu->addChild(button, 0, choices[i].tag);
    }
    // One text size for the row, so that the buttons read as one set.
    for (const auto& label : labels) {
        label->setScale(labelScale);
    }
    panel->addChild(menu, 2, kMenuTag);
    screen->addChild(panel, kDepth, kPanelTag);
}

// draw calls this on every screen it is given, so it has to do nothing when no panel is there.
void problem_panel::disappear(engine::Node* screen) {
    if (screen != nullptr) {
        screen->removeChildByTag(kPanelTag);
    }
}

bool problem_panel::isShown(const engine::Node* screen) {
    return screen != nullptr && screen->getChildByTag(kPanelTag) != nullptr;
}
