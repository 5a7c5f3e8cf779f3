#pragma once

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art::symbols::clothing_head {

// Hair and bangs: the front and back hair pieces ("_fg", "_alt_fg", "_bg")
// and the fringes. Every piece carries `hair`, the hair-coloured drawing in
// the tint tones, with one frame per fit (1 bare head, 2 under a cap or
// sombrero, 3 under a helmet or mask, 4 under the pizza hat; bangs have 1 to
// 3), and, where the style has them, `notint` (clips and beads in their own
// colours) and `tintable` (hair ties in the outfit's colour) with the same frames.
class HairArt {
public:
    HairArt() = delete;
    static void drawHair(const HeadwearRow& row, SymbolBuilder& s);
    static void drawBangs(const HeadwearRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_head
