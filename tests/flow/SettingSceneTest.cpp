/*
 * Opens the settings page over a headless screen, taps its buttons by tag and checks where a
 * setting must show up: the page's labels and pictures, the audio player's volumes, the battle
 * speed factor and settings.txt on disk. Tests that need a prepared folder fill it before building
 * the HeadlessScreen on it, because the page reads its values as it opens. openPage then drops the
 * remembered settings and pushes the page, and the small lookup helpers find nodes inside the
 * page's panel. The last tests cover the ways out of the page and the gears that lead to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/HeadlessScreen.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/GameSettings.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/flow/SettingScene.h"
#include "model/CUser.h"
#include "model/ModelBuilders.h"
#include "village/VillageScene.h"

namespace {

using flow_test::HeadlessScreen;

// A page pushed over the running screen, its fade done.
std::shared_ptr<SettingScene> openPage(HeadlessScreen& h) {
    // The settings live outside page and screen, so values left by an earlier test would show up
    // in this one. They must be dropped before create(), which is followed at once by checks on
    // the values shown.
    game_settings::forget();
    auto page = SettingScene::create();
    h.director().pushScene(engine::Scene::wrap(page));
    h.director().step();
    return page;
}

// Returns null when the panel has no such child, which the tests use to prove that no notice is
// shown. The panel itself must exist: its lookup is not checked.
engine::Node* panelChild(const std::shared_ptr<SettingScene>& page, int tag) {
    return page->getChildByTag(SettingScene::kPanelTag)->getChildByTag(tag);
}

// The buttons sit one level deeper than the labels, in a menu inside the panel. A missing menu, a
// missing tag and a node that is not a Button give null alike.
engine::Button* button(const std::shared_ptr<SettingScene>& page, int tag) {
    engine::Node* menu = panelChild(page, SettingScene::kMenuTag);
    return menu == nullptr ? nullptr : dynamic_cast<engine::Button*>(menu->getChildByTag(tag));
}

std::string labelOf(const std::shared_ptr<SettingScene>& page, int tag) {
    auto* label = dynamic_cast<engine::Label*>(panelChild(page, tag));
    return label == nullptr ? std::string("<none>") : label->getString();
}

// Counts log lines that contain the text, not occurrences: a line holding it twice still adds 1.
int countOf(const std::vector<std::string>& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST(SettingScene, OpensWithTheSavedSettingsAndAppliesThem) {
    flow_test::ScratchDir dir;
    // All three values differ from the defaults (100, 100, normal), so the checks below cannot
    // pass on a page that ignored the file.
    flow_test::writeFile(dir.file("settings.txt"), "music_volume=30\neffect_volume=60\nbattle_speed=fast\n");
    HeadlessScreen h(dir.str());
    auto page = openPage(h);
    EXPECT_EQ(labelOf(page, SettingScene::kMusicValueTag), "30%");
    EXPECT_EQ(labelOf(page, SettingScene::kEffectValueTag), "60%");
    EXPECT_EQ(button(page, SettingScene::kFastSpeedTag)->normalImagePath(),
              "Interface/Setting/speed_fast_selected.png");
    EXPECT_EQ(button(page, SettingScene::kNormalSpeedTag)->normalImagePath(), "Interface/Setting/speed_normal.png");
    EXPECT_EQ(h.director().audio().musicVolume(), 30);
    EXPECT_EQ(h.director().audio().effectVolume(), 60);
    EXPECT_EQ(game_settings::battleSpeedFactor(), 2.0);
    EXPECT_EQ(panelChild(page, SettingScene::kNoticeTag), nullptr);
}

// Each tap is heard at once and kept at once; a step past either end writes nothing.
TEST(SettingScene, TapsChangeTheAudioAndTheFileAtOnce) {
    // Each case starts from an empty folder, so from 100, 100 and normal, and gives the state
    // after its taps. A volume step is 10: effects down twice and up once go 100, 90, 80, 90.
    // Eleven music steps down reach 0 with the tenth, and the eleventh stays there. The written
    // flag tells whether settings.txt may exist at all; fast and back to normal ends on the
    // defaults but still writes, since each tap was a real change.
    const struct {
        const char* name;
        std::vector<int> taps;
        int music;
        int effect;
        const char* speed;
        bool written;
    } cases[] = {
        {"nothing", {}, 100, 100, "normal", false},
        {"louder at full", {SettingScene::kMusicUpTag, SettingScene::kEffectUpTag}, 100, 100, "normal", false},
        {"music down", {SettingScene::kMusicDownTag}, 90, 100, "normal", true},
        {"effects down twice, up once",
         {SettingScene::kEffectDownTag, SettingScene::kEffectDownTag, SettingScene::kEffectUpTag}, 100, 90, "normal",
         true},
        {"fast, then normal again", {SettingScene::kFastSpeedTag, SettingScene::kNormalSpeedTag}, 100, 100, "normal",
         true},
        {"fast", {SettingScene::kFastSpeedTag}, 100, 100, "fast", true},
        {"music to silence and one more",
         std::vector<int>(11, SettingScene::kMusicDownTag), 0, 100, "normal", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a settings.txt found below can only come from this case's
        // own taps.
        flow_test::ScratchDir dir;
        HeadlessScreen h(dir.str());
        auto page = openPage(h);
        for (int tag : c.taps) {
            h.tapNode(button(page, tag));
        }
        EXPECT_EQ(labelOf(page, SettingScene::kMusicValueTag), std::to_string(c.music) + "%");
        EXPECT_EQ(labelOf(page, SettingScene::kEffectValueTag), std::to_string(c.effect) + "%");
        EXPECT_EQ(h.director().audio().musicVolume(), c.music);
        EXPECT_EQ(h.director().audio().effectVolume(), c.effect);
        const bool fast = std::string(c.speed) == "fast";
        EXPECT_EQ(game_settings::battleSpeedFactor(), fast ? 2.0 : 1.0);
        EXPECT_EQ(button(page, SettingScene::kFastSpeedTag)->normalImagePath(),
                  fast ? "Interface/Setting/speed_fast_selected.png" : "Interface/Setting/speed_fast.png");
        const std::string file = dir.file("settings.txt");
        // ASSERT leaves the whole test when the file's presence is wrong, so the read below never
        // runs on a missing file.
        ASSERT_EQ(std::filesystem::exists(file), c.written);
        if (c.written) {
            // The whole content is compared, so untouched settings must be written too: one music
            // step down gives music_volume=90, effect_volume=100 and battle_speed=normal, in that
            // order.
            EXPECT_EQ(flow_test::readFile(file), "music_volume=" + std::to_string(c.music) + "\neffect_volume=" +
                                                     std::to_string(c.effect) + "\nbattle_speed=" + c.speed + "\n");
        }
        int effectTaps = 0;
        for (int tag : c.taps) {
            // The comparison adds 0 or 1, so music and speed taps do not count. In "louder at
            // full" the one effect tap still has to play the sample, although the volume stays at
            // 100 and nothing is written.
            effectTaps += tag == SettingScene::kEffectDownTag || tag == SettingScene::kEffectUpTag;
        }
        EXPECT_EQ(countOf(h.director().audio().startedLog(), SettingScene::kEffectSample), effectTaps)
            << "every effect step plays the sample at the new loudness";
    }
}

// A settings file that cannot be read is named on the page and left alone until the player changes
// something; then it is kept aside and replaced.
TEST(SettingScene, ADamagedFileIsNamedAndKeptUntilAChange) {
    flow_test::ScratchDir dir;
    const std::string damaged = "music_volume=40\neffect_volume=very loud\n";
    flow_test::writeFile(dir.file("settings.txt"), damaged);
    HeadlessScreen h(dir.str());
    auto page = openPage(h);
    EXPECT_EQ(labelOf(page, SettingScene::kNoticeTag), "Your settings could not be read: the defaults are used.");
    EXPECT_NE(labelOf(page, SettingScene::kNoticeDetailTag).find("settings.txt, line 2"), std::string::npos)
        << labelOf(page, SettingScene::kNoticeDetailTag);
    EXPECT_EQ(labelOf(page, SettingScene::kMusicValueTag), "40%") << "the sound lines still count";
    EXPECT_EQ(h.director().audio().musicVolume(), 40);
    // Leaving and opening again changes nothing on the disk.
    h.tapNode(button(page, SettingScene::kBackTag));
    h.wait(1);
    // Opened by hand and not through openPage, which would call forget(): here the page has to
    // show the notice again with the settings as they were left in memory.
    page = SettingScene::create();
    h.director().pushScene(engine::Scene::wrap(page));
    h.director().step();
    EXPECT_NE(panelChild(page, SettingScene::kNoticeTag), nullptr);
    // A step at the top still counts as a change: the player asked for settings that can be kept.
    h.tapNode(button(page, SettingScene::kEffectUpTag));
    EXPECT_EQ(panelChild(page, SettingScene::kNoticeTag), nullptr);
    // The old text survives byte for byte under the new name, while the fresh file carries over
    // the readable 40 and fills in 100 and normal.
    EXPECT_EQ(flow_test::readFile(dir.file("settings.txt.damaged")), damaged);
    EXPECT_EQ(flow_test::readFile(dir.file("settings.txt")), "music_volume=40\neffect_volume=100\nbattle_speed=normal\n");
}

TEST(SettingScene, AChangeThatCannotBeKeptSaysSoAndStillHolds) {
    flow_test::ScratchDir scratch;
    flow_test::writeFile(scratch.file("blocker"), "a file, not a folder");
    // A plain file stands where a parent folder would be needed, so the save folder cannot be made
    // and the write has to fail.
    HeadlessScreen h(scratch.file("blocker") + "/murkvale");
    auto page = openPage(h);
    h.tapNode(button(page, SettingScene::kMusicDownTag));
    EXPECT_EQ(labelOf(page, SettingScene::kNoticeTag),
              "Your settings could not be saved: they hold until you leave the game.");
    EXPECT_EQ(h.director().audio().musicVolume(), 90);
    EXPECT_EQ(labelOf(page, SettingScene::kMusicValueTag), "90%");
}

// The page takes every touch; Back and the back key return to the screen below, once.
TEST(SettingScene, BackAndTheBackKeyReturnToTheCaller) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "Back button");
        HeadlessScreen h;
        // Remembered before the page is pushed, to prove at the end that this very scene runs
        // again and not a new one like it.
        engine::Scene* below = h.director().getRunningScene();
        auto page = openPage(h);
        EXPECT_TRUE(page->isTouchHandling());
        h.tap(240, 300);  // nothing there
        ASSERT_EQ(h.director().sceneStack().size(), 2u);
        if (key) {
            // The second press comes before any time has passed for the first. If both counted,
            // the screen below would be popped as well and the stack would not end at 1.
            h.director().backKey();
            h.director().backKey();
        } else {
            h.tapNode(button(page, SettingScene::kBackTag));
            h.tapNode(button(page, SettingScene::kBackTag));
        }
        h.wait(1);
        EXPECT_EQ(h.director().getRunningScene(), below);
        EXPECT_EQ(h.director().sceneStack().size(), 1u);
    }
}

// The gear of the start screen and of the hub both open the page; the start screen's is refused once
// a game is starting.
TEST(SettingScene, TheGearsOfTheStartScreenAndTheHubOpenIt) {
    {
        HeadlessScreen h;
        auto login = LoginScene::create();
        h.director().replaceScene(engine::Scene::wrap(login));
        h.wait(1);
        engine::Node* gear = login->getChildByTag(LoginScene::kSettingsMenuTag)->getChildByTag(LoginScene::kSettingsTag);
        ASSERT_NE(gear, nullptr);
        h.tapNode(gear);
        h.wait(1);
        EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), "SettingScene");
        h.director().popScene();
        h.wait(1);
        // Called directly, without a tap on the menu, to bring up the name input.
        login->menuNewGameCallback(nullptr);
        ASSERT_TRUE(login->isNameInputShown());
        h.tapNode(gear);  // the name bar is only drawn over: the page still opens
        h.wait(1);
        EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), "SettingScene");
    }
    {
        flow_test::ScratchDir dir;
        // The saved game that Continue loads, in place before the screen is built on this folder.
        flow_test::writeFile(dir.file("user.dat"), "Bea7,3,4,120,250,240,250,200,2,0,6,7,5,9,4500,1\n0\n0");
        flow_test::writeFile(dir.file("userhascharactor.dat"), "0");
        flow_test::writeFile(dir.file("userhasitem.dat"), "0");
        HeadlessScreen h(dir.str());
        auto login = LoginScene::create();
        h.director().replaceScene(engine::Scene::wrap(login));
        h.wait(1);
        login->menuContinueCallback(nullptr);
        // Tapped right after Continue with no wait between, so the tap falls into the loading. The
        // short wait that follows checks the screen before the game has opened.
        h.tapNode(login->getChildByTag(LoginScene::kSettingsMenuTag)->getChildByTag(LoginScene::kSettingsTag));
        h.wait(0.2);
        EXPECT_STREQ(h.director().getRunningScene()->screen()->kindName(), "LoginScene") << "refused while loading";
    }
    {
        HeadlessScreen h;
        CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 3, Statpoint{5, 5, 5, 5});
        GameRefs refs;
        refs.user = &hero;
        auto hub = VillageScene::create(refs);
        h.director().pushScene(engine::Scene::wrap(hub));
        h.wait(1);
        engine::Node* gear = hub->getChildByTag(VillageScene::kSettingsMenuTag)->getChildByTag(VillageScene::kSettingsTag);
        ASSERT_NE(gear, nullptr);
        h.tapNode(gear);
        h.wait(1);
        ASSERT_STREQ(h.director().getRunningScene()->screen()->kindName(), "SettingScene");
        auto* background = dynamic_cast<engine::Sprite*>(
            h.director().getRunningScene()->screen()->getChildByTag(SettingScene::kBackgroundTag));
        ASSERT_NE(background, nullptr);
        // The page takes over the picture of the screen it was opened from, here the hub's.
        EXPECT_EQ(background->getImagePath(), VillageScene::kBackground);
    }
}

}  // namespace
