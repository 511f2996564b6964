// The application going to the background and back, as scripts drive it, and the screen layer's call each
// time its scene becomes the running scene.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Layer.h"
#include "frontend/platform/headless/ScriptRunner.h"
#include "frontend/ui/soundManager.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A screen that writes its name into a shared journal each time it becomes the running screen.
struct JournalScreen : Layer {
    // The journal is held by reference and has to outlive the screen; the fixture owns it.
    JournalScreen(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void onBecameRunning() override {
        journal_.push_back(name_);
        // The name is written before the hook runs, so a screen opened by the hook appears after
        // this one in the journal.
        if (onEntered) onEntered();
    }
    std::function<void()> onEntered;
    std::string name_;
    std::vector<std::string>& journal_;
};

class BecameRunning : public EngineTest {
protected:
    // The optional out pointer gives the test the layer behind the scene, to run actions on it or
    // set its hook.
    std::shared_ptr<Scene> screen(const std::string& name, std::shared_ptr<JournalScreen>* out = nullptr) {
        auto layer = std::make_shared<JournalScreen>(name, journal);
        if (out) *out = layer;
        return Scene::wrap(layer);
    }
    std::vector<std::string> journal;
};

TEST_F(BecameRunning, EveryWayOfBecomingTheRunningScreenCallsItOnce) {
    // Outside a frame the change happens at once; inside one at its end. Both announce the new top.
    director().runWithScene(screen("village"));
    EXPECT_EQ(journal, (std::vector<std::string>{"village"})) << "first shown";
    director().pushScene(screen("shop"), Transition::fade(0.7));
    // Three frames are 0.05 s of the 0.7 s fade, so the pop comes while the transition is still
    // under way, and the village must still be announced just once.
    frames(3);
    director().popScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"village", "shop", "village"})) << "uncovered by a pop";

    // Asked for during a frame: the change and the call come after the frame.
    std::shared_ptr<JournalScreen> village;
    director().replaceScene(screen("village2", &village));
    // The delay of 0.1 s ends in the sixth frame. After five frames the journal still ends with
    // village2, and status follows when the sixth is complete.
    village->runAction(sequence(delay(0.1), call([this] { director().pushScene(screen("status")); })));
    frames(5);
    EXPECT_EQ(journal.back(), "village2");
    frames(1);
    EXPECT_EQ(journal.back(), "status");
    frames(10);
    EXPECT_EQ(journal.size(), 5u) << "nothing while the screens just run";

    // Popping the last scene ends the program and announces nothing.
    director().popScene();
    // The first pop uncovers village2, which makes the sixth entry. This one empties the stack, so
    // the count must stay at six.
    director().popScene();
    EXPECT_EQ(journal.back(), "village2");
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_TRUE(director().isEnding());
}

TEST_F(BecameRunning, AScreenMayChangeScenesFromTheCallItself) {
    // The village saves and may open a popup screen at once: the push follows the announcement in order.
    std::shared_ptr<JournalScreen> village;
    director().runWithScene(screen("village", &village));
    bool opened = false;
    // Set only after the village was first shown, so the hook first runs when the shop is popped.
    village->onEntered = [&] {
        // Without this guard the notice would be opened again each time the village returned to
        // the top, so it could never be left.
        if (!opened) {
            opened = true;
            director().pushScene(screen("notice"));
        }
    };
    director().pushScene(screen("shop"));
    director().popScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"village", "shop", "village", "notice"}));
    // The shop is gone, and the notice lies on top of the village.
    EXPECT_EQ(director().sceneStack().size(), 2u);
}

TEST_F(BecameRunning, ScreensPassedThroughInOneFrameAreNotTold) {
    // A run's stack built at once (village, selection, floor, fight) and the game over's three pops and a
    // push: only the screen on top at the end of the frame runs. A village told in passing would save and
    // start its music under the fight.
    std::shared_ptr<JournalScreen> bottom;
    director().runWithScene(screen("start", &bottom));
    bottom->runAction(call([this] {
        director().pushScene(screen("village"));
        director().pushScene(screen("select"));
        director().pushScene(screen("floor"));
        director().pushScene(screen("fight"));
    }));
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "fight"}));

    std::shared_ptr<JournalScreen> fight;
    director().pushScene(screen("fight2", &fight));
    fight->runAction(call([this] {
        director().popScene();
        director().popScene();
        director().popScene();
        director().pushScene(screen("game over"));
    }));
    frames(1);
    EXPECT_EQ(journal.back(), "game over");
    EXPECT_EQ(journal.size(), 4u) << "the floor and the selection under the fight were not told";
    EXPECT_EQ(director().sceneStack().size(), 4u);
}

class Lifecycle : public EngineTest {
protected:
    // Runs a script with a new runner on the fixture's director and keeps the error text for the
    // checks. The result is 0 when the script passes and 1 when a command fails. The name life.txt
    // is what error positions such as "life.txt:2" refer to.
    int run(const std::string& text) {
        platform::ScriptRunner runner(director(), *backend_);
        runner.setOutputDirectory(out);
        int rc = runner.runText(text, "life.txt");
        error = runner.error();
        return rc;
    }
    std::string out = (std::filesystem::path(enginetest::testAssetRoot()) / "life-out").string();
    std::string error;
};

TEST_F(Lifecycle, BackgroundStopsTheFramesAndPausesTheMusicUntilForeground) {
    Node* layer = runLayer();
    auto mover = Node::create();
    layer->addChild(mover);
    mover->runAction(moveBy(1, {60, 0}));
    soundManager().playBGMusic("dungeon.mp3");
    // The waits of 0.5 s and 0.25 s give 30 and 15 frames, and the mover gains one point in each.
    // The 2 s wait in the background would add 120 more if frames still ran there; the tap shows
    // that input is accepted without starting one.
    EXPECT_EQ(run("expect-music playing sfx/dungeon.mp3\nwait 0.5\nbackground\nexpect-music paused\n"
                  "wait 2\ntap 10 10\nforeground\nexpect-music playing sfx/dungeon.mp3\nwait 0.25\n"
                  "sounds life.txt\n"),
              0)
        << error;
    EXPECT_EQ(director().frameCount(), 30 + 15) << "no frames in the background";
    EXPECT_NEAR(mover->getPosition().x, 45, 1e-3);
    std::ifstream file(out + "/life.txt");
    std::stringstream text;
    text << file.rdbuf();
    // The pause and the resume are logged as events of their own, so the track goes on instead of
    // being started a second time.
    EXPECT_EQ(text.str(), "music sfx/dungeon.mp3 loop\npause sfx/dungeon.mp3\nresume sfx/dungeon.mp3\n");
    EXPECT_EQ(audio().startedLog().size(), 1u) << "pauses are not starts";
}

TEST_F(Lifecycle, TheMusicStatesAndTheirFailures) {
    runLayer();
    // None and Stopped differ: stopped music still has a path that can be asked for, while with
    // None there is no title at all.
    enum Music { None, Playing, Stopped };  // the title music before the script runs
    struct Case {
        Music before;
        const char* script;
        const char* mentions;  // null: the script passes
    };
    // The None rows come first because the "no music" text needs a run in which no title has been
    // played yet. Later rows repeat background and foreground, or call foreground without a
    // background, and the state must stay the same. The Stopped row checks that coming back does
    // not start music that was stopped before.
    const Case cases[] = {
        {None, "expect-music stopped\n", nullptr},
        {None, "expect-music playing\n", "life.txt:1: the music is stopped (no music), expected playing"},
        {None, "expect-music loud\n", "usage: expect-music playing|paused|stopped [PATH]"},
        {None, "expect-music\n", "usage: expect-music"},
        {None, "background now\n", "usage: background"},
        {Playing, "expect-music playing sfx/title.mp3\nforeground\nexpect-music playing\n", nullptr},
        {Playing, "expect-music playing sfx/other.mp3\n", "the music is sfx/title.mp3, expected sfx/other.mp3"},
        {Playing, "background\nbackground\nexpect-music paused sfx/title.mp3\nforeground\nforeground\n"
                  "expect-music playing\n",
         nullptr},
        {Playing, "background\nexpect-music playing\n",
         "life.txt:2: the music is paused (sfx/title.mp3), expected playing"},
        {Stopped, "background\nforeground\nexpect-music stopped sfx/title.mp3\n", nullptr},
    };
    for (const auto& c : cases) {
        if (c.before != None) soundManager().playBGMusic("title.mp3");
        if (c.before == Stopped) soundManager().stopBGMusic();
        std::string script = c.script;
        int rc = run(script);
        if (c.mentions == nullptr) {
            EXPECT_EQ(rc, 0) << c.script << " gave: " << error;
        } else {
            EXPECT_EQ(rc, 1) << c.script;
            // Only a part of the message is compared, so a row can name just the piece that
            // matters, such as the usage text.
            EXPECT_NE(error.find(c.mentions), std::string::npos) << c.script << " gave: " << error;
        }
        // A script may end in the background, as the one that fails on its second line does.
        // Coming back and stopping the music keeps that state out of the next row.
        director().enterForeground();
        soundManager().stopBGMusic();
    }
}

}  // namespace
