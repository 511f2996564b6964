// The start screen's answer to a game data or save file it could not read: what happened in
// player words, the file and line for a bug report, and the ways on.
#include <string>
#include <vector>

#include "frontend/engine/Button.h"
#include "frontend/engine/CallFunction.h"
#include "frontend/engine/Delay.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sequence.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/FlowLayout.h"
#include "frontend/flow/FlowWidgets.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/ui/PopupMenu.h"

namespace {

constexpr float kPanelWidth = 480;             // pixels of the popup picture the panel is drawn on
constexpr float kTextWidth = 320;              // pixels of the stone face the text may use
constexpr std::size_t kDetailLineLength = 56;  // characters of the small font per line
constexpr std::size_t kMaxDetailLines = 4;

struct Wording {
    std::string title;
    std::vector<std::string> lines;
};

struct Choice {
    std::string text;
    int tag;
    engine::Button::Callback callback;
};

std::shared_ptr<engine::Label> centred(const std::string& text, const char* font, float y) {
    auto label = engine::Label::create(text, font);
    label->setPosition(kPanelWidth / 2, y);
    flow_widgets::fitWidth(*label, kTextWidth);
    return label;
}

}  // namespace

void LoginScene::showProblem(Problem problem, const CFileResult& result) {
    disappearLoadingPage();
    removeChildByTag(kProblemTag);
    problem_ = problem;
    const bool backup = session_.hasBackup();

    Wording wording;
    switch (problem) {
        case Problem::Database:
            wording = {"The game data could not be loaded.",
                       {"A file the game needs is missing or damaged.", "Reinstalling the game should repair it."}};
            break;
        case Problem::Save:
            if (backup) {
                wording = {"Your saved game could not be read.",
                           {"You can go on from the save before it,", "or start a new game instead."}};
            } else {
                wording = {"Your saved game could not be read.",
                           {"There is no older save to go back to.", "You can start a new game instead."}};
            }
            break;
        case Problem::Backup:
            wording = {"The older save could not be read either.",
                       {"You can start a new game instead.", "Both saves stay on the device until then."}};
            break;
        case Problem::Write:
            wording = {"Your new game could not be saved.",
                       {"Please check that the device has free space,", "then try again."}};
            break;
        case Problem::None:
            return;
    }

    std::vector<Choice> choices;
    auto quit = Choice{"Quit", kQuitTag, [this](engine::Button* b) { exitYesCallback(b); }};
    auto newGame = Choice{"New game", kProblemNewGameTag, [this](engine::Button* b) { problemNewGameCallback(b); }};
    switch (problem) {
        case Problem::Database:
            choices = {quit};
            break;
        case Problem::Save:
            if (backup) {
                choices.push_back(
                    {"Use backup", kUseBackupTag, [this](engine::Button* b) { problemUseBackupCallback(b); }});
            }
            choices.push_back(newGame);
            choices.push_back(quit);
            break;
        case Problem::Backup:
            choices = {newGame, quit};
            break;
        case Problem::Write:
            choices = {{"OK", kOkTag, [this](engine::Button* b) { problemOkCallback(b); }}};
            break;
        case Problem::None:
            break;
    }

    auto panel = engine::Sprite::create("Interface/Popup/popup_background.png", engine::Rect(0, 0, 480, 320));
    flow_layout::fillWindow(*panel);
    panel->addChild(popup_menu::makeTouchBlocker(popup_menu::kPanelBlockerPriority), 0);
    auto title = centred(wording.title, "Font/20px.fnt", 228);
    title->setColor({255, 204, 102});
    panel->addChild(title, 1, kProblemTitleTag);
    float y = 200;
    for (const std::string& line : wording.lines) {
        panel->addChild(centred(line, "Font/10px.fnt", y), 1);
        y -= 13;
    }
    std::vector<std::string> detail = flow_widgets::wrapText("Details: " + result.describe(), kDetailLineLength);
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
    const float step = kPanelWidth / static_cast<float>(choices.size() + 1);
    float x = step;
    if (choices.size() == 3) {
        x = 130;  // three buttons fill the stone face
    }
    for (const Choice& choice : choices) {
        auto button = engine::Button::create("Interface/Popup/popup_button.png",
                                             "Interface/Popup/popup_button_selected.png", choice.callback);
        button->setPosition(x, 95);
        auto label = engine::Label::create(choice.text, "Font/20px.fnt");
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        flow_widgets::fitWidth(*label, button->getContentSize().width - 10);
        button->addChild(label, 1);
        menu->addChild(button, 0, choice.tag);
        x += choices.size() == 3 ? 110 : step;
    }
    panel->addChild(menu, 2, kProblemMenuTag);
    addChild(panel, 900, kProblemTag);
}

void LoginScene::disappearProblem() {
    removeChildByTag(kProblemTag);
    problem_ = Problem::None;
}

void LoginScene::problemUseBackupCallback(engine::Button*) {
    if (problem_ != Problem::Save) {
        return;
    }
    disappearProblem();
    drawLoadingPage();
    runAction(std::make_shared<engine::Sequence>(std::vector<engine::ActionPtr>{
        std::make_shared<engine::Delay>(0.5), std::make_shared<engine::CallFunction>([this] {
            if (loadPlayerInfo(ProfileGeneration::Backup)) {
                gotoNextScene();
            }
        })}));
}

void LoginScene::problemNewGameCallback(engine::Button*) {
    if (problem_ != Problem::Save && problem_ != Problem::Backup) {
        return;
    }
    // Back to the menu, then the overwrite question: the unreadable save is replaced only after
    // the player said yes and started with a valid name.
    disappearProblem();
    started_ = false;
    drawStartMenu(false);
    menuNewGameCallback(nullptr);
}

void LoginScene::problemOkCallback(engine::Button*) {
    if (problem_ != Problem::Write) {
        return;
    }
    disappearProblem();
    started_ = false;  // the name bar is still there: try again
}
