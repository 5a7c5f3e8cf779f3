#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Printed decals of shirts, jackets, body accessories and belts, drawn for
// the part they ride on (chest, upper arm, belt line). A decal whose motif
// has a direction (an arrow, an animal in profile, a number) reads wrong
// when the figure is mirrored, so it gets four frames: 1 and 2 as drawn,
// 3 and 4 the same drawing mirrored. Every other decal has one frame.
class DecalArt {
public:
    DecalArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
    static bool isMirrorable(const std::string& decal);
    // Where the decal's centre sits in its part's holder.
    static Point centre(const ClothingBodyRow& row);
};

}  // namespace art::symbols::clothing_body
