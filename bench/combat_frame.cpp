// The busiest combat frame over the packaged assets: three monsters, Orin's Blizzard playing over its
// backdrop in the middle of the screen while the monsters shake and blink and their HP gauges are
// redrawn, Tamsin's Heal All playing on the party bar. Each measured frame is one step of 1/60 s, one
// draw and its presenting, at 960 x 640 and 2400 x 1080, by the software canvas (headless) and by a
// window's GPU canvas (needs a display: xvfb-run -a bench_combat_frame; without one those runs say so
// and are skipped). Report the median:
//   bench_combat_frame --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "combat/CombatScene.h"
#include "core/GameClock.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Layer.h"
#include "frontend/engine/Scene.h"
#include "frontend/flow/CTitleSession.h"
#include "BenchBackend.h"

namespace fs = std::filesystem;

namespace {

class CombatBench {
public:
    CombatBench(engine::Size window, benchstage::Drawing drawing)
        : saves_((fs::temp_directory_path() / ("murkvale-combat-bench-" + std::to_string(getpid()))).string()),
          files_(MURKVALE_ASSET_ROOT, saves_),
          backend_(benchstage::openBackend(window, files_, drawing)) {
        fs::remove_all(saves_);
        fs::create_directories(saves_);
        for (const auto& file : fs::directory_iterator(std::string(MURKVALE_SOURCE_DIR) + "/tests/combat/saves/party")) {
            fs::copy_file(file.path(), fs::path(saves_) / file.path().filename());
        }
        if (!backend_) return;
        benchstage::installDirector(*backend_, files_);
        engine::Director::get().runWithScene(engine::Scene::wrap(engine::Layer::create()));
        session_ = std::make_unique<CTitleSession>(CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT), saves_);
        ok_ = session_->loadDatabase().isOk() && session_->loadPlayerInfo().isOk();
        party_ = session_->getUser();
    }
    ~CombatBench() {
        if (backend_) engine::Director::uninstall();
        std::error_code ignored;
        fs::remove_all(saves_, ignored);
    }
    // False when the GPU canvas was asked for and there is no display with an accelerated renderer.
    bool drawn() const { return backend_ != nullptr; }
    bool ok() const { return ok_; }

    // A fresh fight played up to the first frame of the Blizzard.
    bool rebuild() {
        engine::Director& d = engine::Director::get();
        while (d.sceneStack().size() > 1) {
            d.popScene();
            d.step();
        }
        session_->getUser() = party_;
        GameClock::fix(1000);
        CGameDatabase& db = session_->getDatabase();
        const GameRefs refs{&session_->getUser(), &db.charactorList, &db.dropItemList,  &db.expTable,
                            &db.itemList,         &db.monsterList,   &db.skillList,     &db.skillHasEffectList,
                            &db.statusList,       &db.roomEventList, &db.dungeonHasMonsterList, &db.dungeonList,
                            &db.hospitalItemList};
        const CMonsterList monsters = CMonsterList::getRandumMonsterList(
            db.monsterList, db.dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(1), 3);
        floor_ = DungeonScene::create(nullptr, db.dungeonList.getDungeonByID(1), 1, refs);
        d.pushScene(engine::Scene::wrap(floor_));
        combat_ = CombatScene::create(floor_.get(), monsters, refs);
        d.pushScene(engine::Scene::wrap(combat_));
        d.step();
        // Ann2 defends, Tamsin casts Heal All on the party, Orin casts Blizzard on the monsters.
        const bool chosen = tap({34, 36}) && tap({34, 37}) && tap({62, 64}) && tap({62, 64}) && tap({48, 48}) &&
                            tap({34, 37}) && tap({62, 64}) && tap({62, 64}) && tap({55, 55});
        if (!chosen) {
            return false;
        }
        for (int i = 0; i < 72; ++i) {  // to 1.2 s into the turn: both skills start
            d.step();
        }
        framesLeft_ = 40;
        return true;
    }

    void frame() {
        engine::Director& d = engine::Director::get();
        d.step();
        d.draw();
        backend_->present();  // the GPU's work is done by the time the frame is shown (nothing headless)
        --framesLeft_;
    }
    bool needsRebuild() const { return framesLeft_ <= 0; }

private:
    bool tap(std::initializer_list<int> path) {
        engine::Node* at = combat_.get();
        for (int tag : path) {
            at = at == nullptr ? nullptr : at->getChildByTag(tag);
        }
        if (at == nullptr) {
            return false;
        }
        engine::Director& d = engine::Director::get();
        const engine::Vec2 centre = at->getWorldBoundingBox().center();
        d.touchBegan(centre);
        d.touchEnded(centre);
        d.step();
        return true;
    }

    std::string saves_;
    engine::AssetFiles files_;
    std::unique_ptr<platform::Backend> backend_;
    std::unique_ptr<CTitleSession> session_;
    CUser party_;
    bool ok_ = false;
    std::shared_ptr<DungeonScene> floor_;
    std::shared_ptr<CombatScene> combat_;
    int framesLeft_ = 0;
};

using benchstage::Drawing;

// Arguments: the frame's width and height.
void busiestCombatFrame(benchmark::State& state, Drawing drawing) {
    CombatBench bench({static_cast<float>(state.range(0)), static_cast<float>(state.range(1))}, drawing);
    if (!bench.drawn()) {
        state.SkipWithError(benchstage::kNoGpu);
        return;
    }
    if (!bench.ok() || !bench.rebuild()) {
        state.SkipWithError("the party or the fight could not be set up");
        return;
    }
    for (auto _ : state) {
        if (bench.needsRebuild()) {
            state.PauseTiming();
            bench.rebuild();
            state.ResumeTiming();
        }
        bench.frame();
    }
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) + ", " +
                   benchstage::drawingName(drawing));
}

void BM_CombatFrame(benchmark::State& state) { busiestCombatFrame(state, Drawing::Software); }
void BM_CombatFrameGpu(benchmark::State& state) { busiestCombatFrame(state, Drawing::Gpu); }

}  // namespace

BENCHMARK(BM_CombatFrame)->Args({960, 640})->Args({2400, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CombatFrameGpu)->Args({960, 640})->Args({2400, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
