// Balls, vehicles, playing cards and badges of the decal set, each in the
// 20-unit box; vehicles drive right. The stripes are drawn across the whole
// box: the decal stretches them over the chest.

#include "art/symbols/clothing_body/MotifTable.h"

namespace art::symbols::clothing_body {

namespace {

using namespace motif;

// Each function draws one motif through the MotifPen it is handed: it picks a fill or stroke, then
// chains shapes in box coordinates, with 0,0 at the centre and y growing downwards. Later shapes
// cover earlier ones, so the order of calls is part of the drawing: bodies come first, then
// markings and highlights. The functions keep no state of their own. addSportMotifs at the end
// ties them to the names they are listed under, and several names may share one function.
void football(MotifPen& p) {
    p.fill(BROWN).oval(0, 0, 9.6, 5.8, -30);
    // White bands near the tips, and the laces along the seam.
    p.stroke(1.1, WHITE).path("M-7.6 0.6 C-7.4 -1.6 -6.2 -3.4 -4.4 -4.6").path("M7.6 -0.6 C7.4 1.6 6.2 3.4 4.4 4.6");
    p.stroke(1.1, WHITE).line({{-3, 1.7}, {3, -1.7}});
    for (double t : {-2.2, -0.75, 0.75, 2.2}) {
        // 0.866 and 0.5 are the cosine and sine of 30 degrees, so t is a distance along the ball's
        // tilted axis. t = 2.2 gives about (1.9, -1.1), which lies on the seam. A different tilt
        // for the oval needs new factors here.
        const double x = 0.866 * t, y = -0.5 * t;
        // The direction (1.2, 2) is almost square to the axis, so each lace crosses the seam.
        p.stroke(0.9, WHITE).line({{x - 0.6, y - 1}, {x + 0.6, y + 1}});
    }
    p.glint().oval(-3.4, -3, 2.4, 0.8, -30);
}

void basketball(MotifPen& p) {
    p.fill(ORANGE).circle(0, 0, 9.6);
    // The curved seams end on the rim: (6.6, 7) lies 9.62 from the centre against a radius of 9.6.
    // If the ball is resized, these ends have to move with it.
    p.stroke(1).line({{-9.6, 0}, {9.6, 0}}).line({{0, -9.6}, {0, 9.6}}).path("M-6.6 -7 C-3 -3 -3 3 -6.6 7")
        .path("M6.6 -7 C3 -3 3 3 6.6 7");
    p.glint().ellipse(-4, -5, 2, 1);
}

void baseball(MotifPen& p) {
    p.fill(WHITE).circle(0, 0, 9.6);
    p.stroke(1, RED).path("M-6 -7.4 C-2.6 -3 -2.6 3 -6 7.4").path("M6 -7.4 C2.6 -3 2.6 3 6 7.4");
    for (double y : {-4.6, -2.2, 0.2, 2.6, 5.0}) {
        // The squared term bends the rows of stitches along the curved seams, alike above and
        // below the middle: y = 0.2 gives x of about 3.6, y = 5 gives 5.35.
        const double x = 3.6 + (y * y) * 0.07;
        // The left stitch is the right one with x negated; both have their outer end 0.8 higher
        // than the inner.
        p.stroke(0.8, RED).line({{-x - 1, y - 0.6}, {-x + 1, y + 0.2}}).line({{x + 1, y - 0.6}, {x - 1, y + 0.2}});
    }
    p.glint().ellipse(-1, -6, 2.4, 1);
}

void soccerBall(MotifPen& p) {
    p.fill(WHITE).circle(0, 0, 9.6);
    // With radii as close as 3.6 and 3.1 the five-pointed star reads as a pentagon. The other
    // patches have their outer corners near the ball's rim, so they look cut off by its edge.
    p.ink().star(0, 0.2, 3.6, 3.1, 5, 36).poly({{-9.2, -2.6}, {-6.6, -3.6}, {-6, -0.6}, {-8, 1.4}, {-9.6, 0.6}})
        .poly({{9.2, -2.6}, {6.6, -3.6}, {6, -0.6}, {8, 1.4}, {9.6, 0.6}}).poly({{-2.6, -9.2}, {2.6, -9.2}, {1.6, -6.6}, {-1.6, -6.6}})
        .poly({{-6.6, 6.6}, {-3.6, 5.6}, {-2.6, 8.6}, {-4.4, 8.8}}).poly({{6.6, 6.6}, {3.6, 5.6}, {2.6, 8.6}, {4.4, 8.8}});
    p.stroke(0.7).line({{0, -3.4}, {0, -6.6}}).line({{3.4, -1}, {6.4, -2}}).line({{-3.4, -1}, {-6.4, -2}})
        .line({{2, 3}, {3.6, 5.6}}).line({{-2, 3}, {-3.6, 5.6}});
    p.glint().ellipse(-4, -5.4, 1.6, 0.8);
}

void tennis(MotifPen& p) {
    // A racket with its ball.
    p.fill(BROWN_DEEP).roundRect(-1.1, 2.6, 2.2, 7.4, 1);
    // The head comes after the handle, whose top at y 2.6 it covers down to y 3.
    p.fill(RED).ellipse(0, -3.6, 6.4, 6.6);
    p.fill(WHITE, MotifPen::THIN).ellipse(0, -3.6, 4.8, 5);
    // One offset serves both directions: an upright string at x = d and a level one at y = d -
    // 3.6, since the head is centred on y -3.6. The outer strings run a little past the white, but
    // end on the red frame.
    for (double d : {-3.0, -1.0, 1.0, 3.0}) p.stroke(0.5, GREY_DEEP).line({{d, -8.2}, {d, 1}}).line({{-4.4, d - 3.6}, {4.4, d - 3.6}});
    p.fill(0xD7F05A).circle(6.4, 6, 3.4);
    p.stroke(0.8, WHITE).path("M3.6 4.4 C5.4 5 5.4 7.2 3.8 8").path("M9 3.8 C7.4 4.8 7.4 7 9.2 7.8");
}

void bowling(MotifPen& p) {
    p.fill(WHITE).path("M-3 9.8 C-6 6 -5.6 2 -3.6 -1 C-2.6 -2.6 -3.4 -4.6 -3.4 -6.6 C-3.4 -10 2.2 -10 2.2 -6.6 "
                       "C2.2 -4.6 1.4 -2.6 2.4 -1 C4.4 2 4.8 6 1.8 9.8 Z");
    p.flat(RED).path("M-3.3 -4.4 L2.1 -4.4 L1.9 -3.2 L-3.1 -3.2 Z").path("M-3 -2.6 L1.8 -2.6 L2 -1.6 L-3.2 -1.6 Z");
    p.fill(NAVY).circle(4.6, 5.4, 4.4);
    p.ink().circle(3.6, 3.8, 0.7).circle(5.6, 3.6, 0.7).circle(4.8, 5.6, 0.7);
    p.glint().ellipse(-2.2, 2.6, 0.8, 2.6);
}

void spade(MotifPen& p) {
    p.fill(CHARCOAL).path("M0 -9.4 C6.3 -3.2 9.4 1 5.2 4.2 C3.2 5.6 1.3 4.8 0 3.2 L2.5 9.8 L-2.5 9.8 L0 3.2 "
                          "C-1.3 4.8 -3.2 5.6 -5.2 4.2 C-9.4 1 -6.3 -3.2 0 -9.4 Z");
    p.glint().ellipse(-3, -2.4, 1, 2);
}

void club(MotifPen& p) {
    p.fill(GREEN_DEEP).poly({{0, 1.6}, {2.6, 9.6}, {-2.6, 9.6}});
    p.fill(GREEN_DEEP).circle(0, -5, 4.4).circle(-4.8, 2.2, 4.4).circle(4.8, 2.2, 4.4);
    // The leaves have a radius of 4.4, but their centres lie 5 or more from (0, 0.6), which leaves
    // a hole between them. This disc fills it, and has to come after the leaves to cover their
    // inner edges.
    p.flat(GREEN_DEEP).circle(0, 0.6, 3);
    p.glint().circle(-1.4, -6.4, 1.1);
}

void gem(MotifPen& p) {
    p.fill(BLUE).poly({{-9.6, -2.6}, {-5.4, -8}, {5.4, -8}, {9.6, -2.6}, {0, 9.6}});
    // The facet lines reuse the outline's corners and its widest level, y -2.6, so the two must
    // change together.
    p.stroke(0.8, BLUE_DEEP).line({{-9.6, -2.6}, {9.6, -2.6}}).line({{-5.4, -8}, {-3, -2.6}, {0, -8}, {3, -2.6}, {5.4, -8}})
        .line({{-3, -2.6}, {0, 9.6}, {3, -2.6}});
    p.glint().poly({{-5, -7.2}, {-1, -7.2}, {-3, -3.4}}).poly({{-8, -2}, {-3.4, -2}, {-1, 6}});
}

void ace(MotifPen& p) {
    p.fill(WHITE).roundRect(-6.6, -9.6, 13.2, 19.2, 2);
    p.stroke(1.6, RED).line({{-3.2, 5.4}, {0, -6.4}, {3.2, 5.4}}).line({{-1.8, 0.6}, {1.8, 0.6}});
    p.fill(RED, 0.6).path("M-4.4 -7.8 C-4.4 -9 -3 -9 -3 -8 C-3 -9 -1.6 -9 -1.6 -7.8 C-1.6 -6.8 -3 -5.8 -3 -5.8 "
                          "C-3 -5.8 -4.4 -6.8 -4.4 -7.8 Z");
    p.fill(RED, 0.6).path("M1.6 7.8 C1.6 6.6 3 6.6 3 7.6 C3 6.6 4.4 6.6 4.4 7.8 C4.4 8.8 3 9.4 3 9.4 "
                          "C3 9.4 1.6 8.8 1.6 7.8 Z");
}

void airplane(MotifPen& p) {
    p.fill(GREY).path("M-1.6 -1 L3.4 -9 L6 -9 L4 -1 Z");
    // The body goes between the two wings: it hides the root of the upper one, while the lower one
    // is laid over it.
    p.fill(WHITE).path("M-9.6 -1.6 C-9.6 -3 -8 -3 -7 -2.6 L7 -2 C9.6 -1.8 10 1.6 7.4 2 L-7.4 2.4 C-9 2.4 -9.6 0.6 -9.6 -1.6 Z");
    p.fill(RED, MotifPen::THIN).path("M-9.6 -1.6 L-9.4 -6.6 L-7.4 -6.6 L-5.6 -2.4 Z");
    p.fill(GREY).path("M-1.6 1.4 L4.6 8.4 L7 8.4 L4 1.2 Z");
    p.flat(BLUE).circle(-2.6, -0.4, 0.8).circle(0, -0.4, 0.8).circle(2.6, -0.4, 0.8);
    p.fill(BLUE_DEEP, MotifPen::THIN).path("M7 -1.8 C8.6 -1.6 9.4 -0.6 9.6 0 L7 0 Z");
}

void bicycle(MotifPen& p) {
    p.stroke(1.6, CHARCOAL).circle(-5.6, 3.4, 4.2).circle(5.6, 3.4, 4.2);
    // The frame starts and ends at the wheel centres, (-5.6, 3.4) and (5.6, 3.4); the hubs drawn
    // last cover those joints.
    p.stroke(1.3, RED).line({{-5.6, 3.4}, {-2, -3}, {4.4, -3}, {5.6, 3.4}}).line({{-2, -3}, {0, 3.4}, {4.4, -3}})
        .line({{0, 3.4}, {-5.6, 3.4}});
    p.stroke(1.3, CHARCOAL).line({{-2.8, -5}, {-0.6, -5}}).line({{4.4, -3}, {3.6, -6}, {5.6, -6.6}});
    p.ink().circle(0, 3.4, 1.1).circle(-5.6, 3.4, 0.8).circle(5.6, 3.4, 0.8);
}

void racecar(MotifPen& p) {
    p.fill(RED_DEEP).poly({{-9.6, -4.6}, {-7, -4.6}, {-6.4, -1.4}, {-9.2, -1.4}});
    p.fill(RED).path("M-9.6 -1.6 L-3 -2 L-1 -4.6 L3 -4.6 L4.6 -2 C8 -1.6 10 0 10 2.2 L10 3.4 L-9.6 3.4 Z");
    p.fill(BLUE, MotifPen::THIN).path("M-0.4 -3.8 L2.6 -3.8 L3.6 -2 L-1.4 -2 Z");
    p.fill(WHITE, MotifPen::THIN).circle(-3.2, 0.6, 1.8);
    p.stroke(0.8).line({{-3.6, -0.2}, {-3, -0.4}, {-3, 1.6}});
    // The wheels follow the body because they overlap its lower edge at y 3.4.
    p.fill(CHARCOAL).circle(-6, 3.6, 2.8).circle(6.4, 3.6, 2.8);
    p.flat(GREY).circle(-6, 3.6, 1.1).circle(6.4, 3.6, 1.1);
    p.stroke(1, GREY_DEEP).line({{-10, 7.6}, {-7.4, 7.6}}).line({{-10, -0.4}, {-10.6, -0.4}});
}

void sailboat(MotifPen& p) {
    p.fill(WHITE).poly({{-0.6, -9.6}, {-0.6, 2}, {-8.4, 2}});
    p.fill(RED).poly({{1, -7.6}, {7, 2}, {1, 2}});
    // The sails stop at x -0.6 and 1, so the mast at 0.2 stands midway in the gap. The hull comes
    // next and covers its foot.
    p.stroke(1).line({{0.2, -9.6}, {0.2, 3}});
    p.fill(BROWN).path("M-9.6 3 L9.6 3 L7 7 L-6.4 7 Z");
    p.stroke(1.1, BLUE).path("M-10 9 C-8 8 -6 10 -4 9 C-2 8 0 10 2 9 C4 8 6 10 8 9 C9 8.5 9.6 8.6 10 9");
}

void logoBand(MotifPen& p) {
    // A band's banner: a slanted bar, a star and a lettered stripe.
    p.fill(CHARCOAL).poly({{-10, -2.6}, {10, -6.4}, {10, 2.4}, {-10, 6.2}});
    p.fill(YELLOW, MotifPen::THIN).star(-6, 2, 3.2, 1.3, 5, -10);
    p.stroke(1.3, WHITE).line({{-1.4, 1.4}, {-1.4, -2.4}, {0.6, -0.2}, {2.4, -3.4}, {2.4, 0.4}})
        .line({{4.4, -0.2}, {4.4, -4}, {7, -4.4}}).line({{4.4, -2}, {6.4, -2.4}});
    // The stripe's upper edge is the banner's lower edge, and its own lower edge is that line
    // moved down by 1.8, which keeps the slant the same.
    p.fill(RED, MotifPen::THIN).poly({{-10, 6.2}, {10, 2.4}, {10, 4.2}, {-10, 8}});
}

// A digit as a pen stroke, `h` units tall, centred on (x, y).
void digit(MotifPen& p, char d, double x, double y, double h, std::uint32_t colour) {
    // The digit paths are written for a full box, from about -10 to 10; the inset pen brings them
    // down to `h` and moves them to (x, y).
    MotifPen g = p.inset(x, y, h);
    g.stroke(4.4, colour);
    // Only '2' and '3' have a shape. Any other character draws nothing and reports nothing, so a
    // new digit needs its own path here.
    if (d == '2') g.path("M-5 -5.6 C-5 -11.2 5.4 -11.2 5.4 -4.8 C5.4 0 -5 3.6 -5 10 L5.4 10");
    if (d == '3') g.path("M-5 -10 L5 -10 L0 -1.6 C6.4 -2 6.6 10 -5.2 8.2");
}

void numberPlate(MotifPen& p) {
    p.fill(WHITE).roundRect(-9.6, -7.4, 19.2, 14.8, 3);
    p.stroke(0.8, NAVY).roundRect(-8.2, -6, 16.4, 12, 2);
    digit(p, '2', -3.2, 0, 8.6, NAVY);
    digit(p, '3', 3.4, 0, 8.6, NAVY);
}

void pocketPatch(MotifPen& p) {
    // Drawn before the pocket, so that the flap, whose top is at y -7, hides the lower part and
    // the stick seems tucked in.
    p.stroke(1.3, BLUE_DEEP).line({{4, -10}, {4, -3}});
    p.fill(RED, 0.8).circle(4, -10, 0.9);
    p.fill(WHITE).path("M-7.6 -6 L7.6 -6 L7.6 5.4 L0 9.6 L-7.6 5.4 Z");
    p.stroke(0.7, GREY_DEEP).path("M-6.2 -4.6 L6.2 -4.6 L6.2 4.6 L0 8 L-6.2 4.6 Z");
    // The flap is 0.8 wider than the pouch on each side and comes after the stitching, whose upper
    // edge it covers.
    p.fill(WHITE).path("M-8.4 -7 L8.4 -7 L8.4 -2.6 L0 0.6 L-8.4 -2.6 Z");
    p.fill(GREY_DEEP, MotifPen::THIN).circle(0, -1.4, 1);
}

void teamCrest(MotifPen& p) {
    p.fill(NAVY).path("M-8.4 -9 L8.4 -9 L8.4 0 C8.4 5 4.6 8 0 9.8 C-4.6 8 -8.4 5 -8.4 0 Z");
    p.fill(WHITE, MotifPen::THIN).path("M-8.4 1.4 L0 -4.4 L8.4 1.4 L8.4 4.4 L0 -1.4 L-8.4 4.4 Z");
    p.fill(YELLOW, MotifPen::THIN).star(0, 4.6, 2.8, 1.2);
    p.fill(RED, MotifPen::THIN).rect(-8.4, -9, 16.8, 3.4);
    // The dots sit at y -7.3, the middle of the red band, which runs from -9 to -5.6.
    p.flat(WHITE).circle(-4.4, -7.3, 0.8).circle(0, -7.3, 0.8).circle(4.4, -7.3, 0.8);
}

void chestStripe(MotifPen& p) {
    p.fill(NAVY).rect(-10, -10, 20, 20);
    p.flat(WHITE).rect(-10, -4.4, 20, 2.4).rect(-10, 2, 20, 2.4);
}

void racingStripes(MotifPen& p) {
    p.fill(WHITE).rect(-8.4, -10, 6.6, 20).rect(1.8, -10, 6.6, 20);
    // The grey lies along the right edge of both stripes, -3.6 to -1.8 and 6.6 to 8.4, so it is
    // not mirrored as the white is.
    p.flat(GREY).rect(-3.6, -10, 1.8, 20).rect(6.6, -10, 1.8, 20);
}

}  // namespace

void addSportMotifs(std::vector<MotifEntry>& t) {
    // The rows are appended and what `t` already holds stays; a second call would add them all
    // again. Names that share a drawing, such as "airplane" and "plane", also carry the same flag,
    // so change such rows together.
    t.insert(t.end(), {{"football", false, football},   {"basketball", false, basketball}, {"baseball", false, baseball},
                       {"soccer", false, soccerBall},    {"tennis", false, tennis},         {"bowling", false, bowling},
                       {"spade", false, spade},          {"club", false, club},             {"diamond", false, gem},
                       {"gem", false, gem},              {"ace", true, ace},                {"airplane", true, airplane},
                       {"plane", true, airplane},        {"bicycle", true, bicycle},        {"bike", true, bicycle},
                       {"racecar", true, racecar},       {"sailboat", true, sailboat},      {"logo_band", true, logoBand},
                       {"number_plate", true, numberPlate}, {"number", true, numberPlate},  {"pocket_patch", false, pocketPatch},
                       {"pocket", false, pocketPatch},   {"team_crest", false, teamCrest},  {"crest", false, teamCrest},
                       {"chest_stripe", false, chestStripe}, {"racing_stripes", false, racingStripes},
                       {"racing_stripe", false, racingStripes}});
}

}  // namespace art::symbols::clothing_body
