// One frame of the card preview at 640 x 960 while the card is dragged: the
// turn step and the whole stage drawn with the card turned in perspective by
// the argument's degrees (one more on every other frame, as a drag does),
// against the same frame with the card facing the viewer (argument 0) and the
// screen without the card (argument -1), so the figures of one run give the
// ratios. A frame must stay within 8 ms for 30 frames a second with room to
// spare.
//
// BM_CardWarp: the warp alone, a card face (400 by 560 pixels of gradient
// with a transparent margin) mapped at 35 degrees, by the exact warp that
// saved pictures use (argument 0) and the one for the screen (argument 1).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <filesystem>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/screens/TrovecardPreviewScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/render/PerspectiveProjection.h"
#include "runtime/render/PerspectiveRenderer.h"
#include "runtime/render/Renderer.h"

namespace {

void BM_CardPreviewFrame(benchmark::State& state) {
    runtime::platform::Fonts::registerAliases();
    runtime::platform::HeadlessBackend backend{640, 960};
    auto game = std::make_shared<customerGame::core::GameModule>();
    game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
    game->deviceIsTablet = false;
    backend.stage().addChild(game);
    game->initGame();
    // The preview as it is seen: the title screen gone and the opening cover open.
    game->removeSplashScreen();
    backend.runTicks(40);
    customerGame::data::WorkerData worker;
    worker.workerName = "Pipkin";
    auto obj = worker.getDataToSave();
    game->taviManager->saveTavi(obj);
    game->showTrovecardPreviewScreen(&obj);
    auto preview = game->trovecardPreviewScreen;
    for (int i = 0; i < 400 && !preview->previewIsLoaded; ++i) backend.runTicks(1);
    preview->isSpinningIn = false;
    const double angle = static_cast<double>(std::max<std::int64_t>(0, state.range(0)));
    // The screen without the card: its background, shading layer and bar.
    if (state.range(0) < 0) preview->clip->getChildByName("holder")->setVisible(false);
    preview->currentRotation = preview->targetRotation = angle;
    runtime::render::Renderer::setContentCaching(true);
    runtime::display::PixelBuffer screen(640, 960, false, 0xFF000000);
    bool nudged = false;
    for (auto _ : state) {
        // A drag turns the card a little every frame.
        if (angle > 0) {
            nudged = !nudged;
            preview->currentRotation = preview->targetRotation = angle + (nudged ? 1 : 0);
        }
        preview->updateScreen();
        runtime::render::Renderer::renderStage(backend.stage(), screen);
        benchmark::DoNotOptimize(screen.getPixel32(320, 480));
    }
    game->removeTrovecardPreviewScreen();
    backend.stage().removeChild(game.get());
}
BENCHMARK(BM_CardPreviewFrame)->Arg(-1)->Arg(0)->Arg(35)->Arg(60)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_CardWarp(benchmark::State& state) {
    cairo_surface_t* card = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 560);
    cairo_t* cr = cairo_create(card);
    // A gradient: no two neighbouring pixels alike, the warp's slowest case.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 400, 560);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.9, 0.2, 0.1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.1, 0.3, 0.9);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 4, 4, 392, 552);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    const runtime::render::PerspectiveProjection projection(20, {320, 480});
    std::array<runtime::geom::Point, 4> corners;
    projection.turnedCorners({-200, 0, 400, 560}, runtime::geom::Matrix::translation(320, 200), 35, 640, corners);
    const bool fast = state.range(0) != 0;
    for (auto _ : state) {
        if (fast) runtime::render::PerspectiveRenderer::drawMappedFast(screen, card, corners);
        else runtime::render::PerspectiveRenderer::drawMapped(screen, card, corners);
    }
    cairo_surface_destroy(screen);
    cairo_surface_destroy(card);
}
BENCHMARK(BM_CardWarp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
