#include "frontend/platform/sdl/DisplayGpu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
bool listed(const char* name, void* context) { return static_cast<std::set<std::string>*>(context)->count(name) != 0; }
}  // namespace

// The window's canvas follows what the X server offers: direct rendering means a GPU driver, its absence
// (a virtual display) means OpenGL would be a software rasteriser.
TEST(DisplayGpu, X11ServersWithDirectRenderingHaveAGpu) {
    struct Case {
        const char* server;
        std::set<std::string> extensions;
        bool gpu;
    };
    const Case cases[] = {
        {"Xvfb", {"GLX", "Present", "RANDR", "MIT-SHM", "XInputExtension"}, false},
        {"a VNC server", {"GLX", "RENDER", "XTEST"}, false},
        {"Xorg with Mesa", {"GLX", "DRI2", "DRI3", "Present"}, true},
        {"Xwayland on a GPU", {"GLX", "DRI3", "Present"}, true},
        {"an older Xorg", {"GLX", "DRI2"}, true},
        {"Xorg with NVIDIA's driver", {"GLX", "NV-GLX", "NV-CONTROL"}, true},
        {"no extensions at all", {}, false},
    };
    for (const Case& c : cases) {
        std::set<std::string> extensions = c.extensions;
        EXPECT_EQ(platform::display_gpu::x11ExtensionsShowGpu(listed, &extensions), c.gpu) << c.server;
    }
}
