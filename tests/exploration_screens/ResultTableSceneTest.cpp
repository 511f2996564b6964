#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "exploration/DungeonScene.h"
#include "exploration/ResultTableTags.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/ProblemPanel.h"
#include "model/CExpTable.h"
#include "model/CUser.h"
#include "model/ModelBuilders.h"
#include "dungeon/CRoom.h"
#include "village/VillageScene.h"

namespace {

namespace rt = result_table;
using flow_test::HeadlessScreen;

// The floor state the walk keeps, opened up for the tests.
struct FloorState : DungeonScene {
    // A protected member may be named through the derived struct, and the resulting pointer to
    // member fits a plain DungeonScene. The returned reference is the scene's live field, so a
    // test can both read and set it.
    static int& hour(DungeonScene& s) { return s.*(&FloorState::hour_); }
    static int& kills(DungeonScene& s) { return s.*(&FloorState::killCount_); }
    static int& events(DungeonScene& s) { return s.*(&FloorState::eventCount_); }
    static int& escapes(DungeonScene& s) { return s.*(&FloorState::escapeCount_); }
    static int& state(DungeonScene& s) { return s.*(&FloorState::screenState_); }
    static bool& bossDefeated(DungeonScene& s) { return s.*(&FloorState::bossDefeated_); }
    static bool& resultTaken(DungeonScene& s) { return s.*(&FloorState::resultTaken_); }
    static std::array<int, kRoomCount>& marks(DungeonScene& s) { return s.*(&FloorState::roomMarks_); }
    // Every room's events resolved: only the default entry stays in each list.
    static void resolveAllEvents(DungeonScene& s) {
        for (CRoom& room : s.getMap().getRoomList()) {
            // Taken by reference so that erasing shortens the room's own list. Entry 0 is the
            // default one and does not count as a remaining event.
            CRoomEventList& events = room.getEventList();
            while (events.size() > 1) events.erase(events.begin() + 1);
        }
    }
};

// Entry L = 100 x (L - 1): level 2 takes 100, level 3 200, level 4 300, ...
CExpTable steadyTable() {
    // The costs grow by 100 per level, so expected rests can be worked out by hand: 450 from level
    // 1 is 100 + 200 and 150 left.
    CExpTable table;
    for (int level = 2; level <= 99; ++level) table.setExpByLevel(level, 100 * (level - 1));
    return table;
}

// Holds the party, the database and the scenes that one test works on. The three members cover the
// cases that matter for a gain: a hero who can climb, a fallen companion, and one at level 99.
class ResultTable : public ::testing::Test {
protected:
    // The picture tests pass their own window size; the other tests run at 960 x 640.
    explicit ResultTable(engine::Size window = {960, 640}) : h_("", window) {}

    void SetUp() override {
        // Level 1 with 50 of the 100 needed, so his gauge starts at half.
        hero_ = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5});
        hero_.setExp(50);
        hero_.getUserInventory().setGold(1000);
        // HP 0 marks him as fallen: he takes nothing from a fight but does take the floor score.
        CCharactor fallen = model_test::makeCompanion(7, 3, 0);
        fallen.setExp(20);
        CCharactor top = model_test::makeCompanion(8, 99, 40);
        top.setExp(1234);
        hero_.setUserHasCharactor(fallen, 0);
        hero_.setUserHasCharactor(top, 1);
        hero_.setUserHasCharactorCount(2);
        CDatabaseLoader loader(db_, CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT));
        // A fatal failure here keeps the test body from running on an unloaded database.
        ASSERT_TRUE(loader.loadDatabase().isOk());
        table_ = steadyTable();
        // The scenes reach the party through these pointers, so a test sees a table's effect
        // directly in hero_. The experience table is the fixture's own and not the loaded one,
        // which keeps the expected numbers independent of the game data.
        refs_ = GameRefs{&hero_,          &db_.charactorList, &db_.dropItemList,       &table_,
                         &db_.itemList,   &db_.monsterList,   &db_.skillList,          &db_.skillHasEffectList,
                         &db_.statusList, &db_.roomEventList, &db_.dungeonHasMonsterList, &db_.dungeonList,
                         &db_.hospitalItemList};
    }

    // Floor `floor` of a two-floor dungeon, pushed over the hub and a screen standing for the selection.
    DungeonScene& enterFloor(int floor, int depth = 2) {
        hub_ = VillageScene::create(refs_);
        h_.director().pushScene(engine::Scene::wrap(hub_));
        h_.director().pushScene(engine::Scene::wrap(engine::Layer::create()));
        floor_ = DungeonScene::create(hub_.get(), CDungeon(1, "Damp Cave", 1, depth, "", -1), floor, refs_);
        // A fatal assertion cannot be used here, because it needs a function that returns void.
        EXPECT_NE(floor_, nullptr);
        h_.director().pushScene(engine::Scene::wrap(floor_));
        // The step comes after the three pushes, before the test gets the floor.
        h_.director().step();
        return *floor_;
    }

    engine::Node* table(int tag) { return floor_->getChildByTag(tag); }
    // Returns null when the table is gone, and the helpers built on it pass that null on, so a
    // closed table can be queried.
    engine::Node* content(int tag) {
        engine::Node* t = table(tag);
        return t ? t->getChildByTag(rt::kContentTag) : nullptr;
    }
    // Lines are numbered from a base tag: member 0 is the hero, 1 and 2 are the companions in
    // slots 0 and 1.
    engine::Node* line(int tag, int member) {
        engine::Node* c = content(tag);
        return c ? c->getChildByTag(rt::kLineTag + member) : nullptr;
    }
    // A missing label yields a text that matches no expected value, so the check fails with a
    // readable message instead of following a null pointer.
    std::string text(engine::Node* parent, int tag) {
        auto* label = parent ? dynamic_cast<engine::Label*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    std::string levelShown(int tableTag, int member) { return text(line(tableTag, member), rt::kLevelTag); }
    engine::ProgressBar* gauge(int tableTag, int member) {
        engine::Node* l = line(tableTag, member);
        return l ? dynamic_cast<engine::ProgressBar*>(l->getChildByTag(rt::kGaugeTag + member)) : nullptr;
    }
    // Docs pictures (960 x 640) go to MURKVALE_SCREENS_DIR, phone-size ones to MURKVALE_PHONE_SCREENS_DIR.
    void shot(const std::string& name, const char* variable = "MURKVALE_SCREENS_DIR") {
        // Without the variable no picture is written and the test runs on unchanged.
        if (const char* dir = std::getenv(variable)) {
            std::string error;
            EXPECT_TRUE(h_.shot(std::string(dir) + "/" + name, &error)) << error;
        }
    }

    HeadlessScreen h_;
    CUser hero_;
    CGameDatabase db_;
    CExpTable table_;
    GameRefs refs_;
    std::shared_ptr<VillageScene> hub_;
    // Holding the floor here keeps the object alive after the director has replaced it, so tests
    // can still compare against it.
    std::shared_ptr<DungeonScene> floor_;
};

TEST_F(ResultTable, CombatTableCreditsGoldKillsAndTheWholeExperienceToTheStanding) {
    DungeonScene& floor = enterFloor(1);
    // The last three arguments are 3 kills, 400 experience and 120 gold.
    floor.increaseCombatInfoForResultTable(4, 3, 400, 120);

    EXPECT_EQ(hero_.getUserInventory().getGold(), 1120);
    EXPECT_EQ(FloorState::kills(floor), 3);
    EXPECT_EQ(FloorState::state(floor), 3);
    ASSERT_NE(table(DungeonScene::kCombatResultTableTag), nullptr);
    EXPECT_EQ(table(DungeonScene::kCombatResultTableTag)->getZOrder(), 2047);
    EXPECT_EQ(text(content(2047)->getChildByTag(rt::kExpBarTag), rt::kTextTag), "000400");
    EXPECT_EQ(text(content(2047)->getChildByTag(rt::kGoldBarTag), rt::kTextTag), "000120");
    EXPECT_EQ(text(content(2047)->getChildByTag(rt::kTitleTag), rt::kTextTag), "One Step Ahead!");

    // The numbers change when the table is drawn: 50 + 400 climbs 100 and 200, 150 of 300 left.
    EXPECT_EQ(hero_.getLevel(), 3);
    EXPECT_EQ(hero_.getExp(), 150);
    // Two level-ups at three bonus points and one skill point each.
    EXPECT_EQ(hero_.getBonusStat(), 6);
    EXPECT_EQ(hero_.getSkillPoint(), 2);
    const CCharactor& fallen = hero_.getUserHasCharactor()[0];
    EXPECT_EQ(fallen.getLevel(), 3);  // down: nothing gained
    EXPECT_EQ(fallen.getExp(), 20);

    // The lines show the level before the gain; the gauge walks up and each level completed adds one.
    EXPECT_EQ(text(line(2047, 0), rt::kNameTag), "Ann2");
    EXPECT_EQ(text(line(2047, 0), rt::kLevelCaptionTag), "LV.");
    // hero_ is already at level 3 here, but the line has to start from the level before the gain.
    EXPECT_EQ(levelShown(2047, 0), " 1");
    h_.wait(0.1 + 0.5 + 0.2 + 0.1);  // past the first completed level
    EXPECT_EQ(levelShown(2047, 0), " 2");
    // A whole fill of 1.0 s with its 0.2 s pause, then half a gauge in 0.5 s and some margin.
    h_.wait(1.2 + 0.5 + 0.2);
    EXPECT_EQ(levelShown(2047, 0), " 3");
    EXPECT_FLOAT_EQ(gauge(2047, 0)->getPercentage(), 50);
    EXPECT_EQ(levelShown(2047, 1), " 3");
    // 20 of 300 is 6.67 %, truncated to 6.
    EXPECT_FLOAT_EQ(gauge(2047, 1)->getPercentage(), 6);  // 20 of 300, still
    // The party has three members, so there is no fourth line.
    EXPECT_EQ(line(2047, 3), nullptr);

    floor.touchInCombatResultTable();
    // The table's removal is checked after a step.
    h_.director().step();
    EXPECT_EQ(table(DungeonScene::kCombatResultTableTag), nullptr);
    EXPECT_EQ(FloorState::state(floor), 0);
}

TEST_F(ResultTable, TopLevelMemberShowsAFullGaugeAndTakesTheExperienceWithoutMoving) {
    DungeonScene& floor = enterFloor(1);
    floor.increaseCombatInfoForResultTable(2, 1, 300, 10);
    const CCharactor& top = hero_.getUserHasCharactor()[1];
    EXPECT_EQ(top.getLevel(), 99);
    // 1234 + 300: experience keeps adding up at the top level although no level follows.
    EXPECT_EQ(top.getExp(), 1534);
    EXPECT_EQ(levelShown(2047, 2), "99");
    ASSERT_NE(gauge(2047, 2), nullptr);
    EXPECT_FLOAT_EQ(gauge(2047, 2)->getPercentage(), 100);
    // Longer than a whole fill and its pause, so a gauge that moved would be noticed.
    h_.wait(2);
    EXPECT_FLOAT_EQ(gauge(2047, 2)->getPercentage(), 100);
    EXPECT_EQ(levelShown(2047, 2), "99");
}

TEST_F(ResultTable, LevelUpsOfATableTouchedAwayDoNothing) {
    DungeonScene& floor = enterFloor(1);
    floor.increaseCombatInfoForResultTable(3, 2, 1500, 0);  // the hero climbs five levels, one per ~1.2 s
    // The first half gauge needs 0.5 s, so the table is closed before its first level-up is shown.
    h_.wait(0.3);
    floor.touchInCombatResultTable();
    const int level = hero_.getLevel();
    // 50 + 1500 pays for 100, 200, 300, 400 and 500, five levels, and leaves 50.
    EXPECT_EQ(level, 6);

    // Straight to the stairs with nothing more to gain: the floor table's lines must keep their levels.
    floor.drawResultTable();
    EXPECT_EQ(levelShown(2048, 0), " 6");
    // Outlasts the roughly 6 s that the closed table's climb would have taken.
    h_.wait(8);
    EXPECT_EQ(levelShown(2048, 0), " 6");
    EXPECT_EQ(hero_.getLevel(), level);
}

TEST_F(ResultTable, FloorTableRatesTheFloorAndEveryMemberTakesTheScore) {
    DungeonScene& floor = enterFloor(1);
    auto& marks = FloorState::marks(floor);
    // 27 of 60 rooms visited give a discovery of 45 %.
    for (int room = 0; room < 27; ++room) marks[static_cast<std::size_t>(room)] = 0;
    for (int room = 27; room < 60; ++room) marks[static_cast<std::size_t>(room)] = -1;
    FloorState::resolveAllEvents(floor);
    FloorState::events(floor) = 20;
    // With nothing remaining, one escape out of 20 events gives (20 - 1) / 20 = 95 %.
    FloorState::escapes(floor) = 1;
    FloorState::hour(floor) = 40;
    // Score 40 x (3 + 1) x 45 / 95 = 75; rank 4 + 9 = 13 is a C with multiplier 70, so the total
    // is 5250.
    FloorState::kills(floor) = 3;
    floor.drawResultTable();

    EXPECT_EQ(FloorState::state(floor), 2);
    ASSERT_NE(table(DungeonScene::kFloorResultTableTag), nullptr);
    EXPECT_EQ(table(2048)->getZOrder(), 2048);
    engine::Node* score = content(2048)->getChildByTag(rt::kScoreBarTag);
    const char* labels[] = {"Discovery", "Clear", "Walk", "Kill Enemy", "EXP", "Total", "Rank"};
    const char* values[] = {"045.0%", "095.0%", "000040", "000003", "0000075", "0000005250", "C"};
    // Label and value share the row offset; the rank row is the last one and is included.
    for (int row = 0; row <= rt::kRankRow; ++row) {
        EXPECT_EQ(text(score, rt::kRowLabelTag + row), labels[row]);
        EXPECT_EQ(text(score, rt::kRowValueTag + row), values[row]);
    }
    auto* rank = dynamic_cast<engine::Label*>(score->getChildByTag(rt::kRowValueTag + rt::kRankRow));
    EXPECT_EQ(rank->getFontPath(), "Font/30px.fnt");
    // The colour of rank 13: 12 x 13 = 156 and 255 - 7 x 13 = 164.
    EXPECT_EQ(rank->getColor(), engine::Color3(156, 164, 255));
    EXPECT_EQ(text(content(2048)->getChildByTag(rt::kTitleTag), rt::kTextTag), "go to next stairs");
    EXPECT_EQ(text(content(2048)->getChildByTag(rt::kDungeonNameTag), rt::kTextTag), "Damp Cave");
    EXPECT_EQ(content(2048)->getChildByTag(rt::kClearStampTag), nullptr);

    // Everyone takes the score, the fallen companion too.
    EXPECT_EQ(hero_.getLevel(), 2);
    // 50 + 75 = 125 pays 100 for level 2 and leaves 25.
    EXPECT_EQ(hero_.getExp(), 25);
    EXPECT_EQ(hero_.getUserHasCharactor()[0].getExp(), 95);
    EXPECT_EQ(hero_.getUserHasCharactor()[1].getExp(), 1309);
}

TEST_F(ResultTable, LastFloorTitleAndTheClearStampOnceTheBossIsBeaten) {
    // Floor 2 of 2 is the last one, which changes the title; the stamp depends on the beaten boss.
    DungeonScene& floor = enterFloor(2);
    FloorState::bossDefeated(floor) = true;
    floor.drawResultTable();
    EXPECT_EQ(text(content(2048)->getChildByTag(rt::kTitleTag), rt::kTextTag), "return to capital");
    engine::Node* stamp = content(2048)->getChildByTag(rt::kClearStampTag);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(static_cast<engine::Sprite*>(stamp)->getImagePath(), "Interface/ResultTable/result_table_clear.png");
    // The stamp starts invisible, is opaque but still under full size after 0.2 s, and has reached
    // full size after 0.4 s.
    EXPECT_EQ(stamp->getOpacity(), 0);
    h_.wait(0.2);
    EXPECT_EQ(stamp->getOpacity(), 255);
    EXPECT_LT(stamp->getScaleX(), 1.0f);
    h_.wait(0.2);
    EXPECT_FLOAT_EQ(stamp->getScaleX(), 1.0f);
}

TEST_F(ResultTable, LeavingForTheNextFloorSavesOnceAndShowsTheLoadingPage) {
    DungeonScene& floor = enterFloor(1);
    FloorState::hour(floor) = 7;
    floor.drawResultTable();
    floor.touchInResultTable();
    floor.touchInResultTable();  // a second touch, or the back key after a touch, leaves nothing twice
    EXPECT_TRUE(FloorState::resultTaken(floor));
    // Read before the director steps, so the save must happen within the touch itself.
    const std::string saved = flow_test::readFile(h_.saves().file("user.dat"));
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // check.
    EXPECT_EQ(saved.rfind("Ann2,1,1,", 0), 0u) << saved;
    engine::Node* page = floor.getChildByTag(DungeonScene::kLoadingPageTag);
    ASSERT_NE(page, nullptr);
    // Lies above both tables, whose orders are 2047 and 2048.
    EXPECT_EQ(page->getZOrder(), 65532);
    EXPECT_EQ(static_cast<engine::Sprite*>(page)->getImagePath(), "Interface/Loading/loading.png");
    EXPECT_EQ(page->getChildren().size(), 3u);  // the three pulsing loading sprites

    h_.wait(1.7);
    // After 1.7 s the old floor is still running; the change falls within the next 0.2 s.
    EXPECT_EQ(h_.director().getRunningScene()->screen(), floor_.get());
    h_.wait(0.2);
    auto* next = dynamic_cast<DungeonScene*>(h_.director().getRunningScene()->screen());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, floor_.get());
    EXPECT_EQ(next->getFloorNumber(), 2);
    EXPECT_EQ(h_.director().sceneStack().size(), 4u);  // the same stack depth: replaced, not stacked
}

TEST_F(ResultTable, LeavingAfterTheLastFloorGoesBackToTheHub) {
    DungeonScene& floor = enterFloor(2);
    floor.drawResultTable();
    // Removing the file first makes its existence afterwards proof that this touch wrote it.
    std::filesystem::remove(h_.saves().file("user.dat"));
    floor.touchInResultTable();
    EXPECT_TRUE(std::filesystem::exists(h_.saves().file("user.dat")));  // saved before the hub saves again
    h_.director().step();
    EXPECT_EQ(h_.director().getRunningScene()->screen(), hub_.get());
    EXPECT_EQ(h_.director().sceneStack().size(), 2u);
}

TEST_F(ResultTable, PassivesLearnedDuringTheRunTakeEffectOnTheHubAfterTheLastFloor) {
    DungeonScene& floor = enterFloor(2);
    // Learned on the skill screen during the run (through the status screen of the floor).
    CSkill toughness = db_.skillList.getSkillByID(106);
    ASSERT_EQ(toughness.getID(), 106);
    hero_.getSkillList().insertSkill(toughness);
    // The skill alone brings no status yet; an id of -1 is the answer for a status that is not in
    // the list.
    EXPECT_EQ(hero_.getStatusList().getStatusByID(1061).getID(), -1);
    floor.drawResultTable();
    floor.touchInResultTable();
    h_.director().step();
    ASSERT_EQ(h_.director().getRunningScene()->screen(), hub_.get());
    // Status 1061 has appeared by the time the hub is running again.
    EXPECT_EQ(hero_.getStatusList().getStatusByID(1061).getID(), 1061);
}

TEST_F(ResultTable, ShortLivedFloorGainsNothingAndLeavesTheGaugesStill) {
    DungeonScene& floor = enterFloor(1);
    auto& marks = FloorState::marks(floor);
    marks.fill(-1);
    // Six of 60 rooms give 10 %, and a full clear rate divides by 100, so the score of 0.5 is
    // truncated to 0.
    for (int room = 0; room < 6; ++room) marks[static_cast<std::size_t>(room)] = 0;
    FloorState::resolveAllEvents(floor);
    FloorState::events(floor) = 10;
    FloorState::hour(floor) = 5;  // 5 x 1 x 10 / 100 = 0
    floor.drawResultTable();
    // Row 4 is the EXP row.
    EXPECT_EQ(text(content(2048)->getChildByTag(rt::kScoreBarTag), rt::kRowValueTag + 4), "0000000");
    EXPECT_EQ(hero_.getExp(), 50);
    // 50 of 100, the value from before the table was drawn.
    EXPECT_FLOAT_EQ(gauge(2048, 0)->getPercentage(), 50);
    h_.wait(1);
    EXPECT_FLOAT_EQ(gauge(2048, 0)->getPercentage(), 50);
}

TEST_F(ResultTable, AFailedSaveKeepsTheTableAndTheNextTouchTriesAgain) {
    DungeonScene& floor = enterFloor(1);
    floor.drawResultTable();
    // The player's directory turns into a file: nothing can be written there.
    std::filesystem::remove_all(h_.saves().str());
    flow_test::writeFile(h_.saves().str(), "not a directory");
    floor.touchInResultTable();
    EXPECT_TRUE(problem_panel::isShown(&floor));
    // The flag must stay unset after a failure, or the next touch would be ignored as a second
    // one.
    EXPECT_FALSE(FloorState::resultTaken(floor));
    EXPECT_NE(table(DungeonScene::kFloorResultTableTag), nullptr);
    EXPECT_EQ(floor.getChildByTag(DungeonScene::kLoadingPageTag), nullptr);

    problem_panel::disappear(&floor);
    // The file has to go first, since a directory cannot be created under a name that a file
    // occupies.
    std::filesystem::remove(h_.saves().str());
    std::filesystem::create_directories(h_.saves().str());
    floor.touchInResultTable();
    EXPECT_TRUE(FloorState::resultTaken(floor));
    EXPECT_NE(floor.getChildByTag(DungeonScene::kLoadingPageTag), nullptr);
}

// The pictures for the docs and, at phone size, for looking at (`cmake --build <dir> --target result_screens`).
class ResultTablePictures : public ResultTable, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The parameter is set before the fixture is constructed, so it can already choose the window
    // size here.
    ResultTablePictures() : ResultTable(GetParam()) {}
    const char* folder() const {
        // The width alone decides: 960 is the docs size, and other widths go to the phone folder.
        return GetParam().width == 960 ? "MURKVALE_SCREENS_DIR" : "MURKVALE_PHONE_SCREENS_DIR";
    }
};

TEST_P(ResultTablePictures, CombatTableMidGaugeAndFloorTableWithTheStamp) {
    DungeonScene& floor = enterFloor(2);
    floor.increaseCombatInfoForResultTable(4, 3, 400, 120);
    // 0.8 s brings the first half gauge and its pause to an end, and 0.5 s more fills half of the
    // next level.
    h_.wait(0.1 + 0.5 + 0.2 + 0.5);  // one level completed, the second gauge half full
    EXPECT_EQ(levelShown(2047, 0), " 2");
    shot("result_combat_level_up.png", folder());
    floor.touchInCombatResultTable();

    auto& marks = FloorState::marks(floor);
    marks.fill(-1);
    for (int room = 0; room < 48; ++room) marks[static_cast<std::size_t>(room)] = 0;
    FloorState::resolveAllEvents(floor);
    // 36 of 38 events are 94.7 % and 48 of 60 rooms 80 %, so the rank is 9 + 8 = 17, an A.
    FloorState::events(floor) = 38;
    FloorState::escapes(floor) = 2;
    FloorState::hour(floor) = 63;
    FloorState::bossDefeated(floor) = true;
    floor.drawResultTable();
    // Long enough for the stamp, which settles within 0.4 s, to be in its final state.
    h_.wait(3);
    shot("result_floor_clear.png", folder());
}

// Runs the picture test once per window size, so both folders can be filled in one go.
INSTANTIATE_TEST_SUITE_P(Windows, ResultTablePictures,
                         ::testing::Values(engine::Size{960, 640}, engine::Size{2400, 1080}));

}  // namespace
