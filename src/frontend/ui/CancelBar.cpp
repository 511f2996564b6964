/*
 * Builds a one-button menu that starts 35 scaled pixels to the left and fully transparent, then
 * slides and fades into place.
 */
#include "frontend/ui/CancelBar.h"

#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Menu.h"

void cancel_bar::draw(engine::Node* screen, const char* image, const char* selectedImage, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Button::Callback onTouch) {
    const float s = engine::Director::get().screenScale();
    auto button = engine::Button::create(image, selectedImage, engine::Rect(0, 0, 35, 40), std::move(onTouch));
    button->setAnchorPoint(anchor);
    button->setScale(s);
    button->setPosition(position.x, position.y);
    auto menu = engine::Menu::create();
    menu->addChild(button, 0, kTag);
    // The button keeps its own place inside the menu, so moving the menu alone carries it in: at
    // scale 2 from -70 to 0.
    menu->setPosition(-35 * s, 0);
    menu->setOpacity(0);
    menu->runAction(engine::together(engine::moveTo(kSlideSeconds, {0, 0}), engine::fadeIn(kSlideSeconds)));
    screen->addChild(menu, 5, kTag);
}
