#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/screens/GameTransition.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Matrix.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

namespace {

struct QuietConsole {
    QuietConsole() { previous = runtime::loop::DebugConsole::setSink([](const std::string&) {}); }
    ~QuietConsole() {
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }
    runtime::loop::DebugConsole::Sink previous;
};

// The whole start-up of the game module (catalogues, stores, layers, the
// first layout and the opening cover), without save data on disk.
void BM_InitGame(benchmark::State& state) {
    QuietConsole quiet;
    for (auto _ : state) {
        auto stage = std::make_shared<runtime::display::Stage>(1080, 1920);
        auto game = std::make_shared<customerGame::core::GameModule>();
        game->deviceIsTablet = false;
        stage->addChild(game);
        game->initGame();
        benchmark::DoNotOptimize(game->gameTransition.get());
    }
}
BENCHMARK(BM_InitGame)->Unit(benchmark::kMillisecond);

// One frame of the closed cover drawn at a phone window's size.
void BM_DrawClosedCover(benchmark::State& state) {
    QuietConsole quiet;
    auto stage = std::make_shared<runtime::display::Stage>(640, 960);
    auto game = std::make_shared<customerGame::core::GameModule>();
    game->deviceIsTablet = false;
    stage->addChild(game);
    game->initGame();
    game->gameTransition->clip->gotoAndStop(16);
    runtime::display::PixelBuffer frame(640, 960, false, 0xFF000000);
    for (auto _ : state) {
        frame.draw(*stage, runtime::geom::Matrix());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawClosedCover)->Unit(benchmark::kMillisecond);

}  // namespace
