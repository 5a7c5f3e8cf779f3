#pragma once

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art::symbols::clothing_head {

// Face accessories in head coordinates, over the eyes and mouth of the face:
// glasses of many cuts, goggles, monocles, eye patches, masks, noses and
// face paint. The main piece has 7 frames where it can be raised under a
// brim (frame 3 shows it pushed up), else 1; "_back" is the strap or temple
// tip behind the head. Face paint carries `lefteye`, `righteye` and `mouth`
// (holding `nose`), each with its own tint layers.
class FaceAccessoryArt {
public:
    static constexpr int RAISED_FRAMES = 7;
    static constexpr int RAISED_FRAME = 3;

    FaceAccessoryArt() = delete;
    static void draw(const HeadwearRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_head
