// The screen scale at the window sizes players have: the 480 x 320 layout drawn at it fits the window
// whole and fills it along one side, so layouts centred at that scale never run off an edge.

#include <cmath>

#include "EngineFixture.h"

using enginetest::EngineTest;

namespace {

struct Window {
    float width, height;
    float scale;  // expected
};

class ScreenScale : public EngineTest, public ::testing::WithParamInterface<Window> {
protected:
    ScreenScale() : EngineTest({GetParam().width, GetParam().height}) {}
};

TEST_P(ScreenScale, TheLayoutFitsWholeAndFillsOneSide) {
    const Window w = GetParam();
    const float s = director().screenScale();
    EXPECT_FLOAT_EQ(s, w.scale);
    EXPECT_LE(480 * s, w.width + 0.01f) << "the layout runs off the sides";
    EXPECT_LE(320 * s, w.height + 0.01f) << "the layout runs off the top and bottom";
    EXPECT_TRUE(std::abs(480 * s - w.width) < 0.01f || std::abs(320 * s - w.height) < 0.01f)
        << "the layout fills neither side";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenScale,
                         ::testing::Values(Window{480, 320, 1}, Window{960, 640, 2}, Window{1920, 1080, 3.375f},
                                           Window{2400, 1080, 3.375f},  // a phone: the height limits
                                           Window{1024, 768, 1024.0f / 480},  // a 4:3 tablet: the width limits
                                           Window{320, 480, 320.0f / 480}));  // held upright

}  // namespace
