#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Body accessories: necklaces, ties, scarves, bags, capes, overalls and the
// like, with their front, back, top and neck pieces.
class AccessoryArt {
public:
    AccessoryArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
    // The kind of garment the row draws (its cut), for numbering art names apart.
    static std::string kindOf(const ClothingBodyRow& row);
    // Where a printed motif sits on the accessory's own art: the centre and
    // width of its square on a scarf's front end below the knot, or on the
    // middle of a bag. False for accessories that leave it to the decal's
    // own placement.
    static bool motifPlace(const ClothingBodyRow& row, Point& centre, double& size);
};

}  // namespace art::symbols::clothing_body
