// Frame time: a 75 x 75 floor tile map (at the screen scale, as the floor screen shows it) with 500 animated
// sprites over it, stepped and drawn at 960 x 640, 1920 x 1080 and 2400 x 1080 by the software canvas
// (headless) and by a window's GPU canvas (needs a display: xvfb-run -a bench_frame; without one those runs
// say so and are skipped). Report the median.
//   bench_frame --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//   bench_frame --frame=1280x720 ...   one frame size of your own instead of the three

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/Actions.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/FrameCache.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/PngFile.h"
#include "frontend/engine/Scene.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TileMapView.h"
#include "frontend/platform/headless/HeadlessBackend.h"
#include "frontend/platform/sdl/SdlBackend.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fixed pseudo-random sequence, so every run draws the same scene.
unsigned nextValue(unsigned& state) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
}

std::string base64(const std::string& bytes) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += a[(v >> 18) & 63];
        out += a[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? a[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? a[v & 63] : '=';
    }
    return out;
}

// Writes a 256 x 128 tileset (32 tiles), a 75 x 75 map and an 8-frame 32 x 32 sheet into a temporary folder.
// Sheet frames are either like the game's sprites (an opaque shape with a soft one-pixel edge on a clear
// background) or translucent all over (the worst case: every pixel blended).
std::string writeAssets(bool translucent) {
    std::string root = (fs::temp_directory_path() / ("murkvale-bench-" + std::to_string(getpid()))).string();
    fs::create_directories(root);
    unsigned seed = 7;
    SDL_Surface* tiles = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int k = 0; k < 32; ++k) {
        SDL_Rect r{(k % 8) * 32, (k / 8) * 32, 32, 32};
        SDL_FillRect(tiles, &r, 0xFF000000u | (nextValue(seed) << 9) | nextValue(seed));
    }
    engine::png_file::save(tiles, root + "/tiles.png");
    SDL_FreeSurface(tiles);
    std::string bytes;
    for (int i = 0; i < 75 * 75; ++i) {
        unsigned gid = nextValue(seed) % 5 == 0 ? 0 : 1 + nextValue(seed) % 32;  // some rock (empty)
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>((gid >> (8 * b)) & 0xFF);
    }
    std::ofstream(root + "/floor.tmx")
        << "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"75\" height=\"75\" "
           "tilewidth=\"32\" tileheight=\"32\">\n<tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" "
           "tileheight=\"32\">\n<image source=\"tiles.png\" width=\"256\" height=\"128\"/>\n</tileset>\n"
           "<layer name=\"l\" width=\"75\" height=\"75\">\n<data encoding=\"base64\">\n"
        << base64(bytes) << "\n</data>\n</layer>\n</map>\n";
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 256, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sheet, nullptr, 0);
    std::string plist = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (int f = 0; f < 8; ++f) {
        // A shape that changes from frame to frame.
        SDL_Rect edge{f * 32 + 3 + f, 3, 26 - 2 * f, 26};
        SDL_Rect core{f * 32 + 4 + f, 4, 24 - 2 * f, 24};
        std::uint32_t colour = 0x00FFFFFFu - static_cast<std::uint32_t>(f) * 0x00101010u;
        SDL_FillRect(sheet, &edge, 0x80000000u | colour);
        SDL_FillRect(sheet, &core, (translucent ? 0xC0000000u : 0xFF000000u) | colour);
        plist += "<key>spark_0" + std::to_string(f + 1) + ".png</key><dict><key>frame</key><string>{{" +
                 std::to_string(f * 32) + ",0},{32,32}}</string><key>rotated</key><false/></dict>\n";
    }
    plist += "</dict></dict></plist>\n";
    engine::png_file::save(sheet, root + "/spark.png");
    SDL_FreeSurface(sheet);
    std::ofstream(root + "/spark.plist") << plist;
    return root;
}

struct Stage {
    std::unique_ptr<AssetFiles> files;
    std::unique_ptr<platform::Backend> backend;
    std::string root;

    // gpu: in a window drawn by its GPU canvas, presented without waiting for the display.
    Stage(Size window, int sprites, bool translucent, bool gpu = false) {
        root = writeAssets(translucent);
        files = std::make_unique<AssetFiles>(root, root + "/data");
        if (gpu) {
            auto sdl = std::make_unique<platform::SdlBackend>(window, *files, platform::SdlBackend::CanvasChoice::Gpu,
                                                                 /*vsync*/ false);
            if (!sdl->ok() || !sdl->canvas()) return;
            backend = std::move(sdl);
        } else {
            backend = std::make_unique<platform::HeadlessBackend>(window);
        }
        Director::Services s;
        s.renderer = backend->renderer();
        s.canvas = backend->canvas();
        s.windowSize = window;
        s.files = files.get();
        s.audio = &backend->audio();
        Director::install(s);
        Director& d = Director::get();
        auto layer = Layer::create();
        auto map = TileMapView::create(root + "/floor.tmx");
        map->setScale(d.screenScale());
        // A room in the middle of the floor under the window (at 960 x 640, scale 2: (-1200, -1800)).
        map->setPosition(-600 * d.screenScale(), -900 * d.screenScale());
        layer->addChild(map, 1, 1);
        d.frames().addSheet("spark.plist", "spark.png");
        std::vector<SpriteFrame> frames;
        for (int f = 1; f <= 8; ++f) frames.push_back(*d.frames().frame("spark_0" + std::to_string(f) + ".png"));
        unsigned seed = 99;
        for (int i = 0; i < sprites; ++i) {
            auto sprite = Sprite::createWithFrame(frames[0]);
            float x = static_cast<float>(nextValue(seed) % 960) / 960, y = static_cast<float>(nextValue(seed) % 640) / 640;
            sprite->setPosition(x * window.width, y * window.height);
            sprite->setScale(d.screenScale());
            layer->addChild(sprite, 5);
            sprite->runAction(repeatForever(animate(frames, 0.04 + 0.01 * (i % 5))));
        }
        d.runWithScene(Scene::wrap(layer));
    }
    bool ok() const { return backend != nullptr; }
    ~Stage() {
        if (backend) Director::uninstall();
        backend.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

std::string sizeName(Size s) {
    return std::to_string(static_cast<int>(s.width)) + "x" + std::to_string(static_cast<int>(s.height));
}

// Arguments: the number of sprites; 1 for translucent frames; the frame's width and height.
void runFrames(benchmark::State& state, bool gpu) {
    Size window{static_cast<float>(state.range(2)), static_cast<float>(state.range(3))};
    Stage stage(window, static_cast<int>(state.range(0)), state.range(1) != 0, gpu);
    if (!stage.ok()) {
        state.SkipWithError("no window with an accelerated renderer (run under xvfb-run -a)");
        return;
    }
    Director& d = Director::get();
    for (auto _ : state) {
        d.step();
        d.draw();
        stage.backend->present();  // the GPU's work is done by the time the frame is shown
    }
    state.SetLabel(sizeName(window) + ", 75x75 map, " + std::to_string(state.range(0)) +
                   (state.range(1) ? " translucent" : "") + " sprites at the screen scale" +
                   (gpu ? ", GPU canvas" : ", software canvas"));
}

void FloorMapWithAnimatedSprites(benchmark::State& state) { runFrames(state, false); }
void FloorMapWithAnimatedSpritesGpu(benchmark::State& state) { runFrames(state, true); }

// From nothing to the first drawn frame of such a scene (the engine's share of the program's start-up).
void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Stage stage({960, 640}, 500, false);
        Director::get().step(0);
        Director::get().draw();
    }
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame sizes to measure: --frame=WxH (taken out of the arguments), else the three sizes players have.
std::vector<Size> frameSizes(int& argc, char** argv) {
    std::vector<Size> sizes;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        int w = 0, h = 0;
        if (a.rfind("--frame=", 0) == 0 && std::sscanf(a.c_str() + 8, "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
            sizes.push_back({static_cast<float>(w), static_cast<float>(h)});
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (sizes.empty()) sizes = {{960, 640}, {1920, 1080}, {2400, 1080}};
    return sizes;
}

void registerFrames(const std::vector<Size>& sizes) {
    for (auto [name, run] : {std::pair{"FloorMapWithAnimatedSprites", &FloorMapWithAnimatedSprites},
                             std::pair{"FloorMapWithAnimatedSpritesGpu", &FloorMapWithAnimatedSpritesGpu}}) {
        for (Size s : sizes) {
            auto* b = benchmark::RegisterBenchmark(name, run);
            long w = static_cast<long>(s.width), h = static_cast<long>(s.height);
            b->Args({0, 0, w, h})->Args({500, 0, w, h})->Args({500, 1, w, h})->Unit(benchmark::kMillisecond)->UseRealTime();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerFrames(frameSizes(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
