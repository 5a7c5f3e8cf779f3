// Flinging the choosers: the widget work of one frame (speed sampling,
// coasting, recycling and redrawing the thumbs or tiles that change item)
// while a strip of 200 items or a grid of 400 tiles is flung from end to end
// at the top speed. The baseline is drawing the same screen once, measured
// in the same run. Counters: the slowest single frame of widget work seen
// (max_frame_ms) and the number of redraws per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/models/HUD.h"
#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/ScrollingTile.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/HeadlessBackend.h"
#include "wendmoor/api/utils/Tracer.h"

namespace {

using customerGame::models::ScrollingSet;
using customerGame::models::ScrollingTileSet;

std::shared_ptr<runtime::display::Shape> swatch(int item, double size) {
    static const std::uint32_t hues[] = {0xFF7B6B, 0xFFC83D, 0x7BCB5B, 0x3FC7B3, 0x6EC3F0, 0x9D7FE2, 0xFF9CC6};
    auto shape = std::make_shared<runtime::display::Shape>();
    auto& g = shape->graphics();
    g.lineStyle(2, 0x2B2238);
    g.beginFill(hues[item % 7]);
    g.drawRoundRect(size * 0.12, size * 0.12, size * 0.76, size * 0.76, size * 0.3);
    g.endFill();
    return shape;
}

struct Strip : ScrollingSet {
    using ScrollingSet::ScrollingSet;
    void updatePanel(int slot) override {
        ++redraws;
        const int item = panelIndexes[static_cast<std::size_t>(slot)];
        auto& thumb = *thumbs[static_cast<std::size_t>(slot)];
        if (item >= 0 && item < itemCount()) {
            thumb.updateContent(swatch(item, thumbSize), item, item == selectedPanelIndex,
                                item % 5 == 0 ? std::optional<std::string>("wombrel") : std::nullopt);
        } else {
            thumb.updateContent(nullptr, item, false);
        }
    }
    long redraws = 0;
};

struct Grid : ScrollingTileSet {
    using ScrollingTileSet::ScrollingTileSet;
    void updatePanel(int i) override {
        ++redraws;
        const int item = panelIndexes[static_cast<std::size_t>(i)];
        auto& tile = *thumbs[static_cast<std::size_t>(i)];
        if (item >= 0 && item < itemCount()) {
            tile.updateContent(swatch(item, thumbSize), item == selectedPanelIndex);
        } else {
            tile.updateContent(nullptr);
        }
    }
    long redraws = 0;
};

std::shared_ptr<ScrollingSet::Items> numbers(int n) {
    auto items = std::make_shared<ScrollingSet::Items>();
    for (int i = 0; i < n; ++i) items->emplace_back(i);
    return items;
}

// A quiet game module on a phone-sized headless stage, two pixels per unit.
struct Screen {
    Screen() {
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::ERROR_LEVEL, false);
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        backend.stage().addChild(game);
        game->resizerClip = std::make_shared<runtime::display::Container>();
        game->resizerClip->setScaleX(2);
        game->resizerClip->setScaleY(2);
        game->addChild(game->resizerClip);
        game->gameStage = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameStage);
        game->OFFSCREEN_BOTTOM = 480;
    }
    ~Screen() {
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }
    runtime::platform::HeadlessBackend backend{640, 960};
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    runtime::loop::DebugConsole::Sink previous;
};

// Runs frames of a chooser flung back and forth at the top speed; the speed
// is kicked again in the opposite direction whenever a bound stops it.
template <typename Chooser, typename Kick>
void flingFrames(benchmark::State& state, Chooser& chooser, Kick kick) {
    double slowest = 0;
    long frames = 0;
    int direction = -1;
    kick(direction);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chooser.updateScreen();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        ++frames;
        if (chooser.scrollSpeed == 0) {
            direction = -direction;
            kick(direction);
        }
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["redraws_per_frame"] = static_cast<double>(chooser.redraws) / std::max(1L, frames);
}

void BM_DrawMenuWithStrip(benchmark::State& state) {
    Screen screen;
    auto menu = std::make_shared<customerGame::models::HUD>(
        screen.game.get(), screen.game->gameStage,
        std::vector<std::string>{"back", "moveperson", "addperson", "talk", "bg", "finish"});
    menu->setupTabRow({"selecttavi", "pose", "emote", "clothes", "props"}, true);
    auto strip = ScrollingSet::create<Strip>(screen.game.get(), menu->clip, numbers(200), 0);
    for (auto _ : state) benchmark::DoNotOptimize(screen.backend.snapshot());
    strip->destroy();
    menu->destroy();
}
BENCHMARK(BM_DrawMenuWithStrip)->Unit(benchmark::kMillisecond);

void BM_FlingStrip200(benchmark::State& state) {
    Screen screen;
    auto menu = std::make_shared<runtime::display::Container>();
    screen.game->gameStage->addChild(menu);
    auto strip = ScrollingSet::create<Strip>(screen.game.get(), menu, numbers(200), 0);
    strip->redraws = 0;
    flingFrames(state, *strip, [&](int direction) {
        strip->isScrolling = false;
        // A flick moves the row far more than 50 a frame; the cap applies.
        strip->scrollSpeed = 80 * direction;
    });
    strip->destroy();
}
BENCHMARK(BM_FlingStrip200)->Unit(benchmark::kMicrosecond);

void BM_FlingGrid400(benchmark::State& state) {
    Screen screen;
    auto area = std::make_shared<runtime::display::Container>();
    screen.game->gameStage->addChild(area);
    auto grid = ScrollingTileSet::create<Grid>(screen.game.get(), area, numbers(400), 0, 640, true,
                                               std::string("Backgrounds"));
    grid->redraws = 0;
    flingFrames(state, *grid, [&](int direction) { grid->scrollSpeed = 80 * direction; });
    grid->destroy();
}
BENCHMARK(BM_FlingGrid400)->Unit(benchmark::kMicrosecond);

}  // namespace
