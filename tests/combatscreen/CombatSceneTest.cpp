#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "combat/CCombatDriver.h"
#include "combat/CombatantIndex.h"
#include "combatscreen/CombatScreenFixture.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/GameSettings.h"
#include "frontend/flow/GameOverScene.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/ItemDescription.h"
#include "frontend/ui/PopupMenu.h"
#include "dungeon/CMap.h"
#include "dungeon/CRoomEventList.h"

namespace {

using combat_screen_test::CombatScreen;
using combat_screen_test::threeDigits;
using State = CombatScene::InputState;

CombatCatalogues cataloguesOf(GameRefs& refs) {
    return {refs.skillList, refs.skillHasEffectList, refs.statusList, refs.itemList};
}

// Attack on the first monster, through the screen's own buttons.
void attackFirstMonster(CombatScreen& c) {
    ASSERT_TRUE(c.tap({CombatScene::kCommandMenuTag, CombatScene::kAttackTag}));
    ASSERT_EQ(c.combat()->inputState(), State::AttackTarget);
    ASSERT_TRUE(c.tap({CombatScene::kNameBarTag, CombatScene::kNameBarTag}));
}

// The screen plays the fight the headless driver plays for the same seed and the same choices:
// the same state before every choice (so the same HP after every turn), the same ending.
TEST(CombatScene, PlaysTheSameFightAsTheHeadlessDriver) {
    CombatScreen c;
    ASSERT_TRUE(c.loaded());
    const CMonsterList monsters = c.encounter(1, 3);
    ASSERT_EQ(monsters.size(), 3u);

    CUser driverParty = c.hero();
    std::vector<std::string> driverStates;
    const CCombatDriver::Result driven = CCombatDriver::fight(
        monsters, driverParty, cataloguesOf(c.refs()), [&](const CCombat& combat, int) {
            driverStates.push_back(CCombatDriver::describe(combat));
            return CCombatDriver::Choice{};
        });
    ASSERT_EQ(driven.outcome, CCombat::Outcome::Victory);

    CombatScene* screen = c.startFight(monsters);
    std::vector<std::string> screenStates;
    while (c.untilCommand()) {
        screenStates.push_back(CCombatDriver::describe(screen->combat()));
        attackFirstMonster(c);
        ASSERT_LT(screenStates.size(), 400u);
    }
    EXPECT_GE(screenStates.size(), 4u) << "a fight of several turns";
    EXPECT_EQ(screenStates, driverStates);
    EXPECT_EQ(screen->combat().getOutcome(), driven.outcome);
    EXPECT_EQ(screen->combat().getTurnCount(), driven.turns);
    EXPECT_EQ(c.hero().getHP(), driverParty.getHP());
    EXPECT_EQ(c.director().getRunningScene()->screen(), c.floor()) << "a victory returns to the floor";
    const CCombat::VictoryReport& report = screen->combat().getVictoryReport();
    EXPECT_EQ(report.monstersAtStart, 3);
    EXPECT_EQ(report.totalExp, monsters.getTotalExp());
    EXPECT_EQ(report.totalGold, monsters.getTotalMoney());
    EXPECT_EQ(report.turns, driven.turns);
}

// Every frame of a fight, the party bar shows the rules' real HP and MP and the monster gauges
// their real HP: the bars move when a moment plays, never before and never after.
TEST(CombatScene, BarsShowTheRealPointsAtEveryFrame) {
    CombatScreen c;
    ASSERT_TRUE(c.loaded());
    CombatScene* screen = c.startFight(c.encounter(1, 3));
    const int members = 1 + c.hero().getUserHasCharactorCount();
    int framesChecked = 0;
    int gaugeFramesChecked = 0;
    for (int frame = 0; frame < 60 * 200 && c.combatRunning(); ++frame) {
        if (screen->inputState() == State::Command) {
            attackFirstMonster(c);
            continue;
        }
        for (int i = 0; i < members; ++i) {
            ASSERT_EQ(c.partyHP(i), threeDigits(screen->combat().realHP(CombatantIndex::kHero + i)))
                << "member " << i << " at frame " << frame;
        }
        for (int m = 0; m < screen->combat().monsterCount(); ++m) {
            if (c.node({CombatScene::kMonsterHPFrameTag + m}) == nullptr) {
                continue;
            }
            const int want = static_cast<int>(static_cast<float>(screen->combat().realHP(m)) /
                                              static_cast<float>(screen->combat().maxHP(m)) * 101);
            auto* fill = dynamic_cast<engine::Sprite*>(c.node({CombatScene::kMonsterHPFillTag + m}));
            ASSERT_EQ(fill == nullptr ? 0 : static_cast<int>(fill->getContentSize().width), want)
                << "monster " << m << " at frame " << frame;
            ++gaugeFramesChecked;
        }
        ++framesChecked;
        c.director().step();
    }
    EXPECT_FALSE(c.combatRunning()) << "the fight ended";
    EXPECT_GT(framesChecked, 60 * 5);
    EXPECT_GT(gaugeFramesChecked, 60);
}

// Nothing can be chosen while a turn plays; the back key still asks, and No lets the turn go on.
TEST(CombatScene, TakesNoCommandWhileATurnPlaysButTheBackKeyAsks) {
    CombatScreen c;
    ASSERT_TRUE(c.loaded());
    CombatScene* screen = c.startFight(c.encounter(1, 3));
    while (screen->combat().getPhase() == CCombat::Phase::WaitingForInput) {
        ASSERT_TRUE(c.untilCommand());
        attackFirstMonster(c);
    }
    ASSERT_EQ(screen->combat().getPhase(), CCombat::Phase::Playback);
    c.headless().wait(1.2);
    EXPECT_EQ(c.node({CombatScene::kCommandMenuTag}), nullptr);
    EXPECT_EQ(c.node({CombatScene::kNameBarTag}), nullptr);
    const int turn = screen->combat().getTurnCount();
    ASSERT_TRUE(c.tap({charactor_bar::kEntryTag, charactor_bar::kEntryTag}));
    c.headless().tap(420, 200);  // where the command menu stands while choosing
    EXPECT_EQ(screen->inputState(), State::Idle);

    c.director().backKey();
    c.director().step();
    ASSERT_TRUE(hasPopupMenu(screen));
    c.director().backKey();  // a second back does not open a second popup
    c.director().step();
    ASSERT_TRUE(c.tap({popup_menu::kPopupTag, popup_menu::kMenuTag, popup_menu::kNoTag}));
    EXPECT_FALSE(hasPopupMenu(screen));
    ASSERT_TRUE(c.untilCommand()) << "the turn played on to the next command phase";
    EXPECT_EQ(screen->combat().getTurnCount(), turn);
}

// A lone hero at 1 HP against the fifth dungeon: the party falls, the hero is saved at 1 HP, the
// combat, the floor and the dungeon selection are popped and the game-over picture shows.
TEST(CombatScene, GameOverSavesTheHeroAtOneHPAndShowsTheGameOverPicture) {
    CombatScreen c("doomed");
    ASSERT_TRUE(c.loaded());
    ASSERT_EQ(c.hero().getUserHasCharactorCount(), 0);
    engine::Scene* village = nullptr;
    CombatScene* screen = c.startFight(c.encounter(5, 3), 5);
    village = c.director().sceneStack()[1].get();
    while (c.untilCommand()) {
        ASSERT_TRUE(c.tap({CombatScene::kCommandMenuTag, CombatScene::kDefendTag}));
    }
    c.headless().wait(1.0);
    EXPECT_EQ(screen->combat().getOutcome(), CCombat::Outcome::GameOver);
    EXPECT_EQ(c.hero().getHP(), 1);
    auto* over = dynamic_cast<GameOverScene*>(c.director().getRunningScene()->screen());
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(c.director().sceneStack().size(), 3u);
    EXPECT_EQ(c.director().sceneStack()[1].get(), village);
    std::istringstream saved(flow_test::readFile(c.headless().saves().file("user.dat")));
    std::string line;
    std::getline(saved, line);
    EXPECT_EQ(line.rfind("Solo,1,3,0,250,1,", 0), 0u) << line;
    EXPECT_FALSE(c.director().audio().isMusicPlaying());
}

// The item list holds the usable items in bag order; a potion owned once can be promised to one
// member only in a turn; the next one is told so and can cancel back to the commands.
TEST(CombatScene, APotionOwnedOnceIsReservedForTheFirstMemberWhoChoseIt) {
    CombatScreen c;
    ASSERT_TRUE(c.loaded());
    CombatScene* screen = c.startFight(c.encounter(1, 3));
    const std::vector<CCombat::UsableItem> items = screen->combat().getUsableItems();
    ASSERT_GE(items.size(), 1u);
    ASSERT_EQ(items[0].count, 1);
    for (int member = 0; member < 2; ++member) {
        ASSERT_TRUE(c.untilCommand());
        ASSERT_TRUE(c.tap({CombatScene::kCommandMenuTag, CombatScene::kItemTag}));
        c.headless().wait(0.4);
        ASSERT_NE(c.node({CombatScene::kItemListTag}), nullptr);
        ASSERT_TRUE(c.tap({CombatScene::kItemListTag, CombatScene::kItemMenuTag, CombatScene::kFirstItemButtonTag}));
        ASSERT_NE(c.node({item_description::kPanelTag}), nullptr) << "member " << member;
        ASSERT_TRUE(c.tap({item_description::kPanelTag, item_description::kMenuTag, item_description::kUseTagOffset}));
        if (member == 0) {
            ASSERT_EQ(screen->inputState(), State::ItemTarget);
            ASSERT_TRUE(c.tap({charactor_bar::kEntryTag, charactor_bar::kEntryTag}));
        } else {
            EXPECT_EQ(screen->inputState(), State::ItemPick);
            EXPECT_EQ(c.label({CMessageManager::kMessageLine1Tag}) + c.label({CMessageManager::kMessageLine2Tag}),
                      "[" + items[0].name + "] is reserved for someone.");
            ASSERT_TRUE(c.tap({CombatScene::kCancelBarTag, CombatScene::kCancelBarTag}));
            EXPECT_EQ(screen->inputState(), State::Command);
            EXPECT_EQ(c.node({item_description::kPanelTag}), nullptr);
            EXPECT_EQ(c.node({CombatScene::kItemListTag}), nullptr);
        }
    }
}

// From a real floor: the room behind the entrance room's first door holds monsters; walking in
// pushes this screen, the party wins through the screen's buttons, and the floor receives the
// hand-over: the monsters are counted as killed and the encounter's gold is credited.
TEST(CombatScene, AFightEnteredFromTheFloorHandsItsVictoryBack) {
    CombatScreen c;
    ASSERT_TRUE(c.loaded());
    auto floorScene = DungeonScene::scene(nullptr, c.db().dungeonList.getDungeonByID(1), 1, c.refs());
    ASSERT_NE(floorScene, nullptr);
    auto* floor = dynamic_cast<DungeonScene*>(floorScene->screen());
    c.director().pushScene(engine::Scene::wrap(engine::Layer::create()));
    c.director().pushScene(floorScene);
    c.director().step();
    const CMap& map = floor->getMap();
    CPoint door;
    int next = -1;
    for (const CPoint& wall : map.getRoomList()[0].getPoints()) {
        const CMapData& cell = map.getMapByPos(wall.getX(), wall.getY());
        if (cell.getValue() == CELL_DOOR) {
            door = wall;
            next = cell.getDoorData().getID2();
            break;
        }
    }
    ASSERT_GE(next, 0);
    CRoom& room = floor->getMap().getRoomList()[static_cast<std::size_t>(next)];
    room.getEventList() = CRoomEventList();
    for (const CRoomEvent& event : c.db().roomEventList) {
        if (event.getType() == ROOM_EVENT_MONSTER) {
            room.getEventList().insertRoomEvent(event);
            break;
        }
    }
    const int goldBefore = c.hero().getUserInventory().getGold();
    engine::Node* mapNode = floor->getChildByTag(DungeonScene::kMapTag);
    const float s = c.director().screenScale();
    const engine::Vec2 at{mapNode->getPosition().x + (static_cast<float>(door.getY()) + 0.5f) * 32 * s,
                          mapNode->getPosition().y + (75 - static_cast<float>(door.getX()) - 0.5f) * 32 * s};
    c.director().touchBegan(at);
    c.director().touchEnded(at);
    CombatScene* combat = nullptr;
    for (int frame = 0; frame < 60 * 20 && combat == nullptr; ++frame) {
        c.director().step();
        combat = dynamic_cast<CombatScene*>(c.director().getRunningScene()->screen());
    }
    ASSERT_NE(combat, nullptr) << "walking into the monster room starts the fight";
    c.headless().wait(1.0);  // the 0.5 s fade in: touches wait for it
    const int monsters = combat->combat().monsterCount();
    const int gold = combat->combat().getVictoryReport().totalGold;
    EXPECT_EQ(combat->kindName(), std::string("CombatScene"));
    for (int frame = 0; frame < 60 * 300 && c.director().getRunningScene()->screen() == combat; ++frame) {
        if (combat->inputState() == State::Command) {
            engine::Node* menu = combat->getChildByTag(CombatScene::kCommandMenuTag);
            ASSERT_NE(menu, nullptr);
            c.headless().tapNode(menu->getChildByTag(CombatScene::kAttackTag));
            engine::Node* bar = combat->getChildByTag(CombatScene::kNameBarTag);
            ASSERT_NE(bar, nullptr);
            c.headless().tapNode(bar->getChildByTag(CombatScene::kNameBarTag));
            continue;
        }
        c.director().step();
    }
    ASSERT_EQ(c.director().getRunningScene()->screen(), floor);
    EXPECT_EQ(floor->getKillCount(), monsters);
    EXPECT_EQ(c.hero().getUserInventory().getGold(), goldBefore + gold);
    EXPECT_EQ(floor->getEscapeCount(), 0);
}

// Running away: refused against a boss (the menu stays), and from ordinary monsters the first
// escape that succeeds ends the fight in the middle of the turn; the floor counts the escape.
TEST(CombatScene, EscapeIsRefusedByABossAndCountedByTheFloorWhenItWorks) {
    for (bool boss : {true, false}) {
        CombatScreen c;
        ASSERT_TRUE(c.loaded());
        const CDungeonHasMonsterList links = c.db().dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(1);
        CMonsterList monsters = boss ? CMonsterList::getBossMonster(c.db().monsterList, links) : c.encounter(1, 3);
        CombatScene* screen = c.startFight(monsters);
        if (boss) {
            ASSERT_TRUE(c.untilCommand());
            ASSERT_TRUE(c.tap({CombatScene::kCommandMenuTag, CombatScene::kEscapeTag}));
            EXPECT_EQ(screen->inputState(), State::Command);
            EXPECT_NE(c.node({CombatScene::kCommandMenuTag}), nullptr);
            EXPECT_EQ(screen->combat().getCurrentActor(), CombatantIndex::kHero) << "still the hero's choice";
            continue;
        }
        while (c.untilCommand()) {
            ASSERT_TRUE(c.tap({CombatScene::kCommandMenuTag, CombatScene::kEscapeTag}));
        }
        EXPECT_EQ(screen->combat().getOutcome(), CCombat::Outcome::Escaped);
        EXPECT_EQ(c.director().getRunningScene()->screen(), c.floor());
        EXPECT_EQ(c.floor()->getEscapeCount(), 1);
        EXPECT_EQ(c.floor()->getKillCount(), 0);
    }
}

// Monster places by count, at the design size and at a wide phone.
TEST(CombatScene, PlacesMonstersByTheirCount) {
    struct Case {
        int count;
        float width;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {1, 960, {480}},
        {2, 960, {240, 720}},
        {3, 960, {480, 160, 800}},
        {3, 2400, {1200, 400, 2000}},
        {2, 2400, {600, 1800}},
    };
    for (const Case& k : cases) {
        for (int i = 0; i < k.count; ++i) {
            EXPECT_FLOAT_EQ(CombatScene::monsterX(i, k.count, k.width), k.xs[static_cast<std::size_t>(i)])
                << k.count << " monsters, place " << i << ", width " << k.width;
        }
    }
}

}  // namespace

namespace {

// What --start-combat accepts: a dungeon id, with a monster count of 1..3 or "boss".
TEST(CombatScene, ReadsTheFightOfTheCommandLine) {
    struct Case {
        const char* fight;
        bool accepted;
    };
    const Case cases[] = {
        {"1", true},     {"5,1", true},  {"2,3", true},   {"3,boss", true}, {"", false},
        {"0", false},    {"-1", false},  {"1,0", false},  {"1,4", false},   {"1,", false},
        {",1", false},   {"1,bos", false}, {"one", false}, {"1x", false},   {"1,2,3", false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(CombatScene::isFightRequest(k.fight), k.accepted) << "\"" << k.fight << "\"";
    }
}

}  // namespace

namespace {

// The fast battle speed plays the same fight, turn for turn, in about half the frames.
TEST(CombatScene, AFastBattleSpeedPlaysTheSameFightInHalfTheFrames) {
    struct Run {
        std::vector<std::string> states;
        long frames = 0;
    };
    auto play = [](BattleSpeed speed) {
        Run run;
        CombatScreen c;
        EXPECT_TRUE(c.loaded());
        CGameSettings settings = game_settings::current();
        settings.setBattleSpeed(speed);
        game_settings::change(settings);
        const CMonsterList monsters = c.encounter(1, 3);
        CombatScene* screen = c.startFight(monsters);
        const long start = c.director().frameCount();
        while (c.untilCommand()) {
            run.states.push_back(CCombatDriver::describe(screen->combat()));
            attackFirstMonster(c);
            if (run.states.size() > 400) break;
        }
        run.frames = c.director().frameCount() - start;
        settings.setBattleSpeed(BattleSpeed::Normal);
        game_settings::change(settings);
        return run;
    };
    const Run normal = play(BattleSpeed::Normal);
    const Run fast = play(BattleSpeed::Fast);
    ASSERT_GE(normal.states.size(), 4u);
    EXPECT_EQ(fast.states, normal.states);
    EXPECT_LT(fast.frames, normal.frames * 6 / 10);
    EXPECT_GT(fast.frames, normal.frames * 4 / 10);
}

}  // namespace
