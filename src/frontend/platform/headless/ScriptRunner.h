#pragma once

#include <string>
#include <vector>

#include "frontend/engine/Vec2.h"

namespace engine {
class Director;
class Node;
}  // namespace engine

namespace platform {

class Backend;

// Runs a play script (see docs/scripts.md) against the running game, one line at a time, as a player would:
// taps, drags, typing, the back key, waiting, screenshots, scene dumps, the sound log and expectations.
// Coordinates are in the 480 × 320 design space, origin bottom left. Stops at the first line that cannot be
// done and says why, naming the line.
class ScriptRunner {
public:
    ScriptRunner(engine::Director& director, Backend& backend);

    // 0 when every line was done; otherwise 1 and error() names the line.
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& name);
    const std::string& error() const { return error_; }
    // Folder for relative output files (shot, dump, sounds); default the current directory.
    void setOutputDirectory(std::string dir) { outDir_ = std::move(dir); }

    // The node at a tag path ("34/35") below the running screen, or null with the reason.
    static engine::Node* findByPath(engine::Director& director, const std::string& path, std::string* why);

private:
    bool runLine(const std::string& line, std::string* why);
    void frame();
    void frames(int count);
    bool render();
    engine::Vec2 design(float x, float y) const;
    std::string outputPath(const std::string& file) const;
    std::string inputPath(const std::string& file) const;

    engine::Director& director_;
    Backend& backend_;
    std::string error_;
    std::string outDir_;
    std::string scriptDir_;
    bool drawn_ = false;
};

}  // namespace platform
