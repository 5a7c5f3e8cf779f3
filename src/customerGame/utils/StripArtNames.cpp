/*
 * Derives the pack pictures and filter icons of the strips from the game's catalogues. tables()
 * gathers the keys and requiredSymbols() builds its names from that same result, so the two cannot
 * drift apart.
 */
#include "customerGame/utils/StripArtNames.h"

#include <algorithm>

#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/PropData.h"

namespace customerGame::utils {

art::symbols::strips::StripsSymbols::Tables StripArtNames::tables() {
    art::symbols::strips::StripsSymbols::Tables tables;
    const data::GameData catalogue(nullptr);
    for (const auto& pack : catalogue.customerPacks) tables.packs.push_back({pack.key, pack.title});

    const auto add = [&](const std::vector<std::string>& keys) {
        for (const auto& key : keys) {
            // Types share filter keys, and a shared one is kept only where it first appears: {a,
            // b} followed by {b, c} gives a, b, c.
            if (std::find(tables.filterKeys.begin(), tables.filterKeys.end(), key) == tables.filterKeys.end()) {
                tables.filterKeys.push_back(key);
            }
        }
    };
    using Item = data::ClothingItem;
    for (const auto& type : {Item::TYPE_SHIRT, Item::TYPE_PANTS, Item::TYPE_JACKET, Item::TYPE_SHOES, Item::TYPE_HAT,
                             Item::TYPE_ACC_BODY, Item::TYPE_ACC_ARMS, Item::TYPE_ACC_FACE, Item::TYPE_ACC_BELT}) {
        add(data::ClothingData::getFilters(type));
    }
    add(data::PropData::getFilters());
    return tables;
}

std::vector<std::string> StripArtNames::requiredSymbols() {
    const auto t = tables();
    std::vector<std::string> names;
    // The prefixes are part of the symbol names: a pack with key "x" needs "thumb_x".
    for (const auto& pack : t.packs) names.push_back("thumb_" + pack.key);
    for (const auto& key : t.filterKeys) names.push_back("icon_filter_" + key);
    return names;
}

}  // namespace customerGame::utils
