/*
 * Runs the start of a game: the start menu, the overwrite question, the name bar, the loading page
 * and the jump to the first game screen. Continue goes straight to startLoading(), while a new
 * game first passes the name check and startNewGame(). After a short delay loadDatabase() reads
 * the catalogues, then the profile, and gotoNextScene() pushes the screen the session names.
 * started_, nameInputShown_ and problem_ decide which touches and keys count at each stage. The
 * session lives in this layer and later screens point into it, so the layer must stay on the stack
 * beneath them.
 */
#include "frontend/flow/LoginScene.h"

#include <vector>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/CallFunction.h"
#include "frontend/engine/Delay.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/MoveTo.h"
#include "frontend/engine/Sequence.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TextField.h"
#include "frontend/flow/FlowLayout.h"
#include "frontend/flow/FlowWidgets.h"
#include "frontend/flow/GameSettings.h"
#include "frontend/flow/JobSelectScene.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/flow/SettingScene.h"
#include "frontend/flow/TutorialScene.h"
#include "frontend/ui/PopupMenu.h"
#include "village/VillageScene.h"

namespace {

constexpr const char* kStartMenu = "Interface/StartMenu/";

std::string startMenuImage(const char* name) { return std::string(kStartMenu) + name + ".png"; }

// An image button of the start menu pictures ("<name>.png" / "<name>_selected.png"), lower-left at (x, y).
std::shared_ptr<engine::Button> menuButton(const char* name, float x, float y, int tag, engine::Button::Callback cb) {
    auto button =
        engine::Button::create(startMenuImage(name), std::string(kStartMenu) + name + "_selected.png", std::move(cb));
    button->setAnchorPoint({0, 0});
    button->setPosition(x, y);
    button->setTag(tag);
    return button;
}

// A sequence of actions.
engine::ActionPtr after(double seconds, engine::ActionPtr then) {
    // The delay comes first: after(0.5, x) starts x half a second after the sequence is run.
    return std::make_shared<engine::Sequence>(
        std::vector<engine::ActionPtr>{std::make_shared<engine::Delay>(seconds), std::move(then)});
}

}  // namespace

// The session takes both directories from the director, so the director must exist before this
// screen is created.
LoginScene::LoginScene()
    : session_(CDatabaseLoader::directorySource(engine::Director::get().files().assetRoot()),
               engine::Director::get().files().writableDirectory()) {}

std::shared_ptr<engine::Scene> LoginScene::scene() { return engine::Scene::wrap(create()); }

std::shared_ptr<LoginScene> LoginScene::create() {
    // Plain new, because the constructor is private and std::make_shared could not call it.
    std::shared_ptr<LoginScene> layer(new LoginScene());
    layer->build();
    return layer;
}

LoginScene::~LoginScene() {
    // The hook points at this screen: it must not outlive it.
    if (engine::Director::exists() && engine::Director::get().backgroundHook) {
        engine::Director::get().backgroundHook = nullptr;
    }
}

void LoginScene::build() {
    game_settings::applyToAudio();
    setTouchHandling(0, true);
    setBackKeyEnabled(true);
    started_ = false;
    nameInputShown_ = false;
    problem_ = Problem::None;

    auto background = engine::Sprite::create(startMenuImage("title_background"));
    flow_layout::fillWindow(*background);
    addChild(background, 0, kBackgroundTag);

    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto nameBar = engine::Sprite::create(startMenuImage("title_game_name_bar"));
    nameBar->setScale(director.scaleX(), director.scaleY());
    // Starts just below the middle of the window; after 0.1 s it rises to 40 scaled points below
    // the top edge.
    nameBar->setPosition(window.width / 2, window.height / 2 - 10 * director.scaleY());
    nameBar->runAction(after(0.1, std::make_shared<engine::MoveTo>(
                                      0.5, engine::Vec2(window.width / 2, window.height - 40 * director.scaleY()))));
    addChild(nameBar, 1, kGameNameBarTag);

    drawStartMenu(true);
    drawSettingsButton();
}

void LoginScene::drawSettingsButton() {
    engine::Director& director = engine::Director::get();
    // One factor for both directions, so the gear keeps its shape, unlike the start menu buttons,
    // which stretch with the background.
    const float s = director.screenScale();
    const engine::Size window = director.getWinSize();
    auto menu = engine::Menu::create();
    auto button = engine::Button::create("Interface/Setting/settings_button.png",
                                         "Interface/Setting/settings_button_selected.png",
                                         [this](engine::Button* b) { settingsCallback(b); });
    button->setAnchorPoint({1, 0});
    button->setScale(s);
    // The anchor is the lower right corner, which leaves a margin of 6 scaled points: in a window
    // 960 wide with s = 2 the corner lies at (948, 12).
    button->setPosition(window.width - 6 * s, 6 * s);
    menu->addChild(button, 0, kSettingsTag);
    addChild(menu, 2, kSettingsMenuTag);
}

void LoginScene::settingsCallback(engine::Button*) {
    // Not once a game is starting, nor under a question or a panel.
    if (started_ || problem_ != Problem::None || hasPopupMenu(this) || engine::Director::get().isInTransition()) {
        return;
    }
    if (engine::TextField* field = nameField()) {
        // The name bar may be open. This layer stays alive under the settings screen, so without
        // this the field would keep the keyboard there.
        field->detachKeyboard();
    }
    engine::Director::get().pushScene(SettingScene::scene(startMenuImage("title_background")),
                                      engine::Transition::fade(0.5));
}

// Runs from the director's backgroundHook, whatever screen is showing at the time. The layer
// itself is the fallback when there is no running screen to carry the panel.
void LoginScene::saveInBackground() {
    engine::Scene* running = engine::Director::get().getRunningScene();
    engine::Node* screen = running != nullptr && running->screen() != nullptr ? running->screen() : this;
    // The panel goes into a holder of its own, so it cannot clash with the screen's own tags.
    engine::Node* holder = screen->getChildByTag(kBackgroundSaveHolderTag);
    if (holder == nullptr) {
        auto made = engine::Node::create();
        screen->addChild(made, kBackgroundSaveHolderTag, kBackgroundSaveHolderTag);
        holder = made.get();
    }
    if (save_report::saveProfile(holder, session_.getUser()).isOk()) {
        // A save that works also takes away the panel left by an earlier failure.
        problem_panel::disappear(holder);
    }
}

// Draws the menu to suit the stored data: Continue above New Game when a profile exists, otherwise
// New Game alone at a height between the two (130, between 162 and 105). Any earlier menu is
// removed first, so the menu can be drawn again after that has changed.
void LoginScene::drawStartMenu(bool slideIn) {
    removeChildByTag(kMenuTag);
    engine::Director& director = engine::Director::get();
    auto menu = engine::Menu::create();
    // The buttons stand on the background, so they stretch with it.
    auto place = [&](std::shared_ptr<engine::Button> button) {
        // menuButton() leaves the position in layout coordinates; it is read here and replaced by
        // the window position. The button's own tag is passed on so that it can be found in the
        // menu.
        const engine::Vec2 at = button->getPosition();
        button->setPosition(flow_layout::toWindow(at.x, at.y));
        button->setScale(director.scaleX(), director.scaleY());
        menu->addChild(button, 0, button->getTag());
    };
    if (isExistUserData()) {
        place(menuButton("login_continue_button", 136, 162, kContinueTag,
                         [this](engine::Button* b) { menuContinueCallback(b); }));
        place(menuButton("login_new_game_button", 136, 105, kNewGameTag,
                         [this](engine::Button* b) { menuNewGameCallback(b); }));
    } else {
        place(menuButton("login_new_game_button", 136, 130, kNewGameTag,
                         [this](engine::Button* b) { menuNewGameCallback(b); }));
    }
    if (slideIn) {
        // Starts one window height below its place and rises to (0, 0), where the buttons stand as
        // placed above.
        menu->setPosition(0, -director.getWinSize().height);
        menu->runAction(after(0.1, std::make_shared<engine::MoveTo>(0.7, engine::Vec2(0, 0))));
    }
    addChild(menu, 2, kMenuTag);
}

void LoginScene::menuContinueCallback(engine::Button*) {
    if (started_ || problem_ != Problem::None) {
        return;
    }
    removeChildByTag(kMenuTag);
    // Set before loading begins: the load itself runs half a second later, and until then another
    // start, the settings and the back key must be refused.
    started_ = true;
    startLoading();
}

// Without stored data the name bar opens at once. With it, the overwrite question comes first, and
// the guard keeps a second question from being stacked on the first.
void LoginScene::menuNewGameCallback(engine::Button*) {
    if (started_ || nameInputShown_ || getChildByTag(kReallyNewTag) != nullptr) {
        return;
    }
    if (!isExistUserData()) {
        removeChildByTag(kMenuTag);
        drawInputNameBar();
        return;
    }
    engine::Director& director = engine::Director::get();
    if (engine::Node* menu = getChildByTag(kMenuTag)) {
        menu->stopAllActions();  // the slide-in may still run
        // The menu is moved out of sight rather than removed, so that answering No can bring it
        // back by resetting its position. A slide-in still running would pull it back up under the
        // question.
        menu->setPosition(0, -director.getWinSize().height);
    }
    auto question = engine::Sprite::create(startMenuImage("login_really_new_msg_background"));
    question->setAnchorPoint({0, 0});
    question->setScale(director.scaleX(), director.scaleY());
    question->setPosition(flow_layout::toWindow(79, 108));
    auto buttons = engine::Menu::create();
    // These positions are in the question picture's own pixels. The picture is already scaled, so
    // toWindow() must not be applied again.
    buttons->addChild(menuButton("login_really_new_msg_yes_button", 43, 18, kYesTag,
                                 [this](engine::Button* b) { newMegYesCallback(b); }),
                      0, kYesTag);
    buttons->addChild(menuButton("login_really_new_msg_no_button", 167, 18, kNoTag,
                                 [this](engine::Button* b) { newMegNoCallback(b); }),
                      0, kNoTag);
    question->addChild(buttons, 1, kReallyNewMenuTag);
    addChild(question, 3, kReallyNewTag);
}

// Yes only opens the name bar. Nothing is written until menuStartCallback() has accepted a name.
void LoginScene::newMegYesCallback(engine::Button*) {
    removeChildByTag(kReallyNewTag);
    removeChildByTag(kMenuTag);
    drawInputNameBar();
}

void LoginScene::newMegNoCallback(engine::Button*) {
    removeChildByTag(kReallyNewTag);
    if (engine::Node* menu = getChildByTag(kMenuTag)) {
        menu->setPosition(0, 0);
    }
}

void LoginScene::drawInputNameBar() {
    if (nameInputShown_) {
        return;
    }
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto bar = engine::Sprite::create(startMenuImage("login_input_user_name_bar"));
    bar->setScale(director.scaleX(), director.scaleY());
    bar->setPosition(window.width / 2, window.height / 2 - 15 * director.scaleY());
    // The bar is placed, scaled and added to the layer before its field is set up, because
    // userNameFieldSetting() converts bar positions to window points and needs the final
    // placement.
    addChild(bar, 3, kNameBarTag);
    nameInputShown_ = true;
    userNameFieldSetting(bar.get());
}

void LoginScene::userNameFieldSetting(engine::Node* bar) {
    auto field = engine::TextField::create("input name.", "Helvetica", 20);
    field->setColor({0, 0, 0});
    field->setAnchorPoint({0, 0.5f});
    field->setPosition(79, 83);
    // The filter looks at the text already in the field, not at what is being inserted. Which
    // characters are allowed is judged later, by checkName() when Start is pressed.
    field->setInsertFilter([](engine::TextField* f, const std::string&) {
        return CTitleSession::acceptsAnotherCharacter(f->getString());
    });
    bar->addChild(field, 1, kNameFieldTag);

    // The touch rectangle, 227 x 27 in the bar's pixels, lies over the field's box.
    const engine::Vec2 lowerLeft = bar->convertToWorldSpace({79, 83 - 27.0f / 2});
    const engine::Vec2 upperRight = bar->convertToWorldSpace({79 + 227.0f, 83 + 27.0f / 2});
    nameFieldRect_ = engine::Rect(lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y);

    auto menu = engine::Menu::create();
    menu->addChild(menuButton("start_button", 103, 32, kStartTag, [this](engine::Button* b) { menuStartCallback(b); }),
                   0, kStartTag);
    bar->addChild(menu, 1, kNameMenuTag);
}

// Null while there is no name bar, so callers must check; the cast also gives null if the tagged
// child is not a text field.
engine::TextField* LoginScene::nameField() const {
    engine::Node* bar = getChildByTag(kNameBarTag);
    return bar == nullptr ? nullptr : dynamic_cast<engine::TextField*>(bar->getChildByTag(kNameFieldTag));
}

void LoginScene::menuStartCallback(engine::Button*) {
    if (started_) {
        return;
    }
    engine::Node* bar = getChildByTag(kNameBarTag);
    engine::TextField* field = nameField();
    if (bar == nullptr || field == nullptr) {
        return;
    }
    // The picture from the last try goes first, so a corrected name shows no old error and two
    // pictures never overlap.
    bar->removeChildByTag(kNameErrorTag);
    const std::string name = field->getString();
    const CTitleSession::NameCheck check = CTitleSession::checkName(name);
    if (check != CTitleSession::NameCheck::Ok) {
        auto error = engine::Sprite::create(
            startMenuImage(check == CTitleSession::NameCheck::Empty ? "login_fill_blank" : "login_alphabet_or_num"));
        error->setAnchorPoint({0, 0});
        error->setPosition(86, 111);
        bar->addChild(error, 2, kNameErrorTag);
        return;
    }
    // From here touches no longer reach the field and Start is refused. The flag also stays set
    // when the write fails, and showProblem() takes over.
    started_ = true;
    field->detachKeyboard();
    const CFileResult written = session_.startNewGame(name);
    if (!written) {
        showProblem(Problem::Write, written);
        return;
    }
    nameInputShown_ = false;
    startLoading();
}

// The load runs in one go on this thread and holds up drawing. The half second lets the loading
// page appear first.
void LoginScene::startLoading() {
    drawLoadingPage();
    runAction(after(0.5, std::make_shared<engine::CallFunction>([this] { loadDatabase(); })));
}

void LoginScene::drawLoadingPage() {
    removeChildByTag(kLoadingPageTag);
    auto page = engine::Sprite::create("Interface/Loading/loading.png");
    flow_layout::fillWindow(*page);
    flow_widgets::addLoadingIndicator(*page);
    addChild(page, kLoadingPageDepth, kLoadingPageTag);
}

void LoginScene::disappearLoadingPage() { removeChildByTag(kLoadingPageTag); }

// The catalogues come before the profile, and a failure stops the chain at that step with its own
// kind of problem. The next screen is opened only when both have been read.
void LoginScene::loadDatabase() {
    const CFileResult loaded = session_.loadDatabase();
    if (!loaded) {
        showProblem(Problem::Database, loaded);
        return;
    }
    if (loadPlayerInfo(ProfileGeneration::Current)) {
        gotoNextScene();
    }
}

// Reads the current profile or its backup. A failure is already shown to the player when this
// returns false, so the caller only has to stop. The two cases are kept apart as Save and Backup,
// because the buttons on the panel depend on the problem.
bool LoginScene::loadPlayerInfo(ProfileGeneration which) {
    const CFileResult loaded = session_.loadPlayerInfo(which);
    if (!loaded) {
        showProblem(which == ProfileGeneration::Current ? Problem::Save : Problem::Backup, loaded);
        return false;
    }
    return true;
}

void LoginScene::gotoNextScene() {
    disappearLoadingPage();
    // This pointer and the list addresses below lead into session_, a member of this layer, and
    // are valid only as long as the layer lives.
    CUser* user = &session_.getUser();
    CGameDatabase& db = session_.getDatabase();
    std::shared_ptr<engine::Scene> next;
    switch (session_.nextScreen()) {
        case CTitleSession::NextScreen::JobSelect:
            next = JobSelectScene::scene(user, &db.charactorList, &db.dropItemList, &db.expTable, &db.itemList,
                                         &db.monsterList, &db.skillList, &db.skillHasEffectList, &db.statusList,
                                         &db.roomEventList, &db.dungeonHasMonsterList, &db.dungeonList,
                                         &db.hospitalItemList);
            break;
        case CTitleSession::NextScreen::Tutorial:
            next = TutorialScene::scene(user, &db.charactorList, &db.dropItemList, &db.expTable, &db.itemList,
                                        &db.monsterList, &db.skillList, &db.skillHasEffectList, &db.statusList,
                                        &db.roomEventList, &db.dungeonHasMonsterList, &db.dungeonList,
                                        &db.hospitalItemList);
            break;
        case CTitleSession::NextScreen::Village:
            next = VillageScene::scene(user, &db.charactorList, &db.dropItemList, &db.expTable, &db.itemList,
                                       &db.monsterList, &db.skillList, &db.skillHasEffectList, &db.statusList,
                                       &db.roomEventList, &db.dungeonHasMonsterList, &db.dungeonList,
                                       &db.hospitalItemList);
            break;
    }
    // From here on a hero is in play: going to the background saves it. Only a profile that was
    // loaded or newly written gets here, so a damaged save the player has not replaced is never
    // written over.
    engine::Director::get().backgroundHook = [this] { saveInBackground(); };
    // Pushed, not replaced: this layer has to remain on the stack, since the next screen uses its
    // session and the hook above holds a bare this.
    engine::Director::get().pushScene(next, engine::Transition::fade(0.7));
}

bool LoginScene::onTouchBegan(const engine::Touch&) { return true; }

void LoginScene::onTouchEnded(const engine::Touch& touch) {
    // Touches matter only while the name bar is open and no game is starting. Inside the field's
    // rectangle they bring up the keyboard, elsewhere they put it away.
    if (!nameInputShown_ || started_) {
        return;
    }
    engine::TextField* field = nameField();
    if (field == nullptr) {
        return;
    }
    if (nameFieldRect_.containsPoint(touch.location)) {
        field->attachKeyboard();
    } else {
        field->detachKeyboard();
    }
}

void LoginScene::onBackKey() {
    // While a game is loading or running the key is ignored. With a problem panel up it works
    // although started_ may be set, so the player can still leave.
    if (started_ && problem_ == Problem::None) {
        return;
    }
    // One question at a time: pressing the key again leaves the open popup as it is.
    if (hasPopupMenu(this)) {
        return;
    }
    // The question covers the name bar: typing must not go on into the field under it.
    if (engine::TextField* field = nameField()) {
        field->detachKeyboard();
    }
    drawPopupMenuTwo(
        this, "really want exit this game?", "Yes", "No", [this](engine::Button* b) { exitYesCallback(b); },
        [this](engine::Button* b) { popupMenuNoCallback(b); });
}

void LoginScene::exitYesCallback(engine::Button*) { engine::Director::get().end(); }

// Only closes the question. The keyboard stays away until the name field is touched again.
void LoginScene::popupMenuNoCallback(engine::Button*) { disappearPopupMenu(this); }
