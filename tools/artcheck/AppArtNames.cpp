#include "AppArtNames.h"

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"

namespace {

std::vector<std::string> clothingGroup(bool headGroup) {
    const customerGame::data::ClothingData catalogue;
    return customerGame::data::ClothingArtNames::requiredSymbolsForGroup(catalogue, headGroup);
}

}  // namespace

const std::vector<AppArtNames::Source>& AppArtNames::sources() {
    static const std::vector<Source> all = {
        // Clothing part and decal symbols that the catalogue rows imply: the
        // head group (hair, bangs, facial hair, hats, face accessories) and
        // every other item.
        {"clothing_head", true, [] { return clothingGroup(true); }},
        {"clothing_body", false, [] { return clothingGroup(false); }},
    };
    return all;
}
