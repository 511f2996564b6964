/*
 * Fills one process-wide table of SDL_ttf function pointers on first demand and hands it out only
 * if loading and starting succeeded. The outcome is remembered, good or bad, so a failed attempt
 * is not repeated until quitIfLoaded clears the state. ifLoaded and quitIfLoaded read that same
 * state without loading anything.
 */
#include "frontend/engine/TtfLibrary.h"

#include <type_traits>

#if defined(MURKVALE_LOAD_TTF)
#include <dlfcn.h>
#endif

namespace engine {

namespace {
struct Loaded {
    TtfLibrary lib;
    bool tried = false;
    bool ok = false;
    std::string failure;
};

Loaded& loaded() {
    static Loaded state;
    return state;
}
}  // namespace

const TtfLibrary* TtfLibrary::get(std::string* why) {
    Loaded& l = loaded();
    if (!l.tried) {
        l.tried = true;
#if defined(MURKVALE_LOAD_TTF)
        void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        l.ok = handle != nullptr;
        if (!l.ok) l.failure = dlerror();
        // After one missing symbol ok is false and the later calls return at once, so failure
        // names the first function not found.
        auto load = [&](auto& fn, const char* name) {
            if (!l.ok) return;
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            if (!fn) {
                l.ok = false;
                l.failure = std::string("the TrueType library has no ") + name;
            }
        };
#define MV_TTF_FN(name) load(l.lib.name, "TTF_" #name)
#else
        l.ok = true;
#define MV_TTF_FN(name) l.lib.name = &TTF_##name
#endif
        MV_TTF_FN(Init);
        MV_TTF_FN(WasInit);
        MV_TTF_FN(Quit);
        MV_TTF_FN(OpenFont);
        MV_TTF_FN(CloseFont);
        MV_TTF_FN(FontHeight);
        MV_TTF_FN(RenderUTF8_Blended);
#undef MV_TTF_FN
        // Init runs only when WasInit reports zero, so a library already started is not started
        // twice.
        if (l.ok && !l.lib.WasInit() && l.lib.Init() != 0) {
            l.ok = false;
            l.failure = "the TrueType library did not start";
        }
    }
    if (!l.ok && why) *why = l.failure;
    return l.ok ? &l.lib : nullptr;
}

const TtfLibrary* TtfLibrary::ifLoaded() {
    Loaded& l = loaded();
    // ok is tested first because the pointers may still be null until a load succeeds.
    return l.ok && l.lib.WasInit() ? &l.lib : nullptr;
}

void TtfLibrary::quitIfLoaded() {
    Loaded& l = loaded();
    if (l.ok && l.lib.WasInit()) l.lib.Quit();
    // A later use (another back end in the same process, as tests make) starts it again.
    l.tried = false;
    l.ok = false;
}

}  // namespace engine
