#pragma once

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art::symbols::clothing_head {

// Hat decals: the motif of the decal's name from the shared decal set (a
// bicycle, a sailboat, a ball...), placed on the crown of the hat that carries
// it. Motifs with a facing come with 4 frames, 3 and 4 the mirrored drawings
// of 1 and 2, so a mirrored figure still shows them the right way round;
// others have 1.
class DecalArt {
public:
    DecalArt() = delete;
    static bool mirrorable(const HeadwearRow& row);
    static void draw(const HeadwearRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_head
