// The floor map, touches on it, the walk from room to room, the room command bar and the dialogs
// of the exits and the back key.

#include <cstdio>

#include "combat/CTurnAction.h"
#include "dungeon/CMapData.h"
#include "dungeon/TileMapWriter.h"
#include "exploration/CBossMove.h"
#include "exploration/CFloorInput.h"
#include "exploration/CFloorRates.h"
#include "exploration/CFloorView.h"
#include "exploration/CFloorWalk.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TileMapView.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CClearDungeon.h"
#include "model/CUser.h"

namespace {
// A plan of 10 cells is walked in 0.8 s.
constexpr double kStepSeconds = 0.08;
// The slide of the map and the delay before a room's event share this value, so the event waits
// about as long as the slide lasts.
constexpr double kCentreSeconds = 0.2;

const char* const kRoomCommandLabels[] = {"SLOWLY", "QUICKLY", "SEARCH", "WELL", "BACK"};

engine::Vec2 toVec(CFloorView::Point p) { return {p.x, p.y}; }

void showMessage(engine::Node* screen, int type, const GameRefs& refs) {
    CMessageManager::setMessageLine(screen, type, "", "", "", "", CTurnAction(), refs.skillList, refs.itemList);
}
}  // namespace

// Writes the floor as a tile map into the writable directory, then loads it back from there as the
// view. mapDrawn_ stays false unless both succeed, which the retry in showMapProblem relies on.
void DungeonScene::DrawMap(int dungeonType) {
    removeChildByTag(kMapTag);
    mapDrawn_ = false;
    char image[64];
    std::snprintf(image, sizeof image, "Map/room_type_%d/room_type_%d.png", dungeonType, dungeonType);
    engine::AssetFiles& files = engine::Director::get().files();
    std::string dir = files.writableDirectory() + "/";
    std::shared_ptr<engine::TileMapView> view;
    if (createTMX(map_, CFloorView::kCellPixels, files.resolve(image), dir, dungeonType) == TMX_WRITE_OK) {
        view = engine::TileMapView::create(dir);
    }
    if (!view) {
        showMapProblem();
        return;
    }
    view->setScale(engine::Director::get().screenScale());
    addChild(view, 1, kMapTag);
    mapDrawn_ = true;
    drawFloorMarks();
    centreRoom(0, 0);
    roomMarks_[static_cast<std::size_t>(currentRoom_)] = CFloorWalk::kEntrance;
}

void DungeonScene::showMapProblem() {
    // The floor cannot be walked without its map: say so and let the party go home or try again.
    std::fprintf(stderr, "murkvale: the floor map could not be written to %s\n",
                 engine::Director::get().files().writableDirectory().c_str());
    changeMessageSmart(this, "The floor map could not be drawn.");
    screenState_ = CFloorInput::kBlocked;
    drawPopupMenuTwo(
        this, "The floor map could not\nbe written.\nReturn to the village?", "Village", "Retry",
        [this](engine::Button*) {
            disappearPopupMenu(this);
            leaveByEntrance();
        },
        [this](engine::Button*) {
            disappearPopupMenu(this);
            // Set before DrawMap, because a new failure in there sets kBlocked for its own dialog;
            // set afterwards, this would unblock the floor behind it.
            screenState_ = CFloorInput::kExploring;
            DrawMap(dungeon_.getType());
            // A failed retry has already put up a new dialog. A good one has centred room 0, not
            // the party's room.
            if (mapDrawn_) {
                drawItemBox();
                centreRoom(currentRoom_, 0);
            }
        });
}

// The first room of the list holds the entrance and the last one the exit. The marks are children
// of the map view and placed in map pixels, so they move with it as it scrolls.
void DungeonScene::drawFloorMarks() {
    engine::Node* view = getChildByTag(kMapTag);
    if (view == nullptr) {
        return;
    }
    // The tile table leaves the entrance and the exit blank: the stairs are drawn over them.
    const auto& rooms = map_.getRoomList();
    const CFloorView::Cell entrance = CFloorView::centreCell(rooms[0]);
    const CFloorView::Cell exit = CFloorView::centreCell(rooms[rooms.size() - 1]);
    auto up = engine::Sprite::create("Map/entrance.png");
    up->setPosition(toVec(CFloorView::mapPixelOfCell(entrance.row, entrance.column)));
    view->addChild(up, 2, kEntranceMarkTag);
    auto down = engine::Sprite::create("Map/exit.png");
    down->setPosition(toVec(CFloorView::mapPixelOfCell(exit.row, exit.column)));
    view->addChild(down, 2, kExitMarkTag);
    drawBossMark();
}

void DungeonScene::drawBossMark() {
    engine::Node* view = getChildByTag(kMapTag);
    if (view == nullptr) {
        return;
    }
    // Removed before the test of bossRoom_, so that a boss that is gone loses its mark and one
    // that moved does not leave a second.
    view->removeChildByTag(kBossMarkTag);
    if (bossRoom_ < 0) {
        return;
    }
    const CFloorView::Cell at = CFloorView::centreCell(map_.getRoomList()[static_cast<std::size_t>(bossRoom_)]);
    auto boss = engine::Sprite::create("Map/boss.png");
    boss->setPosition(toVec(CFloorView::mapPixelOfCell(at.row, at.column)));
    view->addChild(boss, 4, kBossMarkTag);
    boss->runAction(engine::repeatForever(engine::sequence(engine::fadeTo(0.6, 140), engine::fadeTo(0.6, 255))));
}

// Places the map so that the room lies at the window's centre: at once for 0 seconds or less,
// otherwise as a slide. A room outside the list or a missing map changes nothing.
void DungeonScene::centreRoom(int room, float seconds) {
    engine::Node* view = getChildByTag(kMapTag);
    if (view == nullptr || room < 0 || room >= static_cast<int>(map_.getRoomList().size())) {
        return;
    }
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    const engine::Vec2 at = toVec(CFloorView::centreOnRoom(map_.getRoomList()[static_cast<std::size_t>(room)],
                                                           window.width, window.height, director.screenScale()));
    if (seconds <= 0) {
        view->setPosition(at);
    } else {
        view->runAction(engine::moveTo(seconds, at));
    }
}

// The callers here run this just before checkingRoomEvent, so a save made in it does not yet hold
// that event's outcome.
void DungeonScene::increaseHour() {
    ++hour_;
    char text[16];
    std::snprintf(text, sizeof text, "%3d", hour_);
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kHourLabelTag))) {
        label->setString(text);
    }
    if (CFloorWalk::isSaveHour(hour_)) {
        saveProfile();
    }
}

void DungeonScene::drawBossMonsterRoom(bool force) {
    if (bossRoom_ < 0) {
        return;
    }
    bossRoom_ = CBossMove::move(map_, roomMarks_, savedMarks_, bossRoom_, currentRoom_, force);
    drawBossMark();
}

bool DungeonScene::onTouchBegan(const engine::Touch&) { return true; }

// The tap is read against screenState_, then offered to closeOverlay, which may use it up. An
// exploring tap goes on to the map, where doors, entrance and exit react and other cells do
// nothing.
void DungeonScene::onTouchEnded(const engine::Touch& touch) {
    if (leaving_) {
        return;
    }
    const CFloorInput::Action action = CFloorInput::tap(screenState_);
    if (closeOverlay(action) || action != CFloorInput::Action::Explore) {
        return;
    }
    engine::Node* view = getChildByTag(kMapTag);
    if (view == nullptr) {
        return;
    }
    const engine::Vec2 layer = view->getPosition();
    const auto cell = CFloorView::cellAt({touch.location.x, touch.location.y}, {layer.x, layer.y},
                                         engine::Director::get().screenScale());
    if (!cell) {
        return;
    }
    const int value = map_.getMapByPos(cell->row, cell->column).getValue();
    if (value == CELL_DOOR) {
        goThroughDoor(cell->row, cell->column);
    } else if (value == CELL_ENTRANCE) {
        askEntrance();
    } else if (value == CELL_EXIT) {
        askExit();
    }
}

// Shows the walk by sliding the map so that one cell after another comes to the centre, then calls
// arrived. The map view must exist. Cells count as walked at once, before the first step is shown.
void DungeonScene::walkCells(const std::vector<CPoint>& cells, std::function<void()> arrived) {
    engine::Node* view = getChildByTag(kMapTag);
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    std::vector<engine::ActionPtr> steps;
    for (const CPoint& cell : cells) {
        if (map_.isInside(cell.getX(), cell.getY())) {
            // With a map size of 40, x 3 and y 5 give entry 3 * 40 + 5 = 125. A cell off the map
            // has no entry, hence the test, but it still gets its step.
            walked_[static_cast<std::size_t>(cell.getX()) * map_.getMapSize() + cell.getY()] = 1;
        }
        steps.push_back(engine::moveTo(kStepSeconds, toVec(CFloorView::centreOnCell(
                                                         cell.getX(), cell.getY(), window.width, window.height,
                                                         director.screenScale()))));
    }
    sound_.playWalkSFX();
    // Comes before arrived and outside arrive(), so the footsteps stop even while the exit
    // question holds the arrival back.
    steps.push_back(engine::call([this] { sound_.stopWalkSFX(); }));
    steps.push_back(engine::call(std::move(arrived)));
    view->runAction(engine::sequence(std::move(steps)));
}

// askExitGame runs the held function when the answer is No. Run at once, it could set screenState_
// to kRoomCommand and open the floor to taps behind the question.
void DungeonScene::arrive(std::function<void()> next) {
    // While the exit question is open the walk's end waits for its answer.
    if (exitQuestionOpen_) {
        heldArrival_ = std::move(next);
        return;
    }
    next();
}

// Starts the walk and returns before it ends: the code after walkCells updates the rooms at once,
// while the arrival functions run after the last step. They therefore take destination and
// askCommand by value.
void DungeonScene::goThroughDoor(int row, int column) {
    const CFloorWalk::Plan plan = CFloorWalk::planThroughDoor(map_, currentRoom_, row, column);
    if (!plan.valid) {
        return;  // a door of another room, or a door without its corridor
    }
    // On the last floor the boss moves when the party takes a door. This comes before currentRoom_
    // changes, so move() gets the room the party is leaving.
    if (floorNumber_ == dungeon_.getDepth()) {
        drawBossMonsterRoom(false);
    }
    const int destination = plan.destination;
    // Read before the mark is changed below, so both the choice of a room command and the test for
    // a first visit see the room as it was.
    const int mark = roomMarks_[static_cast<std::size_t>(destination)];
    const bool askCommand = CFloorWalk::needsRoomCommand(map_, destination, mark);
    screenState_ = CFloorInput::kWalking;
    walkCells(plan.cells, [this, askCommand, destination] {
        arrive([this, askCommand, destination] {
            if (askCommand) {
                drawRoomCommandBar();
                return;
            }
            centreRoom(destination, kCentreSeconds);
            runAction(engine::sequence(engine::delay(kCentreSeconds), engine::call([this] {
                                           increaseHour();
                                           checkingRoomEvent();
                                       })));
        });
    });
    previousRoom_ = currentRoom_;
    currentRoom_ = destination;
    if (mark == CFloorWalk::kUnvisited) {
        roomMarks_[static_cast<std::size_t>(destination)] = CFloorWalk::markOnArrival(map_, destination);
    }
    // Runs once for a door taken, as the walk sets off. The BACK walk in roomCommandCallback makes
    // no such call.
    tickPartyStatuses();
    checkingGameOverByScene();
}

void DungeonScene::drawRoomCommandBar() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    const float s = director.screenScale();
    screenState_ = CFloorInput::kRoomCommand;
    showMessage(this, MESSAGE_TYPE_TRAP_SUSPECTED, refs_);
    removeChildByTag(kRoomCommandBarTag);
    auto menu = engine::Menu::create();
    for (int i = 1; i <= 5; ++i) {
        char normal[64];
        char selected[64];
        std::snprintf(normal, sizeof normal, "Interface/Dungeon/room_command_0%d.png", i);
        std::snprintf(selected, sizeof selected, "Interface/Dungeon/room_command_selected_0%d.png", i);
        auto button = engine::Button::create(normal, selected, [this](engine::Button* b) { roomCommandCallback(b); });
        auto label = engine::Label::create(kRoomCommandLabels[i - 1], "Font/20px.fnt");
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label, 1);
        button->setScale(s);
        // A column at the right of the window centre, the first command on top.
        const float y = window.height / 2 + (80 - 38 * static_cast<float>(i - 1)) * s;
        // Vertical offsets run 80, 42, 4, -34, -72 times the scale. Buttons start 20 scaled pixels
        // to the right of their place and slide in while fading up.
        button->setPosition(window.width / 2 + 120 * s, y);
        button->setOpacity(0);
        button->runAction(engine::together(engine::moveTo(0.3, {window.width / 2 + 100 * s, y}), engine::fadeIn(0.3)));
        // The tag carries the command: the button for command 3 gets kRoomCommandBarTag + 2, and
        // the callback adds 1 to the difference.
        menu->addChild(button, 0, kRoomCommandBarTag + i - 1);
    }
    addChild(menu, 9, kRoomCommandBarTag);
}

// Commands 1 to 4 go on to the room's event; 5 takes the party back to previousRoom_. The first
// press leaves kRoomCommand, so a second does nothing.
void DungeonScene::roomCommandCallback(engine::Button* button) {
    if (screenState_ != CFloorInput::kRoomCommand || leaving_) {
        return;
    }
    const int command = button->getTag() - kRoomCommandBarTag + 1;
    if (command < 1 || command > 5) {
        return;
    }
    removeChildByTag(kRoomCommandBarTag);
    roomCommand_ = command;
    screenState_ = CFloorInput::kWalking;
    if (command < 5) {
        centreRoom(currentRoom_, kCentreSeconds);
        runAction(engine::sequence(engine::delay(kCentreSeconds), engine::call([this] {
                                       increaseHour();
                                       checkingRoomEvent();
                                   })));
        return;
    }
    // BACK: the trap stays, the room counts as never entered, the party walks home.
    roomMarks_[static_cast<std::size_t>(currentRoom_)] = CFloorWalk::kUnvisited;
    const CFloorWalk::Plan plan = CFloorWalk::planAlongCorridor(map_, currentRoom_, previousRoom_);
    const int home = previousRoom_;
    auto settle = [this, home] {
        arrive([this, home] {
            centreRoom(home, kCentreSeconds);
            runAction(engine::sequence(engine::delay(kCentreSeconds), engine::call([this] {
                                           increaseHour();
                                           checkingRoomEvent();
                                       })));
        });
    };
    // Without a valid corridor there is no walk, and settle runs before currentRoom_ is set. That
    // is why it centres on the captured home; the event comes after the delay and finds the new
    // room.
    if (plan.valid) {
        walkCells(plan.cells, settle);
    } else {
        settle();
    }
    currentRoom_ = home;
    previousRoom_ = -1;
}

void DungeonScene::askEntrance() {
    screenState_ = CFloorInput::kBlocked;
    drawPopupMenuTwo(
        this, "do you want exit?\n[WARNING!]\nyou can't get exp.", "Yes", "No",
        [this](engine::Button*) { leaveByEntrance(); },
        [this](engine::Button*) {
            disappearPopupMenu(this);
            screenState_ = CFloorInput::kExploring;
        });
}

void DungeonScene::askExit() {
    screenState_ = CFloorInput::kBlocked;
    // Captured by the Yes button, so the action matches the warning shown: on floor 3 of a depth
    // of 3 the run ends, on floor 2 the stairs go down.
    const bool lastFloor = floorNumber_ >= dungeon_.getDepth();
    drawPopupMenuTwo(
        this,
        lastFloor ? "do you want exit?\n[WARNING!]\nyou can't return dungeon."
                  : "do you want downstair?\n[WARNING!]\nyou can't return this floor.",
        "Yes", "No",
        [this, lastFloor](engine::Button*) {
            if (lastFloor) {
                leaveAfterLastFloor();
            } else {
                goDownStairs();
            }
        },
        [this](engine::Button*) {
            disappearPopupMenu(this);
            screenState_ = CFloorInput::kExploring;
        });
}

// Reached from the entrance question and from the map failure dialog. leaving_ is set first: a
// second call returns at once, and map taps and room commands are ignored from here on.
void DungeonScene::leaveByEntrance() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    screenState_ = CFloorInput::kBlocked;
    sound_.stopBGMusic();
    disappearPopupMenu(this);
    walkHomeToHub();
}

void DungeonScene::goDownStairs() {
    sound_.stopBGMusic();
    disappearPopupMenu(this);
    drawResultTable();
}

// Enters the dungeon as cleared only if bossDefeated_ is set, with a rate from the event and
// escape counts and the events remaining on the map. The result table is drawn before that entry
// and before the debufs go.
void DungeonScene::leaveAfterLastFloor() {
    sound_.stopBGMusic();
    disappearPopupMenu(this);
    drawResultTable();
    if (bossDefeated_) {
        const float clear = CFloorRates::clear(eventCount_, escapeCount_, CFloorRates::remainingEvents(map_));
        refs_.user->getClearDungeonList().insertClearDungeon(CClearDungeon(dungeon_.getID(), clear));
    }
    refs_.user->removeDebuf();
    for (int i = 0; i < refs_.user->getUserHasCharactorCount(); ++i) {
        refs_.user->getUserHasCharactor()[static_cast<std::size_t>(i)].removeDebuf();
    }
}

// Does nothing over another dialog or a second time. screenState_ is remembered, since a walk may
// be running: it goes on behind the question, and its end is held by arrive().
void DungeonScene::askExitGame() {
    if (exitQuestionOpen_ || hasPopupMenu(this)) {
        return;
    }
    exitQuestionOpen_ = true;
    stateBeforeQuestion_ = screenState_;
    screenState_ = CFloorInput::kBlocked;
    drawPopupMenuTwo(
        this, "really want exit this game?", "Yes", "No",
        [this](engine::Button*) {
            saveProfile();
            engine::Director::get().end();
        },
        [this](engine::Button*) {
            disappearPopupMenu(this);
            exitQuestionOpen_ = false;
            // Restored before the held arrival runs, because that may set a state of its own, such
            // as kRoomCommand, which would otherwise be overwritten.
            screenState_ = stateBeforeQuestion_;
            if (heldArrival_) {
                auto held = std::move(heldArrival_);
                // A moved-from std::function has no defined content, so the slot is emptied by
                // hand; otherwise a later No could run something again.
                heldArrival_ = nullptr;
                held();
            }
        });
}
