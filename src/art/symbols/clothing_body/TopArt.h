#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Shirts, dresses and jackets: the torso, collar, sleeve and cuff pieces.
class TopArt {
public:
    TopArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_body
