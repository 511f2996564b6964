/*
 * Builds the title picture with a blinking label over it, starts the title music and waits for a
 * touch. create() constructs the layer and then runs build(), and scene() wraps the result for the
 * director. The touch acts when it ends, and leaving_ makes sure that the start screen is asked
 * for once.
 */
#include "frontend/flow/IntroScene.h"

#include "frontend/engine/FadeTo.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/RepeatForever.h"
#include "frontend/engine/Sequence.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/FlowLayout.h"
#include "frontend/flow/GameSettings.h"
#include "frontend/flow/LoginScene.h"
#include "frontend/ui/soundManager.h"

std::shared_ptr<engine::Scene> IntroScene::scene() { return engine::Scene::wrap(create()); }

std::shared_ptr<IntroScene> IntroScene::create() {
    auto layer = std::make_shared<IntroScene>();
    layer->build();
    return layer;
}

void IntroScene::build() {
    setTouchHandling(0, true);
    setBackKeyEnabled(true);

    auto title = engine::Sprite::create("Interface/Intro/title.png");
    flow_layout::fillWindow(*title);
    addChild(title, 0, kTitleTag);

    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    auto label = engine::Label::create("touch to start", "Font/20px.fnt");
    label->setScale(director.screenScale());
    // Centred, one fifth of the way up: in a window 320 high the label stands at y = 64.
    label->setPosition(window.width / 2, window.height / 5);
    label->setColor({255, 100, 0});
    // A slow blink: out in 0.5 s, back in 1 s, forever.
    label->runAction(
        std::make_shared<engine::RepeatForever>(std::make_shared<engine::Sequence>(std::vector<engine::ActionPtr>{
            std::make_shared<engine::FadeTo>(0.5, 0), std::make_shared<engine::FadeTo>(1.0, 255)})));
    addChild(label, 1, kTouchLabelTag);

    game_settings::applyToAudio();  // the player's volumes before the first sound
    // The title theme plays on through the start screen, the class choice and the tutorial.
    soundManager(kTitleMusic).playBGMusic(kTitleMusic);
}

// True for a touch anywhere on the screen; the change of scene waits for onTouchEnded().
bool IntroScene::onTouchBegan(const engine::Touch&) { return true; }

void IntroScene::onTouchEnded(const engine::Touch&) {
    if (leaving_) {
        return;
    }
    // Set before the replacement is asked for, so a second finger lifted meanwhile does not create
    // another LoginScene.
    leaving_ = true;
    engine::Director::get().replaceScene(LoginScene::scene());
}

void IntroScene::onBackKey() { engine::Director::get().end(); }
