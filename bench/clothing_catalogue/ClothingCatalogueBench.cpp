// Start-up cost of the clothing catalogue and the per-figure lookups the
// character rig makes on every rebuild.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "customerGame/data/ClothingData.h"

namespace {

using customerGame::data::ClothingData;

// Each pass builds a whole catalogue and destroys it again, so the time covers both.
void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        ClothingData data;
        benchmark::DoNotOptimize(data.clothing.data());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

void BM_LookupEveryRowBySku(benchmark::State& state) {
    const ClothingData data;
    std::vector<std::string> skus;
    // The SKUs are put together before timing starts, so the loop measures lookups and no string
    // building.
    for (const auto& item : data.clothing) skus.push_back(item->tag + ":R-W-K");
    for (auto _ : state) {
        for (const std::string& sku : skus) benchmark::DoNotOptimize(data.getItemFromSKU(sku));
    }
    // One pass looks up every row, so the count is passes times rows and the report gives a rate
    // per lookup.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(skus.size()));
}
BENCHMARK(BM_LookupEveryRowBySku);

void BM_ReadSkuColours(benchmark::State& state) {
    const ClothingData data;
    const std::string sku = "tint_tshirt_twotone:R-3289650-0-KH";
    for (auto _ : state) {
        // A pass reads all four slots, so the reported time is for four calls.
        for (int slot = 1; slot <= 4; ++slot) benchmark::DoNotOptimize(data.getColorFromSKU(sku, slot));
    }
}
BENCHMARK(BM_ReadSkuColours);

}  // namespace
