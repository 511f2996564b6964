/*
 * Plays a text script against the game: runFile reads it, runText walks its lines and runLine
 * carries out one command. Touches and typed text go to the director and are followed by frame(),
 * so game time advances by fixed steps rather than by the clock. Checks read the director's state
 * and pass a reason back through `why`, which runText turns into error_ with the line number. The
 * flag drawn_ tells render() whether the current step has a picture, since a headless frame()
 * steps without drawing.
 */
#include "frontend/platform/headless/ScriptRunner.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Utf8Text.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/AudioPlayer.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/PngFile.h"
#include "frontend/engine/Scene.h"
#include "frontend/engine/SceneDump.h"
#include "frontend/platform/Backend.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// One step of a script (a wait, a drag) lasts at most an hour of game time: a typo such as "wait 1e12" in a
// bug report fails at its line instead of running for ever.
constexpr float kMaxStepSeconds = 3600;

// Accepts a string only if strtof consumes it whole and the value is finite: "1.5" passes, while
// "1.5x", "", "inf" and "1e99" (which overflows to infinity) do not.
bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// Inner blanks stay: " a b \r" gives "a b". Text of nothing but blanks is tested first, because
// substr throws when it starts at npos.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "\n" in an expected text stands for a line break, "\\" for a backslash.
std::string unescape(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An unknown pair such as "\t" and a lone backslash at the end fall through and stay as
        // written.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[i + 1];
            if (n == 'n') { r += '\n'; ++i; continue; }
            if (n == '\\') { r += '\\'; ++i; continue; }
        }
        r += s[i];
    }
    return r;
}

// The line of a `type` step without its indentation and carriage return, blanks kept.
std::string typedLine(const std::string& line) {
    std::size_t b = line.find_first_not_of(" \t");
    std::size_t e = line.size();
    // At most one carriage return is dropped and blanks before it stay, so "  type a \r" gives
    // "type a " with its last blank.
    if (e > 0 && line[e - 1] == '\r') --e;
    return b == std::string::npos || b >= e ? std::string() : line.substr(b, e - b);
}

// Returns -1 for a character that is no hex digit; typedText relies on that to refuse "\xG1".
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text of a `type` step: "\xHH" is the byte HH (a blank an editor cannot strip, or a byte that
// is not UTF-8), "\\" a backslash; everything else as written.
bool typedText(const std::string& s, std::string& out, std::string* why) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        // The size test comes first so that both digits are in range. "\x41" gives 4 * 16 + 1 =
        // 65, and i moves 3 on top of the loop's own step.
        if (i + 3 < s.size() && s[i + 1] == 'x' && hexDigit(s[i + 2]) >= 0 && hexDigit(s[i + 3]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 2]) * 16 + hexDigit(s[i + 3]));
            i += 3;
            continue;
        }
        *why = "a backslash in type TEXT starts \\xHH or \\\\ (at character " + std::to_string(i + 1) + ")";
        return false;
    }
    return true;
}

// Shows line breaks as "\n", so that a mismatch message stays on one line and reads like the
// script's own notation.
std::string visibleText(const std::string& s) {
    std::string r;
    for (char c : s) r += c == '\n' ? std::string("\\n") : std::string(1, c);
    return r;
}

// Creates missing parent folders first. An error there is not reported by itself: ec only keeps it
// from throwing, and the file that then cannot be opened gives the reason.
bool writeFile(const std::string& path, const std::string& text, std::string* why) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::ofstream out(path);
    out << text;
    if (!out) {
        *why = "cannot write " + path;
        return false;
    }
    return true;
}
}  // namespace

ScriptRunner::ScriptRunner(engine::Director& director, Backend& backend) : director_(director), backend_(backend) {}

// Scripts give design coordinates, but the director takes touches in window coordinates, so
// commands with X and Y go through here.
engine::Vec2 ScriptRunner::design(float x, float y) const { return director_.designToWindow({x, y}); }

// Absolute paths pass unchanged. With the output folder "out", "a/b.png" becomes "out/a/b.png".
std::string ScriptRunner::outputPath(const std::string& file) const {
    if (file.empty() || file[0] == '/' || outDir_.empty()) return file;
    return outDir_ + "/" + file;
}

// Stored files are looked up beside the script, not in the output folder. runFile sets scriptDir_,
// so a script given straight to runText, with no runFile before it, uses the path as it stands.
std::string ScriptRunner::inputPath(const std::string& file) const {
    if (file.empty() || file[0] == '/' || scriptDir_.empty()) return file;
    return scriptDir_ + "/" + file;
}

// Advances the game by one fixed step after handling window events. The old picture is out of date
// from then on, so drawn_ is cleared; with a window the new one is drawn at once, while headless
// drawing waits for render().
void ScriptRunner::frame() {
    backend_.pumpEvents(director_);
    director_.step(engine::Director::kFrameSeconds);
    drawn_ = false;
    if (!backend_.isHeadless()) {
        director_.draw();
        backend_.present();
        drawn_ = true;
    }
}

// Stops early once the game is ending, so a long wait does not go on stepping a finished game.
void ScriptRunner::frames(int count) {
    for (int i = 0; i < count && !director_.isEnding(); ++i) frame();
}

// Draws only if the last step has no picture yet, so two shots in a row draw once.
bool ScriptRunner::render() {
    if (!drawn_) director_.draw();
    drawn_ = true;
    return true;
}

// Each number is searched among the descendants of the node found before it, not just its
// children: "34/35" finds 34 anywhere below the screen, then 35 anywhere below 34. Null comes with
// *why filled in, so `why` must not be null.
engine::Node* ScriptRunner::findByPath(engine::Director& director, const std::string& path, std::string* why) {
    engine::Scene* scene = director.getRunningScene();
    if (!scene) {
        *why = "no screen is running";
        return nullptr;
    }
    engine::Node* at = scene->screen();
    std::stringstream parts(path);
    std::string part, walked;
    while (std::getline(parts, part, '/')) {
        char* end = nullptr;
        long tag = std::strtol(part.c_str(), &end, 10);
        // strtol also stops at the terminator for an empty part, so "34//35" is refused only
        // thanks to the empty test.
        if (part.empty() || *end != '\0') {
            *why = "\"" + part + "\" in the tag path \"" + path + "\" is not a number";
            return nullptr;
        }
        engine::Node* next = at->findDescendantByTag(static_cast<int>(tag));
        if (!next) {
            *why = "no node with tag " + part + (walked.empty() ? " below the running screen" : " below " + walked) +
                   " (path " + path + ")";
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + part;
        at = next;
    }
    // An empty path gives the loop no part at all; without this test the screen itself would be
    // returned.
    if (walked.empty()) {
        *why = "an empty tag path";
        return nullptr;
    }
    return at;
}

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = path + ": cannot read the script";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Set before the lines run, because compare-shot resolves its stored picture against it.
    scriptDir_ = fs::path(path).parent_path().string();
    return runText(text.str(), path);
}

int ScriptRunner::runText(const std::string& text, const std::string& name) {
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in the message matches the one an
        // editor shows.
        ++number;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // `type` takes its text verbatim: only the indentation and a line's carriage return go.
        if (std::string raw = typedLine(line); raw.rfind("type ", 0) == 0) t = raw;
        std::string why;
        auto earlier = director_.takeAssetErrors();  // from the start-up or the previous line's frames
        // An asset error left from before stops the script before the line is carried out, even if
        // the line itself would succeed. When runLine is reached, `why` is still empty, which the
        // `type` command depends on.
        if (!earlier.empty()) why = earlier.front();
        else if (director_.isEnding()) why = "the game has already ended";
        else if (!runLine(t, &why)) {
            // why is set by runLine
        } else {
            // A line that worked still fails if its own frames left an asset error.
            auto missing = director_.takeAssetErrors();
            if (missing.empty()) continue;
            why = missing.front();
        }
        error_ = name + ":" + std::to_string(number) + ": " + why + "\n    " + t;
        return 1;
    }
    return 0;
}

// Splits the line into the command, the trimmed rest and the rest's words. Commands with free text
// use `rest`, which keeps the blanks inside it; the others use args. On failure *why holds the
// reason, and an unknown command falls through to the bottom and fails the same way.
bool ScriptRunner::runLine(const std::string& line, std::string* why) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::vector<std::string> args;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    {
        std::istringstream a(rest);
        std::string w;
        while (a >> w) args.push_back(w);
    }
    // Demands an exact count. Callers test it before numbers(), so the indexes they use into n are
    // in range.
    auto needArgs = [&](std::size_t n, const char* usage) {
        if (args.size() == n) return true;
        *why = std::string("usage: ") + usage;
        return false;
    };
    auto numbers = [&](std::vector<float>& out) {
        out.clear();
        for (const auto& a : args) {
            float v;
            if (!parseFloat(a, v)) {
                *why = "\"" + a + "\" is not a number";
                return false;
            }
            out.push_back(v);
        }
        return true;
    };
    std::vector<float> n;

    if (cmd == "tap") {
        // A frame runs between press and release, so the game sees the touch held for one step
        // before it ends.
        if (!needArgs(2, "tap X Y") || !numbers(n)) return false;
        director_.touchBegan(design(n[0], n[1]));
        frame();
        director_.touchEnded(design(n[0], n[1]));
        frame();
        return true;
    }
    if (cmd == "touch-down" || cmd == "touch-move" || cmd == "touch-up") {
        if (!needArgs(2, (cmd + " X Y").c_str()) || !numbers(n)) return false;
        // The command does not release the touch by itself, so a script can hold it over several
        // lines, with waits in between, until touch-up.
        engine::Vec2 p = design(n[0], n[1]);
        if (cmd == "touch-down") director_.touchBegan(p);
        else if (cmd == "touch-move") director_.touchMoved(p);
        else director_.touchEnded(p);
        frame();
        return true;
    }
    if (cmd == "tap-node") {
        if (!needArgs(1, "tap-node TAG[/TAG...]")) return false;
        engine::Node* node = findByPath(director_, args[0], why);
        if (!node) return false;
        // A hidden node is refused, since a touch at its place could land on something else that
        // is shown there.
        if (!node->isShownOnScreen()) {
            *why = "the node " + args[0] + " is hidden";
            return false;
        }
        // The centre goes to the director as it is, without design(). It is taken once, so the
        // release lands on the pressed point even if the node moves in the frame between.
        engine::Vec2 c = node->getWorldBoundingBox().center();
        director_.touchBegan(c);
        frame();
        director_.touchEnded(c);
        frame();
        return true;
    }
    if (cmd == "drag") {
        if (!needArgs(5, "drag X1 Y1 X2 Y2 SECONDS") || !numbers(n)) return false;
        if (n[4] < 0 || n[4] > kMaxStepSeconds) {
            *why = "a drag takes 0 to " + std::to_string(static_cast<int>(kMaxStepSeconds)) + " seconds";
            return false;
        }
        engine::Vec2 a = design(n[0], n[1]), b = design(n[2], n[3]);
        // Sixty moves per second of drag: 0.5 seconds gives 30. At least one is made, so a drag of
        // zero seconds still reaches its end point and the division below has no zero.
        int steps = std::max(1, static_cast<int>(std::lround(n[4] * 60)));
        director_.touchBegan(a);
        frame();
        for (int i = 1; i <= steps; ++i) {
            // k ends at exactly 1: with 30 steps the first move covers 1/30 of the way and the
            // last one lands on b.
            float k = static_cast<float>(i) / static_cast<float>(steps);
            director_.touchMoved(a + (b - a) * k);
            frame();
        }
        director_.touchEnded(b);
        frame();
        return true;
    }
    if (cmd == "type") {
        // Verbatim: the text starts right after the one blank behind "type" (see docs/scripts.md).
        std::string text;
        // "type " is five characters, so a line no longer than that has no text. typedText sets
        // *why for a bad escape; if it is still empty, the text was missing and the usage is
        // shown.
        if (line.size() <= 5 || !typedText(line.substr(5), text, why)) {
            if (why->empty()) *why = "usage: type TEXT";
            return false;
        }
        // One character per frame, as keystrokes would arrive. The focus is asked before each one,
        // because the frame before may have taken the keyboard away.
        for (const std::string& ch : Utf8Text::characters(text)) {
            if (!director_.focusedTextField()) {
                *why = "no text field has the keyboard";
                return false;
            }
            director_.textInput(ch);
            frame();
        }
        return true;
    }
    if (cmd == "back") {
        if (!needArgs(0, "back")) return false;
        director_.backKey();
        frame();
        return true;
    }
    if (cmd == "background" || cmd == "foreground") {
        if (!needArgs(0, cmd.c_str())) return false;
        // As the window losing and regaining focus: no game time passes in between.
        if (cmd == "background")
            director_.enterBackground();
        else
            director_.enterForeground();
        return true;
    }
    if (cmd == "expect-music") {
        if (args.empty() || args.size() > 2 ||
            (args[0] != "playing" && args[0] != "paused" && args[0] != "stopped")) {
            *why = "usage: expect-music playing|paused|stopped [PATH]";
            return false;
        }
        const engine::AudioPlayer& audio = director_.audio();
        // Paused is asked first, so paused music is reported as paused even if the player also
        // counts it as playing.
        std::string state = audio.isMusicPaused() ? "paused" : audio.isMusicPlaying() ? "playing" : "stopped";
        std::string music = audio.currentMusic().empty() ? "no music" : audio.currentMusic();
        if (state != args[0]) {
            *why = "the music is " + state + " (" + music + "), expected " + args[0];
            return false;
        }
        // The path must match as a whole, and is compared only when the script gives one.
        if (args.size() == 2 && audio.currentMusic() != args[1]) {
            *why = "the music is " + music + ", expected " + args[1];
            return false;
        }
        return true;
    }
    if (cmd == "expect-volume") {
        float want = 0;
        if (args.size() != 2 || (args[0] != "music" && args[0] != "effects") || !parseFloat(args[1], want)) {
            *why = "usage: expect-volume music|effects PERCENT";
            return false;
        }
        const engine::AudioPlayer& audio = director_.audio();
        const int volume = args[0] == "music" ? audio.musicVolume() : audio.effectVolume();
        // The volume is a whole number, so "50" and "50.0" both match 50, while "50.5" can match
        // no volume.
        if (static_cast<float>(volume) != want) {
            *why = "the " + args[0] + " volume is " + std::to_string(volume) + ", expected " + args[1];
            return false;
        }
        return true;
    }
    if (cmd == "wait") {
        if (!needArgs(1, "wait SECONDS") || !numbers(n)) return false;
        // Both limits are tested before the conversion to frames, which keeps the count at or
        // below 3600 * 60 = 216000.
        if (n[0] < 0) {
            *why = "a negative wait";
            return false;
        }
        if (n[0] > kMaxStepSeconds) {
            *why = "a wait of at most " + std::to_string(static_cast<int>(kMaxStepSeconds)) + " seconds";
            return false;
        }
        // Rounded to the nearest frame: 0.5 seconds gives 30, 0.01 gives 1 (from 0.6) and 0.005
        // gives none (from 0.3).
        frames(static_cast<int>(std::lround(n[0] * 60)));
        return true;
    }
    if (cmd == "shot") {
        if (!needArgs(1, "shot FILE.png")) return false;
        // Headless frames are stepped without drawing, so the picture must be brought up to date
        // before it is saved.
        render();
        std::string path = outputPath(args[0]);
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        std::string err;
        if (!backend_.saveScreenshot(path, &err)) {
            *why = "cannot write the screenshot " + path + ": " + err;
            return false;
        }
        return true;
    }
    if (cmd == "dump") {
        if (!needArgs(1, "dump FILE.json")) return false;
        return writeFile(outputPath(args[0]), engine::SceneDump::stack(director_), why);
    }
    if (cmd == "sounds") {
        if (!needArgs(1, "sounds FILE.txt")) return false;
        std::string text;
        // One log entry to a line; an empty log still writes a file, with nothing in it.
        for (const auto& s : director_.audio().eventLog()) text += s + "\n";
        return writeFile(outputPath(args[0]), text, why);
    }
    if (cmd == "saves") {
        // The three profile files as they are now, copied to PREFIX.user.dat and so on, so a script can
        // compare the profile after each save moment.
        if (!needArgs(1, "saves PREFIX")) return false;
        for (const char* name : {"user.dat", "userhascharactor.dat", "userhasitem.dat"}) {
            // Opened in binary so the bytes are read unchanged. A file that cannot be opened ends
            // the command, with the files before it in the list already copied.
            std::ifstream in(director_.files().writableDirectory() + "/" + name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (!in) {
                *why = std::string("cannot read the save file ") + name;
                return false;
            }
            if (!writeFile(outputPath(args[0] + "." + name), text.str(), why)) return false;
        }
        return true;
    }
    if (cmd == "expect-label") {
        std::size_t space = rest.find(' ');
        if (rest.empty()) {
            *why = "usage: expect-label TAG[/TAG...] TEXT";
            return false;
        }
        // The first blank splits the tag path from the text. Without one the expected text is
        // empty, so "expect-label 34" passes only for a label that shows nothing.
        std::string path = rest.substr(0, space);
        std::string expected = space == std::string::npos ? std::string() : unescape(rest.substr(space + 1));
        engine::Node* node = findByPath(director_, path, why);
        if (!node) return false;
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) {
            *why = "the node " + path + " is a " + node->kindName() + ", not a label";
            return false;
        }
        if (label->getString() != expected) {
            *why = "the label " + path + " shows \"" + visibleText(label->getString()) + "\", expected \"" +
                   visibleText(expected) + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "expect-node") {
        if (args.size() != 1 && args.size() != 2) {
            *why = "usage: expect-node TAG[/TAG...] [visible|hidden]";
            return false;
        }
        engine::Node* node = findByPath(director_, args[0], why);
        if (!node) return false;
        // Without a second word it is enough that the node exists, hidden or not.
        if (args.size() == 2) {
            bool wantShown = args[1] == "visible";
            if (args[1] != "visible" && args[1] != "hidden") {
                *why = "expected visible or hidden, not " + args[1];
                return false;
            }
            if (node->isShownOnScreen() != wantShown) {
                *why = "the node " + args[0] + " is " + (wantShown ? "hidden" : "visible");
                return false;
            }
        }
        return true;
    }
    if (cmd == "expect-no-node") {
        if (!needArgs(1, "expect-no-node TAG[/TAG...]")) return false;
        std::string ignored;
        if (findByPath(director_, args[0], &ignored)) {
            *why = "the node " + args[0] + " exists";
            return false;
        }
        return true;
    }
    if (cmd == "expect-sound") {
        if (rest.empty()) {
            *why = "usage: expect-sound TEXT";
            return false;
        }
        // TEXT may be any part of a log entry, blanks included, but upper and lower case must
        // match.
        for (const auto& s : director_.audio().startedLog())
            if (s.find(rest) != std::string::npos) return true;
        *why = "no started sound matches \"" + rest + "\"";
        return false;
    }
    if (cmd == "compare-shot") {
        if (args.size() < 2 || args.size() > 3) {
            *why = "usage: compare-shot FILE.png MAX_PERCENT_DIFFERENT [CHANNEL_TOLERANCE]";
            return false;
        }
        // The tolerance is the largest channel difference still taken as equal: with 24, the
        // values 100 and 124 match, 100 and 125 do not.
        float maxPercent, tolerance = 24;
        if (!parseFloat(args[1], maxPercent) || (args.size() == 3 && !parseFloat(args[2], tolerance))) {
            *why = "the tolerances must be numbers";
            return false;
        }
        render();
        // The new picture is saved and read back, so both sides come through the same PNG loader.
        // The file stays in the output folder to be looked at after a mismatch.
        std::string current = outputPath("compare-shot-current.png");
        std::error_code ec;
        if (!fs::path(current).parent_path().empty()) fs::create_directories(fs::path(current).parent_path(), ec);
        std::string err;
        if (!backend_.saveScreenshot(current, &err)) {
            *why = "cannot take the screenshot: " + err;
            return false;
        }
        std::string expectedPath = inputPath(args[0]);
        SDL_Surface* ea = engine::png_file::load(expectedPath);
        SDL_Surface* eb = engine::png_file::load(current);
        // The failing branches below set *why and fall through instead of returning, so that
        // whichever surfaces were loaded are freed at the end.
        bool ok = false;
        if (!ea) {
            *why = "cannot read the stored screenshot " + expectedPath;
        } else if (!eb) {
            *why = "cannot read the screenshot just taken";
        } else if (ea->w != eb->w || ea->h != eb->h) {
            *why = "the stored screenshot is " + std::to_string(ea->w) + "x" + std::to_string(ea->h) + ", the window " +
                   std::to_string(eb->w) + "x" + std::to_string(eb->h);
        } else {
            long differing = 0;
            for (int y = 0; y < ea->h; ++y) {
                // Rows are found by pitch, which counts bytes, since a surface row may be padded
                // beyond its pixels.
                auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ea->pixels) + y * ea->pitch);
                auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(eb->pixels) + y * eb->pitch);
                for (int x = 0; x < ea->w; ++x) {
                    // Only the three low bytes of a pixel are compared; the top one is left out.
                    // The break counts a pixel once, however many of its channels differ.
                    for (int shift : {0, 8, 16}) {
                        int da = static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF);
                        if (std::abs(da) > tolerance) {
                            ++differing;
                            break;
                        }
                    }
                }
            }
            // In a 960 x 640 picture, 6144 differing pixels of 614400 give 1.00 percent, which a
            // maximum of 1 still lets pass.
            double percent = 100.0 * static_cast<double>(differing) / (static_cast<double>(ea->w) * ea->h);
            ok = percent <= maxPercent;
            if (!ok) {
                char buf[160];
                std::snprintf(buf, sizeof buf, "%.2f %% of the pixels differ from %s (at most %.2f %% allowed); see %s",
                              percent, expectedPath.c_str(), static_cast<double>(maxPercent), current.c_str());
                *why = buf;
            }
        }
        for (SDL_Surface* s : {ea, eb})
            if (s) SDL_FreeSurface(s);
        return ok;
    }
    *why = "unknown command \"" + cmd + "\"";
    return false;
}

}  // namespace platform
