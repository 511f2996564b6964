/*
 * Plays the skill configuration and the dungeon selection through chosen states and saves a
 * picture of each. Both tests skip themselves unless the output folder is named in the
 * environment; otherwise they repeat the same steps for each window that windows() returns, with a
 * new screen and a new party each time. They check only that the tapped nodes exist and that the
 * pictures could be written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "flow/HeadlessScreen.h"
#include "flow/PackagedGame.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/ui/CharactorBar.h"
#include "model/ModelBuilders.h"
#include "village/DungeonSelectScene.h"
#include "village/SkillConfScene.h"

// Pictures of the skill configuration and the dungeon selection for the docs, taken when
// MURKVALE_SCREENS_DIR names a folder (`cmake --build <dir> --target flow_screens`); with
// MURKVALE_PHONE_SHOTS set, also at the 2400 x 1080 of a phone, into the same folder.
namespace {

using flow_test::HeadlessScreen;
using flow_test::PackagedGame;

// The suffix keeps the sizes apart in one folder: skill_list.png for the first window,
// skill_list_2400x1080.png for the phone.
struct Window {
    engine::Size size;
    std::string suffix;
};

std::vector<Window> windows() {
    std::vector<Window> all = {{{960, 640}, ""}};
    // Only whether the variable is set counts; its value is not read.
    if (std::getenv("MURKVALE_PHONE_SHOTS") != nullptr) {
        all.push_back({{2400, 1080}, "_2400x1080"});
    }
    return all;
}

// Needs MURKVALE_SCREENS_DIR to be set, as a std::string cannot be built from null; the tests skip
// before they get here without it. A failed picture is reported and the following ones are still
// taken.
void shot(HeadlessScreen& h, const std::string& name) {
    std::string error;
    EXPECT_TRUE(h.shot(std::string(std::getenv("MURKVALE_SCREENS_DIR")) + "/" + name + ".png", &error)) << error;
}

// Six skill points are enough for the five levels of Toughness in the pictures, with one left
// over.
CUser party() {
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 6, Statpoint{10, 10, 10, 10});
    hero.setSkillPoint(6);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 4, 80), 0);
    hero.setUserHasCharactorCount(1);
    return hero;
}

// ASSERT_NE returns from this helper only: a missing node fails the test, but its remaining steps
// still run.
void tapNode(HeadlessScreen& h, engine::Node* node) {
    ASSERT_NE(node, nullptr);
    h.tapNode(node);
}

TEST(SkillAndDungeonPictures, SkillConfiguration) {
    if (std::getenv("MURKVALE_SCREENS_DIR") == nullptr) {
        GTEST_SKIP() << "no MURKVALE_SCREENS_DIR";
    }
    for (const Window& w : windows()) {
        HeadlessScreen h("", w.size);
        PackagedGame game(party());
        auto skills = SkillConfScene::create(h.screen(), false, "Interface/Village/background.png", 0, game.refs());
        h.director().pushScene(engine::Scene::wrap(skills));
        h.director().step();
        h.wait(0.5);
        shot(h, "skill_list" + w.suffix);
        engine::Node* container =
            dynamic_cast<engine::ScrollView*>(skills->getChildByTag(SkillConfScene::kListTag))->getContainer();
        tapNode(h, container->getChildByTag(SkillConfScene::kFirstRowTag + 1));
        h.wait(0.5);
        shot(h, "skill_not_learned" + w.suffix);
        // Toughness, the sixth row, raised to MASTER with the points left.
        const engine::Vec2 from = container->getChildByTag(SkillConfScene::kFirstRowTag)->getWorldBoundingBox().center();
        // Ten moves of 25 design units make 250, and the factor scaleY turns them into window
        // units, so the list is dragged equally far at both sizes.
        h.director().touchBegan(from);
        for (int i = 1; i <= 10; ++i) {
            h.director().touchMoved({from.x, from.y + 25.0f * static_cast<float>(i) * h.director().scaleY()});
            h.director().step();
        }
        h.director().touchEnded({from.x, from.y + 250 * h.director().scaleY()});
        h.wait(0.2);
        tapNode(h, container->getChildByTag(SkillConfScene::kFirstRowTag + 5));
        h.wait(0.5);
        for (int i = 0; i < 5; ++i) {
            // The button is looked up again for each tap, so one replaced after the previous level
            // is never reused.
            tapNode(h, skills->findDescendantByTag(SkillConfScene::kLevelUpButtonTag));
        }
        h.wait(0.2);
        shot(h, "skill_passive_master" + w.suffix);
    }
}

TEST(SkillAndDungeonPictures, DungeonSelection) {
    if (std::getenv("MURKVALE_SCREENS_DIR") == nullptr) {
        GTEST_SKIP() << "no MURKVALE_SCREENS_DIR";
    }
    for (const Window& w : windows()) {
        HeadlessScreen h("", w.size);
        PackagedGame game(party());
        // Marked as cleared before the scene is created from the same game.
        for (int id : {1, 2, 3}) {
            game.hero.getClearDungeonList().insertClearDungeon(CClearDungeon(id, 80.0f));
        }
        drawCharactorBar(h.screen(), &game.hero);
        auto select = DungeonSelectScene::create(h.screen(), game.refs());
        h.director().pushScene(engine::Scene::wrap(select));
        h.director().step();
        h.wait(0.5);
        // kMenuTag is both the menu's own tag and the base for its entries, hence the two lookups
        // with the same constant.
        tapNode(h, select->getChildByTag(DungeonSelectScene::kMenuTag)->getChildByTag(DungeonSelectScene::kMenuTag + 5));
        h.wait(0.2);
        shot(h, "dungeon_select" + w.suffix);
        tapNode(h, select->getChildByTag(DungeonSelectScene::kMenuTag)->getChildByTag(DungeonSelectScene::kMenuTag + 1));
        h.wait(0.3);
        shot(h, "dungeon_select_starting" + w.suffix);
    }
}

}  // namespace
