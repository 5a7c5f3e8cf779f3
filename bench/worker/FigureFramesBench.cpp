// Frames at 640 x 960 with real, dressed figures: three Tavis idling as in
// the carousel, and eight posed figures over a background with one dragged
// as in a scene. Each runs with kept pictures (argument 1) and drawn
// entirely from vectors (argument 0), so one run gives the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/render/Renderer.h"

namespace {

using customerGame::data::WorkerData;
using customerGame::models::WorkerTavi;
using runtime::display::Container;
using runtime::display::PixelBuffer;
using runtime::render::Renderer;

// Outfits with every slot the figures commonly fill.
WorkerData dressed(int i) {
    WorkerData w;
    w.gender = i % 2 ? "female" : "male";
    w.skinTone = i % 3 ? 0xF2C6A0 : 0x8D5B3D;
    w.hairColor = 0x4A2F1B + static_cast<std::uint32_t>(i) * 0x0A0A05;
    const char* hairs[] = {"hair_short02", "hair_ponytailM", "hair_afroM", "hair_flipM"};
    w.hair = hairs[i % 4];
    w.shirt = i % 2 ? "tint_tshirt_solid:R" : "tint_tshirt_solid:B";
    w.jacket = i % 3 == 0 ? "tint_hoodie_haddrum:Y-W" : "";
    w.pants = "tint_pants_1:N";
    w.shoes = "tint_shoes1:W-R-W";
    return w;
}

struct Screen {
    customerGame::core::GameModule game;
    std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(640, 960);
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::vector<WorkerData> records;
    std::vector<std::unique_ptr<WorkerTavi>> figures;
    PixelBuffer screen{640, 960, false};

    explicit Screen(int count) {
        runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game.upscaleAmount = 2;
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        // A background picture of the stage's size under the design root.
        auto picture = std::make_shared<PixelBuffer>(640, 960, false);
        runtime::display::Shape sky;
        sky.graphics().beginFill(0xBFE3F5);
        sky.graphics().drawRect(0, 0, 640, 960);
        sky.graphics().beginFill(0x9CCB7A);
        sky.graphics().drawRect(0, 620, 640, 340);
        picture->draw(sky);
        stage->addChild(std::make_shared<runtime::display::Bitmap>(picture));
        root->setScaleX(2);
        root->setScaleY(2);
        stage->addChild(root);
        records.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) records.push_back(dressed(i));
    }
    void tickFigures() {
        stage->tick();
        for (auto& f : figures) f->animateModel();
    }
    void frame() {
        Renderer::renderStage(*stage, screen);
        benchmark::DoNotOptimize(screen.data());
    }
};

void startRun(benchmark::State& state) {
    Renderer::setContentCaching(false);
    Renderer::setContentCaching(state.range(0) != 0);
    Renderer::resetPeakCachedBytes();
}

void finishRun(benchmark::State& state) {
    state.counters["peak_cache_MB"] = static_cast<double>(Renderer::peakCachedBytes()) / (1 << 20);
    Renderer::setContentCaching(true);
}

// The carousel: three figures at scale 0.8 playing their idle loop, synced
// every tick. The first idle loop fills the cache before timing starts.
void BM_CarouselThreeIdlingTavis(benchmark::State& state) {
    startRun(state);
    Screen s(3);
    for (int i = 0; i < 3; ++i) {
        auto slot = std::make_shared<Container>();
        slot->setX(-66 + i * 158.0);
        slot->setY(150);
        s.root->addChild(slot);
        s.figures.push_back(std::make_unique<WorkerTavi>(&s.game, slot, &s.records[static_cast<size_t>(i)], 0, 0, 0.8));
    }
    for (int f = 0; f < 90; ++f) {
        s.tickFigures();
        s.frame();
    }
    for (auto _ : state) {
        s.tickFigures();
        s.frame();
    }
    finishRun(state);
}
BENCHMARK(BM_CarouselThreeIdlingTavis)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A scene: eight posed figures standing still, one dragged across the
// screen a little every frame.
void BM_SceneEightPosedFiguresOneDragged(benchmark::State& state) {
    startRun(state);
    Screen s(8);
    for (int i = 0; i < 8; ++i) {
        auto holder = std::make_shared<Container>();
        holder->setX(40 + (i % 4) * 76.0);
        holder->setY(200 + (i / 4) * 200.0);
        s.root->addChild(holder);
        s.figures.push_back(std::make_unique<WorkerTavi>(&s.game, holder, &s.records[static_cast<size_t>(i)], -82,
                                                         -168, 1, false, false, false, false, true));
        auto& figure = *s.figures.back();
        figure.clip->gotoAndStop(539 + i * 17);
        figure.updateHeadForTurning();
        figure.animateModel();
    }
    auto dragged = s.root->getChildAt(s.root->numChildren() - 1);
    for (int f = 0; f < 10; ++f) s.frame();
    double step = 0;
    for (auto _ : state) {
        step += 1;
        dragged->setX(120 + 60 * std::sin(step / 15));
        dragged->setY(300 + 40 * std::cos(step / 20));
        s.frame();
    }
    finishRun(state);
}
BENCHMARK(BM_SceneEightPosedFiguresOneDragged)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
