#include "art/symbols/house/HouseSymbols.h"

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::house {

void HouseSymbols::define(ArtLibrary& library) {
    library.define("tile_questionmark", [](SymbolBuilder& s) {
        s.shape("bg").fill(Palette::PAPER).outline().roundRect(-30, -30, 60, 60, 12);
    }, FAMILY);
    library.define("clothesthumb_none", [](SymbolBuilder& s) {
        s.shape("ring").noFill().outline(5, Palette::CORAL).circle(0, 0, 20);
    }, FAMILY);
}

}  // namespace art::symbols::house
