#include "AppArtNames.h"

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"

const std::vector<AppArtNames::Source>& AppArtNames::sources() {
    static const std::vector<Source> all = {
        // Clothing part and decal symbols that the catalogue's head rows imply
        // (hair, bangs, facial hair, hats, face accessories).
        {"clothing_head", false,
         [] {
             const customerGame::data::ClothingData catalogue;
             return customerGame::data::ClothingArtNames::requiredSymbolsForGroup(catalogue, true);
         }},
        // The same for every other clothing row.
        {"clothing_body", true,
         [] {
             const customerGame::data::ClothingData catalogue;
             return customerGame::data::ClothingArtNames::requiredSymbolsForGroup(catalogue, false);
         }},
    };
    return all;
}
