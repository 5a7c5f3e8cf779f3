// Things of the decal set (tools, music, games, keepsakes), each in the
// 20-unit box; things with a facing point right.

#include <cmath>
#include <numbers>

#include "art/symbols/clothing_body/MotifTable.h"

namespace art::symbols::clothing_body {

namespace {

using namespace motif;
// Draws tools, instruments, games and keepsakes, and appends them by name to a caller's table
// through addObjectMotifs. A picture is built from the back forwards: each statement chooses a
// paint and chains shapes onto it, covering what was drawn before. Parts are therefore often drawn
// longer than they appear, with their ends tucked under a later shape. Where marks repeat round a
// circle, as in compass, countdown and gear, a loop computes them from an angle; otherwise
// coordinates are set by hand. Since y grows downwards, angles run clockwise from the right.
constexpr double PI = std::numbers::pi;
using Points = MotifPen::Points;

void anchor(MotifPen& p) {
    // Ring, shank, crossbar and curved arms share one stroke, so they keep the same thickness.
    p.stroke(2.6, NAVY).circle(0, -7.4, 2).line({{0, -5.4}, {0, 8.6}}).line({{-4.4, -2.6}, {4.4, -2.6}})
        .path("M-7.4 2.6 C-7 6.6 -4 8.8 0 8.8 C4 8.8 7 6.6 7.4 2.6");
    // The arms end at x -7.4 and 7.4, y 2.6, which lies inside these triangles, so the flukes
    // cover the stroke's ends.
    p.fill(NAVY, MotifPen::THIN).poly({{-9.4, 3.6}, {-7.4, 0.6}, {-5.6, 3.6}}).poly({{9.4, 3.6}, {7.4, 0.6}, {5.6, 3.6}});
    p.stroke(0.6, WHITE).line({{0, -4.6}, {0, 7.6}});
}

void arrow(MotifPen& p) {
    p.fill(BROWN).poly({{-6.4, -0.8}, {3.4, -0.8}, {3.4, 0.8}, {-6.4, 0.8}});
    // The feathers narrow to 0.8 above and below the centre line, the half-thickness of the shaft,
    // so they run into it without a step.
    p.fill(RED).poly({{-10, -4.4}, {-6.4, -4.4}, {-3.6, -0.8}, {-3.6, 0.8}, {-6.4, 4.4}, {-10, 4.4}, {-7.4, 0}});
    p.stroke(0.7, RED_DEEP).line({{-8.6, -2.4}, {-5.6, -0.8}}).line({{-8.6, 2.4}, {-5.6, 0.8}});
    p.fill(GREY).poly({{2.6, -4.2}, {10, 0}, {2.6, 4.2}, {4, 0}});
    p.glint().poly({{3.6, -2.6}, {8, 0}, {4.6, -0.6}});
}

void bell(MotifPen& p) {
    p.fill(RED, MotifPen::THIN).path("M0 -7.4 C-3 -10.6 -7 -10.4 -6.4 -7.6 C-6 -6 -2.6 -6.4 0 -7.4 Z")
        .path("M0 -7.4 C3 -10.6 7 -10.4 6.4 -7.6 C6 -6 2.6 -6.4 0 -7.4 Z");
    // The bell is painted over the inner ends of the bow's loops; the knot follows later, centred
    // at 0,-7.4 where the two loops meet.
    p.fill(YELLOW).path("M-1 -7 C-6 -6 -6.4 -1 -6.6 3 C-6.8 5 -8.4 6 -8.4 7.4 L8.4 7.4 C8.4 6 6.8 5 6.6 3 "
                        "C6.4 -1 6 -6 1 -7 Z");
    p.fill(GOLDEN, MotifPen::THIN).circle(0, 8.4, 1.8);
    p.stroke(0.8, GOLDEN).path("M-5.8 4 C-2 5 2 5 5.8 4");
    p.fill(RED_DEEP, MotifPen::THIN).circle(0, -7.4, 1.3);
    p.glint().oval(-3.4, -1.6, 1, 3, 12);
}

void camera(MotifPen& p) {
    p.fill(CHARCOAL).roundRect(-3.6, -7, 7, 3.4, 1);
    p.fill(GREY).roundRect(-9.4, -4.4, 18.8, 12.6, 2.4);
    // The band has square corners but the same width as the body. It fits because it spans y -1.4
    // to 4.4, within the straight part of the sides, which runs from -2 to 5.8 between the rounded
    // corners.
    p.flat(CHARCOAL).rect(-9.4, -1.4, 18.8, 5.8);
    p.fill(CHARCOAL).circle(0, 1.6, 5.2);
    p.fill(BLUE_DEEP, MotifPen::THIN).circle(0, 1.6, 3.4);
    p.glint().circle(-1.2, 0.4, 1.1);
    p.fill(RED, MotifPen::THIN).circle(6.4, -2.4, 1);
    p.fill(WHITE, MotifPen::THIN).roundRect(-8, -3.2, 3.2, 1.6, 0.5);
}

void candle(MotifPen& p) {
    // The glow comes first so that flame, wick and wax stand in front of it.
    p.flat(YELLOW, 0.45).circle(0, -6, 4.4);
    p.fill(ORANGE, MotifPen::THIN).path("M0 -10 C2 -7.6 2.6 -5.6 1.6 -4.2 C1 -3.4 -1 -3.4 -1.6 -4.2 C-2.6 -5.6 -2 -7.6 0 -10 Z");
    p.flat(YELLOW).ellipse(0, -5, 0.8, 1.2);
    // The wick bridges the gap between the flame's lowest point, y -3.6, and the top of the wax at
    // -2.4.
    p.stroke(0.9).line({{0, -3.6}, {0, -2.4}});
    p.fill(CREAM).path("M-3.4 -2.4 L3.4 -2.4 L3.4 7 L-3.4 7 Z");
    // The drips repeat the candle's upper corners at x -3.4 and 3.4, so a change in the candle's
    // width has to be made in both paths.
    p.fill(CREAM, MotifPen::THIN).path("M-3.4 -2.4 L3.4 -2.4 L3.4 0.6 C2.8 1.2 2.4 3 1.8 3 C1.2 3 1.2 0.6 0.4 0.6 "
                                        "C-0.6 0.6 -0.8 2 -1.6 2 C-2.4 2 -2.6 0.6 -3.4 0.6 Z");
    p.fill(RED).path("M-7.4 7 L7.4 7 C7.4 9 5 9.8 0 9.8 C-5 9.8 -7.4 9 -7.4 7 Z");
    p.glint().rect(-2.6, 1.4, 1, 5);
}

void checkmark(MotifPen& p) {
    // Every edge runs at 45 degrees, which gives both arms the same thickness: the short ends step
    // 3.8 units across and 3.8 up or down, about 5.4 in all. Move corners in a way that keeps
    // those slopes.
    p.fill(GREEN).poly({{-9.4, 0.4}, {-5.6, -3.4}, {-2.4, -0.2}, {6.2, -8.8}, {10, -5}, {-2.4, 7.4}});
    p.glint().poly({{-8, 0.4}, {-5.6, -2}, {-2.4, 1.2}, {-2.4, 2.6}});
}

void compass(MotifPen& p) {
    p.fill(TAN).circle(0, 0, 9.6);
    p.fill(CREAM, MotifPen::THIN).circle(0, 0, 7.6);
    for (int i = 0; i < 8; ++i) {
        // Eight marks, 45 degrees apart. Even steps fall on the four main directions and start at
        // 5.8, so they are 1.6 long; odd ones start at 6.2 and are 1.2 long. They end at 7.4, just
        // inside the face of radius 7.6.
        const double t = PI * i / 4, r0 = i % 2 ? 6.2 : 5.8, r1 = 7.4;
        p.stroke(0.7).line({{r0 * std::cos(t), r0 * std::sin(t)}, {r1 * std::cos(t), r1 * std::sin(t)}});
    }
    p.fill(RED, MotifPen::THIN).poly({{0, -6.8}, {2, 0}, {-2, 0}});
    p.fill(GREY, MotifPen::THIN).poly({{0, 6.8}, {2, 0}, {-2, 0}});
    // The pivot is drawn after both halves of the needle and covers the line where their bases
    // meet at y 0.
    p.fill(GOLDEN, MotifPen::THIN).circle(0, 0, 1.1);
    p.fill(TAN, MotifPen::THIN).roundRect(-1.6, -10.6, 3.2, 1.8, 0.7);
}

void controller(MotifPen& p) {
    p.fill(GREY_DEEP).path("M-6 -5 L6 -5 C9 -5 10.4 0 10 4 C9.6 7.4 7.4 8 6 6.4 L3.6 3.4 L-3.6 3.4 L-6 6.4 "
                           "C-7.4 8 -9.6 7.4 -10 4 C-10.4 0 -9 -5 -6 -5 Z");
    // The cross is one outline of twelve corners on a grid of 1.4 units: x takes -7.4, -6, -4.6
    // and -3.2, and y takes -3, -1.6, -0.2 and 1.2. Keeping that step keeps its arms equal.
    p.ink().path("M-7.4 -1.6 L-6 -1.6 L-6 -3 L-4.6 -3 L-4.6 -1.6 L-3.2 -1.6 L-3.2 -0.2 L-4.6 -0.2 L-4.6 1.2 "
                 "L-6 1.2 L-6 -0.2 L-7.4 -0.2 Z");
    p.fill(RED, 0.6).circle(4.8, -2.6, 1.2);
    p.fill(GREEN, 0.6).circle(7.2, -0.6, 1.2);
    p.fill(BLUE, 0.6).circle(2.6, -0.4, 1.2);
    p.fill(YELLOW, 0.6).circle(4.8, 1.6, 1.2);
    p.fill(CHARCOAL, 0.6).circle(-1.8, 1.4, 1).circle(1.6, 1.4, 1);
}

void joystick(MotifPen& p) {
    p.fill(CHARCOAL).path("M-9 4 L9 4 L7.6 9.6 L-7.6 9.6 Z");
    p.fill(RED_DEEP).roundRect(-9, 2, 18, 3, 1.2);
    p.fill(GREY_DEEP).roundRect(-1, -4.4, 2, 7, 0.8);
    // The ball reaches down to y -2.8 and hides the top of the stick at -4.4.
    p.fill(RED).circle(0, -6.4, 3.6);
    p.glint().circle(-1.2, -7.6, 1.1);
    p.fill(YELLOW, MotifPen::THIN).ellipse(-5.4, 3, 1.6, 0.8);
    p.fill(BLUE, MotifPen::THIN).ellipse(5.4, 3, 1.6, 0.8);
}

void countdown(MotifPen& p) {
    // The clock about to strike twelve, both hands up, a spark of a
    // firework beside it.
    p.fill(GOLDEN).circle(0, 1, 8.6);
    p.fill(CREAM, MotifPen::THIN).circle(0, 1, 6.8);
    for (int i = 0; i < 12; ++i) {
        // The dial is centred at 0,1, so the 1 is added to each y below while x needs no offset.
        // Step 1, at 30 degrees, runs from about 4.68,3.7 to 5.37,4.1.
        const double t = 2 * PI * i / 12, c = std::cos(t), s = std::sin(t);
        // Every third mark is a quarter of the dial and gets a longer, thicker line: from 4.6
        // instead of 5.4, at width 1 instead of 0.6.
        const double r0 = i % 3 ? 5.4 : 4.6;
        p.stroke(i % 3 ? 0.6 : 1, INK).line({{r0 * c, 1 + r0 * s}, {6.2 * c, 1 + 6.2 * s}});
    }
    p.stroke(1.4, INK).line({{0, 1}, {0, -4.2}});
    // The shorter hand leans about 15 degrees to the left of upright, which keeps it visible
    // beside the longer one.
    p.stroke(1.2, INK).line({{0, 1}, {-0.9, -2.4}});
    p.ink().circle(0, 1, 1);
    p.fill(PINK, MotifPen::THIN).star(7.6, -7.4, 2.8, 1.1, 6);
    p.fill(YELLOW, MotifPen::THIN).star(-7.8, -7.6, 2, 0.8, 5);
}

void crown(MotifPen& p) {
    p.fill(YELLOW).poly({{-9, 6.4}, {-9.6, -5.6}, {-4.6, -0.6}, {0, -8.4}, {4.6, -0.6}, {9.6, -5.6}, {9, 6.4}});
    // The band, from y 4.6 to 8.4, covers the straight lower edge of the crown at 6.4.
    p.fill(GOLDEN).roundRect(-9.4, 4.6, 18.8, 3.8, 1.2);
    // The balls are centred 1 unit above the outer points and 0.8 above the middle one, less than
    // their radii, so they overlap the tips.
    p.fill(YELLOW, MotifPen::THIN).circle(-9.6, -6.6, 1.2).circle(0, -9.2, 1.3).circle(9.6, -6.6, 1.2);
    p.fill(RED, MotifPen::THIN).circle(0, 1.4, 1.7);
    p.fill(BLUE, MotifPen::THIN).circle(-5, 2.4, 1.2).circle(5, 2.4, 1.2);
    p.glint().poly({{-8.4, 3.6}, {-8.6, -2.4}, {-6.4, -0.4}});
}

void drum(MotifPen& p) {
    // The sticks are drawn before the drum, and their lower ends at y -3.6 slip just behind the
    // skin, whose top is at -3.8.
    p.stroke(1.5, BROWN).line({{-8.6, -10}, {1.6, -3.6}}).line({{8.6, -10}, {-1.6, -3.6}});
    p.fill(TAN, MotifPen::THIN).circle(-8.6, -10, 1.2).circle(8.6, -10, 1.2);
    p.fill(RED).path("M-8.6 -1 L-8.6 6.6 C-8.6 9.4 8.6 9.4 8.6 6.6 L8.6 -1 Z");
    p.stroke(0.9, YELLOW).line({{-8.2, 0}, {-5, 7.6}, {-1.6, 0.6}, {1.6, 8.2}, {5, 0.6}, {8.2, 7.4}});
    // The skin goes over the flat top of the body and the upper corners of the zigzag cord, which
    // then seems to come out from under it.
    p.fill(CREAM).ellipse(0, -1, 8.6, 2.8);
    p.fill(GREY, MotifPen::THIN).path("M-8.8 5.4 C-8.8 8.6 8.8 8.6 8.8 5.4 L8.8 7 C8.8 10.2 -8.8 10.2 -8.8 7 Z");
}

void gear(MotifPen& p) {
    Points teeth;
    for (int i = 0; i < 32; ++i) {
        // Points come in pairs at the same radius, two at 9.6 and then two at 7.2, so 32 points
        // give eight teeth with flat tops and gaps. Points 0 and 1 sit at about 5.6 and 16.9
        // degrees, and point 2 drops to the inner radius at 28.1. The count must stay a multiple
        // of 4, or the pattern breaks where the outline closes.
        const double t = 2 * PI * (i + 0.5) / 32, r = (i / 2) % 2 ? 7.2 : 9.6;
        teeth.push_back({r * std::cos(t), r * std::sin(t)});
    }
    p.fill(GREY).poly(teeth);
    p.fill(GREY_DEEP, MotifPen::THIN).circle(0, 0, 4.6);
    // The centre is white paint, not a hole, so whatever lies behind the gear does not show
    // through.
    p.fill(WHITE, MotifPen::THIN).circle(0, 0, 2.2);
    p.glint().ellipse(-3.4, -4.6, 2, 0.8);
}

void guitar(MotifPen& p) {
    // Body low left, neck up to the right.
    p.fill(BROWN_DEEP).poly({{1.6, -2.2}, {7.6, -8.2}, {9, -6.8}, {3, -0.8}});
    p.fill(CHARCOAL, MotifPen::THIN).poly({{7, -7.6}, {8.4, -10}, {10.4, -8}, {8, -6.6}});
    // The body is painted over the lower end of the neck, so the neck needs no exact fit there.
    p.fill(ORANGE).path("M-1 -2.6 C0.4 -4.6 3.4 -3.4 2.6 -1.2 C4.6 -0.4 5 3 2.6 4 C2.4 7.6 -2.4 10.6 -6.4 8.4 "
                        "C-10 6.6 -10 1.4 -6.6 -0.2 C-5.4 -2.6 -2.6 -1.4 -1 -2.6 Z");
    p.fill(CHARCOAL, MotifPen::THIN).circle(-2.4, 2.6, 1.8);
    p.fill(BROWN_DEEP, MotifPen::THIN).roundRect(-6.4, 4.4, 3.4, 1.4, 0.5);
    // One line stands for the strings. It comes after the bridge and the sound hole because it
    // crosses both on its way from 5 below the centre up to the head.
    p.stroke(0.5, CREAM).line({{-4.6, 5}, {8.2, -7.6}});
    p.glint().oval(-6.6, 2.4, 0.9, 2.2, 30);
}

void headphones(MotifPen& p) {
    p.stroke(2.2, CHARCOAL).path("M-7.6 2 L-7.6 -1 C-7.6 -11 7.6 -11 7.6 -1 L7.6 2");
    // The headband's ends at x -7.6 and 7.6, y 2, fall inside the cups and are hidden by them. The
    // pads that follow lap 1.2 units over the inner edge of each cup.
    p.fill(RED).roundRect(-10, 0, 5, 8.6, 2.2).roundRect(5, 0, 5, 8.6, 2.2);
    p.fill(CHARCOAL, MotifPen::THIN).roundRect(-6.2, 1.2, 2.4, 6.2, 1).roundRect(3.8, 1.2, 2.4, 6.2, 1);
    p.glint().ellipse(-8.6, 2.4, 0.7, 1.6).ellipse(6.4, 2.4, 0.7, 1.6);
}

void lantern(MotifPen& p) {
    // A paper lantern with its glow.
    p.flat(YELLOW, 0.45).circle(0, 0.6, 10);
    p.stroke(1).line({{0, -10}, {0, -7.6}});
    p.fill(CHARCOAL, MotifPen::THIN).roundRect(-3.4, -8.4, 6.8, 2, 0.8).roundRect(-3.4, 6.6, 6.8, 2, 0.8);
    // The paper body reaches up to y -7.4 and covers the lower 1 unit of the upper cap, so the cap
    // seems to sit behind it.
    p.fill(RED).ellipse(0, -0.6, 7.4, 6.8);
    p.stroke(0.8, RED_DEEP).path("M-3.6 -6 C-5.6 -2 -5.6 1 -3.6 5").path("M3.6 -6 C5.6 -2 5.6 1 3.6 5")
        .line({{0, -7.2}, {0, 6}});
    p.flat(YELLOW, 0.8).ellipse(-1.6, -1.6, 1.4, 3);
    p.stroke(1, GOLDEN).line({{0, 8.6}, {0, 10}}).line({{-1, 10}, {1, 10}});
}

void lightbulb(MotifPen& p) {
    p.stroke(1.2, GOLDEN).line({{-8, -7.6}, {-9.8, -9.2}}).line({{8, -7.6}, {9.8, -9.2}})
        .line({{-9.4, -1.6}, {-10, -1.6}}).line({{9.4, -1.6}, {10, -1.6}});
    p.fill(YELLOW).path("M-4 4 C-4 1.4 -7.4 -0.6 -7.4 -3.4 C-7.4 -7.4 -4 -9.6 0 -9.6 C4 -9.6 7.4 -7.4 7.4 -3.4 "
                        "C7.4 -0.6 4 1.4 4 4 Z");
    // The filament is a single open stroke whose ends stop at y 3.6, just above the metal base
    // that begins at 4.
    p.stroke(0.9, ORANGE).path("M-2 3.6 L-2 -1 C-2 -3 -0.6 -3 0 -1.6 C0.6 -3 2 -3 2 -1 L2 3.6");
    p.fill(GREY).roundRect(-4.2, 4, 8.4, 4, 1);
    p.stroke(0.8).line({{-4, 5.4}, {4, 5.4}}).line({{-4, 6.8}, {4, 6.8}});
    p.fill(CHARCOAL, MotifPen::THIN).path("M-2.4 8 L2.4 8 C2.4 9.6 -2.4 9.6 -2.4 8 Z");
    p.glint().oval(-4, -5, 1, 2.2, 20);
}

void luckySeven(MotifPen& p) {
    p.fill(RED).poly({{-7, -9.4}, {7.4, -9.4}, {7.4, -6}, {0, 9.6}, {-4.6, 9.6}, {2.4, -5.4}, {-7, -5.4}});
    p.glint().poly({{-6, -8.6}, {6, -8.6}, {5.6, -7.6}, {-6, -7.6}});
    p.fill(YELLOW, MotifPen::THIN).star(-6.4, 3, 2.6, 1.1).star(6.6, 3.4, 2, 0.8).star(-3.6, -1.6, 1.4, 0.6);
}

void musicNote(MotifPen& p) {
    p.fill(PURPLE).ellipse(-5, 6.6, 3.4, 2.6).ellipse(5, 4.6, 3.4, 2.6);
    // Beam and both stems are one polygon. The stems run down to y 6.6 and 4.6, the centres of the
    // two heads, so they stay joined to them; moving a head means moving its stem's foot too.
    p.fill(PURPLE).poly({{-2.2, 6.6}, {-2.2, -6.4}, {8.2, -9.6}, {8.2, 4.6}, {7, 4.6}, {7, -5}, {-0.8, -2.6}, {-0.8, 6.6}});
    p.glint().ellipse(-6, 5.6, 1.4, 0.8).ellipse(4, 3.6, 1.4, 0.8);
}

void ornament(MotifPen& p) {
    p.stroke(0.9).path("M-1.6 -8 C-1.6 -11 1.6 -11 1.6 -8");
    p.fill(GREY).roundRect(-2.6, -8.4, 5.2, 3, 0.8);
    p.fill(RED).circle(0, 2, 7.8);
    // The band's corners sit on the edge of the ball: 1.6 units above its centre the ball is about
    // 7.63 wide to either side, and the corner is at 7.6.
    p.flat(WHITE).path("M-7.6 0.4 C-3 -1.2 3 -1.2 7.6 0.4 L7.8 2.6 C3 1 -3 1 -7.8 2.6 Z");
    p.flat(GREEN).circle(-4.4, 5, 0.9).circle(0, 6.2, 0.9).circle(4.4, 5, 0.9).circle(-2.2, -3, 0.8).circle(2.2, -3, 0.8);
    p.glint().ellipse(-3.4, -2.4, 1.8, 1);
}

void peace(MotifPen& p) {
    p.fill(BLUE).ring(0, 0, 9.6, 7.2);
    // The bars end inside the ring, which runs from radius 7.2 to 9.6. The upright stops at 7.6,
    // and the legs at 5.4,5.4 are about 7.64 from the centre. Ending them short of 7.2 would leave
    // a gap.
    p.stroke(2.2, BLUE).line({{0, -7.6}, {0, 7.6}}).line({{0, 1.6}, {-5.4, 5.4}}).line({{0, 1.6}, {5.4, 5.4}});
    p.stroke(0.8).line({{0, -7.2}, {0, 7.2}}).circle(0, 0, 7.2).circle(0, 0, 9.6);
}

void rocket(MotifPen& p) {
    // Flying up and to the right.
    p.fill(ORANGE, MotifPen::THIN).path("M-5.4 5.4 C-7.4 6.2 -9.2 8.2 -10 10 C-8.2 9.2 -6.2 7.4 -5.4 5.4 Z");
    p.fill(YELLOW, MotifPen::THIN).path("M-3.4 3.6 C-6.4 4 -9 7.4 -9 9 C-7.4 9 -4 6.4 -3.6 3.4 Z");
    p.fill(RED).poly({{-4.6, -1}, {-8.6, 0.6}, {-6.4, 3.6}, {-3, 2.4}}).poly({{1, 4.6}, {-0.6, 8.6}, {-3.6, 6.4}, {-2.4, 3}});
    // Hull and fins are symmetrical about the diagonal from lower left to upper right: a point x,y
    // has its twin at -y,-x, so -4.4,0 pairs with 0,4.4. Edit both of a pair to keep the rocket
    // straight.
    p.fill(WHITE).path("M-4.4 4.4 C-4.4 0 1.6 -6.6 9.6 -9.6 C6.6 -1.6 0 4.4 -4.4 4.4 Z");
    p.fill(RED, MotifPen::THIN).path("M5.4 -8.2 C7 -9 8.4 -9.4 9.6 -9.6 C9.2 -8.4 8.8 -7 8 -5.4 Z");
    p.fill(BLUE, MotifPen::THIN).circle(2.6, -2.6, 2);
    p.glint().circle(2, -3.2, 0.7);
}

void skateboard(MotifPen& p) {
    p.fill(PURPLE).path("M-10 -2.6 C-10 -4.6 -8.6 -4.4 -7.6 -3.4 C-6.6 -2.4 6.6 -2.4 7.6 -3.4 C8.6 -4.4 10 -4.6 10 -2.6 "
                        "C10 -0.6 8.6 0.6 7 0.6 L-7 0.6 C-8.6 0.6 -10 -0.6 -10 -2.6 Z");
    p.flat(YELLOW).path("M-2 -2.2 L2 -2.2 L0 0.4 Z");
    p.fill(GREY_DEEP, MotifPen::THIN).rect(-6.6, 0.6, 3, 1.6).rect(3.6, 0.6, 3, 1.6);
    // The wheels are centred under the trucks at x -5.1 and 5.1 and overlap them by 0.4 units.
    p.fill(GREEN).circle(-5.1, 4, 2.2).circle(5.1, 4, 2.2);
    p.flat(WHITE).circle(-5.1, 4, 0.7).circle(5.1, 4, 0.7);
    p.stroke(0.9, GREY_DEEP).line({{-9.6, 7.6}, {-7, 7.6}}).line({{-8.6, 9.4}, {-5.6, 9.4}});
}

void surfboard(MotifPen& p) {
    p.fill(TEAL).path("M6.4 -9.6 C9.6 -9.6 9 -3 4 3.4 C0 8.4 -5.6 10.6 -7.4 9.2 C-9 7.6 -6.6 1.4 -2 -3.4 "
                      "C1.2 -6.8 4 -9.6 6.4 -9.6 Z");
    p.flat(WHITE).path("M5.4 -8.6 C6.6 -8.8 7 -8 6.8 -7 C5 -2 0.6 4.4 -5.4 8.4 C-6.4 8.8 -6.8 8.4 -6.6 7.6 "
                       "C-3.6 2 1 -5 5.4 -8.6 Z");
    p.stroke(0.9, ORANGE).path("M6.4 -8 C2 -3 -2 3 -5.6 7.6");
    p.fill(ORANGE, MotifPen::THIN).poly({{-6.2, 7.4}, {-9.6, 8}, {-7, 9.6}});
}

void target(MotifPen& p) {
    // Full discs from the largest to the smallest, each leaving a band of the one before it;
    // another order would bury the smaller ones.
    p.fill(RED).circle(0, 0, 9.6);
    p.fill(WHITE, MotifPen::THIN).circle(0, 0, 7);
    p.fill(RED, MotifPen::THIN).circle(0, 0, 4.6);
    p.fill(WHITE, MotifPen::THIN).circle(0, 0, 2.4);
    p.ink().circle(0, 0, 1);
}

void trophy(MotifPen& p) {
    p.stroke(1.6, GOLDEN).path("M-5.4 -6.6 C-10.4 -6.6 -10 -0.6 -4.4 -0.4").path("M5.4 -6.6 C10.4 -6.6 10 -0.6 4.4 -0.4");
    // The handles end within the cup's outline, so the cup has to follow them to hide the open
    // ends.
    p.fill(YELLOW).path("M-6.4 -9 L6.4 -9 C6.4 -2 4.4 1.6 1.4 2.6 L1.4 5.4 L-1.4 5.4 L-1.4 2.6 C-4.4 1.6 -6.4 -2 -6.4 -9 Z");
    p.fill(BROWN).roundRect(-5, 5.4, 10, 4.4, 1);
    p.fill(YELLOW, MotifPen::THIN).rect(-2.6, 6.6, 5.2, 1.8);
    p.fill(WHITE, MotifPen::THIN).star(0, -4.4, 2.6, 1.1);
    p.glint().rect(-5, -7.6, 1, 5);
}

void medal(MotifPen& p) {
    p.fill(BLUE).poly({{-6.4, -10}, {-2, -10}, {2.6, -1.6}, {-1.6, -0.4}});
    p.fill(RED).poly({{6.4, -10}, {2, -10}, {-2.6, -1.6}, {1.6, -0.4}});
    // The ribbons cross and end below the top edge of this disc, which is at 3.6 - 6.2 = -2.6, so
    // it covers their cut ends.
    p.fill(YELLOW).circle(0, 3.6, 6.2);
    p.fill(GOLDEN, MotifPen::THIN).circle(0, 3.6, 4.4);
    p.fill(YELLOW, MotifPen::THIN).star(0, 3.8, 3.2, 1.4);
    p.glint().ellipse(-2.6, 0.4, 1.4, 0.8);
}

void horseshoe(MotifPen& p) {
    p.stroke(5, INK).path("M-5.4 8.4 L-6.6 0 C-7 -6.6 7 -6.6 6.6 0 L5.4 8.4");
    // The same path is stroked twice, 5 wide in ink and 3.2 wide in grey, which leaves a dark rim
    // of 0.9 on either side. The two path strings must stay identical.
    p.stroke(3.2, GREY).path("M-5.4 8.4 L-6.6 0 C-7 -6.6 7 -6.6 6.6 0 L5.4 8.4");
    p.ink().circle(-6.4, 4, 0.6).circle(-6, -2.6, 0.6).circle(6.4, 4, 0.6).circle(6, -2.6, 0.6).circle(-2.4, -5.4, 0.6)
        .circle(2.4, -5.4, 0.6);
    p.fill(YELLOW, MotifPen::THIN).star(0, 2.6, 2.4, 1);
}

void dice(MotifPen& p) {
    p.fill(RED).path("M-10 -1 L-4.4 -6 L1 -1.4 L1 6.6 L-4.4 10 L-10 6.4 Z");
    p.flat(RED_DEEP).path("M-4.4 2.4 L1 -1.4 L1 6.6 L-4.4 10 Z");
    // The three visible faces meet at -4.4,2.6, and these lines draw the inner edges from there.
    p.stroke(0.9).line({{-10, -1}, {-4.4, 2.6}, {1, -1.4}}).line({{-4.4, 2.6}, {-4.4, 10}});
    p.flat(WHITE).ellipse(-4.4, -2, 1.2, 0.7).ellipse(-8, 2, 0.7, 0.9).ellipse(-6.2, 6, 0.7, 0.9).ellipse(-1, 2.6, 0.7, 0.9)
        .ellipse(-2.8, 6.6, 0.7, 0.9);
    p.fill(WHITE).roundRect(0.6, -9.4, 9.2, 9.2, 2);
    // The middle pip is the exact centre of the white face, 0.6 + 4.6 and -9.4 + 4.6; the others
    // lie 2.2 units away from it in both directions.
    p.ink().circle(3, -7, 0.9).circle(5.2, -4.8, 0.9).circle(7.4, -2.6, 0.9);
}

}  // namespace

// Adds the entries after those already in t. Two drawings are listed under two names: luckySeven
// as lucky_seven and seven, musicNote as music_note and music. A change to either drawing shows
// under both names, and the flag is stored per entry, so keep it the same in a pair.
void addObjectMotifs(std::vector<MotifEntry>& t) {
    t.insert(t.end(), {{"anchor", false, anchor},       {"countdown", false, countdown},       {"arrow", true, arrow},           {"bell", false, bell},
                       {"camera", true, camera},        {"candle", false, candle},        {"checkmark", true, checkmark},
                       {"compass", false, compass},     {"controller", true, controller}, {"joystick", false, joystick},
                       {"crown", false, crown},         {"drum", false, drum},            {"gear", false, gear},
                       {"guitar", true, guitar},        {"headphones", false, headphones}, {"lantern", false, lantern},
                       {"lightbulb", false, lightbulb}, {"lucky_seven", true, luckySeven}, {"seven", true, luckySeven},
                       {"music_note", true, musicNote}, {"music", true, musicNote},        {"ornament", false, ornament},
                       {"peace", false, peace},         {"rocket", true, rocket},          {"skateboard", false, skateboard},
                       {"surfboard", true, surfboard},  {"target", false, target},         {"trophy", false, trophy},
                       {"medal", false, medal},         {"horseshoe", false, horseshoe},   {"dice", false, dice}});
}

}  // namespace art::symbols::clothing_body
