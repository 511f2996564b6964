#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/GameOverScene.h"
#include "frontend/flow/SettingScene.h"
#include "model/ModelBuilders.h"

namespace {

using flow_test::HeadlessScreen;

TEST(GameOverScene, LeavesTheHeroWithOneHPAndATouchUncoversTheScreenBelow) {
    HeadlessScreen h;
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 3, Statpoint{5, 5, 5, 5});
    hero.setHP(0);
    engine::Scene* below = h.director().getRunningScene();
    h.director().pushScene(GameOverScene::scene(&hero, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr));
    h.director().step();
    EXPECT_EQ(hero.getHP(), 1);
    // Fatal on purpose: the lookup below has to search the pushed screen, not the one underneath.
    ASSERT_NE(h.director().getRunningScene(), below);
    auto* picture = dynamic_cast<engine::Sprite*>(
        h.director().getRunningScene()->screen()->getChildByTag(GameOverScene::kPictureTag));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getImagePath(), "Interface/System/game_over.png");
    EXPECT_EQ(picture->getScaleX(), h.director().screenScale());
    // `cmake --build <dir> --target flow_screens` keeps a picture of the screen for the docs.
    if (const char* screens = std::getenv("MURKVALE_SCREENS_DIR")) {
        std::string error;
        EXPECT_TRUE(h.shot(std::string(screens) + "/game_over.png", &error)) << error;
    }

    h.tap(30, 300);
    h.tap(30, 300);  // a second touch must not pop the screen below as well
    EXPECT_EQ(h.director().getRunningScene(), below);
    EXPECT_EQ(h.director().sceneStack().size(), 1u);
    EXPECT_EQ(hero.getHP(), 1);
}

// The settings page (tests/flow/SettingSceneTest.cpp) takes every touch: a tap beside its buttons
// reaches nothing below it and leaves it open.
TEST(SettingScene, TakesEveryTouch) {
    HeadlessScreen h;
    h.director().pushScene(SettingScene::scene());
    h.director().step();
    engine::Node* screen = h.director().getRunningScene()->screen();
    EXPECT_TRUE(screen->isTouchHandling());
    h.tap(240, 160);
    EXPECT_EQ(h.director().sceneStack().size(), 2u);
}

}  // namespace
