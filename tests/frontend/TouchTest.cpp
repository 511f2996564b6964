// Touch routing (priorities, claiming, swallowing), menus and buttons, and the back key.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Records what it receives into a shared log; claims when told to.
class Probe : public Node {
public:
    // Keeps a reference to the log, so the log must outlive the probe. The content size makes
    // every point these tests tap fall inside the probe, leaving priority, order and visibility to
    // decide who is asked.
    Probe(std::string name, std::vector<std::string>& log, bool claims) : name_(std::move(name)), log_(log), claims_(claims) {
        setContentSize({960, 640});
    }
    // Logs before answering, so a probe that declines still shows that it was asked. The answer
    // decides whether the moved and ended calls follow.
    bool onTouchBegan(const Touch&) override {
        log_.push_back(name_ + ":began");
        return claims_;
    }
    void onTouchMoved(const Touch&) override { log_.push_back(name_ + ":moved"); }
    void onTouchEnded(const Touch&) override { log_.push_back(name_ + ":ended"); }
    void onBackKey() override { log_.push_back(name_ + ":back"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool claims_;
};

class Touches : public EngineTest {
protected:
    // Adds a probe to the running layer, so runLayer must come first. Lower priorities are asked
    // earlier, and z settles the order between equal ones.
    std::shared_ptr<Probe> probe(const std::string& name, int priority, bool swallow, bool claims, int z = 0) {
        auto p = std::make_shared<Probe>(name, log, claims);
        p->setTouchHandling(priority, swallow);
        layer_->addChild(p, z);
        return p;
    }
    // Sends one began, one moved and one ended at the same point, so a probe that claims the touch
    // logs three entries.
    void tap(Vec2 at) {
        director().touchBegan(at);
        director().touchMoved(at);
        director().touchEnded(at);
    }
    std::vector<std::string> log;
};

TEST_F(Touches, LowerPriorityFirstAndASwallowingClaimerHidesTheTouch) {
    runLayer();
    probe("screen", 0, true, true);
    probe("late", 10, false, true);
    probe("early", -5, false, false);
    // "early" is asked first at -5 but declines. "screen" then claims and swallows, so "late" at
    // 10 is not even asked although it would claim.
    tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"early:began", "screen:began", "screen:moved", "screen:ended"}));
}

TEST_F(Touches, NonSwallowingClaimersShareTheTouch) {
    runLayer();
    probe("a", -10, false, true);
    probe("b", 0, false, true);
    probe("c", 5, true, false);
    // "c" is asked because neither claimer before it swallows. It declines, so its own swallow
    // flag has no effect and it gets no moved or ended.
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "c:began", "a:moved", "b:moved", "a:ended",
                                             "b:ended"}));
}

TEST_F(Touches, AtEqualPriorityTheNodeOnTopIsAskedFirst) {
    runLayer();
    // Added in the order 1, 3, 2, so that neither the first nor the last node added is the one on
    // top.
    probe("bottom", 0, true, true, 1);
    probe("top", 0, true, true, 3);
    probe("middle", 0, true, true, 2);
    director().touchBegan({5, 5});
    director().touchEnded({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(Touches, HiddenNodesCoveredScreensAndTransitionsGetNothing) {
    runLayer();
    // Has the lower priority number and would swallow, so if hidden nodes were asked, "below"
    // would log nothing.
    auto hidden = probe("hidden", -1, true, true);
    hidden->setVisible(false);
    probe("below", 0, true, true);
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:moved", "below:ended"}));

    log.clear();
    auto cover = Layer::create();
    // The tap that follows arrives while the fade is still running, and the probes belong to the
    // scene underneath.
    director().pushScene(Scene::wrap(cover), Transition::fade(0.5));
    tap({1, 1});
    EXPECT_TRUE(log.empty()) << "a covered screen gets no touches";
    seconds(0.5);
    // The pop starts a transition of its own, so the old scene gets touches again only after
    // another 0.3 seconds.
    director().popScene(Transition::crossFade(0.3));
    tap({1, 1});
    EXPECT_TRUE(log.empty()) << "no touches during a transition";
    seconds(0.3);
    tap({1, 1});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Touches, TheBackKeyGoesToEveryEnabledNodeOfTheRunningScene) {
    runLayer();
    auto a = probe("a", 0, true, false);
    // Left without setBackKeyEnabled, which shows that the key has to be switched on for each
    // node.
    auto b = probe("b", 0, true, false);
    a->setBackKeyEnabled(true);
    director().backKey();
    EXPECT_EQ(log, (std::vector<std::string>{"a:back"}));
}

// Two buttons in a menu above a probe that covers the screen and swallows. A touch the buttons do
// not take ends up in the log, and a press that counts ends up in fired.
class Buttons : public Touches {
protected:
    // The base set-up has to come first, and runLayer before the probe, which is added to the
    // layer.
    void SetUp() override {
        Touches::SetUp();
        runLayer();
        probe("screen", 0, true, true);
        auto menu = Menu::create();
        // Raw pointers are kept here and in make, while the node tree owns the objects. They are
        // usable only as long as the nodes stay in the tree.
        menu_ = menu.get();
        // One callback serves both buttons: it records the tag of the button handed to it, so
        // fired lists 1 for the left and 2 for the right.
        auto make = [&](int tag, Vec2 at) {
            auto b = Button::create("Interface/button.png", "Interface/button_selected.png",
                                    [this](Button* pressed) { fired.push_back(pressed->getTag()); });
            b->setPosition(at);  // 40 x 20, centred
            menu->addChild(b, 0, tag);
            return b.get();
        };
        left_ = make(1, {100, 100});
        right_ = make(2, {200, 100});
        // Tag 20 is how a later test finds the menu to remove it.
        layer_->addChild(menu, 5, 20);
    }
    std::vector<int> fired;
    Menu* menu_ = nullptr;
    Button* left_ = nullptr;
    Button* right_ = nullptr;
};

TEST_F(Buttons, FiresOnlyWhenTheTouchEndsOnTheButtonItBeganOn) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // began, moves..., ended
        std::vector<int> fired;
    };
    // The left button covers x 80 to 120 and y 90 to 110, so (81, 91) is just inside. (150, 100)
    // lies in the gap before the right button, which starts at x 180.
    const Case cases[] = {
        {"a tap", {{100, 100}, {100, 100}}, {1}},
        {"a tap on the edge", {{81, 91}, {81, 91}}, {1}},
        {"slides off", {{100, 100}, {150, 100}}, {}},
        {"slides off and back", {{100, 100}, {300, 300}, {105, 95}}, {1}},
        {"begins on one, ends on the other", {{100, 100}, {200, 100}}, {}},
        {"begins beside, ends on it", {{150, 100}, {100, 100}}, {}},
    };
    for (const auto& c : cases) {
        fired.clear();
        log.clear();
        director().touchBegan(c.path.front());
        // Sends the points between the first and the last. A path of two points has no move at
        // all, so the end position itself must decide whether the button fires.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) director().touchMoved(c.path[i]);
        director().touchEnded(c.path.back());
        EXPECT_EQ(fired, c.fired) << c.what;
    }
}

TEST_F(Buttons, ShowsTheSelectedImageWhilePressedAndSwallowsTheTouch) {
    director().touchBegan({100, 100});
    EXPECT_TRUE(left_->isSelected());
    EXPECT_EQ(pixelAt(100, 100), 0xFFFFFFFFu) << "the selected image is drawn";
    // The button keeps the touch it claimed even with the finger outside, which is why coming back
    // can select it again.
    director().touchMoved({150, 150});
    EXPECT_FALSE(left_->isSelected()) << "not while the finger is off it";
    EXPECT_EQ(pixelAt(100, 100), 0xFF808080u);
    director().touchMoved({100, 100});
    EXPECT_TRUE(left_->isSelected());
    director().touchEnded({100, 100});
    EXPECT_FALSE(left_->isSelected());
    EXPECT_TRUE(log.empty()) << "the screen's handler never saw the button's touch";

    tap({400, 400});
    EXPECT_EQ(log.front(), "screen:began") << "touches off the buttons reach the screen";
}

TEST_F(Buttons, DisabledHiddenOrRemovedButtonsDoNotFire) {
    right_->setEnabled(false);
    tap({200, 100});
    left_->setVisible(false);
    tap({100, 100});
    EXPECT_TRUE(fired.empty());
    left_->setVisible(true);
    menu_->setEnabled(false);
    tap({100, 100});
    EXPECT_TRUE(fired.empty());
    menu_->setEnabled(true);
    director().touchBegan({100, 100});
    // The removal happens between began and ended, so the release must not reach the button that
    // took the press. left_ must not be used after this.
    menu_->removeChildByTag(1);
    director().touchEnded({100, 100});
    EXPECT_TRUE(fired.empty()) << "a button removed while pressed";
}

TEST_F(Buttons, ACallbackMayReplaceItsOwnMenuAndChangeScenes) {
    // Only a weak pointer is kept: the temporary shared one ends with the statement, so it does
    // not prolong the menu's life.
    std::weak_ptr<Node> oldMenu = menu_->shared_from_this();
    // The callback removes the menu that owns its own button and then still uses the captured
    // this. The button, and the function stored in it, must therefore stay alive until the call
    // returns.
    left_->setCallback([this](Button*) {
        layer_->removeChildByTag(20);
        layer_->addChild(Menu::create(), 5, 20);
        director().pushScene(Scene::wrap(Layer::create()));
        fired.push_back(99);
    });
    tap({100, 100});
    EXPECT_EQ(fired, std::vector<int>{99});
    EXPECT_EQ(director().sceneStack().size(), 2u) << "the push happens once the touch is handled";
    // One frame later nothing may hold the old menu any more.
    frames(1);
    EXPECT_TRUE(oldMenu.expired());
}

}  // namespace
