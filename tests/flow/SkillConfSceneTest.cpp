/*
 * Tests the skill configuration screen on a headless window: the list of class skills, the
 * description bar of the selected row, spending points, and leaving with a save. PackagedGame
 * holds the hero and the catalogue that the screen works on, so a test changes them before it
 * builds a SkillScreen, and reads game.hero afterwards for the effect. SkillScreen pushes the
 * scene and then finds its nodes afresh on each call, through whichever screen is running. Saves
 * are followed through the generation number of a CProfileStore on the same folder, and further
 * tests cover failing saves, changing the party member and the effect of passives on the party and
 * on the status screen below.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/CProfileStore.h"
#include "flow/HeadlessScreen.h"
#include "flow/PackagedGame.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/ui/CharactorBar.h"
#include "model/ModelBuilders.h"
#include "village/SkillConfScene.h"
#include "village/StatusScene.h"

namespace {

using flow_test::HeadlessScreen;
using flow_test::PackagedGame;

constexpr const char* kVillageBackground = "Interface/Village/background.png";

CUser fighterWithPoints(int points) {
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 6, Statpoint{10, 10, 10, 10});
    hero.setSkillPoint(points);
    return hero;
}

// Takes null as well: a missing node and one that is not a Label both read "(no label)", so the
// comparison fails with text instead of crashing.
std::string labelAt(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label == nullptr ? "(no label)" : label->getString();
}

// Keeps only a reference to the HeadlessScreen and no node. After the player moves on to another
// member, the same object therefore speaks of the new screen.
class SkillScreen {
public:
    SkillScreen(HeadlessScreen& h, PackagedGame& game, int member = 0)
        : SkillScreen(h, SkillConfScene::create(h.screen(), false, kVillageBackground, member, game.refs())) {}
    // Takes a finished layer, for tests that open the screen from somewhere other than h.screen().
    // The wait lets the opening pass before the first touch.
    SkillScreen(HeadlessScreen& h, const std::shared_ptr<SkillConfScene>& layer) : h_(h) {
        h.director().pushScene(engine::Scene::wrap(layer));
        h.director().step();
        h.wait(0.4);
    }
    // Null when another kind of screen is running. The other lookups use the result unchecked, so
    // call them only while a skill screen is on top.
    SkillConfScene* screen() const {
        return dynamic_cast<SkillConfScene*>(h_.director().getRunningScene()->screen());
    }
    engine::ScrollView* list() const {
        return dynamic_cast<engine::ScrollView*>(screen()->getChildByTag(SkillConfScene::kListTag));
    }
    // Rows count from 0, so row(5) is the sixth skill. They are children of the scroll view's
    // container, not of the scroll view.
    engine::Node* row(int r) const { return list()->getContainer()->getChildByTag(SkillConfScene::kFirstRowTag + r); }
    // Null while no row is selected, which the tests use as the sign of an empty selection.
    engine::Node* bar() const {
        return screen()->getChildByTag(SkillConfScene::kBackgroundTag)->getChildByTag(SkillConfScene::kDescriptionBarTag);
    }
    std::string levelText() const {
        engine::Node* b = bar();
        engine::Node* levelBar = b == nullptr ? nullptr : b->getChildByTag(SkillConfScene::kLevelBarTag);
        return levelBar == nullptr ? "(no bar)" : labelAt(levelBar->getChildByTag(SkillConfScene::kLevelLabelTag));
    }
    std::string skillPoints() const {
        engine::Node* spBar =
            screen()->getChildByTag(SkillConfScene::kBackgroundTag)->getChildByTag(SkillConfScene::kSkillPointBarTag);
        return spBar == nullptr ? "(no bar)" : labelAt(spBar->getChildByTag(SkillConfScene::kSkillPointLabelTag));
    }
    // Null both when no bar is shown and when the bar has no button, so a test that means the
    // second case should first know that a row is selected.
    engine::Node* levelUpButton() const {
        engine::Node* b = bar();
        return b == nullptr ? nullptr : b->findDescendantByTag(SkillConfScene::kLevelUpButtonTag);
    }
    void tapRow(int r) { h_.tapNode(row(r)); }
    // A missing button is a failure here, but only this helper returns; the test goes on to its
    // own checks.
    void levelUp() {
        ASSERT_NE(levelUpButton(), nullptr);
        h_.tapNode(levelUpButton());
    }
    // Drags the list by dy window points (up is positive: the lower rows come into view), the finger
    // starting on row r (a touch that begins on a row selects it, as on the phone).
    void drag(int r, float dy) {
        // Taken once, before the touch begins: the row moves along with the list, so measuring it
        // again during the drag would shift the path of the finger.
        const engine::Vec2 from = row(r)->getWorldBoundingBox().center();
        h_.director().touchBegan(from);
        h_.director().step();
        for (int i = 1; i <= 10; ++i) {
            // Ten equal moves with a step after each: a dy of 250 goes in stretches of 25, and the
            // last one already ends where the touch is lifted.
            h_.director().touchMoved({from.x, from.y + dy * static_cast<float>(i) / 10});
            h_.director().step();
        }
        h_.director().touchEnded({from.x, from.y + dy});
        h_.director().step();
    }

private:
    HeadlessScreen& h_;
};

TEST(SkillConfScene, ListsTheClassSkillsInCatalogueOrderWithNothingSelected) {
    HeadlessScreen h;
    PackagedGame game(fighterWithPoints(3));
    SkillScreen s(h, game);
    ASSERT_NE(s.screen(), nullptr);
    EXPECT_EQ(s.screen()->getTag(), 10);
    std::vector<std::string> names;
    for (int r = 0; r < s.screen()->rowCount(); ++r) {
        names.push_back(labelAt(s.row(r)->getChildByTag(SkillConfScene::kRowNameTag)));
    }
    // The vectors are compared whole, so a missing, extra or misplaced skill fails.
    EXPECT_EQ(names, (std::vector<std::string>{"Power Strike", "Shield Bash", "Whirlwind", "War Cry", "Iron Skin",
                                               "Toughness", "Berserk Blood", "Battle Rush", "Crushing Blow"}));
    EXPECT_EQ(s.skillPoints(), "S.P  3");
    EXPECT_EQ(s.bar(), nullptr);
    EXPECT_EQ(s.screen()->selection(), -1);
    // The sentence is cut after 30 characters, even inside a word: "[Ann2]'s Skill list. What do
    // y" has exactly 30, and the rest goes to the next label.
    EXPECT_EQ(labelAt(s.screen()->getChildByTag(24)), "[Ann2]'s Skill list. What do y");
    EXPECT_EQ(labelAt(s.screen()->getChildByTag(25)), "ou want to learn?");
    EXPECT_NE(s.screen()->getChildByTag(SkillConfScene::kCancelBarTag), nullptr);
    EXPECT_NE(s.screen()->getChildByTag(charactor_bar::kEntryTag), nullptr);
}

// The first row stands at the top of the list's view and the list lies inside the window, on a
// phone-shaped window too.
TEST(SkillConfScene, FirstRowAtTheTopOfTheListOnEveryWindow) {
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}, engine::Size{480, 320}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height)));
        HeadlessScreen h("", window);
        PackagedGame game(fighterWithPoints(3));
        SkillScreen s(h, game);
        const engine::Rect view = s.list()->getWorldBoundingBox();
        const engine::Rect first = s.row(0)->getWorldBoundingBox();
        // The y axis points up, so origin plus height is the top edge. Both tops must agree to
        // within one window unit.
        EXPECT_NEAR(first.origin.y + first.size.height, view.origin.y + view.size.height, 1.0f);
        EXPECT_GE(view.origin.x, 0);
        EXPECT_LE(view.origin.x + view.size.width, window.width + 1);
        EXPECT_GT(first.size.width, 0);
    }
}

// A touched row shows its bar; each point raises the level until MASTER, where the button goes.
TEST(SkillConfScene, PassiveLearnedAndRaisedToMaster) {
    HeadlessScreen h;
    PackagedGame game(fighterWithPoints(6));
    // Read before anything is learned, as the base for the exact sum at the end.
    const int baseMHP = game.hero.getMHP();
    SkillScreen s(h, game);
    s.drag(0, 250);  // Toughness is the sixth row: bring it into view
    s.tapRow(5);
    ASSERT_EQ(s.screen()->selection(), 5);
    ASSERT_NE(s.bar(), nullptr);
    EXPECT_EQ(s.levelText(), "LV  0");
    EXPECT_NE(s.bar()->getChildByTag(SkillConfScene::kPassiveLabelTag), nullptr);
    EXPECT_EQ(labelAt(s.bar()->getChildByTag(SkillConfScene::kFirstDescriptionLineTag)), "Passive. Maximum ");

    const std::vector<std::string> levels = {"LV  1", "LV  2", "LV  3", "LV  4", "MASTER"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        s.levelUp();
        EXPECT_EQ(s.levelText(), levels[i]);
        // From six points, 5 are left after the first level and 1 after the fifth.
        EXPECT_EQ(s.skillPoints(), "S.P  " + std::to_string(5 - static_cast<int>(i)));
        ASSERT_EQ(game.hero.getStatusList().size(), 1u);
        // The status ID follows skill and level: skill 106 gives 1061 at level 1 and 1065 at level
        // 5. The size of 1 checked above shows that each level replaces the status of the one
        // before.
        EXPECT_EQ(game.hero.getStatusList()[0].getID(), 1061 + static_cast<int>(i)) << "one status, of the new level";
    }
    EXPECT_EQ(s.levelUpButton(), nullptr) << "no button at the highest level, with a point left";
    EXPECT_EQ(game.hero.getSkillPoint(), 1);
    EXPECT_EQ(game.hero.getSkillList().getSkillByID(106).getLevel(), 5);
    EXPECT_GT(game.hero.getMHP(), baseMHP);
    // The equality is exact, so it also proves that replaced levels leave nothing behind: had the
    // five bonuses added up, the maximum would be higher than the base plus the last one.
    EXPECT_EQ(game.hero.getMHP(), baseMHP + game.hero.getStatusList()[0].getAppliedMHP());
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 100 and one starting there give false.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The cancel bar and the level-up button hide no word of the longest description, and the bar
// stays left of the list.
TEST(SkillConfScene, NothingCoversTheDescription) {
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)));
        HeadlessScreen h("", window);
        PackagedGame game(fighterWithPoints(1));
        SkillScreen s(h, game);
        s.tapRow(1);  // Shield Bash: five lines
        h.wait(0.4);
        // The bar and the node inside it carry the same tag; the inner one is measured.
        const engine::Rect cancel = s.screen()->getChildByTag(SkillConfScene::kCancelBarTag)
                                        ->getChildByTag(SkillConfScene::kCancelBarTag)->getWorldBoundingBox();
        ASSERT_NE(s.levelUpButton(), nullptr);
        const engine::Rect button = s.levelUpButton()->getWorldBoundingBox();
        int lines = 0;
        // Stops at the first tag without a node, so the lines must be numbered without a gap. The
        // count of 5 below keeps the loop from passing when it saw no line or ended early.
        for (int i = 0; engine::Node* line = s.bar()->getChildByTag(SkillConfScene::kFirstDescriptionLineTag + i); ++i) {
            ++lines;
            EXPECT_FALSE(overlap(line->getWorldBoundingBox(), cancel)) << "line " << i;
            EXPECT_FALSE(overlap(line->getWorldBoundingBox(), button)) << "line " << i;
        }
        EXPECT_EQ(lines, 5);
        EXPECT_LE(s.bar()->getWorldBoundingBox().maxX(), s.list()->getWorldBoundingBox().minX() + 1);
        EXPECT_GE(button.minY(), 57 * h.director().scaleY()) << "above the party bar";
    }
}

// Here the button goes because the points run out at level 1, while in the MASTER test it goes
// with a point still left. Both conditions have to hold for it to be shown.
TEST(SkillConfScene, TheLastPointTakesTheButtonAway) {
    HeadlessScreen h;
    PackagedGame game(fighterWithPoints(1));
    SkillScreen s(h, game);
    s.tapRow(0);
    EXPECT_EQ(s.levelText(), "LV  0");
    s.levelUp();
    EXPECT_EQ(s.levelText(), "LV  1");
    EXPECT_EQ(s.skillPoints(), "S.P  0");
    EXPECT_EQ(s.levelUpButton(), nullptr);
    EXPECT_TRUE(game.hero.getStatusList().empty()) << "an attack skill grants no status";
    s.tapRow(1);
    EXPECT_EQ(s.levelText(), "LV  0");
    EXPECT_EQ(s.levelUpButton(), nullptr) << "no point: no button on any row";
}

TEST(SkillConfScene, TouchingTheSelectedRowAgainKeepsItsBar) {
    HeadlessScreen h;
    PackagedGame game(fighterWithPoints(1));
    SkillScreen s(h, game);
    s.tapRow(1);
    // The pointer is kept to compare identity: a bar drawn anew with the same content would be a
    // different node.
    engine::Node* bar = s.bar();
    ASSERT_NE(bar, nullptr);
    h.wait(0.4);
    s.tapRow(1);
    EXPECT_EQ(s.bar(), bar) << "the same bar, not drawn again";
    EXPECT_EQ(s.screen()->selection(), 1);
    EXPECT_NE(s.row(1)->getChildByTag(SkillConfScene::kHighlightTag), nullptr);
    s.tapRow(2);
    EXPECT_EQ(s.row(1)->getChildByTag(SkillConfScene::kHighlightTag), nullptr);
    EXPECT_NE(s.row(2)->getChildByTag(SkillConfScene::kHighlightTag), nullptr);
}

TEST(SkillConfScene, ScrollingAwayFromTheSelectionDropsIt) {
    HeadlessScreen h;
    PackagedGame game(fighterWithPoints(1));
    SkillScreen s(h, game);
    s.tapRow(0);
    s.drag(0, 20);  // 10 design points: within the 15 that keep it
    EXPECT_EQ(s.screen()->selection(), 0);
    // This drag also begins on row 0, which is still selected. The touch must not count as a new
    // selection: if it did, the distance would start again from 0, reach only 10 and keep the row.
    s.drag(0, 20);  // 20 from where the selection was made
    EXPECT_EQ(s.screen()->selection(), -1);
    EXPECT_EQ(s.bar(), nullptr);
    EXPECT_EQ(s.row(0)->getChildByTag(SkillConfScene::kHighlightTag), nullptr);
}

// A class with five skills or fewer: the list does not move.
TEST(SkillConfScene, FiveRowsOrFewerDoNotScroll) {
    HeadlessScreen h;
    PackagedGame game(fighterWithPoints(1));
    CSkillList few;
    for (const CSkill& skill : game.db.skillList) {
        // Keeps the first five fighter skills in catalogue order, so row 4 below is the last one.
        if (skill.getJob() == OCCUPATION_FIGHTER && few.size() < 5) {
            few.insertSkill(skill);
        }
    }
    // Replaced before the SkillScreen is built, so that the list is made from the short catalogue.
    game.db.skillList = few;
    SkillScreen s(h, game);
    ASSERT_EQ(s.screen()->rowCount(), 5);
    const float before = s.list()->getContentOffset().y;
    s.drag(0, 150);
    // Compared exactly: even a small shift of the list would be a failure.
    EXPECT_EQ(s.list()->getContentOffset().y, before);
    s.tapRow(4);
    EXPECT_EQ(s.screen()->selection(), 4);
}

TEST(SkillConfScene, CancelSavesAndGoesBack) {
    HeadlessScreen h;
    // Looks at the same folder as the game. The generation is 0 before the first save and 1 after
    // it, so it shows both that a save happened and that there was just one.
    const CProfileStore store(h.saves().str());
    PackagedGame game(fighterWithPoints(1));
    drawCharactorBar(h.screen(), &game.hero);
    SkillScreen s(h, game);
    s.tapRow(0);
    s.levelUp();
    EXPECT_EQ(store.currentGeneration(), 0) << "spending a point saves nothing yet";
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(h.director().getRunningScene()->screen(), h.screen());
    EXPECT_EQ(store.currentGeneration(), 1);
    // One learned skill, with ID 101 at level 1, is the point just spent on the first row.
    EXPECT_NE(flow_test::readFile(h.saves().file("user.dat")).find("\n1\n101,1\n"), std::string::npos)
        << flow_test::readFile(h.saves().file("user.dat"));
}

// A save that fails when leaving keeps the screen once to show why; the next leave goes on.
TEST(SkillConfScene, AFailedSaveKeepsTheScreenOnceToShowWhy) {
    flow_test::ScratchDir scratch;
    // The save folder would have to lie inside a plain file, so saving fails each time. The last
    // leave below therefore cannot be the result of a save that worked after all.
    const std::string notADirectory = scratch.file("file");
    flow_test::writeFile(notADirectory, "x");
    HeadlessScreen h(notADirectory + "/saves");
    PackagedGame game(fighterWithPoints(1));
    SkillScreen s(h, game);
    SkillConfScene* skills = s.screen();
    // Three presses in all: the first tries to save and brings up the panel, the second only
    // closes the panel, and the third leaves.
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(s.screen(), skills);
    EXPECT_TRUE(problem_panel::isShown(skills));
    s.tapRow(0);
    EXPECT_EQ(skills->selection(), -1) << "the panel takes the touches";
    h.director().backKey();  // closes the panel
    h.director().step();
    EXPECT_FALSE(problem_panel::isShown(skills));
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(h.director().getRunningScene()->screen(), h.screen()) << "the second time the player is let go";
}

TEST(SkillConfScene, TheTouchedMemberReplacesTheScreenAfterASave) {
    HeadlessScreen h;
    const CProfileStore store(h.saves().str());
    CUser hero = fighterWithPoints(1);
    CCharactor medic = model_test::makeCompanion(1, 4, 80);
    medic.setSkillPoint(2);
    // The companion in slot 0 is entry 1 of the party bar, since entry 0 is the hero. The count is
    // set separately from the slot.
    hero.setUserHasCharactor(medic, 0);
    hero.setUserHasCharactorCount(1);
    PackagedGame game(hero);
    SkillScreen s(h, game);
    SkillConfScene* first = s.screen();
    h.tapNode(first->getChildByTag(charactor_bar::kEntryTag)->getChildByTag(charactor_bar::kEntryTag));  // shown: nothing
    EXPECT_EQ(s.screen(), first);
    // Touching the member already shown must not even save.
    EXPECT_EQ(store.currentGeneration(), 0);

    h.tapNode(first->getChildByTag(charactor_bar::kEntryTag + 1)->getChildByTag(charactor_bar::kEntryTag + 1));
    h.wait(0.5);
    ASSERT_NE(s.screen(), nullptr);
    EXPECT_NE(s.screen(), first);
    EXPECT_EQ(store.currentGeneration(), 1);
    // Cut after 30 characters like the hero's line; with the longer name the cut falls just after
    // the space.
    EXPECT_EQ(labelAt(s.screen()->getChildByTag(24)), "[mate1]'s Skill list. What do ");
    EXPECT_EQ(labelAt(s.row(0)->getChildByTag(SkillConfScene::kRowNameTag)), "Heal");
    // The companion's own 2 points, not the hero's 1.
    EXPECT_EQ(s.skillPoints(), "S.P  2");
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(h.director().getRunningScene()->screen(), h.screen()) << "back to the status screen, not the first";
}

// Learning a party-wide passive in the village reaches the whole living party at once.
TEST(SkillConfScene, PartyPassiveTakesEffectAtOnce) {
    HeadlessScreen h;
    CUser hero = model_test::makeHero(OCCUPATION_MEDIC, 6, Statpoint{10, 10, 10, 10});
    hero.setSkillPoint(1);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 4, 80), 0);
    hero.setUserHasCharactorCount(1);
    PackagedGame game(hero);
    SkillScreen s(h, game);
    // Brings the seventh row into view before it is tapped.
    s.drag(0, 250);
    s.tapRow(6);
    EXPECT_EQ(labelAt(s.row(6)->getChildByTag(SkillConfScene::kRowNameTag)), "Regeneration");
    s.levelUp();
    ASSERT_EQ(game.hero.getStatusList().size(), 1u);
    // Skill 407 at level 1, by the same rule as 1061 for skill 106. The companion must carry the
    // same status without having learned anything.
    EXPECT_EQ(game.hero.getStatusList()[0].getID(), 4071);
    ASSERT_EQ(game.hero.getUserHasCharactor()[0].getStatusList().size(), 1u);
    EXPECT_EQ(game.hero.getUserHasCharactor()[0].getStatusList()[0].getID(), 4071);
}

// A passive that raises an ability shows on the status screen below at once, while it is covered.
TEST(SkillConfScene, TheStatusScreenBelowShowsThePassiveAtOnce) {
    HeadlessScreen h;
    CUser hero = model_test::makeHero(OCCUPATION_MAGICIAN, 6, Statpoint{10, 10, 10, 10});
    hero.setSkillPoint(1);
    PackagedGame game(hero);
    // Pushed first, so that the skill screen opens on top and the status screen stays alive on the
    // stack; the pointer to it is used until the end.
    h.director().pushScene(StatusScene::scene(h.screen(), kVillageBackground, 0, game.refs()));
    h.director().step();
    auto* status = dynamic_cast<StatusScene*>(h.director().getRunningScene()->screen());
    ASSERT_NE(status, nullptr);
    // Looks the label up on each call, because a redraw may replace the nodes. A missing holder
    // reads "(no MATK)".
    auto matk = [status] {
        engine::Node* holder = status->getChildByTag(StatusScene::kBackgroundTag)
                                   ->getChildByTag(StatusScene::kAbilityValueTag + 1);
        return holder == nullptr ? "(no MATK)" : labelAt(holder->getChildByTag(1030));
    };
    const std::string before = matk();
    // Created with the status screen as its caller, not h.screen() as in the short constructor.
    SkillScreen s(h, SkillConfScene::create(status, false, kVillageBackground, 0, game.refs()));
    s.drag(0, 250);
    s.tapRow(5);
    ASSERT_EQ(labelAt(s.row(5)->getChildByTag(SkillConfScene::kRowNameTag)), "Arcane Mind");
    s.levelUp();
    EXPECT_NE(matk(), before) << "redrawn while covered, not only when uncovered";
    char want[16];
    // %5g pads to five characters on the left, so 42 becomes "   42"; the spaces are part of the
    // expected text. With six significant digits at most, the result fits the 16 bytes.
    std::snprintf(want, sizeof want, "%5g", static_cast<double>(game.hero.getAbillity().matk));
    EXPECT_EQ(matk(), want);
}

}  // namespace
