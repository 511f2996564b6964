/*
 * Runs the hub scene under a headless director and checks when the hero's profile is written to
 * disk and what the file then holds. Writes are counted through the store's generation number, and
 * the saved text is read back from user.dat, so a save at the wrong moment and a save of stale
 * values both fail. The scene works on the hero through a pointer, which lets the test change gold
 * and HP while another scene covers the hub. A director step follows each push or pop before
 * results are checked.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "data/CProfileStore.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Layer.h"
#include "frontend/ui/CharactorBar.h"
#include "model/ModelBuilders.h"
#include "village/VillageScene.h"

namespace {

using flow_test::HeadlessScreen;

std::shared_ptr<engine::Scene> village(CUser* hero) {
    return VillageScene::scene(hero, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr);
}

std::string hpNumber(engine::Node* screen) {
    // The entry and the button inside it carry the same tag, so the lookup goes down by kEntryTag
    // twice. A missing link gives a text that no number matches, so the comparison fails instead
    // of the test crashing.
    engine::Node* entry = screen->getChildByTag(charactor_bar::kEntryTag);
    engine::Node* button = entry == nullptr ? nullptr : entry->getChildByTag(charactor_bar::kEntryTag);
    auto* number =
        button == nullptr ? nullptr : dynamic_cast<engine::Label*>(button->getChildByTag(charactor_bar::kHPNumberTag));
    return number == nullptr ? "(no HP number)" : number->getString();
}

// The fields of the first line of user.dat (name, class, ..., gold, tutorial flag).
std::vector<std::string> savedHero(const HeadlessScreen& h) {
    std::istringstream file(flow_test::readFile(h.saves().file("user.dat")));
    std::string line;
    std::getline(file, line);
    std::vector<std::string> fields;
    std::istringstream row(line);
    // An empty field between two commas is kept, so later indexes do not shift; an empty one at
    // the very end of the row is dropped.
    for (std::string field; std::getline(row, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}
// Counted from 0, so a row needs at least 15 fields before this index may be read.
constexpr std::size_t kGoldField = 14;

std::string threeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// The hub saves the whole profile each time it becomes the running screen: once when first shown,
// once after each screen above it is popped, never while it is covered.
TEST(VillageScene, SavesWhenEnteredAndEachTimeAScreenAboveItIsPopped) {
    HeadlessScreen h;
    const CProfileStore store(h.saves().str());
    CUser hero = model_test::makeHero(OCCUPATION_ARCHER, 3, Statpoint{5, 5, 5, 5});
    hero.getUserInventory().setGold(100);

    auto hub = village(&hero);
    EXPECT_EQ(store.currentGeneration(), 0) << "built, not yet shown: nothing saved";
    h.director().pushScene(hub);
    h.director().step();
    EXPECT_EQ(store.currentGeneration(), 1);
    std::vector<std::string> saved = savedHero(h);
    ASSERT_GT(saved.size(), kGoldField);
    EXPECT_EQ(saved[0], "Ann2");
    EXPECT_EQ(saved[1], "2");
    EXPECT_EQ(saved[kGoldField], "100");

    // A screen above it (a shop, a dungeon) changes the hero; nothing is saved while the hub is covered.
    const int hp = hero.getHP();
    // On visit 2 the generation stays at 2 while the hub is covered, then the pop writes gold 102
    // as generation 3.
    for (int visit = 1; visit <= 2; ++visit) {
        h.director().pushScene(engine::Scene::wrap(engine::Layer::create()));
        h.director().step();
        hero.getUserInventory().setGold(100 + visit);
        hero.setHP(hp - visit);
        h.wait(0.5);
        EXPECT_EQ(store.currentGeneration(), visit);

        h.director().popScene();
        h.director().step();
        ASSERT_EQ(h.director().getRunningScene(), hub.get());
        EXPECT_EQ(store.currentGeneration(), visit + 1);
        saved = savedHero(h);
        ASSERT_GT(saved.size(), kGoldField);
        EXPECT_EQ(saved[kGoldField], std::to_string(100 + visit)) << "the gold of visit " << visit << " is saved";
        EXPECT_EQ(hpNumber(hub->screen()), threeDigits(hp - visit)) << "the party bar shows the HP on return";
    }
    h.wait(1);
    EXPECT_EQ(store.currentGeneration(), 3) << "standing on the hub saves nothing more";
}

}  // namespace
