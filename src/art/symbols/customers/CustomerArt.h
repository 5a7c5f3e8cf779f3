#pragma once

#include <string>

#include "art/symbols/customers/CustomerLook.h"
#include "runtime/geom/Point.h"

namespace art {
class SymbolBuilder;
}

namespace art::symbols::customers {

// Draws the part symbols of one customer. Every part is worked out in the
// coordinates of the rig holder it goes into (so it lines up with the rig's
// own skin outlines on every frame) and then moved by the placement the
// customer model gives it in that holder: the head part at (-22.05, -3.6),
// the eyes at (-27.6, -23.45), the mouth at (-15.9, -3.9) and the hair at
// (-25.35, -54.75) in the head holder, the back hair at (-62.8, 5.8).
class CustomerArt {
public:
    CustomerArt() = delete;

    static void body(SymbolBuilder& s, const CustomerLook& look);
    static void head(SymbolBuilder& s, const CustomerLook& look);
    static void neck(SymbolBuilder& s, const CustomerLook& look);
    static void upperArm(SymbolBuilder& s, const CustomerLook& look);
    static void forearm(SymbolBuilder& s, const CustomerLook& look, bool back);
    static void hand(SymbolBuilder& s, const CustomerLook& look, int style);
    static void foot(SymbolBuilder& s, const CustomerLook& look, int style);
    static void hair(SymbolBuilder& s, const CustomerLook& look);
    static void backHair(SymbolBuilder& s, const CustomerLook& look);
    // The face parts: `frames` 10 for eyes; 21 (or 22) for the mouth.
    static void eyes(SymbolBuilder& s, const CustomerLook& look, int style);
    static void mouth(SymbolBuilder& s, const CustomerLook& look, int style, int frames);

    // Where the two-headed customer's raised second fist closes, in its body
    // part's coordinates; what it holds goes there.
    static constexpr runtime::geom::Point SECOND_RAISED_FIST{-70.9, -74.5};

    // The head part's bounds are centred on this x (its own coordinates):
    // the model shifts a turned head's face parts by 30 minus that centre,
    // which keeps the turned head over the neck of this rig.
    static constexpr double HEAD_TURN_CENTRE = 30;
};

}  // namespace art::symbols::customers
