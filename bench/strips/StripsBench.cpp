// Flinging the shirt strip and the pose strip from end to end at the top
// speed: the widget work of one frame, which includes drawing each shirt
// that comes into view onto its mannequin piece, or posing the render figure,
// and rasterising it at device resolution. The baseline
// is drawing the same screen once, measured in the same run. Counters: the
// slowest single frame of widget work (max_frame_ms) and the thumbs redrawn
// per frame. Shirts whose part art is not in the library yet are drawn as
// plain tinted stand-in pieces.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "../../tests/strips/ClothingArtStandIn.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/TintGroupsColorSet.h"
#include "customerGame/data/GameData.h"
#include "customerGame/models/ScrollingClothingSet.h"
#include "customerGame/models/ScrollingPoseSet.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/render/Renderer.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/HeadlessBackend.h"
#include "wendmoor/api/utils/Tracer.h"

namespace {

using customerGame::models::ScrollingClothingSet;
using customerGame::models::ScrollingPoseSet;
using customerGame::models::ScrollingSet;

struct ShirtStrip : ScrollingClothingSet {
    using ScrollingClothingSet::ScrollingClothingSet;
    void updatePanel(int slot) override {
        ++redraws;
        ScrollingClothingSet::updatePanel(slot);
    }
    long redraws = 0;
};

struct PoseStrip : ScrollingPoseSet {
    using ScrollingPoseSet::ScrollingPoseSet;
    void updatePanel(int slot) override {
        ++redraws;
        ScrollingPoseSet::updatePanel(slot);
    }
    long redraws = 0;
};

// Frames of a strip flung back and forth; a bound that stops it kicks it
// the other way at the top speed. `draw`, when given, runs after each
// frame's widget work and is timed with it.
template <class Strip>
void fling(benchmark::State& state, Strip& strip, const std::function<void()>& draw = {}) {
    double slowest = 0;
    long frames = 0;
    int direction = -1;
    const auto kick = [&] {
        strip.isScrolling = false;
        // A flick moves the row far more than 50 a frame; the cap applies.
        strip.scrollSpeed = 80 * direction;
    };
    kick();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        strip.updateScreen();
        if (draw) draw();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        ++frames;
        if (strip.scrollSpeed == 0) {
            direction = -direction;
            kick();
        }
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["redraws_per_frame"] = static_cast<double>(strip.redraws) / std::max(1L, frames);
    state.counters["items"] = static_cast<double>(strip.itemCount());
}

// A quiet game module on a phone-sized headless stage, two pixels per unit,
// with the clothing catalogue and the male shirt list.
struct Screen {
    Screen() {
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::ERROR_LEVEL, false);
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        customerGame::utils::TableArt::install();
        backend.stage().addChild(game);
        game->resizerClip = std::make_shared<runtime::display::Container>();
        game->resizerClip->setScaleX(2);
        game->resizerClip->setScaleY(2);
        game->addChild(game->resizerClip);
        game->gameStage = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameStage);
        game->OFFSCREEN_BOTTOM = 480;
        game->upscaleAmount = 2;
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
        for (const auto& tag : game->clothingData->getAvailableClothingTags("shirt", "male")) {
            shirts->emplace_back(tag);
            art.run([&] { game->clothingData->generateClothingThumb(tag, "male", 28, 28, 52, 52); });
        }
        menu = std::make_shared<runtime::display::Container>();
        game->gameStage->addChild(menu);
        strip = ScrollingSet::create<ShirtStrip>(game.get(), menu, shirts,
                                                 std::make_shared<customerGame::data::TintGroupsColorSet>("shirt"),
                                                 "male", "shirt", 0x6B3A1E, 0);
        strip->redraws = 0;
    }
    ~Screen() {
        strip->destroy();
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }
    runtime::platform::HeadlessBackend backend{640, 960};
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    runtime::loop::DebugConsole::Sink previous;
    strips_test::ClothingArtStandIn art;
    std::shared_ptr<ScrollingSet::Items> shirts = std::make_shared<ScrollingSet::Items>();
    std::shared_ptr<runtime::display::Container> menu;
    std::shared_ptr<ShirtStrip> strip;
};

void BM_DrawScreenWithShirtStrip(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.backend.snapshot());
}
BENCHMARK(BM_DrawScreenWithShirtStrip)->Unit(benchmark::kMillisecond);

void BM_FlingShirtStrip(benchmark::State& state) {
    Screen screen;
    fling(state, *screen.strip);
}
BENCHMARK(BM_FlingShirtStrip)->Unit(benchmark::kMicrosecond);

// The 157 poses of a default Tavi, each drawn on the strip's one render figure.
void BM_FlingPoseStrip(benchmark::State& state) {
    Screen screen;
    screen.game->gameData = std::make_shared<customerGame::data::GameData>(screen.game.get());
    const auto& frames = screen.game->gameData->getPoses();
    auto poses = std::make_shared<ScrollingSet::Items>(frames.begin(), frames.end());
    auto strip = ScrollingSet::create<PoseStrip>(screen.game.get(), screen.menu, poses, 0);
    strip->redraws = 0;
    fling(state, *strip);
    strip->destroy();
}
BENCHMARK(BM_FlingPoseStrip)->Unit(benchmark::kMicrosecond);

// The screen drawn on every frame of a flung pose strip, with the row cut
// at its band (argument 1) and, as the baseline, with the band's clip taken
// off (argument 0): what the clip costs a moving row of kept pictures.
void BM_DrawFlungPoseStrip(benchmark::State& state) {
    Screen screen;
    screen.strip->clip->setVisible(false);
    screen.game->gameData = std::make_shared<customerGame::data::GameData>(screen.game.get());
    const auto& frames = screen.game->gameData->getPoses();
    auto poses = std::make_shared<ScrollingSet::Items>(frames.begin(), frames.end());
    auto strip = ScrollingSet::create<PoseStrip>(screen.game.get(), screen.menu, poses, 0);
    if (state.range(0) == 0) strip->clip->setClipRect(std::nullopt);
    runtime::display::PixelBuffer pixels(640, 960, false);
    const auto draw = [&] { runtime::render::Renderer::renderStage(screen.backend.stage(), pixels); };
    // Warm: every pose's picture kept once.
    for (int i = 0; i < 400; ++i) {
        strip->updateScreen();
        draw();
        if (strip->scrollSpeed == 0) strip->scrollSpeed = i % 2 ? 80 : -80;
    }
    strip->redraws = 0;
    fling(state, *strip, draw);
    strip->destroy();
}
BENCHMARK(BM_DrawFlungPoseStrip)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
