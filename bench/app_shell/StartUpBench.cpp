#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/screens/GameTransition.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Matrix.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

extern char** environ;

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

// The program as a whole process, as a person starts it: to its first frame
// (headless, one tick, the frame written as a picture), against the same
// program printing its help, which pays only for loading the program and
// its libraries.
int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(MW_PROGRAM));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, MW_PROGRAM, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double childCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Real time per run, and the processor time the program itself took
// (cpu_ms), which a busy machine inflates far less.
void runEach(benchmark::State& state, const std::vector<std::string>& args) {
    if (runProgram(args) != 0) {  // also warms the file cache
        state.SkipWithError("the program failed");
        return;
    }
    const double before = childCpuMs();
    for (auto _ : state) benchmark::DoNotOptimize(runProgram(args));
    state.counters["cpu_ms"] = (childCpuMs() - before) / static_cast<double>(state.iterations());
}

void BM_ProcessHelp(benchmark::State& state) { runEach(state, {"--help"}); }
BENCHMARK(BM_ProcessHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mirthwick-start-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    runEach(state, {"--headless", "--data-dir", (dir / "data").string(), "--ticks", "1", "--screenshot",
                    (dir / "first.png").string()});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
