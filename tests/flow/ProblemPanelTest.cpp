/*
 * Draws the save problem panel with three, two and one buttons and measures the result. The
 * choices passed to draw become buttons under the panel's menu, each holding a single label, and
 * the test finds them by the tags it assigned. Each row gets a fresh screen, so no panel is left
 * over from the row before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/flow/ProblemPanel.h"

namespace {

using flow_test::HeadlessScreen;

// Every button text stays clear of its button's frame, and a row of buttons shares one text size.
TEST(ProblemPanel, ButtonTextsFitTheirButtonsAtOneSize) {
    const std::vector<std::vector<std::string>> rows = {
        {"Use backup", "New game", "Quit"},
        {"New game", "Quit"},
        {"OK"},
    };
    for (const auto& texts : rows) {
        HeadlessScreen h;
        std::vector<problem_panel::Choice> choices;
        // Tags start at 1 and follow the order of the texts, so the measuring loop can fetch
        // button i as i + 1 and compare neighbours from left to right.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            choices.push_back({texts[i], static_cast<int>(i + 1), [](engine::Button*) {}});
        }
        problem_panel::draw(h.screen(), problem_panel::saveFailed(), CFileResult::failure("user.dat", 0, "no room"),
                            choices);
        engine::Node* panel = h.screen()->getChildByTag(problem_panel::kPanelTag);
        ASSERT_NE(panel, nullptr);
        engine::Node* menu = panel->getChildByTag(problem_panel::kMenuTag);
        ASSERT_NE(menu, nullptr);
        // A negative value means no label has been measured yet; the first label sets the scale
        // and the others must match it exactly.
        float scale = -1;
        // Starting at 0 makes the first button begin inside the left edge; after the loop the same
        // variable is checked against the right edge.
        float lastRight = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            engine::Node* button = menu->getChildByTag(static_cast<int>(i + 1));
            ASSERT_NE(button, nullptr) << texts[i];
            ASSERT_EQ(button->getChildren().size(), 1u);
            auto* label = dynamic_cast<engine::Label*>(button->getChildren().front().get());
            ASSERT_NE(label, nullptr);
            const engine::Rect text = label->getBoundingBox();  // in the button's pixels
            const float width = button->getContentSize().width;
            EXPECT_GE(text.minX(), 8) << texts[i];
            EXPECT_LE(text.maxX(), width - 8) << texts[i];
            if (scale < 0) {
                scale = label->getScaleX();
            }
            EXPECT_EQ(label->getScaleX(), scale) << texts[i];
            const engine::Rect box = button->getWorldBoundingBox();
            EXPECT_GT(box.minX(), lastRight) << texts[i] << " overlaps the button before it";
            lastRight = box.maxX();
        }
        EXPECT_LE(lastRight, h.director().getWinSize().width);
    }
}

}  // namespace
