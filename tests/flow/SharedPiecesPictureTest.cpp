/*
 * Puts the party bar and the item panel over a village background and draws one real frame, then
 * asks the director which assets failed to load. The hero, three companions and two items are set
 * up first, because the drawing functions read them when called. If an environment variable names
 * a folder, the same screen is also saved there as a picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/ItemDescription.h"
#include "model/ModelBuilders.h"

namespace {

using flow_test::HeadlessScreen;

// The shared pieces together on one screen, with shipped item names: every picture and font they
// name must be in the packaged assets.
TEST(SharedPieces, EveryPictureTheyNameIsPackaged) {
    HeadlessScreen h;
    auto background = engine::Sprite::create("Interface/Village/background.png");
    // Anchoring at the corner and scaling by the director's factors makes the background start at
    // the origin and follow the window size.
    background->setAnchorPoint({0, 0});
    background->setScale(h.director().scaleX(), h.director().scaleY());
    h.screen()->addChild(background, 0);

    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 4, Statpoint{5, 5, 5, 5}, 250, 250);
    hero.setHP(180);
    const char* names[] = {"Brom", "Iri", "Tam"};
    for (int i = 0; i < 3; ++i) {
        CCharactor mate = model_test::makeCompanion(i + 1, 3, 90 - 30 * i);
        mate.setName(names[i]);
        hero.setUserHasCharactor(mate, i);
    }
    hero.setUserHasCharactorCount(3);
    CItem potion = model_test::makeConsumable(1, true, 4);
    potion.setName("Red Potion");
    potion.setEffectDescription("Restores 80 HP.");
    hero.getUserInventory().insertItem(model_test::own(potion));
    CItem sword = model_test::makePiece(101, 1, 6);
    sword.setName("Short Sword");
    sword.setEffectDescription("Weapon, ATK +6.");
    hero.getUserInventory().insertItem(model_test::own(sword));

    drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});
    // Selecting needs the bar to be drawn already; it brings the highlighted entry picture into
    // the check beside the normal one.
    selectedCharactor(h.screen(), 1);
    // Position 0 is the potion, which was put in the bag first.
    drawItemDescription(h.screen(), &hero, 0, ITEM_DESCRIPTION_SELL, nullptr, nullptr, nullptr, 0);
    h.director().step();
    h.director().draw();
    EXPECT_EQ(h.director().takeAssetErrors(), std::vector<std::string>{});

    // The picture is optional: without the variable the test ends after the asset check.
    if (const char* screens = std::getenv("MURKVALE_SCREENS_DIR")) {
        std::string error;
        EXPECT_TRUE(h.shot(std::string(screens) + "/party_bar_and_item_panel.png", &error)) << error;
    }
}

}  // namespace
