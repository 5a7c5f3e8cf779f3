// Frames of a scene of eight figure-like clips at 640 x 960 over a
// background picture: each figure a clip of 16 holders of 4 to 8 outlined
// shapes (some holders tinted) on an 80-frame loop in which every holder
// moves and turns a little, as a rig's idle loop does. Each benchmark runs
// with kept pictures (argument 1) and drawn entirely from vectors
// (argument 0), so the two figures of one run give the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace {

using runtime::display::Bitmap;
using runtime::display::Clip;
using runtime::display::ClipFrame;
using runtime::display::ClipTimeline;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::Graphics;
using runtime::display::PixelBuffer;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;
using runtime::render::Renderer;

constexpr int LOOP_FRAMES = 80;
constexpr int HOLDERS = 16;
constexpr int FIGURES = 8;

// One outlined body part: a few overlapping shapes around the holder's origin.
std::shared_ptr<Container> holder(int index) {
    auto part = std::make_shared<Container>();
    const int shapes = 4 + index % 5;
    for (int i = 0; i < shapes; ++i) {
        auto shape = std::make_shared<Shape>();
        Graphics& g = shape->graphics();
        g.lineStyle(1.2, 0x2B2340);
        const double size = 5 + (i * 3 + index) % 6;
        switch ((i + index) % 3) {
            case 0:
                g.beginFill(0xF2C29B);
                g.drawRoundRect(-size, -size * 0.7, size * 2, size * 1.4, size * 0.6);
                break;
            case 1:
                g.beginFill(0x7BC47F + static_cast<std::uint32_t>(i) * 0x050505);
                g.drawCircle(0, 0, size * 0.8);
                break;
            default:
                g.beginFill(0x3FA7D6);
                g.moveTo(-size, 0);
                g.cubicCurveTo(-size * 0.7, -size * 1.2, size * 0.7, -size * 1.2, size, 0);
                g.cubicCurveTo(size * 0.7, size * 1.2, -size * 0.7, size * 1.2, -size, 0);
                break;
        }
        g.endFill();
        shape->setX((i % 3) * 4.0 - 4);
        shape->setY((i / 3) * 5.0 - 4);
        shape->setRotation(i * 17.0);
        part->addChild(shape);
    }
    // Skin parts carry a tint, as coloured clothing and skin tones do.
    if (index % 3 == 0) part->setColorTransform(ColorTransform(0.9, 0.75, 0.6, 1, 12, 4, 0));
    return part;
}

// Where each holder sits on the figure (design units), like a body's parts.
Matrix holderPose(int h, int frame) {
    const double baseX = (h % 4) * 14.0 - 21, baseY = (h / 4) * 30.0 - 45;
    const double phase = 2 * std::numbers::pi * frame / LOOP_FRAMES + h * 0.7;
    const double turn = std::sin(phase) * 5.0 * std::numbers::pi / 180;
    return Matrix::fromComponents(1, 1, turn, baseX + 1.5 * std::sin(phase), baseY + std::cos(phase));
}

std::shared_ptr<const ClipTimeline> figureTimeline() {
    auto timeline = std::make_shared<ClipTimeline>();
    for (int h = 0; h < HOLDERS; ++h) timeline->slotNames.push_back("holder" + std::to_string(h));
    for (int f = 0; f < LOOP_FRAMES; ++f) {
        ClipFrame frame;
        for (int h = 0; h < HOLDERS; ++h) frame.placements.push_back({h, holderPose(h, f)});
        timeline->frames.push_back(std::move(frame));
    }
    return timeline;
}

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960);
    std::vector<std::shared_ptr<Clip>> figures;
    PixelBuffer screen{640, 960, false};

    Scene() {
        // The background: a picture of the stage's size.
        auto picture = std::make_shared<PixelBuffer>(640, 960, false);
        Shape sky;
        sky.graphics().beginGradientFill(Graphics::GradientType::Linear, {{0x9AD0F5, 1, 0}, {0xF7E3B5, 1, 255}},
                                         Matrix::createGradientBox(640, 960, std::numbers::pi / 2));
        sky.graphics().drawRect(0, 0, 640, 960);
        picture->draw(sky);
        stage->addChild(std::make_shared<Bitmap>(picture));
        // The design space is scaled up to the window, as the app does.
        auto root = std::make_shared<Container>();
        root->setScaleX(2);
        root->setScaleY(2);
        stage->addChild(root);
        auto timeline = figureTimeline();
        for (int i = 0; i < FIGURES; ++i) {
            std::vector<std::shared_ptr<DisplayObject>> parts;
            for (int h = 0; h < HOLDERS; ++h) parts.push_back(holder(i * HOLDERS + h));
            auto figure = std::make_shared<Clip>();
            figure->setTimeline(timeline, parts);
            figure->setX(45 + (i % 4) * 76.0);
            figure->setY(130 + (i / 4) * 220.0);
            // Figures start at different points of the loop.
            figure->gotoAndPlay(1 + i * 9);
            root->addChild(figure);
            figures.push_back(figure);
        }
    }

    void frame() {
        stage->tick();
        Renderer::renderStage(*stage, screen);
        benchmark::DoNotOptimize(screen.data());
    }
};

void startRun(benchmark::State& state) {
    Renderer::setContentCaching(false);  // frees what earlier benchmarks kept
    Renderer::setContentCaching(state.range(0) != 0);
    Renderer::resetPeakCachedBytes();
}

void reportCache(benchmark::State& state) {
    state.counters["peak_cache_MB"] = static_cast<double>(Renderer::peakCachedBytes()) / (1 << 20);
    Renderer::setContentCaching(true);
}

// Every holder of every figure moves each frame. The first loop (which
// fills the cache) is timed frame by frame outside the benchmark's own
// timing; the benchmark then measures the loops after it.
void BM_MovingFigures(benchmark::State& state) {
    startRun(state);
    Scene scene;
    double worst = 0, total = 0;
    for (int f = 0; f < LOOP_FRAMES; ++f) {
        const auto start = std::chrono::steady_clock::now();
        scene.frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        total += ms;
    }
    for (auto _ : state) scene.frame();
    state.counters["first_loop_worst_ms"] = worst;
    state.counters["first_loop_mean_ms"] = total / LOOP_FRAMES;
    reportCache(state);
}
BENCHMARK(BM_MovingFigures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The figures stand still and one of them is dragged about every frame.
void BM_DraggedFigure(benchmark::State& state) {
    startRun(state);
    Scene scene;
    for (const auto& figure : scene.figures) figure->stop();
    for (int f = 0; f < 5; ++f) scene.frame();
    Clip& dragged = *scene.figures[0];
    const double homeX = dragged.x(), homeY = dragged.y();
    int step = 0;
    for (auto _ : state) {
        // Back and forth along an arc, never by whole pixels only.
        const double t = (step++ % 120) / 120.0 * 2 * std::numbers::pi;
        dragged.setX(homeX + 60 * std::sin(t) + 0.37);
        dragged.setY(homeY + 25 * std::sin(2 * t));
        scene.frame();
    }
    reportCache(state);
}
BENCHMARK(BM_DraggedFigure)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Nothing moves.
void BM_StillFigures(benchmark::State& state) {
    startRun(state);
    Scene scene;
    for (const auto& figure : scene.figures) figure->stop();
    for (int f = 0; f < 5; ++f) scene.frame();
    for (auto _ : state) scene.frame();
    reportCache(state);
}
BENCHMARK(BM_StillFigures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
