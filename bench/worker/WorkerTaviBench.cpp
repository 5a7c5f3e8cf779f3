// The live Tavi model's per-tick cost: one animateModel on a playing rig
// (every carousel figure pays it on every tick), against the baseline of the
// rig's own frame tick, measured in the same run. Also the cost of building
// a bare figure and of a head rebuild.

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>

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

// A Tavi in the record's default outfit (shirt, pants, belt, shoes, hair):
// building it, and rebuilding its body group after a shirt change. Skipped
// while the clothing art it wears is not in the library.
void BM_BuildDressedFigure(benchmark::State& state) {
    customerGame::data::WorkerData dressed;
    try {
        WorkerTavi probe(&world().game, nullptr, &dressed, 0, 0, 1);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        WorkerTavi tavi(&world().game, nullptr, &dressed, 0, 0, 1);
        benchmark::DoNotOptimize(tavi.clip.get());
    }
}
BENCHMARK(BM_BuildDressedFigure)->Unit(benchmark::kMicrosecond);

void BM_BodyRebuildAfterShirtChange(benchmark::State& state) {
    customerGame::data::WorkerData dressed;
    std::unique_ptr<WorkerTavi> tavi;
    try {
        tavi = std::make_unique<WorkerTavi>(&world().game, nullptr, &dressed, 0, 0, 1);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const std::string shirts[2] = {"tint_tshirt_solid:R", "tint_tshirt_solid:B"};
    int i = 0;
    for (auto _ : state) {
        dressed.shirt = shirts[i++ % 2];
        tavi->redoClothing("shirt");
    }
}
BENCHMARK(BM_BodyRebuildAfterShirtChange)->Unit(benchmark::kMicrosecond);

}  // namespace
