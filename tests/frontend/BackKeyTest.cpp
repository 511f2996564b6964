// Which keys of the window are the device back key.

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/platform/sdl/SdlBackend.h"

namespace {

TEST(BackKey, EscapeAndTheAndroidBackKeyButNoOtherKey) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        bool back;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, true},      // an Android device's back key
        {SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK, true},      // only the key code reported
        {SDL_SCANCODE_AC_BACK, SDLK_UNKNOWN, true},      // only the scan code reported
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, false},  // deletes in the text field
        {SDL_SCANCODE_AC_FORWARD, SDLK_AC_FORWARD, false},
        {SDL_SCANCODE_Q, SDLK_q, false},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        key.scancode = c.scancode;
        key.sym = c.sym;
        EXPECT_EQ(platform::SdlBackend::isBackKey(key), c.back) << SDL_GetScancodeName(c.scancode);
    }
}

}  // namespace
