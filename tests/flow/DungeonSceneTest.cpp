/*
 * Plays dungeon floors through a headless director and checks what the player would see, hear and
 * save. A fixture loads the game data, builds a hero and pushes hub, dungeon selection and floor;
 * the tests then tap cells, popups and buttons, let frames pass and read the state back from the
 * running screen, the hero and the save directory. Hero and database are shared by pointer between
 * fixture and screens, so a change made by a test is visible to the floor at once. Entering comes
 * first in a run, because the helpers that tap or plant events work on the floor that is on top.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "core/GameClock.h"
#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "data/CProfileStore.h"
#include "dungeon/CMapData.h"
#include "exploration/CFloorView.h"
#include "exploration/CFloorWalk.h"
#include "exploration/DungeonScene.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/TileMapView.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/PopupMenu.h"
#include "model/ModelBuilders.h"
#include "village/DungeonSelectScene.h"
#include "village/VillageScene.h"

namespace {

using flow_test::HeadlessScreen;

// One run over the packaged game data: the hub, the dungeon selection and floor 1, pushed as the
// dungeon selection pushes them. The clock is fixed, so every run builds the same floor.
class FloorRun {
public:
    // A depth of 2 makes floor 1 an ordinary floor with stairs leading on, while a depth of 1
    // makes it the last floor and so the one with the boss.
    explicit FloorRun(int depth = 2, const std::string& writable = "") : h_(writable) {
        // Fixed before anything is built, since the floor's layout follows from the clock. A test
        // that wants another layout fixes a new time between construction and enter().
        GameClock::fix(1000);
        CDatabaseLoader loader(db_, CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT));
        loaded_ = static_cast<bool>(loader.loadDatabase());
        hero_ = model_test::makeHero(OCCUPATION_FIGHTER, 3, Statpoint{5, 5, 5, 5});
        // Tests compare against this exact amount after a fight, so changing it means changing
        // their expected totals too.
        hero_.getUserInventory().setGold(50);
        refs_ = GameRefs{&hero_,         &db_.charactorList,          &db_.dropItemList,  &db_.expTable,
                         &db_.itemList,   &db_.monsterList,            &db_.skillList,     &db_.skillHasEffectList,
                         &db_.statusList, &db_.roomEventList,          &db_.dungeonHasMonsterList,
                         &db_.dungeonList, &db_.hospitalItemList};
        dungeon_ = db_.dungeonList.getDungeonByID(1);
        // The depth is set on the fixture's own copy, so the dungeon in the database keeps its
        // packaged depth.
        dungeon_.setDepth(depth);
    }
    // Gives the clock back, so that a later test does not inherit the fixed time.
    ~FloorRun() { GameClock::release(); }

    // Pushes hub, selection and floor 1 (or `floor`); false when the floor could not be set up.
    bool enter(int floor = 1) {
        // The order of the pushes matters: the floor must lie above the selection and the
        // selection above the hub, because tests look at what is under the top scene after stairs
        // or a game over.
        hub_ = engine::Scene::wrap(VillageScene::create(refs_));
        director().pushScene(hub_);
        director().pushScene(DungeonSelectScene::scene(hub_->screen(), refs_));
        auto scene = DungeonScene::scene(hub_->screen(), dungeon_, floor, refs_);
        // At this point hub and selection are already on the stack, so after a false result the
        // selection is on top and floor() gives null.
        if (!scene) {
            return false;
        }
        director().pushScene(scene);
        // One frame runs here, so callers can read the floor as the running scene straight after
        // enter().
        director().step();
        return true;
    }

    engine::Director& director() { return h_.director(); }
    HeadlessScreen& screen() { return h_; }
    CUser& hero() { return hero_; }
    CGameDatabase& db() { return db_; }
    bool loaded() const { return loaded_; }
    engine::Node* hub() { return hub_->screen(); }

    // Gives null when nothing runs or when another kind of screen, such as a fight, is on top. The
    // tapping and planting helpers use the result unchecked, so they need the floor to be the
    // running screen.
    DungeonScene* floor() {
        engine::Scene* running = director().getRunningScene();
        return running == nullptr ? nullptr : dynamic_cast<DungeonScene*>(running->screen());
    }
    // An empty string stands for no running scene, which lets callers compare kinds without a null
    // check.
    std::string runningKind() {
        engine::Scene* running = director().getRunningScene();
        return running == nullptr ? "" : running->screen()->kindName();
    }

    // A touch that begins and ends on the middle of a floor cell, then one frame.
    void tapCell(int row, int column) {
        engine::Node* map = floor()->getChildByTag(DungeonScene::kMapTag);
        const float s = director().screenScale();
        // Cells are 32 units wide before scaling and the half aims at their middle. Rows count
        // from the top while screen y grows upwards, hence the subtraction from the map's 75 rows:
        // row 10, column 4 lies 4.5 * 32 = 144 units right of and 64.5 * 32 = 2064 units above the
        // map's origin, both times the scale.
        const engine::Vec2 at{map->getPosition().x + (static_cast<float>(column) + 0.5f) * 32 * s,
                              map->getPosition().y + (75 - static_cast<float>(row) - 0.5f) * 32 * s};
        director().touchBegan(at);
        director().touchEnded(at);
        director().step();
    }

    // The first door of the current room and the room behind it.
    std::pair<CPoint, int> doorOf(int room) {
        // Scans the room's wall cells in their stored order and stops at the first door, so a room
        // with several doors gives the same one on each call. In the points returned, x is the row
        // and y the column, which is the order tapCell() takes. Without a door the room is -1, and
        // the point must not be used.
        const CMap& map = floor()->getMap();
        for (const CPoint& wall : map.getRoomList()[static_cast<std::size_t>(room)].getPoints()) {
            const CMapData& cell = map.getMapByPos(wall.getX(), wall.getY());
            if (cell.getValue() == CELL_DOOR) {
                return {wall, cell.getDoorData().getID2()};
            }
        }
        return {CPoint(), -1};
    }

    // Empties a room and puts one event of the catalogue into it (the first of that type).
    void plant(int room, RoomEventType type, int dropItemID = -1) {
        CRoom& target = floor()->getMap().getRoomList()[static_cast<std::size_t>(room)];
        // A fresh list is not empty: it holds one entry, and a planted event becomes the second.
        // That is why tests expect size 2 while an event waits and size 1 once it is used up.
        target.getEventList() = CRoomEventList();
        for (const CRoomEvent& event : db_.roomEventList) {
            // Asking for ROOM_EVENT_NONE skips the search, and a type the catalogue lacks finds
            // nothing; both leave the room with the fresh list.
            if (type != ROOM_EVENT_NONE && event.getType() == type) {
                target.getEventList().insertRoomEvent(event);
                break;
            }
        }
        // Written on each call, so planting without an item also removes one the room held before.
        target.setDropItemID(dropItemID);
    }

    void tapPopup(int button) {
        engine::Node* popup = floor()->getChildByTag(popup_menu::kPopupTag);
        // A failed ASSERT leaves just this helper, not the calling test, which then goes on
        // without the tap.
        ASSERT_NE(popup, nullptr);
        h_.tapNode(popup->findDescendantByTag(popup_menu::kMenuTag)->getChildByTag(button));
    }

    // Joins the two label lines into one string, so a test can compare a whole message without
    // knowing where it was broken. A missing first line gives an empty string, a missing second
    // one adds nothing.
    std::string messageLine() {
        auto* line = dynamic_cast<engine::Label*>(floor()->getChildByTag(CMessageManager::kMessageLine1Tag));
        auto* second = dynamic_cast<engine::Label*>(floor()->getChildByTag(CMessageManager::kMessageLine2Tag));
        return line == nullptr ? "" : line->getString() + (second == nullptr ? "" : second->getString());
    }

    // Opens a new store on the save directory each time, so the number comes from what was written
    // and not from a count held by the running screens.
    std::int64_t savedGenerations() { return CProfileStore(h_.saves().str()).currentGeneration(); }

    // A hero who wins the fights of the first dungeon, boss included, in a few turns.
    void strengthenHero() {
        // Assigns into the same object the references point at, so this also works when the floor
        // is already set up.
        hero_ = model_test::makeHero(OCCUPATION_FIGHTER, 30, Statpoint{60, 60, 60, 60}, 2000, 200);
        // The assignment replaced the inventory with the rest of the hero, so the starting gold
        // has to be set again.
        hero_.getUserInventory().setGold(50);
    }

    // What the combat screen was given and how it ended, read from the screen itself.
    struct Fight {
        // The defaults are what a caller gets when no combat screen was on top. Outcome None then
        // matches neither victory nor escape and fails the caller's own check.
        bool boss = false;
        int monsters = 0;
        int gold = 0;  // the encounter's
        CCombat::Outcome outcome = CCombat::Outcome::None;
    };
    // One tactic is kept for the whole fight; Run tries again on each command phase until an
    // attempt succeeds or the fight ends otherwise.
    enum class Tactic { Attack, Run };

    // Frames until the combat screen is on top (false if it never comes within `seconds`).
    bool untilCombat(double seconds = 5) {
        // Seconds become frames at 60 a second, so 1.5 allows 90 steps. The check comes before the
        // step, so a fight already on top costs no frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (runningKind() == "CombatScene") {
                return true;
            }
            director().step();
        }
        // Looks once more, because the last step of the loop may be the one that brought the fight
        // up.
        return runningKind() == "CombatScene";
    }

    // Plays the fight on top through the combat screen's own buttons until it leaves: every turn
    // the party attacks the first monster, or tries to run.
    Fight playFight(Tactic tactic) {
        Fight fight;
        // Held so the screen can still be read once it has been popped.
        std::shared_ptr<engine::Scene> held = director().sceneStack().back();
        auto* combat = dynamic_cast<CombatScene*>(held->screen());
        if (combat == nullptr) {
            ADD_FAILURE() << "no combat screen on top but " << runningKind();
            return fight;
        }
        // Taken before the first turn, so the count is the number of monsters that met the party,
        // whatever the turns do to them.
        fight.boss = combat->combat().isBossCombat();
        fight.monsters = combat->combat().monsterCount();
        h_.wait(1.0);  // the fade in: touches wait for it
        // The loop ends when another scene runs in place of the held one. The limit of 60 * 600 =
        // 36000 passes, ten minutes at 60 frames a second, keeps a fight that never finishes from
        // hanging the test run.
        for (int frame = 0; frame < 60 * 600 && director().getRunningScene() == held.get(); ++frame) {
            // Taps are sent in the command phase alone; in other phases the loop just lets frames
            // pass until the next command is due.
            if (combat->inputState() == CombatScene::InputState::Command) {
                engine::Node* menu = combat->getChildByTag(CombatScene::kCommandMenuTag);
                if (menu == nullptr) {
                    ADD_FAILURE() << "a command phase without the command menu";
                    break;
                }
                if (tactic == Tactic::Run) {
                    h_.tapNode(menu->getChildByTag(CombatScene::kEscapeTag));
                } else {
                    h_.tapNode(menu->getChildByTag(CombatScene::kAttackTag));
                    // Choosing to attack can open a bar of monster names. Its first entry carries
                    // the same tag as the bar itself, so the one constant is looked up twice,
                    // first on the screen and then on the bar.
                    if (engine::Node* bar = combat->getChildByTag(CombatScene::kNameBarTag)) {
                        h_.tapNode(bar->getChildByTag(CombatScene::kNameBarTag));
                    }
                }
                // When the tap moved the fight on, the new phase is looked at first. When it had
                // no effect, a frame is stepped below, so the next tap does not meet exactly the
                // same moment.
                if (combat->inputState() != CombatScene::InputState::Command) {
                    continue;
                }
            }
            director().step();
        }
        // Fails both when the frame limit ran out and when the loop broke off for want of a
        // command menu.
        EXPECT_NE(director().getRunningScene(), held.get()) << "the fight did not end";
        fight.gold = combat->combat().getVictoryReport().totalGold;
        fight.outcome = combat->combat().getOutcome();
        return fight;
    }

private:
    HeadlessScreen h_;
    CGameDatabase db_;
    // A constructor cannot use gtest's ASSERT macros, so the result of loading is kept for a test
    // to check.
    bool loaded_ = false;
    CUser hero_;
    // Holds pointers into hero_ and db_ of this very object. A copied or moved FloorRun would
    // still point into the one it came from.
    GameRefs refs_;
    CDungeon dungeon_;
    // Kept beside the director's stack, so hub() can reach the hub screen while other scenes lie
    // above it.
    std::shared_ptr<engine::Scene> hub_;
};

}  // namespace

TEST(DungeonScene, SetUpShowsRoomZeroAsTheEntrance) {
    FloorRun run;
    ASSERT_TRUE(run.loaded());
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->getTag(), DungeonScene::kScreenTag);
    // The state number decides which input the floor takes. As these tests see it, 0 is free to
    // walk, 1 the minimap, 2 the floor's result table, 3 a fight's result table, 4 the room
    // command bar, 5 walking, and 6 blocked by a question, the wipe into a fight or a pending
    // return home.
    EXPECT_EQ(floor->getScreenState(), 0);
    EXPECT_EQ(floor->getCurrentRoom(), 0);
    EXPECT_EQ(floor->getRoomMark(0), CFloorWalk::kEntrance);
    for (int room = 1; room < DungeonScene::kRoomCount; ++room) {
        EXPECT_EQ(floor->getRoomMark(room), CFloorWalk::kUnvisited) << room;
    }
    EXPECT_EQ(floor->getBossRoom(), -1) << "floor 1 of 2 has no boss";
    EXPECT_TRUE(floor->isMapDrawn());
    EXPECT_EQ(run.messageLine(), "All right. We are in. be careful");
    auto* hour = dynamic_cast<engine::Label*>(floor->getChildByTag(DungeonScene::kHourLabelTag));
    ASSERT_NE(hour, nullptr);
    // The hour is padded with spaces to three places, so 0 reads as two spaces and a digit, and 10
    // as one space and two digits.
    EXPECT_EQ(hour->getString(), "  0");
    // Room 0's middle sits at the raised window centre; the stairs are drawn on the blank cells.
    engine::Node* map = floor->getChildByTag(DungeonScene::kMapTag);
    const CRoom& entrance = floor->getMap().getRoomList()[0];
    const CFloorView::Point centre = CFloorView::centreOnRoom(entrance, 960, 640, 2);
    EXPECT_FLOAT_EQ(map->getPosition().x, centre.x);
    EXPECT_FLOAT_EQ(map->getPosition().y, centre.y);
    EXPECT_NE(map->getChildByTag(DungeonScene::kEntranceMarkTag), nullptr);
    EXPECT_NE(map->getChildByTag(DungeonScene::kExitMarkTag), nullptr);
    // One box per room whose event is an item box.
    int boxes = 0;
    for (const CRoom& room : floor->getMap().getRoomList()) {
        const auto& events = room.getEventList().getList();
        // The room's real event is the last entry, behind the one a fresh list already holds. The
        // size is tested first, so a room without a real event is not counted.
        boxes += events.size() > 1 && events.back().getType() == ROOM_EVENT_ITEM_BOX ? 1 : 0;
    }
    engine::Node* boxMenu = map->getChildByTag(DungeonScene::kItemBoxMenuTag);
    ASSERT_NE(boxMenu, nullptr);
    EXPECT_EQ(static_cast<int>(boxMenu->getChildren().size()), boxes);
    EXPECT_GT(floor->getEventCount(), 0);
    EXPECT_TRUE(run.director().audio().isMusicPlaying());
    EXPECT_EQ(run.director().audio().currentMusic(), "sfx/Dungeon/background/Damp Cave.mp3");
}

TEST(DungeonScene, ADoorOfTheCurrentRoomWalksTheCorridorAndCountsAnHour) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    const auto [door, next] = run.doorOf(0);
    ASSERT_NE(next, -1);
    // The next room is emptied so that arriving there cannot bring up a trap, a box or a fight and
    // change the state expected below.
    run.plant(next, ROOM_EVENT_NONE);
    // A door of the room behind it does nothing from here.
    const auto [farDoor, back] = run.doorOf(next);
    // Two rooms can share a wall, and then the far room's first door may also belong to room 0.
    // Tapping it would be a valid move, so the check is made only when the door lies outside room
    // 0.
    if (!floor->getMap().getRoomList()[0].containsCell(farDoor.getX(), farDoor.getY())) {
        run.tapCell(farDoor.getX(), farDoor.getY());
        EXPECT_EQ(floor->getScreenState(), 0);
        EXPECT_EQ(floor->getCurrentRoom(), 0);
    }
    (void)back;
    run.tapCell(door.getX(), door.getY());
    EXPECT_EQ(floor->getScreenState(), 5);
    // The current room changes when the walk begins, while the hour and the room's mark follow on
    // arrival, after the wait.
    EXPECT_EQ(floor->getCurrentRoom(), next);
    EXPECT_EQ(floor->getPreviousRoom(), 0);
    EXPECT_TRUE(floor->isWalked(door.getX(), door.getY()));
    // Touches while walking are ignored.
    run.tapCell(door.getX(), door.getY());
    EXPECT_EQ(floor->getCurrentRoom(), next);
    run.screen().wait(4);
    EXPECT_EQ(floor->getScreenState(), 0);
    EXPECT_EQ(floor->getDuringHour(), 1);
    // The last room holds the stairs and keeps its own mark even when it is empty, so the expected
    // value depends on which room lies behind the door.
    EXPECT_EQ(floor->getRoomMark(next), next == DungeonScene::kRoomCount - 1 ? 7 : 0);
    EXPECT_EQ(run.messageLine(), "There are nothing in this room.");
    EXPECT_EQ(run.savedGenerations(), 1) << "only the hub saved: hour 1 is no save hour";
}

TEST(DungeonScene, EveryFifthHourSavesTheProfile) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    const std::int64_t before = run.savedGenerations();
    for (int hour = 1; hour <= 10; ++hour) {
        run.floor()->increaseHour();
        // Whole-number division gives the expected saves: hours 1 to 4 add none, 5 to 9 add one,
        // and hour 10 adds the second.
        EXPECT_EQ(run.savedGenerations(), before + hour / 5) << hour;
    }
    auto* label = dynamic_cast<engine::Label*>(run.floor()->getChildByTag(DungeonScene::kHourLabelTag));
    EXPECT_EQ(label->getString(), " 10");
}

TEST(DungeonScene, EachRoomCommandAtATrapRoom) {
    // A new run for each command, because entering the room uses up the trap and may hurt the
    // hero.
    for (int command = 1; command <= 5; ++command) {
        FloorRun run;
        ASSERT_TRUE(run.enter());
        DungeonScene* floor = run.floor();
        const auto [door, next] = run.doorOf(0);
        run.plant(next, ROOM_EVENT_TRAP);
        const int hp = run.hero().getHP();
        run.tapCell(door.getX(), door.getY());
        run.screen().wait(3);
        ASSERT_EQ(floor->getScreenState(), 4) << command;
        EXPECT_EQ(run.messageLine(), "it's weird. feel like trap...How to enter the room?");
        engine::Node* bar = floor->getChildByTag(DungeonScene::kRoomCommandBarTag);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getChildren().size(), 5u);
        // Other taps do nothing while the bar is up.
        run.tapCell(door.getX(), door.getY());
        EXPECT_EQ(floor->getScreenState(), 4);
        run.screen().wait(0.5);
        // The buttons' tags count up from the bar's own tag, so command 1 has the tag of the bar
        // and command 5 that tag plus 4.
        run.screen().tapNode(bar->getChildByTag(DungeonScene::kRoomCommandBarTag + command - 1));
        run.screen().wait(3);
        EXPECT_EQ(floor->getChildByTag(DungeonScene::kRoomCommandBarTag), nullptr) << command;
        // Turning back costs the hour as well: the count is 1 for the fifth command too.
        EXPECT_EQ(floor->getDuringHour(), 1) << command;
        EXPECT_EQ(floor->getScreenState(), 0) << command;
        // The fifth command gives the room up. The party is back in room 0, unhurt, and the trap
        // stays for the next visit.
        if (command == 5) {
            EXPECT_EQ(floor->getCurrentRoom(), 0);
            EXPECT_EQ(floor->getRoomMark(next), -1);
            EXPECT_EQ(floor->getMap().getRoomList()[static_cast<std::size_t>(next)].getEventList().size(), 2u)
                << "the trap stays in the abandoned room";
            EXPECT_EQ(run.hero().getHP(), hp);
            // The bar comes up again on the next visit.
            run.tapCell(door.getX(), door.getY());
            run.screen().wait(3);
            EXPECT_EQ(floor->getScreenState(), 4);
        } else {
            EXPECT_EQ(floor->getCurrentRoom(), next);
            EXPECT_EQ(floor->getRoomMark(next), 2);
            EXPECT_EQ(floor->getMap().getRoomList()[static_cast<std::size_t>(next)].getEventList().size(), 1u);
            const std::string line = run.messageLine();
            // Has to be the same event plant() picked, which is the first trap in the catalogue.
            // If the event data is reordered this index must follow; the check below proves that
            // it is a trap, not that it is the first one.
            const CRoomEvent& trap = run.db().roomEventList[6];
            ASSERT_EQ(trap.getType(), ROOM_EVENT_TRAP);
            const bool avoided = line.find("! but avoid it.") != std::string::npos;
            if (command != 4) {  // WELL draws its luck
                // For the first three commands the outcome follows from the data alone: the trap
                // is avoided exactly when the rate for that command, stored from index 0, is zero
                // or less.
                EXPECT_EQ(avoided, trap.getRoomCommandRate(command - 1) <= 0) << command << " " << line;
            }
            if (avoided) {
                EXPECT_EQ(line, trap.getName() + "!!! but avoid it.");
                EXPECT_EQ(run.hero().getHP(), hp);
            } else {
                char rate[16];
                // The %g format drops trailing zeros, so a rate of 2.0 gives x2 and 1.5 gives
                // x1.5, in the form the message uses.
                std::snprintf(rate, sizeof rate, "%g", static_cast<double>(trap.getRoomCommandRate(command - 1)));
                if (command != 4) {
                    EXPECT_EQ(line, trap.getName() + "!!(x" + rate + ") Oh shit damit!!");
                }
                // Equal is allowed, since a trap that hits need not take hit points at that
                // moment.
                EXPECT_LE(run.hero().getHP(), hp) << command;
            }
        }
    }
}

TEST(DungeonScene, TheExitQuestionRestoresTheStateItCameFromAndHoldsTheRoomCheck) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    const auto [door, next] = run.doorOf(0);
    // A fight is the arrival that would do most harm behind an open question, because it changes
    // the running scene.
    run.plant(next, ROOM_EVENT_MONSTER);
    run.tapCell(door.getX(), door.getY());
    ASSERT_EQ(floor->getScreenState(), 5);
    run.director().backKey();
    EXPECT_EQ(floor->getScreenState(), 6);
    run.screen().wait(4);  // the walk ends under the question
    // Enough time for the walk has passed, yet the hour has not been counted: the whole arrival
    // waits for the answer, not just the fight.
    EXPECT_EQ(floor->getDuringHour(), 0);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kCombatInTag1), nullptr) << "no wipe behind the question";
    EXPECT_EQ(run.runningKind(), "DungeonScene") << "no fight behind the question";
    run.tapPopup(popup_menu::kNoTag);
    // The question has to remember the state it covered. Going to 0 instead would let the player
    // start a second walk before the first had arrived.
    EXPECT_EQ(floor->getScreenState(), 5) << "back to the walk the question interrupted";
    run.screen().wait(0.3);
    EXPECT_EQ(floor->getDuringHour(), 1) << "the held arrival goes on after no";
    EXPECT_NE(floor->getChildByTag(DungeonScene::kCombatInTag1), nullptr);
    EXPECT_NE(floor->getChildByTag(DungeonScene::kCombatInTag2), nullptr);
    EXPECT_EQ(floor->getChildByTag(popup_menu::kPopupTag), nullptr) << "the wipe does not use the popup's tag";
    // The wipe uses the same blocking state as the question, so taps cannot start anything between
    // arrival and fight.
    EXPECT_EQ(floor->getScreenState(), 6);
    ASSERT_TRUE(run.untilCombat(1.5)) << "the held arrival starts the fight";
    EXPECT_EQ(floor->getScreenState(), 0);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kCombatInTag1), nullptr) << "the wipe is gone under the fight";

    // From the room command bar: no brings the bar back, not the free walk.
    FloorRun again;
    // The second half needs a floor of its own, since the first one has by now moved on to its
    // fight.
    ASSERT_TRUE(again.enter());
    DungeonScene* second = again.floor();
    const auto [trapDoor, trapRoom] = again.doorOf(0);
    again.plant(trapRoom, ROOM_EVENT_TRAP);
    again.tapCell(trapDoor.getX(), trapDoor.getY());
    again.screen().wait(3);
    ASSERT_EQ(second->getScreenState(), 4);
    again.director().backKey();
    EXPECT_EQ(second->getScreenState(), 6);
    again.tapPopup(popup_menu::kNoTag);
    EXPECT_EQ(second->getScreenState(), 4);
    EXPECT_NE(second->getChildByTag(DungeonScene::kRoomCommandBarTag), nullptr);
    again.tapCell(trapDoor.getX(), trapDoor.getY());
    EXPECT_EQ(second->getScreenState(), 4) << "the party cannot walk away from the unresolved trap";
}

TEST(DungeonScene, FightOutcomesComeBackThroughTheFloorsCalls) {
    for (bool escape : {false, true}) {
        FloorRun run;
        // Strong enough to win, and set before entering, so the outcome depends on the chosen
        // tactic and not on the hero's weakness.
        run.strengthenHero();
        ASSERT_TRUE(run.enter());
        DungeonScene* floor = run.floor();
        const auto [door, next] = run.doorOf(0);
        run.plant(next, ROOM_EVENT_MONSTER);
        run.tapCell(door.getX(), door.getY());
        ASSERT_TRUE(run.untilCombat()) << "walking into the monster room starts the fight";
        EXPECT_NE(run.director().audio().currentMusic(), "sfx/Dungeon/background/Damp Cave.mp3")
            << "the floor's music stops for the fight";
        const FloorRun::Fight fight = run.playFight(escape ? FloorRun::Tactic::Run : FloorRun::Tactic::Attack);
        ASSERT_EQ(fight.outcome, escape ? CCombat::Outcome::Escaped : CCombat::Outcome::Victory);
        EXPECT_FALSE(fight.boss);
        EXPECT_GT(fight.monsters, 0);
        // Must be the very same screen object, because the marks, counters and rooms read below
        // live in it.
        ASSERT_EQ(run.floor(), floor) << "the fight hands back to the floor";
        // The monsters are gone after an escape as well as after a victory, so coming back to the
        // room does not start the fight again.
        EXPECT_EQ(floor->getMap().getRoomList()[static_cast<std::size_t>(next)].getEventList().size(), 1u);
        EXPECT_EQ(run.director().audio().currentMusic(), "sfx/Dungeon/background/Damp Cave.mp3");
        EXPECT_TRUE(run.director().audio().isMusicPlaying()) << "the floor's music comes back";
        if (escape) {
            EXPECT_EQ(floor->getRoomMark(next), CFloorWalk::kEscaped);
            EXPECT_EQ(floor->getEscapeCount(), 1);
            EXPECT_EQ(floor->getKillCount(), 0);
            EXPECT_EQ(run.hero().getUserInventory().getGold(), 50);
            EXPECT_EQ(floor->getScreenState(), 0);
            EXPECT_EQ(floor->getChildByTag(DungeonScene::kCombatResultTableTag), nullptr);
        } else {
            ASSERT_GT(fight.gold, 0);
            EXPECT_EQ(floor->getRoomMark(next), CFloorWalk::kMonster);
            EXPECT_EQ(floor->getKillCount(), fight.monsters);
            EXPECT_EQ(floor->getEscapeCount(), 0);
            // The floor adds the encounter's gold to what the hero had: a fight worth 30 would
            // leave 80.
            EXPECT_EQ(run.hero().getUserInventory().getGold(), 50 + fight.gold);
            // A victory stops at its table and waits for a touch, whereas an escape returns
            // directly to free walking.
            EXPECT_EQ(floor->getScreenState(), 3) << "the fight's result table";
            EXPECT_NE(floor->getChildByTag(DungeonScene::kCombatResultTableTag), nullptr);
        }
    }
}

TEST(DungeonScene, ItemBoxFoundTappedAndEmptied) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    const auto [door, next] = run.doorOf(0);
    run.plant(next, ROOM_EVENT_ITEM_BOX, run.db().itemList[0].getID());
    // The floor drew its boxes while it was set up, before this one was planted, so they must be
    // drawn again for the button to exist.
    floor->drawItemBox();
    engine::Node* boxes = floor->getChildByTag(DungeonScene::kMapTag)->getChildByTag(DungeonScene::kItemBoxMenuTag);
    // Box buttons are tagged with the room number plus 1000, so the box of room 3 has the tag
    // 1003.
    auto* box = dynamic_cast<engine::Button*>(boxes->getChildByTag(next + 1000));
    ASSERT_NE(box, nullptr);
    // Not from another room.
    run.screen().tapNode(box);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kItemMessageBarTag), nullptr);
    run.tapCell(door.getX(), door.getY());
    run.screen().wait(4);
    EXPECT_EQ(run.messageLine(), "Oh! good. we got an item");
    EXPECT_TRUE(run.hero().getUserInventory().getItemList().empty()) << "found, not yet taken";
    const std::int64_t saves = run.savedGenerations();
    // Brings the room back into view after the walk, so the tap on the box lands inside the
    // window.
    floor->centreRoom(next, 0);
    run.screen().tapNode(box);
    ASSERT_EQ(run.hero().getUserInventory().getItemList().size(), 1u);
    // Taking the item saves at once, apart from the saves every fifth hour.
    EXPECT_EQ(run.savedGenerations(), saves + 1);
    EXPECT_NE(floor->getChildByTag(DungeonScene::kItemMessageBarTag), nullptr);
    EXPECT_EQ(box->normalImagePath(), "Map/item_box_open.png");
    run.screen().wait(1);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kItemMessageBarTag), nullptr);
    // The second tap shows the message bar again with another text. The item list must stay at one
    // entry, or a box could be emptied repeatedly.
    run.screen().tapNode(box);
    auto* text = dynamic_cast<engine::Label*>(
        floor->getChildByTag(DungeonScene::kItemMessageBarTag)->getChildren().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Empty box.");
    EXPECT_EQ(run.hero().getUserInventory().getItemList().size(), 1u);
}

TEST(DungeonScene, TheMinimapOpensClosesAndShowsTheRates) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    floor->minimapButtonCallback(nullptr);
    EXPECT_EQ(floor->getScreenState(), 1);
    engine::Node* minimap = floor->getChildByTag(DungeonScene::kMinimapTag);
    ASSERT_NE(minimap, nullptr);
    auto* view = dynamic_cast<engine::TileMapView*>(minimap->getChildByTag(DungeonScene::kMinimapMapTag));
    ASSERT_NE(view, nullptr);
    const CRoom& entrance = floor->getMap().getRoomList()[0];
    // The tile view takes the column first and then the row, while a room's x is its row, so the
    // two are passed in swapped order.
    EXPECT_EQ(view->gidAt(entrance.getY(), entrance.getX()), 1u) << "the party's room";
    EXPECT_EQ(view->getChildren().size(), 1u) << "one icon: the entrance";
    engine::Node* rates = minimap->getChildByTag(DungeonScene::kMinimapRateLayerTag);
    EXPECT_EQ(dynamic_cast<engine::Label*>(rates->getChildByTag(1))->getString(), " 1.7%");
    EXPECT_EQ(dynamic_cast<engine::Label*>(rates->getChildByTag(2))->getString(), " 0.0%");
    engine::Node* name = minimap->getChildByTag(DungeonScene::kMinimapNameLayerTag);
    EXPECT_EQ(dynamic_cast<engine::Label*>(name->getChildByTag(2))->getString(), "B 1F");
    // Any touch closes it; so does the back key.
    run.screen().tap(240, 160);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kMinimapTag), nullptr);
    EXPECT_EQ(floor->getScreenState(), 0);
    floor->minimapButtonCallback(nullptr);
    run.director().backKey();
    run.director().step();
    // With the minimap open the back key closes it and does nothing more; state 6 here would mean
    // that the exit question had come up as well.
    EXPECT_EQ(floor->getScreenState(), 0);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kMinimapTag), nullptr);
}

TEST(DungeonScene, AFailedMinimapWriteLeavesTheFloorUsable) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    // A directory under the name of the minimap file makes writing that file fail, without
    // touching the rest of the save directory.
    std::filesystem::create_directories(run.screen().saves().file("minimapTMX.tmx"));
    for (int press = 0; press < 3; ++press) {
        floor->minimapButtonCallback(nullptr);
        EXPECT_EQ(floor->getChildByTag(DungeonScene::kMinimapTag), nullptr) << press;
        // The state must fall back to 0 after each failure. Left at 1, the floor would wait for
        // the closing of a minimap that is not there.
        EXPECT_EQ(floor->getScreenState(), 0) << press;
    }
    EXPECT_EQ(run.messageLine(), "The minimap could not be drawn.");
}

TEST(DungeonScene, AFailedFloorMapOffersTheWayHome) {
    FloorRun run;
    // Placed before entering, because the floor writes its map file while it is being set up.
    std::filesystem::create_directories(run.screen().saves().file("currentTMXMap.tmx"));
    // Entering still succeeds: a map that cannot be written gives a floor with a question on it,
    // not a missing floor.
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    EXPECT_FALSE(floor->isMapDrawn());
    EXPECT_EQ(floor->getScreenState(), 6);
    ASSERT_NE(floor->getChildByTag(popup_menu::kPopupTag), nullptr);
    // Retry while it still fails: the question comes back; then home.
    run.tapPopup(popup_menu::kNoTag);
    EXPECT_NE(floor->getChildByTag(popup_menu::kPopupTag), nullptr);
    run.tapPopup(popup_menu::kYesTag);
    run.director().step();
    EXPECT_EQ(run.runningKind(), "VillageScene");
}

TEST(DungeonScene, TheBossWaitsNextToTheExitOfTheLastFloorAndNeverInThePartysRoom) {
    for (std::int64_t seed : {1000, 1001, 1002, 1003, 1004}) {
        FloorRun run(1);
        // Replaces the time the constructor fixed. It has to come before enter(), where the floor
        // is laid out from it, so each value can give a different map and boss room.
        GameClock::fix(seed);
        ASSERT_TRUE(run.enter());
        DungeonScene* floor = run.floor();
        const int boss = floor->getBossRoom();
        ASSERT_NE(boss, -1) << seed;
        EXPECT_NE(boss, 0) << seed;
        EXPECT_EQ(floor->getRoomMark(boss), CFloorWalk::kBoss) << seed;
        EXPECT_EQ(floor->getRoomMark(0), CFloorWalk::kEntrance) << seed;
        const CRoom& exit = floor->getMap().getRoomList()[DungeonScene::kRoomCount - 1];
        // The exit's neighbours count, and so does the exit room itself.
        EXPECT_TRUE(exit.isExistEdge(boss) || boss == DungeonScene::kRoomCount - 1) << seed;
        EXPECT_NE(floor->getChildByTag(DungeonScene::kMapTag)->getChildByTag(DungeonScene::kBossMarkTag), nullptr);
    }
}

TEST(DungeonScene, LeavingByTheEntranceSavesNothingAndClearsDebuffs) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    CStatus curse = model_test::makeStatus(77, 5, STATUS_TYPE_DEBUFF);
    run.hero().insertStatus(curse);
    const std::int64_t saves = run.savedGenerations();
    const CRoom& entrance = run.floor()->getMap().getRoomList()[0];
    run.tapCell(entrance.getCenterX(), entrance.getCenterY());
    EXPECT_EQ(run.floor()->getScreenState(), 6);
    run.tapPopup(popup_menu::kNoTag);
    // Answering no restores free walking, so the same cell can be tapped again to ask a second
    // time.
    EXPECT_EQ(run.floor()->getScreenState(), 0);
    run.tapCell(entrance.getCenterX(), entrance.getCenterY());
    run.tapPopup(popup_menu::kYesTag);
    run.director().step();
    EXPECT_EQ(run.runningKind(), "VillageScene");
    EXPECT_TRUE(run.hero().getStatusList().empty());
    // The hub writes one save when it comes back on top. A total of two would mean that the floor
    // had saved on its way out too.
    EXPECT_EQ(run.savedGenerations(), saves + 1) << "only the hub's own save on its return";
}

TEST(DungeonScene, TheStairsLeadToTheNextFloor) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    const CRoom& exit = floor->getMap().getRoomList()[DungeonScene::kRoomCount - 1];
    // The exit can be tapped from room 0, and is only scrolled into view here; the party has not
    // walked there.
    floor->centreRoom(DungeonScene::kRoomCount - 1, 0);
    run.tapCell(exit.getCenterX(), exit.getCenterY());
    ASSERT_NE(floor->getChildByTag(popup_menu::kPopupTag), nullptr);
    run.tapPopup(popup_menu::kYesTag);
    // Yes does not change floors directly: the result table comes first and the music stops with
    // it.
    EXPECT_EQ(floor->getScreenState(), 2);
    EXPECT_FALSE(run.director().audio().isMusicPlaying());
    // Called directly in place of closing the result table by hand.
    floor->gotoDownStairDungeonScene();
    run.director().step();
    // The first floor has been replaced, so its pointer and the exit reference taken from its map
    // must not be used after this; the new floor is read through run.floor().
    ASSERT_NE(run.floor(), nullptr);
    EXPECT_EQ(run.floor()->getFloorNumber(), 2);
    EXPECT_NE(run.floor()->getBossRoom(), -1) << "floor 2 of 2 is the last";
    const auto& stack = run.director().sceneStack();
    ASSERT_GE(stack.size(), 3u);
    // Floor 2 takes the place of floor 1 and is not stacked on it, so however deep the run goes,
    // leaving a floor leads back to the same scenes.
    EXPECT_STREQ(stack[stack.size() - 2]->screen()->kindName(), "DungeonSelectScene");
}

TEST(DungeonScene, AWholePartyDownEndsTheRunWithOneHP) {
    // Brought down by a trap.
    {
        FloorRun run;
        ASSERT_TRUE(run.enter());
        const auto [door, next] = run.doorOf(0);
        run.plant(next, ROOM_EVENT_TRAP);
        // With one hit point left, a single hit brings down the hero, who is the whole party here.
        run.hero().setHP(1);
        run.tapCell(door.getX(), door.getY());
        run.screen().wait(3);
        ASSERT_EQ(run.floor()->getScreenState(), 4);
        run.screen().tapNode(
            run.floor()->getChildByTag(DungeonScene::kRoomCommandBarTag)->getChildByTag(DungeonScene::kRoomCommandBarTag + 1));  // QUICKLY: the poison trap hits
        run.screen().wait(1);
        EXPECT_EQ(run.runningKind(), "GameOverScene");
        // The hero goes home with one hit point, not zero, and so can be played on.
        EXPECT_EQ(run.hero().getHP(), 1);
    }
    // Already down when the floor is set up: the arrival tick is checked too.
    {
        FloorRun run;
        // Set before entering, so that the very first check of the floor already finds nobody
        // standing.
        run.hero().setHP(0);
        ASSERT_TRUE(run.enter());
        run.director().step();
        EXPECT_EQ(run.runningKind(), "GameOverScene");
        EXPECT_EQ(run.hero().getHP(), 1);
        const auto& stack = run.director().sceneStack();
        // The selection has been taken off the stack along with the floor, which leaves the hub
        // directly under the game over screen.
        EXPECT_STREQ(stack[stack.size() - 2]->screen()->kindName(), "VillageScene");
    }
}

TEST(DungeonScene, ReturningHomeByItemBlocksTheFloor) {
    FloorRun run;
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    // The return is delayed by the given second, but the floor is blocked at once. Without that, a
    // tap in between could start a walk or a fight on a screen about to leave.
    floor->returnVillage(1.0f);
    EXPECT_EQ(floor->getScreenState(), 6);
    const auto [door, next] = run.doorOf(0);
    run.tapCell(door.getX(), door.getY());
    EXPECT_EQ(floor->getCurrentRoom(), 0);
    floor->minimapButtonCallback(nullptr);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kMinimapTag), nullptr);
    (void)next;
    // A little longer than the delay, so the change of scene has surely happened.
    run.screen().wait(1.2);
    EXPECT_EQ(run.runningKind(), "VillageScene");
}

TEST(DungeonScene, EnteringTheBossRoomStartsTheBossFightOnce) {
    FloorRun run(1);
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    // With the other events gone, a fight that starts can only be the boss's. Room 0 is left out
    // because the party begins there.
    for (int room = 1; room < DungeonScene::kRoomCount; ++room) {
        run.plant(room, ROOM_EVENT_NONE);
    }
    // Works after entering too, since the floor looks at the same hero object.
    run.strengthenHero();
    int bossFights = 0;
    int fights = 0;
    FloorRun::Fight fight;
    // Walk towards the wandering boss, one door at a time, along the shortest way to its room.
    for (int move = 0; move < 80 && bossFights == 0; ++move) {
        ASSERT_EQ(floor->getScreenState(), 0) << move;
        const int target = floor->getBossRoom();
        ASSERT_GE(target, 0) << "the boss left the floor without a boss fight";
        ASSERT_NE(target, floor->getCurrentRoom()) << "the boss never walks into the party's room";
        const CMap& map = floor->getMap();
        // Breadth-first search started at the boss, not at the party, so each room reached stores
        // its neighbour one step nearer to the boss. The -1 doubles as the mark for not yet seen.
        // With the boss in 7 and passages 7-4 and 4-0, room 4 stores 7 and room 0 stores 4, so a
        // party in room 0 heads for 4.
        std::vector<int> from(DungeonScene::kRoomCount, -1);
        std::vector<int> queue{target};
        from[static_cast<std::size_t>(target)] = target;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            for (const CPathData& way : map.getRoomList()[static_cast<std::size_t>(queue[i])].getEdges()) {
                const int next = way.getArriveRoomID();
                // A negative number is a passage that leads to no room and cannot be used as an
                // index.
                if (next >= 0 && from[static_cast<std::size_t>(next)] == -1) {
                    from[static_cast<std::size_t>(next)] = queue[i];
                    queue.push_back(next);
                }
            }
        }
        const int step = from[static_cast<std::size_t>(floor->getCurrentRoom())];
        // A -1 here would mean that no passage joins the party's room to the boss's.
        ASSERT_NE(step, -1);
        bool tapped = false;
        for (const CPoint& wall : map.getRoomList()[static_cast<std::size_t>(floor->getCurrentRoom())].getPoints()) {
            const CMapData& cell = map.getMapByPos(wall.getX(), wall.getY());
            // The search names a room, but the floor is played by tapping doors, so the wall is
            // searched for the door that leads there.
            if (cell.getValue() == CELL_DOOR && cell.getDoorData().getID2() == step) {
                run.tapCell(wall.getX(), wall.getY());
                tapped = true;
                break;
            }
        }
        ASSERT_TRUE(tapped) << move;
        run.screen().wait(4);
        // Two more seconds after the walk decide whether the move led to a fight; an ordinary room
        // simply lets them pass.
        if (run.untilCombat(2)) {
            ++fights;
            fight = run.playFight(FloorRun::Tactic::Attack);
            ASSERT_EQ(fight.outcome, CCombat::Outcome::Victory) << move;
            bossFights += fight.boss ? 1 : 0;
            ASSERT_EQ(run.floor(), floor);
            ASSERT_EQ(floor->getScreenState(), 3) << "the fight's result table";
            // The table has to be closed before the next move, which insists on state 0.
            run.screen().tap(480, 320);  // a touch closes it
            EXPECT_EQ(floor->getChildByTag(DungeonScene::kCombatResultTableTag), nullptr);
        }
        run.screen().wait(1);
    }
    ASSERT_EQ(bossFights, 1);
    EXPECT_EQ(fights, 1) << "only the boss's room holds a fight";
    EXPECT_EQ(fight.monsters, 3) << "the boss and two of its dungeon's monsters";
    EXPECT_TRUE(floor->isBossDefeated());
    // The same -1 as on a floor without a boss, so the walk above must end here, as there is no
    // target left.
    EXPECT_EQ(floor->getBossRoom(), -1);
    EXPECT_EQ(floor->getChildByTag(DungeonScene::kMapTag)->getChildByTag(DungeonScene::kBossMarkTag), nullptr);
    EXPECT_EQ(floor->getKillCount(), 3);

    // Leaving after the last floor with the boss defeated records the cleared dungeon.
    CStatus curse = model_test::makeStatus(77, 5, STATUS_TYPE_DEBUFF);
    run.hero().insertStatus(curse);
    const CRoom& exit = floor->getMap().getRoomList()[DungeonScene::kRoomCount - 1];
    // The floor is left from wherever the fight took place: the exit is scrolled into view and
    // tapped without walking to it.
    floor->centreRoom(DungeonScene::kRoomCount - 1, 0);
    run.tapCell(exit.getCenterX(), exit.getCenterY());
    run.tapPopup(popup_menu::kYesTag);
    EXPECT_EQ(floor->getScreenState(), 2) << "the floor's result table";
    // The clear is recorded as soon as the question is answered, while the result table is still
    // open.
    ASSERT_TRUE(run.hero().getClearDungeonList().isClearDungeon(1));
    const float clear = run.hero().getClearDungeonList().getDungeonClearRateByDungeonID(1);
    EXPECT_GE(clear, 0.0f);
    EXPECT_LE(clear, 100.0f);
    EXPECT_TRUE(run.hero().getStatusList().empty()) << "debuffs cleared on the way out";
}

TEST(DungeonScene, LeavingTheLastFloorWithoutTheBossRecordsNoClear) {
    FloorRun run(1);
    ASSERT_TRUE(run.enter());
    DungeonScene* floor = run.floor();
    const CRoom& exit = floor->getMap().getRoomList()[DungeonScene::kRoomCount - 1];
    floor->centreRoom(DungeonScene::kRoomCount - 1, 0);
    run.tapCell(exit.getCenterX(), exit.getCenterY());
    run.tapPopup(popup_menu::kYesTag);
    // The table appears all the same, so the defeated boss decides about the record alone and not
    // about whether the party may leave.
    EXPECT_EQ(floor->getScreenState(), 2);
    EXPECT_FALSE(run.hero().getClearDungeonList().isClearDungeon(1));
}

TEST(DungeonScene, AFloorBuiltWithTheHeroAloneIsAFloorWithoutEvents) {
    // Uses the headless screen without the fixture, so no game data is loaded and no hub lies
    // underneath.
    HeadlessScreen h;
    CUser hero = model_test::makeHero(OCCUPATION_MEDIC, 2, Statpoint{3, 3, 3, 3});
    GameRefs refs;
    // The hero is the one reference filled in. The floor must cope without the lists, and it
    // answers with rooms that hold no events.
    refs.user = &hero;
    const CDungeon dungeon(1, "Damp Cave", 1, 2, "", -1);
    auto floor = DungeonScene::create(nullptr, dungeon, 1, refs);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->getEventCount(), 0);
    EXPECT_TRUE(floor->isMapDrawn());
    // Each refused case changes one argument of the call that worked, so a null result can be put
    // down to that argument.
    EXPECT_EQ(DungeonScene::create(nullptr, dungeon, 0, refs), nullptr) << "floors count from 1";
    EXPECT_EQ(DungeonScene::create(nullptr, CDungeon(), 1, refs), nullptr) << "no such dungeon";
    refs.user = nullptr;
    EXPECT_EQ(DungeonScene::create(nullptr, dungeon, 1, refs), nullptr) << "nobody to walk it";
}
