#include "art/symbols/clothing_body/ClothingBodySymbols.h"

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_body/AccessoryArt.h"
#include "art/symbols/clothing_body/ArmArt.h"
#include "art/symbols/clothing_body/DecalArt.h"
#include "art/symbols/clothing_body/LowerArt.h"
#include "art/symbols/clothing_body/ShoeArt.h"
#include "art/symbols/clothing_body/TopArt.h"

namespace art::symbols::clothing_body {

int ClothingBodySymbols::framesOf(const ClothingBodyRow& row) {
    if (row.kind == ClothingBodyRow::Kind::Decal) return DecalArt::isMirrorable(row.decal) ? 4 : 1;
    if (row.slot == "shoes") return rig::BodyTemplate::FOOT_FRAMES;
    if (row.slot == "accc" && (row.suffix == "_hand" || row.suffix == "_hand2")) return ArmArt::handFrames(row);
    return 1;
}

void ClothingBodySymbols::define(ArtLibrary& library, const std::vector<ClothingBodyRow>& rows) {
    library.defineFamily(
        FAMILY, rows, [](const ClothingBodyRow& row) { return row.symbol; },
        [](const ClothingBodyRow& row, SymbolBuilder& s) {
            if (row.kind == ClothingBodyRow::Kind::Decal) return DecalArt::draw(row, s);
            if (row.slot == "shirt" || row.slot == "jacket") return TopArt::draw(row, s);
            if (row.slot == "pants") return LowerArt::drawPants(row, s);
            if (row.slot == "accb") return LowerArt::drawBelt(row, s);
            if (row.slot == "shoes") return ShoeArt::draw(row, s);
            if (row.slot == "acca") return AccessoryArt::draw(row, s);
            return ArmArt::draw(row, s);
        });
}

}  // namespace art::symbols::clothing_body
