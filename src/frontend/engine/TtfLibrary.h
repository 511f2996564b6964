#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine {

// The functions of the TrueType library, which only the text field uses (the rest of the game writes
// with bitmap fonts). Where the build says so (MURKVALE_LOAD_TTF, Linux) the library is loaded the first
// time a text field draws instead of with the program: it brings FreeType, HarfBuzz and GLib, whose
// loading would delay the title.
struct TtfLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;

    // Loaded and initialised on the first call (and kept); null with the reason when it cannot be had.
    static const TtfLibrary* get(std::string* why = nullptr);
    // The library if it is loaded and running now, else null (never loads it).
    static const TtfLibrary* ifLoaded();
    // Ends the library if it was ever loaded and initialised (at the end of the program).
    static void quitIfLoaded();
};

}  // namespace engine
