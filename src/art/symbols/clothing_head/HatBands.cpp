// What is worn on the hair rather than over it: headbands and sweatbands,
// hair bows, clips and barrettes; and fabric tied round the head: bandanas,
// head wraps and turbans.

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head::hats {

namespace {

constexpr double PI = std::numbers::pi;

// Traces the well-known sine and cosine heart curve in 32 steps. The raw curve is 16 units to
// either side, so dividing by 16 makes r the half-width. The y is negated because y grows
// downwards here. With r = 6 the notch lies about 1.9 above c and the tip about 6.4 below it, so
// the heart hangs slightly low around its centre.
Points heart(Point c, double r) {
    Points p;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * PI * i / 32;
        const double x = 16 * std::pow(std::sin(a), 3);
        const double y = -(13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a));
        p.push_back({c.x + x * r / 16, c.y + y * r / 16});
    }
    return p;
}

// Alternates outer and inner points, starting with an outer one straight up, which is what the
// quarter turn back is for. With n = 5 that gives ten points 36 degrees apart. The degrees
// argument turns the whole star clockwise.
Points star(Point c, double outer, double inner, int n = 5, double degrees = 0) {
    Points p;
    for (int i = 0; i < 2 * n; ++i) {
        const double ang = PI * i / n - PI / 2 + degrees * PI / 180;
        const double r = i % 2 ? inner : outer;
        p.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
    }
    return p;
}

// The two loops of a bow tied at `at`, `r` across each, turned by `degrees`.
void bowLoops(ShapeArt& a, const Tone& t, Point at, double r, double degrees, bool floppy) {
    // Loop points are written as offsets from the knot and rotated before being moved to it, so
    // the bow tilts around its knot and not around the head's origin.
    const double k = degrees * PI / 180;
    const auto turn = [&](Point p) { return at + Point{p.x * std::cos(k) - p.y * std::sin(k), p.x * std::sin(k) + p.y * std::cos(k)}; };
    // Droop sets how far the outer lower corner hangs: at r = 10.5 a floppy loop falls about 5.8
    // below the knot, a stiff one about 3.2.
    const double droop = floppy ? 0.55 : 0.3;
    // The side factor mirrors one loop into the other. Both begin at the knot's centre and end 2
    // units off it, so a knot drawn afterwards hides the join.
    for (double side : {-1.0, 1.0}) {
        const Points loop = {turn({0, 0}), turn({side * r, -r * 0.85}), turn({side * r * 1.25, r * droop}), turn({side * 2, 2})};
        fill(a, t, K::smooth(loop, 0.8));
        a.noFill().outline(0.9, t.deep).path(K::polyline({turn({side * 2.5, 0}), turn({side * r * 0.8, -r * 0.2})}));
    }
}

}  // namespace

// Draws two unrelated shapes: a sweatband across the brow, which returns early, and an Alice band
// over the crown. In both, one centre line is fixed first and the details are placed by shifting
// it or by taking a fraction of its length, so moving the line moves the decoration with it.
void drawHeadband(Hat& h, Look look) {
    if (look == Look::Sweatband) {
        // The second argument pins the choice when a word demands it, and -1 leaves it open;
        // "punk" therefore gets studs.
        const int kind = h.choose(3, h.has({"punk"}) ? 2 : -1);  // 0 stripes, 1 logo patch, 2 studs
        const Points band = {{-52, -37.5}, {-36, -42}, {-14, -43}, {6, -41}, {22, -35.5}};
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            ribbon(a, t, band, 8);
            a.noFill().outline(0.9, t.deep);
            // Ribbing: short slanted strokes 3.2 apart, stopping before x = 19 so that they stay
            // inside the band's right end.
            for (double x = -47; x < 19; x += 3.2) {
                // The leading minus and the trailing -1 cancel, so the square term pushes the
                // strokes down towards the ends, as the band itself curves. At x = -14 a stroke
                // would start at y -42.6, and at x = -47 it starts near -38.6.
                const double y = -40 - 0.0022 * (x + 14) * (x + 14) * -1 - 2.6 + std::abs(x + 14) * 0.05;
                a.path(K::polyline({{x, y}, {x + 0.6, y + 5.2}}));
            }
        });
        // Stripes are copies of the centre line. At 2.6 off centre and 1.5 wide they reach about
        // 3.4, inside the band's half-width of 4; the single trim at 3.6 lies along the top edge
        // instead.
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            if (kind == 0) {
                a.noFill().outline(1.8, t.base);
                ribbon(a, t, moved(band, {0, -2.6}), 1.5);
                ribbon(a, t, moved(band, {0, 2.6}), 1.5);
            } else {
                ribbon(a, t, moved(band, {0, -3.6}), 1.3);
            }
        });
        h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            if (kind == 1) fill(a, t, K::polygon({{-34, -45.5}, {-22, -46.5}, {-22, -38.5}, {-34, -38}}));
            else if (kind == 2) ribbon(a, t, moved(band, {0, 3.2}), 1.2);
            else fill(a, t, K::polygon({{-33, -43.5}, {-26, -44}, {-26, -40}, {-33, -39.5}}));
        });
        h.overlay([&](ShapeArt& a) {
            // Seven studs run from 0.08 to 0.92 of the band's length, leaving the same gap at both
            // ends.
            if (kind == 2)
                for (int i = 0; i < 7; ++i) stud(a, along(band, 0.08 + 0.14 * i), 1.4);
        });
        return;
    }
    // An Alice band over the top of the head, ear to ear.
    int kind = h.choose(6);  // 0 slim, 1 padded, 2 knotted, 3 plaited, 4 side bow, 5 jewelled
    // Words override the choice, and a later test beats an earlier one, so a name with both "slim"
    // and "punk" ends as 8. Kinds 6 (two-tone), 7 (flowers) and 8 (spikes) are reached through
    // these words, not through the choice above.
    if (h.has({"slim"})) kind = 0;
    if (h.has({"glossy"})) kind = 1;
    if (h.has({"two_tone", "two-tone"})) kind = 6;
    if (h.has({"tropical", "floral"})) kind = 7;
    if (h.has({"punk"})) kind = 8;
    const double width = kind == 1 ? 8 : kind == 0 ? 3.4 : kind == 6 ? 6.5 : 5;
    // The padded band sits farther out because it is thicker: its centre at 6.5 and width of 8 put
    // its inner edge at 2.5, close to the 3 of a standard band at 5.5 and 5 wide.
    const Points band = arc(198, 340, kind == 1 ? 6.5 : 5.5, 6);
    const Point top = along(band, 0.42);
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        ribbon(a, t, band, width);
        if (kind == 3) {
            // A plait: slanted strands along the band.
            a.noFill().outline(1.1, t.deep);
            // Each strand runs between two nearby points of the band, from one edge at the first
            // to the opposite edge at the second, and that gives the slant. The offset is the
            // band's normal scaled to 2.2, just short of the half-width of 2.5, so strands stay
            // within the outline.
            for (double s = 0.03; s < 0.98; s += 0.045) {
                const Point p = along(band, s), q = along(band, s + 0.03);
                const Point n{-(q.y - p.y), q.x - p.x};
                const double len = std::hypot(n.x, n.y);
                const Point u = n * (2.2 / len);
                a.path(K::polyline({p + u, q - u}));
            }
        }
        if (kind == 1) a.noFill().outline(2, t.shade).path(K::polyline(moved(band, {1, 2})));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // The second layer is the inner tone, a knot or the lining, by kind. For two-tone the band
        // spans 2.25 to 8.75 out from the head, and a 2.6 wide line at 4 covers 2.7 to 5.3, which
        // is its inner half. Changing the band's width or distance means moving these arcs too.
        if (kind == 6) {
            // The second tone: the band's inner half.
            a.noFill().outline(2.6, t.base).path(K::polyline(arc(198, 340, 4, 6)));
        } else if (kind == 2) {
            // A knot on top.
            fill(a, t, K::smooth({top + Point{-8, 1}, top + Point{-5, -5}, top + Point{0, -3.5}, top + Point{5, -5}, top + Point{8, 1},
                                  top + Point{0, 3}},
                                 0.8));
            seam(a, t, {top + Point{-3, -3}, top + Point{-1, 2}});
            seam(a, t, {top + Point{3, -3}, top + Point{1, 2}});
        } else {
            // The band's lining peeking along its inner edge.
            a.noFill().outline(1.6, t.base).path(K::polyline(arc(200, 338, kind == 1 ? 3 : 3.6, 6)));
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        const Point side = along(band, 0.8);
        switch (kind) {
        // The small circle comes after the loops because it is the knot that covers where they
        // meet.
        case 4: bowLoops(a, t, side, 7, 20, false); a.fill(t.base).outline(1.4).circle(side.x, side.y, 2); break;
        case 5:
            for (int i = 0; i < 5; ++i) {
                // Five lozenges from 0.22 to 0.78 of the length keep the jewels on the upper part
                // of the band, away from the ears.
                const Point g = along(band, 0.22 + 0.14 * i);
                fill(a, t, K::polygon({g + Point{0, -3}, g + Point{2.4, 0}, g + Point{0, 3}, g + Point{-2.4, 0}}));
            }
            break;
        case 7:
            for (int i = 0; i < 4; ++i) {
                const Point c = along(band, 0.15 + 0.23 * i);
                a.fill(t.base).outline(1.1);
                // Petals of radius 2 set 2.4 from the centre overlap their neighbours, so the five
                // read as one flower. The middle is painted last and in a fixed yellow, not in the
                // layer's tone.
                for (int p = 0; p < 5; ++p) {
                    const double ang = 2 * PI * p / 5;
                    a.circle(c.x + 2.4 * std::cos(ang), c.y + 2.4 * std::sin(ang), 2);
                }
                a.fill(Palette::SUN).outline(0.8).circle(c.x, c.y, 1.2);
            }
            break;
        case 8: {
            // Spikes along the top.
            for (int i = 0; i < 6; ++i) {
                const double s = 0.12 + 0.15 * i;
                const Point p = along(band, s), q = along(band, s + 0.05);
                const Point mid = (p + q) * 0.5, d = q - p;
                const Point out = Point{d.y, -d.x} * (1.0 / std::hypot(d.x, d.y));
                fill(a, t, K::polygon({p, mid + out * -8, q}));
            }
            break;
        }
        default:
            // Reached by the slim, padded, knotted, plaited and two-tone kinds, so these still
            // have something in the third tone. A sweetheart word wins over "jazz", which gives a
            // feather, and the star is left for the rest.
            if (h.has({"cupid", "valentine", "sweetheart"})) fill(a, t, heart(side + Point{0, -3}, 6));
            else if (h.has({"jazz"})) {
                fill(a, t, K::smooth({side, side + Point{-5, -14}, side + Point{1, -24}, side + Point{5, -10}}, 0.8));
                a.fill(t.base).outline(1.4).circle(side.x, side.y, 2.6);
            } else {
                // A little charm at the side.
                fill(a, t, star(side, 4.6, 2));
            }
        }
    });
}

// Picks one spot on the head and builds everything as offsets from it, so the same bow, barrette
// or clip fits any of the three places. Bows and barrettes return early; what is left is the hair
// clip with its own six shapes.
void drawClip(Hat& h, Look look) {
    const int spot = h.choose(3);  // where it sits: up at the back, over the temple, at the crown
    const Point p = spot == 0 ? K::around(305, 8) : spot == 1 ? K::around(228, 7) : K::around(268, 8);
    // The grander words enlarge the piece by about a third. The factor is applied to the main
    // lengths; details such as a bow's knot or a barrette's thickness keep their size.
    const double big = h.has({"premium", "royal", "velvet"}) ? 1.35 : 1.0;
    if (look == Look::Bow) {
        const int style = h.choose(3);  // 0 classic, 1 floppy, 2 layered
        // The tilt is reversed at the temple because the head's outline slopes the other way there
        // than at the back.
        const double tilt = spot == 1 ? -15 : 15;
        const double r = (style == 1 ? 10.5 : 8.5) * big;
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            bowLoops(a, t, p, r, tilt, style == 1);
            // Three textures are drawn on a bow, as one oval patch per loop. A patch reaches from
            // 0.05 to 1.15 times r sideways, so it stops short of the loop's far corner at 1.25
            // times r and does not cross the centre.
            if (h.texture == Surface::Camo || h.texture == Surface::Dots || h.texture == Surface::Woven) {
                surface(a, t, h.texture, ellipse(p + Point{-r * 0.6, -r * 0.1}, r * 0.55, r * 0.45), 0.6);
                surface(a, t, h.texture, ellipse(p + Point{r * 0.6, -r * 0.1}, r * 0.55, r * 0.45), 0.6);
            }
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // The tails, and a layered bow's inner loops.
            fill(a, t, K::polygon({p + Point{-1.5, 1.5}, p + Point{-r * 0.55, r * 1.1}, p + Point{-r * 0.2, r * 1.2}, p + Point{1, 2.5}}));
            fill(a, t, K::polygon({p + Point{1.5, 1.5}, p + Point{r * 0.7, r * 1.05}, p + Point{r * 0.35, r * 1.25}, p + Point{-1, 2.5}}));
            // A layered bow repeats the loops at 0.55 of their size around the same point and
            // tilt, so at r = 8.5 the inner pair is about 4.7 and the outer pair shows around it.
            if (style == 2) bowLoops(a, t, p, r * 0.55, tilt, false);
        });
        h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            // The knot goes in the last layer so that it hides the roots of loops and tails. It
            // reaches 2.8 from the centre, and the tails start within 2.5, so moving their roots
            // outwards would leave them showing beside it.
            a.fill(t.base).outline(1.6).roundRect(p.x - 2.8, p.y - 2.8, 5.6, 5.6, 1.8);
            if (h.has({"punk"})) fill(a, t, star(p + Point{0, -r - 1}, 3.2, 1.4));
        });
        return;
    }
    if (look == Look::Barrette) {
        const int style = h.choose(2);  // 0 one long bar, 1 a pair of bars
        const double turn = spot == 1 ? 30 : -35;
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fill(a, t, K::smooth(ellipse(p, 13 * big, 3.6, turn, 14), 0.8));
            if (style == 1) fill(a, t, K::smooth(ellipse(p + Point{3, 7}, 10 * big, 3, turn, 14), 0.8));
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // The angle becomes a unit vector along the bar, so that the inlay and the gems follow
            // the bar's slant. It has to use the same turn as the ellipses in the first layer.
            const double k = turn * PI / 180;
            const Point d{std::cos(k), std::sin(k)};
            a.noFill();
            // The inlay runs 9 to either side while the bar's half-length is at least 13, leaving
            // a plain tip of 4 or more at both ends.
            ribbon(a, t, {p - d * 9, p + d * 9}, 1.3);
        });
        h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            const double k = turn * PI / 180;
            const Point d{std::cos(k), std::sin(k)};
            // Three gems stand at -6, 0 and 6 along the bar, on the inlay, whichever way the bar
            // is turned.
            for (int i = -1; i <= 1; ++i) {
                const Point g = p + d * (6.0 * i);
                fill(a, t, K::polygon({g + Point{0, -2.6}, g + Point{2.2, 0}, g + Point{0, 2.6}, g + Point{-2.2, 0}}));
            }
        });
        h.overlay([&](ShapeArt& a) {
            if (h.has({"metallic"})) gloss(a, p + Point{-3, -1.5}, 6, 1, 0.8);
        });
        return;
    }
    // A hair clip: a flower, star, butterfly, heart, claw or snap clip.
    int shape = h.choose(6);
    // Shape 1 is the star and shape 0 the flower. The mountain words are tested last, so they win
    // over "punk" when a name has both.
    if (h.has({"punk"})) shape = 1;
    if (h.has({"alpine", "summit"})) shape = 0;
    const double r = 6 * big;
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        switch (shape) {
        case 0:
            a.fill(t.base).outline(1.6);
            for (int i = 0; i < 5; ++i) {
                const double ang = 2 * PI * i / 5;
                // With r = 6 the petals have radius 3.7 and sit 4.8 from the centre, so they
                // overlap one another but leave a small hole in the middle, which the second
                // layer's disc closes.
                a.circle(p.x + r * 0.8 * std::cos(ang), p.y + r * 0.8 * std::sin(ang), r * 0.62);
            }
            break;
        case 1: fill(a, t, star(p, r * 1.3, r * 0.6, 5, 10)); break;
        case 2:
            // Each wing is a closed curve starting at the centre, with left and right mirrored by
            // sign. The upper pair is larger than the lower, and the body drawn in the next layer
            // covers the point where they meet.
            fill(a, t, K::smooth({p, p + Point{-r * 1.2, -r}, p + Point{-r * 1.3, r * 0.2}}, 0.8));
            fill(a, t, K::smooth({p, p + Point{r * 1.2, -r}, p + Point{r * 1.3, r * 0.2}}, 0.8));
            fill(a, t, K::smooth({p, p + Point{-r * 0.9, r * 0.5}, p + Point{-r * 0.5, r * 1.1}}, 0.8));
            fill(a, t, K::smooth({p, p + Point{r * 0.9, r * 0.5}, p + Point{r * 0.5, r * 1.1}}, 0.8));
            break;
        case 3: fill(a, t, heart(p, r * 1.1)); break;
        case 4: {
            // A claw clip: an arched back with teeth.
            fill(a, t, K::smooth({p + Point{-r * 1.4, 1}, p + Point{-r, -r * 0.8}, p + Point{r, -r * 0.8}, p + Point{r * 1.4, 1}, p + Point{0, 2}}, 0.8));
            a.noFill().outline(1.2);
            // Five teeth spread with the clip's size, 2.7 apart at r = 6, while their length stays
            // 3.5. They start at y 1.5, inside the arch, so no gap shows between back and teeth.
            for (int i = -2; i <= 2; ++i) a.path(K::polyline({p + Point{r * 0.45 * i, 1.5}, p + Point{r * 0.45 * i, 5}}));
            break;
        }
        default:
            fill(a, t, K::smooth(ellipse(p, r * 1.6, r * 0.55, -25, 12), 0.8));
            break;
        }
        if (h.texture == Surface::Corduroy || h.texture == Surface::Woven)
            surface(a, t, h.texture, ellipse(p, r * 0.9, r * 0.6), 0.4);
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // The second layer must match the shape drawn below it. The flower's disc of 0.45 r fills
        // the hole between its petals, and the snap clip's bar rises to the right at nearly the
        // ellipse's 25 degrees. Star and heart share the plain dot of the default.
        switch (shape) {
        case 0: a.fill(t.base).outline(1.4).circle(p.x, p.y, r * 0.45); break;
        case 2: ribbon(a, t, {p + Point{0, -r * 0.6}, p + Point{0, r * 0.8}}, 2.2); break;
        case 4: ribbon(a, t, {p + Point{-r, -r * 0.5}, p + Point{r, -r * 0.5}}, 1.6); break;
        case 5: ribbon(a, t, {p + Point{-r * 1.1, r * 0.45}, p + Point{r * 1.1, -r * 0.45}}, 1.8); break;
        default: a.fill(t.base).outline(1.2).circle(p.x, p.y, r * 0.35); break;
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        // A gem or dots, set where the clip catches the light.
        if (shape == 0) {
            a.fill(t.base).outline(1).circle(p.x, p.y, r * 0.22);
            for (int i = 0; i < 5; ++i) {
                // The same angles and the same 0.8 r as in the first layer put one dot at the
                // centre of each petal; change both together.
                const double ang = 2 * PI * i / 5;
                fill(a, t, ellipse(p + Point{r * 0.8 * std::cos(ang), r * 0.8 * std::sin(ang)}, r * 0.2, r * 0.2, 0, 10));
            }
        } else {
            // The step of 2 skips zero, giving a pair of dots to the left and right of the centre.
            for (int i = -1; i <= 1; i += 2) a.fill(t.base).outline(1).circle(p.x + i * r * 0.55, p.y - r * 0.25, r * 0.28);
        }
    });
    h.overlay([&](ShapeArt& a) {
        if (h.has({"jazz", "metallic"})) gloss(a, p + Point{-r * 0.4, -r * 0.4}, r * 0.4, r * 0.25, 0.8);
    });
}

// Holds the choice of cut in one place, apart from the drawing, so any code that asks with the
// same hat and look can follow the same cut. For a turban, style 1 is the one with an extra fold
// and a plume. Numbers mean different things per look, so a style is meaningless without its look.
WrapCut wrapCut(Hat& h, Look look) {
    WrapCut c{};
    if (look == Look::Turban) c.style = h.choose(2);
    else if (look == Look::Bandana) c.style = h.choose(3);  // 0 covering, 1 rolled band, 2 pirate
    else c.style = h.choose(2, h.has({"color_block"}) ? 1 : -1);  // 0 tall wrap with a front knot, 1 colour blocks
    return c;
}

// Three separate drawings chosen by look, with the head wrap as the fallthrough. In each, the
// first layer is the cloth with its shading and folds, the second a fold, hem or colour block, and
// the third the fastening or ornament, which has to come last to sit on top of the cloth.
void drawWrap(Hat& h, Look look) {
    const WrapCut cut = wrapCut(h, look);
    if (look == Look::Turban) {
        const Points body = K::smoothPoints({{-49, -34}, {-51, -56}, {-36, -75}, {-12, -80}, {12, -70}, {22, -50}, {21, -34}, {-14, -39}}, 1.0);
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fill(a, t, body);
            // The shadow is the part of the body below y -44, cut from the smoothed points so that
            // it follows the same edge. The outline is stroked again afterwards, since the shadow
            // reaches right up to it.
            shadow(a, t, K::below(body, -44));
            a.noFill().outline(LINE).path(K::polygon(body));
            seam(a, t, {{-46, -40}, {-22, -66}, {6, -72}}, 1.4);
            seam(a, t, {{-44, -52}, {-26, -45}, {0, -62}, {18, -58}}, 1.4);
            seam(a, t, {{-30, -40}, {-4, -53}, {19, -43}}, 1.4);
            if (cut.style == 1) seam(a, t, {{-40, -68}, {-14, -58}, {14, -64}}, 1.4);
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // The front fold crossing over.
            fill(a, t, K::smooth({{-44, -38}, {-34, -52}, {-20, -60}, {-12, -56}, {-24, -44}, {-30, -37}}, 0.9));
        });
        // A brooch pins the fold at its upper end, with a plume for the
        // grander one: a faceted stone in a ring of beads (a round stone in
        // the middle of the fold would read as an eye).
        const Point pin{-19, -57};
        h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            // The plume comes with style 1 or with a grand word, and is drawn before the beads so
            // that the brooch covers its foot.
            if (cut.style == 1 || h.has({"velvet", "royal"}))
                fill(a, t, K::smooth({pin + Point{0, -4}, pin + Point{-4, -16}, pin + Point{2, -28}, pin + Point{4, -14}}, 0.8));
            a.fill(t.base).outline(1.0);
            for (int i = 0; i < 8; ++i) {
                // The constant is an eighth of a turn in radians, which spaces eight beads evenly.
                // Their inner edge is at 4.6 - 1.4 = 3.2, exactly the stone's half-width, so the
                // ring closes around the stone at its sides.
                const double an = i * 0.785398;
                a.circle(pin.x + 4.6 * std::cos(an), pin.y + 4.6 * std::sin(an), 1.4);
            }
            a.fill(t.base).outline(1.4).path(K::polygon({pin + Point{0, -3.8}, pin + Point{3.2, 0}, pin + Point{0, 3.8}, pin + Point{-3.2, 0}}));
            // Darkening the lower right quarter gives the stone a facet. It has no outline, so the
            // stone's own edge is not doubled.
            a.fill(t.deep).noOutline().path(K::polygon({pin, pin + Point{3.2, 0}, pin + Point{0, 3.8}}));
        });
        h.overlay([&](ShapeArt& a) { gloss(a, pin + Point{-1, -1.4}, 1.2, 0.7, 0.9); });
        return;
    }
    if (look == Look::Bandana) {
        const bool rolled = cut.style == 1;
        const double front = cut.style == 2 ? -35 : -38;
        // The cover is left empty for a rolled band, so code that reads it, such as the rim lookup
        // for the hem, must stay behind a test of rolled. The pirate cut comes lower on the brow,
        // at -35 instead of -38.
        const Points cover = rolled ? Points{} : dome(2.8, front, cut.style == 2 ? 6 : -4);
        const Points roll = {{-50, -38}, {-30, -42.5}, {-14, -43.5}, {4, -42}, {21, -36}};
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            if (rolled) {
                ribbon(a, t, roll, 7);
                seam(a, t, moved(roll, {0, -1}), 1.0);
                return;
            }
            fill(a, t, cover);
            Points right = cover;
            // Keeping the points with x of 8 or more leaves the right-hand part of the same
            // outline as the shaded area. Fewer than three points make no area, hence the size
            // test.
            std::erase_if(right, [](Point p) { return p.x < 8; });
            if (right.size() > 2) shadow(a, t, right);
            // A bandana without a texture of its own gets paisley, so a plain one does not look
            // like a bare cap. The outline follows the print so that the pattern does not run over
            // the edge.
            surface(a, t, h.texture == Surface::Plain ? Surface::Paisley : h.texture, cover, 2.5);
            a.noFill().outline(LINE).path(K::polygon(cover));
            // Folds gathered towards the knot at the back.
            seam(a, t, {{-20, -56}, {2, -50}, {16, -42}}, 1.0);
            seam(a, t, {{-36, -50}, {-6, -46}, {16, -40}}, 1.0);
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // The hem's border.
            if (rolled) ribbon(a, t, moved(roll, {0, 2.8}), 1.4);
            else ribbon(a, t, {rimOf(cover, -50), rimOf(cover, -14) + Point{0, -1}, rimOf(cover, 20)}, 2.2);
        });
        h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            // With a separate back piece a second knot here would show twice, so a row of dots
            // takes its place. The sine lifts the dots into an arc, from y -44 at the first to
            // about -49.8 at the fourth. A rolled band skips this branch and keeps its knot.
            if (h.row.includesBack && !rolled) {
                // The knot is on the back piece; a print dot row on the front.
                for (int i = 0; i < 6; ++i) a.fill(t.base).outline(1).circle(-42 + 10.0 * i, -44 - std::sin(i * 0.6) * 6, 1.6);
                return;
            }
            // The pirate knot sits at the left end of the hem and the others at the right end, so
            // the tails below flip sign to point outwards, away from the head. The round knot is
            // drawn after them and hides their common root.
            const Point k = cut.style == 2 ? Point{-46, -36} : Point{19, -36};
            fill(a, t, K::polygon({k, k + Point{cut.style == 2 ? -6.0 : 8.0, 7}, k + Point{cut.style == 2 ? -1.0 : 3.0, 13}}));
            fill(a, t, K::polygon({k, k + Point{cut.style == 2 ? -10.0 : 11.0, 1}, k + Point{cut.style == 2 ? -9.0 : 10.0, 6}}));
            a.fill(t.base).outline(1.6).circle(k.x, k.y, 3);
        });
        return;
    }
    // A head wrap: cloth wound high over the head with a knot in front.
    const Points body = K::smoothPoints({{-48, -36}, {-50, -54}, {-40, -70}, {-18, -78}, {6, -74}, {18, -60}, {20, -38}, {-14, -41}}, 1.0);
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, body);
        // The same cut as for the bandana, here with x of 6 or more: a copy is trimmed so that the
        // body itself stays whole for the print and the outline.
        Points right = body;
        std::erase_if(right, [](Point p) { return p.x < 6; });
        if (right.size() > 2) shadow(a, t, right);
        // The print belongs to the tall wrap, with stripes when the cloth is plain. Colour blocks
        // skip it even if the hat has a texture, because the two flat areas are the pattern.
        if (cut.style == 0) surface(a, t, h.texture == Surface::Plain ? Surface::Stripes : h.texture, body, 2.5);
        a.noFill().outline(LINE).path(K::polygon(body));
        seam(a, t, {{-44, -44}, {-20, -56}, {8, -62}}, 1.2);
        seam(a, t, {{-30, -40}, {-2, -50}, {16, -46}}, 1.2);
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (cut.style == 1) {
            // Colour blocks: the top of the wrap in the second colour.
            const Points top = K::above(body, -60);
            if (top.size() > 2) fill(a, t, top);
        } else {
            ribbon(a, t, {{-48, -40}, {-14, -44}, {19, -40}}, 3.4);
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        // The knot and its ends standing up at the front.
        const Point k{-28, -64};
        // Both ends begin at the knot's centre and spread left and right. The knot's ellipse is
        // painted after them, so it must stay last to cover that shared point.
        fill(a, t, K::smooth({k, k + Point{-11, -9}, k + Point{-4, -15}, k + Point{1, -5}}, 0.9));
        fill(a, t, K::smooth({k, k + Point{9, -12}, k + Point{13, -4}, k + Point{2, 0}}, 0.9));
        a.fill(t.base).outline(1.6).ellipse(k.x, k.y, 4, 3.4);
    });
}

}  // namespace art::symbols::clothing_head::hats
