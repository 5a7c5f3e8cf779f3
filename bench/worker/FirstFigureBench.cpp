// Building a dressed figure the first time in a process, when the art
// library makes the description of every symbol it wears (the rig, its
// body, face and clothing parts), against building the same figure again.
// The first benchmark must run first: it is the cold start.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/screens/CharacterEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/loop/DebugConsole.h"

namespace {

using customerGame::data::WorkerData;
using customerGame::models::WorkerTavi;

struct World {
    customerGame::core::GameModule game;
    WorkerData record;
    World() {
        runtime::loop::DebugConsole::setSink([](const std::string&) {});
        art::ArtLibrary::instance();  // the library's names, as the title screen has them
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
        // An item in each of the nine garment slots, tinted.
        for (const char* slot : {"shirt", "pants", "jacket", "shoes", "hat", "acca", "accb", "accc", "accd"}) {
            const auto items = game.clothingData->getAvailableClothingTags(slot, record.gender);
            if (items.empty()) continue;
            const std::string& base = items[7 % items.size()];
            const auto item = game.clothingData->getItemFromSKU(base);
            const std::string sku =
                item ? base + game.clothingData->generateTintCode(*item, 0xCC3333, 0x3366CC, 0xFFCC00, 0x222222)
                     : base;
            customerGame::screens::CharacterEditorScreen::writeChange(record, slot, sku);
        }
    }
};

World& world() {
    static World w;
    return w;
}

void BM_FirstFigureAfterColdStart(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        WorkerTavi tavi(&w.game, nullptr, &w.record, 0, 0, 0.8);
        benchmark::DoNotOptimize(tavi.clip.get());
    }
}
BENCHMARK(BM_FirstFigureAfterColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SecondFigure(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        WorkerTavi tavi(&w.game, nullptr, &w.record, 0, 0, 0.8);
        benchmark::DoNotOptimize(tavi.clip.get());
    }
}
BENCHMARK(BM_SecondFigure)->Unit(benchmark::kMillisecond);

}  // namespace
