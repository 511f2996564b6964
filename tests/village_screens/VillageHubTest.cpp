#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/CProfileStore.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Button.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/ui/PopupMenu.h"
#include "village/VillageScene.h"
#include "village_screens/VillageScreenFixture.h"

namespace {

using flow_test::HeadlessScreen;
using namespace village_test;

engine::Node* menuEntry(engine::Node* hub, int tag) {
    engine::Node* menu = hub->getChildByTag(VillageScene::kMenuTag);
    return menu == nullptr ? nullptr : menu->getChildByTag(tag);
}

int countOf(const std::vector<std::string>& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

// Each entry pushes its screen once with its sounds; a second touch while the fade runs reaches
// nothing, and the menu is there again when the player comes back.
TEST(VillageHub, MenuEntriesPushTheirScreens) {
    const struct {
        int tag;
        const char* screen;
        bool storeSound;
    } cases[] = {{VillageScene::kShopEntryTag, "ShopScene", true},
                 {VillageScene::kHospitalEntryTag, "HospitalScene", true},
                 {VillageScene::kTavernEntryTag, "TavernScene", true},
                 {VillageScene::kDungeonEntryTag, "DungeonSelectScene", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        HeadlessScreen h;
        CUser hero = makeHero(100);
        GameRefs refs;
        refs.user = &hero;
        auto hub = VillageScene::create(refs);
        h.director().pushScene(engine::Scene::wrap(hub));
        h.wait(1);  // the menu slides in after 0.5 s
        const std::size_t depth = h.director().sceneStack().size();
        engine::Node* entry = menuEntry(hub.get(), c.tag);
        ASSERT_NE(entry, nullptr);
        const engine::Rect place = entry->getWorldBoundingBox();
        h.tapNode(entry);
        h.director().touchBegan(place.center());  // the same spot again during the fade
        h.director().touchEnded(place.center());
        h.wait(1);
        ASSERT_EQ(h.director().sceneStack().size(), depth + 1);
        EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), c.screen);
        const std::vector<std::string> log = h.director().audio().startedLog();
        EXPECT_EQ(countOf(log, "Village/menu_touch.wav"), 1);
        EXPECT_EQ(countOf(log, "Village/in_store.wav"), c.storeSound ? 1 : 0);

        h.director().popScene();
        h.wait(1);
        EXPECT_NE(menuEntry(hub.get(), c.tag), nullptr) << "the menu is back";
    }
}

// The player's directory lies below a plain file: the hub's save fails. The panel says so, the menu
// stays, the hero stays in memory, and the next entering saves again and takes the panel away.
TEST(VillageHub, AFailedSaveIsShownAndTriedAgain) {
    flow_test::ScratchDir scratch;
    const std::string blocker = scratch.file("blocker");
    flow_test::writeFile(blocker, "a file, not a folder");
    HeadlessScreen h(blocker + "/murkvale");
    CUser hero = makeHero(321);
    GameRefs refs;
    refs.user = &hero;
    auto hub = VillageScene::create(refs);
    h.director().pushScene(engine::Scene::wrap(hub));
    h.wait(1);

    engine::Node* holder = hub->getChildByTag(VillageScene::kProblemHolderTag);
    ASSERT_NE(holder, nullptr);
    engine::Node* panel = holder->getChildByTag(problem_panel::kPanelTag);
    ASSERT_NE(panel, nullptr) << "the failed save is shown";
    EXPECT_EQ(labelText(panel, problem_panel::kTitleTag), problem_panel::progressSaveFailed().title);
    EXPECT_NE(menuEntry(hub.get(), VillageScene::kShopEntryTag), nullptr) << "the menu is still there";
    // Taps under the panel reach nothing.
    const std::size_t depth = h.director().sceneStack().size();
    h.tapNode(menuEntry(hub.get(), VillageScene::kShopEntryTag));
    h.wait(1);
    EXPECT_EQ(h.director().sceneStack().size(), depth);
    // Back closes the panel (not the exit question).
    hub->onBackKey();
    EXPECT_EQ(holder->getChildByTag(problem_panel::kPanelTag), nullptr);
    EXPECT_FALSE(hasPopupMenu(hub.get()));

    // A screen above it, while the device gets room again: coming back saves and shows no panel.
    h.director().pushScene(engine::Scene::wrap(engine::Layer::create()));
    h.director().step();
    hero.getUserInventory().setGold(654);
    std::filesystem::remove(blocker);
    std::filesystem::create_directories(blocker + "/murkvale");
    h.director().popScene();
    h.director().step();
    EXPECT_EQ(holder->getChildByTag(problem_panel::kPanelTag), nullptr);
    const std::string saved = flow_test::readFile(blocker + "/murkvale/user.dat");
    EXPECT_NE(saved.find(",654,"), std::string::npos) << saved;
    EXPECT_NE(menuEntry(hub.get(), VillageScene::kShopEntryTag), nullptr) << "a working save keeps the menu";
}

TEST(VillageHub, PartyBarOpensTheStatusScreenAndBackAsksOnce) {
    HeadlessScreen h;
    CUser hero = makeHero(100);
    GameRefs refs;
    refs.user = &hero;
    auto hub = VillageScene::create(refs);
    h.director().pushScene(engine::Scene::wrap(hub));
    h.wait(1);
    const std::size_t depth = h.director().sceneStack().size();

    hub->onBackKey();
    hub->onBackKey();
    EXPECT_TRUE(hasPopupMenu(hub.get()));
    int popups = 0;
    for (const auto& child : hub->getChildren()) {
        popups += child->getTag() == popup_menu::kPopupTag ? 1 : 0;
    }
    EXPECT_EQ(popups, 1) << "back while the question is open opens no second one";
    disappearPopupMenu(hub.get());

    engine::Node* entry = hub->getChildByTag(46);
    ASSERT_NE(entry, nullptr);
    h.tapNode(entry->getChildByTag(46));
    h.wait(1);
    ASSERT_EQ(h.director().sceneStack().size(), depth + 1);
    EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), "StatusScene");
}

}  // namespace
