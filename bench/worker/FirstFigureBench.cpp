// Building a dressed figure the first time in a process, when the art
// library makes the description of every symbol it wears (the rig, its
// body, face and clothing parts), against building the same figure again.
// The first benchmark must run first: it is the cold start.
#include <benchmark/benchmark.h>

#include "FigureWorld.h"

namespace {

void BM_FirstFigureAfterColdStart(benchmark::State& state) { bench::buildFigures(state); }
BENCHMARK(BM_FirstFigureAfterColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SecondFigure(benchmark::State& state) { bench::buildFigures(state); }
BENCHMARK(BM_SecondFigure)->Unit(benchmark::kMillisecond);

}  // namespace
