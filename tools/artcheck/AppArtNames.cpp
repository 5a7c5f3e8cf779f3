#include "AppArtNames.h"

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/CustomerArtNames.h"

const std::vector<AppArtNames::Source>& AppArtNames::sources() {
    static const std::vector<Source> all = {
        // Clothing part and decal symbols that the catalogue rows imply.
        {"clothing", true,
         [] {
             const customerGame::data::ClothingData catalogue;
             return customerGame::data::ClothingArtNames::requiredSymbols(catalogue);
         }},
        // The part symbols of every roster customer.
        {"customers", false, [] { return customerGame::data::CustomerArtNames::requiredSymbols(); }},
    };
    return all;
}
