#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of `murkvale` (docs/scripts.md lists the options).
struct ProgramOptions {
    bool headless = false;
    bool demo = false;
    // Which canvas draws the window: the GPU one where the display renders on a GPU (automatic), or
    // always the GPU one (--gpu), or always the software one (--software).
    enum class WindowCanvas { Automatic, Gpu, Software };
    WindowCanvas windowCanvas = WindowCanvas::Automatic;
    bool timing = false;
    bool help = false;
    std::string script;
    std::string dataDir;
    std::string assets;
    std::string startCombat;  // "DUNGEON_ID", "DUNGEON_ID,COUNT" or "DUNGEON_ID,boss": straight into a fight
    std::optional<std::int64_t> seedTime;
    int width = 960;
    int height = 640;
    int frames = -1;  // headless without a script: frames to run (default 1)
    int startDungeon = -1;  // --start-dungeon ID: floor 1 of that dungeon over the village; -1 the title

    // Parses argv; false with a message for the user on a bad command line.
    static bool parse(const std::vector<std::string>& args, ProgramOptions& out, std::string* error);
    static const char* usage();
    // Makes the script, data directory and asset folder absolute against workingDirectory, once at
    // start-up: asset paths are relative to the asset folder and the game's own files (a floor's tile
    // map) are absolute, so a relative data directory would be looked for inside the assets.
    void resolvePaths(const std::string& workingDirectory);
};
