// Where the frame is shown in a resized window, and where a click there lands on the frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/platform/sdl/SdlBackend.h"

namespace {

using platform::SdlBackend;

TEST(WindowMouse, TheFrameKeepsItsShapeAndAClickLandsWhereItIsShown) {
    struct Case {
        const char* name;
        int windowW, windowH;
        SDL_Rect shown;
        // A click at the window's centre and at the shown frame's top-left corner, as frame points.
        engine::Vec2 centre, corner;
    };
    const engine::Size frame{960, 640};
    const Case cases[] = {
        {"the frame's own size", 960, 640, {0, 0, 960, 640}, {480, 320}, {0, 640}},
        {"doubled", 1920, 1280, {0, 0, 1920, 1280}, {480, 320}, {0, 640}},
        {"wider: bars left and right", 1400, 560, {280, 0, 840, 560}, {480, 320}, {0, 640}},
        {"taller: bars above and below", 960, 1000, {0, 180, 960, 640}, {480, 320}, {0, 640}},
        {"a phone's shape", 2400, 1080, {390, 0, 1620, 1080}, {480, 320}, {0, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Rect shown = SdlBackend::shownArea(static_cast<int>(frame.width), static_cast<int>(frame.height), c.windowW,
                                               c.windowH);
        EXPECT_EQ(shown.x, c.shown.x);
        EXPECT_EQ(shown.y, c.shown.y);
        EXPECT_EQ(shown.w, c.shown.w);
        EXPECT_EQ(shown.h, c.shown.h);
        engine::Vec2 centre = SdlBackend::toFrame(c.windowW / 2, c.windowH / 2, shown, frame);
        EXPECT_NEAR(centre.x, c.centre.x, 1.0f);
        EXPECT_NEAR(centre.y, c.centre.y, 1.0f);
        engine::Vec2 corner = SdlBackend::toFrame(shown.x, shown.y, shown, frame);
        EXPECT_NEAR(corner.x, c.corner.x, 0.01f);
        EXPECT_NEAR(corner.y, c.corner.y, 0.01f);
    }
}

TEST(WindowMouse, AClickOnABlackBarIsOutsideTheFrame) {
    const engine::Size frame{960, 640};
    SDL_Rect shown = SdlBackend::shownArea(960, 640, 1400, 560);
    engine::Vec2 left = SdlBackend::toFrame(100, 280, shown, frame);
    engine::Vec2 right = SdlBackend::toFrame(1300, 280, shown, frame);
    EXPECT_LT(left.x, 0.0f);
    EXPECT_GT(right.x, frame.width);
}

TEST(WindowMouse, ARendererHasMappedTheMouseAlreadyTheWindowSurfaceHasNot) {
    // A renderer with a logical size hands over mouse positions in frame points (y down), a bar's outside
    // 0..size; the window surface hands over window pixels, mapped through the letterbox.
    const engine::Size frame{960, 640};
    SDL_Rect byRenderer = SdlBackend::mouseArea(true, frame, 1400, 560);
    engine::Vec2 rendererCorner = SdlBackend::toFrame(0, 0, byRenderer, frame);
    engine::Vec2 rendererMiddle = SdlBackend::toFrame(480, 320, byRenderer, frame);
    EXPECT_NEAR(rendererCorner.x, 0.0f, 0.01f);
    EXPECT_NEAR(rendererCorner.y, 640.0f, 0.01f);
    EXPECT_NEAR(rendererMiddle.x, 480.0f, 0.01f);
    EXPECT_NEAR(rendererMiddle.y, 320.0f, 0.01f);

    SDL_Rect bySurface = SdlBackend::mouseArea(false, frame, 1400, 560);
    engine::Vec2 surfaceCorner = SdlBackend::toFrame(280, 0, bySurface, frame);
    engine::Vec2 surfaceMiddle = SdlBackend::toFrame(700, 280, bySurface, frame);
    EXPECT_NEAR(surfaceCorner.x, 0.0f, 0.01f);
    EXPECT_NEAR(surfaceCorner.y, 640.0f, 0.01f);
    EXPECT_NEAR(surfaceMiddle.x, 480.0f, 1.0f);
    EXPECT_NEAR(surfaceMiddle.y, 320.0f, 1.0f);
}

}  // namespace
