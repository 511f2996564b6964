/*
 * Lets the player pick a dungeon and starts its run. An entry tap asks CDungeonMenu what may be
 * entered; an open dungeon is kept in selected_, the loading page goes up, and gotoNextScene
 * pushes floor 1 half a second later. leaving_ blocks the entry, party and cancel callbacks
 * meanwhile, and is cleared when the floor cannot be made or when this screen runs again after a
 * run. runStarted_ tells that return apart from the other times the screen becomes the running
 * one, such as its first showing.
 */
#include "village/DungeonSelectScene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "combat/CTurnAction.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CancelBar.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/Effects.h"
#include "model/CUser.h"
#include "village/CDungeonMenu.h"
#include "village/StatusScene.h"
#include "village/VillageScene.h"

namespace {

// These sizes are in the entry's own units, before the button is scaled to the screen; the labels
// are children of the button and share them.
constexpr float kEntryWidth = 334;
constexpr float kEntryHeight = 43;
constexpr int kLoadingPageDepth = 65532;
constexpr float kTitleX = 45;
constexpr float kRoom = 334 - 45 - 6;  // from the title's left to 6 short of the entry's right edge
constexpr float kGap = 3;
constexpr float kSmallestDescription = 0.5f;
constexpr float kSmallestTitle = 0.6f;

// One size for every title and one for every description, so the column reads evenly: the
// descriptions shrink first (to half size), then the titles (to 0.6), until each entry's title and
// description fit beside each other; what still does not fit is shortened with "..".
struct EntryScales {
    float title = 1;
    float description = 1;
};

// Takes unscaled widths. With title 150 and description 200, the description may be (283 - 3 -
// 150) / 200 = 0.65 and the title stays at 1. With 200 and 200 that would be 0.4, so the
// description stops at 0.5 and the title gets (280 - 100) / 200 = 0.9. The tightest entry decides
// for the whole column, and entries without a description set no limit.
EntryScales fitEntries(const std::vector<std::pair<float, float>>& widths) {  // title, description
    EntryScales k;
    for (const auto& [title, description] : widths) {
        if (description > 0) {
            // A title wider than 280 makes this negative, which leads to the second pass like any
            // other value below half size.
            k.description = std::min(k.description, (kRoom - kGap - title) / description);
        }
    }
    if (k.description >= kSmallestDescription) {
        return k;
    }
    k.description = kSmallestDescription;
    for (const auto& [title, description] : widths) {
        if (description > 0 && title > 0) {
            k.title = std::min(k.title, (kRoom - kGap - kSmallestDescription * description) / title);
        }
    }
    // A title of 400 beside a description of 200 would need 0.45 and is held at 0.6. The pair is
    // then too wide, which is why the caller still runs shortenToFit.
    k.title = std::max(k.title, kSmallestTitle);
    return k;
}

// The zero is fixed text, so the names come out right for one-digit numbers: "ds_menu_" and 3 give
// "Interface/DungeonSelect/ds_menu_03.png".
std::string entryImage(const char* kind, int n) {
    return std::string("Interface/DungeonSelect/") + kind + "0" + std::to_string(n) + ".png";
}

// Measures through the label itself, so each round sets the shorter text before the width is read
// again. Trailing spaces go with the letter: "Dark o" becomes "Dark..", not "Dark ..". A text that
// fits is left alone, and the loop ends at a bare ".." if nothing else fits.
void shortenToFit(engine::Label& description, float scale, float width) {
    std::string text = description.getString();
    while (!text.empty() && description.getContentSize().width * scale > width) {
        text.pop_back();
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        description.setString(text + "..");
    }
}

}  // namespace

std::shared_ptr<engine::Scene> DungeonSelectScene::scene(engine::Node* caller, const GameRefs& refs) {
    return engine::Scene::wrap(create(caller, refs));
}

std::shared_ptr<DungeonSelectScene> DungeonSelectScene::create(engine::Node* caller, const GameRefs& refs) {
    // Made with new because the constructor is private and make_shared could not reach it.
    std::shared_ptr<DungeonSelectScene> layer(new DungeonSelectScene(caller, refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    layer->build();
    return layer;
}

void DungeonSelectScene::build() {
    // Goes first because it draws the message lines, where the opening text set at the end of
    // build belongs.
    settingBackground();
    drawDungeonSelectMenu();
    settingCharactor();
    CMessageManager::setMessageLine(this, MESSAGE_TYPE_DUNGEON_SELECT, "", "", "", "", CTurnAction(), refs_.skillList,
                                    refs_.itemList);
}

void DungeonSelectScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const engine::Size window = director.getWinSize();

    auto background = engine::Sprite::create(kBackground, engine::Rect(0, 0, 480, 320));
    background->setAnchorPoint({0, 0});
    background->setScale(sx, sy);
    addChild(background, 0, kBackgroundTag);
    auto keeper = engine::Sprite::create("Interface/DungeonSelect/dungeon_select_npc.png", engine::Rect(0, 0, 480, 320));
    keeper->setPosition(240, 160);
    // As a child of the background the keeper takes over its scale, so its position stays in the
    // 480 x 320 units of the picture.
    background->addChild(keeper, 1);

    // The hour bar, the message bar, the two message lines and the hour label, as on the hub.
    VillageScene::drawTopBars(this);
    cancel_bar::draw(this, "Interface/Combat/cancel_bar.png", "Interface/Combat/cancel_bar_selected.png", {0, 0.5f},
                     {0, window.height / 2}, [this](engine::Button*) { cancelBarCallback(); });
}

// Works in two passes: the common scales depend on every entry's width, so all labels are made and
// measured before the first button is placed.
void DungeonSelectScene::drawDungeonSelectMenu() {
    engine::Director& director = engine::Director::get();
    const float s = director.screenScale();
    const float width = director.getWinSize().width;
    // Empty lists let the entries be worked out even when refs_ has no dungeon list or no user.
    const CDungeonList empty;
    const CClearDungeonList none;
    const std::vector<CDungeonMenu::Entry> entries = CDungeonMenu::entries(
        refs_.dungeonList == nullptr ? empty : *refs_.dungeonList,
        refs_.user == nullptr ? none : refs_.user->getClearDungeonList());

    std::vector<std::shared_ptr<engine::Label>> titles;
    std::vector<std::shared_ptr<engine::Label>> descriptions;
    std::vector<std::pair<float, float>> widths;
    for (const CDungeonMenu::Entry& shown : entries) {
        titles.push_back(engine::Label::create(shown.title, "Font/40px.fnt"));
        // A null label keeps the lists in step by index, and its width of 0 tells fitEntries to
        // pass over it.
        descriptions.push_back(shown.description.empty() ? nullptr
                                                         : engine::Label::create(shown.description, "Font/20px.fnt"));
        widths.emplace_back(titles.back()->getContentSize().width,
                            descriptions.back() ? descriptions.back()->getContentSize().width : 0.0f);
    }
    const EntryScales k = fitEntries(widths);

    // Clears an earlier menu, so this can be called again when the player comes back to choosing.
    removeChildByTag(kMenuTag);
    auto menu = engine::Menu::create();
    for (int n = 1; n <= CDungeonMenu::kEntryCount; ++n) {
        // Indexes the label lists without a check, so CDungeonMenu::entries has to return at least
        // kEntryCount entries.
        const std::size_t i = static_cast<std::size_t>(n - 1);
        auto button = engine::Button::create(entryImage("ds_menu_", n), entryImage("ds_menu_selected_", n),
                                             engine::Rect(0, 0, kEntryWidth, kEntryHeight),
                                             [this](engine::Button* b) { DungeonSelectMenuCallback(b); });
        button->setAnchorPoint({0, 0});
        button->setScale(s);
        // The right edge of each entry meets the window's right edge, and each entry sits one
        // height lower: the third is at 233 - 2 x 43 = 147, times s.
        button->setPosition(width - kEntryWidth * s, 233 * s - static_cast<float>(i) * kEntryHeight * s);

        engine::Label& title = *titles[i];
        title.setAnchorPoint({0, 0.5f});
        title.setScale(k.title);
        title.setPosition(kTitleX, kEntryHeight / 2 - 1);
        button->addChild(titles[i], 1, kTitleTag);
        if (descriptions[i]) {
            engine::Label& description = *descriptions[i];
            // Title width 200 at 0.9 puts the description at 45 + 180 + 3 = 228, leaving 328 - 228
            // = 100 for it, just what 200 at half size takes.
            const float left = kTitleX + widths[i].first * k.title + kGap;
            description.setColor({255, 153, 51});
            description.setAnchorPoint({0, 0});
            description.setScale(k.description);
            description.setPosition(left, 17);
            shortenToFit(description, k.description, kTitleX + kRoom - left);
            button->addChild(descriptions[i], 1, kDescriptionTag);
        }
        // The first entry gets 211, which is kFirstEntryTag; the callback subtracts that to get
        // back the index from 0.
        menu->addChild(button, 0, kMenuTag + n);
    }
    // The buttons already have their final places inside the menu, so the whole menu starts one
    // entry width to the right and slides to 0 while it fades in.
    menu->setPosition(kEntryWidth * s, 0);
    menu->setOpacity(0);
    menu->runAction(engine::together(engine::moveTo(0.3, {0, 0}), engine::fadeIn(0.3)));
    addChild(menu, 1, kMenuTag);
}

void DungeonSelectScene::disappearDungeonSelectMenu() { removeChildByTag(kMenuTag); }

void DungeonSelectScene::settingCharactor() {
    drawCharactorBar(this, refs_.user, [this](engine::Button* sender) { charactorCallBack(sender); });
}

void DungeonSelectScene::DungeonSelectMenuCallback(engine::Button* entry) {
    if (leaving_ || refs_.dungeonList == nullptr || refs_.user == nullptr) {
        return;
    }
    const CDungeon chosen =
        CDungeonMenu::dungeonToEnter(*refs_.dungeonList, refs_.user->getClearDungeonList(), entry->getTag() - kFirstEntryTag);
    // ID -1 means there is nothing to enter here. Only the message changes, and the menu stays
    // open for another choice.
    if (chosen.getID() == -1) {
        CMessageManager::setMessageLine(this, MESSAGE_TYPE_DUNGEON_LOCKED, "", "", "", "", CTurnAction(),
                                        refs_.skillList, refs_.itemList);
        return;
    }
    selected_ = chosen;
    disappearDungeonSelectMenu();
    leaving_ = true;
    drawLoadingPage();
    // The floor is set up after a delay instead of right here, so the loading page can be seen
    // before that work begins.
    runAction(engine::sequence(engine::delay(0.5), engine::call([this] { gotoNextScene(); })));
}

void DungeonSelectScene::charactorCallBack(engine::Button* sender) {
    if (leaving_) {
        return;
    }
    const int index = sender->getTag() - charactor_bar::kEntryTag;
    // The change is made on a copy because refs_ itself is handed to the floor later and must keep
    // its room events.
    GameRefs statusRefs = refs_;
    statusRefs.roomEventList = nullptr;  // the status screen of the village gets no room events
    engine::Director::get().pushScene(StatusScene::scene(this, kBackground, index, statusRefs),
                                      engine::Transition::fade(0.3));
}

void DungeonSelectScene::cancelBarCallback() {
    if (leaving_) {
        return;
    }
    // The caller's bars are brought up to date before this screen is popped, as the hero's HP and
    // MP may differ from what was drawn there.
    if (caller_ != nullptr && refs_.user != nullptr) {
        redrawCharactorHP(caller_, refs_.user);
        redrawCharactorMP(caller_, refs_.user);
    }
    engine::Director::get().popScene();
}

void DungeonSelectScene::onBackKey() { cancelBarCallback(); }

void DungeonSelectScene::drawLoadingPage() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    removeChildByTag(kLoadingPageTag);
    auto page = engine::Sprite::create("Interface/Loading/loading.png", engine::Rect(0, 0, 480, 320));
    page->setScale(director.scaleX(), director.scaleY());
    page->setPosition(window.width / 2, window.height / 2);
    loadingBarEffect(page.get(), {240, 160});
    addChild(page, kLoadingPageDepth, kLoadingPageTag);
}

void DungeonSelectScene::disappearLoadingPage() { removeChildByTag(kLoadingPageTag); }

void DungeonSelectScene::gotoNextScene() {
    // The floor receives caller_, not this screen, as its own caller.
    std::shared_ptr<engine::Scene> floor = DungeonScene::scene(caller_, selected_, 1, refs_);
    if (!floor) {
        // The floor could not be set up: back to choosing, nothing started.
        disappearLoadingPage();
        leaving_ = false;
        drawDungeonSelectMenu();
        return;
    }
    engine::Director::get().pushScene(floor, engine::Transition::fadeUp(0.5));
    // Set only when a floor was really pushed. leaving_ stays true beneath it until
    // onBecameRunning clears both.
    runStarted_ = true;
    disappearLoadingPage();
}

void DungeonSelectScene::onBecameRunning() {
    // Without a started run the menu is still in place, and drawing it again would replay its
    // slide.
    if (!runStarted_) {
        return;
    }
    runStarted_ = false;
    leaving_ = false;
    drawDungeonSelectMenu();
    CMessageManager::setMessageLine(this, MESSAGE_TYPE_DUNGEON_SELECT, "", "", "", "", CTurnAction(), refs_.skillList,
                                    refs_.itemList);
}
