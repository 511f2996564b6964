/*
 * Builds the settings page and turns each tap into a stored change. build stacks background, veil
 * and panel; the step and choose methods copy the current settings, alter one value and hand the
 * copy to change, which writes it and redraws values, buttons and notice. The page keeps no
 * settings of its own and reads them from game_settings::current() each time. leaving_ is set on
 * the way out and makes the tap handlers do nothing. build has to run first, since the other
 * methods fetch the panel by its tag and count on finding it.
 */
#include "frontend/flow/SettingScene.h"

#include <algorithm>

#include "data/CGameSettings.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/FlowLayout.h"
#include "frontend/flow/FlowWidgets.h"
#include "frontend/flow/GameSettings.h"

namespace {

constexpr const char* kFolder = "Interface/Setting/";
// These positions are in the panel picture's own pixels; the panel's scale carries them to the
// window.
constexpr float kNameX = 84;  // left edge of the row names
constexpr float kMusicY = 212;
constexpr float kEffectY = 178;
constexpr float kSpeedY = 144;
constexpr float kDownX = 262;
// Halfway between the two step buttons, 56 pixels from each.
constexpr float kValueX = 318;
constexpr float kUpX = 374;
constexpr float kNormalX = 284;
constexpr float kFastX = 360;
constexpr float kNoticeY = 114;
constexpr float kDetailY = 102;
constexpr float kBackY = 70;
constexpr float kDetailLineStep = 11;
// clearNotice walks the same number of tags, so raising this also takes up more tags after
// kNoticeDetailTag.
constexpr std::size_t kMaxDetailLines = 2;
constexpr float kNoticeWidth = 330;  // inside the panel's face
constexpr std::size_t kDetailLength = 64;

std::string picture(const std::string& stem, bool selected) {
    // For example "step_up" with selected set gives "Interface/Setting/step_up_selected.png".
    return std::string(kFolder) + stem + (selected ? "_selected" : "") + ".png";
}

std::string percent(int volume) { return std::to_string(volume) + "%"; }

std::shared_ptr<engine::Label> label(const std::string& text, const char* font, float x, float y) {
    auto l = engine::Label::create(text, font);
    l->setPosition(x, y);
    return l;
}

}  // namespace

std::shared_ptr<engine::Scene> SettingScene::scene() { return scene(kTitleBackground); }

std::shared_ptr<engine::Scene> SettingScene::scene(const std::string& background) {
    return engine::Scene::wrap(create(background));
}

std::shared_ptr<SettingScene> SettingScene::create(const std::string& background) {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<SettingScene> layer(new SettingScene());
    layer->build(background);
    return layer;
}

void SettingScene::build(const std::string& background) {
    setTouchHandling(0, true);
    setBackKeyEnabled(true);
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();

    auto back = engine::Sprite::create(background, engine::Rect(0, 0, 480, 320));
    flow_layout::fillWindow(*back);
    addChild(back, 0, kBackgroundTag);

    // A veil over the whole window, then the panel at one scale so that the text is never stretched.
    auto veil = engine::Sprite::create("Interface/Popup/popup_background.png", engine::Rect(0, 0, 60, 40));
    // The 60 x 40 piece is stretched to the window: a 480 x 320 window gives a scale of 8 both
    // ways. Uneven stretching does not matter here, as the veil carries no text.
    veil->setScale(window.width / 60, window.height / 40);
    veil->setPosition(window.width / 2, window.height / 2);
    addChild(veil, 1);
    auto panel = engine::Sprite::create(std::string(kFolder) + "setting_background.png");
    panel->setScale(director.screenScale());
    panel->setPosition(window.width / 2, window.height / 2);
    addChild(panel, 2, kPanelTag);

    const std::pair<const char*, float> rows[] = {{"Music", kMusicY}, {"Effects", kEffectY}, {"Battle speed", kSpeedY}};
    for (const auto& [name, y] : rows) {
        auto l = label(name, "Font/20px.fnt", kNameX, y);
        // Anchored at the left edge, so that names of different length start on one line at
        // kNameX.
        l->setAnchorPoint({0, 0.5f});
        l->setColor({232, 222, 194});
        panel->addChild(l, 1);
    }
    // The blank is a placeholder. Both value labels must exist under their tags before
    // redrawValues looks for them below.
    panel->addChild(label(" ", "Font/20px.fnt", kValueX, kMusicY), 1, kMusicValueTag);
    panel->addChild(label(" ", "Font/20px.fnt", kValueX, kEffectY), 1, kEffectValueTag);

    drawButtons();
    redrawValues();
    // A problem from reading the file is shown as soon as the page opens, so the panel must
    // already be in place.
    const CFileResult& problem = game_settings::loadProblem();
    if (!problem.isOk()) {
        showNotice("Your settings could not be read: the defaults are used.", problem);
    }
}

void SettingScene::drawButtons() {
    engine::Node* panel = getChildByTag(kPanelTag);
    // A button's pictures are fixed when it is created, so a new battle speed needs a new menu;
    // the old one goes first to keep the tag unique.
    panel->removeChildByTag(kMenuTag);
    const bool fast = game_settings::current().getBattleSpeed() == BattleSpeed::Fast;
    auto menu = engine::Menu::create();
    // add borrows the local menu by reference and is used only in this method. The callbacks given
    // to it outlive the call and therefore capture just this.
    auto add = [&](const std::string& stem, bool chosen, float x, float y, int tag, engine::Button::Callback cb) {
        // The chosen battle speed shows pressed in.
        auto button = engine::Button::create(picture(stem, chosen), picture(stem, true), std::move(cb));
        button->setPosition(x, y);
        menu->addChild(button, 0, tag);
    };
    add("step_down", false, kDownX, kMusicY, kMusicDownTag, [this](engine::Button*) { stepMusic(false); });
    add("step_up", false, kUpX, kMusicY, kMusicUpTag, [this](engine::Button*) { stepMusic(true); });
    add("step_down", false, kDownX, kEffectY, kEffectDownTag, [this](engine::Button*) { stepEffect(false); });
    add("step_up", false, kUpX, kEffectY, kEffectUpTag, [this](engine::Button*) { stepEffect(true); });
    add("speed_normal", !fast, kNormalX, kSpeedY, kNormalSpeedTag, [this](engine::Button*) { chooseSpeed(false); });
    add("speed_fast", fast, kFastX, kSpeedY, kFastSpeedTag, [this](engine::Button*) { chooseSpeed(true); });
    add("back_button", false, 240, kBackY, kBackTag, [this](engine::Button* b) { backCallback(b); });
    panel->addChild(menu, 2, kMenuTag);
}

void SettingScene::redrawValues() {
    engine::Node* panel = getChildByTag(kPanelTag);
    const CGameSettings& settings = game_settings::current();
    // A missing child or one that is not a label gives null, and that row is left as it is.
    if (auto* music = dynamic_cast<engine::Label*>(panel->getChildByTag(kMusicValueTag))) {
        music->setString(percent(settings.getMusicVolume()));
    }
    if (auto* effect = dynamic_cast<engine::Label*>(panel->getChildByTag(kEffectValueTag))) {
        effect->setString(percent(settings.getEffectVolume()));
    }
}

void SettingScene::showNotice(const std::string& line, const CFileResult& result) {
    // The old notice may have had more detail lines than the new one, so all of it goes before
    // anything is added.
    clearNotice();
    engine::Node* panel = getChildByTag(kPanelTag);
    auto notice = label(line, "Font/10px.fnt", 240, kNoticeY);
    notice->setColor({236, 92, 76});
    flow_widgets::fitWidth(*notice, kNoticeWidth);
    panel->addChild(notice, 1, kNoticeTag);
    std::vector<std::string> detail = flow_widgets::wrapText("Details: " + result.describe(), kDetailLength);
    // The minimum matters: a plain resize to 2 would pad a one-line description with an empty
    // second label.
    detail.resize(std::min(detail.size(), kMaxDetailLines));
    float y = kDetailY;
    for (std::size_t i = 0; i < detail.size(); ++i) {
        auto detailLabel = label(detail[i], "Font/10px.fnt", 240, y);
        detailLabel->setColor({190, 190, 170});
        flow_widgets::fitWidth(*detailLabel, kNoticeWidth);
        // Each line gets its own tag, 31 and then 32, so that clearNotice can find it.
        panel->addChild(detailLabel, 1, kNoticeDetailTag + static_cast<int>(i));
        y -= kDetailLineStep;
    }
}

void SettingScene::clearNotice() {
    engine::Node* panel = getChildByTag(kPanelTag);
    panel->removeChildByTag(kNoticeTag);
    for (std::size_t i = 0; i < kMaxDetailLines; ++i) {
        panel->removeChildByTag(kNoticeDetailTag + static_cast<int>(i));
    }
}

void SettingScene::change(const CGameSettings& settings) {
    // Equal settings are still written while the file counts as unreadable: pressing - at 0 % then
    // replaces the bad file and can clear its notice.
    if (settings == game_settings::current() && game_settings::loadProblem().isOk()) {
        return;  // a - at 0 % or + at 100 %: nothing to write
    }
    const CFileResult saved = game_settings::change(settings);
    // Redrawn whether or not the write succeeded, because after a failed write the new values
    // still hold in memory.
    redrawValues();
    drawButtons();
    if (saved.isOk()) {
        // This also takes away a notice from loading, since the file has now been replaced.
        clearNotice();
    } else {
        showNotice("Your settings could not be saved: they hold until you leave the game.", saved);
    }
}

void SettingScene::stepMusic(bool louder) {
    // Taps that arrive during the fade out change nothing.
    if (leaving_) return;
    CGameSettings settings = game_settings::current();
    const int now = settings.getMusicVolume();
    // Steps from the current value, for example 50 to 60 when louder; at either end the value
    // stays the same and change has nothing to write.
    settings.setMusicVolume(louder ? CGameSettings::louder(now) : CGameSettings::quieter(now));
    change(settings);
}

void SettingScene::stepEffect(bool louder) {
    if (leaving_) return;
    CGameSettings settings = game_settings::current();
    const int now = settings.getEffectVolume();
    settings.setEffectVolume(louder ? CGameSettings::louder(now) : CGameSettings::quieter(now));
    change(settings);
    // Played after change, so that it sounds at the new volume. It also plays when the volume was
    // already at its end.
    sound_.playSFX(kEffectSample);
}

void SettingScene::chooseSpeed(bool fast) {
    if (leaving_) return;
    CGameSettings settings = game_settings::current();
    // Choosing the speed that is already set leaves the copy equal to the current settings, which
    // change normally skips.
    settings.setBattleSpeed(fast ? BattleSpeed::Fast : BattleSpeed::Normal);
    change(settings);
}

void SettingScene::backCallback(engine::Button*) {
    // leaving_ stops a second pop from a double tap. A tap refused because of a running transition
    // leaves it unset, so Back works again afterwards.
    if (leaving_ || engine::Director::get().isInTransition()) {
        return;
    }
    leaving_ = true;
    engine::Director::get().popScene(engine::Transition::fade(0.3));
}

// Claims every touch wherever it falls, including those that miss the buttons.
bool SettingScene::onTouchBegan(const engine::Touch&) { return true; }

// The back key takes the same guarded way out as the button; backCallback does not use its sender,
// so null will do.
void SettingScene::onBackKey() { backCallback(nullptr); }
