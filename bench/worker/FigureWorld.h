// A game module and a Tavi record dressed in an item of each garment slot,
// tinted, as the carousel's first figure would be; the art library holds its
// names, as on the title screen, but has made none of them yet.
#pragma once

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

namespace bench {

struct FigureWorld {
    customerGame::core::GameModule game;
    customerGame::data::WorkerData record;
    FigureWorld() {
        runtime::loop::DebugConsole::setSink([](const std::string&) {});
        art::ArtLibrary::instance();
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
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

inline FigureWorld& figureWorld() {
    static FigureWorld w;
    return w;
}

// Builds the world's figure once per iteration.
inline void buildFigures(benchmark::State& state) {
    auto& w = figureWorld();
    for (auto _ : state) {
        customerGame::models::WorkerTavi tavi(&w.game, nullptr, &w.record, 0, 0, 0.8);
        benchmark::DoNotOptimize(tavi.clip.get());
    }
}

}  // namespace bench
