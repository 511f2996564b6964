/*
 * Builds and runs one dungeon floor as a screen: create checks its input, and setUp generates the
 * map, resets the marks, draws the pieces and ticks the party's passives. From then on
 * screenState_ decides what a tap on the party bar or the back key does, through CFloorInput.
 * There are three ways off the floor: returnVillage, defeat in checkingGameOverByScene, and the
 * stairs. The first two set leaving_ and drop two scenes to reach the hub, whereas the stairs swap
 * this scene for the next floor's. HP, MP and gold are changed directly on the shared user object.
 */
#include "exploration/DungeonScene.h"

#include <cstdio>

#include "combat/CStatusTicker.h"
#include "combat/CTurnAction.h"
#include "exploration/CBossMove.h"
#include "exploration/CFloorInput.h"
#include "exploration/CFloorRates.h"
#include "exploration/CFloorView.h"
#include "exploration/CFloorWalk.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/GameOverScene.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/Effects.h"
#include "dungeon/CRoomEventList.h"
#include "model/CClearDungeon.h"
#include "model/CDungeonHasMonsterList.h"
#include "model/CItemList.h"
#include "model/CMonsterList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"
#include "model/PartyRules.h"
#include "model/SkillType.h"
#include "village/StatusScene.h"
#include "village/VillageScene.h"

namespace {
// A catalogue a caller did not hand over (a test of one piece, say) reads as an empty one: a floor without
// events, statuses, items or monsters, never a null pointer. Catalogues are read-only, so one set serves all.
GameRefs withCatalogues(GameRefs refs) {
    // These must be static: refs carries their addresses out of the function, and the scene goes
    // on using them for as long as it lives.
    static CRoomEventList noEvents;
    static CStatusList noStatuses;
    static CSkillHasEffectList noEffects;
    static CItemList noItems;
    static CMonsterList noMonsters;
    static CDungeonHasMonsterList noLinks;
    if (refs.roomEventList == nullptr) refs.roomEventList = &noEvents;
    if (refs.statusList == nullptr) refs.statusList = &noStatuses;
    if (refs.skillHasEffectList == nullptr) refs.skillHasEffectList = &noEffects;
    if (refs.itemList == nullptr) refs.itemList = &noItems;
    if (refs.monsterList == nullptr) refs.monsterList = &noMonsters;
    if (refs.dungeonHasMonsterList == nullptr) refs.dungeonHasMonsterList = &noLinks;
    return refs;
}
}  // namespace

std::shared_ptr<engine::Scene> DungeonScene::scene(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                   const GameRefs& refs) {
    auto layer = create(caller, dungeon, floor, refs);
    if (!layer) {
        return nullptr;
    }
    return engine::Scene::wrap(layer);
}

std::shared_ptr<DungeonScene> DungeonScene::create(engine::Node* caller, const CDungeon& dungeon, int floor,
                                                   const GameRefs& refs) {
    // The caller is not tested here because a null one is allowed; the methods that redraw its
    // bars check it first.
    if (refs.user == nullptr || dungeon.getID() == -1 || floor < 1) {
        return nullptr;
    }
    std::shared_ptr<DungeonScene> layer(new DungeonScene(caller, dungeon, floor, withCatalogues(refs)));
    if (!layer->setUp()) {
        return nullptr;
    }
    return layer;
}

bool DungeonScene::setUp() {
    // 1. Keys and single touches, claimed and swallowed at priority 0.
    setTag(kScreenTag);
    setTouchHandling(0, true);
    setBackKeyEnabled(true);

    // 2. Counters at zero, the screen's pieces and the party bar.
    hour_ = 0;
    killCount_ = 0;
    roomCommand_ = 0;
    resultTaken_ = false;
    bossDefeated_ = false;
    // Comes before step 5, since it creates the two labels tagged for the message lines.
    settingBackground();
    drawCharactorBar(this, refs_.user, [this](engine::Button* button) { charactorCallBack(button); });

    // 3. The floor, in the generator's order.
    map_.initMap(CFloorView::kMapSize, 3);
    map_.CreateRoomToMap(kRoomCount);
    map_.CreateWayToMap();
    map_.CheckWayForSource();
    map_.CreateEntrance();
    map_.CreateRoomEvent(*refs_.roomEventList, dungeon_.getDropItemList());
    if (map_.getRoomList().size() != static_cast<std::size_t>(kRoomCount)) {
        return false;  // a floor must have all its rooms: the marks and the boss count on them
    }
    eventCount_ = CFloorRates::remainingEvents(map_);

    // 4. Nothing walked, nothing seen.
    const int size = map_.getMapSize();
    walked_.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    walkedRows_.resize(static_cast<std::size_t>(size));
    for (int row = 0; row < size; ++row) {
        // Each entry points at the start of its row inside walked_; with a size of 75, row 2
        // starts at element 150. Resizing or reassigning walked_ later would leave these pointers
        // dangling, so both must be rebuilt together.
        walkedRows_[static_cast<std::size_t>(row)] = walked_.data() + static_cast<std::size_t>(row) * size;
    }
    roomMarks_.fill(CFloorWalk::kUnvisited);
    savedMarks_.fill(CFloorWalk::kUnvisited);

    // 5.
    CMessageManager::setMessageLine(this, MESSAGE_TYPE_DUNGEON_ENTER, "", "", "", "", CTurnAction(), refs_.skillList,
                                    refs_.itemList);

    // 6. The party stands in the entrance room, marked before the boss is placed so that the boss can
    // never be put in the party's room.
    escapeCount_ = 0;
    screenState_ = CFloorInput::kExploring;
    currentRoom_ = 0;
    previousRoom_ = -1;
    bossRoom_ = -1;
    roomMarks_[0] = CFloorWalk::kEntrance;

    // 7. The boss waits near the exit of the last floor.
    if (floorNumber_ == dungeon_.getDepth()) {
        // The size check above fixed the number of rooms at kRoomCount, so this is the same last
        // room that CFloorWalk::markOnArrival marks as the exit.
        bossRoom_ = kRoomCount - 1;
        drawBossMonsterRoom(true);
    }

    // 8.
    DrawMap(dungeon_.getType());
    drawItemBox();

    // 9. The party's passives tick once on arrival; a tick can bring the party down (checked once
    // the screen is shown, as nothing can leave a screen that is not on the stack yet).
    tickPartyStatuses();

    // 10.
    playDungeonBackgroundSFX();
    return true;
}

// Lays out the fixed pieces around the map. Bars are stretched by sx and sy to fit the window,
// while the hour label, the party and the minimap button use the single scale s and keep their
// proportions. The z order puts the party (3) above the map, the bars and the button (5) above the
// party, and the text (6) on top.
void DungeonScene::settingBackground() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float s = director.screenScale();
    const float top = window.height;

    auto black = engine::Sprite::create("Interface/Dungeon/black.png", engine::Rect(0, 0, 480, 320));
    black->setAnchorPoint({0, 0});
    black->setScale(sx, sy);
    addChild(black, 0, kBackdropTag);  // behind the map (z 1), as its name says

    auto hourBar = engine::Sprite::create("Interface/Dungeon/hour_bar.png", engine::Rect(0, 0, 90, 24));
    hourBar->setAnchorPoint({0, 1});
    hourBar->setScale(sx, sy);
    hourBar->setPosition(0, top);
    addChild(hourBar, 5);
    auto hour = engine::Label::create("  0", "Font/20px.fnt");
    hour->setColor({255, 204, 204});
    hour->setScale(s);
    hour->setAnchorPoint({0, 1});
    hour->setPosition(6 * sx, top - 2 * sy);
    addChild(hour, 6, kHourLabelTag);

    auto messageBar = engine::Sprite::create("Interface/Dungeon/message_bar.png", engine::Rect(0, 0, 390, 40));
    messageBar->setAnchorPoint({0, 1});
    messageBar->setScale(sx, sy);
    messageBar->setPosition(90 * sx, top);
    addChild(messageBar, 5);
    for (int line = 0; line < 2; ++line) {
        auto label = engine::Label::create(" ", "Font/20px.fnt");
        label->setAnchorPoint({0, 1});
        label->setScale(sx, sy);
        label->setPosition((90 + 15) * sx, top - (2 + 16 * static_cast<float>(line)) * sy);
        addChild(label, 6, CMessageManager::kMessageLine1Tag + line);
    }

    // The party stands where the map centres what it walks on: the window centre raised by 8.
    auto party = engine::Sprite::create("Map/party.png");
    party->setScale(s);
    party->setPosition(window.width / 2, window.height / 2 + 8 * s);
    addChild(party, 3, kPartyMarkTag);

    // The minimap button at the right edge, below the message bar.
    auto menu = engine::Menu::create();
    auto button = engine::Button::create("Interface/Dungeon/dungeon_minimap_button.png",
                                         "Interface/Dungeon/dungeon_minimap_button_selected.png",
                                         [this](engine::Button* b) { minimapButtonCallback(b); });
    button->setScale(s);
    // The 40 sy term clears the message bar, whose picture is 40 high and is scaled by sy too.
    button->setPosition(window.width - 29 * s, top - 40 * sy - 29 * s);
    menu->addChild(button, 0, kMinimapButtonTag);
    addChild(menu, 5, kMinimapMenuTag);
}

std::string DungeonScene::backgroundPath() const {
    char path[64];
    // Type 3 gives "Map/room_type_3/room_type_3_bg.png". Even two ints of eleven characters make
    // 54 plus the terminator, so the buffer cannot cut the path short.
    std::snprintf(path, sizeof path, "Map/room_type_%d/room_type_%d_bg.png", dungeon_.getType(), dungeon_.getType());
    return path;
}

int DungeonScene::getRoomMark(int room) const {
    if (room < 0 || room >= kRoomCount) {
        return CFloorWalk::kUnvisited;
    }
    return roomMarks_[static_cast<std::size_t>(room)];
}

bool DungeonScene::isWalked(int row, int column) const {
    const int size = map_.getMapSize();
    if (row < 0 || column < 0 || row >= size || column >= size) {
        return false;
    }
    // Uses the same row-by-row layout as walkedRows_, so (2, 5) on a map of size 75 is element
    // 155.
    return walked_[static_cast<std::size_t>(row) * size + column] != 0;
}

// Starts the animation cues and passes over those of any other kind. A cue is placed at the window
// centre unless it names a node, in which case it plays over the middle of that node.
void DungeonScene::playCues(const std::vector<CEffectCue>& cues) {
    engine::Director& director = engine::Director::get();
    for (const CEffectCue& cue : cues) {
        if (cue.kind != CEffectCue::Kind::Animation) {
            continue;
        }
        engine::Vec2 at{director.getWinSize().width / 2, director.getWinSize().height / 2};
        if (cue.nodeTag != CEffectCue::kScreenCentre) {
            engine::Node* target = findDescendantByTag(cue.nodeTag);
            // A cue whose node is not on the screen is dropped by itself; the remaining ones still
            // play.
            if (target == nullptr) {
                continue;
            }
            // The target can sit at any depth below this layer, so its world box is used rather
            // than a position relative to its parent.
            at = target->getWorldBoundingBox().center();
        }
        animationEffect(cue.delay, cue.sheet, cue.framePrefix, cue.frameCount, cue.secondsPerFrame, this, at,
                        [](engine::Node* sprite) { sprite->removeFromParent(); }, nullptr, cue.backdrop);
    }
}

void DungeonScene::redrawParty() {
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
}

// The passives are inserted before the tick so that the tick includes them, and the bars are
// redrawn last so that they show the HP and MP it left.
void DungeonScene::tickPartyStatuses() {
    insertPassiveStatus(*refs_.user, SKILL_TYPE_PASSIVE_ALWAYS, *refs_.statusList, *refs_.skillHasEffectList);
    playCues(CStatusTicker::applyStatusList(*refs_.user, nullptr, 0.2f));
    redrawParty();
}

void DungeonScene::onBecameRunning() {
    // Set-up's tick, a fight or the status screen may have left the whole party down.
    checkingGameOverByScene();
}

void DungeonScene::saveProfile() { save_report::saveProfile(this, *refs_.user); }

// Gold is credited here, before the table is drawn. Experience is only passed on to the table, so
// this method does not add it to anyone.
void DungeonScene::increaseCombatInfoForResultTable(int turns, int monsters, int experience, int gold) {
    refs_.user->getUserInventory().setGold(refs_.user->getUserInventory().getGold() + gold);
    killCount_ += monsters;
    drawCombatResultTable(turns, monsters, experience, gold);
}

void DungeonScene::setEscapeCurrentRoomFromMonsterRoom() {
    // Relies on currentRoom_ still being the room of the fight, and indexes without the range
    // check that getRoomMark makes. The new mark also differs from kUnvisited, so
    // CFloorWalk::needsRoomCommand no longer asks for a command there.
    roomMarks_[static_cast<std::size_t>(currentRoom_)] = CFloorWalk::kEscaped;
    ++escapeCount_;
}

void DungeonScene::playDungeonBackgroundSFX() {
    sound_.playBGMusic("Dungeon/background/" + dungeon_.getName() + ".mp3");
}

// The first pop takes off this screen and the second the one beneath it, so this must be called
// while the dungeon is on top of the stack with exactly one scene between it and the hub.
void DungeonScene::popToHub() {
    engine::Director& director = engine::Director::get();
    director.popScene();
    director.popScene();
}

void DungeonScene::walkHomeToHub() {
    // The party comes home rid of its floor ailments, and the hub's bars show it so.
    refs_.user->removeDebuf();
    for (int i = 0; i < refs_.user->getUserHasCharactorCount(); ++i) {
        refs_.user->getUserHasCharactor()[static_cast<std::size_t>(i)].removeDebuf();
    }
    // Must follow the removal above, or the caller's bars would be redrawn from the values before
    // it.
    if (caller_ != nullptr) {
        redrawCharactorHP(caller_, refs_.user);
        redrawCharactorMP(caller_, refs_.user);
    }
    popToHub();
}

void DungeonScene::returnVillage(float delay) {
    // Nothing on the floor reacts while the party is on its way home.
    screenState_ = CFloorInput::kBlocked;
    // Set at once rather than when the delay ends: a defeat check during the wait then returns
    // early, and the scenes are not popped twice.
    leaving_ = true;
    runAction(engine::sequence(engine::delay(delay), engine::call([this] {
        sound_.stopBGMusic();
        saveProfile();
        walkHomeToHub();
    })));
}

void DungeonScene::checkingGameOverByScene() {
    // The check runs each time this screen becomes the running one, so leaving_ limits the defeat
    // sequence to a single pass and keeps it out of a walk home already under way.
    if (leaving_ || !checkingGameOver(*refs_.user)) {
        return;
    }
    leaving_ = true;
    screenState_ = CFloorInput::kBlocked;
    // Done before saving, so that the stored profile holds a hero with 1 HP instead of a fallen
    // one.
    refs_.user->setHP(1);
    saveProfile();
    sound_.stopWalkSFX();
    sound_.stopBGMusic();
    if (caller_ != nullptr) {
        redrawCharactorHP(caller_, refs_.user);
        redrawCharactorMP(caller_, refs_.user);
    }
    // Popping before the push puts the game over scene directly on top of the hub, with no dungeon
    // screen left between them.
    popToHub();
    const GameRefs& r = refs_;
    engine::Director::get().pushScene(GameOverScene::scene(r.user, r.charactorList, r.dropItemList, r.expTable,
                                                           r.itemList, r.monsterList, r.skillList,
                                                           r.skillHasEffectList, r.statusList, r.roomEventList,
                                                           r.dungeonHasMonsterList));
}

void DungeonScene::gotoDownStairDungeonScene() {
    // The next floor receives caller_ and not this scene, so every floor reports to the same
    // caller. With one pop and one push the stack keeps its depth, which the two pops of popToHub
    // depend on. It is built before the pop, while this scene's dungeon, floor number and
    // catalogues are still at hand.
    auto next = DungeonScene::scene(caller_, dungeon_, floorNumber_ + 1, refs_);
    removeChildByTag(kLoadingPageTag);
    engine::Director& director = engine::Director::get();
    director.popScene();
    // When the next floor could not be set up, nothing is pushed and the player ends on the scene
    // below this one.
    if (next) {
        director.pushScene(next);
    }
}

void DungeonScene::charactorCallBack(engine::Button* button) {
    switch (CFloorInput::partyBar(screenState_)) {
        case CFloorInput::Action::OpenStatus: {
            // Entries are tagged upward from kEntryTag, so a tag of kEntryTag + 2 means member 2.
            const int member = button->getTag() - charactor_bar::kEntryTag;
            auto status = StatusScene::scene(this, backgroundPath(), member, refs_);
            if (status) {
                // The dungeon stays on the stack beneath the status screen, and the party is
                // checked for defeat again in onBecameRunning when it returns.
                engine::Director::get().pushScene(status, engine::Transition::crossFade(0.3));
            }
            CMessageManager::setMessageLine(this, MESSAGE_TYPE_STATE_CHECK, "", "", "", "", CTurnAction(),
                                            refs_.skillList, refs_.itemList);
            break;
        }
        default:
            // What the tap means in the other states is left to closeOverlay; its result is
            // ignored because the bar has nothing further to try.
            closeOverlay(CFloorInput::partyBar(screenState_));
            break;
    }
}

void DungeonScene::onBackKey() {
    const CFloorInput::Action action = CFloorInput::backKey(screenState_);
    // An open overlay takes the key first, so the question about leaving the game comes up only
    // when closeOverlay had nothing to close.
    if (closeOverlay(action)) {
        return;
    }
    switch (action) {
        case CFloorInput::Action::AskExitGame:
            askExitGame();
            break;
        default:
            break;
    }
}
