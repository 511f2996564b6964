/*
 * Generates a small set of assets on disk and runs engine tests against a headless director that
 * loads them. The asset folder is created on first use and shared by the whole process, while the
 * backend, the file access and the director are built anew in SetUp. A test normally starts a
 * layer with runLayer and then moves time on in whole frames. Reading a pixel draws the current
 * frame first, so it needs no separate draw call and does not advance time.
 */
#include "EngineFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frontend/engine/Layer.h"

namespace enginetest {

namespace fs = std::filesystem;

// Opaque colours in ARGB order, listed by row: the first two are the upper tiles, the last two the
// lower ones.
const std::uint32_t kTileColours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};

void writeSolidPng(const std::string& path, int w, int h, std::uint32_t argb) {
    // Saving a PNG does not create missing folders, so the parent has to exist first.
    fs::create_directories(fs::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

void writeSheet(const std::string& base, const std::string& prefix, int count, int w, int h) {
    const std::string& root = testAssetRoot();
    fs::create_directories(fs::path(root + "/" + base).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * count, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{i * w, 0, w, h};
        // Only the red channel tells the frames apart: frame 1 has red 10 and frame 12 has red
        // 120. This works up to 25 frames; from 26 on the value exceeds 255 and spills into the
        // alpha bits.
        SDL_FillRect(s, &r, 0xFF000000u | static_cast<std::uint32_t>((i + 1) * 10) << 16);
        char name[64];
        std::snprintf(name, sizeof name, "%s_%02d.png", prefix.c_str(), i + 1);
        // The frame rectangle has to match the cell filled above: the second frame of a 16 x 16
        // sheet is written as {{16,0},{16,16}}.
        plist += std::string("<key>") + name + "</key>\n<dict>\n<key>frame</key>\n<string>{{" + std::to_string(i * w) +
                 ",0},{" + std::to_string(w) + "," + std::to_string(h) +
                 "}}</string>\n<key>offset</key>\n<string>{0,0}</string>\n<key>rotated</key>\n<false/>\n</dict>\n";
    }
    plist += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>2</integer>\n</dict>\n</dict>\n</plist>\n";
    IMG_SavePNG(s, (root + "/" + base + ".png").c_str());
    SDL_FreeSurface(s);
    std::ofstream(root + "/" + base + ".plist") << plist;
}

std::string tmxText(int cols, int rows, int tile, const std::vector<std::uint32_t>& gids, const std::string& image) {
    std::string bytes;
    // Each gid becomes four bytes, lowest first, whatever the byte order of the machine: gid 1
    // gives 01 00 00 00.
    for (std::uint32_t g : gids)
        for (int k = 0; k < 4; ++k) bytes += static_cast<char>((g >> (8 * k)) & 0xFF);
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    // Three bytes form 24 bits and are written as four characters of 6 bits, with '=' for bytes
    // missing at the end. A single gid 1 becomes "AQAAAA==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Going through unsigned char stops a byte of 0x80 or more from being sign-extended and
        // setting bits above its own.
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        b64 += a[(v >> 18) & 63];
        b64 += a[(v >> 12) & 63];
        b64 += i + 1 < bytes.size() ? a[(v >> 6) & 63] : '=';
        b64 += i + 2 < bytes.size() ? a[v & 63] : '=';
    }
    // The image size is fixed at 64 x 64, so the picture named here has to be that large. With
    // 32-pixel tiles it provides the gids 1 to 4.
    return "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" + std::to_string(cols) +
           "\" height=\"" + std::to_string(rows) + "\" tilewidth=\"" + std::to_string(tile) + "\" tileheight=\"" +
           std::to_string(tile) + "\">\n<tileset firstgid=\"1\" name=\"t\" tilewidth=\"" + std::to_string(tile) +
           "\" tileheight=\"" + std::to_string(tile) + "\">\n<image source=\"" + image +
           "\" width=\"64\" height=\"64\"/>\n</tileset>\n<layer name=\"l\" width=\"" + std::to_string(cols) +
           "\" height=\"" + std::to_string(rows) + "\">\n<data encoding=\"base64\">\n" + b64 +
           "\n</data>\n</layer>\n</map>\n";
}

namespace {
void writeFont(const std::string& root) {
    // Glyphs 'A' (8 px wide), 'B' (6 px), ' ' (advance 4), '?' ; line height 12, one 32 x 16 page.
    writeSolidPng(root + "/Font/test.png", 32, 16, 0xFFFFFFFFu);
    // The kerning pair makes the layout of "AB" checkable: the pen moves 9 - 2 = 7 after A, and
    // the offset of 1 puts B at x = 8.
    std::ofstream(root + "/Font/test.fnt")
        << "info face=\"Test\" size=12\n"
        << "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1 packed=0\n"
        << "page id=0 file=\"test.png\"\n"
        << "chars count=4\n"
        << "char id=65    x=0     y=0     width=8     height=10    xoffset=0     yoffset=2     xadvance=9     page=0\n"
        << "char id=66    x=8     y=0     width=6     height=10    xoffset=1     yoffset=2     xadvance=8     page=0\n"
        << "char id=32    x=0     y=0     width=0     height=0     xoffset=0     yoffset=0     xadvance=4     page=0\n"
        << "char id=63    x=16    y=0     width=5     height=10    xoffset=0     yoffset=2     xadvance=6     page=0\n"
        << "kernings count=1\nkerning first=65 second=66 amount=-2\n";
}

void writeTileset(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int k = 0; k < 4; ++k) {
        // The column is k % 2 and the row k / 2, so tile 2 starts at (0, 32), below tile 0.
        SDL_Rect r{(k % 2) * 32, (k / 2) * 32, 32, 32};
        SDL_FillRect(s, &r, kTileColours[k]);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}
}  // namespace

namespace {
// Removes the generated assets when the test program ends.
struct AssetFolder {
    std::string path;
    ~AssetFolder() {
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of a destructor at
        // program exit.
        if (!path.empty()) fs::remove_all(path, ec);
    }
};
}  // namespace

const std::string& testAssetRoot() {
    static AssetFolder folder;
    std::string& root = folder.path;
    if (!root.empty()) return root;
    // The path is stored before any asset is written because writeSheet calls this function again;
    // the nested call then returns at once instead of starting over. The process id keeps test
    // programs running side by side out of each other's folder.
    root = (fs::temp_directory_path() / ("murkvale-engine-test-" + std::to_string(getpid()))).string();
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(root);
    fs::create_directories(root);
    writeFont(root);
    writeSheet("Effect/Default/Slash", "Slash", 7, 16, 16);
    writeSheet("Effect/Test/Twelve", "Twelve", 12, 8, 8);
    writeSheet("Effect/Loading/loading_bar", "loadingBar", 7, 8, 8);
    writeSolidPng(root + "/Effect/Skill/background.png", 480, 320, 0xFF202020u);
    writeSolidPng(root + "/Effect/Trap/spike.png", 32, 32, 0xFFFF00FFu);
    writeSolidPng(root + "/Interface/button.png", 40, 20, 0xFF808080u);
    writeSolidPng(root + "/Interface/button_selected.png", 40, 20, 0xFFFFFFFFu);
    writeSolidPng(root + "/Interface/red.png", 10, 10, 0xFFFF0000u);
    writeSolidPng(root + "/Interface/gauge.png", 100, 10, 0xFF00FF00u);
    writeTileset(root + "/Map/tiles.png");
    return root;
}

void EngineTest::SetUp() {
    // The director receives plain pointers to the renderer, the files and the audio player, so
    // those owners are set up first.
    const std::string& root = testAssetRoot();
    backend_ = std::make_unique<platform::HeadlessBackend>(window_);
    ASSERT_TRUE(backend_->ok());
    files_ = std::make_unique<engine::AssetFiles>(root, root + "/data");
    engine::Director::Services s;
    s.renderer = backend_->renderer();
    s.windowSize = window_;
    s.files = files_.get();
    s.audio = &backend_->audio();
    engine::Director::install(s);
}

void EngineTest::TearDown() {
    // The director goes first, while the renderer and audio player it was given still exist.
    engine::Director::uninstall();
    backend_.reset();
}

engine::Node* EngineTest::runLayer() {
    auto layer = engine::Layer::create();
    // Only a plain pointer is kept. The scene owns the layer, so layer_ is valid only as long as
    // the director holds that scene.
    layer_ = layer.get();
    director().runWithScene(engine::Scene::wrap(layer));
    return layer_;
}

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) director().step();
}

// Rounds to the nearest frame, so a product such as 41.999 still runs 42 frames.
void EngineTest::seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

void EngineTest::draw() { director().draw(); }

std::uint32_t EngineTest::pixelAt(float x, float y) {
    draw();
    SDL_Surface* s = backend_->surface();
    // Window points count from the bottom and surface rows from the top: in a window 640 high, y =
    // 0 is row 639.
    int px = static_cast<int>(x), py = static_cast<int>(window_.height - y - 1);
    // Zero marks a point outside the surface. It cannot be mistaken for a drawn pixel, since those
    // are returned with full alpha.
    if (px < 0 || py < 0 || px >= s->w || py >= s->h) return 0;
    // The pitch is a row's length in bytes and may include padding, so the row is found by byte
    // before the cast to pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + py * s->pitch);
    return row[px] | 0xFF000000u;
}

}  // namespace enginetest
