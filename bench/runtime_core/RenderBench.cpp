// Frame rendering baseline: a busy tree of vector shapes, some of them in
// colour-transformed groups, drawn to a screen-sized surface and into a
// 1024 x 1024 export buffer.
#include <benchmark/benchmark.h>

#include <memory>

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

// Every group turns a little each frame, so no kept content can be reused:
// the cost of animation including the cache's bookkeeping.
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

// A 1024 x 1024 export of the same tree into a fresh buffer; argument 1
// keeps drawn content (a repeated export), 0 draws everything anew.
void BM_DrawBusyTreeInto1024Buffer(benchmark::State& state) {
    runtime::render::Renderer::setContentCaching(state.range(0) != 0);
    auto tree = busyTree();
    for (auto _ : state) {
        PixelBuffer picture(1024, 1024, false);
        picture.draw(*tree, Matrix::scaling(1024.0 / 640, 1024.0 / 640), ColorTransform(), true);
        benchmark::DoNotOptimize(picture.data());
    }
    runtime::render::Renderer::setContentCaching(true);
}
BENCHMARK(BM_DrawBusyTreeInto1024Buffer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
