#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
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
// Tavis, each wearing an item in every one of the nine garment slots.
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
        backend.runTicks(40);  // the title's opening cover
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
    // The carousel on view, its opening cover gone.
    customerGame::screens::CharacterSelectScreen& openCarousel() {
        game->removeSplashScreen();
        game->showCharacterSelectScreen();
        for (int f = 0; f < 40; ++f) {
            backend.runTicks(1);
            draw();
        }
        return *game->characterSelectScreen;
    }
    int figures() const {
        int count = 0;
        for (const auto& figure : game->characterSelectScreen->currentTavis) count += figure != nullptr;
        return count;
    }

    runtime::loop::DebugConsole::Sink previous;
    runtime::platform::HeadlessBackend backend{640, 960};
    runtime::events::PointerRouter router{backend.stagePtr()};
    fs::path dir;
    std::shared_ptr<GameModule> game;
    std::unique_ptr<runtime::display::PixelBuffer> frame;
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

// First, while nothing has been drawn or built yet: from the Play press to
// the carousel's drawn frames, as a person sees it right after start-up.
// Every frame is a tick and its drawing; the counter is the longest of them.
void BM_PlayToCarouselAfterColdStart(benchmark::State& state) {
    CarouselApp app;
    runtime::events::Event press(runtime::events::Event::ENTER_FRAME);
    double longest = 0;
    for (auto _ : state) {
        app.game->splashScreen->clickPlay(press);
        // The title's cover, the carousel built behind it, and its own cover opening.
        for (int frame = 0; frame < 90; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            app.backend.runTicks(1);
            app.draw();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["figures"] = app.game->characterSelectScreen ? app.figures() : 0;
}
BENCHMARK(BM_PlayToCarouselAfterColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: one frame of the title screen.
void BM_DrawTitleFrame(benchmark::State& state) {
    CarouselApp app;
    for (auto _ : state) app.draw();
}
BENCHMARK(BM_DrawTitleFrame)->Unit(benchmark::kMillisecond);

// From the Play press to the carousel's first drawn frame: the press, the
// cover's frames on the manual clock (no waiting), the carousel built with
// its figures, its first tick and one frame drawn.
void BM_PlayToCarouselFirstFrame(benchmark::State& state) {
    CarouselApp app;
    runtime::events::Event press(runtime::events::Event::ENTER_FRAME);
    int coverTicks = 0;
    int figures = 0;
    for (auto _ : state) {
        app.game->splashScreen->clickPlay(press);
        coverTicks = 0;
        for (; coverTicks < 300 && !app.game->characterSelectScreen; ++coverTicks) app.backend.runTicks(1);
        app.backend.runTicks(1);
        app.draw();
        figures = app.figures();
        state.PauseTiming();
        app.game->removeCharacterSelectScreen();
        app.game->removeTransitionScreen();
        app.game->showSplashScreen();
        app.backend.runTicks(2);
        state.ResumeTiming();
    }
    // The cover's frames before the carousel is made (at 30 a second on a
    // real clock), and the live figures it opened with.
    state.counters["cover_ticks"] = coverTicks;
    state.counters["figures"] = figures;
}
BENCHMARK(BM_PlayToCarouselFirstFrame)->Unit(benchmark::kMillisecond);

// One frame of a glide across the five Tavis: the tick (scrolling, slot
// recycling, tint easing, the figures' animation) and the frame drawn. The
// glide is kept going back and forth between the ends.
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
    }
    reportCache(state);
}
BENCHMARK(BM_CarouselGlideFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One frame of a drag: a finger pressed on the strip moves 24 pixels a
// frame for 20 frames, lets go and presses again where it started, so the
// strip follows it from end to end and back.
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
    }
    if (frame != 0) app.router.pointerUp(0, x, y);
    reportCache(state);
}
BENCHMARK(BM_CarouselDragFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
