#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Shirts, dresses and jackets: the torso, collar, sleeve and cuff pieces.
class TopArt {
public:
    TopArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
    // Where the garment's own front crosses the line y on the wearer's
    // right (the viewer's left): the left panel of an open jacket, clear of
    // its opening and neckline. False when the front does not reach y.
    static bool frontSpan(const ClothingBodyRow& row, double y, double& left, double& right);
};

}  // namespace art::symbols::clothing_body
