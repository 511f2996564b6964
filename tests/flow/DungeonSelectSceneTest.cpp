/*
 * Drives the dungeon selection screen through a headless director and checks what it shows, what a
 * touch or the back key does, and which scene ends up on top. Each test sets up a packaged game,
 * then builds a SelectScreen, which draws the hub, pushes the selection over it and finds its
 * parts by tag. Changes to the hero or the dungeon list that should affect the entries are
 * therefore made before the SelectScreen is built. After a push, a pop or a back key the tests
 * call step() before looking at the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exploration/DungeonScene.h"
#include "flow/HeadlessScreen.h"
#include "flow/PackagedGame.h"
#include "frontend/engine/Label.h"
#include "frontend/ui/CharactorBar.h"
#include "model/ModelBuilders.h"
#include "village/DungeonSelectScene.h"
#include "village/StatusScene.h"

namespace {

using flow_test::HeadlessScreen;
using flow_test::PackagedGame;

// What the floor screen was started with (its fields are for the floor screen's own parts).
struct FloorStart : DungeonScene {
    // The member pointer is named through the derived struct, which gives access to a protected
    // field, but its type belongs to DungeonScene. It can thus be applied to a plain DungeonScene,
    // and no FloorStart object is ever made.
    static engine::Node* caller(DungeonScene& floor) { return floor.*(&FloorStart::caller_); }
    static int floorNumber(DungeonScene& floor) { return floor.*(&FloorStart::floorNumber_); }
    static const CDungeon& dungeon(DungeonScene& floor) { return floor.*(&FloorStart::dungeon_); }
};

CUser archer() { return model_test::makeHero(OCCUPATION_ARCHER, 4, Statpoint{5, 5, 5, 5}); }

// A null node is fine here: dynamic_cast of null yields null, so a missing child and a node of
// another type both read "(no label)" and fail a comparison instead of crashing the test.
std::string labelAt(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label == nullptr ? "(no label)" : label->getString();
}

// Keeps a reference to the HeadlessScreen, so that object has to outlive this one; the tests
// declare it first.
class SelectScreen {
public:
    SelectScreen(HeadlessScreen& h, PackagedGame& game) : h_(h) {
        drawCharactorBar(h.screen(), &game.hero);  // the hub's party bar
        h.director().pushScene(DungeonSelectScene::scene(h.screen(), game.refs()));
        h.director().step();
        h.wait(0.4);
        // Null if the running screen is not the selection. The lookups below dereference it
        // unchecked, which is why the first test asserts it before using them.
        screen_ = dynamic_cast<DungeonSelectScene*>(h.director().getRunningScene()->screen());
    }
    DungeonSelectScene* screen() const { return screen_; }
    // Whatever is on top now, whereas screen() stays the selection seen at construction; comparing
    // the two tells whether it is covered or gone.
    engine::Node* running() const { return h_.director().getRunningScene()->screen(); }
    // Entries count from 1, because the menu itself has kMenuTag and entry n has kMenuTag + n.
    // Returns null once the menu has been removed, as happens when a run starts.
    engine::Node* entry(int n) const {
        engine::Node* menu = screen_->getChildByTag(DungeonSelectScene::kMenuTag);
        return menu == nullptr ? nullptr : menu->getChildByTag(DungeonSelectScene::kMenuTag + n);
    }
    // Needs the menu to be up with all five entries, since the result of entry(n) is not checked.
    std::vector<std::string> titles() const {
        std::vector<std::string> shown;
        for (int n = 1; n <= 5; ++n) {
            shown.push_back(labelAt(entry(n)->getChildByTag(DungeonSelectScene::kTitleTag)));
        }
        return shown;
    }
    // The bar's entry and the button inside it carry the same tag, so the same lookup is made
    // twice, one level deeper the second time.
    engine::Node* partyButton(int i) const {
        engine::Node* e = screen_->getChildByTag(charactor_bar::kEntryTag + i);
        return e == nullptr ? nullptr : e->getChildByTag(charactor_bar::kEntryTag + i);
    }
    engine::Node* cancelButton() const {
        return screen_->getChildByTag(DungeonSelectScene::kCancelBarTag)->getChildByTag(DungeonSelectScene::kCancelBarTag);
    }

private:
    HeadlessScreen& h_;
    DungeonSelectScene* screen_ = nullptr;
};

TEST(DungeonSelectScene, NewProfileOpensOnlyTheFirstDungeon) {
    HeadlessScreen h;
    PackagedGame game(archer());
    SelectScreen s(h, game);
    ASSERT_NE(s.screen(), nullptr);
    EXPECT_EQ(s.screen()->getTag(), 6);
    EXPECT_EQ(s.titles(), (std::vector<std::string>{"Damp Cave", "??????", "??????", "??????", "??????"}));
    EXPECT_EQ(labelAt(s.entry(1)->getChildByTag(DungeonSelectScene::kDescriptionTag)), "Rats and spiders. Start here.");
    // A locked entry has no description node at all, not an empty one.
    EXPECT_EQ(s.entry(2)->getChildByTag(DungeonSelectScene::kDescriptionTag), nullptr);
    EXPECT_EQ(labelAt(s.screen()->getChildByTag(24)), "Where you want to go?");
    EXPECT_EQ(labelAt(s.screen()->getChildByTag(26)), "  0");

    h.tapNode(s.entry(2));
    EXPECT_EQ(labelAt(s.screen()->getChildByTag(24)), "You can't be there yet.");
    EXPECT_FALSE(s.screen()->isLeaving());
    EXPECT_NE(s.entry(2), nullptr) << "the menu stays";
    EXPECT_EQ(s.screen()->getChildByTag(DungeonSelectScene::kLoadingPageTag), nullptr);
}

TEST(DungeonSelectScene, AClearedDungeonOpensTheNext) {
    HeadlessScreen h;
    PackagedGame game(archer());
    // Recorded before the screen is built. Clearing dungeon 1 opens 2 but not 3, whose predecessor
    // is still uncleared.
    game.hero.getClearDungeonList().insertClearDungeon(CClearDungeon(1, 75.0f));
    SelectScreen s(h, game);
    EXPECT_EQ(s.titles(), (std::vector<std::string>{"Damp Cave", "Old Crypt", "??????", "??????", "??????"}));
    // The locked entry is tapped first, as a successful choice takes the menu away.
    h.tapNode(s.entry(3));
    EXPECT_FALSE(s.screen()->isLeaving());
    h.tapNode(s.entry(2));
    EXPECT_TRUE(s.screen()->isLeaving());
    EXPECT_EQ(s.screen()->selectedDungeon().getName(), "Old Crypt");
}

// An open dungeon behind a locked one shows its name and is entered; the locked one is not.
TEST(DungeonSelectScene, EveryEntryShowsTheStateOfTheDungeonItEnters) {
    HeadlessScreen h;
    PackagedGame game(archer());
    // Index 2 holds the dungeon with ID 3. With no predecessor it is open while 2 stays locked, so
    // it is the second open dungeon but the third entry; picking by a count of open dungeons would
    // enter the wrong one.
    game.db.dungeonList[2].setAheadDungeonID(-1);
    SelectScreen s(h, game);
    EXPECT_EQ(s.titles(), (std::vector<std::string>{"Damp Cave", "??????", "Goblin Fortress", "??????", "??????"}));
    h.tapNode(s.entry(2));
    EXPECT_FALSE(s.screen()->isLeaving());
    h.tapNode(s.entry(3));
    EXPECT_TRUE(s.screen()->isLeaving());
    EXPECT_EQ(s.screen()->selectedDungeon().getID(), 3);
}

// Once a dungeon is chosen the start cannot be stopped: the cancel bar, the party bar and the back
// key do nothing, and 0.5 s later the floor screen is pushed, with the hub as its caller.
TEST(DungeonSelectScene, ARunStartedCannotBeCancelled) {
    HeadlessScreen h;
    PackagedGame game(archer());
    SelectScreen s(h, game);
    h.tapNode(s.entry(1));
    ASSERT_TRUE(s.screen()->isLeaving());
    EXPECT_EQ(s.screen()->getChildByTag(DungeonSelectScene::kMenuTag), nullptr);
    ASSERT_NE(s.screen()->getChildByTag(DungeonSelectScene::kLoadingPageTag), nullptr);

    h.tapNode(s.cancelButton());
    h.tapNode(s.partyButton(0));
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(s.running(), s.screen()) << "still starting";
    // The hub and the selection; the floor makes it 3 further down.
    EXPECT_EQ(h.director().sceneStack().size(), 2u);

    h.wait(0.5);
    auto* floor = dynamic_cast<DungeonScene*>(s.running());
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(FloorStart::caller(*floor), h.screen()) << "the hub, not the selection";
    EXPECT_EQ(FloorStart::floorNumber(*floor), 1);
    EXPECT_EQ(FloorStart::dungeon(*floor).getName(), "Damp Cave");
    EXPECT_EQ(FloorStart::dungeon(*floor).getDropItemList().size(),
              game.db.dungeonList[0].getDropItemList().size());
    EXPECT_EQ(h.director().sceneStack().size(), 3u);
    EXPECT_EQ(s.screen()->getChildByTag(DungeonSelectScene::kLoadingPageTag), nullptr);
}

// A run leaves by popping the floor and the selection together; if only the floor went, the
// selection is back to choosing rather than stuck without a menu and deaf to every touch.
TEST(DungeonSelectScene, UncoveredAfterARunItChoosesAgain) {
    HeadlessScreen h;
    PackagedGame game(archer());
    SelectScreen s(h, game);
    h.tapNode(s.entry(1));
    // Longer than the 0.5 s start delay, so the floor is on top.
    h.wait(0.6);
    ASSERT_NE(dynamic_cast<DungeonScene*>(s.running()), nullptr);
    h.director().popScene();
    h.director().step();
    h.wait(0.4);
    ASSERT_EQ(s.running(), s.screen());
    EXPECT_FALSE(s.screen()->isLeaving());
    ASSERT_NE(s.entry(1), nullptr);
    // Leaving through the cancel bar proves that touches are taken again.
    h.tapNode(s.cancelButton());
    h.wait(0.1);
    EXPECT_EQ(s.running(), h.screen());
}

TEST(DungeonSelectScene, CancelGoesBackToTheHubWithItsPartyBarRedrawn) {
    HeadlessScreen h;
    PackagedGame game(archer());
    SelectScreen s(h, game);
    // Set after both bars were drawn, so the hub can show 7 only if its bar is drawn anew. The
    // number is padded to three characters, hence "  7".
    game.hero.setHP(7);
    h.tapNode(s.cancelButton());
    h.wait(0.1);
    EXPECT_EQ(s.running(), h.screen());
    engine::Node* hubEntry = h.screen()->getChildByTag(charactor_bar::kEntryTag)->getChildByTag(charactor_bar::kEntryTag);
    EXPECT_EQ(labelAt(hubEntry->getChildByTag(charactor_bar::kHPNumberTag)), "  7");
}

TEST(DungeonSelectScene, ThePartyBarOpensTheStatusScreen) {
    HeadlessScreen h;
    PackagedGame game(archer());
    SelectScreen s(h, game);
    h.tapNode(s.partyButton(0));
    h.wait(0.4);
    ASSERT_NE(dynamic_cast<StatusScene*>(s.running()), nullptr);
    EXPECT_EQ(s.running()->getTag(), 9);
    h.director().popScene();
    h.director().step();
    EXPECT_EQ(s.running(), s.screen());
    EXPECT_FALSE(s.screen()->isLeaving());
}

// Allows half a unit on each edge for rounding: against an outer left edge of 100, an inner one at
// 99.6 passes and one at 99.4 fails.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f &&
           inner.minY() >= outer.minY() - 0.5f && inner.maxY() <= outer.maxY() + 0.5f;
}

// With every dungeon open, each name and description stays inside its entry (the packaged names
// and descriptions are long for one line), on a computer window and on a phone.
TEST(DungeonSelectScene, NamesAndDescriptionsStayInsideTheirEntries) {
    // The shapes differ as well as the sizes: 960 by 640 is 1.5 times as wide as high, 2400 by
    // 1080 about 2.2 times.
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}}) {
        HeadlessScreen h("", window);
        PackagedGame game(archer());
        // Clearing all five opens every entry; a locked one would have no description to measure.
        for (int id = 1; id <= 5; ++id) {
            game.hero.getClearDungeonList().insertClearDungeon(CClearDungeon(id, 100.0f));
        }
        SelectScreen s(h, game);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE("entry " + std::to_string(n) + " at " + std::to_string(static_cast<int>(window.width)));
            const engine::Rect entry = s.entry(n)->getWorldBoundingBox();
            engine::Node* title = s.entry(n)->getChildByTag(DungeonSelectScene::kTitleTag);
            auto* description = dynamic_cast<engine::Label*>(s.entry(n)->getChildByTag(DungeonSelectScene::kDescriptionTag));
            ASSERT_NE(description, nullptr);
            EXPECT_TRUE(inside(title->getWorldBoundingBox(), entry));
            EXPECT_TRUE(inside(description->getWorldBoundingBox(), entry));
            // No tolerance here: the description must start at or after the title's right edge, or
            // the two would overlap.
            EXPECT_GE(description->getWorldBoundingBox().minX(), title->getWorldBoundingBox().maxX());
            // Entry n shows list element n - 1. Comparing the whole text catches a description
            // that was cut short to fit.
            EXPECT_EQ(description->getString(), game.db.dungeonList[static_cast<std::size_t>(n - 1)].getMsg())
                << "the packaged descriptions fit whole";
            EXPECT_LE(entry.maxX(), window.width + 0.5f);
        }
    }
}

// The counterpart of the started run, where the same key is ignored.
TEST(DungeonSelectScene, BackKeyLeavesWhileChoosing) {
    HeadlessScreen h;
    PackagedGame game(archer());
    SelectScreen s(h, game);
    h.director().backKey();
    h.director().step();
    EXPECT_EQ(s.running(), h.screen());
}

}  // namespace
