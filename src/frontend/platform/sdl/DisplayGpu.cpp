#include "frontend/platform/sdl/DisplayGpu.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define MURKVALE_DISPLAY_GPU_X11 1
#endif

namespace platform::display_gpu {

bool x11ExtensionsShowGpu(bool (*hasExtension)(const char* name, void* context), void* context) {
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"})
        if (hasExtension(name, context)) return true;
    return false;
}

#ifdef MURKVALE_DISPLAY_GPU_X11
namespace {
using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);

struct X11Query {
    Display* display;
    QueryExtension query;
};

bool hasX11Extension(const char* name, void* context) {
    auto* x = static_cast<X11Query*>(context);
    int opcode = 0, event = 0, error = 0;
    return x->query(x->display, name, &opcode, &event, &error) != 0;
}
}  // namespace
#endif

bool rendersOnGpu(SDL_Window* window) {
#ifdef MURKVALE_DISPLAY_GPU_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has loaded libX11 itself (Debian's SDL loads it at run time), so it is looked up, not linked.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return true;
    auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    bool gpu = true;
    if (query) {
        X11Query x{info.info.x11.display, query};
        gpu = x11ExtensionsShowGpu(hasX11Extension, &x);
    }
    dlclose(x11);
    return gpu;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform::display_gpu
