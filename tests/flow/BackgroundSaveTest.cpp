#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Label.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/flow/ProblemPanel.h"
#include "model/CUser.h"

namespace {

using flow_test::HeadlessScreen;

const char* const kHero = "Bea7,3,4,120,250,240,250,200,2,0,6,7,5,9,4500,1\n0\n0";

void seedProfile(const flow_test::ScratchDir& dir, const std::string& companions = "0") {
    flow_test::writeFile(dir.file("user.dat"), kHero);
    flow_test::writeFile(dir.file("userhascharactor.dat"), companions);
    flow_test::writeFile(dir.file("userhasitem.dat"), "0");
}

// Every file of the directory with its bytes.
std::map<std::string, std::string> filesOf(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        files[entry.path().filename().string()] = flow_test::readFile(entry.path().string());
    }
    return files;
}

std::shared_ptr<LoginScene> startScreen(HeadlessScreen& h) {
    auto login = LoginScene::create();
    h.director().replaceScene(engine::Scene::wrap(login));
    h.wait(1);
    return login;
}

// Before a hero is in play nothing is written; once the village runs, every trip to the background
// saves the hero as it is in memory, and coming back resumes the same screen with its music.
TEST(BackgroundSave, SavesTheHeroInPlayAndResumesWhereItWas) {
    flow_test::ScratchDir dir;
    seedProfile(dir);
    HeadlessScreen h(dir.str());
    auto login = startScreen(h);
    const auto untouched = filesOf(dir.str());
    h.director().enterBackground();
    h.director().enterForeground();
    EXPECT_EQ(filesOf(dir.str()), untouched) << "no hero in play yet";

    login->menuContinueCallback(nullptr);
    h.wait(2);
    engine::Scene* village = h.director().getRunningScene();
    ASSERT_STREQ(village->screen()->kindName(), "VillageScene");
    const auto entered = filesOf(dir.str());

    login->getSession().getUser().getUserInventory().setGold(777);
    h.director().enterBackground();
    const auto saved = filesOf(dir.str());
    EXPECT_NE(saved.at("user.dat").find(",777,"), std::string::npos) << saved.at("user.dat");
    EXPECT_NE(saved.at("profile.gen"), entered.at("profile.gen")) << "one more generation";
    EXPECT_EQ(saved.at("user.dat.bak"), entered.at("user.dat")) << "the save before it is the backup";
    EXPECT_TRUE(h.director().audio().isMusicPaused());

    h.director().enterForeground();
    h.wait(1);
    EXPECT_EQ(h.director().getRunningScene(), village);
    EXPECT_FALSE(h.director().audio().isMusicPaused());
    EXPECT_TRUE(h.director().audio().isMusicPlaying());
    EXPECT_EQ(filesOf(dir.str()), saved) << "coming back writes nothing";
}

// A save the start screen could not read stays as it lies, however often the game goes to the
// background while the panel asks what to do.
TEST(BackgroundSave, NeverWritesOverADamagedSave) {
    flow_test::ScratchDir dir;
    seedProfile(dir, "7");  // an impossible companion count
    HeadlessScreen h(dir.str());
    auto login = startScreen(h);
    login->menuContinueCallback(nullptr);
    h.wait(1);
    ASSERT_NE(login->getChildByTag(LoginScene::kProblemTag), nullptr);
    const auto damaged = filesOf(dir.str());
    for (int i = 0; i < 3; ++i) {
        h.director().enterBackground();
        h.director().enterForeground();
        h.wait(0.5);
    }
    EXPECT_EQ(filesOf(dir.str()), damaged);
}

// The device is full (here: the directory is gone and a file stands in its place): the save fails,
// the running screen says so in a panel of its own, and the next trip saves again and takes it away.
TEST(BackgroundSave, AFailedSaveIsShownOnTheRunningScreenAndTriedAgain) {
    flow_test::ScratchDir scratch;
    const std::string dirPath = scratch.file("data");
    std::filesystem::create_directories(dirPath);
    flow_test::writeFile(dirPath + "/user.dat", kHero);
    flow_test::writeFile(dirPath + "/userhascharactor.dat", "0");
    flow_test::writeFile(dirPath + "/userhasitem.dat", "0");
    HeadlessScreen h(dirPath);
    auto login = startScreen(h);
    login->menuContinueCallback(nullptr);
    h.wait(2);
    engine::Node* village = h.director().getRunningScene()->screen();
    ASSERT_STREQ(village->kindName(), "VillageScene");

    std::filesystem::remove_all(dirPath);
    flow_test::writeFile(dirPath, "not a folder");
    h.director().enterBackground();
    h.director().enterForeground();
    engine::Node* holder = village->getChildByTag(LoginScene::kBackgroundSaveHolderTag);
    ASSERT_NE(holder, nullptr);
    engine::Node* panel = holder->getChildByTag(problem_panel::kPanelTag);
    ASSERT_NE(panel, nullptr);
    auto* title = dynamic_cast<engine::Label*>(panel->getChildByTag(problem_panel::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), problem_panel::progressSaveFailed().title);

    std::filesystem::remove(dirPath);
    std::filesystem::create_directories(dirPath);
    login->getSession().getUser().getUserInventory().setGold(888);
    h.director().enterBackground();
    EXPECT_EQ(holder->getChildByTag(problem_panel::kPanelTag), nullptr);
    EXPECT_NE(flow_test::readFile(dirPath + "/user.dat").find(",888,"), std::string::npos);
}

// The hook belongs to the start screen: once that screen is gone, going to the background is safe.
TEST(BackgroundSave, TheHookGoesWithTheStartScreen) {
    flow_test::ScratchDir dir;
    seedProfile(dir);
    HeadlessScreen h(dir.str());
    {
        auto login = startScreen(h);
        login->menuContinueCallback(nullptr);
        h.wait(2);
        ASSERT_TRUE(static_cast<bool>(h.director().backgroundHook));
        h.director().popScene();
        h.wait(1);
        h.director().replaceScene(engine::Scene::wrap(engine::Layer::create()));
        h.wait(1);
    }
    h.wait(1);
    EXPECT_FALSE(static_cast<bool>(h.director().backgroundHook));
    h.director().enterBackground();  // must not touch the freed screen
    h.director().enterForeground();
}

}  // namespace
