#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Pants, shorts and skirts (their main and alternate cuts) and belts at
// their three heights.
class LowerArt {
public:
    LowerArt() = delete;
    static void drawPants(const ClothingBodyRow& row, SymbolBuilder& s);
    static void drawBelt(const ClothingBodyRow& row, SymbolBuilder& s);
    // The lines a belt sits on: on pants, on a high skirt, on mid-waist pants.
    static double beltY(char gender, const std::string& suffix);
};

}  // namespace art::symbols::clothing_body
