#include <gtest/gtest.h>

#include <string>

#include "data/CPlayerProfile.h"
#include "village_screens/ServiceScreenSupport.h"
#include "frontend/engine/Layer.h"
#include "frontend/flow/ProblemPanel.h"
#include "model/CItemList.h"
#include "model/ModelBuilders.h"
#include "village/TavernScene.h"

namespace {

using flow_test::HeadlessScreen;

constexpr int kShortSword = 101;

struct Tavern {
    HeadlessScreen h;
    CGameDatabase db = flow_test::packagedDatabase();
    CUser hero = model_test::makeHero(OCCUPATION_ARCHER, 3, Statpoint{5, 5, 5, 5});
    std::shared_ptr<engine::Scene> scene;
    TavernScene* tavern = nullptr;

    explicit Tavern(int gold, const std::string& writable = "") : h(writable) {
        hero.getUserInventory().setGold(gold);
        scene = TavernScene::scene(h.screen(), flow_test::refsOf(hero, db));
        h.director().pushScene(scene);
        h.director().step();
        tavern = dynamic_cast<TavernScene*>(scene->screen());
    }
    // First touch selects, the second opens the layer, OK answers it.
    void confirm(int row) {
        flow_test::tapRow(h, tavern, row);
        flow_test::tapRow(h, tavern, row);
        ASSERT_TRUE(tavern->isConfirming()) << "row " << row << ": " << flow_test::messageLines(tavern);
        flow_test::tapOk(h, tavern, row);
    }
};

// Hires and a dismissal through the screen's own touches: each writes exactly one save, and that
// save already holds the whole change (the companion with the gold paid; the refund with the
// companions moved up and the worn sword on its new wearer).
TEST(TavernScene, EachHireAndDismissalSavesOnceAndWhole) {
    Tavern t(10000);
    ASSERT_NE(t.tavern, nullptr);
    EXPECT_EQ(t.tavern->getTag(), TavernScene::kScreenTag);
    EXPECT_EQ(flow_test::messageLines(t.tavern), "Welcome to Tavern");
    EXPECT_EQ(t.tavern->getRowCountShown(), 12);
    EXPECT_EQ(flow_test::rowText(t.tavern, 0, 2110), "Brom");
    EXPECT_EQ(flow_test::rowText(t.tavern, 0, 2113), "lev. 1");
    EXPECT_EQ(flow_test::rowText(t.tavern, 0, 2112), "Fighter");
    EXPECT_EQ(flow_test::rowText(t.tavern, 0, 2111), "400");

    flow_test::tapRow(t.h, t.tavern, 0);
    EXPECT_EQ(flow_test::messageLines(t.tavern), "'Brom' is 'lv.1 Fighter'. Hire him?");
    EXPECT_EQ(flow_test::generation(t.h), 0) << "selecting saves nothing";
    flow_test::tapRow(t.h, t.tavern, 0);
    ASSERT_TRUE(t.tavern->isConfirming());
    flow_test::tapOk(t.h, t.tavern, 0);
    EXPECT_EQ(flow_test::generation(t.h), 1);
    EXPECT_EQ(flow_test::savedProfile(t.h),
              "Ann2,2,3,0,100,125,50,80,0,0,5,5,5,5,9600,0\n0\n0\n--\n"
              "1\n1,Brom,1,1,0,250,250,200,200,0,1,7,6,5,4\n0\n--\n0\n");
    EXPECT_EQ(flow_test::messageLines(t.tavern), "Thanks!");
    EXPECT_EQ(t.tavern->getSelection(), 0) << "the hired row stays selected";

    t.confirm(1);  // Lyra
    // The drag begins on another row than the selected Lyra: on hers it would be her second touch.
    flow_test::scrollListUp(t.h, t.tavern, 2, 3);
    EXPECT_EQ(t.tavern->getSelection(), -1) << "a drag of two rows lets the selection go";
    t.confirm(4);  // Garrick, level 7: 18 bonus points and 7 skill points
    EXPECT_EQ(flow_test::generation(t.h), 3);
    EXPECT_EQ(t.hero.getUserInventory().getGold(), 6200);

    // A fourth companion: refused at OK, the layer stays open and nothing is written.
    t.confirm(5);
    EXPECT_EQ(flow_test::messageLines(t.tavern), "Impossible! your party is full.");
    EXPECT_TRUE(t.tavern->isConfirming());
    EXPECT_EQ(flow_test::generation(t.h), 3);
    EXPECT_EQ(t.hero.getUserHasCharactorCount(), 3);
    t.h.tapNode(t.tavern->getChildByTag(ServiceScene::kConfirmLayerTag)->findDescendantByTag(2131));
    EXPECT_FALSE(t.tavern->isConfirming());

    // Lyra (slot 1) wears a sword, as the status screen would leave her.
    CUserHasItem sword(-1, t.db.itemList.getItemByID(kShortSword));
    sword.setCount(1);
    sword.setEquipCharactor(2);
    t.hero.getUserHasCharactor()[1].changeEquipmentItem(sword, t.hero.getUserInventory());

    t.h.tapNode(t.tavern->getChildByTag(ServiceScene::kModeButtonTag)->getChildByTag(ServiceScene::kModeButtonTag));
    ASSERT_TRUE(t.tavern->isSellMode());
    EXPECT_EQ(t.tavern->getSelection(), -1);
    ASSERT_EQ(t.tavern->getRowCountShown(), 3);
    EXPECT_EQ(flow_test::rowText(t.tavern, 0, 2111), "200") << "half of Brom's 400";
    flow_test::tapRow(t.h, t.tavern, 0);
    EXPECT_EQ(flow_test::messageLines(t.tavern), "Fire him?");
    flow_test::tapRow(t.h, t.tavern, 0);
    ASSERT_TRUE(t.tavern->isConfirming());
    flow_test::tapOk(t.h, t.tavern, 0);

    EXPECT_EQ(flow_test::generation(t.h), 4) << "one save for the whole dismissal";
    EXPECT_EQ(flow_test::savedProfile(t.h),
              "Ann2,2,3,0,100,125,50,80,0,0,5,5,5,5,6400,0\n0\n0\n--\n"
              "2\n1,Lyra,2,1,0,240,240,210,210,0,1,5,5,8,4\n0\n"
              "2,Garrick,1,7,0,260,260,200,200,18,7,8,7,5,3\n0\n--\n"
              "1\n101,1,1\n");
    EXPECT_EQ(t.tavern->getRowCountShown(), 2);
    EXPECT_EQ(t.tavern->getSelection(), -1);
    EXPECT_EQ(flow_test::messageLines(t.tavern), "Thanks!");
    EXPECT_EQ(t.tavern->getChildByTag(46 + 3), nullptr) << "the party bar lost its fourth entry";

    // The save places the sword on Lyra in her new slot.
    CUser loaded;
    ASSERT_TRUE(CPlayerProfile(t.h.saves().str()).loadPlayerInfo(t.db.skillList, t.db.itemList, loaded).isOk());
    ASSERT_EQ(loaded.getUserHasCharactorCount(), 2);
    EXPECT_EQ(loaded.getUserHasCharactor()[0].getName(), "Lyra");
    EXPECT_EQ(loaded.getUserHasCharactor()[0].getEquipmentItemList().getWeaponItem().getID(), kShortSword);
}

TEST(TavernScene, TooLittleGoldRefusesAtTheSecondTouchInBothModes) {
    Tavern t(399);
    flow_test::tapRow(t.h, t.tavern, 0);
    flow_test::tapRow(t.h, t.tavern, 0);
    EXPECT_FALSE(t.tavern->isConfirming());
    EXPECT_EQ(flow_test::messageLines(t.tavern), "..You don't have enough money.");
    EXPECT_EQ(t.tavern->getSelection(), 0) << "the selection stays";

    // A dismissal also asks for the full cost in hand; a companion loaded from a save (cost 0 of its
    // own) is priced from the catalogue all the same.
    CCharactor brom = t.db.charactorList[0];
    brom.setCost(0);
    brom.setID(1);
    t.hero.setUserHasCharactor(brom, 0);
    t.hero.setUserHasCharactorCount(1);
    t.tavern->charactorBuySellModeChangeCallback();
    EXPECT_EQ(flow_test::rowText(t.tavern, 0, 2111), "200");
    flow_test::tapRow(t.h, t.tavern, 0);
    flow_test::tapRow(t.h, t.tavern, 0);
    EXPECT_FALSE(t.tavern->isConfirming());
    EXPECT_EQ(flow_test::messageLines(t.tavern), "..You don't have enough money.");
    EXPECT_EQ(flow_test::generation(t.h), 0);
}

// The mode stays while the layer's question is open: its OK button names a row of the list shown.
TEST(TavernScene, TheModeButtonWaitsForTheOpenQuestion) {
    Tavern t(10000);
    flow_test::tapRow(t.h, t.tavern, 2);
    flow_test::tapRow(t.h, t.tavern, 2);
    ASSERT_TRUE(t.tavern->isConfirming());
    t.h.tapNode(t.tavern->getChildByTag(ServiceScene::kModeButtonTag)->getChildByTag(ServiceScene::kModeButtonTag));
    EXPECT_FALSE(t.tavern->isSellMode());
    EXPECT_TRUE(t.tavern->isConfirming());
    t.h.director().backKey();
    t.h.director().step();
    EXPECT_FALSE(t.tavern->isConfirming()) << "the back key closes the question first";
    EXPECT_EQ(t.h.director().getRunningScene(), t.scene.get());
}

// A hire whose save fails (the save folder cannot be made): the panel says so on the tavern, the hire
// stays in memory whole (the companion and the payment), and touches under the panel reach nothing.
TEST(TavernScene, AHireWhoseSaveFailsIsShownAndKeptInMemory) {
    flow_test::ScratchDir scratch;
    const std::string blocker = scratch.file("blocker");
    flow_test::writeFile(blocker, "a file, not a folder");
    Tavern t(1000, blocker + "/murkvale");
    t.confirm(0);
    ASSERT_TRUE(problem_panel::isShown(t.tavern)) << "the failed save is shown";
    EXPECT_EQ(t.hero.getUserHasCharactorCount(), 1);
    EXPECT_EQ(t.hero.getUserInventory().getGold(), 600);
    flow_test::tapRow(t.h, t.tavern, 1);
    EXPECT_EQ(t.tavern->getSelection(), 0) << "the list under the panel takes no touch";
    t.h.director().backKey();
    t.h.director().step();
    EXPECT_FALSE(problem_panel::isShown(t.tavern));
    EXPECT_EQ(t.h.director().getRunningScene(), t.scene.get()) << "back closed the panel, not the tavern";
}

TEST(TavernScene, Pictures) {
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}}) {
        HeadlessScreen h("", window);
        CGameDatabase db = flow_test::packagedDatabase();
        CUser hero = model_test::makeHero(OCCUPATION_ARCHER, 3, Statpoint{5, 5, 5, 5});
        hero.getUserInventory().setGold(3300);
        auto scene = TavernScene::scene(h.screen(), flow_test::refsOf(hero, db));
        h.director().pushScene(scene);
        h.director().step();
        auto* tavern = scene->screen();
        h.wait(1);
        const std::string size = std::to_string(static_cast<int>(window.width)) + "x" +
                                 std::to_string(static_cast<int>(window.height));
        const std::string out = flow_test::shotFolder(window);
        std::string error;
        auto shot = [&](const std::string& name) {
            EXPECT_TRUE(h.shot(out + name + (window.width == 960 ? "" : "_" + size) + ".png", &error)) << error;
        };
        shot("tavern");
        flow_test::tapRow(h, tavern, 1);
        shot("tavern_selected");
        flow_test::tapRow(h, tavern, 1);
        shot("tavern_hire_question");
        flow_test::tapOk(h, tavern, 1);
        flow_test::scrollListUp(h, tavern, 2, 3);  // not from the selected row: that would ask again
        flow_test::tapRow(h, tavern, 4);  // Garrick: 3000, with 2900 left
        flow_test::tapRow(h, tavern, 4);
        shot("tavern_no_money");
    }
}

}  // namespace
