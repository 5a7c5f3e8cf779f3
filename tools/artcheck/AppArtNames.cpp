#include "AppArtNames.h"

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/PropArtNames.h"

const std::vector<AppArtNames::Source>& AppArtNames::sources() {
    static const std::vector<Source> all = {
        // Clothing part and decal symbols that the catalogue rows imply.
        {"clothing", true,
         [] {
             const customerGame::data::ClothingData catalogue;
             return customerGame::data::ClothingArtNames::requiredSymbols(catalogue);
         }},
        // Every prop's main clip and the companion clips of its grip type.
        {"props", false,
         [] {
             return customerGame::data::PropArtNames::requiredSymbols(customerGame::data::ContentTables::props());
         }},
    };
    return all;
}
