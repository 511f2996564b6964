// Where the title-flow screens and the shared pieces put their pictures, on a window wider than
// 3:2 (1136 x 640: sx = 2.37, sy = s = 2). At 960 x 640 the per-axis stretch and the uniform scale s
// are the same number, so a picture scaled the wrong way only shows on a window like this one.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "data/CPlayerProfile.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TextField.h"
#include "frontend/flow/GameOverScene.h"
#include "frontend/flow/IntroScene.h"
#include "frontend/flow/JobSelectScene.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/flow/TutorialScene.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/ItemDescription.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CUser.h"
#include "model/ModelBuilders.h"

namespace {

using flow_test::HeadlessScreen;

constexpr float kW = 1136;
constexpr float kH = 640;
// The horizontal stretch is 1136 / 480 = 2.3667 while the vertical one is 640 / 320 = 2.
// Horizontal sizes therefore tell the two ways of scaling apart, and vertical ones come out the
// same under both.
constexpr float kSx = kW / 480;
constexpr float kSy = kH / 320;
constexpr float kS = kH / 320;  // wider than high: the uniform scale follows the height

// A design rectangle (lower-left x, y, width, height) in window points: placed per axis, and
// sized per axis (stretched) or by s (uniform).
engine::Rect stretched(float x, float y, float w, float h) { return {x * kSx, y * kSy, w * kSx, h * kSy}; }
// Only the size differs from stretched(); the corner is still placed per axis. For the first class
// button, (240, 219, 242, 50) becomes x 568, y 438, width 484 and height 100, where stretching
// would have made it about 573 wide.
engine::Rect uniform(float x, float y, float w, float h) { return {x * kSx, y * kSy, w * kS, h * kS}; }

::testing::AssertionResult sameRect(const engine::Node* node, const engine::Rect& want) {
    if (node == nullptr) {
        return ::testing::AssertionFailure() << "no such node";
    }
    const engine::Rect got = node->getWorldBoundingBox();
    // Positions such as 136 * 2.3667 are not exact in float and the screens may reach them by
    // another order of operations, so a hundredth of a point is allowed on the lower-left corner
    // and on the size.
    const float tolerance = 0.01f;
    if (std::abs(got.minX() - want.minX()) > tolerance || std::abs(got.minY() - want.minY()) > tolerance ||
        std::abs(got.size.width - want.size.width) > tolerance ||
        std::abs(got.size.height - want.size.height) > tolerance) {
        return ::testing::AssertionFailure() << "at (" << got.minX() << ", " << got.minY() << ") size "
                                             << got.size.width << " x " << got.size.height << ", expected ("
                                             << want.minX() << ", " << want.minY() << ") size " << want.size.width
                                             << " x " << want.size.height;
    }
    return ::testing::AssertionSuccess();
}

// Anything that is neither a button nor a sprite gives an empty string. So does a null node,
// because dynamic_cast passes null through, and a missing picture then shows up as a failed
// comparison instead of a crash.
std::string imageOf(const engine::Node* node) {
    if (auto* button = dynamic_cast<const engine::Button*>(node)) {
        return button->normalImagePath();
    }
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        return sprite->getImagePath();
    }
    return "";
}

// Follows one tag per level, so {menu, button} finds a button inside a menu. A gap anywhere on the
// way gives null, which sameRect and imageOf both accept; callers that use the node directly have
// to be sure it exists.
engine::Node* child(engine::Node* parent, std::initializer_list<int> path) {
    engine::Node* node = parent;
    for (int tag : path) {
        if (node == nullptr) {
            return nullptr;
        }
        node = node->getChildByTag(tag);
    }
    return node;
}

const engine::Rect kFullWindow{0, 0, kW, kH};

TEST(Layout, TitleScreen) {
    HeadlessScreen h("", {kW, kH});
    auto intro = IntroScene::create();
    h.director().replaceScene(engine::Scene::wrap(intro));
    h.director().step();
    engine::Node* title = intro->getChildByTag(IntroScene::kTitleTag);
    EXPECT_EQ(imageOf(title), "Interface/Intro/title.png");
    EXPECT_TRUE(sameRect(title, kFullWindow));
    auto* label = dynamic_cast<engine::Label*>(intro->getChildByTag(IntroScene::kTouchLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "touch to start");
    // The title picture is stretched over the whole window, but the text keeps its proportions:
    // its scale is 2 on both axes, not 2.37 across.
    EXPECT_FLOAT_EQ(label->getScaleX(), kS);
    EXPECT_FLOAT_EQ(label->getScaleY(), kS);
    EXPECT_EQ(label->getWorldBoundingBox().center(), engine::Vec2(kW / 2, kH / 5));
}

// Walks through the start screen in one go, and each part depends on the state left by the one
// before: the bars slide in, New Game asks for confirmation, No brings the menu back, Yes opens
// the name bar, and two bad names are refused. The loading page is drawn last, over whatever is on
// the screen by then.
TEST(Layout, StartScreenMenuQuestionAndNameBar) {
    flow_test::ScratchDir saves;
    // The profile has to be on disk before the login screen is created, because Continue is
    // offered only with a save; the test without one finds that button missing.
    ASSERT_TRUE(CPlayerProfile(saves.str()).writeStartingProfile("Old1"));
    HeadlessScreen h(saves.str(), {kW, kH});
    auto login = LoginScene::create();
    h.director().replaceScene(engine::Scene::wrap(login));
    h.director().step();

    EXPECT_TRUE(sameRect(login->getChildByTag(LoginScene::kBackgroundTag), kFullWindow));
    engine::Node* gameName = login->getChildByTag(LoginScene::kGameNameBarTag);
    EXPECT_EQ(imageOf(gameName), "Interface/StartMenu/title_game_name_bar.png");
    // This is where the bar starts, centred at (568, 300). It then moves up: after the wait its
    // lower edge is at 640 - 80 - 43 = 517 and its height is 86, which puts the centre at y 560.
    EXPECT_EQ(gameName->getWorldBoundingBox().center(), engine::Vec2(kW / 2, kH / 2 - 10 * kSy));
    engine::Node* menu = login->getChildByTag(LoginScene::kMenuTag);
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->getPosition().y, -kH);  // one window height below its place

    h.wait(1);  // the bar and the menu have arrived
    EXPECT_TRUE(sameRect(gameName, {0, kH - 40 * kSy - 43 * kSy / 2, kW, 43 * kSy}));
    engine::Node* resume = child(login.get(), {LoginScene::kMenuTag, LoginScene::kContinueTag});
    engine::Node* fresh = child(login.get(), {LoginScene::kMenuTag, LoginScene::kNewGameTag});
    EXPECT_EQ(imageOf(resume), "Interface/StartMenu/login_continue_button.png");
    EXPECT_EQ(imageOf(fresh), "Interface/StartMenu/login_new_game_button.png");
    EXPECT_TRUE(sameRect(resume, stretched(136, 162, 222, 36)));
    EXPECT_TRUE(sameRect(fresh, stretched(136, 105, 222, 36)));

    h.tapNode(fresh);
    // With a save present, New Game does not go straight to the name bar. The menu drops back out
    // of the window, one window height down, and the question takes its place until it is
    // answered.
    EXPECT_FLOAT_EQ(menu->getPosition().y, -kH);
    engine::Node* question = login->getChildByTag(LoginScene::kReallyNewTag);
    EXPECT_EQ(imageOf(question), "Interface/StartMenu/login_really_new_msg_background.png");
    EXPECT_TRUE(sameRect(question, stretched(79, 108, 332, 89)));
    engine::Node* yes = child(question, {LoginScene::kReallyNewMenuTag, LoginScene::kYesTag});
    engine::Node* no = child(question, {LoginScene::kReallyNewMenuTag, LoginScene::kNoTag});
    EXPECT_EQ(imageOf(yes), "Interface/StartMenu/login_really_new_msg_yes_button.png");
    EXPECT_EQ(imageOf(no), "Interface/StartMenu/login_really_new_msg_no_button.png");
    // The answers are given relative to the question's corner, so Yes lies at design (122, 126),
    // which is about (288.7, 252) in the window.
    EXPECT_TRUE(sameRect(yes, stretched(79 + 43, 108 + 18, 116, 25)));
    EXPECT_TRUE(sameRect(no, stretched(79 + 167, 108 + 18, 116, 25)));

    h.tapNode(no);
    EXPECT_FLOAT_EQ(menu->getPosition().y, 0);
    h.tapNode(fresh);
    // The button is looked up again by its tags, so the test does not rely on the second question
    // reusing the nodes of the first.
    h.tapNode(child(login.get(), {LoginScene::kReallyNewTag, LoginScene::kReallyNewMenuTag, LoginScene::kYesTag}));

    engine::Node* bar = login->getChildByTag(LoginScene::kNameBarTag);
    EXPECT_EQ(imageOf(bar), "Interface/StartMenu/login_input_user_name_bar.png");
    // Centred across the window and 15 design points below the middle: about 759.7 by 294 points,
    // with its lower-left corner near (188.2, 143). The rectangles of the pieces in the bar are
    // measured from this corner.
    const engine::Rect barRect{kW / 2 - 321 * kSx / 2, kH / 2 - 15 * kSy - 147 * kSy / 2, 321 * kSx, 147 * kSy};
    EXPECT_TRUE(sameRect(bar, barRect));
    auto* field = dynamic_cast<engine::TextField*>(bar->getChildByTag(LoginScene::kNameFieldTag));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceholder(), "input name.");
    EXPECT_EQ(field->getColor(), engine::Color3(0, 0, 0));
    // A position in the bar's own coordinates, hence the plain design numbers with no stretch
    // applied.
    EXPECT_EQ(field->getPosition(), engine::Vec2(79, 83));
    engine::Node* start = child(bar, {LoginScene::kNameMenuTag, LoginScene::kStartTag});
    EXPECT_EQ(imageOf(start), "Interface/StartMenu/start_button.png");
    EXPECT_TRUE(sameRect(start, {barRect.minX() + 103 * kSx, barRect.minY() + 32 * kSy, 116 * kSx, 25 * kSy}));

    h.tapNode(start);  // empty name
    engine::Node* error = bar->getChildByTag(LoginScene::kNameErrorTag);
    EXPECT_EQ(imageOf(error), "Interface/StartMenu/login_fill_blank.png");
    EXPECT_TRUE(sameRect(error, {barRect.minX() + 86 * kSx, barRect.minY() + 111 * kSy, 196 * kSx, 16 * kSy}));
    // The tap gives the field the keyboard, so the text that follows goes into it. The space in
    // the name is what brings up the letters-or-digits picture instead of the one for a blank
    // name.
    h.tapNode(field);
    h.director().textInput("Ann 2");
    h.tapNode(start);
    error = bar->getChildByTag(LoginScene::kNameErrorTag);
    EXPECT_EQ(imageOf(error), "Interface/StartMenu/login_alphabet_or_num.png");
    // The second error has to replace the first; a leftover picture would make four children.
    EXPECT_EQ(bar->getChildren().size(), 3u);  // field, menu and one error picture

    // The loading page lies above everything else, the yes/no popup included.
    ASSERT_TRUE(drawPopupMenuTwo(login.get(), "really want exit this game?", "Yes", "No", nullptr, nullptr));
    login->drawLoadingPage();
    engine::Node* loading = login->getChildByTag(LoginScene::kLoadingPageTag);
    EXPECT_EQ(imageOf(loading), "Interface/Loading/loading.png");
    EXPECT_TRUE(sameRect(loading, kFullWindow));
    for (const auto& node : login->getChildren()) {
        // The comparison is strict, so an equal order fails too. The popup drawn just above is the
        // hard case, since it sits at 1024.
        if (node.get() != loading) {
            EXPECT_LT(node->getZOrder(), loading->getZOrder()) << "tag " << node->getTag();
        }
    }
}

TEST(Layout, StartScreenWithoutSaveHasOnlyNewGame) {
    HeadlessScreen h("", {kW, kH});
    auto login = LoginScene::create();
    h.director().replaceScene(engine::Scene::wrap(login));
    h.wait(1);
    EXPECT_EQ(child(login.get(), {LoginScene::kMenuTag, LoginScene::kContinueTag}), nullptr);
    // Without Continue the remaining button sits higher, at design y 130 instead of 105, with its
    // size and x unchanged.
    EXPECT_TRUE(sameRect(child(login.get(), {LoginScene::kMenuTag, LoginScene::kNewGameTag}),
                         stretched(136, 130, 222, 36)));
}

// Three screens are pushed one over another without popping any, and each is checked through its
// own pointer. They differ in scaling: backgrounds and the tutorial page fill the window per axis,
// while the class buttons and the game-over picture keep their proportions.
TEST(Layout, ClassChoiceTutorialAndGameOver) {
    HeadlessScreen h("", {kW, kH});
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5}, 250, 250);
    GameRefs refs;
    refs.user = &hero;

    auto jobs = JobSelectScene::create(refs);
    h.director().pushScene(engine::Scene::wrap(jobs));
    h.wait(0.5);  // the slides are over
    engine::Node* background = jobs->getChildByTag(JobSelectScene::kBackgroundTag);
    EXPECT_EQ(imageOf(background), "Interface/JobSelect/background.png");
    EXPECT_TRUE(sameRect(background, kFullWindow));
    const char* stems[] = {"fighter", "archer", "magician", "medic"};
    // These are the y values of the buttons' lower edges, since uniform() takes a lower-left
    // corner. They fall by 51 for buttons 50 high, which leaves a gap of one design point, or two
    // in the window.
    const float tops[] = {219, 168, 117, 66};
    for (int job = 1; job <= 4; ++job) {
        engine::Node* button = child(jobs.get(), {JobSelectScene::kJobMenuTag, job});
        const std::string stem = std::string("Interface/JobSelect/") + stems[job - 1] + "_menu";
        // Nothing has been tapped yet, so the first class alone shows its selected picture. Jobs
        // count from 1 and the two arrays from 0.
        EXPECT_EQ(imageOf(button), job == 1 ? stem + "_selected.png" : stem + ".png") << job;
        EXPECT_TRUE(sameRect(button, uniform(240, tops[job - 1], 242, 50))) << job;
    }
    engine::Node* select = child(jobs.get(), {JobSelectScene::kSelectMenuTag, JobSelectScene::kSelectTag});
    EXPECT_EQ(imageOf(select), "Interface/JobSelect/select_button.png");
    // In the design the button reaches the right edge, 356 + 124 = 480. Uniform scaling makes it
    // 248 wide from x 842.5, so it ends about 45.5 points short of the edge here.
    EXPECT_TRUE(sameRect(select, uniform(356, 11, 124, 43)));
    EXPECT_EQ(select->getOpacity(), 255);
    EXPECT_EQ(imageOf(jobs->getChildByTag(JobSelectScene::kMessageBarTag)), "Interface/Dungeon/message_bar.png");

    auto tutorial = TutorialScene::create(refs);
    h.director().pushScene(engine::Scene::wrap(tutorial));
    h.director().step();
    engine::Node* page = tutorial->getChildByTag(TutorialScene::kPageTag);
    EXPECT_EQ(imageOf(page), "Interface/Tutorial/tutorial_image_0.png");
    EXPECT_TRUE(sameRect(page, kFullWindow));

    auto gameOver = GameOverScene::create(refs);
    h.director().pushScene(engine::Scene::wrap(gameOver));
    h.director().step();
    engine::Node* picture = gameOver->getChildByTag(GameOverScene::kPictureTag);
    EXPECT_EQ(imageOf(picture), "Interface/System/game_over.png");
    EXPECT_FLOAT_EQ(picture->getScaleX(), kS);
    EXPECT_FLOAT_EQ(picture->getScaleY(), kS);
    EXPECT_EQ(picture->getWorldBoundingBox().center(), engine::Vec2(kW / 2, kH / 2));
}

// Puts the shared pieces on a bare screen one after another: the party bar for a hero with one
// companion, the yes/no popup, then the item panel opened for selling. The popup is taken down
// before the panel is drawn.
TEST(Layout, PartyBarPopupAndItemPanel) {
    HeadlessScreen h("", {kW, kH});
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5}, 250, 250);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 1, 40), 0);
    hero.setUserHasCharactorCount(1);
    drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});
    for (int i = 0; i <= 1; ++i) {
        // The entry and the node that holds it carry the same tag, so the path names it twice. The
        // drawing order is set on the holder.
        engine::Node* entry = child(h.screen(), {46 + i, 46 + i});
        EXPECT_EQ(entry->getParent()->getZOrder(), 5);
        EXPECT_EQ(imageOf(entry), "Interface/Dungeon/charactor_bar.png");
        // Entries are 118 wide and start 119 apart, so the second begins at design x 122, about
        // 288.7 in the window.
        EXPECT_TRUE(sameRect(entry, stretched(3 + 119 * static_cast<float>(i), 5, 118, 52))) << i;
        const engine::Rect at = entry->getWorldBoundingBox();
        int frames = 0;
        for (const auto& part : entry->getChildren()) {
            if (imageOf(part.get()) == "Interface/Dungeon/void_point_bar.png") {
                // Takes the two frames in child order, the left one first. They fit the entry: 5 +
                // 53 = 58 leaves a gap of 5 before 63, and 63 + 53 = 116 stays within 118.
                const float x = frames == 0 ? 5 : 63;
                EXPECT_TRUE(sameRect(part.get(), {at.minX() + x * kSx, at.minY() + 6 * kSy, 53 * kSx, 6 * kSy})) << i;
                ++frames;
            }
        }
        EXPECT_EQ(frames, 2);
        auto* name = dynamic_cast<engine::Label*>(entry->getChildByTag(20 + i));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getColor(), engine::Color3(255, 204, 204));
    }

    ASSERT_TRUE(drawPopupMenuTwo(h.screen(), "really want exit this game?", "Yes", "No", nullptr, nullptr));
    engine::Node* popup = h.screen()->getChildByTag(popup_menu::kPopupTag);
    EXPECT_EQ(popup->getZOrder(), 1024);
    EXPECT_EQ(imageOf(popup), "Interface/Popup/popup_background.png");
    EXPECT_TRUE(sameRect(popup, kFullWindow));
    for (int answer = 1; answer <= 2; ++answer) {
        engine::Node* button = child(popup, {popup_menu::kMenuTag, answer});
        EXPECT_EQ(imageOf(button), "Interface/Popup/popup_button.png");
        // The answer's number is both its tag and its place, centred on one or two thirds of the
        // window width. The first is centred at 378.7, so it starts near 260.3 and is 236.7 wide;
        // its height runs from 180 to 260.
        EXPECT_TRUE(sameRect(button, {kW * static_cast<float>(answer) / 3 - 50 * kSx, (110 - 20) * kSy, 100 * kSx,
                                      40 * kSy}))
            << answer;
    }
    disappearPopupMenu(h.screen());

    CItem potion = model_test::makeConsumable(1, true, 4);
    // The name and the type together choose the icon: the panel is expected to show Item/Use/Red
    // Potion.png further down.
    potion.setName("Red Potion");
    potion.setItemType(ITEM_TYPE_USE);
    hero.getUserInventory().insertItem(model_test::own(potion));
    drawItemDescription(h.screen(), &hero, 0, ITEM_DESCRIPTION_SELL, nullptr, nullptr, nullptr, 0);
    engine::Node* panel = h.screen()->getChildByTag(item_description::kPanelTag);
    EXPECT_EQ(panel->getZOrder(), 10);
    EXPECT_EQ(imageOf(panel), "Interface/Status/item_view_background.png");
    // Centred in the window, about 785.7 by 220 points with its lower-left corner near (175.1,
    // 210).
    const engine::Rect panelRect{kW / 2 - 332 * kSx / 2, kH / 2 - 110 * kSy / 2, 332 * kSx, 110 * kSy};
    EXPECT_TRUE(sameRect(panel, panelRect));
    // Turns a design rectangle measured from the panel's corner into window points. Cancel at
    // (231, 11) comes out near (721.8, 232), with a size of about 189.3 by 48.
    auto inPanel = [&](float x, float y, float w, float hgt) {
        return engine::Rect{panelRect.minX() + x * kSx, panelRect.minY() + y * kSy, w * kSx, hgt * kSy};
    };
    EXPECT_TRUE(sameRect(child(panel, {item_description::kMenuTag, item_description::kCancelTag}),
                         inPanel(231, 11, 80, 24)));
    EXPECT_TRUE(sameRect(child(panel, {item_description::kMenuTag, 0}), inPanel(22, 11, 80, 24)));  // Sell
    EXPECT_TRUE(sameRect(child(panel, {item_description::kMenuTag, 200}), inPanel(126, 11, 80, 24)));  // Use
    // These pieces are recognised by picture or text, not by tag. Without the count, a piece that
    // was never drawn would simply go unchecked and the test would still pass.
    int placed = 0;
    for (const auto& part : panel->getChildren()) {
        const std::string image = imageOf(part.get());
        if (image == "Item/item_back_ground.png") {
            EXPECT_TRUE(sameRect(part.get(), inPanel(22, 50, 34, 34)));
            // Fatal because front() on an empty list is undefined. The icon is the slot picture's
            // single child and covers exactly the same rectangle.
            ASSERT_EQ(part->getChildren().size(), 1u);
            EXPECT_EQ(imageOf(part->getChildren().front().get()), "Item/Use/Red Potion.png");
            EXPECT_TRUE(sameRect(part->getChildren().front().get(), inPanel(22, 50, 34, 34)));
            ++placed;
        } else if (image == "Interface/Status/item_description_stack_background.png") {
            EXPECT_TRUE(sameRect(part.get(), inPanel(231, 88, 77, 13)));
            ++placed;
        } else if (auto* label = dynamic_cast<engine::Label*>(part.get());
                   label != nullptr && label->getString() == "Red Potion") {
            const engine::Rect at = label->getWorldBoundingBox();
            // Only the corner is compared, near (231.9, 382), because the label's size depends on
            // how the text is drawn.
            EXPECT_FLOAT_EQ(at.minX(), panelRect.minX() + 24 * kSx);
            EXPECT_FLOAT_EQ(at.minY(), panelRect.minY() + (110 - 24) * kSy);
            ++placed;
        }
    }
    EXPECT_EQ(placed, 3);
}

}  // namespace
