#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <time.h>
#include <unistd.h>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/screens/CharacterEditorScreen.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "customerGame/screens/SplashScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/render/Renderer.h"
#include "wendmoor/api/utils/Tracer.h"

namespace {

namespace fs = std::filesystem;
using customerGame::core::GameModule;
using customerGame::data::WorkerData;
using runtime::render::Renderer;

// The app at a phone window's size on the headless backend, with five saved
// Tavis, each wearing an item in every one of the nine garment slots, on its
// title screen as a person sees it (every frame drawn).
struct CarouselApp {
    CarouselApp() {
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        runtime::platform::Fonts::registerAliases();
        dir = fs::temp_directory_path() / ("mirthwick-carousel-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        game = std::make_shared<GameModule>();
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(dir / "save.db");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        backend.stage().addChild(game);
        game->initGame();
        const char* slots[] = {"shirt", "pants", "jacket", "shoes", "hat", "acca", "accb", "accc", "accd"};
        for (int t = 0; t < 5; ++t) {
            WorkerData worker;
            worker.workerName = "Dressed " + std::to_string(t);
            if (t % 2) worker.setGender(WorkerData::GENDER_FEMALE);
            for (const char* slot : slots) {
                const auto items = game->clothingData->getAvailableClothingTags(slot, worker.gender);
                if (items.empty()) continue;
                const std::string& base = items[static_cast<std::size_t>(t * 7) % items.size()];
                const auto item = game->clothingData->getItemFromSKU(base);
                const std::string sku =
                    item ? base + game->clothingData->generateTintCode(*item, 0xCC3333, 0x3366CC, 0xFFCC00, 0x222222)
                         : base;
                customerGame::screens::CharacterEditorScreen::writeChange(worker, slot, sku);
            }
            auto record = worker.getDataToSave();
            game->taviManager->saveTavi(record);
        }
        frame = std::make_unique<runtime::display::PixelBuffer>(640, 960, false);
        for (int f = 0; f < 40; ++f) {  // the title's opening cover, drawn
            backend.runTicks(1);
            draw();
        }
    }
    ~CarouselApp() {
        backend.stage().removeChild(game.get());
        game.reset();
        fs::remove_all(dir);
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }
    void draw() {
        Renderer::renderStage(backend.stage(), *frame);
        benchmark::ClobberMemory();
    }
    // The carousel on view, its opening cover gone and its figures built,
    // centred on the middle Tavi of the five, so that three figures live.
    customerGame::screens::CharacterSelectScreen& openCarousel() {
        game->removeSplashScreen();
        const auto middle = game->taviManager->getDataForIndex(game->taviManager->getTotalTavis() / 2);
        game->showCharacterSelectScreen(middle ? middle->number("workerID") : -1);
        for (int f = 0; f < 40; ++f) {
            backend.runTicks(1);
            draw();
        }
        return *game->characterSelectScreen;
    }
    // The live figures on the strip.
    int figures() const {
        int count = 0;
        for (const auto& figure : game->characterSelectScreen->currentTavis) count += figure != nullptr;
        return count;
    }
    // Notes which Tavis stand on the strip with their figures.
    void noteShown() {
        const auto& screen = *game->characterSelectScreen;
        for (std::size_t i = 0; i < screen.currentTavis.size(); ++i) {
            if (screen.currentTavis[i] && screen.currentTaviData[i]) shown.insert(screen.currentTaviData[i]->workerID);
        }
    }
    int tavis() const { return game->taviManager->getTotalTavis(); }

    runtime::loop::DebugConsole::Sink previous;
    runtime::platform::HeadlessBackend backend{640, 960};
    runtime::events::PointerRouter router{backend.stagePtr()};
    fs::path dir;
    std::shared_ptr<GameModule> game;
    std::unique_ptr<runtime::display::PixelBuffer> frame;
    std::set<double> shown;
};

// Argument 1 draws with kept pictures, as the screen does; 0 draws every
// frame from vectors, the baseline of the same frames.
void useCaching(benchmark::State& state) {
    Renderer::setContentCaching(false);
    Renderer::setContentCaching(state.range(0) != 0);
    Renderer::resetPeakCachedBytes();
}

void reportCache(benchmark::State& state) {
    state.counters["peak_cache_MB"] = static_cast<double>(Renderer::peakCachedBytes()) / (1 << 20);
    Renderer::setContentCaching(true);
}

// The calling thread's processor time in milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// First, while the carousel has never been built: from the Play press on
// the drawn title screen to the settled carousel, as a person sees it right
// after start-up. Every frame is a tick and its drawing, timed on the wall
// clock; the counters are the longest of them and how many passed the 33 ms
// of a frame at 30 a second (the title frame below is the baseline), and the
// longest in processor time, which a busy machine does not stretch.
void BM_PlayToCarouselAfterColdStart(benchmark::State& state) {
    CarouselApp app;
    runtime::events::Event press(runtime::events::Event::ENTER_FRAME);
    double longest = 0;
    double longestCpu = 0;
    int longFrames = 0;
    for (auto _ : state) {
        app.game->splashScreen->clickPlay(press);
        // The title's cover, the carousel built behind it, and its own cover opening.
        for (int frame = 0; frame < 90; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMs();
            app.backend.runTicks(1);
            app.draw();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
            longestCpu = std::max(longestCpu, threadCpuMs() - cpuStart);
            longFrames += took.count() > 33;
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["frames_over_33ms"] = longFrames;
    state.counters["figures"] = app.game->characterSelectScreen ? app.figures() : 0;
    state.counters["tavis"] = app.tavis();
}
BENCHMARK(BM_PlayToCarouselAfterColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: one frame of the title screen.
void BM_DrawTitleFrame(benchmark::State& state) {
    CarouselApp app;
    for (auto _ : state) app.draw();
}
BENCHMARK(BM_DrawTitleFrame)->Unit(benchmark::kMillisecond);

// From the Play press to the first drawn frame of the carousel with all its
// opening figures: the press, the cover's frames on the manual clock (no
// waiting), the carousel built, its figures following frame by frame, and
// one frame drawn.
void BM_PlayToCarouselFirstFrame(benchmark::State& state) {
    CarouselApp app;
    runtime::events::Event press(runtime::events::Event::ENTER_FRAME);
    int coverTicks = 0;
    int figureTicks = 0;
    int figures = 0;
    for (auto _ : state) {
        app.game->splashScreen->clickPlay(press);
        coverTicks = 0;
        for (; coverTicks < 300 && !app.game->characterSelectScreen; ++coverTicks) app.backend.runTicks(1);
        // Opening on the first Tavi: an empty slot before it and two figures.
        figureTicks = 0;
        for (; figureTicks < 30 && app.figures() < std::min(2, app.tavis()); ++figureTicks) app.backend.runTicks(1);
        app.draw();
        figures = app.figures();
        state.PauseTiming();
        app.game->removeCharacterSelectScreen();
        app.game->removeTransitionScreen();
        app.game->showSplashScreen();
        app.backend.runTicks(2);
        state.ResumeTiming();
    }
    // The cover's frames before the carousel is made and the carousel's
    // frames until its figures stand (at 30 a second on a real clock), and
    // the live figures it opened with.
    state.counters["cover_ticks"] = coverTicks;
    state.counters["figure_ticks"] = figureTicks;
    state.counters["figures"] = figures;
}
BENCHMARK(BM_PlayToCarouselFirstFrame)->Unit(benchmark::kMillisecond);

// One frame of a glide across the five Tavis: the tick (scrolling, slot
// recycling, tint easing, the figures' animation) and the frame drawn. The
// glide is kept going back and forth between the ends. `figures` counts the
// live figures at the start, `tavis_shown` the Tavis that stood on the strip
// with their figures over the run (all five).
void BM_CarouselGlideFrame(benchmark::State& state) {
    useCaching(state);
    CarouselApp app;
    auto& screen = app.openCarousel();
    double direction = -1;
    state.counters["figures"] = app.figures();
    for (auto _ : state) {
        if (screen.scrollSpeed == 0) {
            direction = -direction;
            screen.scrollSpeed = 40 * -direction;
        }
        app.backend.runTicks(1);
        app.draw();
        app.noteShown();
    }
    state.counters["tavis_shown"] = static_cast<double>(app.shown.size());
    reportCache(state);
}
BENCHMARK(BM_CarouselGlideFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One frame of a drag: a finger pressed on the strip moves 24 pixels a
// frame for 20 frames, lets go and presses again where it started, so the
// strip follows it from end to end and back. Counters as for the glide.
void BM_CarouselDragFrame(benchmark::State& state) {
    useCaching(state);
    CarouselApp app;
    auto& screen = app.openCarousel();
    state.counters["figures"] = app.figures();
    constexpr double y = 400, from = 560, step = 24;
    constexpr int strokeFrames = 20;
    double direction = -1;  // the finger moves left: the strip goes to later Tavis
    int frame = 0;
    double x = from;
    for (auto _ : state) {
        if (frame == 0) {
            auto strip = screen.clip->getChildByName("holder");
            if (strip && direction < 0 && strip->x() <= screen.boundsLeft) direction = 1;
            if (strip && direction > 0 && strip->x() >= screen.boundsRight) direction = -1;
            x = direction < 0 ? from : 640 - from;
            app.router.pointerDown(0, x, y);
        }
        x += direction * step;
        app.router.pointerMove(0, x, y);
        if (++frame == strokeFrames) {
            app.router.pointerUp(0, x, y);
            frame = 0;
        }
        app.backend.runTicks(1);
        app.draw();
        app.noteShown();
    }
    if (frame != 0) app.router.pointerUp(0, x, y);
    state.counters["tavis_shown"] = static_cast<double>(app.shown.size());
    reportCache(state);
}
BENCHMARK(BM_CarouselDragFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
