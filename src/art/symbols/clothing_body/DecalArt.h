#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Printed decals of shirts, jackets, body accessories and belts: the
// decal's motif (DecalMotifs) placed for the part it rides on, large on the
// chest of a tee, on the left breast of a shirt with a placket or an open
// jacket, small on a sleeve, on the buckle of a belt. A motif with a facing
// reads wrong when the figure is mirrored, so it gets four frames: 1 and 2
// as drawn, 3 and 4 the same drawing mirrored about its own centre. Every
// other decal has one frame.
class DecalArt {
public:
    DecalArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
    static bool isMirrorable(const std::string& decal);

    // Where the motif's centre sits in its part's holder, and how wide it is.
    struct Placement {
        Point centre;
        double size = 0;
    };
    static Placement placement(const ClothingBodyRow& row);
};

}  // namespace art::symbols::clothing_body
