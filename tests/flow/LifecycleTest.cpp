/*
 * Runs the title scene on a headless screen and moves the director by hand, checking that the
 * background pauses music and stops frames, and that a touch or the back key leaves the scene. The
 * audio player, frame counter and scene stack are all reached through the director, so the checks
 * read its state after each event. Both tests step once after replaceScene before they look at
 * music or send input.
 */
#include <gtest/gtest.h>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/flow/IntroScene.h"

namespace {

using flow_test::HeadlessScreen;

TEST(Lifecycle, TitleMusicPausesInTheBackgroundAndResumesInTheForeground) {
    HeadlessScreen h;
    h.director().replaceScene(IntroScene::scene());
    h.director().step();
    engine::AudioPlayer& audio = h.director().audio();
    EXPECT_EQ(audio.currentMusic(), "sfx/Title/title.mp3");
    ASSERT_TRUE(audio.isMusicPlaying());
    ASSERT_FALSE(audio.isMusicPaused());

    h.director().enterBackground();
    EXPECT_TRUE(audio.isMusicPaused());
    const long frames = h.director().frameCount();
    h.director().step();
    EXPECT_EQ(h.director().frameCount(), frames);  // no frames while in the background

    h.director().enterForeground();
    EXPECT_FALSE(audio.isMusicPaused());
    EXPECT_TRUE(audio.isMusicPlaying());
    h.director().step();
    EXPECT_EQ(h.director().frameCount(), frames + 1);

    // The music started once: coming back does not start it over.
    int starts = 0;
    for (const std::string& line : audio.startedLog()) {
        // The comparison adds 0 or 1, so this counts the log lines naming the track; a restart on
        // resume would give 2.
        starts += line.find("title.mp3") != std::string::npos;
    }
    EXPECT_EQ(starts, 1);
}

}  // namespace

namespace {

TEST(IntroScene, ATouchOpensTheStartScreenOnceAndTheBackKeyEndsTheGame) {
    {
        HeadlessScreen h;
        h.director().replaceScene(IntroScene::scene());
        h.director().step();
        h.tap(240, 160);
        h.tap(240, 160);  // the start screen takes this one
        // A stack of one shows that the start screen replaced the intro instead of being pushed on
        // top of it.
        ASSERT_EQ(h.director().sceneStack().size(), 1u);
        EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), "LoginScene");
        EXPECT_FALSE(h.director().isEnding());
    }
    {
        HeadlessScreen h;
        h.director().replaceScene(IntroScene::scene());
        h.director().step();
        h.director().backKey();
        EXPECT_TRUE(h.director().isEnding());
    }
}

}  // namespace
