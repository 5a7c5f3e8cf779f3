// Animals, faces and characters of the decal set, each in the 20-unit box.
// Faces look out of the picture; profiles face right.

#include "art/symbols/clothing_body/MotifTable.h"

namespace art::symbols::clothing_body {

namespace {

using namespace motif;

// Draws a pair of pupils mirrored about x = 0, so it suits only faces centred in the box. It
// leaves the glint paint set, and a caller must choose a new paint before drawing more.
void eyes(MotifPen& p, double x, double y, double r) {
    p.ink().circle(-x, y, r).circle(x, y, r);
    // The highlights are not mirrored: both shift right and up by 0.35 r, as if lit from one side.
    // For the bear's r of 1.15 that is a shift of about 0.4 and a highlight radius of 0.46.
    p.glint().circle(-x + r * 0.35, y - r * 0.35, r * 0.4).circle(x + r * 0.35, y - r * 0.35, r * 0.4);
}

// Built from back to front: the head goes over the inner parts of the ears, then the muzzle, nose
// and eyes go on top. Moving the head later would bury the face.
void bear(MotifPen& p) {
    p.fill(BROWN).circle(-6.3, -5.8, 3.4).circle(6.3, -5.8, 3.4);
    p.flat(TAN).circle(-6.3, -5.8, 1.7).circle(6.3, -5.8, 1.7);
    p.fill(BROWN).ellipse(0, 1, 8.6, 7.8);
    p.fill(TAN).ellipse(0, 4.2, 4.4, 3.4);
    p.ink().ellipse(0, 2.7, 1.9, 1.3);
    // The upright line starts at y = 4, the nose's lower edge (2.7 + 1.3), and ends at the middle
    // point of the mouth, so nose and mouth stay joined only if they move together.
    p.stroke().line({{0, 4}, {0, 5.4}}).line({{-1.6, 5.6}, {0, 5.4}, {1.6, 5.6}});
    eyes(p, 3.6, -1.2, 1.15);
}

void panda(MotifPen& p) {
    p.fill(CHARCOAL).circle(-6.4, -6, 3.2).circle(6.4, -6, 3.2);
    p.fill(WHITE).ellipse(0, 1, 8.8, 7.8);
    // The opposite angles mirror the patches. At -35 degrees the left one has its inner end raised
    // and its outer end lowered, which gives the drooping look.
    p.flat(CHARCOAL).oval(-3.8, -0.4, 2.6, 2, -35).oval(3.8, -0.4, 2.6, 2, 35);
    // White discs stand in for eyes() here, because ink pupils would hardly show on the charcoal
    // patches.
    p.flat(WHITE).circle(-3.5, -0.6, 0.9).circle(3.5, -0.6, 0.9);
    p.ink().ellipse(0, 3.6, 1.7, 1.1);
    p.stroke().line({{-1.8, 5.6}, {0, 4.7}, {1.8, 5.6}});
}

// The ears and their pink insides come before the head, which then covers much of their slanted
// base edge.
void cat(MotifPen& p) {
    p.fill(ORANGE).poly({{-8.4, -1}, {-7.6, -9.6}, {-2.2, -5.6}}).poly({{8.4, -1}, {7.6, -9.6}, {2.2, -5.6}});
    p.flat(PINK).poly({{-7, -3}, {-6.8, -7.4}, {-3.8, -5.2}}).poly({{7, -3}, {6.8, -7.4}, {3.8, -5.2}});
    p.fill(ORANGE).ellipse(0, 1.6, 8.8, 7.2);
    // The stripes begin at about the top of the head, y = 1.6 - 7.2 = -5.6, so they have to move
    // with the head ellipse.
    p.stroke(1.1, BROWN).line({{-1.6, -5.4}, {-1.2, -3.2}}).line({{0, -5.7}, {0, -3.4}}).line({{1.6, -5.4}, {1.2, -3.2}});
    p.fill(CREAM, MotifPen::THIN).ellipse(0, 4.3, 3.8, 2.6);
    p.flat(PINK).poly({{-1.2, 2.4}, {1.2, 2.4}, {0, 3.6}});
    // The whiskers start inside the muzzle and end at x = 9.4 and 9.2, past the head's half width
    // of 8.8 but still within the box edge at 10.
    p.stroke(0.7).line({{-3.4, 3.6}, {-9.4, 2.6}}).line({{-3.4, 4.6}, {-9.2, 5.4}}).line({{3.4, 3.6}, {9.4, 2.6}})
        .line({{3.4, 4.6}, {9.2, 5.4}});
    p.ink().ellipse(-3.6, -0.2, 1, 1.5).ellipse(3.6, -0.2, 1, 1.5);
}

void tiger(MotifPen& p) {
    p.fill(ORANGE).circle(-6.6, -6, 2.8).circle(6.6, -6, 2.8);
    p.flat(CREAM).circle(-6.6, -6, 1.3).circle(6.6, -6, 1.3);
    p.fill(ORANGE).ellipse(0, 1, 9, 8);
    // The side stripes start near the head's outline and point inward. They must follow the head
    // ellipse, which would otherwise paint over them, and each has a twin with x negated.
    p.flat(INK).poly({{-1.4, -7}, {1.4, -7}, {0, -3.6}}).poly({{-9, -0.6}, {-5.2, 0.4}, {-8.8, 1.8}})
        .poly({{9, -0.6}, {5.2, 0.4}, {8.8, 1.8}}).poly({{-8.4, 3.6}, {-5.4, 3.6}, {-8, 5.2}})
        .poly({{8.4, 3.6}, {5.4, 3.6}, {8, 5.2}}).poly({{-4.6, -6.6}, {-3.2, -4}, {-2.6, -6.9}})
        .poly({{4.6, -6.6}, {3.2, -4}, {2.6, -6.9}});
    // The two lobes overlap between x = -0.8 and 0.8 (centres at 2, half width 2.8), so they read
    // as one split muzzle; the nose drawn next covers the top of the join.
    p.fill(WHITE, MotifPen::THIN).ellipse(-2, 4.4, 2.8, 2.4).ellipse(2, 4.4, 2.8, 2.4);
    p.ink().poly({{-1.5, 2.2}, {1.5, 2.2}, {0, 3.7}});
    p.fill(YELLOW, 0.7).ellipse(-3.6, -1, 1.5, 1.2).ellipse(3.6, -1, 1.5, 1.2);
    // The pupils are narrow slits, 1 high against the iris's 1.2, so a yellow rim remains above
    // and below.
    p.ink().ellipse(-3.6, -1, 0.5, 1).ellipse(3.6, -1, 0.5, 1);
}

void fox(MotifPen& p) {
    p.fill(ORANGE).poly({{-9, -9}, {-2.6, -4.6}, {-8, 0}}).poly({{9, -9}, {2.6, -4.6}, {8, 0}});
    p.flat(CHARCOAL).poly({{-8.6, -8.4}, {-6.2, -6.8}, {-8.2, -5.2}}).poly({{8.6, -8.4}, {6.2, -6.8}, {8.2, -5.2}});
    p.fill(ORANGE).path("M-9 -3 C-6 -6 6 -6 9 -3 C8.4 1 3 6 0 9.4 C-3 6 -8.4 1 -9 -3 Z");
    // The two cheeks are mirror images that both run down to (0, 8.6), leaving a strip of orange
    // between them up the middle of the face.
    p.fill(WHITE, MotifPen::THIN).path("M-8.6 -1.6 C-6 0.4 -3 1 -1.2 3.4 L0 8.6 C-3 5.6 -7 2 -8.6 -1.6 Z")
        .path("M8.6 -1.6 C6 0.4 3 1 1.2 3.4 L0 8.6 C3 5.6 7 2 8.6 -1.6 Z");
    // The nose spans y = 7.1 to 9.3 and so hides the point where the cheeks meet.
    p.ink().ellipse(0, 8.2, 1.5, 1.1);
    p.ink().ellipse(-3.6, -1.6, 0.9, 1.3).ellipse(3.6, -1.6, 0.9, 1.3);
}

// The ears are drawn first so that they hang from behind the head, whose outline covers their
// inner edges.
void dog(MotifPen& p) {
    p.fill(BROWN_DEEP).path("M-6 -7 C-10 -7 -10.4 0 -8.4 4.6 C-7.4 6.2 -5.6 5 -5.6 2 Z")
        .path("M6 -7 C10 -7 10.4 0 8.4 4.6 C7.4 6.2 5.6 5 5.6 2 Z");
    p.fill(TAN).path("M-6.4 -6 C-4 -9.4 4 -9.4 6.4 -6 C8 -2 7.6 4.6 5 7.4 C2.4 9.6 -2.4 9.6 -5 7.4 C-7.6 4.6 -8 -2 -6.4 -6 Z");
    // This patch lies on the right side only and surrounds the right eye, so it has to come after
    // the head and before eyes().
    p.flat(BROWN).ellipse(3.4, -3.8, 2.6, 2.4);
    p.fill(CREAM, MotifPen::THIN).ellipse(0, 4.6, 3.8, 3);
    p.ink().ellipse(0, 2.8, 2, 1.4);
    // With its ends at y = 7.4 and both control points at 8.6, the tongue's curve reaches only 7.4
    // + 0.75 x 1.2 = 8.3, just below the muzzle's edge at 7.6.
    p.flat(PINK).path("M-1.2 5.6 L1.2 5.6 L1.2 7.4 C1.2 8.6 -1.2 8.6 -1.2 7.4 Z");
    eyes(p, 3.2, -2.4, 1.1);
}

void wolf(MotifPen& p) {
    // A grey wolf's head: tall pointed ears, a pale mask, a long muzzle.
    p.fill(GREY_DEEP).poly({{-8.6, -2}, {-7.6, -10}, {-2.6, -5.6}}).poly({{8.6, -2}, {7.6, -10}, {2.6, -5.6}});
    p.flat(CHARCOAL).poly({{-7, -3.6}, {-6.8, -7.8}, {-4, -5.4}}).poly({{7, -3.6}, {6.8, -7.8}, {4, -5.4}});
    p.fill(GREY_DEEP).path("M0 -6.6 C5 -6.6 9 -4 9.4 0 L7 1.4 L8.6 3.6 L4.4 5 C3 8 1.6 9.8 0 9.8 C-1.6 9.8 -3 8 -4.4 5 "
                           "L-8.6 3.6 L-7 1.4 L-9.4 0 C-9 -4 -5 -6.6 0 -6.6 Z");
    // From (4.4, 5) through (0, 9.8) to (-4.4, 5) this path repeats the head's own curves, so the
    // pale muzzle fills the chin exactly. A change to one contour needs the same change in the
    // other.
    p.fill(WHITE, MotifPen::THIN).path("M0 -2.6 C1.6 -2.6 2.4 -1 3 1 C5.6 1.4 6.4 3 4.4 5 C3 8 1.6 9.8 0 9.8 "
                                       "C-1.6 9.8 -3 8 -4.4 5 C-6.4 3 -5.6 1.4 -3 1 C-2.4 -1 -1.6 -2.6 0 -2.6 Z");
    p.ink().ellipse(0, 6.4, 1.9, 1.3);
    p.fill(YELLOW, 0.7).poly({{-5.6, -1.6}, {-2.2, -0.8}, {-4.6, 0.6}}).poly({{5.6, -1.6}, {2.2, -0.8}, {4.6, 0.6}});
    p.ink().circle(-3.8, -0.6, 0.6).circle(3.8, -0.6, 0.6);
}

// The ears end in a flat edge at y = -1, which the head ellipse drawn afterwards hides, as its top
// is at y = -3. Drawn later, the ears would show that cut across the forehead.
void bunny(MotifPen& p) {
    p.fill(WHITE).path("M-5.6 -1 C-7.4 -5 -7 -10 -4.6 -10 C-2.4 -10 -2 -5 -2.2 -1 Z")
        .path("M5.6 -1 C7.4 -5 7 -10 4.6 -10 C2.4 -10 2 -5 2.2 -1 Z");
    p.flat(PINK).path("M-4.8 -2 C-5.8 -5 -5.6 -8.4 -4.6 -8.4 C-3.6 -8.4 -3.4 -5 -3.6 -2 Z")
        .path("M4.8 -2 C5.8 -5 5.6 -8.4 4.6 -8.4 C3.6 -8.4 3.4 -5 3.6 -2 Z");
    p.fill(WHITE).ellipse(0, 3.4, 8, 6.4);
    // At 0.8 opacity the white of the head shows through, making the cheeks paler than the nose.
    p.flat(PINK, 0.8).circle(-5, 5, 1.5).circle(5, 5, 1.5);
    p.flat(PINK).poly({{-1.3, 3.6}, {1.3, 3.6}, {0, 5}});
    p.stroke(0.8).line({{0, 5}, {0, 6.2}}).line({{-1.6, 6.8}, {0, 6.2}, {1.6, 6.8}});
    eyes(p, 3, 1.6, 1);
}

void owl(MotifPen& p) {
    p.fill(BROWN).path("M-7.6 -8.4 L-4 -5.6 L4 -5.6 L7.6 -8.4 L7.8 2 C7.8 7 4 9.8 0 9.8 C-4 9.8 -7.8 7 -7.8 2 Z");
    p.fill(TAN, MotifPen::THIN).ellipse(0, 5, 4.6, 4.4);
    p.stroke(0.8, BROWN).line({{-2.2, 3.6}, {-1.2, 4.6}, {-0.2, 3.6}}).line({{0.2, 5.6}, {1.2, 6.6}, {2.2, 5.6}})
        .line({{-2.4, 6.6}, {-1.4, 7.6}, {-0.4, 6.6}});
    p.fill(WHITE).circle(-3.4, -2.2, 3.3).circle(3.4, -2.2, 3.3);
    // The pupils sit at 3.2 while the white discs are centred at 3.4, so both look slightly
    // inward.
    p.ink().circle(-3.2, -2, 1.6).circle(3.2, -2, 1.6);
    // Each highlight is 0.6 to the right of its pupil's centre (-3.2 + 0.6 = -2.6 and 3.2 + 0.6 =
    // 3.8), so the pair is deliberately not symmetrical.
    p.glint().circle(-2.6, -2.6, 0.6).circle(3.8, -2.6, 0.6);
    p.fill(ORANGE, MotifPen::THIN).poly({{-1.2, 0.4}, {1.2, 0.4}, {0, 2.8}});
}

void bee(MotifPen& p) {
    // The wings come first, so the body and head cover their roots. The opposite angles lift their
    // outer ends.
    p.fill(WHITE, MotifPen::THIN).oval(-4.6, -3.6, 4.2, 2.6, -30).oval(4.6, -3.6, 4.2, 2.6, 30);
    p.fill(YELLOW).ellipse(0, 2.4, 5.2, 6.8);
    // The lower band is narrower than the upper one, and both taper downward, to follow the body
    // ellipse as it closes.
    p.flat(INK).path("M-5 0 L5 0 L4.6 2 L-4.6 2 Z").path("M-4.2 4.6 L4.2 4.6 L3.2 6.6 L-3.2 6.6 Z");
    // The sting's base at y = 8.8 overlaps the body, which ends at 9.2, and its tip touches the
    // box edge at 10.
    p.ink().poly({{-1, 8.8}, {1, 8.8}, {0, 10}});
    p.fill(CHARCOAL).circle(0, -4.6, 3);
    p.stroke(0.9).line({{-1, -7.2}, {-2.6, -9.6}}).line({{1, -7.2}, {2.6, -9.6}});
    p.ink().circle(-2.6, -9.6, 0.8).circle(2.6, -9.6, 0.8);
    p.flat(WHITE).circle(-1.1, -4.9, 0.7).circle(1.1, -4.9, 0.7);
}

void ladybug(MotifPen& p) {
    p.fill(CHARCOAL).ellipse(0, -6.4, 4, 3);
    p.stroke(0.9).line({{-1.6, -8.8}, {-3, -10}}).line({{1.6, -8.8}, {3, -10}});
    // The shell is drawn over the lower half of the head, leaving only the top showing. The centre
    // line drawn next ends at y = 1.6 + 8.2 = 9.8, the shell's lowest point.
    p.fill(RED).circle(0, 1.6, 8.2);
    p.stroke(1.1).line({{0, -6.4}, {0, 9.8}});
    p.ink().circle(-4, -1.8, 1.6).circle(4, -1.8, 1.6).circle(-4.8, 3.8, 1.5).circle(4.8, 3.8, 1.5).circle(-2, 7.4, 1.1)
        .circle(2, 7.4, 1.1);
    p.glint().ellipse(-4, -3.6, 1.8, 0.9);
    // The eyes straddle the shell's upper edge, so they are left until last; drawn with the head,
    // they would be partly covered.
    p.flat(WHITE).circle(-1.4, -6.8, 0.8).circle(1.4, -6.8, 0.8);
}

// All the arms are one path that closes with a straight line across y = 0. The head ellipse
// reaches down to y = 3.4 and covers nearly all of that line, so it must be drawn second.
void octopus(MotifPen& p) {
    p.fill(PURPLE).path(
        "M-6.4 0 C-9.6 3 -9.6 7 -7 8 C-6 6 -6 4 -4.4 3 C-4.6 6 -4.4 9 -2 9.6 C-1.6 7 -1.8 5 -0.6 3.6 "
        "C0 6.4 0.4 9 3 9.4 C3 7 2.6 5 3.4 3.4 C4.6 5.4 5.6 8 8.4 7.6 C8 5 6.6 2.6 6.6 0 Z");
    p.fill(PURPLE).ellipse(0, -3.2, 7, 6.6);
    p.flat(PINK, 0.8).circle(-4.6, 0.4, 1.3).circle(4.6, 0.4, 1.3);
    p.flat(PURPLE_DEEP).circle(-2.8, -7, 1).circle(1.6, -7.8, 0.8).circle(4, -5.6, 0.7);
    eyes(p, 2.6, -2.6, 1.2);
    p.stroke(0.9).line({{-1.2, 0.8}, {0, 1.6}, {1.2, 0.8}});
}

void whale(MotifPen& p) {
    p.fill(BLUE).path("M-9.6 -5 C-8 -3.4 -7.6 -1.6 -6.6 0.4 C-4 -3.6 3 -4.4 7 -1.6 C10 0.6 9.6 5.4 5 6.4 "
                      "C0 7.4 -5 5.6 -7.4 2.4 C-8.6 0.6 -9.6 -1.4 -9.6 -5 Z");
    // The tail fluke starts at the body's own rear point (-9.6, -5) and is painted over it, so the
    // two points belong together.
    p.fill(BLUE).path("M-9.6 -5 C-7.4 -6.8 -5.2 -6 -6.8 -1.6 C-8.2 -3.4 -9.6 -3 -9.6 -5 Z");
    p.fill(CREAM, MotifPen::THIN).path("M-5 4 C-1 6.8 4 6.8 8.4 3.4 C7.4 5.6 5.4 6.4 3 6.6 C0 6.8 -3 6 -5 4 Z");
    p.ink().circle(5.2, 1, 0.9);
    // The three strokes of the spout share the point (2.6, -6.6), where the upright splits in two.
    p.stroke(1.1, BLUE_DEEP).line({{2.6, -3.8}, {2.6, -6.6}}).line({{2.6, -6.6}, {0.6, -9}}).line({{2.6, -6.6}, {4.6, -9}});
}

void shark(MotifPen& p) {
    // The back fin goes down before the body, so the line of the back runs over the fin's base.
    p.fill(GREY_DEEP).path("M-1.6 -4.6 L1 -9.8 L3.4 -4.2 Z");
    p.fill(GREY_DEEP).path("M-10 -5 L-7.6 0 L-10 5 L-6.4 3.4 C-3 5 3 5.6 7 3.6 C9 2.6 10 1.2 10 0 "
                           "C10 -1.2 8 -3.4 4 -4.4 C0 -5.2 -4 -4 -6.4 -2.4 Z");
    p.fill(WHITE, MotifPen::THIN).path("M-5 2.8 C-1 4.4 4 4.4 8.6 2 C7.2 3.8 3 5.2 -1 4.8 C-2.8 4.4 -4 3.8 -5 2.8 Z");
    p.fill(GREY, MotifPen::THIN).path("M-1 3 L2.4 3.4 L-0.6 7 Z");
    p.ink().circle(5.6, -1.2, 0.8);
    p.stroke(0.8).line({{2.2, -1}, {1.6, 1.4}}).line({{3.4, -1.2}, {2.8, 1.4}});
    // One zigzag line makes the teeth, its points swinging between y = 1.2 and about 2.
    p.stroke(0.8).line({{6.4, 2.2}, {7.2, 1.2}, {8, 2}, {8.8, 1.2}});
}

void dinosaur(MotifPen& p) {
    // A stegosaurus: plates along its back, a spiked tail.
    p.fill(ORANGE).poly({{-5.6, -3.2}, {-4.4, -7.4}, {-2.8, -3.6}}).poly({{-2.6, -4}, {-0.8, -9}, {1, -4.2}})
        .poly({{1, -4}, {2.8, -7.6}, {4.2, -3.4}}).poly({{-8.4, -0.6}, {-8.4, -4.4}, {-6.4, -1.8}});
    p.fill(GREEN).path("M-10 2 C-8 -1 -6 -3.4 0 -3.8 C4 -4 6 -2 7.4 -1 C8.6 -2.2 10 -1.6 10 0 C10 1.4 8.6 2 7 1.8 "
                       "L5.4 3.4 L5.4 7.4 L3 7.4 L3 4.4 L-2.6 4.4 L-2.6 7.4 L-5 7.4 L-5 3.6 C-6.8 3.2 -8.4 2.8 -10 2 Z");
    // The shaded belly reuses the body's corners (5.4, 3.4), (-2.6, 4.4) and (-5, 3.6), so it
    // meets the tops of the legs. Move those corners in both paths.
    p.flat(GREEN_DEEP).path("M-8 2.6 C-4 3.6 2 3.8 6 2.4 L5.4 3.4 L-2.6 4.4 L-5 3.6 Z");
    p.ink().circle(8.2, -0.6, 0.7);
    p.glint().ellipse(-1, -2.2, 2.6, 0.8);
}

void dragon(MotifPen& p) {
    // A little dragon in flight: a bat wing raised, horned head to the right,
    // a spade-tipped tail curling behind.
    p.fill(GREEN_DEEP).path("M-1 -1 C-2 -5 -4 -8.4 -8 -9.6 C-7 -7.6 -7.6 -6.6 -9 -6 C-7.4 -5 -7.4 -4 -8.6 -3 "
                            "C-6.4 -2.6 -5 -1.6 -4.4 0.4 Z");
    p.fill(GREEN).path("M-9.6 6.4 C-8 8.8 -4 9 -2 6.6 C0 4.4 2.6 4 4.6 2.6 C6 1.6 6.4 0 6 -1.6 L4 -2 "
                       "C3 0 0.6 0.4 -1.6 1 C-4.4 1.8 -5.4 4.4 -7.6 4.6 C-8.6 4.6 -9.2 5 -9.6 6.4 Z");
    // The head is a separate shape drawn after the body, so it covers the end of the neck.
    p.fill(GREEN).path("M3.4 -1.6 C3.4 -4 4.6 -5.6 6.4 -5.6 L9.8 -4 C10 -2.6 9.4 -1.8 8 -1.8 L6.4 -0.6 C5 0 3.4 -0.2 3.4 -1.6 Z");
    p.fill(YELLOW, MotifPen::THIN).poly({{5, -5.2}, {3.6, -8.4}, {6.4, -5.6}}).poly({{6.6, -5.6}, {6.8, -8.8}, {7.8, -5}});
    // Both halves of the tail tip share (-9.6, 6.4), the point where the body path begins and
    // ends.
    p.fill(GREEN, MotifPen::THIN).poly({{-9.6, 6.4}, {-10, 3.6}, {-8.4, 4.8}}).poly({{-9.6, 6.4}, {-7.2, 7}, {-9, 8}});
    p.flat(CREAM).path("M-6 6.6 C-3.6 7 -1.8 5.6 -0.4 4.4 C1.4 3.4 3.4 2.8 4.8 1.4 C3.8 3.4 1.8 4.6 -0.4 5.8 "
                       "C-2.2 7 -4 7.6 -6 6.6 Z");
    // This near wing is painted over the body, while the larger wing was painted before it; the
    // order alone puts one wing in front and one behind.
    p.fill(GREEN_DEEP, MotifPen::THIN).path("M-0.6 0.6 C-2 -2.4 -3.4 -4.2 -5.6 -5 C-4 -2.4 -3.4 -0.6 -3 1.4 Z");
    p.ink().circle(6.6, -3.8, 0.7).circle(9.2, -3.4, 0.4);
    p.flat(ORANGE).poly({{-2.6, 1.4}, {-2, -0.6}, {-1, 1}}).poly({{0.4, 0.8}, {1, -1}, {2, 0.4}});
}

void eagle(MotifPen& p) {
    // Wings spread, head turned to the right.
    p.fill(BROWN_DEEP).path("M-1.6 -1 C-4 -4.6 -7.6 -6 -10 -5.6 C-9 -3.6 -9.6 -2 -8.4 -0.6 C-9 0.6 -8.4 2 -7 2.4 "
                            "C-6.6 3.6 -5 4 -3.4 3.8 L-1.6 3 Z")
        .path("M1.6 -1 C4 -4.6 7.6 -6 10 -5.6 C9 -3.6 9.6 -2 8.4 -0.6 C9 0.6 8.4 2 7 2.4 "
              "C6.6 3.6 5 4 3.4 3.8 L1.6 3 Z");
    // The wings end in straight inner edges at x = 1.6 either side. The body is wider than that,
    // so drawing it next hides both seams.
    p.fill(BROWN).path("M-2.6 -1.4 C-2.6 -3 2.6 -3 2.6 -1.4 L3 5 L1.6 8 L0 9.8 L-1.6 8 L-3 5 Z");
    p.fill(WHITE).path("M-2.6 -2 C-3 -6.4 -1 -8.4 1.4 -8.4 C3.6 -8.4 4.6 -6.4 4 -4.6 C3 -3 2.6 -1.6 2.4 -0.6 "
                       "L-2.2 -0.6 Z");
    // The beak is on the right only, which gives the otherwise nearly mirrored bird its facing.
    p.fill(YELLOW, MotifPen::THIN).path("M3 -7 C5.4 -7.4 6.6 -6 6 -4 C5.2 -4.8 4.4 -4.8 3.4 -4.4 Z");
    p.ink().circle(1.8, -6, 0.7);
    p.fill(YELLOW, MotifPen::THIN).poly({{-2.2, 8.6}, {-1.2, 7.4}, {-0.6, 9}}).poly({{2.2, 8.6}, {1.2, 7.4}, {0.6, 9}});
}

void falcon(MotifPen& p) {
    // Diving, wings swept back.
    p.fill(BLUE_DEEP).path("M-2 -2 C-5 -6 -8 -8.6 -10 -9.6 C-8.4 -5.6 -6.4 -1.6 -3 1.4 Z");
    p.fill(GREY).path("M-9.6 4.6 C-6 0 -1 -2.6 4 -2.4 C7 -2.2 9.2 -0.8 10 1 C7.6 0.6 6.4 1.4 5.4 2.6 "
                      "C2 5.4 -4 6.4 -9.6 4.6 Z");
    // Drawn after the body, this is the wing in front; the one drawn before the body appears
    // behind it.
    p.fill(BLUE_DEEP).path("M-1 1 C-4 -1 -6.4 -4 -7.6 -7 C-4 -4.6 -0.4 -2.6 2.4 0.4 Z");
    p.fill(CREAM, MotifPen::THIN).path("M-3 4.6 C0 4.4 3 3.4 5.4 2.6 C3 5 0 5.8 -3 4.6 Z");
    p.flat(CHARCOAL).path("M6 -1.2 C6.4 0 6.2 1 5.6 2 C5 1 5 0 5.4 -1.2 Z");
    p.fill(YELLOW, MotifPen::THIN).poly({{9.4, 0.6}, {10, 1}, {9.2, 2}});
    p.ink().circle(7.2, -0.6, 0.6);
    // The tail begins at (-9.6, 4.6), the rear end of the body path, and has to follow it if the
    // body changes.
    p.flat(CHARCOAL).poly({{-9.6, 4.6}, {-10, 7}, {-7.4, 5.2}});
}

void unicorn(MotifPen& p) {
    // The horn and its two gold bands are finished before the head, so the head's outline closes
    // over the horn's base.
    p.fill(YELLOW, MotifPen::THIN).poly({{3.4, -4.6}, {7.6, -10}, {5.4, -3.6}});
    p.stroke(0.7, GOLDEN).line({{4.4, -5.6}, {5.8, -6}}).line({{5.2, -7}, {6.6, -7.6}});
    p.fill(WHITE).path("M-6 9.6 C-6.4 4 -5 -1 -1 -4 C2 -6.2 5.6 -5 7.4 -2.4 L9.8 2.4 C10 3.6 9 4.6 7.8 4.4 "
                       "L4.6 3.6 C2.6 5 1.6 7.4 2 9.6 Z");
    // The mane starts and ends at (-1, -4), a point on the neck's outline, which keeps it attached
    // there. The purple lock is laid over it afterwards.
    p.fill(PINK).path("M-1 -4 C-4 -6 -7.4 -4.6 -7.6 -1 C-8.6 2 -7.4 5 -8.6 8 C-6.4 6 -5.6 2 -4.4 -0.4 "
                      "C-3.6 -1.6 -2.4 -2.6 -1 -4 Z");
    p.fill(PURPLE, MotifPen::THIN).path("M-1.4 -3.6 C-3 -2.4 -4 0 -4.4 3 C-3 1.6 -2 -0.6 0 -2 Z");
    p.fill(WHITE).poly({{0.6, -4.8}, {1.2, -8}, {2.8, -5}});
    p.ink().ellipse(3.6, -1.6, 0.8, 1);
    p.flat(PINK, 0.8).circle(7.4, 2.4, 0.9);
}

void chessKnight(MotifPen& p) {
    p.fill(CHARCOAL).roundRect(-7, 6.4, 14, 3.4, 1.2);
    // The figure starts and ends at y = 6.4, the top edge of the base, so it stands on the base
    // without a gap.
    p.fill(CHARCOAL).path("M-5 6.4 C-5.4 2 -3.6 -1 -2.4 -3 C-4 -4.4 -4.4 -7 -2.8 -8.6 L-1.6 -10 L0 -8.4 "
                          "C3 -8.4 6 -6 7.4 -2 L8 0.6 C8 1.8 6.8 2.4 5.8 2 L2.6 0 C1.6 1.6 3.4 4 5 6.4 Z");
    p.flat(GREY_DEEP).path("M-2.4 -3 C-1 -4.2 1 -5.4 3.4 -5.6 C1 -4.6 -0.6 -2 -1.4 0.4 Z");
    // The eye is a white dot, since ink would be lost against the charcoal.
    p.flat(WHITE).circle(1.8, -5, 0.8);
    p.glint().ellipse(-3.4, 2, 0.8, 2.6);
}

void pawPrint(MotifPen& p) {
    p.fill(BROWN).path("M0 -0.6 C3.6 -0.6 7 3.4 6.4 6.6 C6 8.8 3 8.4 0 7.6 C-3 8.4 -6 8.8 -6.4 6.6 "
                       "C-7 3.4 -3.6 -0.6 0 -0.6 Z");
    // The toes are taller than wide and fan outward: negative angles lean the left ones to the
    // left, positive angles the right ones to the right, with the outer pair turned more (20
    // degrees against 6).
    p.fill(BROWN).oval(-7.4, -3, 2.2, 3, -20).oval(-2.8, -7, 2.4, 3.2, -6).oval(2.8, -7, 2.4, 3.2, 6)
        .oval(7.4, -3, 2.2, 3, 20);
    p.glint().ellipse(-2.4, 1.6, 1.6, 0.8);
}

void alien(MotifPen& p) {
    // The antennae start inside the head shape at y = -6.6 and are drawn first, so the head hides
    // their lower ends.
    p.stroke(1.1, GREEN_DEEP).line({{-3, -6.6}, {-5.4, -9.4}}).line({{3, -6.6}, {5.4, -9.4}});
    p.fill(YELLOW, MotifPen::THIN).circle(-5.4, -9.2, 1.1).circle(5.4, -9.2, 1.1);
    p.fill(GREEN).path("M0 -7.6 C6.4 -7.6 8.6 -3.6 8 0 C7.2 4 3.4 9.6 0 9.6 C-3.4 9.6 -7.2 4 -8 0 "
                       "C-8.6 -3.6 -6.4 -7.6 0 -7.6 Z");
    // The signs are the reverse of the panda's patches, so the inner ends drop. The left eye's
    // long axis ends near x = -3.6 + 3.4 x 0.866 = -0.66, which leaves a narrow gap at the middle.
    p.ink().oval(-3.6, 0, 3.4, 1.8, 30).oval(3.6, 0, 3.4, 1.8, -30);
    // Both highlights sit 0.8 to the left of their eye's centre, so they are shifted alike and not
    // mirrored.
    p.glint().circle(-4.4, -0.6, 0.8).circle(2.8, -0.6, 0.8);
    p.stroke(0.9).line({{-1.4, 5.6}, {0, 6.2}, {1.4, 5.6}});
    p.glint().ellipse(-3.4, -5, 2, 0.9);
}

void robot(MotifPen& p) {
    p.stroke(1.2).line({{0, -6.6}, {0, -9}});
    p.fill(RED, MotifPen::THIN).circle(0, -9, 1.3);
    // The side pieces reach 0.2 under the head (-9.6 + 2.2 = -7.4, while the head starts at -7.6),
    // so no gap opens between them once the head is drawn.
    p.fill(GREY_DEEP).roundRect(-9.6, -2.4, 2.2, 5, 0.8).roundRect(7.4, -2.4, 2.2, 5, 0.8);
    p.fill(GREY).roundRect(-7.6, -6.6, 15.2, 14.4, 2.6);
    p.fill(NAVY, MotifPen::THIN).roundRect(-5.6, -4, 11.2, 5, 2);
    p.flat(TEAL).circle(-2.8, -1.5, 1.3).circle(2.8, -1.5, 1.3);
    p.fill(WHITE, MotifPen::THIN).roundRect(-4, 3, 8, 2.8, 0.8);
    // The bars run from y = 3 to 5.8, the full height of the mouth plate (3 + 2.8), so they divide
    // it into three.
    p.stroke(0.7).line({{-1.4, 3}, {-1.4, 5.8}}).line({{1.4, 3}, {1.4, 5.8}});
    p.ink().circle(-5.8, 6, 0.5).circle(5.8, 6, 0.5).circle(-5.8, -5, 0.5).circle(5.8, -5, 0.5);
}

void skull(MotifPen& p) {
    p.fill(WHITE).path("M0 -9 C6 -9 8.6 -5 8.2 -0.6 C8 2 6.6 3.4 5.4 4 L5.4 6.6 C5.4 8.6 3.6 9.6 0 9.6 "
                       "C-3.6 9.6 -5.4 8.6 -5.4 6.6 L-5.4 4 C-6.6 3.4 -8 2 -8.2 -0.6 C-8.6 -5 -6 -9 0 -9 Z");
    p.ink().path("M-6 -1.6 C-6 -4.6 -1.4 -4.6 -1.4 -1.4 C-1.4 1 -6 1.4 -6 -1.6 Z")
        .path("M6 -1.6 C6 -4.6 1.4 -4.6 1.4 -1.4 C1.4 1 6 1.4 6 -1.6 Z").poly({{0, 1.4}, {-1.3, 3.8}, {1.3, 3.8}});
    // The outer tooth lines stop at y = 9.4 and the middle one at 9.6, because the jaw curves up
    // away from its lowest point.
    p.stroke(0.8).line({{-2.6, 6}, {-2.6, 9.4}}).line({{0, 6}, {0, 9.6}}).line({{2.6, 6}, {2.6, 9.4}})
        .line({{-4, 6}, {4, 6}});
    p.glint().ellipse(-3.6, -6.4, 2, 0.9);
}

void smiley(MotifPen& p) {
    p.fill(YELLOW).circle(0, 0, 9.4);
    p.ink().ellipse(-3.2, -2.6, 1.2, 2).ellipse(3.2, -2.6, 1.2, 2);
    // The path has no closing step and stroke() removes the fill, so the mouth stays an open line.
    // Its lowest point is 2 + 0.75 x 4.4 = 5.3.
    p.stroke(1.3).path("M-5.6 2 C-3.4 6.4 3.4 6.4 5.6 2");
    p.glint().ellipse(-4.4, -6, 2.6, 1.2);
}

void snowman(MotifPen& p) {
    p.fill(WHITE).circle(0, 5, 5).circle(0, -2.4, 3.8);
    // The scarf's band covers y = 0.4 to 2, over the place where the head ball, ending at 1.4,
    // overlaps the body ball. It therefore follows both balls.
    p.fill(RED).path("M-3.6 0.4 L3.6 0.4 L3.6 2 L2 2 L3.4 5.4 L1.2 5.4 L0.6 2 L-3.6 2 Z");
    p.fill(CHARCOAL).rect(-2.8, -9.8, 5.6, 4.6).roundRect(-4.6, -5.6, 9.2, 1.6, 0.6);
    p.ink().circle(-1.4, -3, 0.6).circle(1.4, -3, 0.6).circle(0, 4.6, 0.6).circle(0, 7, 0.6);
    p.fill(ORANGE, 0.7).poly({{-0.4, -2}, {0.4, -2}, {0, -0.4}});
    p.fill(ORANGE, 0.7).poly({{0, -2.3}, {3.8, -1.6}, {0, -1.2}});
    // The arms start on the body ball's edge, and each twig starts at x = 7.4 on its arm, where
    // the arm's height is about 1.2. Changing an arm's slope means moving its twig.
    p.stroke(1, BROWN_DEEP).line({{-4.6, 3}, {-8.6, 0.4}}).line({{4.6, 3}, {8.6, 0.4}}).line({{-7.4, 1.2}, {-8.4, 2.4}})
        .line({{7.4, 1.2}, {8.4, 2.4}});
}

}  // namespace

// Appends to the table and leaves earlier entries alone. The drawings are local to this file, so
// one that has no entry here cannot be reached from elsewhere.
void addCreatureMotifs(std::vector<MotifEntry>& t) {
    // Several names may share a drawing, as bunny and rabbit do. The flag is true for the figures
    // that face right and false for the front views, so a new profile needs true.
    t.insert(t.end(), {{"bear", false, bear},          {"panda", false, panda},     {"cat", false, cat},
                       {"tiger", false, tiger},        {"fox", false, fox},         {"dog", false, dog},
                       {"wolf", false, wolf},           {"bunny", false, bunny},     {"rabbit", false, bunny},
                       {"owl", false, owl},            {"bee", false, bee},         {"ladybug", false, ladybug},
                       {"octopus", false, octopus},    {"whale", true, whale},      {"shark", true, shark},
                       {"dinosaur", true, dinosaur},   {"dragon", true, dragon},    {"eagle", true, eagle},
                       {"falcon", true, falcon},       {"unicorn", true, unicorn},  {"chess_knight", true, chessKnight},
                       {"knight", true, chessKnight},  {"paw_print", false, pawPrint}, {"paw", false, pawPrint},
                       {"alien", false, alien},        {"robot", false, robot},     {"skull", false, skull},
                       {"smiley", false, smiley},      {"snowman", false, snowman}});
}

}  // namespace art::symbols::clothing_body
