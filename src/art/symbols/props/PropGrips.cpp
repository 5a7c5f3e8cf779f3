#include "art/symbols/props/PropGrips.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/Palette.h"
#include "art/symbols/props/PropColors.h"
#include "art/symbols/props/PropObjects.h"
#include "art/symbols/props/PropPen.h"

namespace art::symbols::props {

namespace {

using P = Palette;
using C = PropColors;
using Pen = PropPen;
using Pt = PropObjects::Pt;
using Drawing = std::function<Pt(ShapeArt&)>;

constexpr double L = PropPen::LINE;
constexpr double D = PropPen::DETAIL;

ShapeArt& ink(ShapeArt& a, std::uint32_t c) { return a.fill(c).outline(L); }
ShapeArt& flat(ShapeArt& a, std::uint32_t c, double alpha = 1) { return a.noOutline().fill(c, alpha); }
ShapeArt& line(ShapeArt& a, double w = D) { return a.noFill().outline(w); }
std::string n(double v) { return std::to_string(v); }

enum class Anchor { Grip, Centre };

// One placement of a drawing on some frames: its anchor lands on `at` and it
// is turned by `degrees` about that point.
struct Pose {
    int first = 0, last = 0;  // 0: every frame
    Pt at;
    double degrees = 0;
};

// Draws the thing in an inner clip and places it per frame.
void place(SymbolBuilder& s, const std::string& name, const Drawing& drawing, Anchor anchor, const std::vector<Pose>& poses) {
    Pt anchorPt;
    auto child = s.clip(name, [&](SymbolBuilder& c) {
        c.shape("").art([&](ShapeArt& a) {
            const Pt grip = drawing(a);
            anchorPt = anchor == Anchor::Grip ? grip : Pen::bounds(a).centre();
        });
    });
    for (const auto& p : poses) {
        const Pt g = Pen::turn(anchorPt, p.degrees);
        if (p.first) child.on(p.first, p.last);
        else child.everyFrame();
        child.at(p.at.x - g.x, p.at.y - g.y).rotate(p.degrees);
    }
}

void place(SymbolBuilder& s, const Drawing& drawing, Anchor anchor, Pt at, double degrees = 0) {
    place(s, "", drawing, anchor, {{0, 0, at, degrees}});
}

// ------------------------------------------------------------ feet
// The foot art's turn and shift on each shoe frame (standing, on the toes,
// seated), so a thing worn on the foot follows the shoe.
struct FootFrame {
    double degrees;
    Pt shift;
};
const FootFrame FOOT[3] = {{0, {0, 0}}, {-24, {-0.5, -1}}, {-112, {0, 0}}};

// Where the other foot is, seen from this foot's holder: standing feet side
// by side, and the seat points of the two seated feet.
const Pt OTHER_FOOT_STANDING{21.5, 1.5};
// How far the figure turns the front foot holder to seat it.
constexpr double SEAT_TURN_FRONT = 55.8;
const Pt BACK_FOOT_SEATED_FROM_FRONT{-22.9, 17.7};

void footwear(ShapeArt& a, const PropLook& k) {
    if (k.has("flippers")) {
        ink(a, k.face).path("M6 -2 C6 -6 -4 -8 -10 -4 C-18 0 -28 -4 -36 -2 C-38 2 -36 6 -32 6 L4 5 C7 4 7 1 6 -2 Z");
        line(a).path("M-14 1 L-34 0 M-14 3 L-33 4");
        flat(a, P::WHITE, 0.5).ellipse(-2, -3, 3, 1.2);
        return;
    }
    const bool ice = k.has("ice"), roller = k.has("roller"), cleats = k.has("cleats");
    const auto boot = ice ? P::WHITE : (roller ? k.face : P::INK_SOFT);
    if (ice) {
        ink(a, C::METAL).path("M-14 6 L8 6 L8 8 L-12 8 C-15 8 -17 6 -16 3 Z");
        ink(a, C::METAL).rect(-9, 3, 2, 3).rect(3, 3, 2, 3);
    }
    if (roller) {
        ink(a, P::INK_SOFT).rect(-13, 3, 19, 3);
        for (int i = 0; i < 3; ++i) ink(a, P::SUN).circle(-10 + i * 6.5, 7.5, 2.6);
    }
    if (cleats) for (int i = 0; i < 4; ++i) ink(a, C::METAL).rect(-11 + i * 5, 3, 2, 2.5);
    ink(a, boot).path("M-3 -12 L5 -12 L6 2 L4 4 L-10 4 C-14 4 -15 0 -12 -2 L-4 -5 Z");
    flat(a, cleats ? P::WHITE : (roller ? k.deep : P::PAPER_SHADE)).path(cleats ? "M-9 -1 L1 -4 L2 -2 L-8 1 Z" : "M-3 -12 L5 -12 L5 -9 L-3 -9 Z");
    line(a, 0.9).path("M-6 -4 L-1 -6 M-5 -2 L0 -4");
    if (cleats) flat(a, P::CORAL).path("M-4 -10 L4 -10 L4 -8 L-4 -8 Z");
}

void footFrames(SymbolBuilder& s, const std::function<void(ShapeArt&)>& draw, Pt offset, const std::vector<int>& footFrameOf,
                double extraTurn = 0) {
    // one inner clip, placed on each of the symbol's frames as that frame's foot
    auto child = s.clip("", [&](SymbolBuilder& c) { c.shape("").art(draw); });
    for (size_t f = 0; f < footFrameOf.size(); ++f) {
        const FootFrame& ff = FOOT[footFrameOf[f] - 1];
        child.on(static_cast<int>(f) + 1).at(offset.x + ff.shift.x, offset.y + ff.shift.y).rotate(ff.degrees + extraTurn);
    }
}

void feetProp(SymbolBuilder& s, const PropLook& k) {
    // Frame 1 behind the back foot (both feet standing); frames 2 to 4 on
    // the front foot showing its shoe frame 1 to 3, the other foot beside it.
    s.frames(4);
    const auto draw = [&](ShapeArt& a) { footwear(a, k); };
    auto back = s.clip("", [&](SymbolBuilder& c) { c.shape("").art(draw); });
    back.on(1).at(0, 0);
    back.on(2, 3).at(-OTHER_FOOT_STANDING.x, -OTHER_FOOT_STANDING.y);
    back.on(4).at(BACK_FOOT_SEATED_FROM_FRONT.x, BACK_FOOT_SEATED_FROM_FRONT.y).rotate(FOOT[2].degrees + 1.2);
    auto front = s.clip("", [&](SymbolBuilder& c) { c.shape("").art(draw); });
    front.on(1).at(OTHER_FOOT_STANDING.x, OTHER_FOOT_STANDING.y);
    for (int f = 2; f <= 4; ++f) front.on(f).at(FOOT[f - 2].shift.x, FOOT[f - 2].shift.y).rotate(FOOT[f - 2].degrees);
}

void skiFoot(ShapeArt& a, const PropLook& k) {
    ink(a, k.face).path("M-30 3 L22 3 L22 6 L-30 6 C-36 6 -38 2 -36 -2 C-35 1 -33 3 -30 3 Z");
    ink(a, P::INK_SOFT).rect(-6, -1, 12, 4);
    flat(a, P::WHITE, 0.6).rect(-26, 3.6, 44, 1);
}

void skiPole(ShapeArt& a) {
    ink(a, C::METAL).path(Pen::stick(0, -4, 0, 48, 1.2));
    ink(a, P::INK_SOFT).roundRect(-2.5, -6, 5, 14, 2);
    a.noFill().outline(3.4).path(Pen::ellipse(0, 42, 5, 1.6, 0));
    a.noFill().outline(1.6, P::CORAL).path(Pen::ellipse(0, 42, 5, 1.6, 0));
}

void stilt(ShapeArt& a, bool top) {
    if (top) {
        ink(a, P::CORAL).roundRect(-7, -4, 13, 4, 1.5).roundRect(-3, -24, 10, 4, 1.5);
        return;
    }
    ink(a, C::WOOD_LIGHT).path(Pen::stick(2, -26, 2, 52, 3.4));
    for (int i = 0; i < 4; ++i) flat(a, P::CORAL).rect(-1.2, 14 + i * 9, 6.4, 3);
    ink(a, C::WOOD).path("M-13 3 L7 3 L7 9 L-11 9 Z");
    ink(a, C::WOOD).path(Pen::poly({{-1, 9}, {7, 9}, {4, 18}}));
    ink(a, P::INK_SOFT).roundRect(-1.6, 50, 7.2, 4, 1.5);
}

void boardUnderFeet(SymbolBuilder& s, const PropLook& k) {
    s.shape("").art([&](ShapeArt& a) {
        if (k.has("sled")) {
            ink(a, P::CORAL).path("M-26 4 L38 4 L38 9 L-24 9 C-32 9 -34 2 -30 -4 C-29 0 -28 3 -26 4 Z");
            a.noFill().outline(4.4).path("M-28 14 L36 14 M-20 9 L-20 14 M28 9 L28 14 M-28 14 C-36 14 -36 6 -32 4");
            a.noFill().outline(2, C::METAL).path("M-28 14 L36 14 M-20 9 L-20 14 M28 9 L28 14 M-28 14 C-36 14 -36 6 -32 4");
            flat(a, P::WHITE, 0.5).rect(-22, 5, 56, 1.2);
            return;
        }
        const bool hover = k.has("hover");
        if (hover) {
            flat(a, P::SKY, 0.35).ellipse(8, 14, 30, 4).ellipse(8, 18, 22, 3);
            ink(a, P::GRAPE).path("M-20 4 L36 4 C40 4 40 10 36 10 L-20 10 C-24 10 -24 4 -20 4 Z");
            flat(a, P::SKY).rect(-14, 6, 6, 2).rect(0, 6, 16, 2).rect(24, 6, 6, 2);
            return;
        }
        ink(a, P::INK_SOFT).circle(-12, 11, 3).circle(-4, 11, 3).circle(22, 11, 3).circle(30, 11, 3);
        ink(a, k.face).path("M-20 4 L36 4 C41 4 42 -1 42 -2 L42 2 C42 6 40 8 36 8 L-20 8 C-24 8 -26 6 -26 2 L-26 -2 C-26 -1 -25 4 -20 4 Z");
        flat(a, P::SUN).path(Pen::star(8, 6, 3, 1.3, 5));
    });
}

// ------------------------------------------------------------ body
void jetpack(ShapeArt& a) {
    // Worn on the back (+x, the body holder's back edge is at about x 18):
    // the twin tanks stand beside the back from above the shoulder to the
    // waist, their nozzles and flames below, and the harness crosses the
    // chest over the shirt.
    for (int i = 1; i >= 0; --i) {
        const double x = 24 + i * 8, top = -50 + i * 3;
        ink(a, C::FLAME).path("M" + n(x - 3.5) + " -6 L" + n(x + 3.5) + " -6 L" + n(x) + " 8 Z");
        flat(a, P::SUN).path("M" + n(x - 1.6) + " -6 L" + n(x + 1.6) + " -6 L" + n(x) + " 2 Z");
        ink(a, C::METAL_DEEP).path("M" + n(x - 4) + " -12 L" + n(x + 4) + " -12 L" + n(x + 3) + " -6 L" + n(x - 3) +
                                   " -6 Z");
        ink(a, i ? C::METAL : P::CORAL).roundRect(x - 6, top, 12, -12 - top, 6);
        Pen::shine(a, x - 2.5, top + 7, 1.4, 4);
    }
    ink(a, P::SUN).circle(24, -30, 2);
    // shoulder straps over the chest, joined by a band with its buckle
    ink(a, P::INK_SOFT).path(Pen::stick(-7, -42, -5, -12, 1.8)).path(Pen::stick(9, -42, 9, -12, 1.8));
    ink(a, P::INK_SOFT).path(Pen::stick(-6, -21, 19, -21, 1.6));
    ink(a, P::SUN).roundRect(0, -23.5, 5, 5, 1.2);
}

void hulaHoop(ShapeArt& a, const PropLook& k) {
    // round the waist, tilted a little: the far side thin, the near side bold
    std::vector<Pt> nearSide;
    for (int i = 0; i <= 18; ++i) {
        const double t = i * 10 * 3.14159265358979 / 180;
        const Pt p = Pen::turn({30 * std::cos(t), 8 * std::sin(t)}, -6);
        nearSide.push_back({p.x - 1, p.y - 16});
    }
    a.noFill().outline(4.5).path(Pen::ellipse(-1, -16, 30, 8, -6));
    a.noFill().outline(2.2, k.deep).path(Pen::ellipse(-1, -16, 30, 8, -6));
    a.noFill().outline(7).path(Pen::poly(nearSide, false));
    a.noFill().outline(4.2, k.face).path(Pen::poly(nearSide, false));
    for (int i = 2; i <= 16; i += 3) flat(a, P::SUN).circle(nearSide[i].x, nearSide[i].y, 1.3);
}

void drumOnBody(ShapeArt& a) {
    ink(a, P::WHITE).path(Pen::stick(8, -38, -12, -2, 1.4));
    ink(a, P::CORAL).roundRect(-30, -30, 28, 30, 4);
    ink(a, P::WHITE).ellipse(-30, -15, 5, 15);
    a.noFill().outline(1.4, C::GOLD).path("M-28 -28 L-20 -2 L-12 -28 L-4 -2");
    ink(a, C::GOLD).rect(-31, -31, 30, 3).rect(-31, -2, 30, 3);
}

// ------------------------------------------------------------ vehicles
void wheel(ShapeArt& a, double cx, double cy, double r, std::uint32_t tyre, std::uint32_t hub) {
    a.noFill().outline(r * 0.22 + 3).circle(cx, cy, r);
    a.noFill().outline(r * 0.22, tyre).circle(cx, cy, r);
    for (int i = 0; i < 6; ++i) {
        const Pt p = Pen::turn({r - 1, 0}, i * 60);
        line(a, 0.8).path(Pen::poly({{cx, cy}, {cx + p.x, cy + p.y}}, false));
    }
    ink(a, hub).circle(cx, cy, 2.4);
}

// Vehicles, in the body holder's coordinates. The rider sits (the figure
// seats itself on them): its hips on the saddle just under the hip line,
// knees forward and the feet, where the seat puts them, on the pedals,
// which turn about the crank between the two seated feet. The main clip,
// behind the body, is the whole vehicle (it is the strip's picture too);
// `_front`, over the body, repeats what passes in front of the legs; `_back`,
// under the back foot, the far pedal. `_bars` goes into the front hand: a
// `bar` that the figure stretches from fist to fist and a `stem` from its
// middle to the frame's `head`, a marker in the main clip.
const Pt FRONT_PEDAL{5.65, 45.4}, BACK_PEDAL{-21.85, 36.4};
const Pt CRANK{(FRONT_PEDAL.x + BACK_PEDAL.x) / 2, (FRONT_PEDAL.y + BACK_PEDAL.y) / 2};
const Pt SADDLE{0, 2};

void pedal(ShapeArt& a, Pt foot, std::uint32_t arm) {
    ink(a, arm).path(Pen::stick(CRANK.x, CRANK.y, foot.x, foot.y + 3, 1.3));
    ink(a, P::INK_SOFT).roundRect(foot.x - 5, foot.y + 2, 10, 3.4, 1.2);
}

// A block standing on the buggy's deck (its top at y 46) for the back foot.
void footrest(ShapeArt& a) {
    ink(a, C::METAL_DEEP).roundRect(BACK_PEDAL.x - 7, BACK_PEDAL.y + 3, 14, 46 - BACK_PEDAL.y - 3, 1.5);
}

void saddle(ShapeArt& a, Pt at) {
    ink(a, P::INK_SOFT).path("M" + n(at.x - 12) + " " + n(at.y) + " C" + n(at.x - 12) + " " + n(at.y - 5) + " " + n(at.x + 14) +
                             " " + n(at.y - 5) + " " + n(at.x + 16) + " " + n(at.y - 1) + " C" + n(at.x + 16) + " " +
                             n(at.y + 3) + " " + n(at.x - 12) + " " + n(at.y + 4) + " " + n(at.x - 12) + " " + n(at.y) + " Z");
}

struct Ride {
    Pt head;       // where the handlebar stem meets the frame
    bool bars = true;
};

Ride rideOf(const PropLook& k) {
    if (k.has("unicycle")) return {{0, 0}, false};
    if (k.has("buggy")) return {{-30, -2}, true};
    if (k.has("tricycle")) return {{-22, -6}, true};
    return {{-30, -6}, true};
}

void vehicle(ShapeArt& a, const PropLook& k, bool front) {
    const bool tri = k.has("tricycle"), uni = k.has("unicycle"), buggy = k.has("buggy");
    const auto frame = k.face;
    const Ride ride = rideOf(k);
    if (buggy) {
        // An open moon buggy: the rider sits on its seat, the legs in view
        // in front of the far side, the front foot on the deck and the back
        // one on the footrest (`_back`); a dish on a mast behind and a tiller
        // up to its hands. The near wheels and the deck, in front of the
        // legs, are the front part, so no panel hides the feet.
        auto nearWheel = [&](double x) {
            // a fat tyre with a tread round it
            ink(a, P::INK_SOFT).circle(x, 56, 10);
            for (int i = 0; i < 10; ++i) {
                const Pt p = Pen::turn({0, -8.6}, i * 36);
                flat(a, C::METAL_DEEP).circle(x + p.x, 56 + p.y, 1.1);
            }
            ink(a, C::METAL).circle(x, 56, 5);
            flat(a, C::METAL_DEEP).circle(x, 56, 2);
            ink(a, C::METAL).path("M" + n(x - 14) + " 50 C" + n(x - 13) + " 38 " + n(x + 13) + " 38 " + n(x + 14) +
                                  " 50 L" + n(x + 10) + " 50 C" + n(x + 8) + " 43 " + n(x - 8) + " 43 " + n(x - 10) +
                                  " 50 Z");
        };
        if (!front) {
            for (double x : {-30.0, 32.0}) ink(a, P::INK_SOFT).circle(x, 54, 9);
            // the far side rail and the seat, its back rising behind the torso
            ink(a, C::METAL_DEEP).path("M-44 20 L34 20 L34 26 L-44 26 Z");
            ink(a, P::WHITE).path("M10 -30 L26 -30 L26 8 L10 8 Z");
            ink(a, P::WHITE).path("M-14 2 L26 2 L26 10 L-12 10 Z");
            // the dish on its mast, turned up to the sky
            line(a, L).path("M30 2 L33 -22");
            ink(a, C::METAL).path("M20 -30 C22 -17 44 -17 46 -30 C40 -27 26 -27 20 -30 Z");
            line(a, L).path("M33 -22 L33 -33");
            ink(a, P::SUN).circle(33, -34, 1.8);
            line(a, L).path("M20 10 L20 46 M-40 26 L-40 46");
            line(a, L).path(Pen::poly({{-40, 46}, {ride.head.x, ride.head.y}}, false));
            flat(a, P::SKY).rect(-30, 22, 50, 2);
        }
        ink(a, C::METAL).path("M-50 46 L40 46 C42 46 42 52 40 52 L-48 52 C-52 52 -52 46 -50 46 Z");
        flat(a, C::METAL_DEEP, 0.6).rect(-46, 50, 84, 2);
        for (double x : {-36.0, 28.0}) nearWheel(x);
        ink(a, P::SUN).circle(-48, 49, 2);
        return;
    }
    if (uni) {
        // One wheel under the saddle, its hub the crank.
        if (!front) {
            ink(a, frame).path(Pen::stick(SADDLE.x, SADDLE.y + 2, CRANK.x, CRANK.y, 1.8));
            saddle(a, SADDLE);
        }
        wheel(a, CRANK.x, CRANK.y, 17, P::INK_SOFT, C::METAL);
        ink(a, C::METAL).circle(CRANK.x, CRANK.y, 3);
        return;
    }
    const Pt frontHub = tri ? CRANK : Pt{-46, 44}, rearHub = tri ? Pt{30, 50} : Pt{28, 44};
    if (!front) {
        const double r = tri ? 19 : 17;
        wheel(a, frontHub.x, frontHub.y, r, P::INK_SOFT, C::METAL);
        wheel(a, rearHub.x, rearHub.y, tri ? 9 : 17, P::INK_SOFT, C::METAL);
        if (tri) wheel(a, rearHub.x + 12, rearHub.y - 3, 9, P::INK_SOFT, C::METAL_DEEP);
        ink(a, frame).path(Pen::stick(SADDLE.x + 2, SADDLE.y + 3, rearHub.x, rearHub.y, 1.6));
        ink(a, frame).path(Pen::stick(ride.head.x, ride.head.y, frontHub.x, frontHub.y, 1.8));
        if (tri) {
            ink(a, frame).path(Pen::stick(SADDLE.x, SADDLE.y + 3, ride.head.x + 2, ride.head.y + 6, 2));
        } else {
            ink(a, frame).path(Pen::stick(SADDLE.x, SADDLE.y + 3, CRANK.x, CRANK.y, 1.8))
                .path(Pen::stick(SADDLE.x, SADDLE.y + 3, ride.head.x, ride.head.y + 2, 1.8))
                .path(Pen::stick(ride.head.x, ride.head.y + 2, CRANK.x, CRANK.y, 1.8))
                .path(Pen::stick(CRANK.x, CRANK.y, rearHub.x, rearHub.y, 1.6));
        }
        ink(a, frame).roundRect(ride.head.x - 3, ride.head.y - 3, 6, 8, 2);
        saddle(a, SADDLE);
        if (tri) ink(a, P::SUN).circle(frontHub.x, frontHub.y - 24, 2.6);
    }
    // The chainring, over the shins.
    ink(a, C::METAL).circle(CRANK.x, CRANK.y, 4.5);
    flat(a, C::METAL_DEEP).circle(CRANK.x, CRANK.y, 1.6);
}

void vehicleSymbol(SymbolBuilder& s, const PropLook& k, const std::string& suffix) {
    const Ride ride = rideOf(k);
    if (suffix == "_bars") {
        if (!ride.bars) return;
        const bool buggy = k.has("buggy");
        // Both along their own x axis from the origin, 10 long; the figure
        // sets their lengths.
        s.clip("stem", [&](SymbolBuilder& c) { c.shape("").art([&](ShapeArt& a) { flat(a, P::INK).rect(0, -2, 10, 4); flat(a, buggy ? C::METAL : k.face).rect(0, -1, 10, 2); }); });
        s.clip("bar", [&](SymbolBuilder& c) {
            c.shape("").art([&](ShapeArt& a) { flat(a, P::INK).rect(0, -2.2, 10, 4.4); flat(a, C::METAL).rect(0, -1.1, 10, 2.2); });
        });
        return;
    }
    s.shape("").art([&](ShapeArt& a) {
        if (suffix == "_back") {
            // the far pedal, or the buggy's footrest under the back foot
            k.has("buggy") ? footrest(a) : pedal(a, BACK_PEDAL, C::METAL_DEEP);
            return;
        }
        if (suffix == "_front") {
            if (!k.has("buggy")) pedal(a, FRONT_PEDAL, C::METAL);
            vehicle(a, k, true);
            return;
        }
        vehicle(a, k, false);
        if (k.has("buggy")) {
            footrest(a);
        } else {
            pedal(a, BACK_PEDAL, C::METAL_DEEP);
            pedal(a, FRONT_PEDAL, C::METAL);
        }
    });
    if (suffix.empty() && ride.bars) s.clip("head", [](SymbolBuilder&) {}).at(ride.head.x, ride.head.y);
}

// Seats, in the rig's axes from the body holder's origin on the hip line. A
// seated figure's thighs come forward at the viewer and its knees show a
// little below the hips, the shins hanging to the feet; so the seat's top
// is under the hips, its front edge passes just over the tops of the legs
// and the back rises behind the torso, showing beside it. The back part
// goes under the whole figure, the front part over its legs.
void stoneWheel(ShapeArt& a, double cx, double cy, double r) {
    ink(a, C::STONE).circle(cx, cy, r);
    flat(a, C::STONE_DEEP, 0.5).path(Pen::blob(cx + r * 0.25, cy + r * 0.3, r * 0.55, r * 0.45, 5, 0.15));
    ink(a, C::STONE_DEEP).circle(cx, cy, r * 0.28);
    line(a).path("M" + n(cx - r * 0.6) + " " + n(cy - r * 0.2) + " L" + n(cx - r * 0.3) + " " + n(cy + r * 0.1) + " M" +
                 n(cx + r * 0.35) + " " + n(cy - r * 0.6) + " L" + n(cx + r * 0.55) + " " + n(cy - r * 0.35));
    Pen::shine(a, cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.14);
}

void carpetBand(ShapeArt& a, double top, double depth, std::uint32_t face, std::uint32_t trim, bool tassels) {
    // A rug lying flat, seen from a little above: a wavy band, its near edge
    // lower, with tassels at the two ends.
    const double l = -58, r = 50;
    std::string d = "M" + n(l) + " " + n(top);
    d += " C" + n(l + 24) + " " + n(top - 4) + " " + n(l + 48) + " " + n(top + 4) + " " + n((l + r) / 2) + " " + n(top);
    d += " C" + n(r - 48) + " " + n(top - 4) + " " + n(r - 24) + " " + n(top + 4) + " " + n(r) + " " + n(top);
    d += " L" + n(r) + " " + n(top + depth);
    d += " C" + n(r - 24) + " " + n(top + depth + 4) + " " + n(r - 48) + " " + n(top + depth - 4) + " " + n((l + r) / 2) +
         " " + n(top + depth);
    d += " C" + n(l + 48) + " " + n(top + depth + 4) + " " + n(l + 24) + " " + n(top + depth - 4) + " " + n(l) + " " +
         n(top + depth) + " Z";
    ink(a, face).path(d);
    const double mid = top + depth / 2;
    a.noFill().outline(1.4, trim).path("M" + n(l + 4) + " " + n(mid) + " C" + n(l + 28) + " " + n(mid - 3.4) + " " +
                                       n(l + 50) + " " + n(mid + 3.4) + " " + n((l + r) / 2) + " " + n(mid) + " C" +
                                       n(r - 50) + " " + n(mid - 3.4) + " " + n(r - 28) + " " + n(mid + 3.4) + " " +
                                       n(r - 4) + " " + n(mid));
    if (!tassels) return;
    for (int i = 0; i < 4; ++i) {
        const double y = top + 1 + i * (depth - 2) / 3;
        ink(a, P::SUN).path(Pen::stick(l, y, l - 5, y + 1.5, 0.7)).path(Pen::stick(r, y, r + 5, y + 1.5, 0.7));
    }
}

void chairFront(ShapeArt& a, const PropLook& k) {
    if (k.has("carpet")) {
        // The figure sits on the near edge, its legs hanging over it, so
        // the near half lies under the figure too (`_back`); over it go only
        // the sparkles of the carpet's magic, two of them by the hips.
        for (const Pt p : {Pt{-50, -4}, Pt{-40, -12}, Pt{-20, 6}, Pt{18, 8}, Pt{38, -8}, Pt{46, 2}}) {
            flat(a, P::SUN).path(Pen::star(p.x, p.y, 2.6, 1.1, 4));
        }
        return;
    }
    // The seat's front lip, the near wheel on its axle end and a footboard
    // under the feet.
    ink(a, C::WOOD).path(Pen::stick(-36, 49, 22, 56, 2.2));
    ink(a, C::STONE).path("M-32 6 C-20 4 8 4 22 6 L22 12 C8 14 -20 14 -32 12 Z");
    flat(a, C::STONE_DEEP).circle(-20, 9, 1.3).circle(12, 8.5, 1);
    stoneWheel(a, 26, 30, 15);
    ink(a, C::WOOD).circle(26, 30, 2.2);
}

void chairBack(ShapeArt& a, const PropLook& k) {
    if (k.has("carpet")) {
        // The far half a shade deeper, then the near half, both under the
        // figure.
        flat(a, P::SKY, 0.3).ellipse(-4, 24, 40, 5).ellipse(-4, 30, 26, 3.5);
        carpetBand(a, -3, 10, P::GRAPE, P::SUN, false);
        flat(a, P::SUN).path(Pen::star(-30, 4, 2.6, 1.2, 4)).path(Pen::star(24, 3.5, 2.6, 1.2, 4)).path(Pen::star(-4, 4.5, 2.2, 1, 4));
        carpetBand(a, 6, 7, P::CORAL, P::SUN, true);
        flat(a, P::WHITE, 0.55).path(Pen::star(-44, 9.5, 2.4, 1, 4)).path(Pen::star(38, 9.5, 2.4, 1, 4));
        return;
    }
    // The back slab behind the torso, the seat slab under the hips, the far
    // wheel and the axle between the wheels.
    ink(a, C::STONE).path("M4 -50 C16 -54 30 -51 36 -44 L34 6 L4 6 Z");
    flat(a, C::STONE_DEEP).circle(27, -34, 1.8).circle(30, -14, 1.3);
    Pen::shine(a, 26, -44, 4, 1.6);
    ink(a, C::WOOD).path(Pen::stick(-30, 30, 26, 30, 2.4));
    stoneWheel(a, -30, 30, 13);
    ink(a, C::STONE).path("M-34 0 C-20 -3 10 -3 26 0 L26 8 C10 10 -20 10 -34 8 Z");
    flat(a, C::STONE_DEEP, 0.6).path("M-34 5 C-20 2 10 2 26 5 L26 8 C10 10 -20 10 -34 8 Z");
}

// ------------------------------------------------------------ instruments
void guitar(SymbolBuilder& s, const PropLook& k) {
    const bool lute = k.gripType == "mandolin";
    const bool banjo = k.has("banjo"), keytar = k.has("keytar"), bass = k.has("bass"), electric = k.has("electric");
    const double axis = lute ? -50 : -60;  // the turn of the body from "neck up"
    const Pt body{4, -10};
    const Pt up = Pen::turn({0, -1}, axis);
    const double reach = lute ? 12 : (banjo ? 12 : 14);
    const Pt pivot{body.x + up.x * reach, body.y + up.y * reach};
    const Pt tail{body.x - up.x * reach, body.y - up.y * reach};
    const double neckLen = bass ? 54 : (lute ? 30 : (keytar ? 26 : 44));

    // The strap, from the tail to 37 units up the neck; its height is the
    // length the figure sets, so it is drawn 10 units long and scaled.
    const Pt end{pivot.x + up.x * 37, pivot.y + up.y * 37};
    const double len = std::hypot(end.x - tail.x, end.y - tail.y);
    const double sigma = std::atan2(end.y - tail.y, end.x - tail.x) * 180 / 3.14159265358979;
    s.clip("aimfromneck", [&](SymbolBuilder& c) { c.shape("").art([&](ShapeArt& a) { flat(a, k.has("acoustic") ? C::WOOD : P::INK_SOFT).rect(-1.6, 0, 3.2, 10); }); })
        .at(tail.x, tail.y).scale(1, len / 10).rotate(sigma - 90);

    const auto bodyColour = keytar ? k.face : (bass ? k.accent : (electric ? k.face : (banjo ? C::METAL : C::ORANGE_DEEP)));
    s.clip("", [&](SymbolBuilder& c) {
        c.shape("").art([&](ShapeArt& a) {
            if (banjo) {
                ink(a, C::METAL).circle(0, 0, 14);
                ink(a, P::PAPER).circle(0, 0, 11);
                ink(a, C::WOOD).rect(-1.5, -6, 3, 10);
                for (int i = 0; i < 8; ++i) flat(a, C::METAL_DEEP).circle(Pen::turn({0, -12.5}, i * 45).x, Pen::turn({0, -12.5}, i * 45).y, 0.9);
            } else if (keytar) {
                ink(a, bodyColour).path("M-10 -16 L10 -16 L14 18 L-6 18 Z");
                ink(a, P::WHITE).rect(-4, -12, 9, 28);
                line(a, 0.8).path("M-4 -8 L5 -8 M-4 -4 L5 -4 M-4 0 L5 0 M-4 4 L5 4 M-4 8 L5 8 M-4 12 L5 12");
                flat(a, P::INK).rect(0, -11, 5, 2).rect(0, -7, 5, 2).rect(0, 1, 5, 2).rect(0, 5, 5, 2);
            } else if (lute) {
                ink(a, C::ORANGE_DEEP).path("M0 -12 C8 -12 13 2 11 8 C9 15 -9 15 -11 8 C-13 2 -8 -12 0 -12 Z");
                ink(a, C::WOOD_DEEP).circle(0, 0, 3.5);
                a.noFill().outline(0.8, C::GOLD).circle(0, 0, 5);
                line(a, 0.8).path("M-8 -2 C-4 2 4 2 8 -2");
            } else {
                const std::string shape = electric || bass
                    ? "M-4 -14 L-2 -20 L3 -16 L4 -10 C12 -8 14 6 10 12 C6 18 -8 18 -11 12 C-14 6 -12 -4 -6 -6 L-9 -14 Z"
                    : "M0 -16 C7 -16 9 -10 6 -4 C13 -2 14 10 10 14 C6 18 -6 18 -10 14 C-14 10 -13 -2 -6 -4 C-9 -10 -7 -16 0 -16 Z";
                ink(a, bodyColour).path(shape);
                if (electric || bass) {
                    ink(a, P::WHITE).path("M-6 -2 L6 -2 L6 10 L-6 10 Z");
                    flat(a, P::INK).rect(-4, 0, 8, 1.6).rect(-4, 5, 8, 1.6);
                    flat(a, P::WHITE).circle(7, 12, 1.2).circle(9, 8, 1.2);
                } else {
                    ink(a, C::WOOD_DEEP).circle(0, -3, 4);
                    ink(a, C::WOOD).rect(-5, 8, 10, 2.5);
                    flat(a, P::WHITE, 0.5).ellipse(-6, 2, 2, 4);
                }
            }
        });
    }).at(body.x, body.y).rotate(axis);

    // The neck, turned by the figure to point at the back hand.
    s.clip("aimtobackhand", [&](SymbolBuilder& c) {
        c.shape("").art([&](ShapeArt& a) {
            const auto wood = banjo ? C::WOOD_LIGHT : C::WOOD;
            ink(a, wood).rect(-2.4, -neckLen, 4.8, neckLen + 2);
            if (lute) {
                ink(a, C::WOOD_DEEP).path("M-3 " + n(-neckLen) + " L3 " + n(-neckLen) + " L8 " + n(-neckLen - 10) + " L3 " + n(-neckLen - 12) + " Z");
            } else if (keytar) {
                ink(a, k.face).roundRect(-4, -neckLen - 8, 8, 10, 2);
                ink(a, P::SUN).circle(0, -neckLen + 6, 1.6).circle(0, -neckLen + 11, 1.6);
            } else {
                ink(a, electric || bass ? k.deep : C::WOOD_DEEP).roundRect(-4, -neckLen - 10, 8, 11, 2.5);
                flat(a, P::WHITE).circle(-4, -neckLen - 7, 1).circle(-4, -neckLen - 3, 1).circle(4, -neckLen - 7, 1).circle(4, -neckLen - 3, 1);
            }
            for (int i = 1; i < 6; ++i) flat(a, C::METAL).rect(-2.4, -i * neckLen / 6, 4.8, 0.7);
            line(a, 0.5).path("M-1 0 L-1 " + n(-neckLen) + " M1 0 L1 " + n(-neckLen));
        });
    }).at(pivot.x, pivot.y).rotate(axis);
}

// ------------------------------------------------------------ hands
Pt controller(ShapeArt& a, const PropLook& k) {
    ink(a, P::INK_SOFT).path("M-14 -6 C-8 -9 8 -9 14 -6 C19 -2 20 8 16 10 C12 12 9 6 6 4 L-6 4 C-9 6 -12 12 -16 10 C-20 8 -19 -2 -14 -6 Z");
    flat(a, P::WHITE).path("M-12 -2 L-10 -2 L-10 -4 L-8 -4 L-8 -2 L-6 -2 L-6 0 L-8 0 L-8 2 L-10 2 L-10 0 L-12 0 Z");
    ink(a, P::CORAL).circle(8, -3, 1.6);
    ink(a, P::SKY).circle(11, 0, 1.6);
    ink(a, P::GRASS).circle(5, 0, 1.6);
    ink(a, k.accent).circle(8, 3, 1.6);
    return {0, 0};
}

Pt jumpRope(ShapeArt& a, const PropLook& k) {
    line(a, 4.5).path("M0 16 C-2 36 -16 52 -32 56");
    a.noFill().outline(2.2, k.face).path("M0 16 C-2 36 -16 52 -32 56");
    ink(a, P::CORAL).path(Pen::stick(0, 0, 0, 15, 2.6));
    ink(a, P::WHITE).circle(0, 16, 2.2);
    return {0, 7};
}

Pt binoculars(ShapeArt& a) {
    for (int s = -1; s <= 1; s += 2) {
        ink(a, P::INK_SOFT).roundRect(s * 6 - 5, -8, 10, 18, 3);
        ink(a, C::GLASS).circle(s * 6, -9, 4.5);
        flat(a, P::WHITE, 0.6).circle(s * 6 - 1.5, -10.5, 1.2);
    }
    ink(a, C::METAL).rect(-2, -4, 4, 8);
    return {0, 0};
}

Pt glowBall(ShapeArt& a) {
    flat(a, P::GRAPE, 0.22).circle(0, 0, 16);
    flat(a, P::SKY, 0.25).circle(0, 0, 13.5);
    ink(a, C::GLASS).circle(0, 0, 11);
    flat(a, P::GRAPE, 0.5).path(Pen::blob(1, 2, 6, 5, 4, 0.3));
    flat(a, P::WHITE).path(Pen::star(-3, -2, 3, 1.2, 4));
    Pen::shine(a, -4, -5, 3, 2);
    return {0, 0};
}

void glove(ShapeArt& a, const PropLook& k) {
    if (k.has("baseball")) {
        ink(a, C::WOOD_LIGHT).path("M-9 0 L9 0 C14 4 15 16 11 22 C6 28 -8 28 -12 22 C-16 16 -16 8 -13 4 Z");
        line(a).path("M-6 8 L-6 22 M-1 8 L-1 24 M4 8 L4 23");
        ink(a, C::WOOD).rect(-9, -2, 18, 5);
        a.noFill().outline(0.9, P::CORAL).path("M-12 14 L-15 10 M-12 18 L-16 16");
        return;
    }
    if (k.has("boxing")) {
        ink(a, P::WHITE).roundRect(-7, -3, 14, 8, 2);
        ink(a, P::CORAL).path("M-9 4 L9 4 C15 8 15 22 8 25 C2 28 -9 27 -11 20 C-14 14 -13 7 -9 4 Z");
        ink(a, P::CORAL).ellipse(-9, 12, 4, 6);
        Pen::shine(a, 3, 10, 2.5, 4);
        return;
    }
    if (k.has("hook")) {
        ink(a, C::WOOD).roundRect(-8, -3, 16, 12, 3);
        a.noFill().outline(5).path("M0 9 L0 20 C0 28 -10 28 -10 20");
        a.noFill().outline(2.8, C::METAL).path("M0 9 L0 20 C0 28 -10 28 -10 20");
        ink(a, C::GOLD).rect(-8, 5, 16, 3);
        return;
    }
    if (k.has("claw")) {
        ink(a, P::GRAPE).path("M-8 -2 L8 -2 C11 6 10 12 7 15 L-7 15 C-10 12 -11 6 -8 -2 Z");
        for (int i = 0; i < 4; ++i) ink(a, C::CREAM).path(Pen::poly({{-6.0 + i * 4, 14}, {-3.0 + i * 4, 14}, {-5.5 + i * 4, 22}}));
        ink(a, C::CREAM).path(Pen::poly({{-8, 6}, {-8, 10}, {-14, 12}}));
        flat(a, P::GRAPE_DEEP).path("M-6 2 L-4 0 L-2 2 M2 2 L4 0 L6 2");
        return;
    }
    // a foam finger: the whole hand hidden inside it, pointing along +y
    ink(a, k.face).path("M-10 -2 L10 -2 C13 4 13 14 8 18 L4 18 L4 38 C4 42 -4 42 -4 38 L-4 18 L-8 18 C-13 14 -13 4 -10 -2 Z");
    flat(a, P::WHITE).path(Pen::star(0, 8, 4, 1.8, 5));
    ink(a, k.accent).rect(-10, -4, 20, 4);
}

void shieldFace(ShapeArt& a, const PropLook& k) {
    if (k.has("hoop")) {
        // flames licking up from the ring (the face is kept level)
        auto flame = [&](Pt base, double size, std::uint32_t c, bool outlined) {
            const double x = base.x, y = base.y, w = 5 * size, h = 14 * size;
            const std::string d = "M" + n(x - w) + " " + n(y) + " C" + n(x - w * 1.3) + " " + n(y - h * 0.5) + " " + n(x - w * 0.2) + " " +
                                  n(y - h * 0.6) + " " + n(x + w * 0.3) + " " + n(y - h) + " C" + n(x + w * 0.4) + " " + n(y - h * 0.6) +
                                  " " + n(x + w * 1.4) + " " + n(y - h * 0.4) + " " + n(x + w) + " " + n(y) + " Z";
            if (outlined) ink(a, c).path(d);
            else flat(a, c).path(d);
        };
        for (int i = 0; i < 9; ++i) {
            const Pt p = Pen::turn({0, -21}, -100 + i * 25);
            flame(p, 1.0 - std::abs(i - 4) * 0.1, P::CORAL, true);
            flame({p.x, p.y - 1}, 0.55 - std::abs(i - 4) * 0.05, P::SUN, false);
        }
        a.noFill().outline(6.5).circle(0, 0, 21);
        a.noFill().outline(3.5, P::CORAL).circle(0, 0, 21);
        return;
    }
    if (k.has("dragon")) {
        ink(a, P::GRAPE).circle(0, 0, 20);
        a.noFill().outline(2.4, C::GOLD).circle(0, 0, 17);
        ink(a, P::GRASS).path("M-10 8 C-12 -2 -6 -10 2 -10 L8 -14 L6 -8 C10 -6 12 -2 10 2 L4 0 C2 6 -2 10 -10 8 Z");
        flat(a, P::SUN).circle(4, -6, 1.4);
        flat(a, C::FLAME).path("M10 2 L16 4 L12 6 Z");
        return;
    }
    ink(a, C::METAL).path("M-18 -18 L18 -18 L18 0 C18 12 8 20 0 24 C-8 20 -18 12 -18 0 Z");
    ink(a, k.face).path("M-14 -14 L14 -14 L14 0 C14 10 6 16 0 19 C-6 16 -14 10 -14 0 Z");
    flat(a, P::WHITE).path("M-3 -14 L3 -14 L3 -4 L14 -4 L14 2 L3 2 L3 19 L0 19.5 L-3 19 L-3 2 L-14 2 L-14 -4 L-3 -4 Z");
    Pen::shine(a, -9, -10, 2.5, 2);
}

// ------------------------------------------------------------ uprights
Pt uprightThing(ShapeArt& a, const PropLook& k) {
    if (k.has("mic")) {
        ink(a, P::INK_SOFT).path(Pen::stick(48, -40, 48, 44, 1.6)).path(Pen::stick(48, -40, 30, -50, 1.3));
        ink(a, P::INK_SOFT).path(Pen::stick(48, 44, 36, 50, 1.3)).path(Pen::stick(48, 44, 60, 50, 1.3)).path(Pen::stick(48, 44, 48, 50, 1.3));
        ink(a, C::METAL).circle(28, -51, 5.5);
        line(a, 0.7).path("M24 -52 L32 -52 M24 -49 L32 -49");
        return {48, 0.6};
    }
    const bool neon = k.has("neon"), score = k.has("scoreboard");
    ink(a, C::WOOD_LIGHT).path(Pen::stick(48, -20, 48, 40, 2.2));
    ink(a, neon ? P::INK : (score ? P::INK_SOFT : P::WHITE)).roundRect(22, -56, 52, 34, 3);
    if (neon) {
        // a glowing cup of coffee with its steam
        const std::string cup = "M30 -44 L46 -44 L44 -30 L32 -30 Z M46 -41 C52 -41 52 -34 45 -34";
        const std::string steam = "M34 -47 C32 -50 36 -51 34 -54 M40 -47 C38 -50 42 -51 40 -54";
        a.noFill().outline(4.5, P::BUBBLEGUM, 0.35).path(cup);
        a.noFill().outline(1.8, P::BUBBLEGUM).path(cup);
        a.noFill().outline(1.4, P::SKY).path(steam);
        a.noFill().outline(4, P::SUN, 0.35).path(Pen::star(62, -39, 8, 3.5, 5));
        a.noFill().outline(1.6, P::SUN).path(Pen::star(62, -39, 8, 3.5, 5));
    } else if (score) {
        ink(a, P::SUN).roundRect(26, -52, 20, 22, 2).roundRect(50, -52, 20, 22, 2);
        a.noFill().outline(2.4).path("M34 -47 L38 -49 L38 -34 M55 -47 C56 -50 64 -50 64 -46 C64 -42 55 -38 55 -34 L65 -34");
        flat(a, P::CORAL).circle(48, -26, 1.4);
    } else {
        flat(a, P::CORAL).path("M44 -52 L52 -52 L50 -34 L46 -34 Z").circle(48, -29, 2.4);
        line(a, 1).path("M28 -48 L40 -48 M56 -48 L68 -48 M28 -30 L40 -30 M56 -30 L68 -30");
    }
    return {48, 0.6};
}

Pt smallUpright(ShapeArt& a, const PropLook& k) {
    if (k.has("plant")) {
        ink(a, P::GRAPE).path("M4 2 L28 2 L25 18 L7 18 Z");
        ink(a, P::GRAPE_DEEP).rect(3, -1, 26, 4);
        ink(a, P::TEAL).path("M16 -1 C12 -12 2 -16 0 -28 C8 -24 14 -16 16 -10 C18 -18 26 -26 34 -28 C30 -18 20 -12 16 -1 Z");
        ink(a, P::TEAL).path(Pen::stick(16, -2, 16, -34, 1.6));
        ink(a, P::SUN).circle(16, -36, 4).circle(0, -29, 2.5).circle(34, -29, 2.5);
        flat(a, P::INK).circle(16, -36, 1.5);
        return {27, 0};
    }
    if (k.has("hourglass")) {
        ink(a, C::WOOD).rect(6, -20, 22, 4).rect(6, 16, 22, 4);
        ink(a, C::GLASS).path("M9 -16 L25 -16 C25 -6 19 -2 17 0 C19 2 25 6 25 16 L9 16 C9 6 15 2 17 0 C15 -2 9 -6 9 -16 Z");
        flat(a, P::SUN).path("M11 -12 L23 -12 C22 -6 18 -3 17 -1 C16 -3 12 -6 11 -12 Z M10 15 L24 15 C22 10 19 8 17 8 C15 8 12 10 10 15 Z");
        ink(a, C::WOOD).path(Pen::stick(8, -16, 8, 16, 1.2)).path(Pen::stick(26, -16, 26, 16, 1.2));
        return {27, 0};
    }
    ink(a, C::GOLD).path("M6 -16 L24 -16 C24 -4 19 2 15 2 C11 2 6 -4 6 -16 Z").rect(13, 1, 4, 8);
    line(a, L).path("M6 -13 C0 -13 0 -4 8 -4 M24 -13 C30 -13 30 -4 22 -4");
    ink(a, C::WOOD).rect(8, 8, 14, 7);
    flat(a, P::WHITE).path(Pen::star(15, -9, 4, 1.8, 5));
    ink(a, C::GOLD_DEEP).rect(10, 10, 10, 3);
    return {27, 0};
}

// ------------------------------------------------------------ others
void barbell(ShapeArt& a) {
    // The figure sets the bar where the fists close round it.
    const double y = 0;
    ink(a, C::METAL).rect(-80, y - 2, 160, 4);
    for (int s = -1; s <= 1; s += 2) {
        ink(a, P::INK_SOFT).roundRect(s * 60 - 4, y - 22, 8, 44, 3);
        ink(a, P::CORAL).roundRect(s * 68 - 3, y - 17, 6, 34, 2.5);
        ink(a, C::METAL_DEEP).rect(s * 52 - 2, y - 5, 4, 10);
    }
}

void arrow(ShapeArt& a) {
    ink(a, C::WOOD_LIGHT).rect(-58, -1.2, 70, 2.4);
    ink(a, C::METAL).path(Pen::poly({{-58, -4}, {-68, 0}, {-58, 4}}));
    ink(a, P::CORAL).path(Pen::poly({{2, -1}, {10, -1}, {12, -6}, {5, -6}})).path(Pen::poly({{2, 1}, {10, 1}, {12, 6}, {5, 6}}));
}

void bow(SymbolBuilder& s) {
    // the limbs bend away from the string through the grip at (0, 6)
    s.shape("").art([](ShapeArt& a) {
        a.noFill().outline(6.5).path("M-59.4 -20 C-40 6 40 6 59.4 -20");
        a.noFill().outline(3.6, C::WOOD).path("M-59.4 -20 C-40 6 40 6 59.4 -20");
        ink(a, P::INK_SOFT).roundRect(-4, 0, 8, 8, 2);
    });
    // Each half of the string runs along its own x axis from its tip; the
    // figure stretches it to the nocked arrow.
    s.clip("string1", [](SymbolBuilder& c) { c.shape("").fill(P::INK).noOutline().rect(0, -0.6, 118.8, 1.2); }).at(-59.4, -20);
    s.clip("string2", [](SymbolBuilder& c) { c.shape("").fill(P::INK).noOutline().rect(0, -0.6, 118.8, 1.2); }).at(59.4, -20).rotate(180);
}

void crutchDrawing(ShapeArt& a) {
    ink(a, C::METAL).path(Pen::stick(-4, 2, 0, 56, 1.3)).path(Pen::stick(4, 2, 0, 56, 1.3)).path(Pen::stick(0, 56, 0, 80, 1.6));
    ink(a, P::INK_SOFT).roundRect(-7, -3, 14, 5, 2.5).roundRect(-4, 34, 8, 4, 2).roundRect(-2.5, 79, 5, 5, 1.5);
}

void palette(ShapeArt& a) {
    ink(a, C::WOOD_LIGHT).evenOdd().path("M-28 6 C-30 -6 -14 -10 -2 -2 C6 4 6 14 -2 18 C-6 20 -6 24 -12 26 C-22 28 -28 18 -28 6 Z " + Pen::ellipse(-1.6, 8.4, 3, 3.5, 0));
    a.evenOdd(false);
    const std::uint32_t cs[] = {P::CORAL, P::SUN, P::SKY, P::GRASS, P::GRAPE};
    const Pt at[] = {{-22, 4}, {-16, -2}, {-8, -1}, {-20, 14}, {-14, 21}};
    for (int i = 0; i < 5; ++i) ink(a, cs[i]).path(Pen::blob(at[i].x, at[i].y, 3, 2.6, 4, 0.2));
}

Pt brush(ShapeArt& a) {
    ink(a, C::WOOD).path(Pen::stick(0, 14, 0, -16, 1.6));
    ink(a, C::METAL).rect(-2.2, -22, 4.4, 6);
    ink(a, P::CORAL).path("M-2.2 -22 L2.2 -22 L0 -30 Z");
    return {0, 4};
}

Pt pencil(ShapeArt& a) {
    ink(a, P::SUN).rect(-2.4, -18, 4.8, 30);
    ink(a, P::BUBBLEGUM).rect(-2.4, 12, 4.8, 4);
    ink(a, C::WOOD_LIGHT).path("M-2.4 -18 L2.4 -18 L0 -25 Z");
    flat(a, P::INK).path("M-0.9 -23 L0.9 -23 L0 -25 Z");
    return {0, 4};
}

void pad(ShapeArt& a) {
    ink(a, P::WHITE).rect(-13, 4, 20, 26);
    ink(a, P::CORAL).rect(-13, 2, 20, 5);
    a.noFill().outline(0.9, P::SKY_DEEP).path("M-10 12 L4 12 M-10 16 L2 16 M-10 20 L4 20 M-10 24 L0 24");
}

Pt chip(ShapeArt& a) {
    ink(a, P::SUN).path(Pen::poly({{0, 0}, {-13, -5}, {-10, 6}}));
    flat(a, P::GRASS).path(Pen::poly({{-12, -4}, {-10, 5}, {-8, 0}}));
    return {0, 0};
}

Pt mallet(ShapeArt& a) {
    ink(a, C::WOOD_LIGHT).path(Pen::stick(0, 8, 0, -26, 1.5));
    ink(a, P::WHITE).circle(0, -28, 5);
    return {0, 0};
}

const std::string BACK_HANGING[] = {"lantern", "kettle"};

}  // namespace

void PropGrips::draw(const PropArtRow& row, const PropLook& k, SymbolBuilder& s) {
    const std::string& g = row.gripType;
    const std::string& suffix = row.suffix;
    s.stopOnEveryFrame();
    auto obj = [&](auto fn) { return Drawing(fn); };

    if (g == "cup" || g == "mug") {
        s.frames(g == "mug" ? 3 : 1);
        if (g == "mug") place(s, obj([&](ShapeArt& a) { return PropObjects::mug(a, k); }), Anchor::Grip, {33, 28}, -8.8);
        else place(s, obj([&](ShapeArt& a) { return PropObjects::cup(a, k); }), Anchor::Grip, {28, 27}, -8.8);
        return;
    }
    if (g == "pencilupright") {
        s.frames(3);
        place(s, obj([&](ShapeArt& a) { return PropObjects::stick(a, k, 34); }), Anchor::Grip, {31, 27}, -8.8);
        return;
    }
    if (g == "backgripupright") {
        s.frames(3);
        const double reach = k.any({"balloon", "kite"}) ? 70 : (k.has("selfie") ? 40 : 46);
        place(s, obj([&](ShapeArt& a) { return PropObjects::stick(a, k, reach); }), Anchor::Grip, {9, 4});
        return;
    }
    if (g == "backgrip") {
        s.frames(3);
        bool hangs = false;
        for (const auto& w : BACK_HANGING) hangs = hangs || k.has(w);
        const double reach = k.any({"staff", "pitchfork", "rake", "hoe", "trident", "spear", "broom", "pole", "shovel"}) ? 56 : 36;
        const Drawing d = obj([&](ShapeArt& a) { return PropObjects::stick(a, k, reach); });
        // Clubs, sticks and brooms are drawn head up like every long thing;
        // their thumb shows them the way people picture them, head down.
        const bool headDown = k.any({"hockey", "golf", "shovel", "rake", "hoe", "broom"});
        if (hangs) {
            place(s, "", d, Anchor::Grip, {{1, 2, {9, 5}, 90}});
            // Frame 3 hangs it from the grip in a child that the figure keeps
            // level, for the thumb and for a hand that does not turn it.
            auto level = s.clip("counterrotate", [&](SymbolBuilder& c) {
                c.frames(2).stopOnEveryFrame();
                place(c, "", d, Anchor::Grip, {{0, 0, {0, 0}, 0}});
            });
            level.only(3).at(9, 5);
        }
        else if (headDown) place(s, "", d, Anchor::Grip, {{1, 2, {9, 5}, 0}, {3, 3, {9, 5}, 180}});
        else place(s, d, Anchor::Grip, {9, 5});
        return;
    }
    if (g == "backgriptight") {
        const double reach = k.has("torch") ? 28 : (k.has("lance") ? 84 : 64);
        place(s, obj([&](ShapeArt& a) { return PropObjects::stick(a, k, reach); }), Anchor::Grip, {-1, 9}, -90);
        if (k.has("rod")) {
            // the line hangs from the rod's tip; the figure stretches it to the ground
            s.clip("cord", [](SymbolBuilder& c) { c.shape("").fill(P::INK_SOFT).noOutline().rect(-0.5, 0, 1, 10); })
                .at(-1 - (reach - 2), 9).scale(1, 4);
        }
        return;
    }
    if (g == "pencil") {
        s.frames(3);
        place(s, "", obj([&](ShapeArt& a) { return PropObjects::stick(a, k, 30); }), Anchor::Grip,
              {{1, 2, {-1, 8}, -90}, {3, 3, {30, 42}, 0}});
        return;
    }
    if (g == "regular" || g == "regularloose") {
        place(s, obj([&](ShapeArt& a) { return PropObjects::handItem(a, k, 24); }), Anchor::Centre, {-1, 18});
        return;
    }
    if (g == "largeitem" || g == "bowlingball") {
        place(s, obj([&](ShapeArt& a) { return PropObjects::handItem(a, k, 44); }), Anchor::Centre, {-2, 20});
        return;
    }
    if (g == "largeitemcassette") {
        place(s, obj([&](ShapeArt& a) { return PropObjects::handItem(a, k, 44); }), Anchor::Grip, {0, 5});
        return;
    }
    if (g == "basket" || g == "jumbobasket") {
        place(s, obj([&](ShapeArt& a) { return PropObjects::bag(a, k); }), Anchor::Grip, {0, -13});
        return;
    }
    if (g == "platter" || g == "platterandchip") {
        if (suffix == "2") place(s, obj([](ShapeArt& a) { return chip(a); }), Anchor::Grip, {0, 0});
        else place(s, obj([&](ShapeArt& a) { return PropObjects::platterFood(a, k); }), Anchor::Grip, {0, 0});
        return;
    }
    if (g == "glove") {
        s.frames(3);
        s.shape("").art([&](ShapeArt& a) { glove(a, k); });
        return;
    }
    if (g == "glovehidehand") {
        // The figure always shows frame 1, pointing along the hidden hand;
        // frame 3 is the strip thumb, pointing up the way fans wave it.
        s.frames(3);
        s.clip("", [&](SymbolBuilder& c) { c.shape("").art([&](ShapeArt& a) { glove(a, k); }); }).on(3).rotate(180);
        return;
    }
    if (g == "shield") {
        // A hoop is held by its rim: its centre hangs one radius below the
        // fist, so the level ring passes through the hand however it turns.
        const bool hoop = k.has("hoop");
        if (!hoop) s.shape("").art([](ShapeArt& a) { ink(a, C::WOOD).roundRect(-3, 0, 6, 14, 2); });
        s.clip("inside", [&](SymbolBuilder& c) { c.shape("").art([&](ShapeArt& a) { shieldFace(a, k); }); }).at(0, hoop ? 6.6 + 21 : 8);
        return;
    }
    if (g == "dualhand" || g == "dualhandunique" || g == "dualhandglow") {
        Drawing d;
        if (g == "dualhandglow") d = obj([](ShapeArt& a) { return glowBall(a); });
        else if (k.has("rope")) d = obj([&](ShapeArt& a) { return jumpRope(a, k); });
        else if (k.has("binoculars")) d = obj([](ShapeArt& a) { return binoculars(a); });
        else d = obj([&](ShapeArt& a) { return controller(a, k); });
        place(s, d, k.has("rope") ? Anchor::Grip : Anchor::Centre, k.has("rope") ? Pt{0, 6.6} : Pt{0, 12});
        return;
    }
    if (g == "dualhandbody") {
        if (suffix == "_body") {
            s.frames(4);
            s.shape("").art([](ShapeArt& a) { drumOnBody(a); });
            return;
        }
        // mallets in the hands; frame 3 is the strip thumb, the drum itself
        s.frames(3);
        place(s, "", obj([](ShapeArt& a) { return mallet(a); }), Anchor::Grip, {{1, 2, {0, 6.6}, -90}});
        s.clip("", [](SymbolBuilder& c) { c.shape("").art([](ShapeArt& a) { drumOnBody(a); }); }).only(3).at(0, 20);
        return;
    }
    if (g == "palette") {
        if (suffix == "2") {
            s.frames(3);
            place(s, obj([](ShapeArt& a) { return brush(a); }), Anchor::Grip, {9, 5});
        } else {
            s.shape("").art([](ShapeArt& a) { palette(a); });
        }
        return;
    }
    if (g == "padandpencil") {
        if (suffix == "2") {
            s.frames(3);
            place(s, obj([](ShapeArt& a) { return pencil(a); }), Anchor::Grip, {9, 5});
            return;
        }
        // frame 5 is the pad held in the grip, frame 3 the strip thumb
        s.frames(5);
        s.clip("", [](SymbolBuilder& c) { c.shape("").art([](ShapeArt& a) { pad(a); }); }).on(3).hidden();
        s.clip("", [](SymbolBuilder& c) {
             c.shape("").art([](ShapeArt& a) { pad(a); });
             c.clip("", [](SymbolBuilder& p) { p.shape("").art([](ShapeArt& a) { pencil(a); }); }).at(10, 14).rotate(30);
         }).only(3);
        return;
    }
    if (g == "bowandarrow") {
        if (suffix == "2") {
            bow(s);
            return;
        }
        s.frames(3);
        s.clip("", [](SymbolBuilder& c) { c.shape("").art([](ShapeArt& a) { arrow(a); }); }).on(3).hidden();
        s.clip("", [](SymbolBuilder& c) {
             bow(c);
             c.shape("").art([](ShapeArt& a) { arrow(a); });
         }).only(3).rotate(-50);
        return;
    }
    if (g == "barbell") {
        s.shape("").art([](ShapeArt& a) { barbell(a); });
        return;
    }
    if (g == "crutch") {
        if (suffix == "") {
            s.shape("").art([](ShapeArt& a) { crutchDrawing(a); });
            return;
        }
        // drawn large so that the figure's 0.87 scale at (-15, -125) brings
        // it under the back arm at the front crutch's size
        if (suffix == "3") {
            s.clip("", [](SymbolBuilder& c) { c.shape("").art([](ShapeArt& a) { crutchDrawing(a); }); }).at(1, 104).scale(1 / 0.87);
        } else {
            s.clip("", [](SymbolBuilder& c) {
                 c.shape("").art([](ShapeArt& a) { ink(a, P::INK_SOFT).roundRect(-7, -3, 14, 5, 2.5).roundRect(-4, 34, 8, 4, 2); });
             }).at(1, 104).scale(1 / 0.87);
        }
        return;
    }
    if (g == "skis") {
        if (suffix == "_foot") {
            s.frames(3);
            footFrames(s, [&](ShapeArt& a) { skiFoot(a, k); }, {0, 0}, {1, 2, 3});
            return;
        }
        // a pole; frame 3 is the strip thumb, both skis and poles crossed
        s.frames(3);
        place(s, "", obj([](ShapeArt& a) { skiPole(a); return Pt{0, 0}; }), Anchor::Grip, {{1, 2, {0, 0}, 0}});
        s.clip("", [&](SymbolBuilder& c) {
             c.clip("", [&](SymbolBuilder& i) { i.shape("").art([&](ShapeArt& a) { skiFoot(a, k); }); }).rotate(-70);
             c.clip("", [&](SymbolBuilder& i) { i.shape("").art([&](ShapeArt& a) { skiFoot(a, k); }); }).at(10, 0).rotate(-60);
             c.clip("", [](SymbolBuilder& i) { i.shape("").art([](ShapeArt& a) { skiPole(a); }); }).at(-14, -14).rotate(-25);
             c.clip("", [](SymbolBuilder& i) { i.shape("").art([](ShapeArt& a) { skiPole(a); }); }).at(20, -14).rotate(25);
         }).only(3);
        return;
    }
    if (g == "stilts") {
        // The pole stands upright whatever the foot does: on the toes it only
        // rises with the ankle, seated it hangs straight down once the foot
        // holder has turned for the seat.
        // The main clip carries a fourth frame, a copy of the first, so that
        // the strip's thumb (frame 3 only of 3- or 5-frame clips) shows the
        // stilt standing rather than seated.
        s.frames(suffix.empty() ? 4 : 3);
        auto pole = s.clip("", [&](SymbolBuilder& c) { c.shape("").art([&](ShapeArt& a) { stilt(a, suffix == "_top"); }); });
        pole.on(2).at(FOOT[1].shift.x, FOOT[1].shift.y);
        pole.on(3).rotate(-SEAT_TURN_FRONT);
        return;
    }
    if (g == "feet") {
        feetProp(s, k);
        return;
    }
    if (g == "frontfoot") {
        s.frames(3);
        auto ball = s.clip("", [&](SymbolBuilder& c) {
            c.shape("").art([&](ShapeArt& a) {
                ink(a, P::WHITE).circle(0, 0, 9);
                flat(a, P::INK).path(Pen::star(0, 0, 3.2, 2.7, 5));
                for (int i = 0; i < 5; ++i) flat(a, P::INK).path(Pen::ellipse(Pen::turn({0, -7.6}, i * 72).x, Pen::turn({0, -7.6}, i * 72).y, 1.8, 1.2, i * 72));
                Pen::shine(a, -3.5, -4, 2, 1.4);
            });
        });
        // on the ground before the toes; seated, under the toes of the
        // hanging foot
        ball.on(1, 2).at(-21, -6);
        const Pt seated = Pen::turn({-21, -6}, FOOT[2].degrees);
        ball.on(3).at(seated.x, seated.y);
        return;
    }
    if (g == "behindfeet") {
        boardUnderFeet(s, k);
        return;
    }
    if (g == "body") {
        s.frames(4);
        s.shape("").art([&](ShapeArt& a) {
            if (k.has("jetpack")) jetpack(a);
            else hulaHoop(a, k);
        });
        return;
    }
    if (g == "bicycle") {
        vehicleSymbol(s, k, suffix);
        return;
    }
    if (g == "wheelchair") {
        if (suffix == "_back") {
            s.shape("").art([&](ShapeArt& a) { chairBack(a, k); });
            return;
        }
        // frame 3 is the strip thumb: the chair with its back part
        s.frames(3);
        s.clip("", [&](SymbolBuilder& c) { c.shape("").art([&](ShapeArt& a) { chairBack(a, k); }); }).only(3);
        s.shape("").art([&](ShapeArt& a) { chairFront(a, k); });
        return;
    }
    if (g == "guitar" || g == "mandolin") {
        if (g == "mandolin") s.frames(3);
        guitar(s, k);
        return;
    }
    if (g == "largeupright") {
        s.shape("").art([&](ShapeArt& a) { uprightThing(a, k); });
        return;
    }
    if (g == "mediumupright" || g == "smallupright") {
        s.shape("").art([&](ShapeArt& a) { smallUpright(a, k); });
        return;
    }
    throw std::invalid_argument("prop \"" + row.sku + "\" has grip type \"" + g + "\", which no template draws");
}

}  // namespace art::symbols::props
