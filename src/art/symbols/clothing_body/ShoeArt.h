#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Shoes: one symbol worn on both feet, with the three foot frames
// (standing, stepping, seated); sandals are straps over the bare foot.
class ShoeArt {
public:
    ShoeArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
    // The shoe's family (a sneaker, a loafer...), for numbering art names apart.
    static std::string kindOf(const ClothingBodyRow& row);
};

}  // namespace art::symbols::clothing_body
