#pragma once

#include "art/SymbolBuilder.h"
#include "art/symbols/props/PropArtRow.h"
#include "art/symbols/props/PropLook.h"

namespace art::symbols::props {

// The templates of the grip types: each lays a prop's drawing out in the
// coordinates of the rig holder the scene figure puts it in, gives it the
// frames and named children the figure looks for, and puts its grip point
// where the hand (or foot, or body) holds it. Hand holders have their origin
// at the wrist with the hand hanging along +y (a fist closes round (0, 6.6));
// foot holders at the ankle, toes towards -x, sole at y 3; the body holder on
// the hip line, shoulders at y -40, feet at y 42; the figure faces -x.
//
// Grip points per type, in the prop clip's own coordinates (the figure then
// turns and moves the clip by its own constants):
// - regular, regularloose: the thing's middle at (-1, 18), so the fist holds
//   its top edge and a raised palm (turned 180 about (-2, 36)) carries it on
//   the fingers.
// - largeitem, bowlingball: the middle at (-2, 20); largeitemcassette: its
//   handle at (0, 5).
// - basket, jumbobasket: the top of the handle at (0, -13), hanging down, so
//   that hung 20 down the hand the fist closes round it.
// - platter, platterandchip: the dish's underside at (0, 0), level; the chip
//   is held by its corner at (0, 0).
// - cup: the middle of the cup at (28, 27) and mug: its handle at (33, 28),
//   both drawn turned -8.8 degrees (the resting turn of the back hand's art),
//   so the cup stands upright in the fingers once the wrist is turned.
// - pencilupright: the stick passes (31, 27), turned -8.8 degrees likewise;
//   backgripupright: the handle at (9, 4), upright.
// - backgrip: the handle at (9, 5), the working end at -y (the figure turns
//   the clip -90, so it points forward); things that hang (lanterns, the
//   kettle) are drawn turned +90 so they hang below the fist. Frame 3, the
//   thumb and a robot's hand, shows it upright in a `counterrotate` child
//   hanging from the grip, so it hangs level whatever turns the clip.
// - backgriptight: the handle at (-1, 9), lying along -x; a `cord` child at
//   the tip of a fishing rod runs down its +y.
// - pencil: the stick at (-1, 8) along -x; frame 3, for a robot's hand
//   (the clip turned -90 at (-43, 38)), holds it there too: grip at (30, 42).
// - glove, glovehidehand: over the hand from the wrist along +y.
// - shield: `inside` at (0, 8), holding the whole face of the shield.
// - dualhand, dualhandglow: the middle at (0, 12) in each hand;
//   dualhandbody: a mallet held at (0, 6.6) along -x, the drum in `_body`.
// - guitar, mandolin: in the body holder; `aimtobackhand` is the neck's
//   pivot, the neck drawn along its -y, `aimfromneck` the strap along +y.
// - barbell: the bar along x through the origin, centred (the figure puts it
//   where the fists close); bowandarrow: the
//   arrow along x with its nock 10 units along +x from the origin, the bow
//   (`2`) held at its grip (0, 6) with `string1` and `string2` from its tips.
// - crutch: from the shoulder (0, 0) along +y to the ground; `2` and `3`
//   drawn for the 0.87 scale at (-15, -125) of the body holder.
// - feet, frontfoot, behindfeet, skis `_foot`, stilts: in foot coordinates,
//   one frame per shoe frame (feet: 1 behind the back foot, 2 to 4 on the
//   front foot for its shoe frames 1 to 3).
// - body, bicycle, wheelchair: in body coordinates (the wheelchair's holder
//   axes are the rig's, at the body's position).
// - largeupright, mediumupright, smallupright: level; the pole or handle
//   passes (48, 0.6), (27, 0) and (27, 0), where the hand is once the wrist
//   has turned the prop level.
class PropGrips {
public:
    PropGrips() = delete;

    static void draw(const PropArtRow& row, const PropLook& look, SymbolBuilder& s);
};

}  // namespace art::symbols::props
