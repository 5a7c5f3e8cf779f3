#include <benchmark/benchmark.h>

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
        runtime::render::Renderer::renderStage(backend.stage(), *frame);
        benchmark::ClobberMemory();
    }

    runtime::loop::DebugConsole::Sink previous;
    runtime::platform::HeadlessBackend backend{640, 960};
    runtime::events::PointerRouter router{backend.stagePtr()};
    fs::path dir;
    std::shared_ptr<GameModule> game;
    std::unique_ptr<runtime::display::PixelBuffer> frame;
};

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
        figures = 0;
        for (const auto& figure : app.game->characterSelectScreen->currentTavis) figures += figure != nullptr;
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
    CarouselApp app;
    app.game->removeSplashScreen();
    app.game->showCharacterSelectScreen();
    app.backend.runTicks(40);  // the opening cover is gone
    auto& screen = *app.game->characterSelectScreen;
    double direction = -1;
    int figures = 0;
    for (const auto& figure : screen.currentTavis) figures += figure != nullptr;
    state.counters["figures"] = figures;
    for (auto _ : state) {
        if (screen.scrollSpeed == 0) {
            direction = -direction;
            screen.scrollSpeed = 40 * -direction;
        }
        app.backend.runTicks(1);
        app.draw();
    }
}
BENCHMARK(BM_CarouselGlideFrame)->Unit(benchmark::kMillisecond);

}  // namespace
