/*
 * Turns the command line into a ProgramOptions: parse walks the arguments from left to right,
 * writes each recognised option into the caller's struct and stops at the first bad one with a
 * message. Options that take a value fetch it through one shared helper, and numbers are
 * range-checked by parseInt before they are stored. resolvePaths is a separate, later step that
 * makes the file paths absolute, once any default path has been filled in.
 */
#include "app/ProgramOptions.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {
// Succeeds only when the whole string is a decimal number within min..max, both included;
// otherwise out keeps its old value. "12x" fails because strtoll stops at the x, before the
// terminator.
bool parseInt(const std::string& s, long long min, long long max, long long& out) {
    if (s.empty()) return false;
    // strtoll reports overflow through errno but does not clear it on success, so an old error
    // left there would reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}
}  // namespace

const char* ProgramOptions::usage() {
    return "usage: murkvale [--headless] [--script FILE] [--data-dir DIR] [--assets DIR] [--seed-time T]\n"
           "                [--window WxH] [--gpu | --software] [--demo] [--frames N] [--timing]\n"
           "                [--start-dungeon ID] [--start-combat DUNGEON_ID[,COUNT|,boss]]\n"
           "  --headless       no window and no audio device; fixed 1/60 s frames, sounds recorded\n"
           "  --script FILE    play the script (docs/scripts.md), then exit; non-zero on the first failed line\n"
           "  --data-dir DIR   where the profile and floor files are written\n"
           "                   (default $XDG_DATA_HOME/murkvale or ~/.local/share/murkvale)\n"
           "  --assets DIR     the packaged assets (default: the build's asset folder)\n"
           "  --seed-time T    the clock value the random generator is seeded from (replays a run)\n"
           "  --window WxH     window size in points (default 960x640)\n"
           "  --gpu            draw the window with the GPU canvas even where the display has no GPU\n"
           "                   (there OpenGL is a software rasteriser, slower than the software canvas)\n"
           "  --software       draw the window with the software canvas (the same pixels as headless),\n"
           "                   copied to the window's surface without OpenGL, instead of the GPU canvas\n"
           "  --demo           open the engine demo screen instead of the title\n"
           "  --frames N       headless without a script: run N frames (default 1), then exit\n"
           "  --timing         print the start-up time to the first drawn frame\n"
           "  --start-dungeon ID  load the saved hero and start a run of dungeon ID at floor 1, over the\n"
           "                   village and the dungeon selection (as choosing it there would)\n"
           "  --start-combat D a fight in dungeon D with the saved party (1..3 monsters, default 3, or the boss)\n";
}

// Fields not named on the command line keep the values out came with, and a repeated option
// overwrites the earlier one: --gpu --software ends as Software. On failure the options read
// before the bad one are already stored. error must not be null.
bool ProgramOptions::parse(const std::vector<std::string>& args, ProgramOptions& out, std::string* error) {
    auto value = [&](std::size_t& i, const std::string& name, std::string& v) {
        if (i + 1 >= args.size()) {
            *error = name + " needs a value";
            return false;
        }
        // The increment consumes the value, so the loop does not read it again as an option. It is
        // taken whatever it starts with, which lets --seed-time -5 through.
        v = args[++i];
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a == "--software") {
            out.windowCanvas = WindowCanvas::Software;
        } else if (a == "--gpu") {
            out.windowCanvas = WindowCanvas::Gpu;
        } else if (a == "--timing") {
            out.timing = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad option later in the line still fails and the help flag is
            // not reached.
            out.help = true;
        } else if (a == "--script") {
            if (!value(i, a, out.script)) return false;
        } else if (a == "--data-dir") {
            if (!value(i, a, out.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(i, a, out.assets)) return false;
        } else if (a == "--start-combat") {
            if (!value(i, a, out.startCombat)) return false;
        } else if (a == "--seed-time") {
            if (!value(i, a, v)) return false;
            if (!parseInt(v, -(1LL << 62), 1LL << 62, n)) {
                *error = "--seed-time needs a whole number of seconds, not \"" + v + "\"";
                return false;
            }
            // The optional tells a given 0 apart from no seed at all.
            out.seedTime = n;
        } else if (a == "--frames") {
            if (!value(i, a, v)) return false;
            // The upper bound fits an int, so the cast below loses nothing. Negative counts are
            // refused, which keeps the default -1 distinct from a given count.
            if (!parseInt(v, 0, 100000000, n)) {
                *error = "--frames needs a count, not \"" + v + "\"";
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (a == "--start-dungeon") {
            if (!value(i, a, v)) return false;
            if (!parseInt(v, 0, 1000000, n)) {
                *error = "--start-dungeon needs a dungeon id, not \"" + v + "\"";
                return false;
            }
            out.startDungeon = static_cast<int>(n);
        } else if (a == "--window") {
            if (!value(i, a, v)) return false;
            // The first x splits the text: 960x640 gives "960" and "640". With 960x640x2 the
            // second part is "640x2", which parseInt refuses.
            std::size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !parseInt(v.substr(0, x), 32, 8192, w) ||
                !parseInt(v.substr(x + 1), 32, 8192, h)) {
                *error = "--window needs WIDTHxHEIGHT between 32 and 8192, not \"" + v + "\"";
                return false;
            }
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
        } else {
            *error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}

void ProgramOptions::resolvePaths(const std::string& workingDirectory) {
    const std::filesystem::path base(workingDirectory);
    for (std::string* path : {&script, &dataDir, &assets}) {
        // An empty path stays empty; joining it would turn it into the working directory. From
        // /home/a, ../run.txt becomes /home/run.txt, worked out on the text alone without
        // following links on disk.
        if (!path->empty() && (*path)[0] != '/') *path = (base / *path).lexically_normal().string();
    }
}
