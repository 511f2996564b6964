/*
 * Plays one failed and one successful class choice through real taps and compares the screen, the
 * hero in memory and the file on disk. The steps form a chain: the class tapped at the start is
 * the one the last Select writes, with no second tap on it, so the order of the steps cannot
 * change. The height of the scene stack tells whether Select went on to the next screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/flow/JobSelectScene.h"
#include "frontend/flow/ProblemPanel.h"
#include "model/ModelBuilders.h"

namespace {

using flow_test::HeadlessScreen;

engine::Node* jobButton(engine::Node* screen, int job) {
    engine::Node* menu = screen->getChildByTag(JobSelectScene::kJobMenuTag);
    return menu == nullptr ? nullptr : menu->getChildByTag(job);
}

engine::Node* selectButton(engine::Node* screen) {
    return screen->getChildByTag(JobSelectScene::kSelectMenuTag)->getChildByTag(JobSelectScene::kSelectTag);
}

// The player's directory lies below a plain file until the test takes it away: the first Select
// cannot save.
TEST(JobSelectScene, AClassThatCannotBeSavedIsToldKeptAndSavedOnTheNextSelect) {
    // Declared before the screen objects, so it is destroyed after them and outlives every user of
    // the paths below it.
    flow_test::ScratchDir scratch;
    const std::string blocker = scratch.file("blocker");
    flow_test::writeFile(blocker, "a file, not a folder");
    HeadlessScreen h(blocker + "/murkvale");
    CUser hero = model_test::makeHero(OCCUPATION_NONE, 1, Statpoint{5, 5, 5, 5});
    GameRefs refs;
    refs.user = &hero;
    auto screen = JobSelectScene::create(refs);
    h.director().pushScene(engine::Scene::wrap(screen));
    h.wait(0.5);  // the buttons slide in
    // Counted after the push, so it includes the class screen; a successful Select must make it
    // exactly one more.
    const std::size_t depth = h.director().sceneStack().size();

    h.tapNode(jobButton(screen.get(), OCCUPATION_MAGICIAN));
    h.tapNode(selectButton(screen.get()));
    engine::Node* panel = screen->getChildByTag(problem_panel::kPanelTag);
    ASSERT_NE(panel, nullptr) << "the failed save is shown";
    auto* title = dynamic_cast<engine::Label*>(panel->getChildByTag(problem_panel::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Your class choice could not be saved.");
    EXPECT_EQ(h.director().sceneStack().size(), depth) << "no tutorial without a saved class";
    EXPECT_EQ(hero.getJob(), OCCUPATION_MAGICIAN) << "the class is kept in memory";
    // `cmake --build <dir> --target flow_screens` keeps a picture of the panel for the docs.
    if (const char* screens = std::getenv("MURKVALE_SCREENS_DIR")) {
        std::string error;
        EXPECT_TRUE(h.shot(std::string(screens) + "/class_save_problem.png", &error)) << error;
    }

    h.tapNode(jobButton(screen.get(), OCCUPATION_ARCHER));  // under the panel: nothing happens
    EXPECT_EQ(screen->getSelectedJob(), OCCUPATION_MAGICIAN);
    h.tapNode(panel->getChildByTag(problem_panel::kMenuTag)->getChildByTag(JobSelectScene::kSaveProblemOkTag));
    EXPECT_EQ(screen->getChildByTag(problem_panel::kPanelTag), nullptr);
    EXPECT_EQ(hero.getJob(), OCCUPATION_MAGICIAN);

    // The device has room again: Select saves the class and opens the tutorial.
    std::filesystem::remove(blocker);
    // Creates the very path the director was given at the start, so the running screen can save
    // without being told of a new folder.
    std::filesystem::create_directories(blocker + "/murkvale");
    h.tapNode(selectButton(screen.get()));
    EXPECT_EQ(screen->getChildByTag(problem_panel::kPanelTag), nullptr);
    ASSERT_EQ(h.director().sceneStack().size(), depth + 1);
    EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), "TutorialScene");
    // With a start of 0, rfind can match only at position 0, so this is a prefix test and leaves
    // the rest of the file open.
    EXPECT_EQ(flow_test::readFile(blocker + "/murkvale/user.dat").rfind("Ann2,3,", 0), 0u);
}

}  // namespace
