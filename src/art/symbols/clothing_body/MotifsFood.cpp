// Food and plants of the decal set, each in the 20-unit box.

#include <cmath>
#include <numbers>

#include "art/symbols/clothing_body/MotifTable.h"

namespace art::symbols::clothing_body {

namespace {

using namespace motif;
// Draws food and plants as small vector pictures, one function per picture, and registers them by
// name in a caller's table. A function picks a paint on the pen it is given, then chains shapes
// onto that paint. Coordinates are centred on 0,0 with y growing downwards, so -10 is the top
// edge. Later shapes land on top of earlier ones, so the order of statements is the stacking
// order, and many joints rely on it to hide where parts meet. The drawing functions are private
// here and are reached through the entries that addFoodMotifs appends.
constexpr double PI = std::numbers::pi;

void acorn(MotifPen& p) {
    p.fill(TAN).path("M-6 -1 C-6 5 -2.6 8.6 0 9.8 C2.6 8.6 6 5 6 -1 Z");
    p.glint().ellipse(-3, 2, 1, 2.6);
    // The stalk starts at y -6, inside the cap, whose top is at -6.6, so the cap has to be painted
    // after it to hide the root.
    p.stroke(1.4, BROWN_DEEP).line({{0, -6}, {1.6, -9.6}});
    // The cap's lower edge sags to about y 0.45 in the middle and so covers the straight top of
    // the nut at y -1.
    p.fill(BROWN).path("M-7.6 -0.6 C-7.6 -4.6 -4 -6.6 0 -6.6 C4 -6.6 7.6 -4.6 7.6 -0.6 C7.6 0.8 -7.6 0.8 -7.6 -0.6 Z");
    p.stroke(0.8, BROWN_DEEP).line({{-5.6, -4}, {-3.4, -0.4}}).line({{-2.4, -5.8}, {0, -0.2}}).line({{1.4, -6}, {3.6, -0.4}})
        .line({{4.8, -4.6}, {6.4, -1.4}}).line({{-6.6, -1.6}, {-3.6, -5.4}}).line({{-2, -0.2}, {1.6, -6}})
        .line({{2.2, -0.2}, {5.4, -4.6}});
}

void toast(MotifPen& p) {
    // A slice of bread, its rounded top crust puffed over the shoulders,
    // golden inside with a pat of butter melting on it.
    p.fill(BROWN).path("M-7.4 9.6 L-7.4 -1.6 C-10.6 -2.4 -10.6 -9.8 -4 -9.6 C-2 -10.6 2 -10.6 4 -9.6 "
                       "C10.6 -9.8 10.6 -2.4 7.4 -1.6 L7.4 9.6 Z");
    // The crumb is the crust's outline drawn again smaller: 5.6 against 7.4 at the sides and 8
    // against 9.6 at the foot. What stays uncovered is the crust, so a change to one outline needs
    // the same change in the other.
    p.flat(TAN).path("M-5.6 8 L-5.6 -2.8 C-8.4 -3.4 -8 -8.2 -3.6 -7.8 C-1.6 -8.8 1.6 -8.8 3.6 -7.8 "
                     "C8 -8.2 8.4 -3.4 5.6 -2.8 L5.6 8 Z");
    p.flat(GOLDEN, 0.6).ellipse(-2.6, 4.6, 1.2, 0.7).ellipse(3, 1.4, 1, 0.6).ellipse(-3.4, -3.6, 0.9, 0.6);
    p.fill(YELLOW, MotifPen::THIN).path("M-3.4 -1.6 L3 -2.6 L3.8 2.6 L-2.6 3.4 Z");
    p.glint().ellipse(-1.4, -1.2, 1.6, 0.6);
}

void egg(MotifPen& p) {
    // A painted egg: a zigzag band and dots.
    p.fill(PINK).path("M0 -9.8 C5 -9.8 8 -2 8 3 C8 7.6 4.6 9.8 0 9.8 C-4.6 9.8 -8 7.6 -8 3 C-8 -2 -5 -9.8 0 -9.8 Z");
    // The band runs along a zigzag from left to right and returns along the same zigzag 3.4 units
    // lower: 0 becomes 3.4 and -2.6 becomes 0.8. Its ends at x 7.8 and 7.9 sit about on the shell,
    // which is 8 at its widest, so a longer band would stick out.
    p.flat(BLUE).path("M-7.8 0 L-5.2 -2.6 L-2.6 0 L0 -2.6 L2.6 0 L5.2 -2.6 L7.8 0 L7.9 3.4 L5.2 0.8 L2.6 3.4 "
                      "L0 0.8 L-2.6 3.4 L-5.2 0.8 L-7.9 3.4 Z");
    p.fill(YELLOW, MotifPen::THIN).circle(-3.4, 6.4, 1.3).circle(0.6, 7.2, 1.3).circle(4.2, 5.8, 1.1)
        .circle(-2, -5.6, 1.2).circle(2.4, -6, 1.1);
    p.glint().ellipse(-4, -3.6, 1.1, 2.2);
}

void cactus(MotifPen& p) {
    p.fill(ORANGE).path("M-5.4 4.6 L5.4 4.6 L4 9.8 L-4 9.8 Z");
    // The rim spans y 3.6 to 5.6, over the pot's top edge at 4.6, and the plant's flat foot rests
    // on it at exactly 3.6.
    p.fill(BROWN).rect(-6, 3.6, 12, 2);
    // The trunk and both arms are separate closed paths. The arms begin on the trunk's sides at x
    // -2.4 and 2.4, so a wider trunk means moving their ends too. The right arm joins 1.6 units
    // higher than the left.
    p.fill(GREEN).path("M-2.4 3.6 L-2.4 -7 C-2.4 -9.6 2.4 -9.6 2.4 -7 L2.4 3.6 Z")
        .path("M-2.4 0 L-5 0 C-6.6 0 -7.4 -1 -7.4 -2.6 L-7.4 -5.4 C-7.4 -6.8 -5 -6.8 -5 -5.4 L-5 -2.4 L-2.4 -2.4 Z")
        .path("M2.4 -1.6 L5 -1.6 C6.6 -1.6 7.4 -2.6 7.4 -4.2 L7.4 -7.4 C7.4 -8.8 5 -8.8 5 -7.4 L5 -4 L2.4 -4 Z");
    p.stroke(0.6, GREEN_DEEP).line({{0, -7.4}, {0, 3}});
    // The trunk's rounded top peaks at about y -8.95, which is where the flower is centred.
    p.fill(PINK, MotifPen::THIN).circle(0, -9, 1.4);
    p.stroke(0.5).line({{-2.4, -4}, {-3.4, -4.4}}).line({{2.4, -6}, {3.4, -6.4}}).line({{2.4, 0.6}, {3.4, 0.2}});
}

void cherry(MotifPen& p) {
    // Both stems run up to 3,-9, the point the leaf grows from. Their lower ends lie inside the
    // fruit (the left one starts at y 2, while that cherry's top is at 0), so the cherries must
    // come later to cover them.
    p.stroke(1.1, GREEN_DEEP).path("M-4 2 C-3 -3 0 -7 3 -9").path("M4.4 3.4 C4 -2 3.4 -6 3 -9");
    p.fill(GREEN, MotifPen::THIN).path("M3 -9 C5 -10.4 8.6 -9.6 9.4 -7 C7 -6.6 4.6 -7 3 -9 Z");
    p.fill(RED).circle(-4.2, 4.6, 4.6).circle(4.6, 5.2, 4.4);
    p.glint().ellipse(-5.8, 3, 1.2, 1.6).ellipse(3, 3.6, 1.1, 1.5);
}

void strawberry(MotifPen& p) {
    p.fill(RED).path("M0 -5.6 C5 -7.4 9.4 -4.6 8 0.4 C6.8 4.6 3 8.4 0 9.8 C-3 8.4 -6.8 4.6 -8 0.4 "
                     "C-9.4 -4.6 -5 -7.4 0 -5.6 Z");
    // Ten seeds in three loose rows, mirrored about x 0; a seed moved on one side needs its
    // partner moved as well.
    p.flat(YELLOW).ellipse(-4, -1.6, 0.5, 0.8).ellipse(0, -2.4, 0.5, 0.8).ellipse(4, -1.6, 0.5, 0.8)
        .ellipse(-2, 2, 0.5, 0.8).ellipse(2, 2, 0.5, 0.8).ellipse(-5.2, 2.4, 0.5, 0.8).ellipse(5.2, 2.4, 0.5, 0.8)
        .ellipse(0, 5.6, 0.5, 0.8).ellipse(-2.6, 5.2, 0.5, 0.8).ellipse(2.6, 5.2, 0.5, 0.8);
    // The lowest point of the leaves, y -4.4, reaches below the dip in the fruit's top at -5.6, so
    // the notch is covered.
    p.fill(GREEN, MotifPen::THIN).poly({{0, -4.4}, {-5.6, -6.4}, {-2.4, -7}, {-2.6, -9.4}, {0, -7.4}, {2.6, -9.4},
                                        {2.4, -7}, {5.6, -6.4}});
    p.stroke(1.1, GREEN_DEEP).line({{0, -7.4}, {0.6, -10}});
}

void pineapple(MotifPen& p) {
    // The leaves go down first because their roots, at y -2.4 and -2.6, lie below the top of the
    // fruit at 3.6 - 6.4 = -2.8. The body then hides them.
    p.fill(GREEN).poly({{0, -2.4}, {-4.4, -8.4}, {-1.4, -6.4}, {0, -10}, {1.4, -6.4}, {4.4, -8.4}});
    p.fill(GREEN_DEEP, MotifPen::THIN).poly({{0, -2.6}, {-6, -5.4}, {-2, -4.4}}).poly({{0, -2.6}, {6, -5.4}, {2, -4.4}});
    p.fill(YELLOW).ellipse(0, 3.6, 5.8, 6.4);
    // Three slanted lines and their mirror images make the lattice. Nothing here clips them to the
    // ellipse, so their ends were set by hand close to its edge.
    p.stroke(0.7, GOLDEN).line({{-5, 0}, {2, 9.4}}).line({{-3.6, -2}, {5, 7}}).line({{-5.6, 4}, {-1.4, 9.6}})
        .line({{5, 0}, {-2, 9.4}}).line({{3.6, -2}, {-5, 7}}).line({{5.6, 4}, {1.4, 9.6}});
}

void pizza(MotifPen& p) {
    // A slice, point down: crust along the top, cheese and pepperoni.
    p.fill(YELLOW).path("M-8.6 -5.6 L8.6 -5.6 L0 9.8 Z");
    p.flat(GOLDEN).path("M-3 2 C-2 3 -1 3 -0.6 5 L-1.4 6 Z").path("M4.4 -2 C4 0 3 0.4 2.4 2 L3.6 0 Z");
    // The crust is painted over the cheese. At the middle its lower edge hangs to about y -4.9,
    // past the straight top of the triangle at -5.6.
    p.fill(TAN).path("M-9.6 -6.4 C-9.6 -9 9.6 -9 9.6 -6.4 C9.6 -4.4 -9.6 -4.4 -9.6 -6.4 Z");
    p.fill(RED, MotifPen::THIN).circle(-3, -2.4, 1.8).circle(2.6, -1, 1.8).circle(0, 3.8, 1.5);
    p.flat(GREEN).ellipse(3.6, -3.6, 1, 0.5).ellipse(-1.6, 0.8, 0.5, 1);
}

void taco(MotifPen& p) {
    // A folded shell, curved side down, the filling heaped along its open top.
    p.fill(YELLOW).path("M-9.6 -1.6 C-9.6 9 9.6 9 9.6 -1.6 C9.6 -3.6 -9.6 -3.6 -9.6 -1.6 Z");
    p.fill(GREEN).path("M-9 -1.4 C-9.6 -3.6 -8 -5.6 -6.4 -5 C-6 -7.6 -3 -8 -2 -6.2 C-1 -8.4 2.4 -8.4 3 -6.2 "
                       "C4.4 -8 7.6 -7 7 -4.6 C9 -4.6 9.8 -2.6 9 -1.4 Z");
    p.fill(RED, MotifPen::THIN).circle(-5, -4, 1.5).circle(0.6, -5, 1.5).circle(5.4, -3.4, 1.4);
    p.flat(BROWN).ellipse(-2.4, -2.6, 2.6, 1.1).ellipse(3, -2.2, 2.2, 1);
    // The front half of the shell comes after the filling and shares the corners and lower curve
    // of the back half. The filling is thus held between the two, and the wavy upper edge decides
    // how much of it shows. Change both shells together or the back one will peep out.
    p.fill(YELLOW).path("M-9.6 -1.6 C-8 -0.4 -6 0 -5 -1.4 C-3.6 0.4 -1.4 0.4 0 -1.4 C1.4 0.4 3.6 0.4 5 -1.4 "
                        "C6 0 8 -0.4 9.6 -1.6 C9.6 9 -9.6 9 -9.6 -1.6 Z");
    p.flat(GOLDEN).circle(-4.6, 3.6, 0.6).circle(0, 5.4, 0.6).circle(4.6, 3.6, 0.6).circle(-1.8, 2.4, 0.5)
        .circle(2.2, 2.6, 0.5);
}

// Shared drawing for the four donuts below. The table holds functions that take just a pen, so
// small wrappers fix the icing, the number of sprinkles and the drizzle.
void donut(MotifPen& p, std::uint32_t icing, int sprinkles, bool drizzle) {
    p.fill(TAN).ring(0, 0, 9.4, 3);
    // Under the even-odd rule the second subpath cuts a hole in the icing. Its radius is 3.8
    // against 3 for the hole in the dough, which leaves a rim of dough 0.8 wide. The hole is made
    // of two half circles because an SVG arc that ends where it starts draws nothing.
    p.fill(icing).evenOdd().path("M-8.8 -0.4 C-8.8 -6 -4.6 -8.4 0 -8.4 C4.6 -8.4 8.8 -6 8.8 -0.4 C8 1 7 0 6.4 1.6 "
                       "C5.4 4.4 4 3 3.4 5 C2 7 0.6 5.6 -0.6 6.6 C-2.2 7.4 -3 5.2 -4.4 5.4 C-6 5.4 -6 3.4 -7.4 3 "
                       "C-8.6 2.4 -8.8 1 -8.8 -0.4 Z "
                                 "M-3.8 0 A3.8 3.8 0 1 0 3.8 0 A3.8 3.8 0 1 0 -3.8 0 Z");
    // The fill rule is put back at once so that it does not carry over to what the pen draws next.
    p.evenOdd(false);
    // The loop picks colours with i % 6, so that 6 must follow the length of this array.
    const std::uint32_t colours[] = {RED, BLUE, YELLOW, GREEN, WHITE, PURPLE};
    // With a count of 0 the body never runs, so the division by sprinkles is not reached.
    for (int i = 0; i < sprinkles; ++i) {
        // Sprinkles are spread evenly round the ring and alternate between radius 5.6 and 6.8. Of
        // ten, the first has angle 0.4 and radius 5.6 and lands near 5.16,1.15; the second has
        // angle 1.03 and radius 6.8 and lands near 3.51,4.06.
        const double ang = 2 * PI * i / sprinkles + 0.4, r = 5.6 + (i % 2) * 1.2;
        const double x = r * std::cos(ang), y = -0.6 + r * 0.8 * std::sin(ang);
        // The term i % 3 gives three tilts in turn: falling to the right, level, and rising to the
        // right.
        p.stroke(1.1, colours[i % 6]).line({{x - 0.7, y - 0.3 + (i % 3) * 0.3}, {x + 0.7, y + 0.3 - (i % 3) * 0.3}});
    }
    if (drizzle) p.stroke(1, WHITE).path("M-7 -2 L-4 -6 L-3 -2 L0 -7 L1 -3 L4 -7 L5 -3 L7.4 -5");
}

void donutPlain(MotifPen& p) { donut(p, PINK, 10, false); }
void donutLight(MotifPen& p) { donut(p, CREAM, 0, false); }
void donutDark(MotifPen& p) { donut(p, BROWN_DEEP, 0, true); }
void donutBright(MotifPen& p) { donut(p, PINK, 14, false); }

void cupcake(MotifPen& p) {
    p.fill(BLUE).path("M-6.8 1 L6.8 1 L5 9.8 L-5 9.8 Z");
    p.stroke(0.8, BLUE_DEEP).line({{-3.4, 1.4}, {-2.6, 9.4}}).line({{0, 1.4}, {0, 9.4}}).line({{3.4, 1.4}, {2.6, 9.4}});
    // The frosting ends at y 1.6 and the paper case starts at 1, so the overlap hides the case's
    // upper edge and the tops of the pleats.
    p.fill(PINK).path("M-7.8 1.6 C-9.6 1 -9.4 -2.6 -6.6 -2.8 C-7.4 -5.6 -4 -7.4 -2 -5.6 C-1.6 -8 2.4 -8 2.6 -5.4 "
                      "C4.6 -7 7.8 -5 6.8 -2.6 C9.6 -2.2 9.6 1.2 7.8 1.6 Z");
    p.stroke(0.8, PINK_DEEP).path("M-5.4 -1 C-2 0 2 0 5.4 -1").path("M-3.6 -3.8 C-1 -3 1.4 -3 3.4 -3.8");
    p.fill(RED, MotifPen::THIN).circle(0, -7.6, 2);
    p.stroke(0.9, GREEN_DEEP).path("M0.4 -9.4 C1 -10.6 2 -10.8 3 -10.6");
    p.glint().circle(-0.7, -8.2, 0.6);
}

void iceCream(MotifPen& p) {
    p.fill(TAN).path("M-5.4 0 L5.4 0 L0 10 Z");
    // The waffle lines stop at the cone's edge. At y 4, for instance, the cone is 5.4 * 0.6 = 3.24
    // wide to either side, and the short lines end at 3.2.
    p.stroke(0.7, BROWN).line({{-3.4, 0.4}, {1.6, 6.6}}).line({{0, 0.4}, {3.2, 4}}).line({{3.4, 0.4}, {-1.6, 6.6}})
        .line({{0, 0.4}, {-3.2, 4}});
    p.fill(GREEN).path("M-6 0.6 C-7.6 0.6 -7.6 -4.6 -4.6 -4.6 C-4 -6.6 2 -6.6 2.4 -3 C4 -2.4 4.4 0.6 3 0.6 Z");
    p.fill(PINK).path("M-3.4 -3.6 C-5.4 -4 -5 -9.6 0.4 -9.6 C5.6 -9.6 6 -4 4 -3.6 C5.4 -1.6 5 0.6 4 0.6 "
                      "C2.6 -1.4 -1.6 -1.6 -3.4 -3.6 Z");
    p.fill(RED, MotifPen::THIN).circle(1.6, -9.4, 1.4);
    p.glint().ellipse(-1.4, -7.4, 1.6, 0.8);
}

void coffee(MotifPen& p) {
    p.stroke(1, GREY_DEEP).path("M-3.4 -4 C-4.6 -6 -2.2 -7 -3.4 -9.6").path("M0.4 -4 C-0.8 -6 1.6 -7 0.4 -9.6")
        .path("M4.2 -4 C3 -6 5.4 -7 4.2 -9.6");
    p.fill(RED).path("M6.6 -0.6 C10.6 -1 10.6 6 6 5.6 L6 3.6 C8.2 3.8 8.4 1 6.6 1.2 Z");
    // The handle's ends lie inside the cup's outline, at x 6.6 and 6 where the wall is near 6.9
    // and 6.5, so drawing the cup second makes the joint clean.
    p.fill(RED).path("M-7 -2.6 L7 -2.6 L6.4 6.4 C6.2 8.4 4.6 9.4 3 9.4 L-3 9.4 C-4.6 9.4 -6.2 8.4 -6.4 6.4 Z");
    p.fill(BROWN_DEEP, MotifPen::THIN).ellipse(0, -2.6, 7, 1.6);
    p.fill(WHITE, 0.7).path("M-2.8 1.6 C-2.8 0 -0.8 0 0 1.2 C0.8 0 2.8 0 2.8 1.6 C2.8 3.4 0 5 0 5 C0 5 -2.8 3.4 -2.8 1.6 Z");
    p.glint().ellipse(-4.6, 3, 0.9, 2.4);
}

void mushroom(MotifPen& p) {
    p.fill(CREAM).path("M-3.4 1 L3.4 1 C3.6 4 4.6 7.6 3.6 9 C2 10 -2 10 -3.6 9 C-4.6 7.6 -3.6 4 -3.4 1 Z");
    // The cap's underside dips to about y 2.65 and covers the flat top of the stem at y 1.
    p.fill(RED).path("M-9.6 1.6 C-10 -5 -5.4 -9.4 0 -9.4 C5.4 -9.4 10 -5 9.6 1.6 C6 3 -6 3 -9.6 1.6 Z");
    p.flat(WHITE).circle(-5, -3, 1.9).circle(1, -6.4, 1.6).circle(4.8, -1.4, 1.8).circle(-1, -1, 1.2);
    p.ink().circle(-1.2, 5.4, 0.6).circle(1.2, 5.4, 0.6);
}

void palmTree(MotifPen& p) {
    p.fill(YELLOW).path("M-9.6 9.8 C-6 6.4 6 6.4 9.6 9.8 Z");
    p.fill(BROWN).path("M-1.6 8 C-1 2 0 -2 2.4 -5.6 L4 -4.6 C2 -1.4 1.2 3 1.4 8 Z");
    p.stroke(0.6, BROWN_DEEP).line({{-1.2, 5}, {1.4, 5}}).line({{-0.8, 2}, {1.6, 2.2}}).line({{0, -1}, {2.4, -0.6}});
    // The four fronds start and end at 3,-5.4, just over the top of the trunk. To move the crown,
    // shift that point in all four paths.
    p.fill(GREEN).path("M3 -5.4 C0 -8 -5 -8 -8.4 -4.4 C-5 -6 -2 -5.6 3 -5.4 Z")
        .path("M3 -5.4 C1 -9.4 4 -10.6 8 -9.4 C5 -9 4.4 -7.4 3 -5.4 Z")
        .path("M3 -5.4 C7 -7.6 10.6 -5 9.6 -0.6 C8.4 -3.4 6 -4.6 3 -5.4 Z")
        .path("M3 -5.4 C-0.6 -5 -4 -2 -4.4 1.4 C-2 -1.6 0.4 -3.4 3 -5.4 Z");
    p.fill(BROWN_DEEP, MotifPen::THIN).circle(2, -4.4, 1.1).circle(4, -4.2, 1.1);
}

void rose(MotifPen& p) {
    p.stroke(1.3, GREEN_DEEP).path("M0 1 C-0.6 4 0.6 7 0 10");
    p.fill(GREEN, MotifPen::THIN).path("M0 5.6 C-3 3.4 -6 4 -7 6 C-4.6 7 -2 7 0 5.6 Z")
        .path("M0.2 7.4 C3 5.4 6 6 7 7.6 C4.6 8.6 2 8.6 0.2 7.4 Z");
    p.fill(RED).path("M-6.4 -4 C-7 0 -4 2.6 0 2.6 C4 2.6 7 0 6.4 -4 C5 -2.4 3.6 -2 2.4 -2.6 "
                     "C4 -5 3 -9 0 -9.6 C-3 -9 -4 -5 -2.4 -2.6 C-3.6 -2 -5 -2.4 -6.4 -4 Z");
    p.stroke(0.9, RED_DEEP).path("M-2.4 -2.6 C-1 -1 1 -1 2.4 -2.6").path("M-1.2 -6 C0 -4.6 1.6 -5.4 1.2 -7");
}

void sunflower(MotifPen& p) {
    for (int i = 0; i < 12; ++i) {
        // The angle is kept in degrees for the petal's own rotation and in radians for the sine
        // and cosine. Petal 3 has 90 degrees, so it is centred at 0,6.4 and points straight down.
        const double deg = 30.0 * i, t = deg * PI / 180;
        p.fill(YELLOW, MotifPen::THIN).oval(6.4 * std::cos(t), 6.4 * std::sin(t), 3.2, 1.6, deg);
    }
    // The petals reach inwards to 6.4 - 3.2 = 3.2, so a disc of radius 4.4 drawn after them covers
    // their inner ends.
    p.fill(BROWN_DEEP).circle(0, 0, 4.4);
    p.flat(BROWN).circle(-1.6, -1.4, 0.6).circle(1.2, -2, 0.6).circle(2, 0.6, 0.6).circle(-0.4, 1.8, 0.6)
        .circle(-2.2, 1, 0.6).circle(0.2, -0.2, 0.6);
}

void leaf(MotifPen& p) {
    p.fill(GREEN).path("M-7.6 8 C-9.4 0 -5 -8 8.4 -9.4 C8.6 2 2 8.6 -7.6 8 Z");
    p.stroke(1.1, GREEN_DEEP).line({{-9.4, 9.8}, {4.6, -5}}).line({{-3.4, 2.6}, {-3, -2.6}}).line({{-3.4, 2.6}, {1.6, 2.6}})
        .line({{0.4, -0.6}, {0.8, -5}}).line({{0.4, -0.6}, {4.4, -1.2}});
    p.glint().oval(-3.6, -1.6, 2.4, 0.8, -50);
}

void feather(MotifPen& p) {
    p.fill(WHITE).path("M-6.4 8 C-7.6 0 -3 -8 6.6 -9.8 C7.6 -4 5 4 -4.6 8.4 Z");
    p.flat(BLUE, 0.9).path("M0.4 -6.4 C3 -8.4 5 -9.2 6.6 -9.8 C7.2 -7 6.4 -4 5.2 -1.8 C3.4 -2.4 1.6 -4 0.4 -6.4 Z");
    // The shaft starts at -8.4,9.8, beyond the lower end of the vane, and that bare piece reads as
    // the quill.
    p.stroke(1, GREY_DEEP).line({{-8.4, 9.8}, {-5.6, 6.4}, {5.6, -8.6}});
    p.stroke(0.7, GREY_DEEP).line({{-3.4, 3.4}, {-6.4, 2.6}}).line({{-1, 0.2}, {-4.6, -1}}).line({{-3.4, 3.4}, {-0.6, 5.2}})
        .line({{-1, 0.2}, {2.4, 2}});
}

}  // namespace

// Appends the entries at the end of t and keeps what is already there. Names are not checked for
// duplicates, and growth may move the vector's storage, so references into t should not be held
// across the call. A new motif needs both its function above and an entry here.
void addFoodMotifs(std::vector<MotifEntry>& t) {
    t.insert(t.end(), {{"acorn", false, acorn},          {"toast", false, toast},           {"egg", false, egg},
                       {"cactus", false, cactus},         {"cherry", false, cherry},
                       {"strawberry", false, strawberry}, {"pineapple", false, pineapple}, {"pizza", false, pizza},
                       {"taco", false, taco},            {"donut_light", false, donutLight}, {"donut_dark", false, donutDark},
                       {"donut_bright", false, donutBright}, {"donut", false, donutPlain}, {"cupcake", false, cupcake},
                       {"ice_cream", false, iceCream},   {"coffee", true, coffee},          {"mushroom", false, mushroom},
                       {"palm_tree", true, palmTree},    {"rose", false, rose},             {"sunflower", false, sunflower},
                       {"leaf", true, leaf},             {"feather", true, feather}});
}

}  // namespace art::symbols::clothing_body
