/*
 * Asks the X server for its extension names and looks for the direct-rendering ones, using
 * functions from the libX11 that SDL has already loaded. When the question cannot be put, because
 * the window is not on X11 or the library, a function or the list is missing, the answer is that
 * there is a GPU.
 */
#include "frontend/platform/sdl/DisplayGpu.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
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
using ListExtensions = char** (*)(Display*, int*);
using FreeExtensionList = int (*)(char**);

// Carries the list through the untyped context pointer to listed().
struct ExtensionNames {
    char** names;
    int count;
};

bool listed(const char* name, void* context) {
    auto* list = static_cast<ExtensionNames*>(context);
    for (int i = 0; i < list->count; ++i)
        if (std::strcmp(list->names[i], name) == 0) return true;
    return false;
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
    // RTLD_NOLOAD loads nothing: it returns a handle only if the library is in the process
    // already, and that handle still needs its dlclose.
    if (!x11) return true;
    // One round trip to the server for all its extension names.
    auto list = reinterpret_cast<ListExtensions>(dlsym(x11, "XListExtensions"));
    auto freeList = reinterpret_cast<FreeExtensionList>(dlsym(x11, "XFreeExtensionList"));
    bool gpu = true;
    if (list && freeList) {
        ExtensionNames names{nullptr, 0};
        names.names = list(info.info.x11.display, &names.count);
        if (names.names) {
            gpu = x11ExtensionsShowGpu(listed, &names);
            // Xlib allocated the list, so its own function must free it.
            freeList(names.names);
        }
    }
    dlclose(x11);
    return gpu;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform::display_gpu
