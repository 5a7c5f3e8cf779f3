// Crowns, tiaras, halos and party hats: worn behind the head, so each stands
// tall enough to rise over the hair.

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head::hats {

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t GOLD = 0xF2BE3A;
constexpr std::uint32_t SILVER = 0xCFD3DE;
constexpr std::uint32_t RUBY = 0xD63B4E;
constexpr std::uint32_t VELVET = 0x8E2D52;

// A slot's tone, or a natural colour where the item has none of its own.
Tone toneFor(const Hat& h, int slot, const Tone& given, std::uint32_t natural) {
    // Slots count from 1 while `fixedColors` is indexed from 0, hence the `slot - 1`; a slot of 0
    // would wrap to a huge index. The given tone is used when the paint tints the slot or the row
    // fixes its colour, and otherwise `natural` is turned into a tone.
    const bool own = h.paint.tinted(slot) || h.row.fixedColors[static_cast<size_t>(slot - 1)].has_value();
    return own ? given : K::toneOf(natural);
}

// Draws a diamond centred on `c`, with `r` as half its height and 0.8 of that as half its width,
// so `r` = 5 gives a stone 10 tall and 8 wide. The lower right quarter is filled again in the deep
// tone to make a facet, so it has to come second.
void gem(ShapeArt& a, const Tone& t, Point c, double r) {
    a.fill(t.base).outline(1.2).path(K::polygon({c + Point{0, -r}, c + Point{r * 0.8, 0}, c + Point{0, r}, c + Point{-r * 0.8, 0}}));
    a.fill(t.deep).noOutline().path(K::polygon({c + Point{0, 0}, c + Point{r * 0.8, 0}, c + Point{0, r}}));
}

}  // namespace

// Draws one piece of headwear and returns from inside its case; a look with no case of its own is
// drawn as the crown. Each `layer` number is also the slot passed to `toneFor`, so the two must
// change together. The lambdas capture locals by reference and are valid only while this call is
// running. Y grows downwards, so a more negative y is higher up.
void drawCrown(Hat& h, Look look) {
    constexpr double MID = -14;
    switch (look) {
    case Look::Halo: {
        const bool rope = h.has({"nautical", "rope"});
        h.paint.layer(1, [&](ShapeArt& a, const Tone& given) {
            const Tone t = toneFor(h, 1, given, GOLD);
            // The ink ring goes down first at 4.4 + 2 * 1.6 = 7.6 wide; the coloured ring of 4.4
            // on the same ellipse then leaves 1.6 of ink showing on either side.
            a.noFill().outline(4.4 + 2 * 1.6, Palette::INK).ellipse(MID, -78, 23, 6.5);
            a.outline(4.4, t.base).ellipse(MID, -78, 23, 6.5);
            a.outline(1.4, t.shade).ellipse(MID, -77, 21, 5);
            if (rope) {
                a.noFill().outline(0.9, t.deep);
                // Twenty-four slanted ticks, 15 degrees apart, sit on the ring's own ellipse
                // (radii 23 and 6.5) and read as twisted strands. If the ring changes size, these
                // radii must follow.
                for (int i = 0; i < 24; ++i) {
                    const double ang = 2 * PI * i / 24;
                    const Point p{MID + 23 * std::cos(ang), -78 + 6.5 * std::sin(ang)};
                    a.path(K::polyline({p + Point{-1.2, -1.6}, p + Point{1.2, 1.6}}));
                }
            }
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& given) {
            // A little star riding on the ring.
            const Tone t = toneFor(h, 2, given, 0xFFF1B0);
            Points star;
            for (int i = 0; i < 10; ++i) {
                // Ten corners, 36 degrees apart, alternate between radius 5 and 2.2 to give five
                // tips. Starting at -PI / 2 points the first tip straight up.
                const double ang = PI * i / 5 - PI / 2, r = i % 2 ? 2.2 : 5;
                star.push_back({MID + 18 + r * std::cos(ang), -83 + r * std::sin(ang)});
            }
            fill(a, t, star);
        });
        // The glow has a fixed colour, so tinting slot 1 or 2 leaves it as it is. Its ellipse
        // repeats the ring's numbers.
        h.overlay([&](ShapeArt& a) { a.noFill().outline(7, 0xFFF1B0, 0.35).ellipse(MID, -78, 23, 6.5); });
        return;
    }
    case Look::Tiara: {
        const bool western = h.has({"western"});
        // The arch rises from behind the hair to a peak over the brow.
        const Points arch = western ? K::smoothPoints({{-44, -56}, {-34, -64}, {-24, -68}, {-18, -80}, {-10, -68}, {0, -64}, {12, -56}, {-14, -60}}, 1.0)
                                    : K::smoothPoints({{-42, -56}, {-32, -70}, {-24, -66}, {-14, -84}, {-4, -66}, {4, -70}, {14, -56}, {-14, -61}}, 1.0);
        h.paint.layer(1, [&](ShapeArt& a, const Tone& given) {
            const Tone t = toneFor(h, 1, given, SILVER);
            fill(a, t, arch);
            a.noFill().outline(1.1, t.deep);
            if (western) {
                a.path(K::polyline({{-38, -60}, {-14, -65}, {8, -60}}));
            } else {
                // Art-deco rays fanning from the peak.
                for (double x = -34; x <= 6; x += 8) a.path(K::polyline({{-14, -62}, {x, -67 + std::abs(x + 14) * 0.1}}));
            }
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& given) {
            const Tone t = toneFor(h, 2, given, western ? 0x3E7CC9 : RUBY);
            if (western) {
                Points star;
                for (int i = 0; i < 10; ++i) {
                    const double ang = PI * i / 5 - PI / 2, r = i % 2 ? 2.6 : 6;
                    star.push_back({-18 + r * std::cos(ang), -70 + r * std::sin(ang)});
                }
                fill(a, t, star);
            } else {
                gem(a, t, {-14, -73}, 5);
            }
            // The side stones sit 18 either side of x = -14 and share slot 2 with the centrepiece.
            for (double x : {-32.0, 4.0}) gem(a, t, {x, -63}, 2.6);
        });
        h.overlay([&](ShapeArt& a) { gloss(a, {western ? -20.0 : -15.5, western ? -72.0 : -75.0}, 1.4, 1, 0.9); });
        return;
    }
    case Look::PartyHat: {
        const bool chunky = h.has({"chunky"});
        const double w = chunky ? 24 : 19;
        const Point tip{MID - 4, -102};
        const Points cone = {{MID - w, -56}, tip, {MID + w - 2, -54}};
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fill(a, t, cone);
            // The shaded triangle runs from the tip to the right corner and back to x = -10 on the
            // base. The cone is outlined again afterwards because the shading covers part of its
            // edge.
            shadow(a, t, {tip, {MID + w - 2, -54}, {MID + 4, -55}});
            a.noFill().outline(LINE).path(K::polygon(cone));
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // Zigzag stripes round the cone.
            for (double k : {0.3, 0.6}) {
                // `l` and `r` lie the fraction `k` of the way down the left and right edges, so a
                // stripe widens with the cone. At the normal width, `k` = 0.3 spans x from -22.5
                // to -11.7, and 0.6 spans twice that.
                const Point l = tip + (Point{MID - w, -56} - tip) * k, r = tip + (Point{MID + w - 2, -54} - tip) * k;
                Points zig;
                for (int i = 0; i <= 6; ++i) zig.push_back(l + (r - l) * (i / 6.0) + Point{0, i % 2 ? 2.5 : -1});
                ribbon(a, t, zig, chunky ? 3.4 : 2.6);
            }
        });
        h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            Points pom;
            for (int i = 0; i < 16; ++i) {
                // Sixteen corners alternate between two radii for a fluffy edge, 5 and 6.5, or
                // 6.25 and 8.125 when chunky. The centre is 2 above the tip, so the ball hides the
                // point of the cone.
                const double ang = 2 * PI * i / 16, r = (i % 2 ? 6.5 : 5) * (chunky ? 1.25 : 1);
                pom.push_back(tip + Point{r * std::cos(ang), r * std::sin(ang) - 2});
            }
            fill(a, t, pom);
        });
        h.overlay([&](ShapeArt& a) {
            a.fill(Palette::WHITE).noOutline();
            for (const Point& d : Points{{MID - 8, -66}, {MID + 6, -64}, {MID - 3, -80}, {MID - 12, -60}}) a.circle(d.x, d.y, 1.4);
        });
        return;
    }
    default: {
        const double big = h.has({"oversize"}) ? 1.3 : 1.0;
        const bool bold = h.has({"bold"});
        // A crown sits on the hair; an oversized one is too wide to stay up
        // there and slips down to the brow, resting where the head is as
        // wide as its band.
        const double base = big > 1 ? -47 : -58, top = base - 22 * big;
        const int points = bold ? 3 : 5;
        Points rim;
        const double l = MID - 27 * big, r = MID + 27 * big;
        rim.push_back({l, base + 4});
        // Even steps are tips and odd steps are dips, 12 * `big` lower, so the rim begins and ends
        // on a tip. With `points` = 5 at normal size there are 11 steps, 5.4 apart, from x = -41
        // to 13, with dips at y = -68.
        for (int i = 0; i <= 2 * points; ++i) {
            const double x = l + (r - l) * i / (2 * points);
            rim.push_back({x, i % 2 ? top + 12 * big : top + (i == points ? -4 : 0)});
        }
        rim.push_back({r, base + 4});
        // The cap is issued before the metal rim because it belongs behind it. Its top at `top +
        // 2` is above the dips but below the tips, so it shows only in the gaps.
        h.paint.layer(2, [&](ShapeArt& a, const Tone& given) {
            // The velvet cap inside the crown, gathered in folds so that in a
            // light colour it still reads as cloth and not as a bare scalp.
            const Tone t = toneFor(h, 2, given, VELVET);
            fill(a, t, K::smooth({{l + 3, base}, {l + 6, top + 8}, {MID, top + 2}, {r - 6, top + 8}, {r - 3, base}}, 1.0));
            // Where it shows, over each dip of the rim, two folds fan down.
            a.noFill().outline(1.5, t.deep);
            // Odd steps match the dips of `rim`. Each fold starts above the dip and ends just past
            // it, at 13 against 12 times `big`, so its lower end is tucked behind the metal.
            for (int i = 1; i < 2 * points; i += 2) {
                const double x = l + (r - l) * i / (2 * points);
                for (const double k : {-1.0, 1.0})
                    a.path(K::polyline({{x + k * 1.2 * big, top + 4 * big}, {x + k * 3.2 * big, top + 13 * big}}));
            }
        });
        h.paint.layer(1, [&](ShapeArt& a, const Tone& given) {
            const Tone t = toneFor(h, 1, given, GOLD);
            fill(a, t, rim);
            // The band covers the lower edge of the rim, which ends at `base + 4`, inside the
            // band's span from `base - 2` to `base + 6`.
            fill(a, t, K::polygon({{l - 1, base - 2}, {r + 1, base - 2}, {r + 1, base + 6}, {l - 1, base + 6}}));
            a.noFill().outline(1.1, t.deep).path(K::polyline({{l, base + 2}, {r, base + 2}}));
            // Only even steps get a ball, as those are the tips. The centre is 2.5 above the tip
            // and the radius at least 2.8, so ball and metal touch.
            for (int i = 0; i <= 2 * points; i += 2) {
                const double x = l + (r - l) * i / (2 * points);
                a.fill(t.base).outline(1.4).circle(x, (i == points ? top - 4 : top) - 2.5, 2.8 * big);
            }
        });
        h.paint.layer(3, [&](ShapeArt& a, const Tone& given) {
            const Tone t = toneFor(h, 3, given, RUBY);
            // The stones are centred on the band at `base + 2`. The middle one is 7.2 tall, which
            // just fits the band's 8; their spacing follows `big`, but neither their size nor the
            // band's height does.
            for (int i = 0; i < 3; ++i) gem(a, t, {MID - 15 * big + 15 * big * i, base + 2}, i == 1 ? 3.6 : 2.8);
        });
        h.overlay([&](ShapeArt& a) { gloss(a, {l + 8, base - 6}, 3, 1.4, 0.7); });
        return;
    }
    }
}

}  // namespace art::symbols::clothing_head::hats
