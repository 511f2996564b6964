/*
 * Plays through the start screen by tapping nodes found by tag, and checks what the name bar does
 * when something covers it. One test makes the save fail and follows the problem panel from Start
 * to OK; the other opens the exit popup while the name field has the keyboard. Both wait after
 * replaceScene before touching the menu, and the name bar is looked up only after New Game was
 * tapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/TextField.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/ui/PopupMenu.h"

namespace {

using flow_test::HeadlessScreen;

// The player's directory lies below a plain file, so nothing can be saved there.
TEST(LoginScene, ANewGameThatCannotBeSavedSaysSoAndLetsThePlayerTryAgain) {
    // Declared before the screen, so it is destroyed after it and the folder outlasts everything
    // that uses it.
    flow_test::ScratchDir scratch;
    flow_test::writeFile(scratch.file("blocker"), "a file, not a folder");
    HeadlessScreen h(scratch.file("blocker") + "/murkvale");
    auto login = LoginScene::create();
    h.director().replaceScene(engine::Scene::wrap(login));
    h.wait(1);
    engine::Node* menu = login->getChildByTag(LoginScene::kMenuTag);
    ASSERT_NE(menu, nullptr);
    h.tapNode(menu->getChildByTag(LoginScene::kNewGameTag));
    engine::Node* bar = login->getChildByTag(LoginScene::kNameBarTag);
    ASSERT_NE(bar, nullptr);
    auto* field = dynamic_cast<engine::TextField*>(bar->getChildByTag(LoginScene::kNameFieldTag));
    ASSERT_NE(field, nullptr);
    h.tapNode(field);
    // The field must be tapped first: text goes to the attached field, and each input is appended,
    // so "A" and "n" give "An".
    h.director().textInput("A");
    h.director().textInput("n");
    ASSERT_EQ(field->getString(), "An");
    engine::Node* start = bar->getChildByTag(LoginScene::kNameMenuTag)->getChildByTag(LoginScene::kStartTag);
    h.tapNode(start);

    engine::Node* panel = login->getChildByTag(LoginScene::kProblemTag);
    ASSERT_NE(panel, nullptr);
    auto* title = dynamic_cast<engine::Label*>(panel->getChildByTag(LoginScene::kProblemTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Your new game could not be saved.");
    EXPECT_EQ(login->getChildByTag(LoginScene::kLoadingPageTag), nullptr);
    // The flag is still set while the panel is up and is cleared once OK has been tapped, as
    // checked further down.
    EXPECT_TRUE(login->isStarted());

    h.tapNode(start);  // covered by the panel: nothing happens
    EXPECT_NE(login->getChildByTag(LoginScene::kProblemTag), nullptr);
    h.tapNode(panel->getChildByTag(LoginScene::kProblemMenuTag)->getChildByTag(LoginScene::kOkTag));
    EXPECT_EQ(login->getChildByTag(LoginScene::kProblemTag), nullptr);
    EXPECT_FALSE(login->isStarted());
    EXPECT_TRUE(login->isNameInputShown());
    EXPECT_EQ(field->getString(), "An");  // the name is kept for the next try
    EXPECT_EQ(h.director().sceneStack().size(), 1u);
}

// The exit question covers the name bar: what is typed meanwhile must not land in the field under it.
TEST(LoginScene, TheExitQuestionClosesTheKeyboardOfTheNameField) {
    HeadlessScreen h;
    auto login = LoginScene::create();
    h.director().replaceScene(engine::Scene::wrap(login));
    h.wait(1);
    h.tapNode(login->getChildByTag(LoginScene::kMenuTag)->getChildByTag(LoginScene::kNewGameTag));
    engine::Node* bar = login->getChildByTag(LoginScene::kNameBarTag);
    ASSERT_NE(bar, nullptr);
    auto* field = dynamic_cast<engine::TextField*>(bar->getChildByTag(LoginScene::kNameFieldTag));
    ASSERT_NE(field, nullptr);
    h.tapNode(field);
    h.director().textInput("An");
    // Without this precondition the check after the back key would pass even if the field had
    // never had the keyboard.
    ASSERT_TRUE(field->isAttached());

    h.director().backKey();
    ASSERT_TRUE(hasPopupMenu(login.get()));
    EXPECT_FALSE(field->isAttached());
    // With no field attached the input is dropped, so the text stays "An".
    h.director().textInput("x");
    EXPECT_EQ(field->getString(), "An");

    h.tapNode(login->getChildByTag(popup_menu::kPopupTag)->getChildByTag(popup_menu::kMenuTag)->getChildByTag(
        popup_menu::kNoTag));
    // Answering no removes the popup but the field has to be tapped again before it takes text;
    // "An" plus "n2" then gives "Ann2".
    EXPECT_FALSE(hasPopupMenu(login.get()));
    h.tapNode(field);  // the player goes on typing
    h.director().textInput("n2");
    EXPECT_EQ(field->getString(), "Ann2");
}

}  // namespace
