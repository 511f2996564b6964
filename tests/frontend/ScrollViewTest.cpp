// Scroll views: clipping, dragging limits and the listener.

#include <vector>

#include "EngineFixture.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/engine/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Drags a scroll view with simulated touches and checks where its container ends up, what is drawn
// and what the listener hears. The container is 400 high in a view of 100, so its y offset ranges
// from -300, showing the top, to 0, showing the bottom. The listener stores each reported offset
// in heard, which tests clear when only later moves matter. Touches go straight to the director,
// so no frames need to pass between them.
class Scrolling : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runLayer();
        // A 200 x 100 view at (100, 100); the container holds a 200 x 400 column of red squares.
        auto container = Node::create();
        // Each scaled square is 200 x 20, so twenty of them stacked 20 apart fill the column
        // without gaps.
        for (int i = 0; i < 20; ++i) {
            auto square = Sprite::create("Interface/red.png");
            square->setAnchorPoint({0, 0});
            square->setScale(20, 2);
            square->setPosition(0, static_cast<float>(20 * i));
            container->addChild(square, 0, 100 + i);
        }
        container->setPosition(0, -300);  // the top 100 points show
        view = ScrollView::create({200, 100}, container);
        view->setScrollContentSize({200, 400});
        view->setPosition(100, 100);
        view->setListener([this](ScrollView* v) { heard.push_back(v->getContentOffset().y); });
        layer_->addChild(view, 1, 40);
    }
    // Splits the way into equal moves, the last of which lands exactly on the end point, so
    // releasing there adds no further movement. steps must be at least 1 for a move to be sent.
    void drag(Vec2 from, Vec2 to, int steps) {
        director().touchBegan(from);
        for (int i = 1; i <= steps; ++i) director().touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
        director().touchEnded(to);
    }
    std::shared_ptr<ScrollView> view;
    std::vector<float> heard;
};

TEST_F(Scrolling, TheContainerIsDrawnOnlyInsideTheViewport) {
    EXPECT_EQ(pixelAt(150, 150), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(150, 199), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(150, 201), 0xFF000000u) << "above the view";
    // The container reaches from y -200 to 200 on the screen, so only the clipping keeps this
    // pixel black.
    EXPECT_EQ(pixelAt(150, 99), 0xFF000000u) << "below the view";
    EXPECT_EQ(pixelAt(301, 150), 0xFF000000u) << "right of the view";
    // The clip also holds for children drawn after the view.
    auto after = Sprite::create("Interface/red.png");
    after->setPosition(500, 500);
    layer_->addChild(after, 2);
    EXPECT_EQ(pixelAt(500, 500), 0xFFFF0000u);
}

TEST_F(Scrolling, DraggingMovesTheContainerAndTellsTheListenerEveryMove) {
    drag({150, 150}, {150, 190}, 4);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -260));
    // 40 points in 4 moves are 10 each, starting from -300. The listener hears the offset after
    // each move, not just the final one.
    EXPECT_EQ(heard, (std::vector<float>{-290, -280, -270, -260}));
    heard.clear();
    drag({150, 150}, {190, 150}, 2);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -260)) << "vertical only";
    // A sideways drag changes no offset, and the listener is told only about changes.
    EXPECT_TRUE(heard.empty());
}

TEST_F(Scrolling, DraggingStopsAtTheEnds) {
    drag({150, 110}, {150, 190}, 1);  // +80, then +80 again: stops at 0 (the bottom row at the bottom)
    drag({150, 110}, {150, 190}, 1);
    drag({150, 110}, {150, 190}, 1);
    drag({150, 110}, {150, 190}, 1);
    // The offsets run -300, -220, -140, -60, and the last drag would reach 20 but is held at 0.
    EXPECT_EQ(view->getContentOffset().y, 0);
    drag({150, 199}, {150, 101}, 7);
    drag({150, 199}, {150, 101}, 7);
    drag({150, 199}, {150, 101}, 7);
    drag({150, 199}, {150, 101}, 7);
    // Each drag moves down 98 points: -98, -196, -294, then -392, which is held at -300.
    EXPECT_EQ(view->getContentOffset().y, -300) << "the top row at the top";
}

// Limits apply to the direction of a drag and do not correct an offset that is already outside.
// From -320, a move to -330 is refused, while -310 is accepted although it is still beyond -300.
TEST_F(Scrolling, AStartOutsideTheRangeIsNotPulledIn) {
    view->setContentOffset({0, -320});  // 20 points beyond the top, as a screen may place its list
    heard.clear();
    drag({150, 150}, {150, 140}, 1);
    EXPECT_EQ(view->getContentOffset().y, -320) << "no jump, no further out";
    drag({150, 150}, {150, 160}, 1);
    EXPECT_EQ(view->getContentOffset().y, -310);
    EXPECT_EQ(heard, std::vector<float>{-310});
}

TEST_F(Scrolling, TouchesOutsideTheViewOrWhileDisabledDoNotScroll) {
    // The view starts at x 100, so this touch begins to its left. The second drag begins inside
    // and is ignored because scrolling is off.
    drag({50, 150}, {50, 190}, 2);
    view->setScrollEnabled(false);
    drag({150, 150}, {150, 190}, 2);
    EXPECT_EQ(view->getContentOffset().y, -300);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
