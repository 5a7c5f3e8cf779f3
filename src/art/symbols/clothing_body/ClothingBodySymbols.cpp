#include "art/symbols/clothing_body/ClothingBodySymbols.h"

#include <map>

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

std::string ClothingBodySymbols::kindOf(const ClothingBodyRow& row) {
    // Tops, trousers and skirts, and belts of different cuts can still look
    // alike, so each slot is numbered through; accessories of different
    // kinds never do.
    if (row.slot == "acca") return AccessoryArt::kindOf(row);
    if (row.slot == "accc") return ArmArt::kindOf(row);
    if (row.slot == "shoes") return ShoeArt::kindOf(row);
    if (row.slot == "shirt" || row.slot == "jacket" || row.slot == "pants" || row.slot == "accb") return "";
    return GarmentStyle::of(row).words;
}

void ClothingBodySymbols::define(ArtLibrary& library, const std::vector<ClothingBodyRow>& rows) {
    // Number the art names of each kind of garment of a slot in table order.
    std::vector<ClothingBodyRow> numbered = rows;
    std::map<std::string, int> looks;     // slot, kind and base -> its number
    std::map<std::string, int> counts;    // slot and kind -> art names so far
    for (ClothingBodyRow& row : numbered) {
        if (row.kind != ClothingBodyRow::Kind::Part) continue;
        const std::string kind = row.slot + "|" + kindOf(row);
        const auto [at, fresh] = looks.emplace(kind + "|" + row.base, counts[kind]);
        if (fresh) ++counts[kind];
        row.look = at->second;
    }
    // A motif printed on an accessory's own art (a bag, a scarf's end) sits
    // where that art's details put it.
    for (ClothingBodyRow& row : numbered) {
        if (row.kind != ClothingBodyRow::Kind::Decal || row.slot != "acca") continue;
        const auto at = looks.find(row.slot + "|" + kindOf(row) + "|" + row.base);
        if (at != looks.end()) row.look = at->second;
    }
    library.defineFamily(
        FAMILY, numbered, [](const ClothingBodyRow& row) { return row.symbol; },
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
