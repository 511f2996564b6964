// The dungeon floor screen: its set-up (the floor generated, its tile map written and loaded, the item boxes
// placed: what the loading page waits for) and its busiest frame (the map moving under the party, the boss
// on the last floor, a trap sweeping a room), stepped, drawn and presented at 960 x 640 and 2400 x 1080 by
// the software canvas (headless) and by a window's GPU canvas (needs a display: xvfb-run -a bench_floor;
// without one those runs say so and are skipped). Report the medians.
//   bench_floor --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/GameClock.h"
#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Scene.h"
#include "frontend/engine/TileMapView.h"
#include "frontend/ui/Effects.h"
#include "model/CUser.h"
#include "BenchBackend.h"

namespace fs = std::filesystem;

namespace {

using benchstage::Drawing;

// A director over the build's assets, the game data and a hero: what a floor needs.
class Bench {
public:
    explicit Bench(engine::Size window = {960, 640}, Drawing drawing = Drawing::Software)
        : writable_((fs::temp_directory_path() / ("murkvale-bench-floor-" + std::to_string(getpid()))).string()),
          files_(MURKVALE_ASSET_ROOT, writable_),
          backend_(benchstage::openBackend(window, files_, drawing)) {
        if (!backend_) return;
        benchstage::installDirector(*backend_, files_);
        CDatabaseLoader loader(db_, CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT));
        ok_ = static_cast<bool>(loader.loadDatabase());
        hero_ = CUser(1, "Bench", OCCUPATION_FIGHTER, 0, 0, 0, 5, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, true);
        refs_ = GameRefs{&hero_,         &db_.charactorList, &db_.dropItemList,  &db_.expTable,
                         &db_.itemList,   &db_.monsterList,   &db_.skillList,     &db_.skillHasEffectList,
                         &db_.statusList, &db_.roomEventList, &db_.dungeonHasMonsterList,
                         &db_.dungeonList, &db_.hospitalItemList};
        dungeon_ = db_.dungeonList.getDungeonByID(1);
    }
    ~Bench() {
        if (backend_) engine::Director::uninstall();
        std::error_code ignored;
        fs::remove_all(writable_, ignored);
    }

    // False when the GPU canvas was asked for and there is no display with an accelerated renderer.
    bool drawn() const { return backend_ != nullptr; }
    bool ok() const { return ok_; }
    void present() { backend_->present(); }
    std::shared_ptr<DungeonScene> floor(int number) {
        hero_.setHP(hero_.getMHP());
        return DungeonScene::create(nullptr, dungeon_, number, refs_);
    }
    int depth() const { return dungeon_.getDepth(); }
    engine::Director& director() { return engine::Director::get(); }

private:
    std::string writable_;
    engine::AssetFiles files_;
    std::unique_ptr<platform::Backend> backend_;
    CGameDatabase db_;
    bool ok_ = false;
    CUser hero_;
    GameRefs refs_;
    CDungeon dungeon_;
};

void BM_FloorSetUp(benchmark::State& state) {
    Bench bench;
    if (!bench.ok()) {
        state.SkipWithError("the game data did not load");
        return;
    }
    std::int64_t clock = 1000;
    for (auto _ : state) {
        GameClock::fix(clock++);  // a new floor every time, as every run meets
        auto floor = bench.floor(1);
        benchmark::DoNotOptimize(floor.get());
    }
    GameClock::release();
}
BENCHMARK(BM_FloorSetUp)->Unit(benchmark::kMillisecond);

// The engine's part of the set-up alone: loading the written floor map into a tile-map view (it composes
// the 2400 x 2400 pixel map into textures).
void BM_FloorMapView(benchmark::State& state) {
    Bench bench;
    if (!bench.ok()) {
        state.SkipWithError("the game data did not load");
        return;
    }
    GameClock::fix(1000);
    auto floor = bench.floor(1);
    GameClock::release();
    const std::string tmx = bench.director().files().writableDirectory() + "/currentTMXMap.tmx";
    for (auto _ : state) {
        auto view = engine::TileMapView::create(tmx);
        benchmark::DoNotOptimize(view.get());
    }
}
BENCHMARK(BM_FloorMapView)->Unit(benchmark::kMillisecond);

// The first frame of a new floor, after its set-up: the map's pieces in sight are composed on this frame.
void BM_FloorFirstFrame(benchmark::State& state) {
    Bench bench;
    if (!bench.ok()) {
        state.SkipWithError("the game data did not load");
        return;
    }
    engine::Director& director = bench.director();
    std::int64_t clock = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        GameClock::fix(clock++);
        auto floor = bench.floor(1);
        GameClock::release();
        director.runWithScene(engine::Scene::wrap(floor));
        director.step();
        state.ResumeTiming();
        director.draw();
    }
}
BENCHMARK(BM_FloorFirstFrame)->Unit(benchmark::kMillisecond);

// Arguments: the frame's width and height.
void busiestFloorFrame(benchmark::State& state, Drawing drawing) {
    const engine::Size window{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    Bench bench(window, drawing);
    if (!bench.drawn()) {
        state.SkipWithError(benchstage::kNoGpu);
        return;
    }
    if (!bench.ok()) {
        state.SkipWithError("the game data did not load");
        return;
    }
    GameClock::fix(1128);
    auto floor = bench.floor(bench.depth());  // the last floor: the boss walks it
    GameClock::release();
    engine::Director& director = bench.director();
    director.runWithScene(engine::Scene::wrap(floor));
    director.step();
    engine::Node* map = floor->getChildByTag(DungeonScene::kMapTag);
    // The map glides to and fro as in a walk; a spear trap sweeps the party's room over and over.
    map->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(0.8, {-320, 0}), engine::moveBy(0.8, {320, 0}))));
    const CRoom& room = floor->getMap().getRoomList()[0];
    std::function<void()> sweep;
    sweep = [&] {
        trapEffect(0, "Spear Trap", 1, map, trapRoomCells(room), [](engine::Node* sprite) { sprite->removeFromParent(); },
                   engine::call([&] { sweep(); }));
    };
    sweep();
    for (auto _ : state) {
        director.step();
        director.draw();
        bench.present();  // the GPU's work is done by the time the frame is shown (nothing headless)
    }
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) + ", " +
                   benchstage::drawingName(drawing));
}

void BM_FloorBusiestFrame(benchmark::State& state) { busiestFloorFrame(state, Drawing::Software); }
void BM_FloorBusiestFrameGpu(benchmark::State& state) { busiestFloorFrame(state, Drawing::Gpu); }
BENCHMARK(BM_FloorBusiestFrame)->Args({960, 640})->Args({2400, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorBusiestFrameGpu)->Args({960, 640})->Args({2400, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
