/*
 * Drives the hospital by simulated taps on a headless screen and checks prices, messages, the
 * party's state and the save made on leaving. Hospital sets up the party and puts the scene on the
 * director; scene and test then work on the same hero, so a service shows in the hero at once and
 * a test can alter the party behind the screen's back. A service takes three taps: one selects the
 * row, one raises the question and one answers OK. Prices grow with the levels of the members
 * concerned, which add up to 5 for the whole party.
 */
#include <gtest/gtest.h>

#include <string>

#include "village_screens/ServiceScreenSupport.h"
#include "frontend/engine/Layer.h"
#include "model/ModelBuilders.h"
#include "village/HospitalScene.h"

namespace {

using flow_test::HeadlessScreen;

// Rows of the packaged hospital: First Aid (3, +120 HP), Herb Tea (3), Full Rest (8), Purify (4),
// Revival (25), Temple Blessing (12, status 120).
constexpr int kFirstAid = 0;
constexpr int kRevival = 4;
constexpr int kBlessing = 5;
constexpr int kPriceTag = 2111;

struct Hospital {
    HeadlessScreen h;
    CGameDatabase db = flow_test::packagedDatabase();
    CUser hero = model_test::makeHero(OCCUPATION_MEDIC, 3, Statpoint{5, 5, 5, 5});
    std::shared_ptr<engine::Scene> scene;
    HospitalScene* hospital = nullptr;

    // The hero (level 3, HP 50 of 125) with Brom (level 1, fallen) and Lyra (level 1, HP 100 of 265).
    Hospital(int gold, engine::Size window = {960, 640}) : h("", window) {
        hero.setHP(50);
        hero.getUserInventory().setGold(gold);
        for (int slot = 0; slot < 2; ++slot) {
            CCharactor mate = db.charactorList[static_cast<std::size_t>(slot)];
            mate.setID(slot + 1);
            hero.setUserHasCharactor(mate, slot);
        }
        hero.setUserHasCharactorCount(2);
        hero.getUserHasCharactor()[0].setHP(0);
        hero.getUserHasCharactor()[1].setHP(100);
        scene = HospitalScene::scene(h.screen(), flow_test::refsOf(hero, db));
        h.director().pushScene(scene);
        h.director().step();
        hospital = dynamic_cast<HospitalScene*>(scene->screen());
    }
    // Taps twice because the first tap selects and the second asks. A failed ASSERT leaves confirm
    // but not the test that called it, so the checks after the call still run.
    void confirm(int row) {
        flow_test::tapRow(h, hospital, row);
        flow_test::tapRow(h, hospital, row);
        ASSERT_TRUE(hospital->isConfirming()) << "row " << row << ": " << flow_test::messageLines(hospital);
        flow_test::tapOk(h, hospital, row);
    }
};

// A heal, then a revival, then leaving: the services change the party in memory and the one save
// on leaving holds both.
TEST(HospitalScene, HealAndRevivalAreSavedWholeWhenTheHospitalIsLeft) {
    Hospital t(1000);
    ASSERT_NE(t.hospital, nullptr);
    EXPECT_EQ(t.hospital->getTag(), HospitalScene::kScreenTag);
    EXPECT_EQ(flow_test::messageLines(t.hospital), "Welcome to Hospital");
    EXPECT_EQ(flow_test::rowText(t.hospital, kFirstAid, kPriceTag), "15") << "3 x (3 + 1 + 1)";
    // Revival lies further down the list, so the list is scrolled by two rows to reach it; the -2
    // below undoes this before First Aid is tapped.
    flow_test::scrollListUp(t.h, t.hospital, 2);
    EXPECT_EQ(flow_test::rowText(t.hospital, kRevival, kPriceTag), "25") << "25 x Brom's level 1";

    flow_test::scrollListUp(t.h, t.hospital, -2);
    flow_test::tapRow(t.h, t.hospital, kFirstAid);
    EXPECT_EQ(flow_test::messageLines(t.hospital), "This is 'Restores 120 HP of every member.'.  want it?");
    // First Aid is already selected by the tap above, so the first tap in confirm raises the
    // question and the second has to leave it standing.
    t.confirm(kFirstAid);
    EXPECT_EQ(flow_test::messageLines(t.hospital), "Thanks!");
    EXPECT_EQ(t.hero.getHP(), 125) << "50 + 120, capped";
    EXPECT_EQ(t.hero.getUserHasCharactor()[0].getHP(), 0) << "the fallen get no heal";
    EXPECT_EQ(t.hero.getUserHasCharactor()[1].getHP(), 220);
    EXPECT_EQ(t.hero.getUserInventory().getGold(), 985);
    EXPECT_EQ(t.hospital->getSelection(), kFirstAid);
    EXPECT_NE(flow_test::rowNode(t.hospital, kFirstAid)->getChildByTag(ServiceScene::kHighlightTag), nullptr)
        << "the served row is still shown selected";
    EXPECT_EQ(flow_test::generation(t.h), 0) << "a service saves when the hospital is left";

    flow_test::scrollListUp(t.h, t.hospital, 2);
    t.confirm(kRevival);
    EXPECT_EQ(t.hero.getUserHasCharactor()[0].getHP(), 1);
    EXPECT_EQ(t.hero.getUserHasCharactor()[0].getMP(), 200) << "a revival gives no MP";
    EXPECT_EQ(t.hero.getUserInventory().getGold(), 960);
    EXPECT_EQ(flow_test::rowText(t.hospital, kRevival, kPriceTag), "0") << "nobody left to revive";

    // Asking again with everyone standing is refused before any question.
    flow_test::tapRow(t.h, t.hospital, kRevival);
    // The price of 0 does not make the revival free to take: a single tap is already answered with
    // the refusal.
    EXPECT_FALSE(t.hospital->isConfirming());
    EXPECT_EQ(flow_test::messageLines(t.hospital), HospitalScene::kNobodyToRevive);

    t.h.tapNode(t.hospital->findDescendantByTag(ServiceScene::kCancelBarTag)->getChildByTag(ServiceScene::kCancelBarTag));
    EXPECT_EQ(t.h.director().getRunningScene(), t.h.screen()->getParent());
    EXPECT_EQ(flow_test::generation(t.h), 1);
    // One save holds both services: 960 gold (1000 - 15 - 25), the hero at 125 HP, Brom at 1 and
    // Lyra at 220.
    EXPECT_EQ(flow_test::savedProfile(t.h),
              "Ann2,4,3,0,100,125,50,80,0,0,5,5,5,5,960,0\n0\n0\n--\n"
              "2\n1,Brom,1,1,0,250,1,200,200,0,0,7,6,5,4\n0\n"
              "2,Lyra,2,1,0,240,220,210,210,0,0,5,5,8,4\n0\n--\n0\n");
}

// The status screen (or anything pushed over the hospital) can leave a member fallen: the revival's
// price is read again when the hospital is back on top, and the old selection is gone.
TEST(HospitalScene, PricesAreReadAgainWhenTheHospitalIsBackOnTop) {
    Hospital t(1000);
    // Brom stands up, so the hero is the one fallen member later on and the price is 25 x 3 = 75
    // with nothing added for Brom.
    t.hero.getUserHasCharactor()[0].setHP(40);
    flow_test::scrollListUp(t.h, t.hospital, 2);
    flow_test::tapRow(t.h, t.hospital, kRevival);
    ASSERT_EQ(t.hospital->getSelection(), kRevival);

    // An empty scene covers the hospital. The hero is changed while it is on top, so the new price
    // can appear just because the hospital reads the party again on its return.
    t.h.director().pushScene(engine::Scene::wrap(engine::Layer::create()));
    t.h.director().step();
    t.hero.setHP(0);  // the hero, level 3, fell meanwhile
    t.h.director().popScene();
    t.h.director().step();

    EXPECT_EQ(t.hospital->getSelection(), -1);
    flow_test::scrollListUp(t.h, t.hospital, 2);
    EXPECT_EQ(flow_test::rowText(t.hospital, kRevival, kPriceTag), "75");
    t.confirm(kRevival);
    EXPECT_EQ(t.hero.getHP(), 1);
    EXPECT_EQ(t.hero.getUserInventory().getGold(), 925);
}

// One gold short: the second tap brings the refusal where the question would come, and the row
// stays selected with the hero's HP unchanged.
TEST(HospitalScene, TooLittleGoldRefusesAtTheSecondTouch) {
    Hospital t(14);  // First Aid costs 15 for this party
    flow_test::tapRow(t.h, t.hospital, kFirstAid);
    flow_test::tapRow(t.h, t.hospital, kFirstAid);
    EXPECT_FALSE(t.hospital->isConfirming());
    EXPECT_EQ(flow_test::messageLines(t.hospital), "..You don't have enough money.");
    EXPECT_EQ(t.hospital->getSelection(), kFirstAid);
    EXPECT_EQ(t.hero.getHP(), 50);
}

TEST(HospitalScene, ABlessingReachesTheFallenToo) {
    Hospital t(1000);
    flow_test::scrollListUp(t.h, t.hospital, 2);
    t.confirm(kBlessing);
    // The casts give the list one element type, since pointers to CUser and to CCharactor would
    // not deduce to a common one.
    for (const CPartyMember* member : {static_cast<const CPartyMember*>(&t.hero),
                                       static_cast<const CPartyMember*>(&t.hero.getUserHasCharactor()[0]),
                                       static_cast<const CPartyMember*>(&t.hero.getUserHasCharactor()[1])}) {
        const CStatusList& held = member->getStatusList();
        EXPECT_NE(held.getStatusItByID(120), held.end()) << member->getName();
    }
    // The fallen Brom is charged for as well: 12 x (3 + 1 + 1) = 60.
    EXPECT_EQ(t.hero.getUserInventory().getGold(), 1000 - 12 * 5);
}

// Takes four pictures at each of two window sizes and checks that they could be written, without
// comparing them with a reference. With 20 gold First Aid (15) can be paid, and the 5 left cannot
// cover Full Rest, which brings up the refusal for the last picture.
TEST(HospitalScene, Pictures) {
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}}) {
        Hospital t(20, window);
        t.h.wait(1);
        const std::string out = flow_test::shotFolder(window);
        const std::string suffix = window.width == 960 ? "" : "_2400x1080";
        std::string error;
        auto shot = [&](const std::string& name) { EXPECT_TRUE(t.h.shot(out + name + suffix + ".png", &error)) << error; };
        shot("hospital");
        flow_test::tapRow(t.h, t.hospital, kFirstAid);
        shot("hospital_selected");
        flow_test::tapRow(t.h, t.hospital, kFirstAid);
        shot("hospital_question");
        flow_test::tapOk(t.h, t.hospital, kFirstAid);
        flow_test::tapRow(t.h, t.hospital, 2);  // Full Rest: 40 with 5 left
        flow_test::tapRow(t.h, t.hospital, 2);
        shot("hospital_no_money");
    }
}

}  // namespace
