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
};

}  // namespace art::symbols::clothing_body
