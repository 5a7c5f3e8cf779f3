// The clothes menu's item lists over the full catalogue: the heaviest one is
// every shirt for one gender grouped by customer pack.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"

namespace {

// Sets up just the stores that the list code is given here, without running initGame. All three
// receive the address of the game member, and the sort flag is set before any list is asked for.
// The benchmarks build one of these ahead of their loops, so catalogue construction stays out of
// the figures.
struct Catalogue {
    explicit Catalogue(bool sortByPacks) {
        game.userData = std::make_shared<customerGame::data::UserData>(&game);
        game.userData->sortClothingByPacks = sortByPacks;
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.gameData = std::make_shared<customerGame::data::GameData>(&game);
    }
    customerGame::core::GameModule game;
};

void shirtList(benchmark::State& state, bool sortByPacks, const char* filter, const char* worn) {
    Catalogue catalogue(sortByPacks);
    auto& clothing = *catalogue.game.clothingData;
    for (auto _ : state) {
        // The list is built afresh and freed on every pass. Only the sort flag, the filter and the
        // worn item differ between the three shirt benchmarks, so their times can be compared
        // directly.
        auto tags = clothing.getAvailableClothingTags("shirt", "female", true, false, false, -1, false, filter, worn);
        benchmark::DoNotOptimize(tags.data());
    }
}

void BM_ShirtsSortedByPacks(benchmark::State& state) { shirtList(state, true, "all", "tint_sweater_dragon_lace:GO-R"); }
void BM_ShirtsInCatalogueOrder(benchmark::State& state) { shirtList(state, false, "all", "tint_sweater_dragon_lace:GO-R"); }
// Sorting stays on as in the first benchmark, but the filter is "packs" and no worn item is named.
void BM_ShirtsFilteredByPacks(benchmark::State& state) { shirtList(state, true, "packs", ""); }

// The clothes menu builds all nine lists at once.
void BM_NineClothesLists(benchmark::State& state) {
    Catalogue catalogue(true);
    auto& clothing = *catalogue.game.clothingData;
    const std::vector<std::string> types{"shirt", "pants", "jacket", "shoes", "hat", "acca", "accb", "accc", "accd"};
    for (auto _ : state) {
        // One pass makes nine calls, so the time is for the whole menu and not for one list.
        for (const auto& type : types) {
            auto tags = clothing.getAvailableClothingTags(type, "male");
            benchmark::DoNotOptimize(tags.data());
        }
    }
}

}  // namespace

BENCHMARK(BM_ShirtsSortedByPacks);
BENCHMARK(BM_ShirtsInCatalogueOrder);
BENCHMARK(BM_ShirtsFilteredByPacks);
BENCHMARK(BM_NineClothesLists);
