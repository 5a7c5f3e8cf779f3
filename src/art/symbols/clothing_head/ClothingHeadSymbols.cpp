/*
 * Registers one symbol for each headwear row under the family name and sends each row, by its
 * kind, to the class that draws it.
 */
#include "art/symbols/clothing_head/ClothingHeadSymbols.h"

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_head/BeardArt.h"
#include "art/symbols/clothing_head/DecalArt.h"
#include "art/symbols/clothing_head/FaceAccessoryArt.h"
#include "art/symbols/clothing_head/HairArt.h"
#include "art/symbols/clothing_head/HatArt.h"

namespace art::symbols::clothing_head {

namespace {

void drawRow(const HeadwearRow& row, SymbolBuilder& s) {
    using Kind = HeadwearRow::Kind;
    switch (row.kind) {
    case Kind::Hair: return HairArt::drawHair(row, s);
    case Kind::Bangs: return HairArt::drawBangs(row, s);
    case Kind::FacialHair:
        // Only the "_mouth" piece goes to the moustache; any other facial-hair piece falls through
        // to the base.
        if (row.piece == "_mouth") return BeardArt::drawMouth(row, s);
        return BeardArt::drawBase(row, s);
    case Kind::Hat: return HatArt::draw(row, s);
    case Kind::FaceAccessory: return FaceAccessoryArt::draw(row, s);
    case Kind::HatDecal: return DecalArt::draw(row, s);
    }
}

}  // namespace

void ClothingHeadSymbols::define(ArtLibrary& library, std::vector<HeadwearRow> rows) {
    // Works on this function's own copy of the rows, and must run before defineFamily, which takes
    // them as this call leaves them.
    HatArt::numberSiblings(rows);
    library.defineFamily(FAMILY, rows, [](const HeadwearRow& row) { return row.name; }, drawRow);
}

}  // namespace art::symbols::clothing_head
