#include "AppArtNames.h"

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/StripArtNames.h"

const std::vector<AppArtNames::Source>& AppArtNames::sources() {
    static const std::vector<Source> all = {
        // Clothing part and decal symbols that the catalogue rows imply.
        {"clothing", true,
         [] {
             const customerGame::data::ClothingData catalogue;
             return customerGame::data::ClothingArtNames::requiredSymbols(catalogue);
         }},
        // Pack pictures and filter icons of the strips and grids.
        {"strips", false, [] { return customerGame::utils::StripArtNames::requiredSymbols(); }},
    };
    return all;
}
