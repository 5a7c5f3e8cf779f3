#include "customerGame/utils/TableArt.h"

#include "art/ArtLibrary.h"
#include "art/symbols/strips/StripsSymbols.h"
#include "customerGame/utils/StripArtNames.h"

namespace customerGame::utils {

namespace {

void defineStripArt(art::ArtLibrary& lib) {
    art::symbols::strips::StripsSymbols::defineTables(lib, StripArtNames::tables());
}

}  // namespace

// Each table-driven art area adds its definer here: a plain function that
// reads the application's rows and hands them to the area's generator.
void TableArt::install() {
    art::ArtLibrary::addDefiner(&defineStripArt);
}

}  // namespace customerGame::utils
