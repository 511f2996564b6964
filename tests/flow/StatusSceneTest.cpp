/*
 * Drives the status screen with simulated taps, back keys and clock time, then checks the hero,
 * the node tree and the save directory. A test builds its hero with party(), opens the screen over
 * a caller with open(), finds buttons with at() and presses them through the HeadlessScreen. The
 * screen gets a pointer to the test's own CUser, so its effects are read straight from that
 * object. The tag of the caller decides what the screen offers: 2 acts as the village hub, 3 as
 * the shop and 7 as a dungeon floor. Scene changes are checked only after step() or wait() has let
 * the director carry them out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/CProfileStore.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Menu.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/ui/ItemDescription.h"
#include "frontend/ui/PopupMenu.h"
#include "model/ModelBuilders.h"
#include "village/StatusScene.h"

namespace {

using flow_test::HeadlessScreen;
using model_test::own;

// A node by a tag path as the play scripts name it: each tag among the children first, then deeper.
engine::Node* at(engine::Node* root, std::initializer_list<int> path) {
    // Each tag is looked up below the node found for the tag before it, so {46, 46} finds a node
    // tagged 46 and then another 46 inside it. An empty path gives back the root.
    engine::Node* node = root;
    for (int tag : path) {
        if (node == nullptr) {
            // One failed step makes the whole path null, so a test can compare the result with
            // nullptr to show that a panel or picture is absent.
            return nullptr;
        }
        engine::Node* child = node->getChildByTag(tag);
        // A direct child wins over a deeper node with the same tag. The deeper search may enter
        // any branch, so paths name the enclosing panel or menu first to land on the right button.
        node = child != nullptr ? child : node->findDescendantByTag(tag);
    }
    return node;
}

// The cast gives null both for a missing node and for a node that is not a Label. The marker text
// then appears in the failed comparison, where following the null pointer would end the whole test
// run.
std::string text(engine::Node* root, std::initializer_list<int> path) {
    auto* label = dynamic_cast<engine::Label*>(at(root, path));
    return label == nullptr ? "(no label)" : label->getString();
}

// The item comes in by value, so the caller's own object keeps its name and cost and only the
// returned copy has the new ones.
CItem named(CItem item, const std::string& name, int cost) {
    item.setName(name);
    item.setCost(cost);
    return item;
}

// A Fighter at level 5 with a companion; the bag: 3 Red Potions (stack), a Short Sword, a Return
// Scroll; the hero wears a Leather Cap.
CUser party() {
    // Other tests lean on these numbers: one bonus point takes the second stat, vitality, from 7
    // to 8, and level 5 is one short of the level 6 that the Chain Mail asks for.
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 5, Statpoint{6, 7, 5, 9});
    // Companion slot 0 is what the status screen shows as member 1, because member 0 is the hero.
    // The count is set separately from the slot.
    hero.setUserHasCharactor(model_test::makeCompanion(1, 4, 80), 0);
    hero.setUserHasCharactorCount(1);
    hero.getUserInventory().setGold(1000);
    CItem potion = model_test::makeConsumable(1, true, 3);
    potion.setHealthPoint(80);
    hero.getUserInventory().insertItem(own(named(potion, "Red Potion", 30)));
    hero.getUserInventory().insertItem(own(named(model_test::makePiece(101, 2, 6), "Short Sword", 300)));
    CItem scroll = model_test::makeConsumable(9, true, 1);
    scroll.setAdditionalEffect(ITEM_EFFECT_RETURN_VILLAGE);
    hero.getUserInventory().insertItem(own(named(scroll, "Return Scroll", 150)));
    hero.getUserInventory().insertItem(own(named(model_test::makePiece(201, EQUIP_PART_HEAD, 2), "Leather Cap", 150)));
    // The bag is addressed by position from here on: potions 0, sword 1, scroll 2, cap 3. If an
    // insert had failed or merged entries, the index 3 below would be wrong.
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 4u);
    hero.changeEquipmentItem(hero.getUserInventory().getItemList()[3]);
    // The cap must be worn before its entry is taken out, since the line above reads it from the
    // bag. Removing it afterwards leaves the cap only on the head and three entries in the bag.
    hero.getUserInventory().removeItemByOrder(3, 1);
    return hero;
}

// A caller screen of the given kind with the status screen of a member pushed over it.
struct Opened {
    // Held here so that a test can still compare the caller with the running screen after the
    // status screen has closed.
    std::shared_ptr<engine::Layer> caller;
    // A plain pointer that owns nothing. Once the screen has been popped or replaced, tests only
    // compare its value and do not follow it.
    StatusScene* status = nullptr;
};

Opened open(HeadlessScreen& h, CUser& hero, int callerTag, int member = 0) {
    Opened o;
    o.caller = engine::Layer::create();
    o.caller->setTag(callerTag);
    h.director().pushScene(engine::Scene::wrap(o.caller));
    // The step makes the caller the running scene before the status screen goes over it, so the
    // stack has the same shape as in play.
    h.director().step();
    GameRefs refs;
    // Only the address is handed over, so the hero has to outlive every use of the screen.
    refs.user = &hero;
    auto scene = StatusScene::scene(o.caller.get(), "Interface/Village/background.png", member, refs);
    o.status = dynamic_cast<StatusScene*>(scene->screen());
    h.director().pushScene(scene);
    h.director().step();
    return o;
}

// Compares identity, not type, so two status screens for different members count as different.
// With no running scene the answer is false.
bool running(HeadlessScreen& h, engine::Node* screen) {
    return h.director().getRunningScene() != nullptr && h.director().getRunningScene()->screen() == screen;
}

TEST(StatusScene, DropOrSellTakesASinglePieceAtOnceAndAsksBeforeAWholeStack) {
    struct Case {
        const char* name;
        int callerTag;
        int bagIndex;
        // Read only when a popup appears, so its value has no effect in the single sword rows.
        bool answerYes;
        std::size_t entriesAfter;
        // Starting from 1000 gold, the sword brings 300 x 0.8 = 240 and the three potions bring 3
        // x 30 x 0.8 = 72. Dropping in the hub brings nothing.
        int goldAfter;
    };
    const std::vector<Case> cases = {
        {"shop: one sword sells at once for 80 %", 3, 1, true, 2, 1240},
        {"shop: the potion stack asks, yes sells all 3", 3, 0, true, 2, 1072},
        {"shop: the potion stack asks, no keeps it", 3, 0, false, 3, 1000},
        {"hub: one sword is dropped at once", 2, 1, true, 2, 1000},
        {"hub: the potion stack asks, yes drops all 3", 2, 0, true, 2, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Screen and hero are built anew for each row, because a sale changes both the bag and the
        // gold.
        HeadlessScreen h;
        CUser hero = party();
        Opened o = open(h, hero, c.callerTag);
        h.tapNode(at(o.status, {0, StatusScene::kBagSlotTag + c.bagIndex, StatusScene::kBagSlotTag + c.bagIndex}));
        ASSERT_EQ(o.status->panelState(), StatusScene::kItemPanel);
        // The sell or drop button carries the bare bag index as its tag, while the use button
        // carries the index plus kUseTagOffset.
        engine::Node* third = at(o.status, {item_description::kPanelTag, item_description::kMenuTag, c.bagIndex});
        ASSERT_NE(third, nullptr);
        auto* caption = dynamic_cast<engine::Label*>(third->getChildren().empty() ? nullptr : third->getChildren()[0].get());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.callerTag == 3 ? "Sell" : "Drop");
        h.tapNode(third);
        // This looks at the bag after the tap. A sold sword is already gone and the scroll has
        // moved up to index 1 with a count of 1, so no popup is expected. Untouched potions still
        // stand at index 0 with a count of 3.
        const bool stack = hero.getUserInventory().getItemList()[static_cast<std::size_t>(c.bagIndex)].getCount() > 1;
        if (stack && hero.getUserInventory().getItemList().size() == 3) {
            ASSERT_TRUE(hasPopupMenu(o.status)) << "a whole stack is not thrown away without asking";
            h.tapNode(at(o.status, {popup_menu::kPopupTag, popup_menu::kMenuTag,
                                    c.answerYes ? popup_menu::kYesTag : popup_menu::kNoTag}));
        }
        EXPECT_FALSE(hasPopupMenu(o.status));
        EXPECT_EQ(hero.getUserInventory().getItemList().size(), c.entriesAfter);
        EXPECT_EQ(hero.getUserInventory().getGold(), c.goldAfter);
        // Answering no leaves three entries and the item panel open for another choice; a
        // completed sale or drop closes the panel.
        EXPECT_EQ(o.status->panelState(), c.entriesAfter == 3 ? StatusScene::kItemPanel : StatusScene::kNoPanel);
        // The bag is redrawn: the slot after the last entry is a plain picture again.
        EXPECT_EQ(dynamic_cast<engine::Menu*>(at(o.status, {0, StatusScene::kBagSlotTag + 2})) != nullptr,
                  c.entriesAfter == 3);
    }
}

TEST(StatusScene, APieceCannotComeOffIntoAFullBag) {
    HeadlessScreen h;
    CUser hero = party();
    // Distinct ids keep the pieces from being taken for the same item. The loop runs on the size
    // of the bag, so it adds 27 entries to the three already there.
    for (int id = 600; hero.getUserInventory().getItemList().size() < 30; ++id) {
        hero.getUserInventory().insertItem(own(named(model_test::makePiece(id, 10, 1), "Leather Armor", 300)));
    }
    Opened o = open(h, hero, 2);
    engine::Node* head = at(o.status, {0, StatusScene::kEquipmentMenuTag, StatusScene::kEquipmentSlotTag});
    ASSERT_NE(at(head, {StatusScene::kSlotPictureTag}), nullptr);
    h.tapNode(head);
    EXPECT_EQ(text(o.status, {24}), "Impossible! your bag is full.");
    // The refusal must leave all three places alone: the cap on the head, its picture in the slot
    // and the 30 entries in the bag.
    EXPECT_EQ(hero.getEquipmentItemList().getHeadItem().getID(), 201);
    EXPECT_NE(at(head, {StatusScene::kSlotPictureTag}), nullptr);
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 30u);

    // With one entry sold there is room again.
    hero.getUserInventory().removeItemByOrder(29, 1);
    // The same node is tapped again, so the slot button has to survive the refusal. With 29
    // entries left, the cap becomes the thirtieth, at index 29.
    h.tapNode(head);
    EXPECT_TRUE(hero.getEquipmentItemList().getHeadItem().isEmpty());
    EXPECT_EQ(at(head, {StatusScene::kSlotPictureTag}), nullptr);
    EXPECT_EQ(hero.getUserInventory().getItemList()[29].getID(), 201);
}

TEST(StatusScene, EachPanelBlocksWhatItShouldAndTheBackKeyDiscardsUnappliedPoints) {
    HeadlessScreen h;
    CUser hero = party();
    // Two points are given and only one is spent, so the check after the back key can tell a
    // returned point from an untouched total.
    hero.setBonusStat(2);
    Opened o = open(h, hero, 2);
    StatusScene* s = o.status;
    engine::Node* head = at(s, {0, StatusScene::kEquipmentMenuTag, StatusScene::kEquipmentSlotTag});

    // Bonus panel: bag, slots, party bar and skill button do nothing.
    h.tapNode(at(s, {0, StatusScene::kButtonMenuTag, StatusScene::kBonusButtonTag}));
    ASSERT_EQ(s->panelState(), StatusScene::kBonusPanel);
    // The stat buttons are numbered from kStatUpTag in the order of the stats, so plus 1 is
    // vitality.
    h.tapNode(at(s, {StatusScene::kBonusPanelTag, StatusScene::kBonusBarTag, StatusScene::kStatUpMenuTag,
                     StatusScene::kStatUpTag + 1}));
    EXPECT_EQ(hero.getStatpoint().vitality, 8) << "a \"+\" spends at once";
    h.tapNode(head);
    EXPECT_EQ(hero.getEquipmentItemList().getHeadItem().getID(), 201) << "slots are shut while the panel is open";
    h.tapNode(at(s, {46 + 1, 46 + 1}));
    // A member switch is given the same half second here as in the switching test below, so a
    // switch that merely came late would still be caught.
    h.wait(0.5);
    EXPECT_TRUE(running(h, s)) << "no member switch while the panel is open";
    // With a panel open the back key closes only that panel; the status screen itself must still
    // be running afterwards.
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(s->panelState(), StatusScene::kNoPanel);
    EXPECT_EQ(hero.getStatpoint().vitality, 7) << "back gives the unapplied point back";
    EXPECT_EQ(hero.getBonusStat(), 2);
    EXPECT_TRUE(running(h, s));

    // Item panel: bag slots and the bonus button do nothing, the equipment slots still answer.
    h.tapNode(at(s, {0, StatusScene::kBagSlotTag, StatusScene::kBagSlotTag}));
    ASSERT_EQ(s->panelState(), StatusScene::kItemPanel);
    h.tapNode(at(s, {0, StatusScene::kButtonMenuTag, StatusScene::kBonusButtonTag}));
    EXPECT_EQ(at(s, {StatusScene::kBonusPanelTag}), nullptr);
    h.tapNode(head);
    // Taking the cap off adds a bag entry while the item panel is showing, and the panel has to
    // stay open through that change.
    EXPECT_TRUE(hero.getEquipmentItemList().getHeadItem().isEmpty());
    EXPECT_EQ(s->panelState(), StatusScene::kItemPanel);
    h.tapNode(at(s, {item_description::kPanelTag, item_description::kMenuTag, item_description::kCancelTag}));
    EXPECT_EQ(s->panelState(), StatusScene::kNoPanel);
}

TEST(StatusScene, RefusalsSayWhyOnTheMessageLine) {
    HeadlessScreen h;
    CUser hero = party();
    CItem mail = named(model_test::makePiece(217, EQUIP_PART_ARMOR, 10, {}, 20), "Chain Mail", 550);
    // The equipment data is edited as a local copy, so the new level has no effect on the mail
    // until it is set back.
    EquipmentData data = mail.getEquipmentData();
    data.requiredLevel = 6;
    mail.setEquipmentData(data);
    hero.getUserInventory().insertItem(own(mail));
    Opened o = open(h, hero, 2);

    // The mail was inserted last, behind the three entries from party(), so its slot is the bag
    // tag plus 3.
    h.tapNode(at(o.status, {0, StatusScene::kBagSlotTag + 3, StatusScene::kBagSlotTag + 3}));
    h.tapNode(at(o.status, {item_description::kPanelTag, item_description::kMenuTag, 3 + item_description::kUseTagOffset}));
    EXPECT_EQ(text(o.status, {24}), "That item needs level 6.");
    EXPECT_EQ(o.status->panelState(), StatusScene::kItemPanel) << "the panel stays for another try";
    // The panel has to be closed first, because bag slots do not answer while it is open and the
    // scroll could not be chosen.
    h.tapNode(at(o.status, {item_description::kPanelTag, item_description::kMenuTag, item_description::kCancelTag}));

    // The Return Scroll in the village: kept.
    h.tapNode(at(o.status, {0, StatusScene::kBagSlotTag + 2, StatusScene::kBagSlotTag + 2}));
    h.tapNode(at(o.status, {item_description::kPanelTag, item_description::kMenuTag, 2 + item_description::kUseTagOffset}));
    EXPECT_EQ(text(o.status, {24}), "That works only in a dungeon.");
    EXPECT_EQ(hero.getUserInventory().getItemList()[2].getID(), 9);
    EXPECT_TRUE(running(h, o.status));
}

TEST(StatusScene, TheReturnScrollOnADungeonFloorLeavesTheScreen) {
    HeadlessScreen h;
    CUser hero = party();
    const CProfileStore store(h.saves().str());
    // The only difference from the refused scroll above is the caller's tag, 7 in place of 2.
    Opened o = open(h, hero, 7);
    h.tapNode(at(o.status, {0, StatusScene::kBagSlotTag + 2, StatusScene::kBagSlotTag + 2}));
    h.tapNode(at(o.status, {item_description::kPanelTag, item_description::kMenuTag, 2 + item_description::kUseTagOffset}));
    // Using the scroll asks for the screen to be popped, and the director carries that out in this
    // step.
    h.director().step();
    EXPECT_TRUE(running(h, o.caller.get())) << "popped back to the floor";
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 2u) << "the scroll is used up";
    EXPECT_EQ(store.currentGeneration(), 1) << "saved as it stopped running";
}

TEST(StatusScene, SavesWhenItStopsRunningAndSwitchesMembersButNotToItself) {
    HeadlessScreen h;
    CUser hero = party();
    // This store is only used to look at the save directory. Its generation number rises by one
    // with each save the screens make, so the test can count them.
    const CProfileStore store(h.saves().str());
    Opened o = open(h, hero, 2);
    EXPECT_EQ(store.currentGeneration(), 0) << "opening saves nothing";

    // Entries of the party bar are tagged 46 plus the member index: 46 is the hero and 47 the
    // companion.
    h.tapNode(at(o.status, {46, 46}));
    h.wait(0.5);
    EXPECT_TRUE(running(h, o.status)) << "the shown member's own entry does nothing";
    EXPECT_EQ(store.currentGeneration(), 0);

    h.tapNode(at(o.status, {47, 47}));
    h.wait(0.5);
    auto* mate = dynamic_cast<StatusScene*>(h.director().getRunningScene()->screen());
    ASSERT_NE(mate, nullptr);
    // Only the addresses are compared, as the old screen has been replaced by now.
    EXPECT_NE(mate, o.status);
    EXPECT_EQ(mate->memberIndex(), 1);
    EXPECT_EQ(text(mate, {24}), "[mate1]'s status.");
    EXPECT_EQ(store.currentGeneration(), 1) << "the replaced screen saved";
    // The caller and one status screen make two, above one scene that lies below them. A stacked
    // switch would give four.
    EXPECT_EQ(h.director().sceneStack().size(), 3u) << "replaced, not stacked";

    h.tapNode(at(mate, {StatusScene::kCancelBarTag, StatusScene::kCancelBarTag}));
    h.wait(0.5);
    EXPECT_TRUE(running(h, o.caller.get()));
    EXPECT_EQ(store.currentGeneration(), 2);
}

TEST(StatusScene, AFailedSaveKeepsTheScreenOnceToShowWhy) {
    flow_test::ScratchDir scratch;
    // A path below an ordinary file can never become a directory, so saving there fails whatever
    // rights the user running the test has.
    const std::string notADirectory = scratch.file("file");
    flow_test::writeFile(notADirectory, "x");
    HeadlessScreen h(notADirectory + "/saves");
    CUser hero = party();
    Opened o = open(h, hero, 2);

    h.tapNode(at(o.status, {StatusScene::kCancelBarTag, StatusScene::kCancelBarTag}));
    h.wait(0.5);
    // The save happens on the way out, so its failure has to hold the screen back; otherwise the
    // panel would vanish together with it.
    EXPECT_TRUE(running(h, o.status));
    EXPECT_TRUE(problem_panel::isShown(o.status));
    h.director().backKey();  // closes the panel
    h.director().step();
    EXPECT_FALSE(problem_panel::isShown(o.status));
    // The save directory is still unusable here. The screen must not hold the player a second
    // time, or there would be no way out of it.
    h.tapNode(at(o.status, {StatusScene::kCancelBarTag, StatusScene::kCancelBarTag}));
    h.wait(0.5);
    EXPECT_TRUE(running(h, o.caller.get())) << "the second time the player is let go";
}

}  // namespace
