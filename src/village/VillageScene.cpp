/*
 * Builds the hub layer from tagged child nodes and sends its touches on to the screens pushed
 * above it. create draws the fixed parts and applies the passive statuses once, while onEnterHub
 * runs again on each return to save the profile and refresh the party bar and music. The three
 * callbacks that push a screen ignore touches during a transition, then hand over refs_, a copy of
 * it or just the background path. Tags tie it together: they decide which screen a button opens,
 * which node is replaced and where a status effect is shown.
 */
#include "village/VillageScene.h"

#include "combat/CStatusTicker.h"
#include "combat/CTurnAction.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/flow/SettingScene.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/Effects.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CUser.h"
#include "model/PartyRules.h"
#include "village/DungeonSelectScene.h"
#include "village/HospitalScene.h"
#include "village/ShopScene.h"
#include "village/StatusScene.h"
#include "village/TavernScene.h"

namespace {

// Sizes are in unscaled art units and are multiplied by the screen scale where used. The width is
// also the distance the menu slides.
constexpr float kMenuEntryWidth = 217;
constexpr float kMenuEntryHeight = 52;
// Times are in seconds: a menu drawn now starts to move after 0.5 and rests in place at 0.8.
constexpr double kMenuDelay = 0.5;
constexpr double kSlideSeconds = 0.3;
constexpr double kPushFade = 0.5;
constexpr float kStatusDelay = 0.2f;

}  // namespace

std::shared_ptr<engine::Scene> VillageScene::scene(CUser* user, CCharactorList* charactorList,
                                                   CDropItemList* dropItemList, CExpTable* expTable,
                                                   CItemList* itemList, CMonsterList* monsterList,
                                                   CSkillList* skillList, CSkillHasEffectList* skillHasEffectList,
                                                   CStatusList* statusList, CRoomEventList* roomEventList,
                                                   CDungeonHasMonsterList* dungeonHasMonsterList,
                                                   CDungeonList* dungeonList, CHospitalItemList* hospitalItemList) {
    // The braces fill GameRefs by position, so this order must follow the order GameRefs expects.
    return engine::Scene::wrap(
        create({user, charactorList, dropItemList, expTable, itemList, monsterList, skillList, skillHasEffectList,
                statusList, roomEventList, dungeonHasMonsterList, dungeonList, hospitalItemList}));
}

// The order matters in two places. settingBackground creates the message labels, so it runs before
// the welcome message is set; settingCharactor creates the bar entries that
// applyCharactorStatusies looks up by tag, and without them its effects would be skipped.
std::shared_ptr<VillageScene> VillageScene::create(const GameRefs& refs) {
    std::shared_ptr<VillageScene> layer(new VillageScene(refs));
    layer->setTag(kScreenTag);
    layer->setTouchHandling(0, true);
    layer->setBackKeyEnabled(true);
    layer->settingBackground();
    layer->drawVillageMenu();
    layer->drawSettingsButton();
    layer->settingCharactor();
    layer->applyCharactorStatusies();
    CMessageManager::setMessageLine(layer.get(), MESSAGE_TYPE_VILLAGE_WELCOME, "", "", "", "", CTurnAction(),
                                    refs.skillList, refs.itemList);
    return layer;
}

// Static and free of layer state, so another screen can pass itself in. The bars hang from the top
// edge by their upper left corners: the hour bar covers 0 to 90 and the message bar 90 to 480,
// which fills the 480-unit width of the background art.
void VillageScene::drawTopBars(engine::Node* screen) {
    engine::Director& director = engine::Director::get();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float top = director.getWinSize().height;
    auto hourBar = engine::Sprite::create("Interface/Dungeon/hour_bar.png", engine::Rect(0, 0, 90, 24));
    hourBar->setAnchorPoint({0, 1});
    hourBar->setScale(sx, sy);
    hourBar->setPosition(0, top);
    screen->addChild(hourBar, 5);
    auto messageBar = engine::Sprite::create("Interface/Dungeon/message_bar.png", engine::Rect(0, 0, 390, 40));
    messageBar->setAnchorPoint({0, 1});
    messageBar->setScale(sx, sy);
    messageBar->setPosition(90 * sx, top);
    screen->addChild(messageBar, 5);
    for (int line = 0; line < 2; ++line) {
        auto label = engine::Label::create(" ", "Font/20px.fnt");
        label->setAnchorPoint({0, 1});
        label->setScale(sx, sy);
        label->setPosition((90 + 15) * sx, top - (2 + 16 * static_cast<float>(line)) * sy);
        screen->addChild(label, 6, CMessageManager::kMessageLine1Tag + line);
    }
    // The hub is outside the dungeon's clock: the hour always reads 0 here.
    auto hour = engine::Label::create("  0", "Font/20px.fnt");
    hour->setColor({255, 204, 204});
    hour->setScale(director.screenScale());
    hour->setAnchorPoint({0, 1});
    hour->setPosition(6 * sx, top - 2 * sy);
    screen->addChild(hour, 6, kHourLabelTag);
}

// Creates the holder on first use and returns the same node afterwards. The layer owns it, so
// callers must not keep the pointer beyond the layer's life. The tag doubles as the z order, 900,
// which puts the panel above the bars and menus.
engine::Node* VillageScene::problemHolder() {
    if (engine::Node* holder = getChildByTag(kProblemHolderTag)) {
        return holder;
    }
    auto holder = engine::Node::create();
    addChild(holder, kProblemHolderTag, kProblemHolderTag);
    return holder.get();
}

void VillageScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    auto background = engine::Sprite::create(kBackground, engine::Rect(0, 0, 480, 320));
    background->setAnchorPoint({0, 0});
    background->setScale(director.scaleX(), director.scaleY());
    auto keeper = engine::Sprite::create("Interface/Village/village_npc.png", engine::Rect(0, 0, 480, 320));
    // The keeper is a child of the background, so it is placed in the 480 x 320 art's own units
    // and takes its scale from the parent; scaling it here would apply the scale twice.
    keeper->setPosition(240, 160);
    background->addChild(keeper);
    addChild(background, 0, kBackgroundTag);
    drawTopBars(this);
}

void VillageScene::drawVillageMenu() {
    // Removing the old menu first keeps a single menu under kMenuTag however often this is called.
    disappearVillageMenu();
    engine::Director& director = engine::Director::get();
    const float s = director.screenScale();
    const float width = director.getWinSize().width;
    auto menu = engine::Menu::create();
    for (int n = 1; n <= 4; ++n) {
        const std::string number = "0" + std::to_string(n);
        auto entry = engine::Button::create("Interface/Village/village_menu_" + number + ".png",
                                            "Interface/Village/village_menu_selected_" + number + ".png",
                                            engine::Rect(0, 0, kMenuEntryWidth, kMenuEntryHeight),
                                            [this](engine::Button* sender) { villageMenuCallback(sender); });
        entry->setAnchorPoint({0, 0});
        entry->setScale(s);
        const float i = static_cast<float>(n - 1);
        // Entries stack downwards by their own height: before scaling, their lower edges are at
        // 223, 171, 119 and 67.
        entry->setPosition(width - kMenuEntryWidth * s, 223 * s - i * kMenuEntryHeight * s);
        // n gives both the picture number and the tag, 41 to 44, so it must stay in step with the
        // entry tags that villageMenuCallback switches on.
        menu->addChild(entry, 0, kMenuTag + n);
    }
    // Shifted right by one entry width, the buttons start exactly at the right screen edge, out of
    // view; the move to {0, 0} brings them to the positions set above.
    menu->setPosition(kMenuEntryWidth * s, 0);
    menu->setOpacity(0);
    menu->runAction(engine::sequence(
        engine::delay(kMenuDelay),
        engine::together(engine::moveTo(kSlideSeconds, {0, 0}), engine::fadeIn(kSlideSeconds))));
    addChild(menu, 1, kMenuTag);
}

// The first drawVillageMenu calls this before a menu exists.
void VillageScene::disappearVillageMenu() { removeChildByTag(kMenuTag); }

void VillageScene::drawSettingsButton() {
    engine::Director& director = engine::Director::get();
    const float s = director.screenScale();
    auto menu = engine::Menu::create();
    auto button = engine::Button::create("Interface/Setting/settings_button.png",
                                         "Interface/Setting/settings_button_selected.png",
                                         [this](engine::Button* b) { settingsCallback(b); });
    button->setAnchorPoint({1, 0});
    button->setScale(s);
    button->setPosition(director.getWinSize().width - 6 * s, 6 * s);
    menu->addChild(button, 0, kSettingsTag);
    // A menu of its own, so disappearVillageMenu leaves the settings button in place.
    addChild(menu, 1, kSettingsMenuTag);
}

void VillageScene::settingsCallback(engine::Button* sender) {
    if (sender == nullptr || engine::Director::get().isInTransition() || hasPopupMenu(this)) {
        return;
    }
    sound_.playSFX("Village/menu_touch.wav");
    engine::Director::get().pushScene(SettingScene::scene(kBackground), engine::Transition::fade(kPushFade));
}

void VillageScene::settingCharactor() {
    drawCharactorBar(this, refs_.user, [this](engine::Button* sender) { charactorCallBack(sender); });
}

void VillageScene::villageMenuCallback(engine::Button* sender) {
    if (sender == nullptr || engine::Director::get().isInTransition()) {
        return;
    }
    // Gone at once, so a second touch during the transition reaches nothing.
    disappearVillageMenu();
    sound_.playSFX("Village/menu_touch.wav");
    std::shared_ptr<engine::Scene> next;
    switch (sender->getTag()) {
        case kShopEntryTag:
            next = ShopScene::scene(this, refs_);
            break;
        case kHospitalEntryTag:
            next = HospitalScene::scene(this, refs_);
            break;
        case kTavernEntryTag:
            next = TavernScene::scene(this, refs_);
            break;
        case kDungeonEntryTag:
            next = DungeonSelectScene::scene(this, refs_);
            break;
        default:
            break;
    }
    if (next) {
        engine::Director::get().pushScene(next, engine::Transition::fade(kPushFade));
    }
    // The menu is drawn again here, beneath the pushed screen, because onEnterHub does not draw it
    // when the hub comes back.
    drawVillageMenu();
    if (sender->getTag() != kDungeonEntryTag) {
        sound_.playSFX("Village/in_store.wav");
    }
}

void VillageScene::charactorCallBack(engine::Button* sender) {
    if (sender == nullptr || engine::Director::get().isInTransition()) {
        return;
    }
    // A copy, because clearing the list in refs_ itself would also take it from the dungeon
    // selection, which receives refs_ later.
    GameRefs statusRefs = refs_;
    statusRefs.roomEventList = nullptr;  // no room events outside a dungeon
    // Bar entries are tagged upwards from kEntryTag, so the entry tagged kEntryTag + 2 gives
    // member 2.
    const int member = sender->getTag() - charactor_bar::kEntryTag;
    engine::Director::get().pushScene(StatusScene::scene(this, kBackground, member, statusRefs),
                                      engine::Transition::fade(kPushFade));
}

void VillageScene::onBecameRunning() { onEnterHub(); }

void VillageScene::onEnterHub() {
    if (refs_.user == nullptr) {
        return;
    }
    // A failed save loses nothing: the panel says so, the hero in memory stays the truth and the next
    // entering saves again. A later save that works takes the old panel away.
    if (save_report::saveProfile(problemHolder(), *refs_.user).isOk()) {
        problem_panel::disappear(problemHolder());
    }
    // The bar is rebuilt before the HP and MP are redrawn, so that the values land on the new
    // entries.
    settingCharactor();
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
    engine::AudioPlayer& audio = engine::Director::get().audio();
    const std::string music = std::string(soundManager::kFolder) + kMusic;
    // The theme starts only if another track is loaded or nothing is playing, so returning from a
    // screen that left it running does not restart it. The comparison needs the folder in front,
    // while playBGMusic takes the bare name.
    if (audio.currentMusic() != music || !audio.isMusicPlaying()) {
        sound_.playBGMusic(kMusic);
    }
}

// Runs once per layer, from create. The ticker works on the user directly and returns cues for the
// effects, so a cue skipped below loses only its animation.
void VillageScene::applyCharactorStatusies() {
    if (refs_.user == nullptr) {
        return;
    }
    if (refs_.statusList != nullptr && refs_.skillHasEffectList != nullptr) {
        insertPassiveStatus(*refs_.user, SKILL_TYPE_PASSIVE_ALWAYS, *refs_.statusList, *refs_.skillHasEffectList);
    }
    for (const CEffectCue& cue : CStatusTicker::applyStatusList(*refs_.user, nullptr, kStatusDelay)) {
        engine::Node* entry = getChildByTag(cue.nodeTag);
        // The same tag is looked up twice: first the entry on this layer, then the node inside it
        // that the effect is centred on.
        engine::Node* at = entry == nullptr ? nullptr : entry->getChildByTag(cue.nodeTag);
        if (cue.kind != CEffectCue::Kind::Animation || at == nullptr || cue.frameCount <= 0) {
            continue;
        }
        // The effect is added to this layer and not to the bar entry, hence the world position; it
        // removes itself when done.
        animationEffect(cue.delay, cue.sheet, cue.framePrefix, cue.frameCount, cue.secondsPerFrame, this,
                        at->getWorldBoundingBox().center(), [](engine::Node* done) { done->removeFromParent(); });
    }
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
}

// One press does one thing, in this order: an open popup swallows it, a shown problem panel is
// closed, and otherwise the exit question appears. With the panel up, reaching the question takes
// two presses.
void VillageScene::onBackKey() {
    if (hasPopupMenu(this)) {
        return;
    }
    if (problem_panel::isShown(problemHolder())) {
        problem_panel::disappear(problemHolder());
        return;
    }
    drawPopupMenuTwo(
        this, "really want exit this game?", "Yes", "No", [this](engine::Button*) { exitYesCallback(); },
        [this](engine::Button*) { popupMenuNoCallback(); });
}

// Writes nothing itself; saving is done in onEnterHub.
void VillageScene::exitYesCallback() { engine::Director::get().end(); }

void VillageScene::popupMenuNoCallback() { disappearPopupMenu(this); }
