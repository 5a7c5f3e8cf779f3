// Catalogue start-up, the prop chooser's list and the scene thumbnail.
#include <benchmark/benchmark.h>

#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "runtime/display/PixelBuffer.h"

using customerGame::data::GameData;

namespace {

// A game module with only user data and the catalogue, enough to ask for prop lists. The sort flag
// is stored before the catalogue is made and before any list is requested.
struct Module {
    Module(bool sortByPacks) {
        module.userData = std::make_shared<customerGame::data::UserData>(&module);
        module.userData->sortPropsByPacks = sortByPacks;
        module.gameData = std::make_shared<GameData>(&module);
    }
    customerGame::core::GameModule module;
};

void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        // No module is passed: the catalogue is built on its own, and is destroyed again within
        // the timed pass.
        GameData catalogue(nullptr);
        benchmark::DoNotOptimize(catalogue.props.data());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

void BM_PropList(benchmark::State& state) {
    // Argument 0 leaves sorting by packs off and 1 turns it on, so one run shows what the grouping
    // costs.
    Module m(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(m.module.gameData->getPropSKUs("all"));
}
BENCHMARK(BM_PropList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CustomerStyleMenu(benchmark::State& state) {
    GameData catalogue(nullptr);
    // Takes the last customer, the one that a search from the front would reach last. The name is
    // copied once, outside the timing.
    const std::string last = catalogue.customers.back().clipName;
    for (auto _ : state) {
        int styles = 0;
        for (const char* letter : {"B", "H", "W", "X", "Y", "Z", "extra1", "extra2"}) {
            // Adding up the answers makes use of every call's result, so none can be dropped as
            // dead code. One pass is eight queries.
            styles += catalogue.customerHasStyle(last, letter);
        }
        benchmark::DoNotOptimize(styles);
    }
}
BENCHMARK(BM_CustomerStyleMenu);

void BM_SceneThumb(benchmark::State& state) {
    GameData catalogue(nullptr);
    // The source picture is made once and shared by all passes, so filling its 1024 by 1024 pixels
    // is not timed.
    auto scene = std::make_shared<runtime::display::PixelBuffer>(1024, 1024, false, 0xFF3FC7B3);
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.createSceneThumb(scene));
}
BENCHMARK(BM_SceneThumb)->Unit(benchmark::kMillisecond);

}  // namespace
