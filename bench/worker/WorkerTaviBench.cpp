// The live Tavi model's per-tick cost: one animateModel on a playing rig
// (every carousel figure pays it on every tick), against the baseline of the
// rig's own frame tick, measured in the same run. Also the cost of building
// a bare figure and of a head rebuild.

#include <benchmark/benchmark.h>

#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "art/symbols/rig/workerModel.h"
#include "runtime/loop/DebugConsole.h"

namespace {

using customerGame::models::WorkerTavi;

struct World {
    customerGame::core::GameModule game;
    customerGame::data::WorkerData record;
    World() {
        runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        for (auto* slot : {&record.shirt, &record.jacket, &record.pants, &record.hair, &record.hat, &record.shoes,
                           &record.facialhair, &record.bangs, &record.acca, &record.accb, &record.accc, &record.accd}) {
            slot->clear();
        }
    }
};

World& world() {
    static World w;
    return w;
}

void BM_Baseline_RigFrameTick(benchmark::State& state) {
    WorkerTavi tavi(&world().game, nullptr, &world().record, 0, 0, 1);
    for (auto _ : state) tavi.clip->advanceFrame();
}
BENCHMARK(BM_Baseline_RigFrameTick)->Unit(benchmark::kMicrosecond);

void BM_RigFrameTickAndAnimateModel(benchmark::State& state) {
    WorkerTavi tavi(&world().game, nullptr, &world().record, 0, 0, 1);
    for (auto _ : state) {
        tavi.clip->advanceFrame();
        tavi.animateModel();
    }
}
BENCHMARK(BM_RigFrameTickAndAnimateModel)->Unit(benchmark::kMicrosecond);

void BM_BuildBareFigure(benchmark::State& state) {
    for (auto _ : state) {
        WorkerTavi tavi(&world().game, nullptr, &world().record, 0, 0, 1);
        benchmark::DoNotOptimize(tavi.clip.get());
    }
}
BENCHMARK(BM_BuildBareFigure)->Unit(benchmark::kMicrosecond);

void BM_HeadRebuild(benchmark::State& state) {
    WorkerTavi tavi(&world().game, nullptr, &world().record, 0, 0, 1);
    for (auto _ : state) tavi.redoClothing("hair");
}
BENCHMARK(BM_HeadRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
