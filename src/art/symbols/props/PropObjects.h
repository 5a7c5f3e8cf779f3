#pragma once

#include "art/ShapeArt.h"
#include "art/symbols/props/PropLook.h"
#include "runtime/geom/Point.h"

namespace art::symbols::props {

// The things props show, drawn at the figure's scale (about 140 units tall)
// in the thing's own upright frame (y grows down). Each drawing answers the
// point a hand holds it by, which the grip templates (PropGrips) put where
// the hand's grip point is. The drawing is chosen from the key's words; each
// family below says what its frame looks like.
class PropObjects {
public:
    using Pt = runtime::geom::Point;

    PropObjects() = delete;

    // Drinks and other things held round their middle: about 22 wide and 30
    // tall, the answer is the middle of the body where the fingers wrap.
    static Pt cup(ShapeArt& a, const PropLook& look);
    // A mug: the answer is its handle, the body lies to its -x side.
    static Pt mug(ShapeArt& a, const PropLook& look);
    // Long things (tools, wands, sticks, poles): standing up, the working end
    // at -y; the answer is where the handle is held. `reach` is the usual
    // length from the grip to the top.
    static Pt stick(ShapeArt& a, const PropLook& look, double reach);
    // Things held in one hand or hugged (food, books, toys, balls, boxes):
    // centred near (0, 0); the answer is the side or edge the hand holds.
    static Pt handItem(ShapeArt& a, const PropLook& look, double size);
    // Bags, baskets, buckets and lanterns that hang: the top of the handle
    // is the answer, the rest hangs below it.
    static Pt bag(ShapeArt& a, const PropLook& look);
    // A dish carried flat: the plate's underside at (0, 0), the food above.
    static Pt platterFood(ShapeArt& a, const PropLook& look);
};

}  // namespace art::symbols::props
