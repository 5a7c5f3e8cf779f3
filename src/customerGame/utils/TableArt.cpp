#include "customerGame/utils/TableArt.h"

#include "art/ArtLibrary.h"
#include "art/symbols/props/PropsSymbols.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/PropArtNames.h"

namespace customerGame::utils {

namespace {

void defineProps(art::ArtLibrary& lib) {
    std::vector<art::symbols::props::PropArtRow> rows;
    for (const auto& prop : data::ContentTables::props()) {
        for (const auto& piece : data::PropArtNames::pieces(prop)) {
            rows.push_back({piece.symbol, piece.suffix, prop.sku, prop.category, prop.typeFilters,
                            prop.customerPack.value_or("")});
        }
    }
    art::symbols::props::PropsSymbols::define(lib, rows);
}

}  // namespace

// Each table-driven art area adds its definer here: a plain function that
// reads the application's rows and hands them to the area's generator.
void TableArt::install() {
    art::ArtLibrary::addDefiner(&defineProps);
}

}  // namespace customerGame::utils
