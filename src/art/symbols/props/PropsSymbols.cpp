/*
 * Registers one library symbol per prop row; each drawing callback holds its own copy of its row,
 * so it can run after the caller's list of rows is gone.
 */
#include "art/symbols/props/PropsSymbols.h"

#include "art/ArtLibrary.h"
#include "art/symbols/props/PropGrips.h"
#include "art/symbols/props/PropLook.h"

namespace art::symbols::props {

std::string PropsSymbols::familyOf(const std::string& pack) { return "props_" + (pack.empty() ? std::string("base") : pack); }

void PropsSymbols::define(ArtLibrary& lib, const std::vector<PropArtRow>& rows) {
    for (const auto& row : rows) {
        lib.define(
            row.symbol, [row](SymbolBuilder& s) { PropGrips::draw(row, PropLook::of(row), s); }, familyOf(row.pack));
    }
}

}  // namespace art::symbols::props
