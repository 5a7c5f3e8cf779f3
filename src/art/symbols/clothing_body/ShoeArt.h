#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Shoes: one symbol worn on both feet, with the three foot frames
// (standing, stepping, seated); sandals are straps over the bare foot.
class ShoeArt {
public:
    ShoeArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_body
