// The chooser pictures: a strip draws up to seven of them while it scrolls.
// The baseline draws one fitted 52-unit square into a bitmap the same way, so
// the figures show what the mannequin piece and the item's art add.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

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

// One item's picture: a plain tee; a pack shirt, drawn whole as the chooser
// drew it before it kept clear of the badge (the same shirt as below); a
// hoodie, its hood laid down (what that leaves is measured on its first
// picture and remembered).
void BM_ThumbBitmap(benchmark::State& state, const char* sku) {
    Thumbs t;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.game.clothingData->generateClothingThumbBitmap(sku, "male", 28, 28, 52, 52));
    }
}
BENCHMARK_CAPTURE(BM_ThumbBitmap, shirt, "tint_tshirt_solid:R")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThumbBitmap, pack_shirt, "tint_polo_haddrum_lace:R-B-Y")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThumbBitmap, hoodie, "tint_hoodie_haddrum:R-B-Y-W")->Unit(benchmark::kMillisecond);

// A pack shirt's chooser picture, which reaches under the pack badge and is
// drawn smaller to keep clear of it: the first time, when it is found how
// much (Arg 1), and again.
void BM_PackShirtPictureClearOfBadge(benchmark::State& state) {
    Thumbs t;
    std::optional<double> scale;
    for (auto _ : state) {
        if (state.range(0)) scale.reset();
        benchmark::DoNotOptimize(t.game.clothingData->generateClothingThumbClearOf(
            "tint_polo_haddrum_lace:R-B-Y", "male", 28, 52, 0xFF0000, customerGame::models::ScrollingThumb::badgeDisc(),
            scale));
    }
}
BENCHMARK(BM_PackShirtPictureClearOfBadge)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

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
