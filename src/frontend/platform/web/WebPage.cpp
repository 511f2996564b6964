#include "frontend/platform/web/WebPage.h"

#ifdef __EMSCRIPTEN__

#include <SDL_mixer.h>
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/CProfileStore.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Node.h"
#include "frontend/engine/TextField.h"
#include "frontend/platform/headless/ScriptRunner.h"

namespace {
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

namespace platform::web {

namespace {
void persist(const std::string&) {
    // Module.murkvalePersist (the page) queues an FS.syncfs when one is already on its way.
    EM_ASM({
        if (Module.murkvalePersist) Module.murkvalePersist();
    });
}

}  // namespace

void installPersistentProfile() { CProfileStore::setAfterWrite(&persist); }

void announceEnd() {
    EM_ASM({
        if (Module.murkvaleEnded) Module.murkvaleEnded();
    });
}

void textInputChanged(bool open) {
    EM_ASM(
        {
            if (Module.murkvaleTextInput) Module.murkvaleTextInput($0 != 0);
        },
        open ? 1 : 0);
}

}  // namespace platform::web

extern "C" {

// Text typed into the page's hidden input while a text field is open, and its backspace.
EMSCRIPTEN_KEEPALIVE void murkvale_web_text(const char* text) {
    if (engine::Director::exists() && text) engine::Director::get().textInput(text);
}
EMSCRIPTEN_KEEPALIVE void murkvale_web_delete() {
    if (engine::Director::exists()) engine::Director::get().deleteBackward();
}

// The browser's back button or the page's own back: the device back key.
EMSCRIPTEN_KEEPALIVE void murkvale_web_back() {
    if (engine::Director::exists()) engine::Director::get().backKey();
}

// Every sound of the packaged assets loaded once through the sound library, as the game loads them (effects
// as samples, music as tracks), for the page's tests: the page's copy of the sound is encoded apart from the
// desktop's. JSON: whether the device is open, how many loaded, and the ones that did not (with the reason).
EMSCRIPTEN_KEEPALIVE const char* murkvale_web_sound_check(const char* root) {
    static std::string answer;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return "{\"open\":false}";
    int loaded = 0;
    std::string failed;
    auto fail = [&](const std::string& path, const std::string& why) {
        failed += (failed.empty() ? "" : ",") + jsonString(path + ": " + why);
    };
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root ? root : "", error), end; !error && it != end;
         it.increment(error)) {
        const std::string path = it->path().string(), ext = it->path().extension().string();
        if (ext == ".wav") {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            if (chunk && chunk->alen > 0) ++loaded;
            else fail(path, chunk ? "no samples" : Mix_GetError());
            if (chunk) Mix_FreeChunk(chunk);
        } else if (ext == ".mp3") {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            if (music && Mix_MusicDuration(music) > 0) ++loaded;
            else fail(path, music ? "no length" : Mix_GetError());
            if (music) Mix_FreeMusic(music);
        }
    }
    if (error) fail(root ? root : "", error.message());
    answer = "{\"open\":true,\"loaded\":" + std::to_string(loaded) + ",\"failed\":[" + failed + "]}";
    return answer.c_str();
}

// A node by tag path below the running screen, as JSON: whether it is found and shown, its centre in window
// points with the origin at the top left (as the page's pointer sees it) and, for a label or a text field, its text.
EMSCRIPTEN_KEEPALIVE const char* murkvale_web_query(const char* path) {
    static std::string answer;
    if (!engine::Director::exists()) return "{\"found\":false,\"why\":\"the game is not running\"}";
    engine::Director& director = engine::Director::get();
    std::string why;
    engine::Node* node = platform::ScriptRunner::findByPath(director, path ? path : "", &why);
    if (!node) {
        answer = "{\"found\":false,\"why\":" + jsonString(why) + "}";
        return answer.c_str();
    }
    engine::Vec2 c = node->getWorldBoundingBox().center();
    answer = "{\"found\":true,\"shown\":" + std::string(node->isShownOnScreen() ? "true" : "false") +
             ",\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(director.getWinSize().height - c.y) +
             ",\"width\":" + std::to_string(director.getWinSize().width) +
             ",\"height\":" + std::to_string(director.getWinSize().height);
    if (auto* label = dynamic_cast<engine::Label*>(node)) answer += ",\"label\":" + jsonString(label->getString());
    if (auto* field = dynamic_cast<engine::TextField*>(node)) answer += ",\"label\":" + jsonString(field->getString());
    answer += "}";
    return answer.c_str();
}
}

#endif
