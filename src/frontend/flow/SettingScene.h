#pragma once

#include <memory>
#include <string>

#include "data/CFileResult.h"
#include "data/CGameSettings.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/ui/soundManager.h"

namespace engine {
class Button;
}

// The settings page, pushed over the start screen or the village hub: music volume and effect volume
// in steps of 10 %, battle speed normal or fast, and a back button. Every change is heard at once and
// written to "settings.txt" at once (game_settings::change), so leaving the page or the game losing
// the app loses nothing. A settings file that could not be read is named on the page until a change
// replaces it; a change that could not be written is named the same way.
//
// The page is drawn on the caller's background (stretched to the window) with its own panel scaled
// uniformly in the middle, so its text keeps its shape on any window.
class SettingScene : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 1;
    static constexpr int kPanelTag = 2;  // children below are the panel's
    static constexpr int kMenuTag = 10;  // the panel's buttons
    static constexpr int kMusicDownTag = 11;
    static constexpr int kMusicUpTag = 12;
    static constexpr int kEffectDownTag = 13;
    static constexpr int kEffectUpTag = 14;
    static constexpr int kNormalSpeedTag = 15;
    static constexpr int kFastSpeedTag = 16;
    static constexpr int kBackTag = 17;
    static constexpr int kMusicValueTag = 21;
    static constexpr int kEffectValueTag = 22;
    static constexpr int kNoticeTag = 30;  // a file that could not be read or written
    static constexpr int kNoticeDetailTag = 31;  // and 32: the file, line and reason over two lines
    static constexpr const char* kTitleBackground = "Interface/StartMenu/title_background.png";
    // The sound played when the effect volume changes, so the player hears the new loudness.
    static constexpr const char* kEffectSample = "Village/menu_touch.wav";

    // Over the start screen's background.
    static std::shared_ptr<engine::Scene> scene();
    // Over a caller's full-screen picture (its 480 x 320 lower-left part).
    static std::shared_ptr<engine::Scene> scene(const std::string& background);
    static std::shared_ptr<SettingScene> create(const std::string& background = kTitleBackground);

    void stepMusic(bool louder);
    void stepEffect(bool louder);
    void chooseSpeed(bool fast);
    void backCallback(engine::Button* sender);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;
    const char* kindName() const override { return "SettingScene"; }

private:
    SettingScene() = default;
    void build(const std::string& background);
    void drawButtons();
    void redrawValues();
    void showNotice(const std::string& line, const CFileResult& result);
    void clearNotice();
    void change(const CGameSettings& settings);

    soundManager sound_;
    bool leaving_ = false;
};
