/*
 * Builds one 400 by 400 background picture as SVG text from a row's key, category, place and
 * variant. The entry point at the end makes a fresh canvas and a random stream seeded from the
 * key, then hands both to a painter for patterns, rooms, outdoor scenes or themed places. That
 * painter tests the place name and stacks small drawing helpers from back to front, so the order
 * of calls decides what covers what. Helpers share the canvas's outline width and opacity; those
 * that change them set them back to 4 and 1. They also share the random stream, so adding or
 * moving one draw shifts the later choices.
 */
#include "BackgroundPainter.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "art/Palette.h"

namespace bggen {

namespace {

using P = art::Palette;
using Points = std::vector<std::pair<double, double>>;

// Used as the half turn in radians for the trigonometry below. Angles grow clockwise on the
// picture because y runs downwards, so an angle of -PI / 2 points up.
constexpr double PI = 3.14159265358979323846;

// Colours mixed from the shared palette, for the things a palette of accents lacks.
const Colour WOOD = mix(P::SUN_DEEP, P::INK, 0.38);
const Colour WOOD_LIGHT = mix(P::SUN_DEEP, P::PAPER, 0.3);
const Colour BARK = mix(P::SUN_DEEP, P::INK, 0.55);
const Colour STONE = mix(P::MUTED, P::PAPER, 0.35);
const Colour STONE_DEEP = P::MUTED;
const Colour NIGHT = mix(P::GRAPE_DEEP, P::INK, 0.55);
const Colour SAND = mix(P::SUN, P::PAPER, 0.55);
const Colour ICE = mix(P::SKY, P::WHITE, 0.6);
const Colour ROAD = mix(P::INK_SOFT, P::MUTED, 0.3);

// White goes in as the second colour and t is handed straight to mix, with no clamping here. The
// default serves callers that do not care about the exact tint.
Colour light(Colour c, double t = 0.45) {
    return mix(c, P::WHITE, t);
}
// The counterpart of light, with ink in place of white. One caller passes a t of 0 for daytime
// grass and 0.35 for night, so the same expression serves both.
Colour dark(Colour c, double t = 0.3) {
    return mix(c, P::INK, t);
}

// Deterministic choices per picture.
class Dice {
public:
    // Folds the key into 64 bits one byte at a time, xor first and then multiply, so the order of
    // the characters matters as well as which ones occur. The unsigned arithmetic wraps by
    // definition. Reading each character as unsigned char makes bytes above 127 enter as 128 to
    // 255 rather than as sign-extended negatives. An empty key leaves the start constant
    // untouched.
    explicit Dice(const std::string& key) {
        state = 1469598103934665603ULL;
        for (unsigned char ch : key) state = (state ^ ch) * 1099511628211ULL;
    }
    // A SplitMix64 step: the state moves on by a fixed odd constant, and a copy of it is scrambled
    // by shifts and multiplications. The stored state is never the scrambled value, so the numbers
    // depend only on the key and on how many were drawn before. The final shift by 11 keeps 53
    // bits, and dividing by 2 to the power 53 gives a value from 0 up to but not including 1.
    double unit() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
    }
    // Stretches one draw linearly over the span from lo to hi. It uses up exactly one step of the
    // stream, even where lo equals hi.
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Truncation gives an index from 0 to n - 1, for example 0.7 * 5 = 3.5, which becomes 3. The
    // modulo keeps the index below n whatever the rounding does. n must be at least 1, since the
    // modulo has no meaning for 0.
    int pick(int n) { return static_cast<int>(unit() * n) % n; }
    template <typename T>
    const T& of(const std::vector<T>& items) {
        // Returns a reference into the list, so the list must not be empty and must outlive the
        // use. Callers that pass a temporary list either copy the colour or use it within the same
        // statement, before the temporary is gone.
        return items[pick(static_cast<int>(items.size()))];
    }

private:
    // The whole memory of the generator. Two objects made from the same key produce the same
    // sequence, and copying one forks the sequence.
    std::uint64_t state;
};

// Day, Sunset and Night follow from the variant number through skyFor, while Dusk and Space are
// asked for by name for particular places. A window pane only tells Night and Sunset apart and
// shows a daytime blue for the others.
enum class Sky { Day, Sunset, Night, Dusk, Space, Storm };

// ---------------------------------------------------------------- outside parts

void sky(Canvas& c, Dice& d, Sky kind, double horizon = 400) {
    // Without an outline the bands below meet as plain areas of colour. The width of 4 set again
    // at the end is what the parts drawn afterwards count on. The callers here paint the full 400
    // high and let hills, ground or floor cover the lower part.
    c.outline(0);
    switch (kind) {
        case Sky::Day:
            c.rect(0, 0, 400, horizon, light(P::SKY, 0.2));
            // A half transparent paler band over the lower 45 percent softens the sky towards the
            // horizon. With a horizon of 400 it starts at 220 and is 180 high.
            c.alpha(0.5).rect(0, horizon * 0.55, 400, horizon * 0.45, light(P::SKY, 0.55));
            c.alpha(1);
            break;
        case Sky::Sunset: {
            const Colour bands[4] = {light(P::GRAPE, 0.2), light(P::BUBBLEGUM, 0.1), light(P::CORAL, 0.2),
                                     light(P::SUN, 0.2)};
            // Four equal bands from top to bottom. Each is one unit taller than its share so that
            // it runs under the next one and no thin gap shows: at a horizon of 400 the second
            // band starts at 100 and ends at 201, while the third starts at 200.
            for (int i = 0; i < 4; ++i) c.rect(0, horizon * i / 4, 400, horizon / 4 + 1, bands[i]);
            break;
        }
        case Sky::Dusk:
            c.rect(0, 0, 400, horizon, light(P::GRAPE, 0.35));
            c.alpha(0.6).rect(0, horizon * 0.6, 400, horizon * 0.4, light(P::BUBBLEGUM, 0.35));
            c.alpha(1);
            break;
        case Sky::Night:
        case Sky::Space:
        case Sky::Storm:
            // Three kinds share one flat fill and differ in its colour. The stars that follow
            // exist only for Night and Space, so those two take numbers from the random stream
            // while the other skies take none.
            c.rect(0, 0, 400, horizon,
                   kind == Sky::Space   ? dark(NIGHT, 0.3)
                   : kind == Sky::Storm ? dark(P::SKY_DEEP, 0.35)
                                        : NIGHT);
            if (kind != Sky::Storm) {
                // Each star uses four draws, for x, y, radius and opacity, so a night sky moves
                // the stream on by 160 and a space sky by 280. Every seventh star, starting with
                // the first, is tinted yellow: 6 of 40 or 10 of 70. Stars keep to the upper 90
                // percent of the sky.
                const int count = kind == Sky::Space ? 70 : 40;
                for (int i = 0; i < count; ++i) {
                    const double x = d.range(0, 400), y = d.range(0, horizon * 0.9);
                    const double r = d.range(0.8, 2.2);
                    c.alpha(d.range(0.6, 1)).circle(x, y, r, i % 7 == 0 ? light(P::SUN, 0.4) : P::WHITE);
                }
                // The loop leaves the opacity of the last star behind, so it has to be put back
                // before anything else is drawn.
                c.alpha(1);
            }
            break;
    }
    c.outline(4);
}

// Three circles from back to front: a faint halo of 1.45 times the radius, the outlined disc, and
// a small highlight up and to the left. With a radius of 28 the halo reaches 40.6, which matters
// when placing it near an edge.
void sun(Canvas& c, double x, double y, double r) {
    c.outline(0).alpha(0.35).circle(x, y, r * 1.45, light(P::SUN, 0.3));
    c.alpha(1).outline(4).circle(x, y, r, P::SUN);
    c.outline(0).alpha(0.6).circle(x - r * 0.35, y - r * 0.35, r * 0.3, P::WHITE);
    c.alpha(1).outline(4);
}

// Built like the sun, with a paler halo. The second, smaller spot takes over the missing outline
// and the half opacity set for the first, so both look alike.
void moon(Canvas& c, double x, double y, double r) {
    c.outline(0).alpha(0.25).circle(x, y, r * 1.5, P::PAPER);
    c.alpha(1).outline(4).circle(x, y, r, light(P::SUN, 0.6));
    c.outline(0).alpha(0.5).circle(x + r * 0.3, y + r * 0.2, r * 0.22, P::PAPER_SHADE);
    c.circle(x - r * 0.3, y + r * 0.35, r * 0.14, P::PAPER_SHADE);
    c.alpha(1).outline(4);
}

// x and y are the centre of the leftmost puff, not of the whole cloud. At scale 1 the shape
// reaches from x - 16 to x + 57, so a cloud near the right edge runs out of the picture.
void cloud(Canvas& c, double x, double y, double s, Colour fill = P::WHITE) {
    c.outline(3.5).blob({{{x, y}, 16 * s},
                         {{x + 20 * s, y - 9 * s}, 20 * s},
                         {{x + 42 * s, y}, 15 * s},
                         {{x + 20 * s, y + 4 * s}, 16 * s}},
                        fill);
    c.outline(4);
}

// Splits the width into n equal slots and shifts each cloud by -10 to 40 within its slot, which
// spreads them without an even rhythm. With n = 3 the slots start at 0, 133.3 and 266.7. An n of 0
// draws nothing.
void clouds(Canvas& c, Dice& d, int n, double top, double bottom, Colour fill = P::WHITE) {
    for (int i = 0; i < n; ++i) {
        const double x = (400.0 / n) * i + d.range(-10, 40);
        cloud(c, x, d.range(top, bottom), d.range(0.7, 1.2), fill);
    }
}

// A wavy band from y (average) down to the bottom.
void hills(Canvas& c, Dice& d, double y, double amplitude, Colour fill, double bottom = 400) {
    // The crest stays between y - amplitude and y, because the sine term is squeezed into 0 to 1
    // and then subtracted. Hills at y = 220 with an amplitude of 30 therefore rise to 190 at most
    // and never dip below 220. The outline starts 10 units outside the left edge and below the
    // bottom, so those sides stay out of sight.
    std::string path = "M-10," + num(bottom + 10) + " L-10," + num(y);
    const int bumps = 3 + d.pick(2);
    const double phase = d.range(0, 2 * PI);
    // Samples the crest at 41 points, from x = -10 to -10 + 40 * 10.5 = 410. Over that span the
    // sine covers bumps half turns, so 3 gives one and a half waves and 4 gives two. The random
    // phase decides where the first crest falls.
    for (int i = 0; i <= 40; ++i) {
        const double x = -10 + i * 10.5;
        const double yy = y - amplitude * (0.5 + 0.5 * std::sin(phase + i * bumps * PI / 40));
        path += " L" + num(x) + "," + num(yy);
    }
    path += " L410," + num(bottom + 10) + " Z";
    c.path(path, fill);
}

// Overhangs the picture by 10 at the sides and 20 at the bottom, so only the top edge of its
// outline is seen. It hides whatever already lies below y, which is why things standing on it come
// later and far things come earlier.
void ground(Canvas& c, double y, Colour fill) {
    c.rect(-10, y, 420, 420 - y, fill);
}

// Draws three or four peaks from left to right, with centres spread evenly from -20 to 420 and
// then shifted by up to 20. The step is 220 for three peaks and about 147 for four. Later peaks
// overlap earlier ones, and the alternating shade keeps neighbours apart. n is never below 3, so
// the division by n - 1 holds.
void mountains(Canvas& c, Dice& d, double base, double height, Colour fill, bool snow) {
    const int n = 3 + d.pick(2);
    for (int i = 0; i < n; ++i) {
        const double cx = -20 + (440.0 / (n - 1)) * i + d.range(-20, 20);
        // w is half the width at the foot, so a peak is 220 to 340 wide in full.
        const double w = d.range(110, 170), h = height * d.range(0.75, 1.1);
        c.polygon({{cx - w, base}, {cx, base - h}, {cx + w, base}}, i % 2 ? fill : dark(fill, 0.12));
        if (snow) {
            // The cap covers the top 30 percent of the height. A straight slope is 0.3 * w wide on
            // each side at that depth, so the two outer corners land exactly on the mountain's
            // edges for any w and h. The three points between them sit a little higher or lower to
            // give a ragged snow line. Raising t lowers the snow line.
            const double t = 0.3;
            c.outline(3).polygon({{cx - w * t, base - h * (1 - t)},
                                  {cx, base - h},
                                  {cx + w * t, base - h * (1 - t)},
                                  {cx + w * t * 0.4, base - h * (1 - t) + 8},
                                  {cx, base - h * (1 - t) - 2},
                                  {cx - w * t * 0.5, base - h * (1 - t) + 9}},
                                 P::WHITE);
            c.outline(4);
        }
    }
}

// base is the ground line and s scales the sizes, so the tree grows upwards from base. The lowest
// crown circle reaches down to base - 36 * s while the trunk rises to base - 50 * s, so the crown
// hides the trunk's cut end. The highest leaf lies at base - 110 * s.
void tree(Canvas& c, double x, double base, double s, Colour leaves) {
    c.rect(x - 7 * s, base - 50 * s, 14 * s, 50 * s, BARK, 3);
    c.blob({{{x, base - 80 * s}, 30 * s},
            {{x - 24 * s, base - 62 * s}, 22 * s},
            {{x + 24 * s, base - 62 * s}, 22 * s},
            {{x, base - 58 * s}, 22 * s}},
           leaves);
    c.outline(0).alpha(0.45).circle(x - 10 * s, base - 92 * s, 9 * s, P::WHITE);
    c.alpha(1).outline(4);
}

void pine(Canvas& c, double x, double base, double s, Colour leaves, bool snow = false) {
    c.rect(x - 6 * s, base - 16 * s, 12 * s, 16 * s, BARK, 2);
    // Three tiers from the bottom up, each 26 * s higher and 8 * s narrower on each side than the
    // one before, so upper tiers overlap lower ones. At scale 1 the first runs from base - 6 to a
    // tip at base - 48 with a half width of 34, and the last tips at base - 100 with a half width
    // of 18.
    for (int i = 0; i < 3; ++i) {
        const double top = base - 40 * s - i * 26 * s, w = (34 - i * 8) * s;
        c.polygon({{x - w, top + 34 * s}, {x, top - 8 * s}, {x + w, top + 34 * s}}, i % 2 ? dark(leaves, 0.1) : leaves);
    }
    // The cap's point is 10 * s above the tip of the top tier, and its foot lies just below that
    // tip, so it wraps the top.
    if (snow) {
        c.outline(3).polygon({{x - 10 * s, base - 96 * s}, {x, base - 110 * s}, {x + 10 * s, base - 96 * s}}, P::WHITE);
        c.outline(4);
    }
}

void palm(Canvas& c, double x, double base, double s, bool flip = false) {
    // The sign alone mirrors the trunk and moves the crown with it, since the crown's centre is
    // worked out from the same lean.
    const double lean = flip ? -20 : 20;
    c.path("M" + num(x - 6 * s) + "," + num(base) + " Q" + num(x + lean * s) + "," + num(base - 60 * s) + " " +
               num(x + lean * 0.6 * s) + "," + num(base - 120 * s) + " L" + num(x + lean * 0.6 * s + 10 * s) + "," +
               num(base - 118 * s) + " Q" + num(x + lean * s + 12 * s) + "," + num(base - 60 * s) + " " +
               num(x + 8 * s) + "," + num(base) + " Z",
           WOOD_LIGHT);
    // The trunk's cut end is 10 * s wide, so adding half of that puts the crown in its middle. At
    // scale 1 without the flip this is x + 12 + 5 = x + 17.
    const double tx = x + lean * 0.6 * s + 5 * s, ty = base - 120 * s;
    for (int i = 0; i < 5; ++i) {
        // The angles run from 1.05 to 1.93 half turns, the upper half of a circle on a canvas
        // where y grows downwards. The extra 18 * s added to the tip makes the outer leaves droop:
        // the first ends about 13 * s below the crown's centre, while the middle one ends about 12
        // * s above it.
        const double a = PI * (1.05 + i * 0.22);
        const double ex = tx + std::cos(a) * 55 * s, ey = ty + std::sin(a) * 30 * s + 18 * s;
        c.path("M" + num(tx) + "," + num(ty) + " Q" + num((tx + ex) / 2) + "," + num(ty - 26 * s) + " " + num(ex) +
                   "," + num(ey) + " Q" + num((tx + ex) / 2) + "," + num(ty - 6 * s) + " " + num(tx) + "," + num(ty) +
                   " Z",
               i % 2 ? P::GRASS : P::GRASS_DEEP);
    }
    c.circle(tx - 5 * s, ty + 6 * s, 6 * s, BARK);
    c.circle(tx + 6 * s, ty + 7 * s, 6 * s, BARK);
}

// Three overlapping circles passed as one shape, with the middle one higher and larger. base is
// roughly where it touches the ground, and callers draw it after the ground so that its foot is
// not cut off.
void bush(Canvas& c, double x, double base, double s, Colour fill) {
    c.outline(3.5).blob(
        {{{x - 14 * s, base - 12 * s}, 14 * s}, {{x, base - 20 * s}, 17 * s}, {{x + 15 * s, base - 12 * s}, 13 * s}},
        fill);
    c.outline(4);
}

// x and y mark the centre of the bloom; the stem hangs 16 below it. Five petals sit 72 degrees
// apart on a circle of radius 5, and the yellow centre goes on last to hide where they meet.
void flower(Canvas& c, double x, double y, Colour petals) {
    c.line(x, y, x, y + 16, 3, P::GRASS_DEEP);
    c.outline(2);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * PI / 5;
        c.circle(x + std::cos(a) * 5, y + std::sin(a) * 5, 4.2, petals);
    }
    c.circle(x, y, 3.4, P::SUN);
    c.outline(4);
}

// top and bottom bound the height of the blooms, not of the stems, which reach 16 further down.
// Each flower takes three numbers from the stream, so changing n shifts everything random drawn
// afterwards.
void flowers(Canvas& c, Dice& d, int n, double top, double bottom) {
    const std::vector<Colour> colours{P::CORAL, P::BUBBLEGUM, P::SUN, P::GRAPE, P::WHITE};
    for (int i = 0; i < n; ++i) flower(c, d.range(10, 390), d.range(top, bottom), d.of(colours));
}

// The two rails are drawn before the pickets and so pass behind them. Pickets are 16 wide and
// repeat every 26, leaving gaps of 10 through which the scene behind shows. The last one starts at
// 396 and is cut by the picture's edge.
void fence(Canvas& c, double base, Colour fill) {
    c.outline(3);
    c.rect(-10, base - 34, 420, 8, fill);
    c.rect(-10, base - 18, 420, 8, fill);
    for (double x = 6; x < 400; x += 26) {
        c.polygon({{x, base}, {x, base - 44}, {x + 8, base - 52}, {x + 16, base - 44}, {x + 16, base}}, fill);
    }
    c.outline(4);
}

// x is the left wall and base the street line. The roof ledge sticks out 4 on both sides. The door
// is drawn after the windows, so it covers a window that reaches into its place.
void building(Canvas& c, Dice& d, double x, double base, double w, double h, Colour wall, bool lit) {
    c.rect(x, base - h, w, h, wall, 3);
    c.rect(x - 4, base - h - 8, w + 8, 10, dark(wall, 0.25), 2);
    c.outline(3);
    const Colour glass = lit ? light(P::SUN, 0.3) : light(P::SKY, 0.45);
    // Rows repeat every 30 from 14 below the roof and stop starting new windows 40 above the
    // street. Columns repeat every 28 and a window must end more than 4 before the right wall: a
    // wall 60 wide fits one column and a wall 70 wide fits two.
    for (double wy = base - h + 14; wy < base - 40; wy += 30) {
        for (double wx = x + 10; wx + 18 < x + w - 4; wx += 28) {
            // One draw per window decides whether it is bright or dim, at odds of 8 to 2. The
            // number of draws therefore grows with the building's size.
            c.rect(wx, wy, 18, 20, d.unit() < 0.8 ? glass : dark(glass, 0.2), 2);
        }
    }
    c.rect(x + w / 2 - 12, base - 34, 24, 34, WOOD, 3);
    c.outline(4);
}

void skyline(Canvas& c, Dice& d, double base, bool lit, double maxH = 150) {
    const std::vector<Colour> walls{light(P::CORAL, 0.35), light(P::SKY, 0.3),  P::PAPER_SHADE,
                                    light(P::GRAPE, 0.4),  light(P::TEAL, 0.4), light(P::SUN, 0.35)};
    double x = -20;
    // Starts left of the picture and goes on until a building would begin past the right edge, so
    // both edges are covered whatever widths come up. Widths of 60 to 95 and gaps of 2 to 10 are
    // random, which means the number of buildings, and with it the number of draws, varies by key.
    while (x < 400) {
        const double w = d.range(60, 95);
        building(c, d, x, base, w, d.range(maxH * 0.55, maxH), d.of(walls), lit);
        x += w + d.range(2, 10);
    }
}

// top is the upper edge of the road surface, and the kerb lies above it, taking 12 more. The
// dashes sit in the middle: for a top of 290 and a height of 80 they run from 327 to 333. They are
// 32 long and repeat every 60.
void road(Canvas& c, double top, double height) {
    c.rect(-10, top - 12, 420, 12, STONE);
    c.rect(-10, top, 420, height, ROAD);
    c.outline(0);
    for (double x = 10; x < 400; x += 60) c.rect(x, top + height / 2 - 3, 32, 6, light(P::SUN, 0.2), 3);
    c.outline(4);
}

void water(Canvas& c, double top, Colour fill, double bottom = 420) {
    c.rect(-10, top, 420, bottom - top, fill);
    c.outline(0).alpha(0.55);
    for (double y = top + 12; y < bottom - 4; y += 18) {
        // The start of each row of ripples is worked out from its height, which staggers the rows
        // without using random numbers. For y = 212 it is 360.4 modulo 50, less 20, giving -9.6;
        // for the next row at 230 it is 21. Rows stop 4 short of the bottom so that no ripple
        // crosses the shore.
        for (double x = std::fmod(y * 1.7, 50.0) - 20; x < 400; x += 70) {
            c.line(x, y, x + 24, y, 3, P::WHITE);
        }
    }
    c.alpha(1).outline(4);
}

// y is the top edge of the hull, 80 wide, and the hull goes 16 below it. The mast and sail rise
// from the same line, so y is roughly where the boat sits on the water.
void boat(Canvas& c, double x, double y, Colour sail) {
    c.path("M" + num(x - 40) + "," + num(y) + " L" + num(x + 40) + "," + num(y) + " L" + num(x + 28) + "," +
               num(y + 16) + " L" + num(x - 28) + "," + num(y + 16) + " Z",
           P::CORAL);
    c.line(x, y, x, y - 60, 4, P::INK);
    c.polygon({{x + 3, y - 58}, {x + 3, y - 6}, {x + 36, y - 6}}, sail);
}

// The opening is a smaller, darker triangle on the same centre and base, so it stays inside the
// tent at any scale.
void tent(Canvas& c, double x, double base, double s, Colour fill) {
    c.polygon({{x - 50 * s, base}, {x, base - 70 * s}, {x + 50 * s, base}}, fill);
    c.polygon({{x - 12 * s, base}, {x, base - 50 * s}, {x + 12 * s, base}}, dark(fill, 0.35));
}

// Two flames of the same shape stand on the logs, the yellow one smaller and drawn last so that it
// lies inside the red one. They rise 42 and 24 from the same foot at base - 8. The size is fixed,
// since there is no scale argument.
void campfire(Canvas& c, double x, double base) {
    c.outline(3);
    c.rect(x - 26, base - 10, 52, 10, WOOD, 4);
    c.path("M" + num(x - 16) + "," + num(base - 8) + " Q" + num(x - 20) + "," + num(base - 30) + " " + num(x) + "," +
               num(base - 50) + " Q" + num(x + 20) + "," + num(base - 30) + " " + num(x + 16) + "," + num(base - 8) +
               " Z",
           P::CORAL);
    c.path("M" + num(x - 8) + "," + num(base - 8) + " Q" + num(x - 10) + "," + num(base - 22) + " " + num(x) + "," +
               num(base - 32) + " Q" + num(x + 10) + "," + num(base - 22) + " " + num(x + 8) + "," + num(base - 8) +
               " Z",
           P::SUN);
    c.outline(4);
}

// Each arm is an upright piece joined to the trunk by a short level piece that overlaps both. On
// the left, the level piece runs from x - 30 * s to x - 6 * s and so reaches 4 * s into the trunk.
void cactus(Canvas& c, double x, double base, double s) {
    const Colour g = P::GRASS_DEEP;
    c.rect(x - 10 * s, base - 80 * s, 20 * s, 80 * s, g, 10 * s);
    c.rect(x - 30 * s, base - 56 * s, 14 * s, 30 * s, g, 7 * s);
    c.rect(x - 30 * s, base - 34 * s, 24 * s, 12 * s, g, 6 * s);
    c.rect(x + 16 * s, base - 66 * s, 14 * s, 34 * s, g, 7 * s);
    c.rect(x + 6 * s, base - 40 * s, 24 * s, 12 * s, g, 6 * s);
}

// The foot is flat on base and slightly off centre, from x - 24 * s to x + 26 * s. One beach scene
// uses a scale of 3 to turn it into a cliff sized boulder.
void rock(Canvas& c, double x, double base, double s, Colour fill = STONE) {
    c.path("M" + num(x - 24 * s) + "," + num(base) + " Q" + num(x - 26 * s) + "," + num(base - 22 * s) + " " +
               num(x - 6 * s) + "," + num(base - 26 * s) + " Q" + num(x + 22 * s) + "," + num(base - 28 * s) + " " +
               num(x + 26 * s) + "," + num(base) + " Z",
           fill);
}

void snowman(Canvas& c, double x, double base) {
    c.circle(x, base - 26, 28, P::WHITE);
    c.circle(x, base - 70, 20, P::WHITE);
    c.circle(x, base - 100, 14, P::WHITE);
    c.outline(0);
    c.circle(x - 5, base - 103, 2.4, P::INK);
    c.circle(x + 5, base - 103, 2.4, P::INK);
    c.polygon({{x, base - 99}, {x + 14, base - 97}, {x, base - 95}}, P::SUN_DEEP);
    // The outline comes back before the scarf so that the scarf is outlined, unlike the eyes and
    // nose. The scarf goes on last because it covers the spot where the head, which ends at base -
    // 86, meets the middle ball.
    c.outline(4);
    c.rect(x - 18, base - 86, 36, 7, P::CORAL, 3);
}

void bench(Canvas& c, double x, double base) {
    c.outline(3);
    c.rect(x - 40, base - 40, 80, 8, WOOD_LIGHT, 2);
    c.rect(x - 40, base - 26, 80, 8, WOOD_LIGHT, 2);
    c.rect(x - 34, base - 18, 6, 18, P::INK_SOFT);
    c.rect(x + 28, base - 18, 6, 18, P::INK_SOFT);
    c.outline(4);
}

void lampPost(Canvas& c, double x, double base, bool lit) {
    c.rect(x - 4, base - 110, 8, 110, P::INK_SOFT, 2);
    // The glow has to come before the lamp head, or its haze would lie over the bulb. By day only
    // the post and a pale head are drawn.
    if (lit) {
        c.outline(0).alpha(0.35).circle(x, base - 118, 26, light(P::SUN, 0.2));
        c.alpha(1).outline(4);
    }
    c.circle(x, base - 118, 11, lit ? P::SUN : P::PAPER);
}

// Parts go on from the outside in: basin, water surface, column, upper bowl. The two jets are
// mirror images around x, drawn last and partly transparent so that the column shows through them.
void fountain(Canvas& c, double x, double base) {
    c.ellipse(x, base - 12, 70, 16, STONE);
    c.ellipse(x, base - 16, 58, 10, light(P::SKY, 0.3));
    c.rect(x - 8, base - 60, 16, 46, STONE, 3);
    c.ellipse(x, base - 60, 30, 8, STONE);
    c.outline(0).alpha(0.7);
    c.path("M" + num(x) + "," + num(base - 64) + " Q" + num(x - 30) + "," + num(base - 100) + " " + num(x - 40) + "," +
               num(base - 30) + " L" + num(x - 34) + "," + num(base - 30) + " Q" + num(x - 24) + "," + num(base - 86) +
               " " + num(x) + "," + num(base - 64) + " Z",
           light(P::SKY, 0.4));
    c.path("M" + num(x) + "," + num(base - 64) + " Q" + num(x + 30) + "," + num(base - 100) + " " + num(x + 40) + "," +
               num(base - 30) + " L" + num(x + 34) + "," + num(base - 30) + " Q" + num(x + 24) + "," + num(base - 86) +
               " " + num(x) + "," + num(base - 64) + " Z",
           light(P::SKY, 0.4));
    c.alpha(1).outline(4);
}

// Every size is a share of w, so one number scales the house. For w = 130 the walls are 91 high
// and the roof's ridge is at base - 149.5. x is the left wall, and the roof sticks out 10 beyond
// it on both sides.
void house(Canvas& c, double x, double base, double w, Colour wall, Colour roof) {
    c.rect(x, base - w * 0.7, w, w * 0.7, wall, 3);
    c.polygon({{x - 10, base - w * 0.7}, {x + w / 2, base - w * 1.15}, {x + w + 10, base - w * 0.7}}, roof);
    c.outline(3);
    c.rect(x + w * 0.12, base - w * 0.55, w * 0.24, w * 0.22, light(P::SKY, 0.45), 2);
    c.rect(x + w * 0.6, base - w * 0.42, w * 0.24, w * 0.42, WOOD, 3);
    c.outline(4);
}

void barn(Canvas& c, double x, double base, double w) {
    c.rect(x, base - w * 0.75, w, w * 0.75, P::CORAL_DEEP, 3);
    c.polygon({{x - 8, base - w * 0.75},
               {x + w * 0.2, base - w * 1.05},
               {x + w * 0.8, base - w * 1.05},
               {x + w + 8, base - w * 0.75}},
              dark(P::CORAL_DEEP, 0.2));
    c.outline(3);
    c.rect(x + w * 0.3, base - w * 0.5, w * 0.4, w * 0.5, P::WHITE, 2);
    // The two lines join opposite corners of the white door, whose corners are at 0.3 and 0.7 of
    // the width and 0.5 of the width high. Changing the door's size means changing both lines too.
    c.line(x + w * 0.3, base - w * 0.5, x + w * 0.7, base, 3, P::INK);
    c.line(x + w * 0.7, base - w * 0.5, x + w * 0.3, base, 3, P::INK);
    c.rect(x + w * 0.4, base - w * 0.9, w * 0.2, w * 0.14, P::WHITE, 2);
    c.outline(4);
}

void fieldRows(Canvas& c, double top, Colour soil, Colour crop) {
    ground(c, top, soil);
    c.outline(0);
    for (int i = 0; i < 7; ++i) {
        // The square term makes the gaps between rows grow towards the viewer, and the thickness
        // grows with them, which suggests depth. The offsets from top are 10, 21.2, 38.8 and so on
        // up to 173.2. With a top of 240 the last row starts at 413.2, below the picture.
        const double y = top + 10 + i * i * 3.2 + i * 8;
        c.rect(-10, y, 420, 4 + i * 1.2, crop);
    }
    c.outline(4);
}

void cornStalk(Canvas& c, double x, double base, double s) {
    c.line(x, base, x, base - 90 * s, 5 * s, P::GRASS_DEEP);
    c.outline(3);
    // The lower case q makes these points relative to the last one. The left leaf goes 34 * s out
    // and up, then 34 * s back but only 26 * s down, so it ends 8 * s above where it left the
    // stalk. Closing the path joins the two along the stalk.
    c.path("M" + num(x) + "," + num(base - 40 * s) + " q" + num(-30 * s) + "," + num(-10 * s) + " " + num(-34 * s) +
               "," + num(-34 * s) + " q" + num(20 * s) + "," + num(10 * s) + " " + num(34 * s) + "," + num(26 * s) +
               " Z",
           P::GRASS);
    c.path("M" + num(x) + "," + num(base - 60 * s) + " q" + num(30 * s) + "," + num(-10 * s) + " " + num(34 * s) + "," +
               num(-34 * s) + " q" + num(-20 * s) + "," + num(10 * s) + " " + num(-34 * s) + "," + num(26 * s) + " Z",
           P::GRASS);
    c.ellipse(x + 6 * s, base - 70 * s, 6 * s, 14 * s, P::SUN);
    c.outline(4);
}

void dunes(Canvas& c, Dice& d, double y) {
    // The far ridge is painted first and the nearer one over it. For y = 250 their crests move
    // between 204 and 230 and between 260 and 280, so a strip of the far one stays visible.
    hills(c, d, y - 20, 26, mix(SAND, P::SUN_DEEP, 0.25));
    hills(c, d, y + 30, 20, SAND);
}

// x is the left foot rather than the centre. The top is inset by 12 percent on both sides, and the
// two darker bands are inset a little further than the slope at their height so that they stay on
// the rock.
void mesa(Canvas& c, double x, double base, double w, double h, Colour fill) {
    c.path("M" + num(x) + "," + num(base) + " L" + num(x + w * 0.12) + "," + num(base - h) + " L" + num(x + w * 0.88) +
               "," + num(base - h) + " L" + num(x + w) + "," + num(base) + " Z",
           fill);
    c.outline(0).alpha(0.35).rect(x + w * 0.1, base - h * 0.6, w * 0.8, 6, dark(fill, 0.25));
    c.rect(x + w * 0.06, base - h * 0.3, w * 0.88, 6, dark(fill, 0.25));
    c.alpha(1).outline(4);
}

// The legs lean inwards from 50 to 34 beside the centre, and the top bar is drawn over their ends.
// The ropes end at base - 40, under the seat, which is drawn last.
void swing(Canvas& c, double x, double base) {
    c.outline(3);
    c.line(x - 50, base, x - 34, base - 110, 6, P::CORAL_DEEP);
    c.line(x + 50, base, x + 34, base - 110, 6, P::CORAL_DEEP);
    c.rect(x - 40, base - 116, 80, 8, P::CORAL, 3);
    c.line(x - 10, base - 110, x - 10, base - 40, 2, P::INK);
    c.line(x + 10, base - 110, x + 10, base - 40, 2, P::INK);
    c.rect(x - 16, base - 42, 32, 7, P::SUN, 2);
    c.outline(4);
}

void slide(Canvas& c, double x, double base) {
    c.outline(3);
    c.rect(x - 4, base - 100, 8, 100, P::SKY_DEEP);
    c.rect(x + 30, base - 100, 8, 100, P::SKY_DEEP);
    c.rect(x - 8, base - 104, 50, 10, P::SKY, 3);
    // The chute leaves from the platform and comes down to the right, ending 110 beyond x. x is
    // the ladder, not the middle of the whole thing, so leave room on that side.
    c.path("M" + num(x + 38) + "," + num(base - 100) + " Q" + num(x + 70) + "," + num(base - 80) + " " + num(x + 110) +
               "," + num(base - 4) + " L" + num(x + 96) + "," + num(base) + " Q" + num(x + 60) + "," + num(base - 70) +
               " " + num(x + 34) + "," + num(base - 88) + " Z",
           P::SUN);
    c.outline(4);
}

// ---------------------------------------------------------------- inside parts

enum class WallPattern { Plain, Stripes, Dots, Diamonds, Panels, Bricks, Tiles };
// Picked by the painters and turned into marks by floorArea. The kinds differ only in the marks;
// the base area and the skirting board are common to them.
enum class Floor { Wood, Checks, Carpet, Tiles, Stone };

// Covers the picture from the top to floorY. Some patterns run past floorY: the last row of tiles
// over a floor at 290 starts at 270 and ends at 298.5, and the last bricks end at 310. Call
// floorArea after this one, since it paints over the overrun, and put furniture after both.
void wall(Canvas& c, double floorY, Colour fill, WallPattern pattern) {
    c.outline(0);
    c.rect(0, 0, 400, floorY, fill);
    const Colour accent = dark(fill, 0.08);
    switch (pattern) {
        case WallPattern::Plain:
            break;
        case WallPattern::Stripes:
            for (double x = 0; x < 400; x += 40) c.rect(x, 0, 20, floorY, accent);
            break;
        case WallPattern::Dots:
            // Rows are 32 apart and start at 16, so the remainder by 64 switches between 16 and
            // 48. That sets the first dot at 16 or at 32 and shifts every second row by half a
            // gap.
            for (double y = 16; y < floorY; y += 32)
                for (double x = std::fmod(y, 64.0) < 20 ? 16 : 32; x < 400; x += 32) c.circle(x, y, 4, accent);
            break;
        case WallPattern::Diamonds:
            // Each diamond is 20 wide and 40 high, and the rows are 40 apart, so diamonds in one
            // column touch tip to tip while columns keep a gap of 20.
            for (double y = 0; y < floorY; y += 40)
                for (double x = 0; x < 420; x += 40)
                    c.polygon({{x, y}, {x + 10, y + 20}, {x, y + 40}, {x - 10, y + 20}}, accent);
            break;
        case WallPattern::Panels:
            // A darker strip covers the lowest 110 of the wall and carries raised panels. The
            // panels are 50 wide and repeat every 66 from 12, so six fit and the last ends at 392.
            // They get a thin outline, which is switched off again afterwards.
            c.rect(0, floorY - 110, 400, 110, dark(fill, 0.12));
            c.outline(3);
            for (double x = 12; x < 400; x += 66) c.rect(x, floorY - 96, 50, 80, dark(fill, 0.06), 4);
            c.outline(0);
            break;
        case WallPattern::Bricks:
            // Odd rows begin half a brick further left, at -24 with a repeat of 48, to give a
            // running bond. A brick is 44 by 20 inside a cell of 48 by 24, so the wall colour
            // shows as joints 4 wide.
            for (int row = 0; row * 24 < floorY; ++row)
                for (double x = row % 2 ? -24 : 0, y = row * 24.0; x < 400; x += 48)
                    c.rect(x + 2, y + 2, 44, 20, accent, 3);
            break;
        case WallPattern::Tiles:
            for (double y = 0; y < floorY; y += 30)
                for (double x = 0; x < 400; x += 30) c.rect(x + 1.5, y + 1.5, 27, 27, accent, 3);
            break;
    }
    c.outline(4);
}

// Fills from floorY down past the bottom edge, then adds marks in a slightly darker shade. The
// skirting board comes last, from floorY - 10 to floorY + 2, and hides the ragged lower edge of
// the wall pattern. It would also cut across anything standing at the wall, so furniture belongs
// after this call.
void floorArea(Canvas& c, double floorY, Colour fill, Floor kind) {
    c.rect(-10, floorY, 420, 420 - floorY, fill);
    c.outline(0);
    const Colour line = dark(fill, 0.15);
    switch (kind) {
        case Floor::Wood:
            for (double y = floorY + 14; y < 400; y += 22) c.rect(-10, y, 420, 3, line);
            // The row counter is a double only because both loop variables share one declaration;
            // it is cast to int for the odd or even test. The short upright lines mark plank ends,
            // and moving them between 30 and 80 keeps them from lining up in neighbouring rows.
            for (double y = floorY, i = 0; y < 400; y += 22, ++i)
                for (double x = static_cast<int>(i) % 2 ? 30 : 80; x < 400; x += 110) c.rect(x, y, 3, 22, line);
            break;
        case Floor::Checks:
            // Each row draws only the darker squares, starting at 0 or at 30, and lets the base
            // colour serve as the other ones.
            for (double y = floorY, i = 0; y < 400; y += 30, ++i)
                for (double x = static_cast<int>(i) % 2 ? 0 : 30; x < 400; x += 60) c.rect(x, y, 30, 30, line);
            break;
        case Floor::Carpet:
            c.alpha(0.4);
            // Rows are 26 apart, so the remainder by 52 switches halves with each row. For a floor
            // at 290 the first row, at 308, leaves 48 and starts at 36, and the next, at 334,
            // leaves 22 and starts at 10.
            for (double y = floorY + 18; y < 400; y += 26)
                for (double x = std::fmod(y, 52.0) < 26 ? 10 : 36; x < 400; x += 52) c.circle(x, y, 3, line);
            c.alpha(1);
            break;
        case Floor::Tiles:
            for (double y = floorY + 24; y < 400; y += 26) c.rect(-10, y, 420, 2.5, line);
            for (double x = 20; x < 400; x += 48) c.rect(x, floorY, 2.5, 420 - floorY, line);
            break;
        case Floor::Stone:
            // The slabs are 56 by 24 in cells of 62 by 28, so the floor colour shows between them.
            // Every second row is shifted by 30 to break up the upright joints.
            for (double y = floorY + 4, i = 0; y < 400; y += 28, ++i)
                for (double x = static_cast<int>(i) % 2 ? -20 : 10; x < 400; x += 62) c.rect(x, y, 56, 24, line, 8);
            break;
    }
    c.outline(4);
    c.rect(-10, floorY - 10, 420, 12, dark(fill, 0.25));
}

// x, y, w and h describe the glass; the frame adds 6 around it, the sill 12 at each side, and the
// curtains reach 20 beyond. The layers run from frame to glass, view, glare, bars, sill and
// curtains. Night takes 12 random numbers for its stars and curtains take one more, so variants of
// one room drift apart in their later choices too.
void window(Canvas& c, Dice& d, double x, double y, double w, double h, Sky outside, bool curtains) {
    c.rect(x - 6, y - 6, w + 12, h + 12, P::PAPER, 4);
    Colour glass = outside == Sky::Night ? NIGHT : outside == Sky::Sunset ? light(P::CORAL, 0.4) : light(P::SKY, 0.25);
    c.rect(x, y, w, h, glass, 2);
    c.outline(0);
    if (outside == Sky::Night) {
        // Stars keep 8 away from the edges of the glass, which needs w and h above 16.
        for (int i = 0; i < 6; ++i) c.circle(x + d.range(8, w - 8), y + d.range(8, h - 8), 1.8, P::WHITE);
    } else {
        c.alpha(0.9).circle(x + w * 0.3, y + h * 0.4, 9, P::WHITE);
        c.circle(x + w * 0.3 + 12, y + h * 0.4 - 3, 11, P::WHITE);
        c.alpha(1);
    }
    // A slanted, see-through strip that reads as a reflection. It lies over the stars or cloud but
    // under the bars, which are drawn after it.
    c.alpha(0.45).polygon({{x + 8, y + h - 8}, {x + w * 0.45, y + 8}, {x + w * 0.6, y + 8}, {x + 22, y + h - 8}},
                          P::WHITE);
    c.alpha(1).outline(4);
    c.line(x + w / 2, y, x + w / 2, y + h, 4, P::INK);
    c.line(x, y + h / 2, x + w, y + h / 2, 4, P::INK);
    c.rect(x - 12, y + h + 4, w + 24, 10, P::PAPER_SHADE, 3);
    if (curtains) {
        // Held as a copy because the list it comes from ends with this statement. One draw serves
        // both curtains, so they match.
        const Colour cloth = d.of(std::vector<Colour>{P::CORAL, P::GRAPE, P::TEAL, P::BUBBLEGUM, P::SUN});
        c.path("M" + num(x - 20) + "," + num(y - 14) + " L" + num(x + 14) + "," + num(y - 14) + " Q" + num(x + 4) +
                   "," + num(y + h * 0.5) + " " + num(x + 16) + "," + num(y + h + 10) + " L" + num(x - 20) + "," +
                   num(y + h + 10) + " Z",
               cloth);
        c.path("M" + num(x + w + 20) + "," + num(y - 14) + " L" + num(x + w - 14) + "," + num(y - 14) + " Q" +
                   num(x + w - 4) + "," + num(y + h * 0.5) + " " + num(x + w - 16) + "," + num(y + h + 10) + " L" +
                   num(x + w + 20) + "," + num(y + h + 10) + " Z",
               cloth);
        c.rect(x - 26, y - 20, w + 52, 8, WOOD, 4);
    }
}

// x and y are the outer corner, and the picture inside is inset by 6. The hill and sun are placed
// by shares of w and h, so they fit frames of different shapes.
void frame(Canvas& c, double x, double y, double w, double h, Colour art) {
    c.rect(x, y, w, h, WOOD_LIGHT, 3);
    c.rect(x + 6, y + 6, w - 12, h - 12, light(P::SKY, 0.4));
    c.outline(0);
    c.polygon({{x + 6, y + h - 6}, {x + w * 0.4, y + h * 0.4}, {x + w * 0.65, y + h - 6}}, art);
    c.circle(x + w * 0.72, y + h * 0.32, 5, P::SUN);
    c.outline(4);
}

// Stands books of random width and height side by side on the line base. A new one starts only
// while more than 8 of the width is left, so a wide last book may stick out by almost 4. Each book
// takes three draws, and since widths vary, so does the total. A w of 8 or less draws none.
void books(Canvas& c, Dice& d, double x, double base, double w) {
    const std::vector<Colour> colours{P::CORAL, P::SKY, P::GRASS, P::SUN, P::GRAPE, P::TEAL, P::BUBBLEGUM};
    c.outline(2.5);
    double bx = x;
    while (bx < x + w - 8) {
        const double bw = d.range(7, 12), bh = d.range(22, 32);
        c.rect(bx, base - bh, bw, bh, d.of(colours), 1.5);
        bx += bw + 1;
    }
    c.outline(4);
}

// y is the top of the board, and the books' feet are on it. The board is drawn second so that its
// outline closes off the lower ends.
void shelf(Canvas& c, Dice& d, double x, double y, double w) {
    books(c, d, x + 6, y, w - 12);
    c.rect(x, y, w, 8, WOOD, 2);
}

void bookcase(Canvas& c, Dice& d, double x, double floorY, double w, double h) {
    c.rect(x, floorY - h, w, h, WOOD, 4);
    // Compartments repeat every 44 from the top. Each has a dark back 38 high, and books are at
    // most 32 high, so they fit with some air above. A case 230 high gets five boards, the lowest
    // 10 above the floor.
    for (double y = floorY - h + 44; y < floorY; y += 44) {
        c.rect(x + 6, y - 38, w - 12, 38, dark(WOOD, 0.3));
        books(c, d, x + 8, y, w - 16);
        c.rect(x + 4, y, w - 8, 6, WOOD_LIGHT, 2);
    }
}

void rug(Canvas& c, double cx, double y, double w, Colour fill) {
    c.ellipse(cx, y, w / 2, 18, fill);
    c.outline(0).ellipse(cx, y, w / 2 - 12, 10, light(fill, 0.3));
    c.outline(4);
}

// The top surface lies 68 above floorY, which is the height to use for things put on it. Callers
// add 30 to 60 to floorY to move a table towards the viewer, and its top moves down by as much.
void table(Canvas& c, double x, double floorY, double w, Colour top) {
    c.rect(x + 8, floorY - 60, 8, 60, WOOD);
    c.rect(x + w - 16, floorY - 60, 8, 60, WOOD);
    c.rect(x, floorY - 68, w, 12, top, 3);
}

void chair(Canvas& c, double x, double floorY, Colour fill) {
    c.rect(x, floorY - 90, 8, 90, fill, 2);
    c.rect(x, floorY - 44, 38, 8, fill, 2);
    c.rect(x + 30, floorY - 44, 8, 44, fill, 2);
}

// The back is drawn first, then the arms, then the paler seat between them, so the seat covers the
// lower edge of the back. The arms reach 10 beyond x and x + w.
void sofa(Canvas& c, double x, double floorY, double w, Colour fill) {
    c.rect(x, floorY - 80, w, 50, fill, 14);
    c.rect(x - 10, floorY - 54, 30, 48, dark(fill, 0.12), 10);
    c.rect(x + w - 20, floorY - 54, 30, 48, dark(fill, 0.12), 10);
    c.rect(x + 18, floorY - 40, w - 36, 28, light(fill, 0.15), 8);
    c.rect(x + 4, floorY - 10, 8, 10, WOOD);
    c.rect(x + w - 12, floorY - 10, 8, 10, WOOD);
}

// floorY is simply the surface it stands on. The bedroom passes the top of its bedside table
// instead of the floor. The total height is 156 and cannot be scaled.
void lamp(Canvas& c, double x, double floorY, Colour shade) {
    c.rect(x - 3, floorY - 120, 6, 112, P::INK_SOFT);
    c.ellipse(x, floorY - 6, 18, 6, P::INK_SOFT);
    c.polygon({{x - 24, floorY - 120}, {x - 14, floorY - 156}, {x + 14, floorY - 156}, {x + 24, floorY - 120}}, shade);
}

void plant(Canvas& c, double x, double floorY, double s) {
    c.polygon(
        {{x - 18 * s, floorY - 40 * s}, {x + 18 * s, floorY - 40 * s}, {x + 13 * s, floorY}, {x - 13 * s, floorY}},
        P::CORAL_DEEP);
    // Five leaves fan out from the rim of the pot. The middle one reaches 90 * s above the floor,
    // its neighbours 74 * s and the outer two 58 * s. For i = -1 the remainder by 2 is -1, which
    // still counts as true, so both sides get the same greens.
    for (int i = -2; i <= 2; ++i) {
        const double ex = x + i * 16 * s, ey = floorY - 90 * s + std::abs(i) * 16 * s;
        c.outline(3).path("M" + num(x) + "," + num(floorY - 40 * s) + " Q" + num(ex - 12 * s) + "," +
                              num((ey + floorY - 40 * s) / 2) + " " + num(ex) + "," + num(ey) + " Q" +
                              num(ex + 12 * s) + "," + num((ey + floorY - 40 * s) / 2) + " " + num(x) + "," +
                              num(floorY - 40 * s) + " Z",
                          i % 2 ? P::GRASS_DEEP : P::GRASS);
    }
    c.outline(4);
}

// h is the height of the front; the worktop adds 10 above it and 6 at each side, so things on a
// counter stand at floorY - h - 10. Door panels are h - 30 high, which needs an h above 30.
void counter(Canvas& c, double x, double floorY, double w, double h, Colour front, Colour top) {
    c.rect(x, floorY - h, w, h, front, 3);
    c.outline(3);
    // A panel is drawn only if it fits whole before the right edge. For a width of 250 the panels
    // start at 8, 56, 104, 152 and 200, and the sixth would end at 288 and is left out.
    for (double cx = x + 8; cx + 40 < x + w; cx += 48) c.rect(cx, floorY - h + 22, 40, h - 30, light(front, 0.12), 4);
    c.outline(4);
    c.rect(x - 6, floorY - h - 10, w + 12, 12, top, 3);
}

void cabinets(Canvas& c, double x, double y, double w, Colour fill) {
    // Draws as many whole units of 50 as fit, one every 54. The extra 1 allows for a width that is
    // just reached. A width of 108 gives two, since a third would end at 158.
    for (double cx = x; cx + 50 <= x + w + 1; cx += 54) {
        c.rect(cx, y, 50, 56, fill, 4);
        c.outline(0).circle(cx + 40, y + 44, 3, P::INK);
        c.outline(4);
    }
}

// Fixed at 70 wide and 190 high with x at the left. The door line at 120 above the floor separates
// the two handles, which lie on its two sides.
void fridge(Canvas& c, double x, double floorY) {
    c.rect(x, floorY - 190, 70, 190, P::WHITE, 8);
    c.line(x, floorY - 120, x + 70, floorY - 120, 4, P::INK);
    c.rect(x + 54, floorY - 160, 6, 28, P::MUTED, 3);
    c.rect(x + 54, floorY - 104, 6, 40, P::MUTED, 3);
    c.outline(2).rect(x + 14, floorY - 176, 14, 14, P::CORAL, 2);
    c.rect(x + 30, floorY - 168, 12, 12, P::SUN, 2);
    c.outline(4);
}

// The cooking surface is at floorY - 98, and the pan over the left half reaches 30 above that. In
// the kitchen it is painted after the counter, so it looks built in.
void stove(Canvas& c, double x, double floorY) {
    c.rect(x, floorY - 90, 80, 90, P::PAPER, 4);
    c.rect(x + 10, floorY - 64, 60, 44, dark(P::PAPER, 0.4), 4);
    c.rect(x - 4, floorY - 98, 88, 10, P::INK_SOFT, 3);
    c.outline(0);
    for (int i = 0; i < 4; ++i) c.circle(x + 14 + i * 17, floorY - 80, 4, P::INK);
    c.outline(4);
    c.ellipse(x + 24, floorY - 104, 20, 6, P::INK_SOFT);
    c.rect(x + 8, floorY - 128, 32, 24, P::CORAL, 5);
}

void chalkboard(Canvas& c, double x, double y, double w, double h) {
    c.rect(x - 8, y - 8, w + 16, h + 16, WOOD_LIGHT, 4);
    c.rect(x, y, w, h, dark(P::GRASS_DEEP, 0.45), 2);
    c.outline(0).alpha(0.85);
    c.polyline({{x + 20, y + 30}, {x + 40, y + 20}, {x + 60, y + 34}, {x + 80, y + 22}}, 3, P::WHITE);
    c.polyline({{x + 24, y + 60}, {x + 120, y + 60}}, 3, P::WHITE);
    c.polyline({{x + 24, y + 80}, {x + 90, y + 80}}, 3, P::WHITE);
    c.circle(x + w - 40, y + h / 2, 18, dark(P::GRASS_DEEP, 0.45));
    // The fill matches the board, so what stands out is the ring of the outline, like a circle
    // drawn in chalk.
    c.alpha(1).outline(3).circle(x + w - 40, y + h / 2, 18, dark(P::GRASS_DEEP, 0.45));
    c.outline(4);
}

void desk(Canvas& c, double x, double floorY, Colour top) {
    c.rect(x + 6, floorY - 46, 6, 46, P::INK_SOFT);
    c.rect(x + 58, floorY - 46, 6, 46, P::INK_SOFT);
    c.rect(x, floorY - 54, 70, 10, top, 3);
}

// Two high seats face each other across a table. The table top begins 30 from x and the seats are
// 24 wide, so a gap of 6 stays at each side for any w.
void booth(Canvas& c, double x, double floorY, double w, Colour seat) {
    c.rect(x, floorY - 120, 24, 120, seat, 10);
    c.rect(x + w - 24, floorY - 120, 24, 120, seat, 10);
    c.rect(x + 30, floorY - 80, w - 60, 12, P::WHITE, 4);
    c.rect(x + w / 2 - 5, floorY - 70, 10, 70, P::MUTED);
}

void menuBoard(Canvas& c, double x, double y, double w, Colour fill) {
    c.rect(x, y, w, 70, fill, 8);
    c.outline(0);
    for (int i = 0; i < 3; ++i) {
        c.rect(x + 12, y + 14 + i * 18, w * 0.55, 6, P::WHITE, 3);
        c.rect(x + w - 34, y + 14 + i * 18, 22, 6, P::SUN, 3);
    }
    c.outline(4);
}

void cake(Canvas& c, double x, double base, Colour frosting) {
    c.outline(2.5);
    c.rect(x - 14, base - 18, 28, 18, P::PAPER, 3);
    c.rect(x - 15, base - 22, 30, 8, frosting, 4);
    c.circle(x, base - 26, 3.5, P::CORAL);
    c.outline(4);
}

void displayCase(Canvas& c, double x, double floorY, double w) {
    c.rect(x, floorY - 60, w, 60, WOOD_LIGHT, 4);
    c.rect(x, floorY - 130, w, 70, light(P::SKY, 0.6), 4);
    const Colour frostings[4] = {P::BUBBLEGUM, P::SUN, P::GRAPE, P::TEAL};
    // Cakes stand every 40 on the line where the glass meets the wooden base, as long as i * 40 +
    // 30 is less than w. A case 200 wide holds five, and the fifth repeats the first frosting.
    // They come before the glare so that they look as if they were behind glass.
    for (int i = 0; i * 40 + 30 < w; ++i) cake(c, x + 24 + i * 40, floorY - 70, frostings[i % 4]);
    c.outline(0).alpha(0.5).polygon(
        {{x + 10, floorY - 70}, {x + 40, floorY - 124}, {x + 56, floorY - 124}, {x + 26, floorY - 70}}, P::WHITE);
    c.alpha(1).outline(4);
}

void hoop(Canvas& c, double x, double y) {
    c.rect(x - 40, y - 50, 80, 56, P::WHITE, 4);
    c.outline(3).rect(x - 18, y - 26, 36, 26, P::WHITE, 2);
    c.outline(4).ellipse(x, y + 10, 26, 6, P::CORAL);
    c.outline(2);
    // The strings are spaced 10 apart at the ring and 7 apart at the lower end, so the net narrows
    // downwards.
    for (int i = -2; i <= 2; ++i) c.line(x + i * 10, y + 14, x + i * 7, y + 44, 2, P::WHITE);
    c.outline(4);
}

void easel(Canvas& c, double x, double floorY) {
    c.line(x - 40, floorY, x, floorY - 190, 8, WOOD);
    c.line(x + 40, floorY, x, floorY - 190, 8, WOOD);
    c.rect(x - 56, floorY - 170, 112, 90, P::WHITE, 3);
    c.outline(0);
    c.circle(x - 20, floorY - 130, 18, P::SKY);
    c.circle(x + 16, floorY - 120, 22, P::SUN);
    c.rect(x - 40, floorY - 104, 76, 10, P::GRASS, 4);
    c.outline(4);
    c.rect(x - 62, floorY - 80, 124, 8, WOOD_LIGHT, 3);
}

void piano(Canvas& c, double x, double floorY) {
    c.rect(x, floorY - 150, 150, 110, dark(P::GRAPE_DEEP, 0.5), 8);
    c.rect(x - 6, floorY - 60, 162, 20, P::WHITE, 3);
    c.outline(0);
    // Eleven dark keys, 7 wide and 14 apart, hang from the top edge of the white keyboard. Their
    // outline is off so that they do not run together.
    for (double k = x + 6; k < x + 150; k += 14) c.rect(k, floorY - 60, 7, 11, P::INK);
    c.outline(4);
    c.rect(x + 8, floorY - 40, 10, 40, dark(P::GRAPE_DEEP, 0.5));
    c.rect(x + 132, floorY - 40, 10, 40, dark(P::GRAPE_DEEP, 0.5));
}

// x is the left rim, and the tub is 170 wide with rounded lower corners. The foam is six
// overlapping circles just above the rim, where odd ones sit 8 higher to give a bumpy edge.
void tub(Canvas& c, double x, double floorY) {
    c.path("M" + num(x) + "," + num(floorY - 80) + " L" + num(x + 170) + "," + num(floorY - 80) + " Q" + num(x + 170) +
               "," + num(floorY - 10) + " " + num(x + 120) + "," + num(floorY - 10) + " L" + num(x + 50) + "," +
               num(floorY - 10) + " Q" + num(x) + "," + num(floorY - 10) + " " + num(x) + "," + num(floorY - 80) + " Z",
           P::WHITE);
    c.outline(3);
    for (int i = 0; i < 6; ++i) c.circle(x + 30 + i * 22, floorY - 86 - (i % 2) * 8, 10, light(P::SKY, 0.7));
    c.outline(4);
    c.rect(x + 150, floorY - 130, 8, 50, P::MUTED, 3);
}

// The body is a single outline with a step at the right, so the controls stick out 10 further than
// the screen part. The screen, buttons and sign are placed by fixed offsets and have to move along
// if this outline changes.
void arcade(Canvas& c, double x, double floorY, Colour body) {
    c.path("M" + num(x) + "," + num(floorY) + " L" + num(x) + "," + num(floorY - 190) + " L" + num(x + 70) + "," +
               num(floorY - 190) + " L" + num(x + 70) + "," + num(floorY - 120) + " L" + num(x + 80) + "," +
               num(floorY - 96) + " L" + num(x + 80) + "," + num(floorY) + " Z",
           body);
    c.rect(x + 8, floorY - 172, 54, 48, dark(NIGHT, 0.2), 4);
    c.outline(0);
    c.rect(x + 18, floorY - 158, 10, 10, P::SUN);
    c.rect(x + 36, floorY - 146, 14, 8, P::TEAL);
    c.outline(3);
    c.circle(x + 26, floorY - 104, 6, P::CORAL);
    c.circle(x + 48, floorY - 104, 6, P::SUN);
    c.outline(4);
    c.rect(x + 6, floorY - 188, 58, 12, P::SUN, 3);
}

void computer(Canvas& c, double x, double floorY) {
    // The desk is an ordinary table 150 wide, so its top is at floorY - 68. The monitor's stand
    // ends at that height, and the numbers that follow depend on the table keeping it.
    table(c, x, floorY, 150, WOOD_LIGHT);
    c.rect(x + 40, floorY - 132, 70, 52, P::INK_SOFT, 6);
    c.rect(x + 46, floorY - 126, 58, 40, light(P::SKY, 0.3), 3);
    c.rect(x + 68, floorY - 80, 14, 12, P::INK_SOFT);
    c.ellipse(x + 130, floorY - 74, 10, 5, P::CORAL);
}

// An arch 140 wide with a smaller dark arch inside it for the mouth. The glow lies near the foot
// of that mouth and is drawn last, or the dark fill would hide it.
void oven(Canvas& c, double x, double floorY) {
    c.path("M" + num(x) + "," + num(floorY) + " L" + num(x) + "," + num(floorY - 110) + " Q" + num(x + 70) + "," +
               num(floorY - 190) + " " + num(x + 140) + "," + num(floorY - 110) + " L" + num(x + 140) + "," +
               num(floorY) + " Z",
           mix(P::CORAL_DEEP, STONE, 0.4));
    c.path("M" + num(x + 35) + "," + num(floorY - 40) + " L" + num(x + 35) + "," + num(floorY - 90) + " Q" +
               num(x + 70) + "," + num(floorY - 126) + " " + num(x + 105) + "," + num(floorY - 90) + " L" +
               num(x + 105) + "," + num(floorY - 40) + " Z",
           NIGHT);
    c.outline(0).alpha(0.9).ellipse(x + 70, floorY - 52, 26, 10, P::SUN);
    c.alpha(1).outline(4);
}

void beams(Canvas& c, Colour wood) {
    // Two triangles fill the upper corners and make the flat wall look like the inside of a
    // pitched roof. This belongs after the wall and before anything hanging in front of it.
    c.polygon({{-10, 0}, {150, 0}, {-10, 140}}, wood);
    c.polygon({{410, 0}, {250, 0}, {410, 140}}, wood);
    c.rect(-10, 40, 420, 14, dark(wood, 0.1), 2);
}

void gear(Canvas& c, double x, double y, double r, Colour fill) {
    Points pts;
    // Walks round in steps of 15 degrees and changes the radius after every second point, so two
    // points at 0.8 * r are followed by two at r. That makes flat-topped teeth, and 24 points give
    // six of them.
    for (int i = 0; i < 24; ++i) {
        const double a = i * PI / 12, rr = (i / 2) % 2 ? r : r * 0.8;
        pts.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    c.polygon(pts, fill);
    c.circle(x, y, r * 0.3, dark(fill, 0.3));
}

// ---------------------------------------------------------------- themed parts

void castleWall(Canvas& c, double base, double h, Colour stone) {
    c.rect(-10, base - h, 420, h, stone);
    // The battlements are 24 wide with gaps of 16. They start 22 above the wall but are 24 high,
    // so they overlap it by 2.
    for (double x = -10; x < 410; x += 40) c.rect(x, base - h - 22, 24, 24, stone, 2);
    c.outline(0).alpha(0.35);
    // Mortar lines are 26 apart, and the remainder by 52 shifts every second row by half a stone.
    // For a wall with its base at 260 and a height of 100, the row at 174 starts at 0 and the row
    // at 200 at 26.
    for (double y = base - h + 14; y < base; y += 26)
        for (double x = std::fmod(y, 52.0) < 26 ? 0 : 26; x < 400; x += 52) c.rect(x, y, 40, 4, dark(stone, 0.3));
    c.alpha(1).outline(4);
}

// h covers the stonework only. The roof adds 0.9 * w and the flagpole another 24, so a tower 70
// wide and 140 high takes 227 in full. Leave that much room below the top edge.
void tower(Canvas& c, double x, double base, double w, double h, Colour stone, Colour roof) {
    c.rect(x, base - h, w, h, stone, 2);
    c.polygon({{x - 10, base - h}, {x + w / 2, base - h - w * 0.9}, {x + w + 10, base - h}}, roof);
    c.outline(3).rect(x + w / 2 - 8, base - h + 24, 16, 26, NIGHT, 8);
    c.outline(4);
    c.line(x + w / 2, base - h - w * 0.9, x + w / 2, base - h - w * 0.9 - 24, 3, P::INK);
    c.polygon({{x + w / 2, base - h - w * 0.9 - 24},
               {x + w / 2 + 20, base - h - w * 0.9 - 18},
               {x + w / 2, base - h - w * 0.9 - 12}},
              P::CORAL);
}

// The lower edge has a notch 16 deep in the middle. The rod comes last so that it lies over the
// top of the cloth.
void banner(Canvas& c, double x, double y, double w, double h, Colour cloth) {
    c.polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x + w / 2, y + h - 16}, {x, y + h}}, cloth);
    c.outline(3).circle(x + w / 2, y + h * 0.4, w * 0.2, P::SUN);
    c.outline(4);
    c.rect(x - 6, y - 6, w + 12, 8, WOOD, 3);
}

void throne(Canvas& c, double x, double floorY) {
    c.rect(x - 40, floorY - 170, 80, 170, P::SUN_DEEP, 10);
    c.rect(x - 28, floorY - 156, 56, 90, P::CORAL_DEEP, 8);
    c.rect(x - 48, floorY - 70, 96, 24, P::SUN, 6);
    c.polygon({{x - 30, floorY - 170},
               {x - 20, floorY - 196},
               {x - 6, floorY - 176},
               {x, floorY - 200},
               {x + 6, floorY - 176},
               {x + 20, floorY - 196},
               {x + 30, floorY - 170}},
              P::SUN);
}

void stall(Canvas& c, double x, double base, double w, Colour awning) {
    c.rect(x + 6, base - 110, 6, 110, WOOD);
    c.rect(x + w - 12, base - 110, 6, 110, WOOD);
    c.rect(x, base - 50, w, 50, WOOD_LIGHT, 3);
    // Four strips of a quarter of the width each, alternating between the given colour and white.
    // They hang in front of the posts, which were drawn earlier.
    for (int i = 0; i < 4; ++i) {
        c.outline(3).rect(x + i * w / 4, base - 126, w / 4, 28, i % 2 ? P::WHITE : awning, 0);
    }
    c.outline(4);
    c.outline(2.5);
    // Five goods are spread so that the first and last stay 14 from the counter's ends. For a
    // width of 150 they are 30.5 apart.
    for (int i = 0; i < 5; ++i) c.circle(x + 14 + i * (w - 28) / 4, base - 56, 7, i % 2 ? P::CORAL : P::GRASS);
    c.outline(4);
}

// x is the rear end on the left, and the length is fixed at 140. The wheels touch down about 1
// below base while the body ends 14 above it, so base is the road under the car.
void car(Canvas& c, double x, double base, Colour body) {
    c.path("M" + num(x) + "," + num(base - 14) + " L" + num(x) + "," + num(base - 36) + " L" + num(x + 24) + "," +
               num(base - 40) + " L" + num(x + 40) + "," + num(base - 62) + " L" + num(x + 96) + "," + num(base - 62) +
               " L" + num(x + 114) + "," + num(base - 40) + " L" + num(x + 140) + "," + num(base - 36) + " L" +
               num(x + 140) + "," + num(base - 14) + " Z",
           body);
    c.outline(3).polygon({{x + 46, base - 56}, {x + 66, base - 56}, {x + 66, base - 42}, {x + 34, base - 42}},
                         light(P::SKY, 0.4));
    c.polygon({{x + 72, base - 56}, {x + 92, base - 56}, {x + 104, base - 42}, {x + 72, base - 42}},
              light(P::SKY, 0.4));
    c.outline(4);
    c.circle(x + 32, base - 12, 13, P::INK_SOFT);
    c.circle(x + 110, base - 12, 13, P::INK_SOFT);
    c.outline(0).circle(x + 32, base - 12, 5, P::MUTED);
    c.circle(x + 110, base - 12, 5, P::MUTED);
    c.outline(4);
}

// Takes the place of both wall and sky for a show. The dark back goes first, then three light
// cones, and the curtains over them, so the light seems to come from behind the curtains. It ends
// at floorY, and callers add a floor or ground straight after.
void stageFront(Canvas& c, double floorY, Colour curtain) {
    c.rect(-10, -10, 420, floorY + 10, dark(NIGHT, 0.2));
    for (int i = 0; i < 3; ++i) {
        const double x = 70 + i * 130;
        c.outline(0).alpha(0.22).polygon({{x - 14, 0}, {x + 14, 0}, {x + 70, floorY}, {x - 70, floorY}},
                                         light(P::SUN, 0.3));
    }
    c.alpha(1).outline(4);
    c.path("M-10,-10 L70,-10 Q40,120 80," + num(floorY) + " L-10," + num(floorY) + " Z", curtain);
    c.path("M410,-10 L330,-10 Q360,120 320," + num(floorY) + " L410," + num(floorY) + " Z", curtain);
    c.rect(-10, -10, 420, 40, dark(curtain, 0.15));
    c.outline(0);
    // A row of circles in the same shade as the strip above gives it a scalloped lower edge.
    for (double x = 10; x < 400; x += 40) c.circle(x, 30, 14, dark(curtain, 0.15));
    c.outline(4);
}

void speaker(Canvas& c, double x, double floorY) {
    c.rect(x, floorY - 120, 60, 120, P::INK_SOFT, 6);
    c.circle(x + 30, floorY - 86, 18, dark(P::INK_SOFT, 0.4));
    c.circle(x + 30, floorY - 34, 22, dark(P::INK_SOFT, 0.4));
    c.outline(0).circle(x + 30, floorY - 86, 6, P::MUTED);
    c.circle(x + 30, floorY - 34, 8, P::MUTED);
    c.outline(4);
}

void bleachers(Canvas& c, Dice& d, double base, double h) {
    c.rect(-10, base - h, 420, h, P::INK_SOFT);
    const std::vector<Colour> crowd{P::CORAL, P::SKY, P::SUN, P::GRAPE, P::TEAL, P::BUBBLEGUM, P::PAPER};
    c.outline(0);
    // One row of heads every 18, one head every 16, each with its own draw for the colour. The
    // start of a row depends on its height, so heads do not stack up exactly. A stand 110 high has
    // six rows of about 25 heads, so this call moves the random stream on by roughly 150.
    for (double y = base - h + 12; y < base - 6; y += 18) {
        c.rect(-10, y + 8, 420, 4, dark(P::INK_SOFT, 0.3));
        for (double x = std::fmod(y, 20.0); x < 400; x += 16) c.circle(x, y, 6, d.of(crowd));
    }
    c.outline(4);
}

void fieldLines(Canvas& c, double top, Colour turf) {
    ground(c, top, turf);
    c.outline(0).alpha(0.25);
    // Mowing stripes: bands 14 high every 28, only slightly darker than the grass because they are
    // drawn at a quarter of full opacity. The white lines follow at nearly full opacity.
    for (double y = top; y < 400; y += 28) c.rect(-10, y, 420, 14, dark(turf, 0.15));
    c.alpha(0.9);
    c.rect(-10, top + 30, 420, 4, P::WHITE);
    c.rect(196, top + 30, 4, 400 - top, P::WHITE);
    c.alpha(1).outline(4);
}

// The cap starts at base - 44 * s while the stem rises to base - 50 * s, so the cap hides the
// stem's end. The cap is 92 * s wide, far more than the stem, which counts when placing two side
// by side.
void mushroom(Canvas& c, double x, double base, double s, Colour cap) {
    c.rect(x - 12 * s, base - 50 * s, 24 * s, 50 * s, P::PAPER, 10 * s);
    c.path("M" + num(x - 46 * s) + "," + num(base - 44 * s) + " Q" + num(x - 44 * s) + "," + num(base - 100 * s) + " " +
               num(x) + "," + num(base - 102 * s) + " Q" + num(x + 44 * s) + "," + num(base - 100 * s) + " " +
               num(x + 46 * s) + "," + num(base - 44 * s) + " Z",
           cap);
    c.outline(0);
    c.circle(x - 20 * s, base - 66 * s, 7 * s, P::WHITE);
    c.circle(x + 12 * s, base - 82 * s, 9 * s, P::WHITE);
    c.circle(x + 26 * s, base - 58 * s, 5 * s, P::WHITE);
    c.outline(4);
}

void bigTop(Canvas& c, double x, double base, double w) {
    const double h = w * 0.75;
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // Each stripe is a sixth of the width at the ground and narrows to 8 percent of that at
        // the top. For a tent 300 wide centred on 200, the first stripe spans 50 to 100 at the
        // ground and 188 to 192 at the top.
        const double x0 = x - w / 2 + i * w / stripes, x1 = x0 + w / stripes;
        c.outline(3).polygon({{x0, base}, {x + (x0 - x) * 0.08, base - h}, {x + (x1 - x) * 0.08, base - h}, {x1, base}},
                             i % 2 ? P::WHITE : P::CORAL);
    }
    c.outline(4);
    c.path("M" + num(x - w / 2) + "," + num(base - h * 0.42) + " Q" + num(x) + "," + num(base - h * 1.15) + " " +
               num(x + w / 2) + "," + num(base - h * 0.42) + " L" + num(x + w * 0.08) + "," + num(base - h) + " L" +
               num(x - w * 0.08) + "," + num(base - h) + " Z",
           P::CORAL_DEEP);
    c.polygon({{x - 22, base}, {x, base - 50}, {x + 22, base}}, NIGHT);
    c.line(x, base - h, x, base - h - 30, 3, P::INK);
    c.polygon({{x, base - h - 30}, {x + 22, base - h - 24}, {x, base - h - 18}}, P::SUN);
}

// The two supports are drawn before the wheel and end 1.2 * r below its centre. A wheel of radius
// 100 centred at 150 therefore stands at 270, which is where the caller puts the ground.
void ferrisWheel(Canvas& c, double x, double y, double r) {
    c.line(x - r * 0.6, y + r * 1.2, x, y, 6, P::INK_SOFT);
    c.line(x + r * 0.6, y + r * 1.2, x, y, 6, P::INK_SOFT);
    c.outline(5).circle(x, y, r, light(P::SKY, 0.2));
    c.outline(0);
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        c.line(x, y, x + std::cos(a) * r, y + std::sin(a) * r, 3, P::INK_SOFT);
    }
    c.outline(3);
    const Colour cars[4] = {P::CORAL, P::SUN, P::TEAL, P::GRAPE};
    // The cars hang upright instead of turning with the spokes, because only their position
    // follows the angle. There are four colours for eight cars, so cars opposite each other match.
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        c.rect(x + std::cos(a) * r - 11, y + std::sin(a) * r - 4, 22, 18, cars[i % 4], 5);
    }
    c.circle(x, y, 10, P::SUN);
    c.outline(4);
}

// w is half the width at the foot and the crater is 0.22 * w to each side. The lava starts at the
// crater's edge and at 0.7 of the height is 0.3 * w wide to each side, less than the 0.45 * w of
// the cone there, so it stays on the slope.
void volcano(Canvas& c, double x, double base, double w, double h) {
    c.polygon({{x - w, base}, {x - w * 0.22, base - h}, {x + w * 0.22, base - h}, {x + w, base}},
              mix(BARK, P::GRAPE_DEEP, 0.3));
    c.path("M" + num(x - w * 0.22) + "," + num(base - h) + " L" + num(x + w * 0.22) + "," + num(base - h) + " L" +
               num(x + w * 0.3) + "," + num(base - h * 0.7) + " Q" + num(x + w * 0.15) + "," + num(base - h * 0.8) +
               " " + num(x + w * 0.05) + "," + num(base - h * 0.55) + " Q" + num(x - w * 0.1) + "," +
               num(base - h * 0.82) + " " + num(x - w * 0.3) + "," + num(base - h * 0.68) + " Z",
           P::CORAL);
    c.outline(3).blob({{{x - 20, base - h - 30}, 22}, {{x + 14, base - h - 50}, 26}, {{x + 40, base - h - 80}, 20}},
                      P::PAPER_SHADE);
    c.outline(4);
}

void longNeck(Canvas& c, double x, double base, double s, Colour skin) {
    // The tail goes first and the body over its root. Legs and neck come after the body, and the
    // head covers the end of the neck. With one skin colour and an outline on each part, this
    // order decides which joints show. The animal faces right, with its head about 100 * s from x.
    c.path("M" + num(x - 60 * s) + "," + num(base - 40 * s) + " Q" + num(x - 110 * s) + "," + num(base - 30 * s) + " " +
               num(x - 130 * s) + "," + num(base - 10 * s) + " Q" + num(x - 90 * s) + "," + num(base - 20 * s) + " " +
               num(x - 50 * s) + "," + num(base - 20 * s) + " Z",
           skin);
    c.ellipse(x, base - 44 * s, 66 * s, 36 * s, skin);
    for (double lx : {-40.0, -14.0, 20.0, 44.0})
        c.rect(x + lx * s - 9 * s, base - 30 * s, 18 * s, 30 * s, dark(skin, 0.1), 6 * s);
    c.path("M" + num(x + 40 * s) + "," + num(base - 60 * s) + " Q" + num(x + 70 * s) + "," + num(base - 120 * s) + " " +
               num(x + 80 * s) + "," + num(base - 160 * s) + " L" + num(x + 100 * s) + "," + num(base - 160 * s) +
               " Q" + num(x + 90 * s) + "," + num(base - 110 * s) + " " + num(x + 62 * s) + "," + num(base - 40 * s) +
               " Z",
           skin);
    c.ellipse(x + 100 * s, base - 164 * s, 22 * s, 13 * s, skin);
    c.outline(0).circle(x + 106 * s, base - 168 * s, 3 * s, P::INK);
    c.alpha(0.6).circle(x - 10 * s, base - 62 * s, 12 * s, P::WHITE);
    c.alpha(1).outline(4);
}

void fern(Canvas& c, double x, double base, double s, bool flip) {
    // One sign mirrors the plant, so the same code frames the left and right edges of a scene.
    const double dir = flip ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
        // Four fronds from steep to flat: each next one ends 18 * s further out and 20 * s lower.
        // At scale 1 the tips are at 30 out and 110 up, then 48 and 90, 66 and 70, 84 and 50.
        const double ex = x + dir * (30 + i * 18) * s, ey = base - (110 - i * 20) * s;
        c.outline(3).path("M" + num(x) + "," + num(base) + " Q" + num(x + dir * 6 * s) + "," + num(ey) + " " + num(ex) +
                              "," + num(ey) + " Q" + num(x + dir * 30 * s) + "," + num(base - 20 * s) + " " + num(x) +
                              "," + num(base) + " Z",
                          i % 2 ? P::GRASS_DEEP : P::GRASS);
    }
    c.outline(4);
}

void coral(Canvas& c, double x, double base, double s, Colour fill) {
    c.outline(3.5);
    c.rect(x - 8 * s, base - 70 * s, 16 * s, 70 * s, fill, 8 * s);
    c.rect(x - 34 * s, base - 56 * s, 14 * s, 40 * s, fill, 7 * s);
    c.rect(x - 34 * s, base - 24 * s, 40 * s, 12 * s, fill, 6 * s);
    c.rect(x + 20 * s, base - 88 * s, 14 * s, 56 * s, fill, 7 * s);
    c.rect(x - 2 * s, base - 44 * s, 36 * s, 12 * s, fill, 6 * s);
    c.outline(4);
}

void fish(Canvas& c, double x, double y, double s, Colour fill, bool left) {
    // dir is 1 when facing right. The eye takes +dir and the tail -dir, so they stay at opposite
    // ends.
    const double dir = left ? -1 : 1;
    c.outline(3).polygon({{x - dir * 16 * s, y}, {x - dir * 30 * s, y - 12 * s}, {x - dir * 30 * s, y + 12 * s}},
                         dark(fill, 0.1));
    c.ellipse(x, y, 20 * s, 13 * s, fill);
    c.outline(0).circle(x + dir * 9 * s, y - 3 * s, 2.5 * s, P::INK);
    c.outline(4);
}

void bubbles(Canvas& c, Dice& d, int n) {
    // The bubbles are partly transparent and outlined thinly, so they can lie over fish and
    // plants. They are meant to be drawn last.
    c.outline(2).alpha(0.7);
    for (int i = 0; i < n; ++i) c.circle(d.range(10, 390), d.range(20, 300), d.range(3, 9), light(P::SKY, 0.6));
    c.alpha(1).outline(4);
}

void kelp(Canvas& c, double x, double base, double h) {
    std::string path = "M" + num(x - 6) + "," + num(base);
    // The left edge climbs in steps of 30, then the path crosses over and comes down on the right
    // in the same steps. Both loops finish the step they have begun, so a height of 200 takes
    // seven steps and the left edge reaches base - 210. Both edges bend by their control points,
    // which gives the ribbon its ripples.
    for (double y = base; y > base - h; y -= 30)
        path += " Q" + num(x - 22) + "," + num(y - 15) + " " + num(x - 6) + "," + num(y - 30);
    path += " L" + num(x + 6) + "," + num(base - h);
    for (double y = base - h; y < base; y += 30)
        path += " Q" + num(x + 10) + "," + num(y + 15) + " " + num(x + 6) + "," + num(y + 30);
    path += " Z";
    c.outline(3).path(path, P::GRASS_DEEP);
    c.outline(4);
}

void tombstone(Canvas& c, double x, double base, double s) {
    c.path("M" + num(x - 22 * s) + "," + num(base) + " L" + num(x - 22 * s) + "," + num(base - 44 * s) + " Q" +
               num(x - 22 * s) + "," + num(base - 66 * s) + " " + num(x) + "," + num(base - 66 * s) + " Q" +
               num(x + 22 * s) + "," + num(base - 66 * s) + " " + num(x + 22 * s) + "," + num(base - 44 * s) + " L" +
               num(x + 22 * s) + "," + num(base) + " Z",
           STONE);
    c.outline(0).alpha(0.5).rect(x - 10 * s, base - 46 * s, 20 * s, 4 * s, STONE_DEEP);
    c.rect(x - 10 * s, base - 36 * s, 20 * s, 4 * s, STONE_DEEP);
    c.alpha(1).outline(4);
}

// x and y are the dip between the wings at the top, and the wings reach 26 * s to each side. The
// path is symmetric, so a change to one half needs the same change in the other.
void bat(Canvas& c, double x, double y, double s) {
    c.outline(2).path("M" + num(x) + "," + num(y) + " Q" + num(x - 10 * s) + "," + num(y - 12 * s) + " " +
                          num(x - 26 * s) + "," + num(y - 6 * s) + " Q" + num(x - 18 * s) + "," + num(y) + " " +
                          num(x - 22 * s) + "," + num(y + 6 * s) + " Q" + num(x - 10 * s) + "," + num(y + 2 * s) + " " +
                          num(x) + "," + num(y + 8 * s) + " Q" + num(x + 10 * s) + "," + num(y + 2 * s) + " " +
                          num(x + 22 * s) + "," + num(y + 6 * s) + " Q" + num(x + 18 * s) + "," + num(y) + " " +
                          num(x + 26 * s) + "," + num(y - 6 * s) + " Q" + num(x + 10 * s) + "," + num(y - 12 * s) +
                          " " + num(x) + "," + num(y) + " Z",
                      P::INK_SOFT);
    c.outline(4);
}

void pumpkin(Canvas& c, double x, double base, double s, bool face) {
    c.rect(x - 3 * s, base - 46 * s, 6 * s, 12 * s, P::GRASS_DEEP, 2);
    c.ellipse(x - 12 * s, base - 20 * s, 16 * s, 20 * s, P::SUN_DEEP);
    c.ellipse(x + 12 * s, base - 20 * s, 16 * s, 20 * s, P::SUN_DEEP);
    // The middle lobe comes last and in a slightly redder shade, so the two side lobes seem to
    // curve away behind it. The stem was drawn first and its lower end is hidden.
    c.ellipse(x, base - 20 * s, 14 * s, 21 * s, mix(P::SUN_DEEP, P::CORAL, 0.3));
    if (face) {
        c.outline(0);
        c.polygon({{x - 12 * s, base - 26 * s}, {x - 6 * s, base - 32 * s}, {x - 2 * s, base - 24 * s}},
                  light(P::SUN, 0.4));
        c.polygon({{x + 12 * s, base - 26 * s}, {x + 6 * s, base - 32 * s}, {x + 2 * s, base - 24 * s}},
                  light(P::SUN, 0.4));
        c.rect(x - 10 * s, base - 16 * s, 20 * s, 5 * s, light(P::SUN, 0.4), 2);
        c.outline(4);
    }
}

void spookyTree(Canvas& c, double x, double base, double s) {
    const Colour wood = dark(BARK, 0.3);
    c.path("M" + num(x - 14 * s) + "," + num(base) + " Q" + num(x - 6 * s) + "," + num(base - 80 * s) + " " +
               num(x - 40 * s) + "," + num(base - 150 * s) + " L" + num(x - 30 * s) + "," + num(base - 154 * s) + " Q" +
               num(x) + "," + num(base - 110 * s) + " " + num(x + 6 * s) + "," + num(base - 120 * s) + " Q" +
               num(x + 20 * s) + "," + num(base - 160 * s) + " " + num(x + 50 * s) + "," + num(base - 170 * s) + " L" +
               num(x + 54 * s) + "," + num(base - 162 * s) + " Q" + num(x + 24 * s) + "," + num(base - 140 * s) + " " +
               num(x + 16 * s) + "," + num(base - 90 * s) + " Q" + num(x + 12 * s) + "," + num(base - 30 * s) + " " +
               num(x + 18 * s) + "," + num(base) + " Z",
           wood);
}

void lollipop(Canvas& c, double x, double base, double s, Colour swirl) {
    c.rect(x - 4 * s, base - 110 * s, 8 * s, 110 * s, P::WHITE, 3);
    c.circle(x, base - 130 * s, 34 * s, swirl);
    c.outline(0).alpha(0.9);
    // The swirl is three half circles joined end to end, each with a chord twice its radius. At
    // scale 1 it goes from 20 left of the centre to 20 right, back by 24 to 4 left, then on by 10
    // to 6 right. The steps are relative, so only the first point names a place.
    c.path("M" + num(x) + "," + num(base - 130 * s) + " m" + num(-20 * s) + ",0 a" + num(20 * s) + "," + num(20 * s) +
               " 0 1,1 " + num(40 * s) + ",0 a" + num(12 * s) + "," + num(12 * s) + " 0 1,1 " + num(-24 * s) + ",0 a" +
               num(5 * s) + "," + num(5 * s) + " 0 1,1 " + num(10 * s) + ",0",
           light(swirl, 0.55));
    c.alpha(1).outline(4);
}

void gumdrop(Canvas& c, double x, double base, double s, Colour fill) {
    c.path("M" + num(x - 26 * s) + "," + num(base) + " Q" + num(x - 28 * s) + "," + num(base - 46 * s) + " " + num(x) +
               "," + num(base - 48 * s) + " Q" + num(x + 28 * s) + "," + num(base - 46 * s) + " " + num(x + 26 * s) +
               "," + num(base) + " Z",
           fill);
    c.outline(0).alpha(0.8);
    // Five sugar grains in a zigzag, 7 * s apart, with odd ones 10 * s higher. They are placed by
    // a formula and take nothing from the random stream.
    for (int i = 0; i < 5; ++i) c.circle(x - 14 * s + i * 7 * s, base - 26 * s - (i % 2) * 10 * s, 2 * s, P::WHITE);
    c.alpha(1).outline(4);
}

void crystal(Canvas& c, double x, double base, double s, Colour fill) {
    c.polygon({{x - 14 * s, base},
               {x - 18 * s, base - 50 * s},
               {x, base - 80 * s},
               {x + 18 * s, base - 50 * s},
               {x + 14 * s, base}},
              fill);
    // The pale sliver lies to the left inside the outline and keeps clear of the edges, so the
    // crystal still shows its full outline.
    c.outline(0).alpha(0.5).polygon({{x - 8 * s, base - 10 * s}, {x - 10 * s, base - 50 * s}, {x, base - 70 * s}},
                                    P::WHITE);
    c.alpha(1).outline(4);
}

void aurora(Canvas& c, Dice& d) {
    c.outline(0);
    const Colour bands[3] = {P::TEAL, P::GRASS, P::GRAPE};
    for (int i = 0; i < 3; ++i) {
        // One random phase for each band, so the stream moves on by three in total. The bands lie
        // 34 apart and start at 60.
        const double y = 60 + i * 34, ph = d.range(0, 6);
        std::string path = "M-10," + num(y);
        // The upper edge is traced from left to right and the lower edge back from right to left,
        // with the same phase and 30 further down. The band therefore has an even upright
        // thickness, and the path does not cross itself. The points run from x = -10 to 410.
        for (int k = 0; k <= 20; ++k) path += " L" + num(-10 + k * 21) + "," + num(y + 18 * std::sin(ph + k * 0.6));
        for (int k = 20; k >= 0; --k)
            path += " L" + num(-10 + k * 21) + "," + num(y + 30 + 18 * std::sin(ph + k * 0.6));
        path += " Z";
        c.alpha(0.45).path(path, bands[i]);
    }
    c.alpha(1).outline(4);
}

// x is the centre and r the radius of the half circle that stands on base. The doorway is a
// smaller half circle of 0.3 * r drawn last, so the block lines do not run through it.
void igloo(Canvas& c, double x, double base, double r) {
    c.path("M" + num(x - r) + "," + num(base) + " A" + num(r) + "," + num(r) + " 0 0,1 " + num(x + r) + "," +
               num(base) + " Z",
           P::WHITE);
    c.outline(0).alpha(0.6);
    for (double y = base - r * 0.3; y > base - r; y -= r * 0.3) c.rect(x - r, y, 2 * r, 2.5, ICE);
    c.alpha(1).outline(4);
    c.path("M" + num(x - r * 0.3) + "," + num(base) + " A" + num(r * 0.3) + "," + num(r * 0.3) + " 0 0,1 " +
               num(x + r * 0.3) + "," + num(base) + " Z",
           NIGHT);
}

void bigLeaf(Canvas& c, double x, double y, double s, double angle, Colour fill) {
    // The leaf is drawn lying along the x axis from the origin, then turned by angle degrees and
    // moved to x, y. The turn is therefore about the stem end and not about the middle. Whatever
    // is drawn before the group is closed moves with it, so the closing call has to stay.
    c.beginGroup("translate(" + num(x) + "," + num(y) + ") rotate(" + num(angle) + ")");
    c.path("M0,0 Q" + num(40 * s) + "," + num(-30 * s) + " " + num(110 * s) + ",0 Q" + num(40 * s) + "," + num(30 * s) +
               " 0,0 Z",
           fill);
    c.line(0, 0, 100 * s, 0, 2.5, dark(fill, 0.3));
    c.endGroup();
}

void jungleFrame(Canvas& c) {
    // Leaves grow inwards from 20 outside both edges. Those on the right use angles near 180 to
    // point left; 160 tilts the leaf down and 190 tilts it up. Drawn late, they frame a scene, and
    // drawn early they end up behind its props.
    bigLeaf(c, -20, 40, 1.1, 20, P::GRASS_DEEP);
    bigLeaf(c, -20, 120, 1.0, -10, P::GRASS);
    bigLeaf(c, 420, 60, 1.1, 160, P::GRASS);
    bigLeaf(c, 420, 140, 1.0, 190, P::GRASS_DEEP);
    c.line(70, -10, 80, 120, 5, P::GRASS_DEEP);
    c.line(320, -10, 310, 90, 5, P::GRASS_DEEP);
}

void temple(Canvas& c, double x, double base, double w) {
    // Four steps, each 0.14 * w high and a fifth of w narrower than the one below. For w = 240
    // they are 33.6 high and 240, 192, 144 and 96 wide. The stack ends at 0.56 * w, which is where
    // the shrine begins and the stair strip ends.
    for (int i = 0; i < 4; ++i) {
        const double sw = w * (1 - i * 0.2);
        c.rect(x - sw / 2, base - (i + 1) * w * 0.14, sw, w * 0.14, i % 2 ? STONE : dark(STONE, 0.08), 2);
    }
    c.rect(x - w * 0.12, base - w * 0.7, w * 0.24, w * 0.14, STONE, 2);
    c.rect(x - w * 0.06, base - w * 0.66, w * 0.12, w * 0.1, NIGHT, 2);
    c.outline(0).alpha(0.6);
    c.rect(x - w * 0.08, base - w * 0.56, w * 0.16, w * 0.56, dark(STONE, 0.15));
    c.alpha(1).outline(4);
}

void waterfall(Canvas& c, double x, double top, double base, double w) {
    c.rect(x - w / 2, top, w, base - top, light(P::SKY, 0.25));
    c.outline(0).alpha(0.7);
    for (double lx = x - w / 2 + 10; lx < x + w / 2; lx += 16) c.rect(lx, top + 10, 4, base - top - 20, P::WHITE, 2);
    // Foam covers the line where the water meets the pool. Its circles go about 20 below base, and
    // the caller's water, drawn later from base down, covers that part.
    c.alpha(1).outline(3).blob({{{x - w / 2, base}, 20}, {{x, base - 6}, 24}, {{x + w / 2, base}, 20}}, P::WHITE);
    c.outline(4);
}

// w sets the height too: the hull is 0.3 * w deep and the mast ends at base - w. A sunken ship
// gets a darker hull, dark portholes, a mast that leans 30 to the right, and no sail or flag.
void ship(Canvas& c, double x, double base, double w, bool sunk) {
    c.path("M" + num(x - w / 2) + "," + num(base - w * 0.3) + " L" + num(x + w / 2) + "," + num(base - w * 0.3) + " L" +
               num(x + w * 0.38) + "," + num(base) + " L" + num(x - w * 0.38) + "," + num(base) + " Z",
           sunk ? dark(WOOD, 0.2) : WOOD);
    c.outline(3);
    for (int i = 0; i < 4; ++i) c.circle(x - w * 0.27 + i * w * 0.18, base - w * 0.16, 6, sunk ? NIGHT : P::SUN);
    c.outline(4);
    c.line(x, base - w * 0.3, x + (sunk ? 30 : 0), base - w * 1.0, 6, WOOD);
    if (!sunk) {
        c.path("M" + num(x - w * 0.3) + "," + num(base - w * 0.9) + " Q" + num(x) + "," + num(base - w * 0.8) + " " +
                   num(x + w * 0.3) + "," + num(base - w * 0.9) + " L" + num(x + w * 0.28) + "," + num(base - w * 0.4) +
                   " Q" + num(x) + "," + num(base - w * 0.34) + " " + num(x - w * 0.28) + "," + num(base - w * 0.4) +
                   " Z",
               P::PAPER);
        c.polygon({{x, base - w}, {x + 30, base - w + 8}, {x, base - w + 16}}, P::INK_SOFT);
    }
}

// base is the middle of the sand's ellipse, not its lower edge. The palm's foot is a little to the
// left and above that centre, so it stands on the sand.
void island(Canvas& c, double x, double base, double w) {
    c.ellipse(x, base, w / 2, w * 0.14, SAND);
    palm(c, x - w * 0.1, base - w * 0.06, 0.9);
}

void deck(Canvas& c, double floorY) {
    // The floor goes first because its skirting board would cut through the railing. The railing
    // stands above floorY, so the sea or sky behind shows between its posts.
    floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
    c.rect(-10, floorY - 60, 420, 14, WOOD, 3);
    for (double x = 0; x < 400; x += 40) c.rect(x, floorY - 50, 10, 44, WOOD_LIGHT, 3);
}

void coop(Canvas& c, double x, double base) {
    c.rect(x, base - 80, 110, 70, light(P::SUN, 0.3), 3);
    c.polygon({{x - 10, base - 80}, {x + 55, base - 120}, {x + 120, base - 80}}, P::CORAL_DEEP);
    c.rect(x + 40, base - 60, 30, 40, NIGHT, 12);
    c.rect(x + 10, base - 10, 8, 10, WOOD);
    c.rect(x + 92, base - 10, 8, 10, WOOD);
    c.line(x + 70, base - 26, x + 110, base, 5, WOOD_LIGHT);
}

// x is the middle of the body and the head is to the right. The beak and comb are placed by fixed
// offsets, so the bird has a single size and direction.
void chicken(Canvas& c, double x, double base) {
    c.ellipse(x, base - 16, 18, 14, P::WHITE);
    c.circle(x + 14, base - 30, 9, P::WHITE);
    c.outline(2).polygon({{x + 22, base - 31}, {x + 30, base - 29}, {x + 22, base - 27}}, P::SUN);
    c.circle(x + 13, base - 40, 4, P::CORAL);
    c.outline(0).circle(x + 16, base - 32, 1.8, P::INK);
    c.outline(4);
}

void appleTree(Canvas& c, double x, double base, double s) {
    tree(c, x, base, s, P::GRASS);
    c.outline(2.5);
    // The remainders scatter six apples without using random numbers, so the fruit sits at the
    // same spots on each tree. For i = 3, 111 % 56 = 55 and 69 % 40 = 29, which puts the apple at
    // x + 27 * s and base - 91 * s. The results stay within 28 * s of the trunk and 62 to 101 * s
    // high.
    for (int i = 0; i < 6; ++i)
        c.circle(x - 28 * s + (i * 37 % 56) * s, base - (62 + (i * 23 % 40)) * s, 5 * s, P::CORAL);
    c.outline(4);
}

// Does the job of wall for space rooms. The plates are 90 wide and repeat every 98, and each
// carries two small lights near its upper left corner. It ends at floorY, so floorArea can follow
// as usual.
void spacePanels(Canvas& c, double floorY, Colour wallColour) {
    c.outline(0);
    c.rect(0, 0, 400, floorY, wallColour);
    c.outline(3);
    for (double x = 4; x < 400; x += 98) c.rect(x, 20, 90, floorY - 50, light(wallColour, 0.1), 10);
    c.outline(0);
    for (double x = 20; x < 400; x += 98) {
        c.circle(x, 36, 4, P::TEAL);
        c.circle(x + 12, 36, 4, P::SUN);
    }
    c.outline(4);
}

void porthole(Canvas& c, Dice& d, double x, double y, double r) {
    c.circle(x, y, r + 10, P::MUTED);
    c.circle(x, y, r, dark(NIGHT, 0.3));
    c.outline(0);
    // Twelve stars fall in a square reaching 0.7 * r from the centre each way. The corner of that
    // square is 0.99 * r away, so the centre of a star stays on the glass. The planet comes
    // afterwards and may cover some of them.
    for (int i = 0; i < 12; ++i)
        c.circle(x + d.range(-r * 0.7, r * 0.7), y + d.range(-r * 0.7, r * 0.7), 1.6, P::WHITE);
    c.outline(3).circle(x + r * 0.3, y + r * 0.25, r * 0.35, P::CORAL);
    c.outline(0).alpha(0.5).ellipse(x + r * 0.3, y + r * 0.25, r * 0.5, r * 0.08, P::SUN);
    c.alpha(1).outline(4);
}

void planet(Canvas& c, double x, double y, double r, Colour fill, bool ring) {
    // The ring goes behind the disc, so only its two ends stick out, to 1.7 * r on each side.
    if (ring) c.ellipse(x, y, r * 1.7, r * 0.35, light(P::SUN, 0.3));
    c.circle(x, y, r, fill);
    c.outline(0).alpha(0.3).ellipse(x, y + r * 0.3, r * 0.8, r * 0.15, dark(fill, 0.3));
    c.alpha(0.5).circle(x - r * 0.4, y - r * 0.4, r * 0.2, P::WHITE);
    c.alpha(1).outline(4);
}

void crater(Canvas& c, double x, double y, double r) {
    // A flat ellipse, about a third as high as it is wide, makes the round hole look as if it lay
    // on the ground. The darker inner one is moved down a little and leaves a rim.
    c.outline(3).ellipse(x, y, r, r * 0.32, dark(STONE, 0.12));
    c.outline(0).ellipse(x, y + r * 0.05, r * 0.75, r * 0.2, dark(STONE, 0.2));
    c.outline(4);
}

// The half circle of glass stands on a base plate 14 high, so the top is at base - 14 - r. The
// plate sticks out 6 at each side.
void dome(Canvas& c, double x, double base, double r) {
    c.rect(x - r - 6, base - 14, 2 * r + 12, 14, P::MUTED, 3);
    c.path("M" + num(x - r) + "," + num(base - 14) + " A" + num(r) + "," + num(r) + " 0 0,1 " + num(x + r) + "," +
               num(base - 14) + " Z",
           light(P::SKY, 0.5));
    c.outline(0).alpha(0.5).path("M" + num(x - r * 0.7) + "," + num(base - 24) + " Q" + num(x - r * 0.6) + "," +
                                     num(base - r * 0.9) + " " + num(x - r * 0.1) + "," + num(base - r * 0.95) + " L" +
                                     num(x - r * 0.2) + "," + num(base - r * 0.8) + " Q" + num(x - r * 0.5) + "," +
                                     num(base - r * 0.7) + " " + num(x - r * 0.55) + "," + num(base - 24) + " Z",
                                 P::WHITE);
    c.alpha(1).outline(4);
}

void rocket(Canvas& c, double x, double base, double s) {
    // The fins are drawn before the hull, which hides their inner edges.
    c.polygon({{x - 24 * s, base - 30 * s}, {x - 44 * s, base}, {x - 20 * s, base}}, P::CORAL);
    c.polygon({{x + 24 * s, base - 30 * s}, {x + 44 * s, base}, {x + 20 * s, base}}, P::CORAL);
    c.path("M" + num(x - 24 * s) + "," + num(base) + " L" + num(x - 24 * s) + "," + num(base - 110 * s) + " Q" +
               num(x) + "," + num(base - 170 * s) + " " + num(x + 24 * s) + "," + num(base - 110 * s) + " L" +
               num(x + 24 * s) + "," + num(base) + " Z",
           P::WHITE);
    c.circle(x, base - 96 * s, 12 * s, light(P::SKY, 0.3));
    // A curve with one control point only reaches halfway towards it. The hull therefore ends at
    // base - 140 * s and the nose at base - 145 * s, although both aim at 170, and the nose covers
    // the hull's tip.
    c.path("M" + num(x - 24 * s) + "," + num(base - 120 * s) + " Q" + num(x) + "," + num(base - 170 * s) + " " +
               num(x + 24 * s) + "," + num(base - 120 * s) + " Z",
           P::CORAL);
}

void alienPlant(Canvas& c, double x, double base, double s, Colour fill) {
    c.line(x, base, x - 8 * s, base - 80 * s, 6 * s, P::TEAL_DEEP);
    c.circle(x - 8 * s, base - 90 * s, 14 * s, fill);
    c.line(x, base, x + 16 * s, base - 50 * s, 5 * s, P::TEAL_DEEP);
    c.circle(x + 16 * s, base - 58 * s, 10 * s, light(fill, 0.2));
    c.outline(0).circle(x - 12 * s, base - 94 * s, 4 * s, P::WHITE);
    c.outline(4);
}

void controlPanel(Canvas& c, double floorY) {
    // The panel runs from 60 above floorY down past the bottom edge, so it covers the floor behind
    // it. The cockpit passes a value 20 below its real floor line to keep more of the view free.
    c.path("M-10," + num(floorY - 60) + " L410," + num(floorY - 60) + " L410,410 L-10,410 Z", P::INK_SOFT);
    c.outline(3);
    const Colour lights[5] = {P::CORAL, P::SUN, P::TEAL, P::GRASS, P::SKY};
    for (int i = 0; i < 10; ++i) c.circle(30 + i * 38, floorY - 36, 8, lights[i % 5]);
    for (int i = 0; i < 4; ++i) c.rect(40 + i * 90, floorY - 10, 60, 30, dark(NIGHT, 0.2), 4);
    c.outline(4);
}

// y is the top of the belt, where the boxes stand. The belt runs out of the picture on both sides,
// and so do the rollers' spacing and the boxes' rhythm of 110.
void conveyor(Canvas& c, double y) {
    c.rect(-10, y, 420, 24, P::INK_SOFT, 12);
    c.outline(3);
    for (double x = 10; x < 400; x += 40) c.circle(x, y + 12, 8, P::MUTED);
    c.outline(4);
    for (double x = 30; x < 400; x += 110) c.rect(x, y - 40, 46, 40, P::SUN, 4);
}

// ---------------------------------------------------------------- patterns

std::vector<Colour> friendly() {
    // The order is part of the contract. Painters pick entries by fixed position, up to index 6,
    // and several wrap with a written-out 7. Reordering changes the colours of many pictures, and
    // removing an entry would let those indexes run off the end.
    return {P::SKY, P::GRASS, P::SUN, P::CORAL, P::GRAPE, P::BUBBLEGUM, P::TEAL};
}

void paintPattern(Canvas& c, Dice& d, const std::string& place, int variant) {
    const auto colours = friendly();
    // Mixes the variant with the length of the name, so different patterns tend to start from
    // different colours. For "stripes", with 7 letters, variant 1 gives 10 % 7 = 3, which is
    // coral, and variant 2 gives 13 % 7 = 6, which is teal. As 3 and 7 share no factor, seven
    // variants in a row get seven different colours.
    const Colour base = colours[(variant * 3 + static_cast<int>(place.size())) % colours.size()];
    const Colour back = light(base, 0.55), fore = light(base, 0.15);
    c.outline(0);
    if (place == "basics") {
        const Colour plain[8] = {P::PAPER,
                                 light(P::SKY, 0.5),
                                 light(P::GRASS, 0.5),
                                 light(P::SUN, 0.5),
                                 light(P::CORAL, 0.5),
                                 light(P::GRAPE, 0.5),
                                 light(P::BUBBLEGUM, 0.5),
                                 light(P::TEAL, 0.5)};
        // Here variant counts from 1, so variant 1 gets the first plain colour and variant 9 gets
        // it again. A variant of 0 would give the index -1.
        c.rect(0, 0, 400, 400, plain[(variant - 1) % 8]);
        c.alpha(0.35).circle(120, 110, 160, P::WHITE);
        c.alpha(1);
    } else if (place == "stripes") {
        c.rect(0, 0, 400, 400, back);
        // Each stripe leans from x at the bottom to x + 400 at the top, which is 45 degrees.
        // Starting at -400 is what fills the upper left corner. Stripes are 28 wide with gaps of
        // the same width.
        for (double x = -400; x < 400; x += 56) c.polygon({{x, 400}, {x + 28, 400}, {x + 428, 0}, {x + 400, 0}}, fore);
    } else if (place == "polka_dots") {
        c.rect(0, 0, 400, 400, back);
        c.outline(3);
        // Dots are 50 apart, and odd rows start 25 further right so that they fall between those
        // above. The bounds of 420 let dots be cut by the edges, as in cloth.
        for (double y = 20, r = 0; y < 420; y += 50, ++r)
            for (double x = static_cast<int>(r) % 2 ? 45 : 20; x < 420; x += 50) c.circle(x, y, 11, fore);
    } else if (place == "checks") {
        c.rect(0, 0, 400, 400, back);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if ((x + y) % 2 == 0) c.rect(x * 50, y * 50, 50, 50, fore);
        c.alpha(0.35);
        // Thin white lines run down the middle of each column: 22 plus half the width of 6 gives
        // 25, half a square.
        for (int i = 0; i < 8; ++i) c.rect(i * 50 + 22, 0, 6, 400, P::WHITE);
        c.alpha(1);
    } else if (place == "hearts" || place == "starry" || place == "confetti") {
        // For stars, the night colour is mixed with more of the pattern's own colour as the
        // variant rises: the weight is 0 for variant 1 and 0.4 for variant 3.
        c.rect(0, 0, 400, 400, place == "starry" ? mix(NIGHT, base, 0.2 * (variant - 1)) : back);
        c.outline(3);
        // The three patterns share one staggered grid with a pitch of 64 and differ in what is put
        // at each point. A heart or star uses one random draw and a confetti strip uses two, for
        // its turn and its colour.
        for (double y = 30, r = 0; y < 420; y += 64, ++r) {
            for (double x = static_cast<int>(r) % 2 ? 62 : 30; x < 420; x += 64) {
                if (place == "hearts") {
                    c.path("M" + num(x) + "," + num(y + 14) + " C" + num(x - 22) + "," + num(y) + " " + num(x - 12) +
                               "," + num(y - 18) + " " + num(x) + "," + num(y - 6) + " C" + num(x + 12) + "," +
                               num(y - 18) + " " + num(x + 22) + "," + num(y) + " " + num(x) + "," + num(y + 14) + " Z",
                           d.unit() < 0.7 ? fore : P::WHITE);
                } else if (place == "starry") {
                    Points star;
                    for (int k = 0; k < 10; ++k) {
                        // Ten points 36 degrees apart switch between radius 14 and radius 6, which
                        // gives five tips. Starting at -PI / 2 puts the first tip straight up.
                        const double a = -PI / 2 + k * PI / 5, rr = k % 2 ? 6 : 14;
                        star.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
                    }
                    c.polygon(star, d.unit() < 0.5 ? P::SUN : light(P::SUN, 0.5));
                } else {
                    // The turn names the strip's own centre as its pivot. Without it the strip
                    // would swing round the picture's corner and leave its place in the grid.
                    c.beginGroup("rotate(" + num(d.range(0, 180)) + " " + num(x) + " " + num(y) + ")");
                    c.rect(x - 9, y - 4, 18, 8, d.of(colours), 3);
                    c.endGroup();
                }
            }
        }
    } else if (place == "wavy_lines") {
        c.rect(0, 0, 400, 400, back);
        c.outline(3.5);
        for (double y = 20; y < 440; y += 44) {
            // Eleven arcs of 40 carry the line from -20 to 420, then it drops by 16 and comes back
            // over eleven arcs bending the same way. The ribbon is thus 16 thick all along. The
            // arcs rise 9 above their ends, and the rows go on to 440 so that the bottom is
            // filled.
            std::string path = "M-20," + num(y);
            for (double x = -20; x < 420; x += 40) path += " q20,-18 40,0";
            path += " l0,16";
            for (double x = 420; x > -20; x -= 40) path += " q-20,-18 -40,0";
            path += " Z";
            c.path(path, fore);
        }
    } else if (place == "tartan_plaid") {
        c.rect(0, 0, 400, 400, back);
        // At half opacity the upright and level bands add up where they cross, and that makes the
        // darker squares of the weave. Drawn opaque, the later band would simply hide the earlier
        // one.
        c.alpha(0.5);
        for (double v = 0; v < 400; v += 80) {
            c.rect(v + 10, 0, 34, 400, fore);
            c.rect(0, v + 10, 400, 34, fore);
            c.rect(v + 56, 0, 6, 400, P::WHITE);
            c.rect(0, v + 56, 400, 6, P::WHITE);
        }
        c.alpha(1);
    } else {  // sunburst
        c.rect(0, 0, 400, 400, back);
        for (int i = 0; i < 18; ++i) {
            // Eighteen wedges of 10 degrees, one every 20 degrees, leave equal gaps. They reach
            // out 400 from the centre while the corners are about 283 away, so the straight outer
            // ends stay out of sight.
            const double a0 = i * PI / 9, a1 = a0 + PI / 18;
            c.polygon({{200, 200},
                       {200 + std::cos(a0) * 400, 200 + std::sin(a0) * 400},
                       {200 + std::cos(a1) * 400, 200 + std::sin(a1) * 400}},
                      fore);
        }
        c.outline(4).circle(200, 200, 46, P::SUN);
    }
    c.outline(4);
}

// ---------------------------------------------------------------- rooms

Sky skyFor(int variant) {
    // Variants cycle in threes: 1 is day, 2 is sunset, 3 is night, and 4 is day again. The entry
    // point mirrors the picture on the same remainder of 2, so sunset and mirroring go together.
    return variant % 3 == 0 ? Sky::Night : variant % 3 == 2 ? Sky::Sunset : Sky::Day;
}

void paintRoom(Canvas& c, Dice& d, const std::string& place, int variant) {
    const auto colours = friendly();
    // Wall colour and pattern both come from the variant plus the length of the name, but with
    // different divisors, so they do not change in step. For "living_room", with 11 letters,
    // variant 1 gives 12, which is entry 5 of the colours and a plain wall, and variant 2 gives
    // 13, which is entry 6 and stripes.
    const Colour wallColour = light(colours[(variant + place.size()) % colours.size()], 0.6);
    // The line where the back wall meets the floor, shared by every room. Furniture against the
    // wall uses it as it is; adding to it moves a piece forward, and subtracting puts something on
    // top of a piece.
    const double floorY = 290;
    const WallPattern patterns[] = {WallPattern::Plain, WallPattern::Stripes, WallPattern::Dots, WallPattern::Diamonds};
    const WallPattern pattern = patterns[(variant + place.size()) % 4];
    const Sky outside = skyFor(variant);

    if (place == "kitchen") {
        // The order from here on is the pattern for the other rooms too: wall, floor, window,
        // things on the wall, then furniture from back to front. The stove follows the counter
        // because it stands in front of it.
        wall(c, floorY, wallColour, WallPattern::Tiles);
        floorArea(c, floorY, light(P::CORAL, 0.55), Floor::Checks);
        window(c, d, 150, 50, 100, 80, outside, true);
        cabinets(c, 20, 40, 108, light(P::TEAL, 0.3));
        cabinets(c, 272, 40, 108, light(P::TEAL, 0.3));
        counter(c, 10, floorY, 250, 90, light(P::TEAL, 0.3), P::PAPER);
        stove(c, 120, floorY);
        fridge(c, 300, floorY);
    } else if (place == "living_room") {
        wall(c, floorY, wallColour, pattern);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        window(c, d, 40, 60, 90, 100, outside, true);
        frame(c, 250, 70, 90, 66, P::GRASS);
        rug(c, 200, 340, 260, light(P::CORAL, 0.2));
        // The colour is picked from a list that exists only for this statement, which is long
        // enough because the sofa is painted within it.
        sofa(c, 190, floorY, 190, d.of(std::vector<Colour>{P::GRAPE, P::TEAL, P::CORAL, P::SKY_DEEP}));
        lamp(c, 60, floorY, P::SUN);
        plant(c, 160, floorY, 0.8);
    } else if (place == "bedroom") {
        wall(c, floorY, wallColour, WallPattern::Stripes);
        floorArea(c, floorY, light(P::GRAPE, 0.55), Floor::Carpet);
        window(c, d, 230, 60, 100, 100, outside, true);
        c.rect(20, floorY - 120, 16, 120, WOOD, 4);
        c.rect(20, floorY - 70, 200, 50, P::WHITE, 8);
        c.rect(30, floorY - 66, 190, 40, d.of(std::vector<Colour>{P::SKY, P::BUBBLEGUM, P::GRASS}), 10);
        c.rect(40, floorY - 92, 60, 26, P::PAPER, 10);
        c.rect(330, floorY - 80, 50, 80, WOOD_LIGHT, 4);
        // Stands on the bedside table, whose top is 80 above the floor. The two numbers have to
        // change together.
        lamp(c, 355, floorY - 80, P::BUBBLEGUM);
        shelf(c, d, 60, 110, 120);
    } else if (place == "classroom") {
        wall(c, floorY, wallColour, WallPattern::Panels);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        chalkboard(c, 80, 50, 240, 120);
        c.circle(345, 50, 22, P::WHITE);
        c.line(345, 50, 345, 36, 3, P::INK);
        c.line(345, 50, 356, 54, 3, P::INK);
        // Standing 60 below the wall line brings the desks towards the viewer, in front of the
        // panelled wall.
        desk(c, 20, floorY + 60, P::SUN);
        desk(c, 310, floorY + 60, P::SUN);
        shelf(c, d, 20, 200, 60);
    } else if (place == "diner_booth" || place == "diner_counter" || place == "diner_booths") {
        // These diner places share walls, floor, window and menu; only the seating differs. The
        // wall is coral whatever the variant, which here shows in the window and the mirroring.
        wall(c, floorY, light(P::CORAL, 0.55), WallPattern::Stripes);
        floorArea(c, floorY, P::WHITE, Floor::Checks);
        window(c, d, 40, 60, 120, 90, outside, false);
        menuBoard(c, 220, 50, 150, P::SKY_DEEP);
        if (place == "diner_counter") {
            counter(c, -10, floorY, 420, 100, P::CORAL, P::WHITE);
            for (double x = 60; x < 400; x += 100) {
                // The stools come after the counter and their posts go 20 below the wall line, so
                // they stand in front of it.
                c.rect(x - 3, floorY - 10, 6, 30, P::MUTED);
                c.ellipse(x, floorY - 12, 20, 7, P::CORAL_DEEP);
            }
        } else {
            booth(c, 20, floorY, 160, P::CORAL);
            booth(c, 230, floorY, 160, P::CORAL);
        }
    } else if (place == "library" || place == "magic_library") {
        wall(c, floorY, place == "library" ? wallColour : light(P::GRAPE, 0.3), WallPattern::Plain);
        floorArea(c, floorY, place == "library" ? light(P::CORAL_DEEP, 0.3) : dark(P::GRAPE, 0.2), Floor::Carpet);
        bookcase(c, d, 10, floorY, 120, 230);
        bookcase(c, d, 270, floorY, 120, 230);
        // The enchanted version shows a night window in each variant, and so takes 12 draws for
        // the stars there, where the plain library does so only for its night variant.
        window(c, d, 160, 60, 80, 110, place == "library" ? outside : Sky::Night, false);
        if (place == "magic_library") {
            c.outline(3);
            for (int i = 0; i < 5; ++i) {
                Points star;
                const double x = d.range(150, 250), y = d.range(190, 250);
                // Eight points 45 degrees apart, switching between radius 10 and 4, make a star
                // with four tips. The stars float between the two bookcases, in the band from 190
                // to 250.
                for (int k = 0; k < 8; ++k)
                    star.push_back(
                        {x + std::cos(k * PI / 4) * (k % 2 ? 4 : 10), y + std::sin(k * PI / 4) * (k % 2 ? 4 : 10)});
                c.polygon(star, P::SUN);
            }
            c.outline(4);
        } else {
            table(c, 150, floorY + 40, 100, WOOD);
        }
    } else if (place == "bakery" || place == "sweet_shop" || place == "cake_kitchen") {
        wall(c, floorY, place == "bakery" ? light(P::SUN, 0.6) : light(P::BUBBLEGUM, 0.5), WallPattern::Dots);
        floorArea(c, floorY, place == "bakery" ? WOOD_LIGHT : light(P::GRAPE, 0.5), Floor::Checks);
        menuBoard(c, 130, 40, 140, place == "bakery" ? P::CORAL_DEEP : P::GRAPE_DEEP);
        displayCase(c, 20, floorY, 200);
        if (place == "cake_kitchen") {
            stove(c, 290, floorY);
        } else {
            shelf(c, d, 250, 170, 130);
            // Uses entries 3 to 5 of the shared colour list, so the frostings differ from each
            // other.
            for (int i = 0; i < 3; ++i) cake(c, 280 + i * 40, floorY - 10, friendly()[i + 3]);
        }
        c.outline(3);
        // Ten triangles of 40 fill the width exactly and form a bunting along the top. It is
        // painted after the furniture and the wall so that it hangs in front.
        for (int i = 0; i * 40 + 20 < 400; ++i) {
            const double x = 20 + i * 40;
            c.polygon({{x, 0}, {x + 40, 0}, {x + 20, 24}}, i % 2 ? P::CORAL : P::WHITE);
        }
        c.outline(4);
    } else if (place == "coffee_shop") {
        wall(c, floorY, light(WOOD_LIGHT, 0.4), WallPattern::Bricks);
        floorArea(c, floorY, WOOD, Floor::Wood);
        menuBoard(c, 30, 40, 170, dark(NIGHT, 0.2));
        window(c, d, 250, 50, 110, 100, outside, false);
        counter(c, 10, floorY, 220, 100, WOOD, P::PAPER_SHADE);
        // The machine's foot is at floorY - 100 and the worktop starts at floorY - 110, so it
        // stands on the counter. A change to the counter's height has to be carried over here.
        c.rect(60, floorY - 150, 60, 50, P::MUTED, 6);
        c.rect(76, floorY - 124, 28, 14, P::INK_SOFT, 3);
        for (double x = 280; x < 400; x += 60) {
            c.rect(x - 3, floorY - 40, 6, 40, P::INK_SOFT);
            c.ellipse(x, floorY - 42, 24, 7, P::PAPER);
        }
        for (int i = 0; i < 3; ++i) {
            c.line(80 + i * 110, 0, 80 + i * 110, 26, 2, P::INK);
            c.path("M" + num(66 + i * 110) + ",40 Q" + num(80 + i * 110) + ",20 " + num(94 + i * 110) + ",40 Z",
                   P::SUN);
        }
    } else if (place == "gymnasium" || place == "basketball_court" || place == "locker_room") {
        wall(c, floorY, place == "locker_room" ? light(P::SKY, 0.5) : light(P::SUN, 0.55), WallPattern::Bricks);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        if (place == "locker_room") {
            for (double x = 10; x < 400; x += 64) {
                // One draw per locker picks its colour, and there are seven lockers, the last one
                // cut by the right edge.
                c.rect(x, floorY - 220, 58, 210, d.of(std::vector<Colour>{P::SKY_DEEP, P::CORAL, P::GRASS_DEEP}), 3);
                c.outline(2);
                for (int k = 0; k < 3; ++k) c.rect(x + 12, floorY - 200 + k * 6, 34, 3, P::INK_SOFT);
                c.outline(4);
            }
            c.rect(40, floorY + 40, 320, 16, WOOD_LIGHT, 4);
        } else {
            if (place == "gymnasium") hoop(c, 200, 110);
            c.outline(0).alpha(0.8);
            // The line and the arc mark the court and have to follow the floor but come before the
            // hoop's surroundings. They are see-through enough to let the boards show.
            c.rect(-10, floorY + 40, 420, 5, P::CORAL);
            c.path("M100,410 Q200,320 300,410 Z", light(P::CORAL, 0.3));
            c.alpha(1).outline(4);
            if (place == "gymnasium") {
                for (double x = 20; x < 400; x += 300) {
                    c.rect(x, 60, 60, 160, WOOD_LIGHT, 3);
                    for (double y = 70; y < 220; y += 20) c.rect(x, y, 60, 5, WOOD);
                }
            } else {
                // The stand goes behind the hoop, so it has to be drawn first. It takes a draw for
                // each head, so this court uses far more random numbers than the gymnasium.
                bleachers(c, d, 150, 70);
                hoop(c, 200, 190);
            }
        }
    } else if (place == "art_studio") {
        wall(c, floorY, P::PAPER, WallPattern::Plain);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        c.outline(0).alpha(0.6);
        // The paint spots lie on the floor under the furniture, hence their place right after the
        // floor. Each spot uses four draws, for place, size and colour.
        for (int i = 0; i < 14; ++i)
            c.circle(d.range(0, 400), d.range(floorY + 10, 400), d.range(4, 10), d.of(friendly()));
        c.alpha(1).outline(4);
        window(c, d, 40, 50, 130, 110, outside, false);
        frame(c, 220, 60, 70, 56, P::CORAL);
        frame(c, 300, 90, 70, 56, P::TEAL);
        easel(c, 300, floorY);
        table(c, 30, floorY, 110, WOOD);
        c.outline(2.5);
        for (int i = 0; i < 4; ++i) c.rect(40 + i * 24, floorY - 92, 16, 24, friendly()[i], 3);
        c.outline(4);
    } else if (place == "music_room" || place == "recording_room") {
        wall(c, floorY, place == "music_room" ? light(P::GRAPE, 0.55) : dark(P::GRAPE, 0.15),
             place == "music_room" ? WallPattern::Stripes : WallPattern::Tiles);
        floorArea(c, floorY, place == "music_room" ? WOOD_LIGHT : light(P::INK_SOFT, 0.2), Floor::Carpet);
        piano(c, 20, floorY);
        if (place == "recording_room") {
            c.rect(230, 60, 150, 100, P::INK_SOFT, 8);
            c.rect(240, 70, 130, 80, light(P::SKY, 0.3), 4);
            speaker(c, 320, floorY);
        } else {
            frame(c, 250, 60, 110, 80, P::GRAPE);
            c.outline(3);
            c.ellipse(300, floorY - 20, 30, 12, WOOD_LIGHT);
            c.outline(4);
        }
        c.outline(3);
        for (int i = 0; i < 3; ++i) {
            const double x = 80 + i * 40, y = 60 + (i % 2) * 20;
            c.line(x + 8, y, x + 8, y - 30, 3, P::INK);
            c.ellipse(x, y, 9, 7, P::INK);
        }
        c.outline(4);
    } else if (place == "bathroom") {
        wall(c, floorY, light(P::TEAL, 0.6), WallPattern::Tiles);
        floorArea(c, floorY, P::WHITE, Floor::Tiles);
        window(c, d, 60, 50, 80, 70, outside, false);
        // Moved 30 forward so that the tub overlaps the floor and does not look as if it were
        // hanging on the wall.
        tub(c, 20, floorY + 30);
        c.rect(270, 60, 80, 100, light(P::SKY, 0.5), 30);
        c.rect(290, floorY - 80, 60, 80, P::WHITE, 6);
        c.ellipse(320, floorY - 84, 40, 10, P::WHITE);
        plant(c, 380, floorY, 0.6);
    } else if (place == "attic_room") {
        wall(c, floorY, light(WOOD_LIGHT, 0.45), WallPattern::Plain);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        beams(c, WOOD);
        c.circle(200, 110, 46, P::PAPER);
        // The round window is put together by hand and only tells night from the rest, so the day
        // and sunset variants show the same pane.
        c.circle(200, 110, 38, outside == Sky::Night ? NIGHT : light(P::SKY, 0.3));
        c.line(162, 110, 238, 110, 4, P::INK);
        c.line(200, 72, 200, 148, 4, P::INK);
        c.rect(30, floorY - 70, 90, 70, WOOD, 4);
        c.rect(26, floorY - 80, 98, 16, dark(WOOD, 0.2), 4);
        c.rect(290, floorY - 60, 70, 60, light(P::SUN, 0.3), 3);
        c.rect(300, floorY - 110, 50, 50, light(P::SKY, 0.4), 3);
    } else if (place == "pizzeria" || place == "kitchen_grill") {
        wall(c, floorY, place == "pizzeria" ? light(P::PAPER_SHADE, 0.2) : light(P::SUN, 0.5), WallPattern::Bricks);
        floorArea(c, floorY, place == "pizzeria" ? light(P::CORAL, 0.4) : P::WHITE, Floor::Checks);
        if (place == "pizzeria") {
            oven(c, 230, floorY);
            menuBoard(c, 30, 50, 160, P::GRASS_DEEP);
            table(c, 30, floorY + 50, 140, P::WHITE);
            c.outline(0);
            for (int i = 0; i < 7; ++i) c.rect(30 + i * 20, floorY - 18 + 50, 10, 10, P::CORAL);
            c.outline(4);
        } else {
            c.rect(40, 30, 320, 50, P::MUTED, 6);
            counter(c, 20, floorY, 360, 90, P::MUTED, P::INK_SOFT);
            c.rect(60, floorY - 110, 160, 12, P::INK_SOFT, 3);
            for (int i = 0; i < 3; ++i) c.ellipse(90 + i * 50, floorY - 112, 18, 6, mix(P::SUN_DEEP, BARK, 0.4));
            fridge(c, 300, floorY - 90);
        }
    } else if (place == "arcade_room") {
        wall(c, floorY, dark(P::GRAPE_DEEP, 0.3), WallPattern::Diamonds);
        floorArea(c, floorY, dark(P::GRAPE_DEEP, 0.5), Floor::Carpet);
        const Colour bodies[4] = {P::CORAL, P::SKY_DEEP, P::GRASS_DEEP, P::SUN_DEEP};
        // Adding the variant moves the four colours along the row: in variant 1 the first machine
        // takes the second colour. Every second machine stands 6 lower so that the row looks less
        // stiff.
        for (int i = 0; i < 4; ++i) arcade(c, 10 + i * 100, floorY + (i % 2) * 6, bodies[(i + variant) % 4]);
    } else if (place == "office_desk") {
        wall(c, floorY, wallColour, WallPattern::Plain);
        floorArea(c, floorY, light(P::SKY_DEEP, 0.5), Floor::Carpet);
        window(c, d, 220, 40, 150, 120, outside, false);
        computer(c, 30, floorY);
        chair(c, 190, floorY, P::INK_SOFT);
        shelf(c, d, 30, 110, 140);
        plant(c, 360, floorY, 0.8);
    } else if (place == "greenhouse") {
        // Glass walls take the place of a painted one, so this room starts with a sky. It is a
        // daytime sky in each variant. The tint over it and the white bars make it look glazed,
        // and the stone floor then covers the lower part.
        sky(c, d, Sky::Day);
        c.outline(0).alpha(0.35).rect(0, 0, 400, 400, light(P::TEAL, 0.5));
        c.alpha(1).outline(4);
        for (double x = 0; x <= 400; x += 80) c.line(x, 0, x, floorY, 6, P::WHITE);
        c.line(0, 100, 400, 100, 6, P::WHITE);
        floorArea(c, floorY, STONE, Floor::Stone);
        for (int i = 0; i < 5; ++i) plant(c, 30 + i * 85, floorY + (i % 2) * 20, 0.9);
        c.rect(60, floorY + 40, 280, 18, WOOD, 4);
    } else if (place == "throne_room" || place == "great_hall") {
        wall(c, floorY, STONE, WallPattern::Bricks);
        floorArea(c, floorY, dark(STONE, 0.1), Floor::Stone);
        // The carpet begins 10 above the wall line and runs past the bottom edge, which covers the
        // skirting board along the way to the throne.
        c.outline(0).rect(160, floorY - 10, 80, 130, P::CORAL_DEEP);
        c.outline(4);
        banner(c, 40, 40, 60, 120, P::CORAL);
        banner(c, 300, 40, 60, 120, P::SKY_DEEP);
        if (place == "throne_room") {
            throne(c, 200, floorY);
        } else {
            table(c, 60, floorY + 60, 280, WOOD);
            c.outline(3);
            // The table was moved 60 forward, so its top is at floorY - 8, and the plates sit just
            // on it.
            for (int i = 0; i < 5; ++i) c.ellipse(90 + i * 55, floorY - 12, 16, 8, i % 2 ? P::SUN : P::CORAL);
            c.outline(4);
            window(c, d, 160, 50, 80, 110, outside, false);
        }
    } else if (place == "backstage") {
        wall(c, floorY, dark(P::INK_SOFT, 0.3), WallPattern::Bricks);
        floorArea(c, floorY, P::INK_SOFT, Floor::Wood);
        c.rect(20, 40, 140, 110, P::PAPER, 6);
        c.outline(0);
        for (int i = 0; i < 8; ++i) c.circle(28 + i * 18, 46, 5, light(P::SUN, 0.2));
        c.outline(4);
        c.rect(36, 60, 108, 80, light(P::SKY, 0.45), 4);
        speaker(c, 320, floorY);
        c.rect(200, floorY - 60, 100, 60, P::INK, 4);
        c.outline(2.5).rect(210, floorY - 50, 80, 14, P::MUTED, 3);
        c.outline(4);
    } else if (place == "music_shop") {
        wall(c, floorY, light(P::SUN, 0.5), WallPattern::Stripes);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        for (int i = 0; i < 4; ++i) {
            const double x = 40 + i * 90;
            c.ellipse(x, 140, 26, 34, friendly()[i]);
            c.rect(x - 5, 40, 10, 76, WOOD);
            c.circle(x, 144, 8, P::INK);
        }
        counter(c, 100, floorY, 220, 80, WOOD, P::PAPER);
    } else if (place == "potion_class") {
        wall(c, floorY, light(P::GRAPE, 0.3), WallPattern::Bricks);
        floorArea(c, floorY, dark(STONE, 0.1), Floor::Stone);
        shelf(c, d, 20, 120, 150);
        c.outline(3);
        for (int i = 0; i < 6; ++i) {
            const double x = 220 + i * 28;
            c.rect(x, 90, 18, 30, friendly()[i], 6);
            c.rect(x + 5, 80, 8, 12, WOOD_LIGHT, 2);
        }
        c.rect(210, 120, 180, 8, WOOD);
        c.outline(4);
        // The pot is built from its rim, the belly below it, and then the green surface, which is
        // slightly smaller than the rim and so leaves an edge. The bubbles come last and rise
        // above the rim.
        c.ellipse(200, floorY + 10, 70, 22, P::INK_SOFT);
        c.path("M140," + num(floorY + 10) + " Q140," + num(floorY + 80) + " 200," + num(floorY + 80) + " Q260," +
                   num(floorY + 80) + " 260," + num(floorY + 10) + " Z",
               P::INK_SOFT);
        c.ellipse(200, floorY + 8, 58, 14, P::GRASS);
        c.outline(2).alpha(0.8);
        for (int i = 0; i < 4; ++i) c.circle(175 + i * 18, floorY - 14 - (i % 2) * 16, 7, light(P::GRASS, 0.4));
        c.alpha(1).outline(4);
    } else if (place == "captain_cabin" || place == "tavern" || place == "saloon" || place == "farmhouse_kitchen" ||
               place == "ski_lodge") {
        // Five wooden rooms share panelled walls and a plank floor, with the lodge in a stronger
        // wood tone. The tests that follow only add furniture.
        wall(c, floorY, light(WOOD_LIGHT, place == "ski_lodge" ? 0.1 : 0.25), WallPattern::Panels);
        floorArea(c, floorY, WOOD, Floor::Wood);
        if (place == "captain_cabin") {
            porthole(c, d, 110, 110, 40);
            porthole(c, d, 290, 110, 40);
            table(c, 130, floorY + 30, 140, WOOD_LIGHT);
            // The table was moved 30 forward, which puts its top at floorY - 38. The sheet, from
            // floorY - 48 to floorY - 40, lies just on it.
            c.rect(150, floorY - 48, 100, 8, P::PAPER, 2);
        } else if (place == "saloon") {
            counter(c, 20, floorY, 360, 100, WOOD, dark(WOOD, 0.2));
            shelf(c, d, 40, 120, 320);
            c.rect(150, 20, 100, 40, P::SUN, 6);
        } else if (place == "farmhouse_kitchen") {
            window(c, d, 140, 50, 120, 90, outside, true);
            stove(c, 20, floorY);
            table(c, 150, floorY + 40, 120, light(P::CORAL, 0.2));
            cabinets(c, 282, 150, 108, light(P::GRASS, 0.3));
            c.rect(280, floorY - 90, 112, 90, light(P::GRASS, 0.3), 3);
        } else if (place == "ski_lodge") {
            c.rect(130, 110, 140, 180, STONE, 6);
            c.rect(160, floorY - 90, 80, 80, NIGHT, 30);
            // The fire stands inside the dark opening, which runs from floorY - 90 to floorY - 10.
            // Its flames rise 50 above their base and so end at floorY - 64, well inside.
            campfire(c, 200, floorY - 14);
            c.rect(120, 100, 160, 14, WOOD, 3);
            window(c, d, 20, 60, 80, 100, Sky::Day, false);
            window(c, d, 300, 60, 80, 100, Sky::Day, false);
        }
        if (place == "tavern") {
            c.rect(40, 100, 80, 60, dark(WOOD, 0.2), 30);
            counter(c, 200, floorY, 200, 90, WOOD, dark(WOOD, 0.2));
            table(c, 20, floorY + 40, 140, WOOD_LIGHT);
        }
    } else if (place == "space_station" || place == "star_cockpit" || place == "robot_factory" || place == "mad_lab") {
        const Colour w = place == "mad_lab" ? dark(P::GRASS_DEEP, 0.35) : light(P::MUTED, 0.35);
        spacePanels(c, floorY, w);
        floorArea(c, floorY, place == "mad_lab" ? dark(STONE, 0.3) : P::MUTED, Floor::Tiles);
        if (place == "space_station") {
            porthole(c, d, 200, 130, 70);
        } else if (place == "star_cockpit") {
            c.rect(20, 30, 360, 200, dark(NIGHT, 0.3), 30);
            c.outline(0);
            // Forty stars with three draws each, kept inside the windscreen. The planet covers
            // some of them, and the control panel goes on last in front of the view.
            for (int i = 0; i < 40; ++i) c.circle(d.range(30, 370), d.range(40, 220), d.range(1, 2.2), P::WHITE);
            c.outline(4);
            planet(c, 290, 110, 36, P::TEAL, true);
            controlPanel(c, floorY + 20);
        } else if (place == "robot_factory") {
            gear(c, 80, 110, 50, P::SUN_DEEP);
            gear(c, 160, 80, 30, P::MUTED);
            gear(c, 320, 120, 44, P::TEAL);
            conveyor(c, floorY - 40);
        } else {
            shelf(c, d, 20, 110, 140);
            c.outline(3);
            for (int i = 0; i < 5; ++i) {
                const double x = 230 + i * 30;
                // The flasks have a radius of 14 and are centred 80 above the floor, so they rest
                // on the bench top at floorY - 66. The bench is painted after them.
                c.circle(x, floorY - 80, 14, i % 2 ? P::GRASS : P::GRAPE);
                c.rect(x - 4, floorY - 110, 8, 22, light(P::SKY, 0.5), 2);
            }
            c.rect(210, floorY - 66, 180, 66, STONE_DEEP, 4);
            c.outline(0).alpha(0.5).polyline({{40, 60}, {60, 40}, {70, 70}, {90, 30}}, 4, P::SUN);
            c.alpha(1).outline(4);
        }
    } else {
        // A friendly generic room.
        wall(c, floorY, wallColour, pattern);
        floorArea(c, floorY, WOOD_LIGHT, Floor::Wood);
        window(c, d, 150, 60, 100, 100, outside, true);
        plant(c, 60, floorY, 1);
        lamp(c, 340, floorY, P::SUN);
    }
}

// ---------------------------------------------------------------- outside places

void paintOutside(Canvas& c, Dice& d, const std::string& place, int variant) {
    // Named places that belong to the night keep it in each variant; the others follow the
    // variant's cycle. Street lamps, lit windows and clouds read the flag derived from this, so
    // they agree with the sky.
    const Sky time = place == "night_sky" || place == "campfire_night" || place == "moonlit_glade" ||
                             place == "northern_lights" || place == "graveyard" || place == "haunted_house" ||
                             place == "crypt"
                         ? Sky::Night
                         : skyFor(variant);
    const bool night = time == Sky::Night;
    // At sunset the sun is 60 lower and larger than at midday, so callers give the daytime
    // position and need not adjust it. It has to follow the sky, which would cover it, and come
    // before clouds and hills, which may cover it.
    auto sunOrMoon = [&](double x, double y) {
        if (night)
            moon(c, x, y, 26);
        else if (time == Sky::Sunset)
            sun(c, x, y + 60, 34);
        else
            sun(c, x, y, 28);
    };
    // Read only by the meadow at the end; the scenes before it write their own ground heights as
    // numbers.
    const double horizon = 250;

    if (place == "city_street" || place == "main_street" || place == "desert_town" || place == "harbor_town" ||
        place == "snowy_village") {
        sky(c, d, time);
        sunOrMoon(320, 60);
        if (!night) clouds(c, d, 2, 40, 90);
        if (place == "desert_town") {
            // Painted before the row of houses so that it rises behind them.
            mesa(c, 240, 220, 180, 60, mix(P::CORAL_DEEP, SAND, 0.4));
        }
        skyline(c, d, 260, night, place == "city_street" ? 200 : 130);
        if (place == "snowy_village") {
            c.outline(0).alpha(0.9);
            // Patches of snow are laid over the houses at random heights between 120 and 160. They
            // overlap the fronts, so they have to follow the skyline, and the white ground then
            // covers the feet of the houses.
            for (double x = -10; x < 400; x += 80) c.rect(x, 120 + d.range(0, 40), 80, 6, P::WHITE);
            c.alpha(1).outline(4);
            ground(c, 260, P::WHITE);
            pine(c, 60, 330, 0.8, P::GRASS_DEEP, true);
            snowman(c, 330, 360);
        } else if (place == "desert_town") {
            ground(c, 260, SAND);
            cactus(c, 50, 350, 0.8);
        } else if (place == "harbor_town") {
            c.rect(-10, 260, 420, 30, WOOD, 2);
            // The quay spans 260 to 290 and the water starts right below it, so the houses stand
            // on the quay and the boat floats in front.
            water(c, 290, P::SKY_DEEP);
            boat(c, 300, 350, P::WHITE);
        } else {
            road(c, 290, 80);
            c.rect(-10, 370, 420, 40, STONE);
            lampPost(c, 40, 300, night);
            if (place == "main_street") car(c, 210, 350, P::CORAL);
        }
    } else if (place == "backyard" || place == "ranch" || place == "country_road" || place == "red_barn" ||
               place == "chicken_coop" || place == "orchard" || place == "farm_field" || place == "corn_field") {
        sky(c, d, time);
        sunOrMoon(70, 60);
        if (!night) clouds(c, d, 3, 30, 110);
        hills(c, d, 220, 30, light(P::GRASS, 0.25));
        if (place == "farm_field" || place == "corn_field") {
            fieldRows(c, 240, mix(P::SUN_DEEP, P::PAPER, 0.35), mix(P::GRASS, P::SUN, 0.3));
            barn(c, 280, 250, 90);
            if (place == "corn_field") {
                // Six stalks in the foreground at the left leave the barn at the right in view.
                // Every second one stands 20 higher, which breaks the row into two depths.
                for (int i = 0; i < 6; ++i) cornStalk(c, 20 + i * 30, 400 - (i % 2) * 20, 1.2);
            }
        } else {
            ground(c, 250, P::GRASS);
            if (place == "backyard") {
                house(c, 240, 250, 130, light(P::SKY, 0.3), P::CORAL_DEEP);
                fence(c, 300, P::WHITE);
                tree(c, 60, 320, 1.1, P::GRASS_DEEP);
            } else if (place == "ranch" || place == "red_barn") {
                barn(c, 230, 270, 140);
                fence(c, 320, WOOD_LIGHT);
            } else if (place == "chicken_coop") {
                // The fence goes first and the coop and hens after it, so that they stand in front
                // of it.
                fence(c, 270, WOOD_LIGHT);
                coop(c, 230, 300);
                chicken(c, 110, 350);
                chicken(c, 170, 370);
            } else if (place == "orchard") {
                for (int i = 0; i < 4; ++i) appleTree(c, 40 + i * 105, 290 + (i % 2) * 14, 0.9);
            } else {
                // A path that is wide at the bottom edge and 14 wide at 250, where the grass
                // starts, leads the eye into the distance. Similar shapes in the park and forest
                // scenes work the same way.
                c.path("M150,410 Q190,320 200,250 L214,250 Q220,320 300,410 Z", light(P::SUN_DEEP, 0.5));
                fence(c, 300, WOOD_LIGHT);
                tree(c, 340, 280, 0.8, P::GRASS_DEEP);
            }
        }
        flowers(c, d, 6, 350, 390);
    } else if (place == "city_park" || place == "flower_garden" || place == "royal_garden" || place == "playground" ||
               place == "town_square" || place == "flower_meadow") {
        sky(c, d, time);
        sunOrMoon(330, 60);
        if (!night) clouds(c, d, 3, 30, 100);
        if (place == "town_square") {
            skyline(c, d, 250, night, 120);
            ground(c, 250, STONE);
            c.outline(0).alpha(0.4);
            for (double y = 262; y < 400; y += 24) c.rect(-10, y, 420, 3, dark(STONE, 0.2));
            c.alpha(1).outline(4);
            fountain(c, 200, 320);
        } else {
            hills(c, d, 210, 26, light(P::GRASS, 0.3));
            // Both trees go before the ground: the one at 236 would otherwise float 4 above the
            // grass line at 240. Things in the foreground come after it.
            tree(c, 60, 240, 0.9, P::GRASS_DEEP);
            tree(c, 340, 236, 1.0, P::GRASS);
            ground(c, 240, P::GRASS);
            if (place == "playground") {
                c.outline(0).ellipse(200, 340, 180, 40, light(SAND, 0.1));
                c.outline(4);
                swing(c, 90, 330);
                slide(c, 250, 330);
            } else if (place == "city_park") {
                c.path("M120,410 Q200,300 220,240 L240,240 Q250,300 320,410 Z", light(SAND, 0.2));
                bench(c, 80, 320);
                lampPost(c, 330, 330, night);
            } else if (place == "royal_garden") {
                for (int i = 0; i < 5; ++i) bush(c, 40 + i * 80, 280, 1.2, P::GRASS_DEEP);
                fountain(c, 200, 350);
            }
            // The two flower places get 26 blooms and the rest 8. They come last and may lie over
            // paths and the feet of other parts.
            flowers(c, d, place == "flower_garden" || place == "flower_meadow" ? 26 : 8, 280, 390);
        }
    } else if (place == "sandy_beach" || place == "beach_cove" || place == "lagoon" || place == "treasure_island" ||
               place == "sunset_sea") {
        sky(c, d, place == "sunset_sea" ? Sky::Sunset : time);
        sunOrMoon(300, 70);
        if (!night) clouds(c, d, 2, 40, 90);
        water(c, 200, place == "lagoon" ? P::TEAL : P::SKY_DEEP);
        if (place == "treasure_island") island(c, 120, 215, 140);
        if (place == "sunset_sea") {
            ship(c, 220, 300, 200, false);
        } else {
            // The wavy band serves as the beach here. With y = 290 and an amplitude of 14 its edge
            // moves between 276 and 290, over the water that starts at 200.
            hills(c, d, 290, 14, SAND);
            palm(c, 40, 330, 1.2);
            if (place == "sandy_beach") {
                c.line(300, 380, 320, 250, 5, P::INK);
                c.path("M250,270 Q320,200 390,270 Z", P::CORAL);
                c.outline(3).circle(150, 360, 18, P::SUN);
                c.outline(4);
            } else if (place == "beach_cove") {
                rock(c, 330, 300, 3, STONE);
            }
        }
    } else if (place == "mountain_trail" || place == "ski_slope" || place == "snowy_hill" || place == "canyon" ||
               place == "desert_dunes" || place == "pine_forest" || place == "frozen_lake" || place == "ice_palace") {
        sky(c, d, time);
        sunOrMoon(80, 60);
        if (!night) clouds(c, d, 2, 40, 100);
        // Snow counts as the normal case, and the three warm places are the exceptions. A new
        // place added to this group becomes snowy unless it is listed here.
        const bool snowy = place != "mountain_trail" && place != "canyon" && place != "desert_dunes";
        if (place == "canyon") {
            mesa(c, -20, 280, 200, 130, mix(P::CORAL_DEEP, SAND, 0.3));
            mesa(c, 230, 280, 190, 100, mix(P::CORAL, SAND, 0.35));
            ground(c, 270, mix(SAND, P::CORAL, 0.2));
            cactus(c, 330, 370, 0.9);
        } else if (place == "desert_dunes") {
            dunes(c, d, 250);
            cactus(c, 80, 340, 1.0);
            cactus(c, 320, 320, 0.7);
        } else {
            // The last argument gives the peaks snow caps in the green trail scene too; only the
            // rock colour depends on the season.
            mountains(c, d, 250, 150, snowy ? light(P::SKY_DEEP, 0.3) : light(P::GRAPE, 0.25), true);
            if (place == "ice_palace") {
                for (int i = 0; i < 3; ++i) {
                    const double x = 120 + i * 60, h = i == 1 ? 150 : 100;
                    // The three towers end at 260 and are painted before the white hills, whose
                    // crest lies between 230 and 260, so the snow covers their feet. The middle
                    // one is 50 higher than its neighbours.
                    c.rect(x, 260 - h, 50, h, ICE, 2);
                    c.polygon({{x - 6, 260 - h}, {x + 25, 260 - h - 50}, {x + 56, 260 - h}}, light(P::SKY, 0.4));
                }
            }
            hills(c, d, 260, 30, snowy ? P::WHITE : P::GRASS);
            if (place == "frozen_lake") {
                c.ellipse(200, 330, 170, 40, ICE);
            }
            if (place == "mountain_trail")
                c.path("M160,410 Q200,320 190,250 L204,250 Q220,320 260,410 Z", light(P::SUN_DEEP, 0.5));
            pine(c, 40, 330, 1.0, P::GRASS_DEEP, snowy);
            pine(c, 360, 320, 0.9, P::GRASS_DEEP, snowy);
            if (place == "pine_forest") {
                pine(c, 110, 300, 0.8, P::GRASS_DEEP, true);
                pine(c, 290, 300, 0.7, P::GRASS_DEEP, true);
            }
            if (place == "snowy_hill") snowman(c, 300, 380);
            if (place == "ski_slope") {
                c.outline(0).alpha(0.6).path("M0,260 L400,330 L400,338 L0,268 Z", light(P::SKY, 0.4));
                c.alpha(1).outline(4);
                c.rect(150, 340, 6, 50, P::CORAL);
                c.rect(250, 350, 6, 50, P::SKY_DEEP);
            }
        }
    } else if (place == "forest_path" || place == "spooky_forest" || place == "enchanted_forest" ||
               place == "mushroom_grove" || place == "moonlit_glade" || place == "lollipop_forest" ||
               place == "fern_jungle" || place == "jungle_river" || place == "jungle_camp" || place == "tree_hollow" ||
               place == "toadstool_village" || place == "fairy_pond") {
        const bool spooky = place == "spooky_forest";
        // The spooky wood is at dusk with a moon in each variant and does not use the shared sun
        // or moon. The variants of that place then differ by their random choices and the
        // mirroring.
        sky(c, d, spooky ? Sky::Dusk : time, 400);
        if (!spooky)
            sunOrMoon(320, 60);
        else
            moon(c, 320, 70, 30);
        const Colour farTrees = spooky ? dark(P::GRAPE, 0.35) : light(P::GRASS_DEEP, 0.2);
        hills(c, d, 220, 40, farTrees);
        ground(c, 260, spooky ? dark(P::GRASS_DEEP, 0.4) : P::GRASS);
        if (place == "jungle_river" || place == "fairy_pond") {
            // A curved band across the picture from edge to edge. It lies on the grass and under
            // the plants and tents that follow, so it reads as water running past behind them.
            c.path("M-10,300 Q200,260 410,300 L410,360 Q200,330 -10,360 Z",
                   place == "fairy_pond" ? P::TEAL : P::SKY_DEEP);
        }
        if (spooky) {
            spookyTree(c, 60, 330, 1.2);
            spookyTree(c, 330, 320, 1.0);
            bat(c, 200, 100, 1.2);
            bat(c, 250, 60, 0.8);
            pumpkin(c, 200, 370, 1.2, true);
        } else if (place == "lollipop_forest") {
            for (int i = 0; i < 5; ++i)
                lollipop(c, 30 + i * 85, 320 + (i % 2) * 30, 0.8 + (i % 2) * 0.2, friendly()[(i + 3) % 7]);
        } else if (place == "mushroom_grove" || place == "toadstool_village") {
            mushroom(c, 80, 330, 1.3, P::CORAL);
            mushroom(c, 320, 320, 1.1, P::GRAPE);
            mushroom(c, 200, 280, 0.6, P::SUN);
            if (place == "toadstool_village") {
                // The doors are set into the stems of the two large mushrooms at 80 and 320.
                // Moving a mushroom means moving its door.
                c.outline(3).rect(70, 300, 20, 26, WOOD, 8);
                c.rect(310, 290, 20, 26, WOOD, 8);
                c.outline(4);
            }
            flowers(c, d, 10, 340, 390);
        } else if (place == "fern_jungle" || place == "jungle_river" || place == "jungle_camp") {
            jungleFrame(c);
            fern(c, 30, 380, 1.2, false);
            fern(c, 370, 380, 1.2, true);
            if (place == "jungle_camp") {
                tent(c, 280, 320, 1.2, P::SUN_DEEP);
                campfire(c, 160, 340);
            }
        } else if (place == "tree_hollow") {
            // Two dark shapes close off the left and right sides and a leafy ellipse the top, so
            // the scene looks as if it were seen from inside a hollow.
            c.path("M-10,400 L-10,0 L140,0 Q120,200 160,400 Z", BARK);
            c.path("M410,400 L410,0 L270,0 Q300,200 250,400 Z", BARK);
            c.ellipse(200, 70, 160, 90, P::GRASS_DEEP);
            c.outline(3);
            for (int i = 0; i < 5; ++i) c.circle(130 + i * 35, 60 + (i % 2) * 18, 6, P::CORAL);
            c.outline(4);
        } else {
            tree(c, 60, 290, 1.2, P::GRASS_DEEP);
            tree(c, 350, 280, 1.0, P::GRASS);
            pine(c, 140, 260, 0.7, P::GRASS_DEEP);
            if (place == "forest_path")
                c.path("M150,410 Q190,320 190,260 L210,260 Q220,320 290,410 Z", light(P::SUN_DEEP, 0.5));
            if (place == "enchanted_forest" || place == "moonlit_glade") {
                c.outline(0);
                for (int i = 0; i < 14; ++i)
                    c.alpha(0.8).circle(d.range(20, 380), d.range(120, 320), d.range(2, 4), light(P::SUN, 0.3));
                c.alpha(1).outline(4);
                mushroom(c, 200, 340, 0.5, P::BUBBLEGUM);
            }
            flowers(c, d, 6, 330, 390);
        }
    } else if (place == "lakeside" || place == "harbor_dock" || place == "campsite" || place == "campfire_night" ||
               place == "chocolate_river") {
        sky(c, d, time);
        sunOrMoon(300, 60);
        if (!night) clouds(c, d, 2, 40, 90);
        if (place == "chocolate_river") {
            // The candy hills share the ground's line at 230 and are painted first, so they stand
            // right on the horizon. Adding 2 picks yellow, coral, purple and pink from the shared
            // list.
            for (int i = 0; i < 4; ++i) gumdrop(c, 40 + i * 110, 230, 1.6, friendly()[(i + 2) % 7]);
            ground(c, 230, light(P::BUBBLEGUM, 0.5));
            c.path("M-10,290 Q200,250 410,290 L410,350 Q200,320 -10,350 Z", mix(BARK, P::CORAL_DEEP, 0.2));
            lollipop(c, 350, 400, 0.9, P::CORAL);
        } else {
            mountains(c, d, 220, 90, light(P::GRAPE, 0.3), false);
            if (place == "lakeside" || place == "harbor_dock") {
                // The water is given its own lower edge of 320, where the grass of the near shore
                // takes over. Without it the ripples would be drawn on to the bottom and then be
                // covered.
                water(c, 220, P::SKY_DEEP, 320);
                ground(c, 320, P::GRASS);
                if (place == "harbor_dock") {
                    c.rect(200, 260, 220, 20, WOOD_LIGHT, 3);
                    for (double x = 210; x < 400; x += 40) c.rect(x, 276, 8, 40, WOOD);
                    boat(c, 110, 260, P::SUN);
                } else {
                    for (int i = 0; i < 5; ++i) c.line(20 + i * 8, 330, 16 + i * 10, 290, 4, P::GRASS_DEEP);
                    tree(c, 340, 340, 0.9, P::GRASS_DEEP);
                }
            } else {
                // At night the grass is mixed with ink so that the fire stands out; by day the
                // weight is 0.
                ground(c, 220, dark(P::GRASS, night ? 0.35 : 0));
                pine(c, 40, 280, 1.0, P::GRASS_DEEP);
                pine(c, 360, 270, 0.8, P::GRASS_DEEP);
                tent(c, 290, 320, 1.3, P::CORAL);
                campfire(c, 150, 350);
            }
        }
    } else if (place == "night_sky" || place == "northern_lights" || place == "star_observatory") {
        sky(c, d, Sky::Night);
        // The lights lie over the stars and under the moon and hills, so they have to stay between
        // those calls.
        if (place == "northern_lights") aurora(c, d);
        moon(c, 310, 80, 30);
        hills(c, d, 280, 30, dark(P::GRASS_DEEP, 0.45));
        if (place == "northern_lights") {
            ground(c, 300, P::WHITE);
            igloo(c, 280, 320, 60);
            pine(c, 60, 330, 0.9, P::GRASS_DEEP, true);
        } else if (place == "star_observatory") {
            c.rect(60, 190, 100, 110, STONE, 3);
            c.path("M60,190 A50,50 0 0,1 160,190 Z", light(P::SKY_DEEP, 0.3));
            // A thick line from the middle of the dome to the upper right stands for the
            // telescope. The sky is at night in each variant here, whatever the cycle says.
            c.line(110, 170, 150, 120, 12, P::MUTED);
            ground(c, 300, dark(P::GRASS_DEEP, 0.3));
        } else {
            ground(c, 310, dark(P::GRASS_DEEP, 0.3));
            tent(c, 100, 340, 1.0, P::TEAL);
        }
    } else {
        // A sunny meadow.
        sky(c, d, time);
        sunOrMoon(80, 60);
        // The clouds here do not depend on the time of day, unlike in the scenes above that skip
        // them at night.
        clouds(c, d, 3, 30, 110);
        hills(c, d, horizon - 20, 30, light(P::GRASS, 0.3));
        ground(c, horizon, P::GRASS);
        tree(c, 330, 300, 1.0, P::GRASS_DEEP);
        flowers(c, d, 12, 300, 390);
    }
}

// ---------------------------------------------------------------- pack places

void paintPackPlace(Canvas& c, Dice& d, const std::string& place, int variant) {
    const Sky time = skyFor(variant);
    const bool night = time == Sky::Night;
    // A simpler version of the one for outdoor scenes: it has no sunset case, so the sun keeps its
    // size and place at sunset. The two are separate and a change to one does not reach the other.
    auto sunOrMoon = [&](double x, double y) {
        if (night)
            moon(c, x, y, 26);
        else
            sun(c, x, y, 28);
    };

    if (place == "castle_gate" || place == "tower_top" || place == "village_market" || place == "candy_castle" ||
        place == "wizard_tower") {
        const bool candy = place == "candy_castle";
        sky(c, d, place == "wizard_tower" ? Sky::Night : candy ? Sky::Dusk : time);
        sunOrMoon(330, 60);
        if (!night && place != "wizard_tower") clouds(c, d, 2, 40, 80, candy ? light(P::BUBBLEGUM, 0.6) : P::WHITE);
        hills(c, d, 250, 24, candy ? light(P::BUBBLEGUM, 0.3) : light(P::GRASS, 0.2));
        // Stone and roof colours are settled once for the five castle-like places, so the shared
        // towers and walls below need no tests of their own.
        const Colour stone = candy ? light(P::BUBBLEGUM, 0.35) : place == "wizard_tower" ? light(P::GRAPE, 0.3) : STONE;
        const Colour roof = candy ? P::TEAL : place == "wizard_tower" ? P::GRAPE_DEEP : P::SKY_DEEP;
        if (place == "wizard_tower") {
            // The tower's foot is at 330 and the ground starts at 320, so the grass, painted
            // afterwards, covers the lowest 10.
            tower(c, 150, 330, 100, 220, stone, roof);
            ground(c, 320, dark(P::GRASS_DEEP, 0.2));
            c.outline(0);
            for (int i = 0; i < 12; ++i)
                c.alpha(0.8).circle(d.range(20, 380), d.range(100, 300), d.range(2, 4), light(P::SUN, 0.3));
            c.alpha(1).outline(4);
        } else if (place == "tower_top") {
            // The viewer stands on the tower here, so the wall is a parapet in the foreground,
            // from 270 down past the bottom edge, and this scene has no ground of its own.
            castleWall(c, 420, 150, stone);
            tower(c, 20, 280, 70, 140, stone, roof);
            banner(c, 300, 150, 50, 80, P::CORAL);
        } else {
            // The towers go before the wall, which spans the whole width and covers their lower
            // 100. The gate is then cut into the wall, and the ground closes the foot of
            // everything at 260.
            tower(c, 20, 260, 70, 140, stone, roof);
            tower(c, 310, 260, 70, 140, stone, roof);
            castleWall(c, 260, 100, stone);
            if (place == "castle_gate" || candy) {
                c.path("M150,260 L150,200 Q200,150 250,200 L250,260 Z", candy ? P::CORAL_DEEP : WOOD);
                c.outline(0).alpha(0.4);
                for (double x = 160; x < 250; x += 18) c.rect(x, 190, 5, 70, P::INK);
                c.alpha(1).outline(4);
            }
            ground(c, 260, candy ? light(P::GRASS, 0.4) : P::GRASS);
            if (place == "village_market") {
                stall(c, 20, 370, 150, P::CORAL);
                stall(c, 230, 370, 150, P::SKY_DEEP);
            } else if (candy) {
                for (int i = 0; i < 4; ++i) gumdrop(c, 40 + i * 110, 380, 1.1, friendly()[(i + 1) % 7]);
            } else {
                c.path("M160,410 Q190,330 170,260 L230,260 Q210,330 250,410 Z", STONE);
            }
        }
    } else if (place == "drive_in" || place == "parking_lot") {
        sky(c, d, place == "drive_in" ? Sky::Dusk : time);
        if (place == "drive_in")
            moon(c, 340, 60, 22);
        else
            sunOrMoon(330, 60);
        hills(c, d, 240, 20, light(P::GRASS_DEEP, 0.3));
        if (place == "drive_in") {
            c.rect(70, 60, 260, 150, P::PAPER, 4);
            c.rect(84, 74, 232, 122, light(P::SKY, 0.4), 2);
            c.outline(0);
            // The film on the screen is just another use of the sun. It sets the outline back to 4
            // itself, so the call after it matters only for clarity.
            sun(c, 200, 140, 30);
            c.outline(4);
            c.rect(190, 210, 20, 40, P::INK_SOFT);
        } else {
            c.rect(60, 120, 280, 130, light(P::CORAL, 0.3), 6);
            c.rect(40, 110, 320, 24, P::CORAL, 6);
            c.rect(140, 60, 120, 40, P::SUN, 10);
            c.outline(3);
            for (int i = 0; i < 4; ++i) c.rect(80 + i * 66, 150, 44, 40, light(P::SKY, 0.4), 4);
            c.outline(4);
        }
        // The ground follows the screen or shop and covers the part of them that reaches below
        // 250. The cars come last because they are nearest.
        ground(c, 250, ROAD);
        c.outline(0);
        for (double x = 10; x < 400; x += 90) c.rect(x, 300, 8, 60, P::WHITE);
        c.outline(4);
        car(c, 30, 370, P::SKY);
        car(c, 230, 380, P::CORAL);
    } else if (place == "concert_stage" || place == "big_top" || place == "circus_ring") {
        if (place == "concert_stage") {
            // The stage back ends at 290, and the floor begins there. Speakers and microphone
            // follow the floor, as they stand on it.
            stageFront(c, 290, P::GRAPE_DEEP);
            floorArea(c, 290, dark(WOOD, 0.2), Floor::Wood);
            speaker(c, 10, 290);
            speaker(c, 330, 290);
            c.rect(196, 190, 8, 100, P::MUTED);
            c.ellipse(200, 186, 10, 14, P::INK_SOFT);
        } else if (place == "big_top") {
            sky(c, d, time);
            sunOrMoon(330, 60);
            bigTop(c, 200, 300, 300);
            ground(c, 300, P::GRASS);
            // The cord zigzags between 20 and 30 in eight pieces of 55. Odd and even ends are
            // worked out so that each piece starts where the last one stopped.
            for (int i = 0; i < 8; ++i)
                c.outline(2).line(i * 55, 20 + (i % 2) * 10, i * 55 + 55, 20 + ((i + 1) % 2) * 10, 2, P::INK);
            c.outline(2);
            // Seven flags use the seven shared colours, one each. An eighth flag would need the
            // index to wrap.
            for (int i = 0; i < 7; ++i)
                c.polygon({{i * 60.0 + 20, 25}, {i * 60.0 + 40, 25}, {i * 60.0 + 30, 45}}, friendly()[i]);
            c.outline(4);
        } else {
            stageFront(c, 300, P::CORAL_DEEP);
            ground(c, 300, SAND);
            c.ellipse(200, 350, 200, 50, P::CORAL);
            // A slightly smaller ellipse in the colour of the sand covers the middle of the coral
            // one and leaves a ring. It is 2 lower, so the rim looks thicker at the back.
            c.outline(0).ellipse(200, 352, 184, 40, SAND);
            c.outline(4);
            c.rect(170, 300, 60, 30, P::SKY_DEEP, 4);
            c.outline(0).rect(170, 310, 60, 8, P::SUN);
            c.outline(4);
        }
    } else if (place == "carnival_midway" || place == "ferris_wheel" || place == "funhouse" ||
               place == "ticket_booth" || place == "festival_field") {
        sky(c, d, time);
        sunOrMoon(60, 60);
        if (!night) clouds(c, d, 2, 30, 70);
        // Where the wheel is the main subject it has a radius of 100, and elsewhere 70 and further
        // to the right, which leaves room for the booths on the left.
        if (place == "ferris_wheel" || place == "festival_field")
            ferrisWheel(c, 270, 150, 100);
        else
            ferrisWheel(c, 320, 130, 70);
        ground(c, 270, P::GRASS);
        if (place == "funhouse") {
            c.rect(40, 120, 200, 150, P::BUBBLEGUM, 6);
            c.path("M40,120 Q140,50 240,120 Z", P::GRAPE);
            c.circle(140, 180, 40, P::SUN);
            c.outline(0).circle(126, 170, 6, P::INK);
            c.circle(154, 170, 6, P::INK);
            c.outline(4).path("M110,196 Q140,220 170,196", P::CORAL);
            c.rect(115, 220, 50, 50, NIGHT, 20);
        } else if (place == "ticket_booth") {
            c.rect(60, 150, 130, 130, P::CORAL, 4);
            c.rect(80, 180, 90, 50, light(P::SKY, 0.4), 4);
            c.polygon({{50, 150}, {125, 100}, {200, 150}}, P::SUN);
            c.rect(70, 240, 110, 20, P::WHITE, 4);
        } else if (place == "festival_field") {
            tent(c, 80, 300, 1.3, P::SKY);
            tent(c, 170, 310, 1.0, P::SUN);
            c.outline(0);
            for (int i = 0; i < 8; ++i)
                c.polygon({{i * 52.0, 40}, {i * 52.0 + 26, 40}, {i * 52.0 + 13, 62}}, friendly()[i % 7]);
            c.outline(4);
        } else {
            stall(c, 20, 330, 140, P::CORAL);
            stall(c, 200, 340, 130, P::TEAL);
        }
        c.outline(0).alpha(0.6);
        // Ten bits of confetti on the grass, painted over the booths and tents where they meet.
        // Each takes three draws.
        for (int i = 0; i < 10; ++i) c.circle(d.range(20, 380), d.range(300, 390), 3, d.of(friendly()));
        c.alpha(1).outline(4);
    } else if (place == "stadium_field" || place == "tennis_court" || place == "race_track") {
        sky(c, d, time);
        sunOrMoon(330, 50);
        // The crowd comes right after the sky and its base at 220 is where the three kinds of
        // field begin. Its many draws happen before nothing else random, so only the crowd depends
        // on them.
        bleachers(c, d, 220, 110);
        if (place == "race_track") {
            ground(c, 220, P::GRASS);
            c.path("M-10,270 L410,250 L410,360 L-10,390 Z", mix(P::CORAL_DEEP, SAND, 0.3));
            c.outline(0);
            // The track is 120 wide at the left and 110 at the right. The lines are 30 apart on
            // one side and 27 on the other, so they close up with the track and suggest distance.
            for (int i = 1; i < 4; ++i) c.polyline({{-10, 270 + i * 30}, {410, 250 + i * 27}}, 3, P::WHITE);
            c.outline(4);
        } else if (place == "tennis_court") {
            ground(c, 220, mix(P::TEAL_DEEP, P::GRASS_DEEP, 0.5));
            c.outline(0).alpha(0.9);
            c.polyline({{40, 400}, {100, 240}, {300, 240}, {360, 400}}, 4, P::WHITE);
            c.alpha(1).outline(4);
            c.rect(60, 300, 280, 40, P::WHITE);
            c.outline(0).alpha(0.5);
            // Dark, half transparent strokes every 10 over a white strip make the net.
            for (double x = 64; x < 340; x += 10) c.rect(x, 302, 2, 36, P::INK);
            c.alpha(1).outline(4);
        } else {
            fieldLines(c, 220, P::GRASS);
            c.polyline({{150, 290}, {150, 236}, {250, 236}, {250, 290}}, 6, P::WHITE);
            c.outline(0).alpha(0.35);
            for (double x = 160; x < 250; x += 12) c.line(x, 240, x, 290, 2, P::WHITE);
            c.alpha(1).outline(4);
        }
    } else if (place == "dino_valley" || place == "volcano_ridge" || place == "volcano_island" || place == "tar_pits" ||
               place == "stone_village") {
        sky(c, d, place == "volcano_ridge" ? Sky::Sunset : time);
        sunOrMoon(60, 60);
        if (place == "volcano_island") {
            water(c, 250, P::TEAL);
            // Here the water is painted first, so the volcano rises out of it, and the sandy
            // island with its palm lies in front of both.
            volcano(c, 220, 260, 160, 140);
            island(c, 80, 300, 160);
        } else {
            // In the land scenes the volcano is painted before the hills, which cover its foot.
            volcano(c, 280, 240, 140, 130);
            hills(c, d, 240, 30, light(P::GRASS_DEEP, 0.2));
            ground(c, 260, mix(P::GRASS, P::SUN, 0.25));
            if (place == "dino_valley") longNeck(c, 120, 300, 0.9, P::TEAL);
            if (place == "tar_pits") c.ellipse(200, 330, 130, 30, dark(NIGHT, 0.2));
            if (place == "stone_village") {
                c.path("M40,320 A60,60 0 0,1 160,320 Z", STONE);
                c.rect(80, 290, 30, 30, NIGHT, 12);
                c.path("M240,330 A50,50 0 0,1 340,330 Z", dark(STONE, 0.1));
            }
            fern(c, 20, 390, 1.0, false);
            fern(c, 380, 390, 1.0, true);
            rock(c, 300, 380, 1.2);
        }
    } else if (place == "cave_home" || place == "sea_cave" || place == "crystal_cave" || place == "crypt") {
        const Colour rockColour = place == "crystal_cave" ? dark(P::GRAPE, 0.35)
                                  : place == "sea_cave"   ? dark(P::TEAL_DEEP, 0.3)
                                                          : dark(STONE, 0.45);
        // Fills the whole picture with rock, since a cave has no sky. The next shape is a darker
        // frame along the sides and roof that leaves a lighter opening in the middle, and the
        // floor then covers its lower ends.
        c.outline(0).rect(0, 0, 400, 400, rockColour);
        c.outline(4);
        c.path("M-10,410 L-10,-10 L410,-10 L410,410 L360,410 Q380,200 300,90 Q200,30 100,90 Q20,200 40,410 Z",
               dark(rockColour, 0.25));
        floorArea(c, 320, dark(rockColour, 0.1), Floor::Stone);
        if (place == "crystal_cave") {
            crystal(c, 60, 330, 1.2, P::TEAL);
            crystal(c, 100, 330, 0.8, P::BUBBLEGUM);
            crystal(c, 330, 330, 1.3, P::GRAPE);
            crystal(c, 290, 330, 0.7, P::SKY);
        } else if (place == "sea_cave") {
            // The water starts 10 below the stone floor's line and leaves a narrow ledge at the
            // back.
            water(c, 330, P::TEAL);
            c.outline(0).alpha(0.5).circle(200, 200, 90, light(P::SKY, 0.3));
            c.alpha(1).outline(4);
        } else if (place == "cave_home") {
            campfire(c, 200, 330);
            c.outline(0).alpha(0.8);
            c.polyline({{80, 160}, {100, 140}, {120, 160}}, 4, P::PAPER);
            c.circle(100, 130, 8, P::PAPER);
            c.polyline({{280, 150}, {330, 150}}, 4, P::PAPER);
            c.alpha(1).outline(4);
        } else {
            for (int i = 0; i < 3; ++i) tombstone(c, 80 + i * 120, 330, 1.0);
            c.outline(0).alpha(0.4);
            // The cracks repeat every 140 across the ceiling. They are drawn at 40 percent so that
            // they stay fainter than the stones below.
            for (int i = 0; i < 3; ++i)
                c.polyline({{0.0 + i * 140, 0}, {30.0 + i * 140, 40}, {10.0 + i * 140, 80}}, 3, P::PAPER);
            c.alpha(1).outline(4);
        }
    } else if (place == "coral_reef" || place == "sunken_ship" || place == "kelp_forest") {
        c.outline(0).rect(0, 0, 400, 400, P::SKY_DEEP);
        c.alpha(0.35);
        // Four slanted shafts of light, each 40 wide at the top and 30 at the bottom. They come
        // before the sea bed and the animals, so those are not washed out.
        for (int i = 0; i < 4; ++i)
            c.polygon({{40.0 + i * 100, -10}, {80.0 + i * 100, -10}, {30.0 + i * 100, 400}, {0.0 + i * 100, 400}},
                      P::WHITE);
        c.alpha(1).outline(4);
        hills(c, d, 330, 24, SAND);
        if (place == "sunken_ship") ship(c, 210, 340, 200, true);
        if (place == "kelp_forest") {
            // Heights cycle through 200, 250 and 300, so plants next to each other differ in
            // length.
            for (int i = 0; i < 6; ++i) kelp(c, 30 + i * 70, 380, 200 + (i % 3) * 50);
        }
        coral(c, 60, 370, 1.1, P::CORAL);
        coral(c, 340, 380, 0.9, P::BUBBLEGUM);
        if (place == "coral_reef") coral(c, 200, 360, 0.7, P::SUN);
        fish(c, 120, 140, 1.0, P::SUN, false);
        fish(c, 290, 200, 0.8, P::CORAL, true);
        fish(c, 220, 90, 0.6, P::TEAL, false);
        bubbles(c, d, 12);
    } else if (place == "haunted_house" || place == "graveyard" || place == "pumpkin_patch") {
        // The time of day is fixed by the place here: sunset for the pumpkins and night for the
        // other two. The variant has no say in the sky, and the moon is drawn in each case.
        sky(c, d, place == "pumpkin_patch" ? Sky::Sunset : Sky::Night);
        moon(c, 320, 70, 34);
        bat(c, 120, 80, 1.0);
        bat(c, 200, 50, 0.7);
        hills(c, d, 250, 30, dark(P::GRAPE_DEEP, 0.35));
        if (place == "haunted_house") {
            house(c, 110, 270, 180, dark(P::GRAPE, 0.3), dark(NIGHT, 0.3));
            // Aimed at the window of the house drawn just before. That window spans 131.6 to 174.8
            // across and 171 to 210.6 down, so a circle of radius 16 at 149, 191 fits inside. It
            // has to be moved if the house's position or width changes.
            c.outline(0).alpha(0.6).circle(149, 191, 16, light(P::SUN, 0.2));
            c.alpha(1).outline(4);
        }
        ground(c, 270, dark(P::GRASS_DEEP, 0.45));
        if (place == "graveyard") {
            for (int i = 0; i < 5; ++i) tombstone(c, 40 + i * 80, 320 + (i % 2) * 30, 0.9 + (i % 3) * 0.15);
            spookyTree(c, 340, 300, 0.8);
        } else {
            // Next to the haunted house each pumpkin has a face; in the patch only the odd ones
            // do.
            for (int i = 0; i < 5; ++i)
                pumpkin(c, 40 + i * 80, 350 + (i % 2) * 30, 1.1, place == "haunted_house" || i % 2);
        }
        fence(c, 290, dark(STONE, 0.3));
    } else if (place == "train_station" || place == "campfire_night") {
        sky(c, d, place == "campfire_night" ? Sky::Night : time);
        sunOrMoon(330, 60);
        mesa(c, 20, 250, 160, 70, mix(P::CORAL_DEEP, SAND, 0.4));
        ground(c, 250, SAND);
        if (place == "train_station") {
            c.rect(40, 140, 220, 120, WOOD_LIGHT, 3);
            c.rect(30, 130, 240, 20, WOOD, 3);
            c.rect(120, 100, 60, 30, P::PAPER, 4);
            c.rect(-10, 320, 420, 10, WOOD);
            c.rect(-10, 340, 420, 6, P::MUTED);
            for (double x = 0; x < 400; x += 30) c.rect(x, 326, 10, 24, WOOD);
        } else {
            campfire(c, 200, 350);
            cactus(c, 60, 330, 0.9);
            c.rect(280, 320, 90, 20, WOOD, 8);
        }
    } else if (place == "gumdrop_hills") {
        sky(c, d, time);
        sunOrMoon(320, 60);
        clouds(c, d, 3, 30, 100, light(P::BUBBLEGUM, 0.6));
        hills(c, d, 230, 40, light(P::BUBBLEGUM, 0.3));
        hills(c, d, 280, 30, light(P::GRASS, 0.35));
        // Two rows of three, with the odd ones 40 further forward. The sizes cycle through 1.0,
        // 1.3 and 1.6, and each sweet takes its own entry of the colour list.
        for (int i = 0; i < 6; ++i) gumdrop(c, 30 + i * 70, 330 + (i % 2) * 40, 1.0 + (i % 3) * 0.3, friendly()[i]);
    } else if (place == "waterfall" || place == "temple_ruins" || place == "tree_house") {
        sky(c, d, time);
        sunOrMoon(330, 60);
        if (place == "waterfall") {
            // Two cliffs leave a gap from 150 to 250, which the fall, 100 wide and centred on 200,
            // fills exactly. The pool goes on last and hides the lower part of the foam.
            c.path("M-10,60 L150,60 L150,300 L-10,300 Z", STONE);
            c.path("M250,80 L410,80 L410,300 L250,300 Z", dark(STONE, 0.1));
            waterfall(c, 200, 60, 300, 100);
            water(c, 300, P::SKY_DEEP);
        } else if (place == "temple_ruins") {
            hills(c, d, 240, 30, light(P::GRASS_DEEP, 0.2));
            // At a width of 240 the temple is 168 high, so it reaches from 280 up to 112 and
            // stands clear of the hills.
            temple(c, 200, 280, 240);
            ground(c, 280, P::GRASS);
        } else {
            ground(c, 300, P::GRASS);
            c.rect(170, 60, 50, 250, BARK, 6);
            c.blob({{{195, 60}, 80}, {{120, 90}, 50}, {{270, 90}, 50}}, P::GRASS_DEEP);
            c.rect(110, 110, 170, 90, WOOD_LIGHT, 4);
            c.polygon({{100, 110}, {195, 60}, {290, 110}}, P::CORAL_DEEP);
            c.rect(170, 140, 40, 40, light(P::SKY, 0.4), 3);
            for (double y = 210; y < 300; y += 18) c.rect(225, y, 30, 5, WOOD);
        }
        jungleFrame(c);
        fern(c, 30, 390, 1.1, false);
        fern(c, 370, 390, 1.1, true);
    } else if (place == "city_rooftop") {
        // Lit windows and bulbs need a darker sky, so the day variant becomes dusk, while sunset
        // and night stay as they are.
        sky(c, d, time == Sky::Day ? Sky::Dusk : time);
        sunOrMoon(320, 60);
        skyline(c, d, 300, true, 220);
        c.rect(-10, 280, 420, 24, STONE, 3);
        floorArea(c, 304, dark(STONE, 0.15), Floor::Tiles);
        c.rect(300, 150, 70, 80, WOOD, 8);
        c.rect(310, 230, 8, 54, WOOD);
        c.rect(352, 230, 8, 54, WOOD);
        c.polygon({{294, 150}, {335, 120}, {376, 150}}, dark(WOOD, 0.2));
        c.outline(0);
        c.polyline({{-10, 120}, {100, 150}, {200, 130}, {300, 160}}, 2, P::INK);
        for (int i = 0; i < 10; ++i) {
            // Ten bulbs from x = -10 to 300: t runs from 0 to 1, the line drops by 30 over its
            // length, and a sine of three half turns makes the bulbs swing by up to 15. They take
            // colours from the shared list and start over after seven.
            const double t = i / 9.0, x = -10 + t * 310, y = 120 + std::sin(t * PI * 3) * 15 + t * 30;
            // The wide glow goes under the bulb and needs its own opacity. Setting it back to 1
            // for the bulb also leaves the canvas opaque after the last turn.
            c.alpha(0.35).circle(x, y + 6, 9, light(P::SUN, 0.3));
            c.alpha(1).circle(x, y + 6, 4.5, friendly()[i % 7]);
        }
        c.outline(4);
        speaker(c, 30, 320);
    } else if (place == "pirate_ship") {
        sky(c, d, time);
        sunOrMoon(330, 60);
        water(c, 220, P::SKY_DEEP);
        // Mast and sail come before the deck, so that the railing passes in front of the mast.
        c.line(200, -10, 200, 280, 12, WOOD);
        c.path("M110,20 Q200,40 290,20 L280,160 Q200,180 120,160 Z", P::PAPER);
        deck(c, 300);
        c.rect(20, 230, 20, 80, WOOD, 3);
    } else if (place == "moon_base" || place == "alien_planet" || place == "rocket_pad") {
        // Space is dark in each variant, so the pictures of one place differ by their stars and
        // hills and by the mirroring. The 70 stars take 280 draws before the surface is shaped.
        sky(c, d, Sky::Space);
        planet(c, 320, 80, 40, place == "alien_planet" ? P::GRAPE : P::TEAL, place != "rocket_pad");
        if (place == "alien_planet") planet(c, 90, 60, 18, P::CORAL, false);
        const Colour surface = place == "alien_planet" ? light(P::GRAPE, 0.3) : STONE;
        hills(c, d, 260, 24, surface);
        // The craters lie on the surface and are drawn before the buildings and plants, which may
        // cover them.
        crater(c, 100, 330, 50);
        crater(c, 300, 370, 36);
        if (place == "moon_base") {
            dome(c, 280, 300, 70);
            c.rect(120, 270, 80, 30, P::MUTED, 6);
        } else if (place == "alien_planet") {
            alienPlant(c, 60, 360, 1.3, P::BUBBLEGUM);
            alienPlant(c, 340, 340, 1.1, P::SUN);
        } else {
            c.rect(230, 300, 120, 20, P::MUTED, 3);
            // The rocket stands on the pad's top edge at 300. The tall line beside it serves as
            // the launch tower.
            rocket(c, 290, 300, 1.4);
            c.line(360, 300, 360, 120, 8, P::CORAL_DEEP);
        }
    } else {
        // Themed rooms share the room painter; anything else becomes an outside place.
        paintOutside(c, d, place, variant);
    }
}

// Tells which themed places are rooms although their category does not say so. A place with its
// own branch in paintRoom but missing here, and not marked as inside, would pass through
// paintPackPlace and end up as the default meadow. Names are compared in full, and the short list
// is searched from the front.
bool isRoom(const std::string& place) {
    static const char* rooms[] = {
        "diner_counter",  "diner_booths",  "kitchen_grill", "throne_room",      "great_hall", "backstage",
        "recording_room", "music_shop",    "locker_room",   "basketball_court", "sweet_shop", "cake_kitchen",
        "potion_class",   "magic_library", "captain_cabin", "tavern",           "saloon",     "farmhouse_kitchen",
        "ski_lodge",      "space_station", "star_cockpit",  "robot_factory",    "mad_lab"};
    for (const char* room : rooms) {
        if (place == room) return true;
    }
    return false;
}

}  // namespace

std::string BackgroundPainter::paint(const contentgen::ContentGenerator::BackgroundRow& row) {
    Canvas c;
    // A new stream for each picture means that the result does not depend on which pictures were
    // painted before.
    Dice d(row.key);
    // The sunset picture of a place is drawn mirrored, so that the three
    // pictures of one place differ in layout as well as in light.
    const bool mirrored = row.category != "patterns" && row.variant % 3 == 2;
    // The transform turns x into 400 - x and leaves y alone, so a sun at 320 appears at 80. It
    // wraps the whole drawing, so the painters can ignore it. Patterns are left out because they
    // have no sides to swap.
    if (mirrored) c.beginGroup("matrix(-1 0 0 1 400 0)");
    if (row.category == "patterns") {
        paintPattern(c, d, row.place, row.variant);
    } else if (row.category == "inside" || isRoom(row.place)) {
        paintRoom(c, d, row.place, row.variant);
    } else if (row.category == "outside") {
        paintOutside(c, d, row.place, row.variant);
    } else {
        paintPackPlace(c, d, row.place, row.variant);
    }
    // The group has to be closed before the text is taken, under the same condition that opened
    // it, or the SVG would be left unbalanced.
    if (mirrored) c.endGroup();
    return c.svg();
}

}  // namespace bggen
