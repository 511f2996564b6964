/*
 * Drives the tavern and hospital screens in a headless window, with one run for each pairing of
 * service screen and party member. A run selects a list row, touches a member in the party bar,
 * drinks a potion on the status screen that opens, and leaves it again. It then checks the
 * uncovered service screen, and loads the save files into a fresh user to see that the drink was
 * written. The helpers read label text through tagged nodes and return a placeholder when a node
 * is missing, so a broken layout shows up as a readable mismatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/CPlayerProfile.h"
#include "frontend/engine/Label.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/ItemDescription.h"
#include "model/ModelBuilders.h"
#include "village/HospitalScene.h"
#include "village/StatusScene.h"
#include "village/TavernScene.h"
#include "village_screens/ServiceScreenSupport.h"

namespace {

using flow_test::HeadlessScreen;

using Factory = std::function<std::shared_ptr<engine::Scene>(engine::Node*, const GameRefs&)>;

constexpr int kRedPotion = 1;  // +80 HP in the packaged catalogue

// dynamic_cast of a null pointer gives null, so a failed getChildByTag lookup can be passed
// straight in.
std::string labelOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label == nullptr ? "(no label)" : label->getString();
}

// Member 0 is the hero and member m the companion in slot m - 1. The entry and the node inside it
// carry the same tag, so the lookup takes that step twice before it reaches the HP label.
std::string partyHp(engine::Node* screen, int member) {
    engine::Node* entry = screen->getChildByTag(charactor_bar::kEntryTag + member);
    engine::Node* body = entry == nullptr ? nullptr : entry->getChildByTag(charactor_bar::kEntryTag + member);
    return body == nullptr ? "(no entry)" : labelOf(body->getChildByTag(charactor_bar::kHPNumberTag + member));
}

// The party bar of the tavern and the hospital opens the real status screen of the member touched;
// what is done there (a potion drunk) is saved when it is left, and the service screen shows it again
// with the list rebuilt and nothing selected.
TEST(ServicePartyBar, OpensTheTouchedMembersStatusAndComesBackToTheRebuiltScreen) {
    // rows is the length the list must have once the status screen has closed.
    struct Case {
        const char* name;
        Factory factory;
        int rows;
    };
    const Case services[] = {
        {"tavern", [](engine::Node* c, const GameRefs& r) { return TavernScene::scene(c, r); }, 12},
        {"hospital", [](engine::Node* c, const GameRefs& r) { return HospitalScene::scene(c, r); }, 6},
    };
    for (const Case& service : services) {
        // 0 takes the hero's path and 2 the companion in slot 1, whose HP is stored apart from the
        // hero's.
        for (const int member : {0, 2}) {
            SCOPED_TRACE(std::string(service.name) + ", member " + std::to_string(member));
            HeadlessScreen h;
            CGameDatabase db = flow_test::packagedDatabase();
            CUser hero = model_test::makeHero(OCCUPATION_MEDIC, 3, Statpoint{5, 5, 5, 5});
            hero.getUserInventory().setGold(5000);
            for (int slot = 0; slot < 2; ++slot) {
                // A copy, so the new ID and the low HP leave the catalogue entry as it was loaded.
                CCharactor mate = db.charactorList[static_cast<std::size_t>(slot)];
                mate.setID(slot + 1);
                mate.setHP(10);
                hero.setUserHasCharactor(mate, slot);
            }
            hero.setUserHasCharactorCount(2);
            hero.setHP(10);
            CUserHasItem potions(-1, db.itemList.getItemByID(kRedPotion));
            potions.setCount(3);
            hero.getUserInventory().insertItem(potions);

            // The refs hold the addresses of hero and db, so what the screens change can be read
            // from hero here.
            auto scene = service.factory(h.screen(), flow_test::refsOf(hero, db));
            h.director().pushScene(scene);
            h.wait(1);
            auto* screen = dynamic_cast<ServiceScene*>(scene->screen());
            ASSERT_NE(screen, nullptr);
            const std::size_t depth = h.director().sceneStack().size();
            // Without a selected row, the later check for -1 would pass even if nothing had been
            // cleared.
            flow_test::tapRow(h, screen, 1);
            ASSERT_EQ(screen->getSelection(), 1);
            // Kept so that the later check counts only saves made from here on.
            const std::int64_t before = flow_test::generation(h);
            const std::string name = member == 0 ? hero.getName() : hero.getUserHasCharactor()[1].getName();
            // The leading space is part of the label's text for a two-digit number.
            EXPECT_EQ(partyHp(screen, member), " 10");

            engine::Node* entry = screen->getChildByTag(charactor_bar::kEntryTag + member);
            ASSERT_NE(entry, nullptr);
            h.tapNode(entry->getChildByTag(charactor_bar::kEntryTag + member));
            h.wait(1);
            // One scene deeper: the status screen lies over the service screen, which stays on the
            // stack.
            ASSERT_EQ(h.director().sceneStack().size(), depth + 1);
            auto* status = dynamic_cast<StatusScene*>(h.director().getRunningScene()->screen());
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(labelOf(status->getChildByTag(StatusScene::kBackgroundTag)->getChildByTag(StatusScene::kNameTag)),
                      name);

            // The potion, drunk by the member shown: a bag entry here has Drop, not Sell (that is the shop's).
            engine::Node* slot = status->getChildByTag(StatusScene::kBackgroundTag)->getChildByTag(StatusScene::kBagSlotTag);
            ASSERT_NE(slot, nullptr);
            h.tapNode(slot->getChildByTag(StatusScene::kBagSlotTag));
            engine::Node* panel = status->getChildByTag(item_description::kPanelTag);
            ASSERT_NE(panel, nullptr);
            engine::Node* drop = panel->getChildByTag(item_description::kMenuTag)->getChildByTag(0);
            ASSERT_NE(drop, nullptr);
            // The caption is found by type among the button's children; with no label there the
            // comparison below fails.
            std::string dropText;
            for (const auto& child : drop->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                    dropText = label->getString();
                }
            }
            EXPECT_EQ(dropText, "Drop");
            h.tapNode(panel->getChildByTag(item_description::kMenuTag)->getChildByTag(item_description::kUseTagOffset));
            // 10 HP plus the potion's 80.
            EXPECT_EQ(partyHp(status, member), " 90");

            h.tapNode(status->getChildByTag(StatusScene::kCancelBarTag)->getChildByTag(StatusScene::kCancelBarTag));
            h.wait(1);
            ASSERT_EQ(h.director().sceneStack().size(), depth);
            // The same object as before, not a newly made screen.
            EXPECT_EQ(h.director().getRunningScene()->screen(), screen);
            EXPECT_EQ(partyHp(screen, member), " 90") << "the party bar shows the potion drunk";
            EXPECT_EQ(screen->getRowCountShown(), service.rows);
            EXPECT_EQ(screen->getSelection(), -1);
            EXPECT_FALSE(screen->isConfirming());
            // A lower bound: more than one save on the way is accepted.
            EXPECT_GE(flow_test::generation(h), before + 1) << "the status screen saved when it was left";

            // Read back from disk, so a change held only in memory would not pass.
            CUser loaded;
            ASSERT_TRUE(CPlayerProfile(h.saves().str()).loadPlayerInfo(db.skillList, db.itemList, loaded).isOk());
            const int savedHp = member == 0 ? loaded.getHP() : loaded.getUserHasCharactor()[1].getHP();
            EXPECT_EQ(savedHp, 90);
            ASSERT_EQ(loaded.getUserInventory().getItemList().size(), 1u);
            // Three potions less the one drunk.
            EXPECT_EQ(loaded.getUserInventory().getItemList()[0].getCount(), 2);
        }
    }
}

}  // namespace
