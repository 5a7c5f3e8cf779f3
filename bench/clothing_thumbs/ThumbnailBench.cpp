// The chooser pictures: a strip draws up to seven of them while it scrolls.
// The baseline draws one fitted 52-unit square into a bitmap the same way, so
// the figures show what the mannequin piece and the item's art add.
#include <benchmark/benchmark.h>

#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace {

using customerGame::data::ClothingData;

struct Thumbs {
    Thumbs() {
        customerGame::utils::TableArt::install();
        game.upscaleAmount = 2;
        game.clothingData = std::make_shared<ClothingData>(&game);
    }
    customerGame::core::GameModule game;
};

void BM_PlainSquareBitmap(benchmark::State& state) {
    Thumbs t;
    for (auto _ : state) {
        auto square = std::make_shared<runtime::display::Shape>();
        square->graphics().beginFill(0x336699);
        square->graphics().drawRect(0, 0, 40, 40);
        ClothingData::fitThumbIntoBox(*square, 28, 28, 52, 52);
        benchmark::DoNotOptimize(t.game.clothingData->rasteriseThumb(*square, 28, 28));
    }
}
BENCHMARK(BM_PlainSquareBitmap)->Unit(benchmark::kMillisecond);

void BM_ShirtThumbBitmap(benchmark::State& state) {
    Thumbs t;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            t.game.clothingData->generateClothingThumbBitmap("tint_tshirt_solid:R", "male", 28, 28, 52, 52));
    }
}
BENCHMARK(BM_ShirtThumbBitmap)->Unit(benchmark::kMillisecond);

// A hoodie's picture measures what is left once its hood is laid down.
void BM_HoodieThumbBitmap(benchmark::State& state) {
    Thumbs t;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            t.game.clothingData->generateClothingThumbBitmap("tint_hoodie_haddrum:R-B-Y-W", "male", 28, 28, 52, 52));
    }
}
BENCHMARK(BM_HoodieThumbBitmap)->Unit(benchmark::kMillisecond);

// A pack shirt's chooser picture, which reaches under the pack badge and is
// drawn again smaller to keep clear of it.
void BM_PackShirtPictureClearOfBadge(benchmark::State& state) {
    Thumbs t;
    const auto draw = [&](double x, double y, double fit) {
        return t.game.clothingData->generateClothingThumbBitmap("tint_polo_haddrum_lace:R-B-Y", "male", x, y, fit, fit);
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(customerGame::models::ScrollingThumb::pictureClearOfBadge(draw, 28, 52));
    }
}
BENCHMARK(BM_PackShirtPictureClearOfBadge)->Unit(benchmark::kMillisecond);

void BM_OutfitThumbBitmap(benchmark::State& state) {
    Thumbs t;
    const customerGame::data::RecordObject outfit{{"bookmarkID", 1.0},
                                                  {"shirt", "tint_tshirt_solid:R"},
                                                  {"pants", "tint_pants_1:B"},
                                                  {"shoes", "tint_shoes1:W-W-W"}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.game.clothingData->generateBookmarkThumb(outfit, "female", 28, 28, 52, 52));
    }
}
BENCHMARK(BM_OutfitThumbBitmap)->Unit(benchmark::kMillisecond);

}  // namespace
