#include "AppArtNames.h"

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/CustomerArtNames.h"
#include "customerGame/data/PropArtNames.h"
#include "customerGame/utils/StripArtNames.h"

namespace {

std::vector<std::string> clothingGroup(bool headGroup) {
    const customerGame::data::ClothingData catalogue;
    return customerGame::data::ClothingArtNames::requiredSymbolsForGroup(catalogue, headGroup);
}

}  // namespace

const std::vector<AppArtNames::Source>& AppArtNames::sources() {
    static const std::vector<Source> all = {
        // Every prop's main clip and the companion clips of its grip type.
        {"props", false,
         [] {
             return customerGame::data::PropArtNames::requiredSymbols(customerGame::data::ContentTables::props());
         }},
        // Pack pictures and filter icons of the strips and grids.
        {"strips", false, [] { return customerGame::utils::StripArtNames::requiredSymbols(); }},
        // Clothing part and decal symbols that the catalogue rows imply: the
        // head group (hair, bangs, facial hair, hats, face accessories) and
        // every other item.
        {"clothing_head", false, [] { return clothingGroup(true); }},
        {"clothing_body", false, [] { return clothingGroup(false); }},
        // The part symbols of every roster customer.
        {"customers", false, [] { return customerGame::data::CustomerArtNames::requiredSymbols(); }},
    };
    return all;
}
