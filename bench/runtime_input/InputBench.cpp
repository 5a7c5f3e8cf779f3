/*
 * Times two kinds of input work: finding and notifying the target of a pointer in a crowded
 * display tree, and laying out a long wrapped text after it changes. The pointer benchmarks share
 * one stage builder and the text ones share a field and a string builder, so each pair works on
 * the same content. Setup stays outside the timed loops. The random generators have fixed seeds,
 * so runs built with the same standard library see the same scene and the same pointer positions.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/platform/Fonts.h"
#include "runtime/render/Renderer.h"

using namespace runtime;

namespace {

// 40 groups of 50 shapes (2,000 nodes plus the groups), overlapping, some
// turned and scaled, a few with the pointer flags off, like a busy editor.
std::shared_ptr<display::Stage> busyStage() {
    auto stage = std::make_shared<display::Stage>(640, 960);
    // One generator feeds both group and shape positions in call order, so adding, dropping or
    // reordering a draw moves everything placed after it and makes timings incomparable with
    // earlier ones.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0, 600);
    for (int g = 0; g < 40; ++g) {
        auto group = std::make_shared<display::Container>();
        // Draws lie between 0 and 600, so group origins stay within 60 across and 240 down, while
        // shapes inside spread over 600 by 900. That keeps the groups heavily overlapped.
        group->setX(position(random) * 0.1);
        group->setY(position(random) * 0.4);
        group->setRotation(g * 9.0);
        group->setScaleX(1 + (g % 3) * 0.25);
        group->setScaleY(1 + (g % 3) * 0.25);
        // Holds for g = 0, 7, 14, 21, 28 and 35, six groups of the 40.
        if (g % 7 == 0) group->setMouseChildren(false);
        for (int s = 0; s < 50; ++s) {
            auto shape = std::make_shared<display::Shape>();
            shape->graphics().beginFill(0x336699);
            if (s % 2) {
                shape->graphics().drawCircle(0, 0, 12);
            } else {
                shape->graphics().drawRoundRect(0, 0, 30, 20, 6);
            }
            shape->graphics().endFill();
            shape->setX(position(random));
            shape->setY(position(random) * 1.5);
            // Hits s = 0, 11, 22, 33 and 44, five shapes in each group and 200 in all.
            if (s % 11 == 0) shape->setMouseEnabled(false);
            group->addChild(shape);
        }
        stage->addChild(group);
    }
    return stage;
}

void BM_TargetAt2000Nodes(benchmark::State& state) {
    auto stage = busyStage();
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(0, 640), y(0, 960);
    for (auto _ : state) {
        benchmark::DoNotOptimize(events::PointerRouter::targetAt(*stage, x(random), y(random)));
    }
}
BENCHMARK(BM_TargetAt2000Nodes);

// A whole press: targeting, bubbling to the root with a listener on every
// group, and the release to the capture node.
void BM_PressAndRelease2000Nodes(benchmark::State& state) {
    auto stage = busyStage();
    auto game = std::make_shared<display::Container>();
    stage->addChild(game);
    int heard = 0;
    // The game container is already on the stage here, so it gets a down listener too: 41 in
    // total. The handlers keep a reference to heard, so they must not fire once this function has
    // returned.
    for (const auto& child : stage->children()) {
        child->addEventListener(events::PointerEvent::POINTER_DOWN, [&heard](events::Event&) { ++heard; });
    }
    game->addEventListener(events::PointerEvent::POINTER_UP, [&heard](events::Event&) { ++heard; });
    events::PointerRouter router(stage);
    router.setCaptureNode(game);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(0, 640), y(0, 960);
    for (auto _ : state) {
        // The point is kept in variables because the three calls share it: a press at (100, 200)
        // moves to (103, 203) and is released there. Each press ends before the next one begins,
        // so pointer id 0 can be reused.
        const double px = x(random), py = y(random);
        router.pointerDown(0, px, py);
        router.pointerMove(0, px + 3, py + 3);
        router.pointerUp(0, px + 3, py + 3);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PressAndRelease2000Nodes);

std::string cardInformationText() {
    // The sentence has 109 characters. Seven copies give 763, still short of 768, so an eighth is
    // added and the 872 are cut back to 768.
    const std::string words =
        "Loves long walks by the harbour, collecting odd buttons and telling stories about the old "
        "lighthouse keeper. ";
    std::string text;
    while (text.size() < 768) text += words;
    text.resize(768);
    return text;
}

std::shared_ptr<display::TextField> cardField() {
    auto field = std::make_shared<display::TextField>();
    display::TextField::Format format;
    format.font = "Bramblyn Regular";
    format.size = 24;
    field->setDefaultTextFormat(format);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(600);
    field->setHeight(900);
    return field;
}

void BM_Layout768CharMultilineField(benchmark::State& state) {
    platform::Fonts::registerAliases();
    auto field = cardField();
    const std::string text = cardInformationText();
    bool flip = false;
    for (auto _ : state) {
        // Lengths alternate between 769 and 768, starting with the longer. Reading the line count
        // afterwards keeps a layout that is put off until needed inside the timed loop.
        field->setText(flip ? text : text + " ");  // a real change every time
        flip = !flip;
        benchmark::DoNotOptimize(field->numLines());
    }
}
BENCHMARK(BM_Layout768CharMultilineField)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDraw768CharMultilineField(benchmark::State& state) {
    platform::Fonts::registerAliases();
    auto field = cardField();
    const std::string text = cardInformationText();
    display::PixelBuffer target(640, 960, false, 0xFFFFFFFF);
    bool flip = false;
    for (auto _ : state) {
        field->setText(flip ? text : text + " ");
        flip = !flip;
        // Shifted by 20, the 600 by 900 field ends at (620, 920), inside the target. The target is
        // not cleared between iterations, so the time covers layout and text drawing without a
        // background fill.
        target.draw(*field, geom::Matrix::translation(20, 20));
    }
}
BENCHMARK(BM_LayoutAndDraw768CharMultilineField)->Unit(benchmark::kMicrosecond);

}  // namespace
