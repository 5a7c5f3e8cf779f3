#pragma once

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art::symbols::clothing_head {

// Face accessories in head coordinates, over the eyes and mouth of the face.
// An item's name picks its look from a table: glasses by the cut of their
// frame (round, square, cat-eye, browline, rimless, half-rim...), sunglasses
// by their lenses (smoke, mirrored, shaded), goggles with their straps,
// monocles, eye patches, masks, a clown's nose and face paint. The main piece
// has 7 frames where it can be raised under a brim (frame 3 shows it pushed
// up), else 1; "_back" is what shows of a strap, string or temple tip past
// the back of the head. Face paint carries `lefteye`, `righteye` and `mouth`
// (holding `nose`).
class FaceAccessoryArt {
public:
    static constexpr int RAISED_FRAMES = 7;
    static constexpr int RAISED_FRAME = 3;

    FaceAccessoryArt() = delete;
    static void draw(const HeadwearRow& row, SymbolBuilder& s);
};

}  // namespace art::symbols::clothing_head
