// One frame of the card preview at 640 x 960 while the card is dragged: the
// turn step and the whole stage drawn with the card turned 35 degrees in
// perspective (argument 35), against the same frame with the card facing the
// viewer (argument 0), so the two figures of one run give the ratio. A frame
// must stay within 8 ms for 30 frames a second with room to spare.
#include <benchmark/benchmark.h>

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
    customerGame::data::WorkerData worker;
    worker.workerName = "Pipkin";
    auto obj = worker.getDataToSave();
    game->taviManager->saveTavi(obj);
    game->showTrovecardPreviewScreen(&obj);
    auto preview = game->trovecardPreviewScreen;
    for (int i = 0; i < 400 && !preview->previewIsLoaded; ++i) backend.runTicks(1);
    preview->isSpinningIn = false;
    const double angle = static_cast<double>(std::max<std::int64_t>(0, state.range(0)));
    if (state.range(0) < 0) preview->clip->setVisible(false);
    preview->currentRotation = preview->targetRotation = angle;
    runtime::render::Renderer::setContentCaching(true);
    runtime::display::PixelBuffer screen(640, 960, false, 0xFF000000);
    for (auto _ : state) {
        preview->updateScreen();
        runtime::render::Renderer::renderStage(backend.stage(), screen);
        benchmark::DoNotOptimize(screen.getPixel32(320, 480));
    }
    game->removeTrovecardPreviewScreen();
    backend.stage().removeChild(game.get());
}
BENCHMARK(BM_CardPreviewFrame)->Arg(-1)->Arg(0)->Arg(35)->Unit(benchmark::kMillisecond);

}  // namespace
