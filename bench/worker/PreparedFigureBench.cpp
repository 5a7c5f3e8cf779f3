// The first figure of a process after the title screen has idled long
// enough to make, one symbol a frame, the art the figure would otherwise
// stop to make (the rig and the Tavi's face), against the second figure.
// Reports the longest of those frames' preparations too. The first benchmark
// must run first: nothing else has made any art before it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "FigureWorld.h"

namespace {

using customerGame::models::WorkerTavi;

void BM_FirstFigureAfterTitleIdle(benchmark::State& state) {
    auto& w = bench::figureWorld();
    double longest = 0, total = 0;
    for (const auto& name : WorkerTavi::artToPrepare(w.game, &w.record)) {
        const auto start = std::chrono::steady_clock::now();
        art::ArtLibrary::instance().prepare(name);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        longest = std::max(longest, ms);
        total += ms;
    }
    bench::buildFigures(state);
    state.counters["longest_idle_frame_ms"] = longest;
    state.counters["idle_ms"] = total;
}
BENCHMARK(BM_FirstFigureAfterTitleIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SecondFigure(benchmark::State& state) { bench::buildFigures(state); }
BENCHMARK(BM_SecondFigure)->Unit(benchmark::kMillisecond);

}  // namespace
