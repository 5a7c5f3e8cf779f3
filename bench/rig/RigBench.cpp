// The character rig's costs: making one instance (every figure makes one),
// and one display tick of eight playing rigs (the busiest carousel and editor
// screens). The baseline, measured in the same run, makes a small one-frame
// symbol, so the figures read as ratios to it.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/ArtLibrary.h"
#include "runtime/display/Clip.h"

namespace {

art::ArtLibrary& library() {
    static bool ready = false;
    auto& lib = art::ArtLibrary::instance();
    if (!ready) {
        ready = true;
        lib.define("bench_rig_baseline", [](art::SymbolBuilder& s) {
            s.shape("skin").fill(0xFFFFFF).outline().circle(0, 0, 10);
        });
        lib.make("workerModel");  // the first make computes the skeleton and draws the description
        lib.make("bench_rig_baseline");
    }
    return lib;
}

void BM_Baseline_MakeOneShapeSymbol(benchmark::State& state) {
    auto& lib = library();
    for (auto _ : state) benchmark::DoNotOptimize(lib.make("bench_rig_baseline"));
}
BENCHMARK(BM_Baseline_MakeOneShapeSymbol)->Unit(benchmark::kMicrosecond);

void BM_MakeWorkerModel(benchmark::State& state) {
    auto& lib = library();
    for (auto _ : state) benchmark::DoNotOptimize(lib.make("workerModel"));
}
BENCHMARK(BM_MakeWorkerModel)->Unit(benchmark::kMicrosecond);

void BM_TickEightRigs(benchmark::State& state) {
    auto& lib = library();
    std::vector<std::shared_ptr<runtime::display::Clip>> rigs;
    const char* labels[] = {"stand", "walk", "run", "react1", "turnaround", "askdelete", "stand", "react2"};
    for (const char* label : labels) {
        rigs.push_back(lib.make("workerModel"));
        rigs.back()->gotoAndPlay(label);
    }
    for (auto _ : state) {
        for (auto& r : rigs) r->advanceFrame();
    }
}
BENCHMARK(BM_TickEightRigs)->Unit(benchmark::kMicrosecond);

}  // namespace
