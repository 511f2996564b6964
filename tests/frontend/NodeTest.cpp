// The node tree, labels, sprites, progress bars, the text field and the scene stack.

#include <cmath>
#if defined(__linux__)
#include <dlfcn.h>
#endif
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/SceneDump.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TextField.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class Nodes : public EngineTest {};

// Tags are given as the third argument of addChild, after the z order. The two lookups differ in
// depth: getChildByTag stops at direct children, while findDescendantByTag reaches the node two
// levels down.
TEST_F(Nodes, TagsFindRemoveAndReplaceChildren) {
    Node* layer = runLayer();
    auto a = Node::create();
    auto deep = Node::create();
    a->addChild(deep, 0, 9);
    layer->addChild(a, 0, 1);
    EXPECT_EQ(layer->getChildByTag(1), a.get());
    EXPECT_EQ(layer->getChildByTag(9), nullptr) << "direct children only";
    EXPECT_EQ(layer->findDescendantByTag(9), deep.get());
    layer->removeChildByTag(1);
    EXPECT_EQ(layer->getChildByTag(1), nullptr);
    layer->addChild(Node::create(), 0, 1);  // rebuilt at once under the same tag
    // The variable a still owns the removed node, so the new child can't have been given its
    // address and comparing pointers is meaningful.
    EXPECT_NE(layer->getChildByTag(1), a.get());
    layer->removeChildByTag(12345);        // absent: nothing happens
}

// The sprites share one centre, so the pixel there shows whichever is drawn last. Red is added
// first but has the higher z; insertion order alone would put white on top.
TEST_F(Nodes, ZOrderThenInsertionOrderDecidesDrawing) {
    Node* layer = runLayer();
    auto red = Sprite::create("Interface/red.png");
    auto white = Sprite::create("Interface/button_selected.png");
    red->setPosition(100, 100);
    white->setPosition(100, 100);
    layer->addChild(red, 2);
    layer->addChild(white, 1);
    EXPECT_EQ(pixelAt(100, 100), 0xFFFF0000u);
    // Changing z after adding must reorder the children: red at 0 now lies under white at 1.
    red->setZOrder(0);
    EXPECT_EQ(pixelAt(100, 100), 0xFFFFFFFFu);
    auto later = Sprite::create("Interface/red.png");
    later->setPosition(100, 100);
    layer->addChild(later, 1);
    EXPECT_EQ(pixelAt(100, 100), 0xFFFF0000u) << "same z: the later child on top";
}

TEST_F(Nodes, AnchorScaleFlipAndCascadingOpacity) {
    Node* layer = runLayer();
    auto parent = Node::create();
    // Opacity and visibility are set on the parent alone, so the pixels below show whether they
    // reach the child.
    parent->setOpacity(128);
    auto s = Sprite::create("Interface/button.png");  // 40 x 20 grey
    s->setAnchorPoint({0, 0});
    s->setPosition(200, 200);
    s->setScale(2, 3);
    parent->addChild(s);
    layer->addChild(parent);
    // With the anchor at the bottom left, the box starts at the position itself and measures 40 *
    // 2 by 20 * 3.
    EXPECT_EQ(s->getBoundingBox(), Rect(200, 200, 80, 60));
    std::uint32_t half = pixelAt(210, 210);
    // An opacity of 128 out of 255 is about one half; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 0x40, 2) << "grey at half opacity over black";
    EXPECT_EQ(pixelAt(195, 210), 0xFF000000u);
    parent->setVisible(false);
    EXPECT_EQ(pixelAt(210, 210), 0xFF000000u);
}

TEST_F(Nodes, RotationTurnsClockwise) {
    Node* layer = runLayer();
    auto bar = Sprite::create("Interface/gauge.png");  // 100 x 10, green
    // The anchor in the middle of the left edge is the pivot, so the bar swings around (300, 300)
    // like a clock hand. Unturned it covers x 300 to 400.
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(300, 300);
    layer->addChild(bar);
    EXPECT_EQ(pixelAt(380, 300), 0xFF00FF00u);
    bar->setRotation(90);  // pointing down
    EXPECT_EQ(pixelAt(380, 300), 0xFF000000u);
    // Pointing down, the bar covers y 200 to 300, which includes 240 and leaves the earlier point
    // at x 380 black.
    EXPECT_EQ(pixelAt(300, 240), 0xFF00FF00u);
    bar->runAction(rotateTo(1, 180));
    seconds(1);
    EXPECT_EQ(pixelAt(240, 300), 0xFF00FF00u) << "pointing left";
}

TEST_F(Nodes, LabelsLayOutTheFontsGlyphs) {
    auto l = Label::create("AB", "Font/test.fnt");
    // A advances 9, kerning A-B -2, B advances 8: 15 wide, one 12-point line.
    EXPECT_EQ(l->getContentSize(), Size(15, 12));
    // The width is that of the longest line, 15, and the height is two lines of 12.
    l->setString("AB\nA");
    EXPECT_EQ(l->getContentSize(), Size(15, 24));
    l->setString("");
    // Empty text still keeps the height of one line, so a layout built on it doesn't collapse.
    EXPECT_EQ(l->getContentSize(), Size(0, 12));
    // These two bytes are one UTF-8 character, so a single '?' is expected; going byte by byte
    // would add a second one and widen the label.
    l->setString("A\xC3\xA9");  // an unknown character is drawn as '?'
    EXPECT_EQ(l->getContentSize(), Size(15, 12));

    Node* layer = runLayer();
    auto big = Label::create("A", "Font/test.fnt");
    big->setColor({255, 0, 0});
    big->setScale(2);
    big->setAnchorPoint({0, 0});
    layer->addChild(big);
    // Glyph A: 8 x 10 at yoffset 2 from the line top: covers x 0..16, y 0..20 at scale 2.
    EXPECT_EQ(pixelAt(8, 10), 0xFFFF0000u);
    // The line is 24 high at scale 2 but the glyph starts 4 below its top, so y 22 is inside the
    // label and still black.
    EXPECT_EQ(pixelAt(8, 22), 0xFF000000u);

    // A missing font doesn't make create() fail: the label exists and keeps its text, and the
    // problem is reported through the director's asset errors.
    auto missing = Label::create("A", "Font/none.fnt");
    auto errors = director().takeAssetErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Font/none.fnt"), std::string::npos);
    EXPECT_EQ(missing->getString(), "A");
}

TEST_F(Nodes, ProgressBarsShowTheirLeftPart) {
    Node* layer = runLayer();
    auto bar = ProgressBar::create("Interface/gauge.png");  // 100 x 10
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 100);
    layer->addChild(bar);
    // The bar starts at x 100 and is 100 wide, so 30 percent ends at x 130, between the two points
    // read.
    bar->setPercentage(30);
    EXPECT_EQ(pixelAt(125, 105), 0xFF00FF00u);
    EXPECT_EQ(pixelAt(135, 105), 0xFF000000u);
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    // A share computed from an empty table (0 / 0) shows an empty bar instead of drawing garbage.
    bar->setPercentage(std::nanf(""));
    // NaN compares false with everything, so limiting to 0 and 100 by plain comparisons could let
    // it through; it has to end up as 0.
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(pixelAt(105, 105), 0xFF000000u);
    bar->setPercentage(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(bar->getPercentage(), 0);
    bar->runAction(progressFromTo(0.5, 0, 50));
    seconds(0.25);
    // A quarter second is 15 frames, half of the action's 0.5 s, so the bar is halfway from 0 to
    // 50.
    EXPECT_NEAR(bar->getPercentage(), 25, 0.01);
}

TEST_F(Nodes, TheTextFieldAsksBeforeEveryCharacter) {
    Node* layer = runLayer();
    auto field = TextField::create("input name.", "Helvetica", 20);
    std::vector<std::string> asked;
    // The filter sees the text as it is before the character goes in. At "abcdefgh" the size is 8
    // and 'i' is let in; at 9 the 'j' is refused. The limit is therefore nine bytes of single-byte
    // text.
    field->setInsertFilter([&](TextField* f, const std::string& ch) {
        asked.push_back(ch);
        return f->getString().size() <= 8;
    });
    layer->addChild(field, 0, 5);
    director().textInput("x");
    EXPECT_EQ(field->getString(), "") << "not focused";
    field->attachKeyboard();
    for (char c : std::string("abcdefghijkl")) director().textInput(std::string(1, c));
    EXPECT_EQ(field->getString(), "abcdefghi") << "refused once it holds more than 8";
    // All twelve letters were asked about, including the three refused. The "x" typed without
    // focus isn't among them, so the filter isn't consulted then.
    EXPECT_EQ(asked.size(), 12u);
    director().deleteBackward();
    EXPECT_EQ(field->getString(), "abcdefgh");
    director().textInput("\xC3\xA9");
    EXPECT_EQ(asked.back(), "\xC3\xA9") << "a multi-byte character is asked about whole";
    field->detachKeyboard();
    EXPECT_EQ(director().focusedTextField(), nullptr);
    // The field takes the keyboard again so that it is removed while focused; the director must
    // not go on sending text to it.
    field->attachKeyboard();
    layer->removeChildByTag(5);
    frames(1);
    EXPECT_EQ(director().focusedTextField(), nullptr) << "a removed field loses the keyboard";
}

#if defined(__linux__)
// The TrueType library (and FreeType, HarfBuzz and GLib behind it) is not loaded with the program: the
// title needs none of it, and loading it cost start-up time. The first text field loads it.
TEST_F(Nodes, TheTrueTypeLibraryLoadsWithTheFirstTextField) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process and never loads
    // it, so asking doesn't change the answer. A successful dlopen adds a reference, which dlclose
    // gives back.
    auto isLoaded = [] {
        void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        return handle != nullptr;
    };
    Node* layer = runLayer();
    frames(1);
    // This holds only while nothing in the process has loaded the library, so no text field may
    // have been created earlier in the same process.
    EXPECT_FALSE(isLoaded()) << "loaded before any text field";
    auto field = TextField::create("input name.", "Helvetica", 20);
    layer->addChild(field, 0, 5);
    frames(1);
    EXPECT_TRUE(isLoaded());
    EXPECT_GT(field->getContentSize().height, 10.0f) << "the placeholder was drawn with the font";
}
#endif

TEST_F(Nodes, SceneChangesFromCallbacksHappenAfterTheFrameInOrder) {
    Node* first = runLayer();
    auto a = Scene::wrap(Layer::create());
    auto b = Scene::wrap(Layer::create());
    // The three requests are queued and carried out in order at the end of the frame. The stack
    // grows to first, a, b and the pop takes b off, leaving two scenes with a on top.
    first->runAction(call([&] {
        director().pushScene(a, Transition::fade(0.5));
        director().pushScene(b);
        director().popScene();
        EXPECT_EQ(director().sceneStack().size(), 1u) << "not yet";
    }));
    frames(1);
    ASSERT_EQ(director().sceneStack().size(), 2u);
    EXPECT_EQ(director().getRunningScene(), a.get());
    // Outside a frame the change takes effect at once, even with a transition: the new scene
    // already counts as running and the stack keeps its size.
    director().replaceScene(Scene::wrap(Layer::create()), Transition::crossFade(0.2));
    EXPECT_EQ(director().sceneStack().size(), 2u);
    EXPECT_NE(director().getRunningScene(), a.get());
    director().popScene();
    director().popScene();
    EXPECT_TRUE(director().isEnding()) << "popping the last screen ends the program";
}

// A white screen over a black one, drawn part-way through each kind of transition.
TEST_F(Nodes, TransitionsBlendTheTwoScreensOverTheirDuration) {
    runLayer();
    auto whiteScreen = [] {
        auto layer = Layer::create();
        auto white = Sprite::create("Interface/button_selected.png");  // 40 x 20 white
        // 40 * 24 by 20 * 32 is 960 x 640, the whole window.
        white->setScale(24, 32);
        white->setPosition(480, 320);
        layer->addChild(white);
        return Scene::wrap(layer);
    };
    // The screens are black and white, so one channel, here green, is enough to tell the grey
    // level.
    auto grey = [&](float x, float y) { return static_cast<int>((pixelAt(x, y) >> 8) & 0xFF); };
    struct Case {
        Transition transition;
        double at;  // seconds into the 1 s transition
        float x, y;
        int low, high;  // expected grey level
    };
    // A fade uses its first half to darken the old screen and its second to bring up the new one:
    // at 0.75 the new screen is at half strength, about 127. A cross-fade reaches that level at
    // 0.5. The ranges allow for rounding and frame steps.
    const Case cases[] = {
        {Transition::fade(1), 0.25, 480, 320, 0, 0},        // the old black screen darkening
        {Transition::fade(1), 0.75, 480, 320, 120, 135},   // the new screen half out of black
        {Transition::crossFade(1), 0.5, 480, 320, 120, 135},
        {Transition::fadeUp(1), 0.5, 480, 100, 255, 255},  // the bottom half already uncovered
        {Transition::fadeUp(1), 0.5, 480, 500, 0, 0},
        {Transition::none(), 0, 480, 320, 255, 255},
    };
    for (const auto& c : cases) {
        director().pushScene(whiteScreen(), c.transition);
        seconds(c.at);
        int level = grey(c.x, c.y);
        EXPECT_GE(level, c.low) << c.at << " at " << c.y;
        EXPECT_LE(level, c.high) << c.at << " at " << c.y;
        // The moments chosen lie before the 1 s end, so a transition must still be in progress;
        // none() must not start one.
        EXPECT_EQ(director().isInTransition(), c.transition.kind != Transition::Kind::None);
        seconds(1);
        EXPECT_EQ(grey(c.x, c.y), 255) << "done";
        // Uncovers the black screen again, so each case starts from the same picture.
        director().popScene();
    }
}

TEST_F(Nodes, TheDumpListsTheRunningSceneFirstWithTextsAndImages) {
    Node* below = runLayer();
    below->addChild(Sprite::create("Interface/red.png"), 0, 3);
    auto top = Layer::create();
    // The quotes and the line break would make the JSON invalid if copied as they are, so the
    // search below expects them escaped.
    auto label = Label::create("A \"quoted\"\nline", "Font/test.fnt");
    top->addChild(label, 2, 24);
    director().pushScene(Scene::wrap(top));
    std::string json = SceneDump::stack(director());
    std::size_t labelAt = json.find("\"text\": \"A \\\"quoted\\\"\\nline\"");
    std::size_t imageAt = json.find("\"image\": \"Interface/red.png\"");
    EXPECT_NE(labelAt, std::string::npos) << json;
    EXPECT_NE(imageAt, std::string::npos);
    // The label belongs to the pushed scene and the image to the one beneath, so their positions
    // in the text show the order of the scenes.
    EXPECT_LT(labelAt, imageAt) << "running scene first";
    EXPECT_NE(json.find("\"tag\": 24"), std::string::npos);
    EXPECT_NE(json.find("\"kind\": \"Label\""), std::string::npos);
}

}  // namespace
