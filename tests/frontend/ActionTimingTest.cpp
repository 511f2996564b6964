// Timed actions and the shared effects, stepped with the director's fixed 1/60 s frames.

#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/Effects.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class ActionTiming : public EngineTest {};

// Frames until the action is no longer running, for a table of actions and their durations.
TEST_F(ActionTiming, ActionsEndOnTheFrameTheirDurationIsReached) {
    struct Case {
        const char* what;
        ActionPtr action;
        // The duration times 60, rounded up to a whole frame.
        int frames;
    };
    std::vector<Case> cases;
    cases.push_back({"move 0.6 s", moveBy(0.6, {10, 0}), 36});
    cases.push_back({"0.6 s then 0.2 s", sequence(moveBy(0.6, {10, 0}), delay(0.2)), 48});
    // Ten steps of 0.1 s must take the same 60 frames as one of 1 s. Adding 0.1 ten times in
    // floating point does not give exactly 1, so a careless comparison at each step could cost an
    // extra frame.
    cases.push_back({"ten steps of 0.1 s", sequence({delay(0.1), delay(0.1), delay(0.1), delay(0.1), delay(0.1),
                                                     delay(0.1), delay(0.1), delay(0.1), delay(0.1), delay(0.1)}),
                     60});
    // Actions run together end with the longest of them: 0.5 s is 30 frames, and the shorter delay
    // does not matter.
    cases.push_back({"0.25 s and 0.5 s together", together(delay(0.25), fadeOut(0.5)), 30});
    // An action without duration still needs one frame to be carried out.
    cases.push_back({"instant call", call([] {}), 1});
    // Seven pictures of 0.04 s make 0.28 s, or 16.8 frames, so the action ends in the seventeenth.
    cases.push_back({"0.04 s x 7 frames", animate(std::vector<SpriteFrame>(7), 0.04), 17});
    Node* layer = runLayer();
    for (auto& c : cases) {
        auto node = Node::create();
        layer->addChild(node);
        node->runAction(c.action);
        int n = 0;
        // The upper limit turns an action that never ends into a failed comparison instead of a
        // test that hangs.
        while (node->getNumberOfRunningActions() > 0 && n < 1000) {
            frames(1);
            ++n;
        }
        EXPECT_EQ(n, c.frames) << c.what;
    }
}

TEST_F(ActionTiming, ATimeScaleSpeedsUpTheNodeAndEverythingBelowIt) {
    // The fast battle speed: the fight's layer runs at twice the speed, its effects (children) too, while
    // the rest of the screen keeps real time.
    Node* layer = runLayer();
    auto fight = Node::create();
    auto effect = Node::create();
    auto outside = Node::create();
    layer->addChild(fight);
    layer->addChild(outside);
    fight->addChild(effect);
    fight->setTimeScale(2);
    for (Node* n : {fight.get(), effect.get(), outside.get()}) n->runAction(moveBy(1.0, {60, 0}));
    // Half a second of real time is a full second inside the fight, so both moves there are
    // complete while the one outside is halfway.
    seconds(0.5);
    EXPECT_NEAR(fight->getPosition().x, 60, 1e-3);
    EXPECT_NEAR(effect->getPosition().x, 60, 1e-3) << "children share the scale";
    EXPECT_NEAR(outside->getPosition().x, 30, 1e-3);
    fight->setTimeScale(0);
    EXPECT_EQ(fight->getTimeScale(), 1.0) << "time never stops or runs back";
}

TEST_F(ActionTiming, MovesReachTheirTargetExactlyAndStartFromWhereTheNodeIs) {
    Node* layer = runLayer();
    auto node = Node::create();
    node->setPosition(100, 50);
    layer->addChild(node);
    // The second move takes its start when its turn comes, not when it is created: from (200, 150)
    // it adds (-40, 10) and ends at (160, 160).
    node->runAction(sequence(moveTo(0.5, {200, 150}), moveBy(0.25, {-40, 10})));
    seconds(0.25);
    EXPECT_NEAR(node->getPosition().x, 150, 0.01);
    EXPECT_NEAR(node->getPosition().y, 100, 0.01);
    seconds(0.25);
    // Compared without tolerance, because a finished move must sit on its target. A small error
    // left here would be carried into the next move.
    EXPECT_EQ(node->getPosition(), Vec2(200, 150));
    seconds(0.25);
    EXPECT_EQ(node->getPosition(), Vec2(160, 160));
}

TEST_F(ActionTiming, CallbacksRunAtTheirPointOfTheSequenceWithTheNode) {
    Node* layer = runLayer();
    auto node = Node::create();
    layer->addChild(node, 0, 7);
    std::vector<double> at;
    Node* seen = nullptr;
    node->runAction(sequence(delay(0.5), call([&] { at.push_back(director().clock()); }), delay(0.5),
                             callWithNode([&](Node* n) { seen = n; at.push_back(director().clock()); })));
    // Runs well past the end at 1 s, so a callback that fired twice would show up in the count
    // below.
    seconds(2);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 0.5, 1e-9);
    EXPECT_NEAR(at[1], 1.0, 1e-9);
    EXPECT_EQ(seen, node.get());
}

TEST_F(ActionTiming, RepeatForeverRestartsWithoutLosingTime) {
    Node* layer = runLayer();
    auto node = Node::create();
    layer->addChild(node);
    int calls = 0;
    node->runAction(repeatForever(sequence(delay(0.3), call([&] { ++calls; }))));
    seconds(3);
    // One round is 18 frames, so 180 frames hold exactly 10. If the instant call cost a frame of
    // its own, a round would take 19 and only 9 would fit.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, ANodeMayRemoveItselfFromItsOwnCallback) {
    Node* layer = runLayer();
    auto node = Sprite::create("Interface/red.png");
    std::weak_ptr<Node> watch = node;
    layer->addChild(node, 0, 3);
    // The fade after the callback is there on purpose: the sequence still has work left when its
    // node is taken out of the tree.
    node->runAction(sequence(delay(0.1), callWithNode([](Node* n) { n->removeFromParent(); }), fadeOut(1)));
    // The test gives up its own pointer, so that the weak pointer can show when the engine lets go
    // of the node.
    node.reset();
    seconds(0.1);
    EXPECT_EQ(layer->getChildByTag(3), nullptr);
    frames(1);
    EXPECT_TRUE(watch.expired()) << "a removed node is released after its frame";
}

TEST_F(ActionTiming, ActionsOnlyRunInTheRunningScene) {
    Node* below = runLayer();
    auto node = Node::create();
    below->addChild(node);
    node->runAction(moveBy(1, {100, 0}));
    director().pushScene(Scene::wrap(Layer::create()));
    seconds(1);
    // The node has not moved at all, so the second counted while covered is not made up for later:
    // after the pop the move still needs its full second.
    EXPECT_EQ(node->getPosition().x, 0) << "a covered screen is paused";
    director().popScene();
    seconds(1);
    EXPECT_EQ(node->getPosition().x, 100);
}

TEST_F(ActionTiming, BackgroundStopsTheClockAndPausesTheMusic) {
    Node* layer = runLayer();
    auto node = Node::create();
    layer->addChild(node);
    node->runAction(moveBy(1, {60, 0}));
    audio().playMusic("sfx/village.mp3", true);
    seconds(0.5);
    director().enterBackground();
    EXPECT_TRUE(audio().isMusicPaused());
    // Frames keep being requested during this second, but the move stays at the 30 it had reached
    // and later continues from there.
    seconds(1);
    EXPECT_NEAR(node->getPosition().x, 30, 0.01);
    director().enterForeground();
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_TRUE(audio().isMusicPlaying());
    seconds(0.5);
    EXPECT_EQ(node->getPosition().x, 60);
}

// The experience bar of a result table: tag 86 + bar index on the parent.
class ExpBar : public EngineTest {
protected:
    // The cast is unchecked and relies on SetUp() having put a ProgressBar under this tag.
    ProgressBar* bar() { return static_cast<ProgressBar*>(layer_->getChildByTag(87)); }
    void SetUp() override {
        // The base fixture must be ready before runLayer(), which provides the layer_ that the bar
        // is added to.
        EngineTest::SetUp();
        runLayer();
        auto b = ProgressBar::create("Interface/gauge.png");
        b->setPercentage(40);
        layer_->addChild(b, 0, 87);  // bar index 1
    }
    std::vector<double> levelUpTimes;
    // The returned callback notes the clock at each level-up and checks that it was handed the
    // bar. It captures this, so it must not outlive the fixture.
    LevelUpCallback record() {
        return [this](Node* n, CUser*) {
            EXPECT_EQ(n, bar());
            levelUpTimes.push_back(director().clock());
        };
    }
};

TEST_F(ExpBar, FortyToThirtyWithOneLevelUpFillsResetsAndFillsAgain) {
    bool done = false;
    // After the layer and the user come the delay, the start and end percentages, the bar index
    // and the number of level-ups. From 40 the bar needs 0.6 s to fill, rests 0.2 s, starts again
    // from 0 and needs 0.3 s to reach 30, which makes 1.1 s in all.
    expBarEffect(layer_, nullptr, 0, 40, 30, 1, 1, record(), call([&] { done = true; }));
    seconds(0.3);
    EXPECT_NEAR(bar()->getPercentage(), 70, 0.01) << "100 % per second";
    seconds(0.3);
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 100) << "full after 0.6 s";
    seconds(0.1);
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 100) << "the 0.2 s pause";
    EXPECT_TRUE(levelUpTimes.empty());
    seconds(0.1);
    EXPECT_NEAR(bar()->getPercentage(), 0, 1e-6) << "reset at 0.8 s";
    ASSERT_EQ(levelUpTimes.size(), 1u);
    EXPECT_NEAR(levelUpTimes[0], 0.8, 1e-9);
    seconds(0.15);
    EXPECT_NEAR(bar()->getPercentage(), 15, 0.01);
    EXPECT_FALSE(done);
    seconds(0.15);
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 30) << "then 0.3 s up to 30 %";
    EXPECT_TRUE(done);
}

TEST_F(ExpBar, TimingsFollowTheLevelUpsAndTheDelay) {
    struct Case {
        float from, to;
        int levelUps;
        double delay;
        // Counted from the start of the effect, delay included. With 0.25 s of delay, 0.6 s to
        // fill from 40 and 0.2 s of pause, the level-up falls at 1.05 s, and 0.3 s more up to 30 %
        // gives the end at 1.35 s.
        std::vector<double> levelUpsAt;
        double end;
    };
    const Case cases[] = {
        {20, 70, 0, 0, {}, 0.5},
        {20, 70, 0, 0.5, {}, 1.0},
        {40, 30, 1, 0.25, {1.05}, 1.35},
        {90, 10, 2, 0, {0.3, 1.5}, 1.6},  // 0.1 + 0.2, then 1 + 0.2, then 0.1
        {0, 0, 1, 0, {1.2}, 1.2},
    };
    for (const auto& c : cases) {
        // The rows share one bar and one running clock, so the records are cleared and the times
        // are taken relative to start.
        levelUpTimes.clear();
        bar()->setPercentage(c.from);
        double start = director().clock();
        // A negative value that no row expects, so a finishing action that never ran fails the
        // comparison.
        double endedAt = -1;
        expBarEffect(layer_, nullptr, c.delay, c.from, c.to, 1, c.levelUps, record(),
                     call([&] { endedAt = director().clock(); }));
        // Longer than the slowest row, which ends at 1.6 s, so nothing from one row is still
        // running in the next.
        seconds(3);
        ASSERT_EQ(levelUpTimes.size(), c.levelUpsAt.size()) << c.from << "->" << c.to;
        for (std::size_t i = 0; i < levelUpTimes.size(); ++i)
            EXPECT_NEAR(levelUpTimes[i] - start, c.levelUpsAt[i], 1e-9) << c.from << "->" << c.to;
        EXPECT_NEAR(endedAt - start, c.end, 1e-9) << c.from << "->" << c.to;
        EXPECT_FLOAT_EQ(bar()->getPercentage(), c.to);
    }
}

TEST_F(ExpBar, WithoutTheTaggedBarNothingRuns) {
    bool called = false;
    // Bar index 5 means tag 91, which no child carries. The finishing action is dropped as well,
    // so a caller that waits for it has to make sure the bar exists.
    expBarEffect(layer_, nullptr, 0, 0, 50, 5, 0, record(), call([&] { called = true; }));
    seconds(1);
    EXPECT_FALSE(called);
}

// Shake and sway distances follow the screen scale s (trunc(10 s), trunc(60 s)).
struct Distances {
    Size window;
    float shake, sway;
};

class ShakeAndSway : public EngineTest, public ::testing::WithParamInterface<Distances> {
protected:
    // The window size has to reach the base fixture in its constructor, because the effects take
    // their distances from the screen scale.
    ShakeAndSway() : EngineTest(GetParam().window) {}
    // Positions of the node after every frame, relative to where it started.
    std::vector<Vec2> track(Node* n, double secondsToRun) {
        std::vector<Vec2> out;
        Vec2 start = n->getPosition();
        // Rounded, because a product such as 0.6 x 60 may land just below 36 and plain truncation
        // would then lose the last frame.
        for (int i = 0; i < static_cast<int>(std::lround(secondsToRun * 60)); ++i) {
            frames(1);
            out.push_back(n->getPosition() - start);
        }
        return out;
    }
};

TEST_P(ShakeAndSway, DistancesFollowTheScreenScaleAndTheNodeEndsWhereItBegan) {
    Node* layer = runLayer();
    auto target = Node::create();
    target->setPosition(300, 200);
    layer->addChild(target);
    float d = GetParam().shake;
    bool shaken = false;
    // After the delay of 0.1 s come five legs of 0.1 s each: left, right, down, up and back to the
    // start. That is 0.6 s, exactly the time tracked.
    shakeEffect(0.1, target.get(), call([&] { shaken = true; }));
    auto path = track(target.get(), 0.6);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (auto p : path) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Entry i is the position after i + 1 frames, so index 5 is 0.1 s, index 11 is 0.2 s, and so
    // on in steps of six frames.
    EXPECT_EQ(path[5], Vec2(0, 0)) << "still during the delay";
    EXPECT_EQ(path[11], Vec2(-d, 0)) << "after the first 0.1 s";
    EXPECT_EQ(path[17], Vec2(d, 0));
    EXPECT_EQ(path[23], Vec2(0, -d));
    EXPECT_EQ(path[29], Vec2(0, d));
    // The extremes over all frames show that the node does not overshoot between the turning
    // points checked above.
    EXPECT_EQ(minX, -d);
    EXPECT_EQ(maxX, d);
    EXPECT_EQ(minY, -d);
    EXPECT_EQ(maxY, d);
    EXPECT_EQ(path.back(), Vec2(0, 0));
    EXPECT_TRUE(shaken);

    float w = GetParam().sway;
    feelEffect(0, target.get());
    auto sway = track(target.get(), 0.4);
    EXPECT_EQ(sway[11], Vec2(w, 0)) << "out in 0.2 s";
    EXPECT_EQ(sway.back(), Vec2(0, 0)) << "back in 0.2 s";
}

// The numbers fit a scale that is the smaller of width / 480 and height / 320. The 1136 wide
// window gives 2, like 960, because its height decides. The upright one gives 1.33, so 13.3 is cut
// to 13, while 60 x 1.33 gives 80.
INSTANTIATE_TEST_SUITE_P(Windows, ShakeAndSway,
                         ::testing::Values(Distances{{960, 640}, 20, 120}, Distances{{480, 320}, 10, 60},
                                           Distances{{1136, 640}, 20, 120}, Distances{{640, 960}, 13, 80}));

TEST_F(ActionTiming, BlinkFadesOutAndInTwiceAndRemoveEffectFadesAfterItsFirstActions) {
    Node* layer = runLayer();
    auto node = Sprite::create("Interface/red.png");
    layer->addChild(node, 0, 4);
    std::vector<int> opacity;
    bool blinked = false;
    blankEffect(0, node.get(), call([&] { blinked = true; }));
    // Stops at 100 frames if the finishing action never comes.
    while (!blinked && opacity.size() < 100) {
        frames(1);
        opacity.push_back(node->getOpacity());
    }
    EXPECT_EQ(opacity.size(), 20u) << "four fades of 0.08 s: 19.2 frames";
    EXPECT_EQ(opacity.back(), 255);
    // Down, up, down, up: the turning points lie within a frame (a sixth of the way) of 0 and 255.
    std::vector<int> turns;
    // A turning point is a frame where the change in opacity switches sign, which makes the
    // product negative. One fade lasts 4.8 frames, so a frame changes the opacity by about 53, and
    // that is why the limits are 55 and 200 rather than 0 and 255.
    for (std::size_t i = 1; i + 1 < opacity.size(); ++i)
        if ((opacity[i] - opacity[i - 1]) * (opacity[i + 1] - opacity[i]) < 0) turns.push_back(opacity[i]);
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_LE(turns[0], 55);
    EXPECT_GE(turns[1], 200);
    EXPECT_LE(turns[2], 55);

    bool firstRan = false;
    // The given actions take 0.25 s and the delay runs to 0.75 s, where the node must still be
    // fully opaque. Half a second later, at 1.25 s, the fade has to be complete.
    removeEffect(0.5, node.get(), sequence(delay(0.25), call([&] { firstRan = true; })));
    seconds(0.25);
    EXPECT_TRUE(firstRan);
    seconds(0.5);
    EXPECT_EQ(node->getOpacity(), 255) << "the delay comes after the given actions";
    seconds(0.5);
    EXPECT_EQ(node->getOpacity(), 0);
    // Despite its name the effect only makes the node invisible; taking it out of the tree is left
    // to the caller.
    EXPECT_EQ(layer->getChildByTag(4), node.get()) << "the node stays";
}

}  // namespace
