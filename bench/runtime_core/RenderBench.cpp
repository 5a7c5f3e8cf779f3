// Frame rendering baseline: a busy tree of vector shapes, some of them in
// colour-transformed groups, drawn to a screen-sized surface and into a
// 1024 x 1024 export buffer.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace {

using runtime::display::Container;
using runtime::display::Graphics;
using runtime::display::PixelBuffer;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;

// 500 outlined shapes (rounded boxes, circles and curved blobs, some with
// gradients) in 50 groups of 10; every group has a tint with an offset.
std::shared_ptr<Container> busyTree() {
    auto root = std::make_shared<Container>();
    root->setScaleX(2);
    root->setScaleY(2);
    for (int g = 0; g < 50; ++g) {
        auto group = std::make_shared<Container>();
        group->setX(20 + (g % 5) * 60);
        group->setY(20 + (g / 5) * 45);
        group->setRotation(g * 7);
        group->setColorTransform(ColorTransform(0.8, 0.6 + g * 0.005, 0.9, 1, 10, 0, g));
        for (int i = 0; i < 10; ++i) {
            auto shape = std::make_shared<Shape>();
            Graphics& gr = shape->graphics();
            gr.lineStyle(1.5, 0x2B2340);
            if (i % 3 == 0) {
                gr.beginGradientFill(Graphics::GradientType::Linear, {{0xFFB347, 1, 0}, {0xE0457B, 1, 255}},
                                     Matrix::createGradientBox(30, 30, 0, -15, -15));
                gr.drawRoundRect(-15, -15, 30, 30, 8);
            } else if (i % 3 == 1) {
                gr.beginFill(0x7BC47F + i * 0x050505);
                gr.drawCircle(0, 0, 12);
            } else {
                gr.beginFill(0x3FA7D6);
                gr.moveTo(-14, 0);
                gr.cubicCurveTo(-10, -18, 10, -18, 14, 0);
                gr.cubicCurveTo(10, 18, -10, 18, -14, 0);
            }
            gr.endFill();
            shape->setX((i % 5) * 8 - 16);
            shape->setY((i / 5) * 10 - 5);
            shape->setRotation(i * 11);
            group->addChild(shape);
        }
        root->addChild(group);
    }
    return root;
}

// Steady frames of an unchanging screen (drawn content is kept between
// frames). Argument: the stage quality (0 low, 1 medium, 2 high, 3 best).
void BM_DrawBusyTreeToScreen(benchmark::State& state) {
    runtime::render::Renderer::setContentCaching(true);
    auto stage = std::make_shared<Stage>(640, 960);
    stage->setQuality(static_cast<runtime::render::Quality>(state.range(0)));
    stage->addChild(busyTree());
    PixelBuffer screen(640, 960, false);
    for (auto _ : state) {
        runtime::render::Renderer::renderStage(*stage, screen);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_DrawBusyTreeToScreen)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Every shape drawn from its vectors each frame: the first frame of a
// screen, or a screen where everything moves. Argument: quality as above.
void BM_DrawBusyTreeToScreenUncached(benchmark::State& state) {
    runtime::render::Renderer::setContentCaching(false);
    auto stage = std::make_shared<Stage>(640, 960);
    stage->setQuality(static_cast<runtime::render::Quality>(state.range(0)));
    stage->addChild(busyTree());
    PixelBuffer screen(640, 960, false);
    for (auto _ : state) {
        runtime::render::Renderer::renderStage(*stage, screen);
        benchmark::DoNotOptimize(screen.data());
    }
    runtime::render::Renderer::setContentCaching(true);
}
BENCHMARK(BM_DrawBusyTreeToScreenUncached)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Every group turns a little further each frame, so its poses do not come
// back for 360 frames: the cost of such animation including the cache's
// bookkeeping.
void BM_DrawBusyTreeAnimated(benchmark::State& state) {
    runtime::render::Renderer::setContentCaching(true);
    auto stage = std::make_shared<Stage>(640, 960);
    auto tree = busyTree();
    stage->addChild(tree);
    PixelBuffer screen(640, 960, false);
    for (auto _ : state) {
        for (const auto& group : tree->children()) group->setRotation(group->rotation() + 1);
        runtime::render::Renderer::renderStage(*stage, screen);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_DrawBusyTreeAnimated)->Unit(benchmark::kMillisecond);

// A 1024 x 1024 export of the same tree into a fresh buffer (exports are
// always drawn from vectors, so a repeated one costs the same).
void BM_DrawBusyTreeInto1024Buffer(benchmark::State& state) {
    auto tree = busyTree();
    for (auto _ : state) {
        PixelBuffer picture(1024, 1024, false);
        picture.draw(*tree, Matrix::scaling(1024.0 / 640, 1024.0 / 640), ColorTransform(), true);
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_DrawBusyTreeInto1024Buffer)->Unit(benchmark::kMillisecond);

// Frame ticks of 20 figure-like clips on a stage: each a 120-frame timeline
// whose 16 holders move every frame and are themselves 11-frame clips, with
// a script on every frame of the outer timeline.
void BM_TickFigureClips(benchmark::State& state) {
    using runtime::display::Clip;
    using runtime::display::ClipFrame;
    using runtime::display::ClipTimeline;
    auto holderTimeline = std::make_shared<ClipTimeline>();
    holderTimeline->slotNames = {"skin"};
    for (int f = 0; f < 11; ++f) {
        ClipFrame frame;
        frame.placements = {{0, Matrix::translation(f, 0)}};
        frame.script = [](Clip& clip) { clip.stop(); };
        holderTimeline->frames.push_back(std::move(frame));
    }
    auto figureTimeline = std::make_shared<ClipTimeline>();
    for (int h = 0; h < 16; ++h) figureTimeline->slotNames.push_back("holder" + std::to_string(h));
    for (int f = 0; f < 120; ++f) {
        ClipFrame frame;
        for (int h = 0; h < 16; ++h) {
            frame.placements.push_back({h, Matrix::fromComponents(1, (f + h) % 7 == 0 ? -1 : 1, f * 0.01 * h, h * 3, f % 5)});
        }
        frame.script = [](Clip& clip) { clip.setName(clip.name()); };
        figureTimeline->frames.push_back(std::move(frame));
    }
    auto stage = std::make_shared<Stage>(640, 960);
    for (int i = 0; i < 20; ++i) {
        std::vector<std::shared_ptr<runtime::display::DisplayObject>> holders;
        for (int h = 0; h < 16; ++h) {
            auto holder = std::make_shared<Clip>();
            auto skin = std::make_shared<Shape>();
            skin->graphics().beginFill(0xFFCC99);
            skin->graphics().drawCircle(0, 0, 5);
            holder->setTimeline(holderTimeline, {skin});
            holders.push_back(holder);
        }
        auto figure = std::make_shared<Clip>();
        figure->setTimeline(figureTimeline, holders);
        stage->addChild(figure);
    }
    for (auto _ : state) stage->tick();
}
BENCHMARK(BM_TickFigureClips)->Unit(benchmark::kMicrosecond);

}  // namespace
