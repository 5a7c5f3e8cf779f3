#include "customerGame/utils/TableArt.h"

#include "art/ArtLibrary.h"
#include "art/symbols/customers/CustomerSymbols.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/CustomerArtNames.h"

namespace customerGame::utils {

namespace {

// The part art of every roster customer.
void defineCustomers(art::ArtLibrary& library) {
    art::symbols::customers::CustomerSymbols::define(
        library, data::CustomerArtNames::rows(data::ContentTables::customers()));
}

}  // namespace

// Each table-driven art area adds its definer here: a plain function that
// reads the application's rows and hands them to the area's generator.
void TableArt::install() {
    art::ArtLibrary::addDefiner(&defineCustomers);
}

}  // namespace customerGame::utils
