// Sky, weather, landscape and the elements of the decal set, each in the
// 20-unit box.

#include <cmath>
#include <numbers>

#include "art/symbols/clothing_body/MotifTable.h"

namespace art::symbols::clothing_body {

namespace {

using namespace motif;
// Draws weather, stars, landscape and elemental signs, and appends them by name to a caller's
// table through addSkyMotifs. Repeated parts such as rays, snow arms, bands and orbits come from
// loops over an angle or radius, and the rest is drawn from fixed coordinates. Paint order carries
// the depth: shapes further back come first, and planet draws part of its ring again to bring it
// in front. The functions share nothing but the constant below and the pen passed in, so they can
// be called in any order.
constexpr double PI = std::numbers::pi;

void cloud(MotifPen& p) {
    p.fill(WHITE).path("M-6.4 6 C-10 6 -10.6 0.6 -7 -0.4 C-7.4 -4.6 -2.6 -6.4 -0.6 -3.6 C0.6 -7.6 7.4 -7.4 7 -2 "
                       "C10.4 -1.4 10.6 6 6.4 6 Z");
    // The shading repeats the cloud's flat base at y 6 between x -6.4 and 6.4, so a change to that
    // base has to be made here too.
    p.flat(BLUE, 0.5).path("M-8 4 C-4 6 4 6 8.6 3.6 C8 5.4 7.4 6 6.4 6 L-6.4 6 C-7.2 6 -7.8 5 -8 4 Z");
    p.stroke(1.1, BLUE_DEEP).line({{-4, 7.6}, {-4.8, 9.4}}).line({{0, 7.6}, {-0.8, 9.4}}).line({{4, 7.6}, {3.2, 9.4}});
    p.glint().ellipse(-2.4, -2.6, 2.4, 1);
}

void snowflake(MotifPen& p) {
    // Six arms, each with two pairs of branches, drawn wide in the deep
    // blue and again narrower in white over it, round a hexagon.
    const auto arms = [&p](double widen, std::uint32_t colour) {
        for (int i = 0; i < 6; ++i) {
            // The quarter turn taken off makes the first arm point straight up.
            const double t = 2 * PI * i / 6 - PI / 2, c = std::cos(t), s = std::sin(t);
            // Turns a position given along and across the arm into box coordinates. For the first
            // arm, cosine 0 and sine -1, at(7, 2.8) becomes 2.8,-7.
            const auto at = [&](double along, double across) {
                return runtime::geom::Point{along * c - across * s, along * s + across * c};
            };
            // The underlay is thicker, so its branches are pulled in a little, 2.5 against 2.8 and
            // 1.6 against 1.8, to limit how far they show beyond the white ones.
            const double spread = 2.8 - widen * 0.3, tip = 1.8 - widen * 0.2;
            p.stroke(1.2 + widen * 1.4, colour).line({at(0, 0), at(9.6 - widen * 0.2, 0)});
            p.stroke(1 + widen * 1.2, colour).line({at(4.4, 0), at(7, spread)}).line({at(4.4, 0), at(7, -spread)});
            p.stroke(0.8 + widen, colour).line({at(7.2, 0), at(8.8, tip)}).line({at(7.2, 0), at(8.8, -tip)});
        }
    };
    // The wide pass must finish for all six arms before the white one starts; done arm by arm, the
    // blue of a later arm would cover white at the centre.
    arms(1, BLUE_DEEP);
    arms(0, WHITE);
    // A six-pointed star with radii 2.8 and 2.4 looks like a hexagon, since the midpoints of a
    // true hexagon's sides lie at 2.8 * 0.866, about 2.42.
    p.fill(BLUE, MotifPen::THIN).star(0, 0, 2.8, 2.4, 6);
}

void moon(MotifPen& p) {
    p.fill(YELLOW).path("M2 -9.4 C-5 -9.4 -9.4 -4.6 -9.4 0.4 C-9.4 5.6 -5 9.8 0.6 9.8 C4 9.8 6.6 8.2 8.4 5.6 "
                        "C2.4 7 -3.4 3 -3.4 -2.4 C-3.4 -5.6 -1.4 -8 2 -9.4 Z");
    p.flat(GOLDEN).circle(-6.6, 2, 1).circle(-4.4, 6, 0.8).circle(-7, -3, 0.6);
    p.fill(WHITE, MotifPen::THIN).star(5.4, -4, 3, 1.3);
    p.fill(WHITE, MotifPen::THIN).star(8.4, 1.4, 1.6, 0.7);
}

void sun(MotifPen& p) {
    for (int i = 0; i < 12; ++i) {
        const double t = 2 * PI * i / 12, c = std::cos(t), s = std::sin(t);
        // Rays alternate between long, wide ones and shorter, slimmer ones. Ray 0 is the triangle
        // 6,1.7, 10,0 and 6,-1.7. Its base corners are about 6.24 from the centre, so the disc of
        // radius 6.4 drawn afterwards hides them.
        const double side = i % 2 ? 1.3 : 1.7, reach = i % 2 ? 8.6 : 10;
        p.fill(ORANGE, MotifPen::THIN).poly({{6 * c - side * s, 6 * s + side * c}, {reach * c, reach * s}, {6 * c + side * s, 6 * s - side * c}});
    }
    p.fill(YELLOW).circle(0, 0, 6.4);
    p.ink().circle(-2.2, -1.2, 0.8).circle(2.2, -1.2, 0.8);
    p.stroke(1).path("M-2.6 1.8 C-1.4 3.6 1.4 3.6 2.6 1.8");
    p.flat(ORANGE, 0.7).circle(-4, 1.6, 1).circle(4, 1.6, 1);
}

void star(MotifPen& p) {
    p.fill(YELLOW).star(0, 0.8, 10, 4.4);
    // The facet follows the star's own geometry: its centre at 0,0.8, the tip at lower right near
    // 5.8,8.9, and the inner corner at 0.8 + 4.4 = 5.2. New radii above need new points here.
    p.flat(GOLDEN).poly({{0, 0.8}, {5.8, 8.9}, {0, 5.2}});
    p.glint().oval(-2.6, -2.4, 1.8, 0.8, -30);
}

void shootingStar(MotifPen& p) {
    p.fill(ORANGE, MotifPen::THIN).path("M-10 8.6 C-6 4.4 -2 1.6 1.6 0 L3.4 3.4 C0 4.6 -4.4 7 -10 8.6 Z");
    p.fill(PINK, MotifPen::THIN).path("M-9.4 3.4 C-6 1 -2.6 -1 0.6 -2.4 L1.6 0 C-2 1.4 -6 2.6 -9.4 3.4 Z");
    p.fill(YELLOW).star(4.4, -2.6, 6, 2.6, 5, 15);
    p.glint().circle(3.4, -4, 0.9);
    p.fill(WHITE, MotifPen::THIN).star(-6, -6.4, 1.8, 0.7).star(-1.6, -8.4, 1.2, 0.5);
}

void planet(MotifPen& p) {
    p.stroke(2.4, TAN).path("M-6 1.6 C-12 5 -10 8.4 0 4.8 C10 1.2 12 -5 6 -1.6");
    p.fill(ORANGE).circle(0, 0, 6.4);
    p.flat(RED, 0.8).path("M-6 -2 C-2 -1 2 -3 6 -2.4 C6.2 -1.6 6.4 -0.8 6.4 0 C2 -1.4 -2 0.6 -6.4 -0.4 Z");
    p.glint().ellipse(-2.4, -3.6, 2, 0.9);
    // The ring's near side is painted again over the globe, while the part drawn earlier stays
    // behind it. The thin brown line uses the same path and must change with it.
    p.stroke(2.4, TAN).path("M-10.2 3.4 C-10.4 6.4 -6 6.6 0 4.8 C6 3 10.6 0 10 -3");
    p.stroke(0.8, BROWN).path("M-10.2 3.4 C-10.4 6.4 -6 6.6 0 4.8 C6 3 10.6 0 10 -3");
    p.fill(WHITE, MotifPen::THIN).star(-7.6, -6.6, 1.8, 0.7).star(7.8, 6.4, 1.4, 0.6);
}

void galaxy(MotifPen& p) {
    p.flat(NAVY).circle(0, 0, 9.8);
    // The second arm is the first turned by half a circle, with every coordinate's sign reversed.
    p.flat(PURPLE, 0.9).path("M0 0 C3 -4 8 -2 8 2 C8 6 2 8.4 -2 7 C2 6 5 4 4.4 1.4 C4 -0.4 2 -1 0 0 Z")
        .path("M0 0 C-3 4 -8 2 -8 -2 C-8 -6 -2 -8.4 2 -7 C-2 -6 -5 -4 -4.4 -1.4 C-4 0.4 -2 1 0 0 Z");
    p.flat(PINK, 0.9).circle(0, 0, 2.4);
    p.flat(WHITE).circle(0, 0, 1.1).circle(-6, 5, 0.6).circle(6.4, -5, 0.6).circle(3, 7.6, 0.4).circle(-3.4, -7.4, 0.4)
        .circle(7.6, 2.6, 0.4).circle(-7.6, -2, 0.4);
    p.fill(WHITE, MotifPen::THIN).star(-5.6, -4.4, 1.6, 0.6).star(5.4, 4.2, 1.4, 0.6);
    // The rim is stroked last so that the arms and stars cannot cover it.
    p.stroke(1.3).circle(0, 0, 9.8);
}

void rainbow(MotifPen& p) {
    const std::uint32_t bands[] = {RED, ORANGE, YELLOW, GREEN, BLUE};
    for (int i = 0; i < 5; ++i) {
        // Each band an arc of its own radius, drawn in a box of that size.
        const double r = 9.4 - i * 1.5;
        // The box of size 2 * r scales the arc of radius 10 down to r, and the stroke with it.
        // Dividing by r undoes that: for r 9.4 the width 1.70 shrinks by 0.94 to 1.6, and for r
        // 3.4 the width 4.71 shrinks by 0.34 to 1.6. Bands lie 1.5 apart, so neighbours overlap by
        // 0.1 and leave no gap.
        p.inset(0, 4, 2 * r).stroke(16 / r, bands[i]).path("M-10 0 A10 10 0 0 1 10 0");
    }
    p.stroke(0.8).path("M-10.2 4 A10.2 10.2 0 0 1 10.2 4").path("M-2.8 4 A2.8 2.8 0 0 1 2.8 4");
    p.fill(WHITE, MotifPen::THIN).path("M-10 7.4 C-11 5 -8 3 -6.6 4.4 C-6 2.4 -3 2.6 -3 5 C-1.6 5 -1.6 7.4 -3 7.4 Z")
        .path("M10 7.4 C11 5 8 3 6.6 4.4 C6 2.4 3 2.6 3 5 C1.6 5 1.6 7.4 3 7.4 Z");
}

void mountain(MotifPen& p) {
    p.fill(YELLOW, MotifPen::THIN).circle(5.4, -6, 2.6);
    p.fill(GREY_DEEP).poly({{-10, 8.4}, {-2.6, -6.4}, {5, 8.4}});
    p.fill(GREY).poly({{-2, 8.4}, {4.4, -1.6}, {10, 8.4}});
    // The snow shares the peak's tip, and its outer corners lie on the slopes; reshaping the
    // mountain means moving them too.
    p.fill(WHITE, MotifPen::THIN).poly({{-5.2, -1.2}, {-2.6, -6.4}, {0.2, -1}, {-1.2, -2}, {-2.6, -0.6}, {-3.8, -2}});
    p.fill(WHITE, MotifPen::THIN).poly({{2.6, 1.2}, {4.4, -1.6}, {6.2, 1.6}, {5, 1}, {3.8, 2}});
    // The ground covers the straight feet of both mountains at y 8.4.
    p.fill(GREEN).path("M-10 8.4 C-6 6 -2 7.4 0 6.6 C3 5.4 7 6 10 8.4 L10 9.8 L-10 9.8 Z");
}

void wave(MotifPen& p) {
    p.fill(BLUE).path("M-10 9.6 L-10 2 C-8 -6 2 -10.4 7.6 -5 C10 -2.6 9 1 6.4 1.4 C4.4 1.6 3 0 4 -2 "
                      "C1 -3 -2 0 -2 4 C-2 6 0 8 3 8.4 L10 8.4 L10 9.6 Z");
    p.fill(WHITE, MotifPen::THIN).path("M-9 0 C-6 -6.4 1 -9.4 6.4 -6.2 C3 -7 -2 -5.6 -4.4 -1.4 C-6 -2 -7.4 -1.4 -9 0 Z");
    p.flat(BLUE_DEEP).path("M-10 7 C-7 5.6 -4.6 7 -3 8.4 L3 8.4 L10 8.4 L10 9.6 L-10 9.6 Z");
    p.glint().circle(7.6, -3.6, 0.7);
}

void flame(MotifPen& p) {
    p.fill(RED).path("M0 -10 C3 -6 8 -3 8 3 C8 7.4 4.4 9.8 0 9.8 C-4.4 9.8 -8 7.4 -8 3 C-8 -1 -5.6 -2.4 -5 -6 "
                     "C-3 -4 -2.6 -2 -2.2 -1 C-1 -4 0 -6.6 0 -10 Z");
    // Each inner flame is smaller and sits lower, with tips at y -10, -4 and 2, so the outer
    // colour stays visible all round.
    p.flat(ORANGE).path("M0.6 -4 C3 -1 5.6 1 5.6 4.4 C5.6 7.4 3 9 0 9 C-3 9 -5.4 7.4 -5.4 4.6 C-5.4 2.4 -4 1 -3.4 -0.6 "
                        "C-2.4 1 -1.6 2 -1.4 2.6 C-0.4 0.6 0.6 -1.6 0.6 -4 Z");
    p.flat(YELLOW).path("M0.4 2 C2 3.6 3.2 4.8 3.2 6.2 C3.2 7.6 1.8 8.4 0 8.4 C-1.8 8.4 -3 7.6 -3 6.2 C-3 5 -1.6 4 0.4 2 Z");
}

void lightning(MotifPen& p) {
    p.fill(YELLOW).poly({{2.6, -10}, {-6.6, 1.4}, {-0.6, 1.4}, {-3, 10}, {7, -2.6}, {0.8, -2.6}, {4.4, -10}});
    // The facet reuses two corners of the bolt, -0.6,1.4 and -3,10, and so stays flush with its
    // edge.
    p.flat(GOLDEN).poly({{-0.6, 1.4}, {-3, 10}, {0.6, 3.4}});
    p.glint().poly({{2.4, -8.4}, {-3.6, -0.6}, {-2.4, -0.6}, {3.2, -8.4}});
}

void atom(MotifPen& p) {
    // Three turns of 60 degrees are enough, as an ellipse turned by 180 degrees falls on itself.
    for (double deg : {0.0, 60.0, 120.0}) p.stroke(1.4, BLUE_DEEP).oval(0, 0, 9.4, 3.4, deg);
    p.fill(RED).circle(0, 0, 2.6);
    p.glint().circle(-0.8, -0.8, 0.8);
    // One electron per orbit, about 9.2 from the centre and so close to the end of an orbit 9.4
    // long. The ends chosen are at 0, 120 and 240 degrees, which spaces them evenly.
    p.fill(YELLOW, MotifPen::THIN).circle(9.2, 0, 1.3).circle(-4.6, 7.9, 1.3).circle(-4.6, -7.9, 1.3);
}

}  // namespace

// Appends to t without checking for names already present. The flame is also listed as fire and
// the lightning as bolt, each pair sharing one function.
void addSkyMotifs(std::vector<MotifEntry>& t) {
    t.insert(t.end(), {{"cloud", false, cloud},           {"snowflake", false, snowflake},           {"moon", true, moon},         {"sun", false, sun},
                       {"shooting_star", true, shootingStar}, {"star", false, star},    {"planet", false, planet},
                       {"galaxy", false, galaxy},         {"rainbow", false, rainbow},  {"mountain", false, mountain},
                       {"wave", true, wave},              {"flame", false, flame},      {"fire", false, flame},
                       {"lightning", false, lightning},   {"bolt", false, lightning},   {"atom", false, atom}});
}

}  // namespace art::symbols::clothing_body
