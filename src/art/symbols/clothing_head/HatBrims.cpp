// Hats with a crown standing on a brim: fedoras, cowboy hats, sun hats,
// bucket hats, boaters, panamas, bowlers, explorer's helmets, top hats and
// sombreros; and the brimless beret and parade shako.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head::hats {

namespace {

// Builds each hat from point outlines and paints it in three tone layers, with an overlay of
// highlights and studs on top. For brimmed hats, brimCut first settles the outlines, band heights
// and options in a BrimCut, and drawBrimmed then only reads it, so the layers agree on one shape.
// The beret and shako skip that step and draw from their own coordinates. Heights run downward: a
// smaller y is higher, and the face side lies toward negative x. Details such as bands, studs and
// embroidery are placed with numbers that match the outlines, so moving an outline means moving
// them too.
constexpr double PI = std::numbers::pi;
constexpr double MID = -14;  // the hat's middle line, above the head's centre

// The part of the crown between two heights: its band.
Points bandOf(const Points& crown, double top, double bottom) { return K::above(K::below(crown, top), bottom); }

// A bow knot with two loops and short tails at `at`, `r` across each loop.
void bowKnot(ShapeArt& a, const Tone& t, Point at, double r) {
    // The loops go down first, then the tails, and the square knot last, so it hides the point
    // where they all meet. With r at 4.2 each loop reaches 4.62 sideways and rises 3.15 above
    // `at`, and the longer tail tip hangs about 5.5 below it.
    fill(a, t, K::smooth({at, at + Point{-r, -r * 0.75}, at + Point{-r * 1.1, r * 0.45}}, 0.8));
    fill(a, t, K::smooth({at, at + Point{r, -r * 0.75}, at + Point{r * 1.1, r * 0.45}}, 0.8));
    fill(a, t, K::polygon({at + Point{-1, 1}, at + Point{-r * 0.6, r * 1.3}, at + Point{-r * 0.15, r * 1.15}, at + Point{0.5, 1.5}}));
    fill(a, t, K::polygon({at + Point{1, 1}, at + Point{r * 0.7, r * 1.2}, at + Point{r * 0.25, r * 1.3}, at + Point{-0.5, 1.5}}));
    a.fill(t.base).outline(1.4).roundRect(at.x - 1.8, at.y - 1.8, 3.6, 3.6, 1.2);
}

// A feather tucked into the band, leaning back.
void feather(ShapeArt& a, const Tone& t, Point base, double length, double lean) {
    // A positive lean moves the tip toward the back of the head. A base of (8, -46) with length 18
    // and lean 7 puts the tip at (15, -64).
    const Point tip = base + Point{lean, -length};
    fill(a, t, K::smooth({base, base + Point{lean * 0.2 - 3, -length * 0.5}, tip, base + Point{lean * 0.5 + 3, -length * 0.45}}, 0.8));
    a.noFill().outline(0.9, t.deep).path(K::polyline({base + Point{0, -1}, tip + Point{0, 3}}));
    // Four pairs of barbs sit at 0.2, 0.4, 0.6 and 0.8 of the shaft, leaving both ends bare. They
    // set no style of their own and rely on the thin unfilled outline chosen for the shaft just
    // above.
    for (int i = 1; i < 5; ++i) {
        const Point p = base + (tip - base) * (0.2 * i);
        a.path(K::polyline({p, p + Point{-2.2, -1.2}})).path(K::polyline({p, p + Point{2.2, -1.6}}));
    }
}

// Rings of petal circles are centred 0.62 r out with radius 0.5 r, so the flower reaches 1.12 r in
// all, about 5.2 for r of 4.6. The first petal points straight up. The centre is painted last to
// cover the place where the petals overlap.
void flower(ShapeArt& a, const Tone& t, Point c, double r, int petals = 5) {
    a.fill(t.base).outline(1.2);
    for (int i = 0; i < petals; ++i) {
        const double ang = 2 * PI * i / petals - PI / 2;
        a.circle(c.x + r * 0.62 * std::cos(ang), c.y + r * 0.62 * std::sin(ang), r * 0.5);
    }
    a.fill(t.deep).outline(0.9).circle(c.x, c.y, r * 0.34);
}

// Walks 2n corners in equal steps from the top, even ones at the outer radius and odd ones at the
// inner. Five points give ten corners 36 degrees apart, and the shako's badge asks for eight
// points.
Points starPoints(Point c, double outer, double inner, int n = 5) {
    Points p;
    for (int i = 0; i < 2 * n; ++i) {
        const double ang = PI * i / n - PI / 2;
        const double r = i % 2 ? inner : outer;
        p.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
    }
    return p;
}

// A brim seen from a little above: an ellipse whose front lip (its lower
// half) is pulled down by `snap` and whose back (upper half) is lifted by `lift`.
Points brimOf(double y, double rx, double ry, double snap = 0, double lift = 0) {
    Points b = ellipse({MID, y}, rx, ry, 0, 48);
    for (Point& p : b) {
        // The pull is full at the middle line and fades to zero at the two tips, so the brim bends
        // without its width or its ends moving. For the bowler's brim (y -40, ry 5, snap 1, lift
        // 3) the front middle goes from -35 to -34 and the back middle from -45 to -48. rx must
        // not be zero.
        const double across = 1 - std::pow((p.x - MID) / rx, 2);
        if (p.y > y) p.y += snap * across;
        else p.y -= lift * across;
    }
    return b;
}

// The crown of a felt hat, `height` above its base at y -41, `width` across,
// with a crease `dent` deep along the top and the front pinched by `pinch`.
Points feltCrown(double height, double width, double dent, double pinch) {
    // The pinch moves the face side more than the back, which makes the crown lean in at the
    // front. With width 56 and pinch 7 the sides are at -42 and 14, the front shoulder moves in to
    // -30 and the back one only to 4.8. The dent lowers just the middle point, so height 25 and
    // dent 5 give shoulders near -66 around a dip to -61.
    const double l = MID - width / 2, r = MID + width / 2, top = -41 - height;
    return K::smoothPoints({{l, -41}, {l + 1 + pinch * 0.3, top + height * 0.35}, {l + 5 + pinch, top + 2}, {MID - width * 0.22, top},
                            {MID, top + dent}, {MID + width * 0.22, top}, {r - 5 - pinch * 0.6, top + 2},
                            {r - 1 - pinch * 0.2, top + height * 0.35}, {r, -41}},
                           1.0);
}

// The settled shape of one brimmed hat, filled by brimCut and read by the layers and the overlay.
struct BrimCut {
    Points brim, crown;
    // bandTop must stay smaller than bandBottom, since smaller is higher. These defaults serve the
    // bowler and the fedora group; the other looks move the top edge, and the helmet and sombrero
    // move the bottom edge as well.
    double bandTop = -47, bandBottom = -41;
    int band = 0;   // 0 plain, 1 striped, 2 wide, 3 tied in a bow
    int trim = 0;   // 0 none, 1 feather, 2 bound brim edge, 3 pin or flowers
    bool crease = false;
    int flourish = 0;      // a sombrero's embroidery: zigzag, dots or waves
    bool pompoms = false;  // balls hanging round a sombrero's brim
};

// Turns the look, the hat's words and its choices into one set of outlines and options. The look
// decides the shape first; band and trim are chosen afterwards for all looks, so a look's case
// need not set them.
BrimCut brimCut(Hat& h, Look look) {
    BrimCut c;
    const bool feathered = h.has({"feather"});
    const bool flowered = h.has({"floral", "sunshine", "sweetheart", "flower", "bloom", "midsummer", "sunflower"});
    switch (look) {
    case Look::Cowboy: {
        const int crownKind = h.choose(3);  // cattleman, gambler, pinched
        // The curl raises only the two side tips of the brim, to y -55 or -50, while the middle of
        // the front edge stays at -35.5.
        const double curl = h.choose(2) ? 15 : 10;
        // The order of these points matters: the lower edge comes first, from the left tip to the
        // right, and the upper edge runs back. The bound edge in drawBrimmed takes the first half
        // of this outline as the front.
        c.brim = K::smoothPoints({{-76, -40 - curl}, {-64, -43}, {-44, -38}, {-14, -35.5}, {16, -38}, {36, -43}, {48, -40 - curl},
                                  {34, -47}, {12, -45}, {-14, -44}, {-40, -45}, {-62, -47}},
                                 1.0);
        if (crownKind == 0)
            c.crown = K::smoothPoints({{-43, -42}, {-44, -62}, {-34, -72}, {-22, -67}, {-14, -73}, {-6, -67}, {6, -72}, {15, -62}, {15, -42}}, 1.0);
        else if (crownKind == 1)
            c.crown = K::smoothPoints({{-43, -42}, {-42, -64}, {-36, -67}, {-14, -66.5}, {8, -67}, {14, -64}, {15, -42}}, 1.0);
        else
            c.crown = feltCrown(31, 58, 6, 5);
        // The flat-topped crown has no dip along its top, so it gets no crease line.
        c.crease = crownKind != 1;
        c.bandTop = -49;
        break;
    }
    case Look::SunHat: {
        // Wide and floppy, drooping at the sides; small and wavy over a low
        // crown; or with the front of the brim turned up off the face.
        const int kind = h.choose(3);
        const double rx = kind == 0 ? 62 : kind == 1 ? 50 : 56;
        // The small kind has a fixed ripple of 2.6; the other two get either 1.2 or 2.6.
        const double wave = kind == 1 ? 2.6 : 1.2 + 1.4 * h.choose(2);
        const double droop = kind == 0 ? 10 : 3.5;
        c.brim = ellipse({MID, -40}, rx, 12, 0, 56);
        for (size_t i = 0; i < c.brim.size(); ++i) {
            Point& p = c.brim[i];
            const double u = (p.x - MID) / rx;
            // The ripple goes by point index: 56 steps of 0.9 radians make almost exactly eight
            // waves, so it meets itself where the outline closes. Changing the point count or the
            // step can leave a jump there. The droop grows with the square of the distance from
            // the middle, so it is nothing at the centre and full at the sides.
            p.y += wave * std::sin(i * 0.9) + droop * u * u;
            // The turned-up front begins 0.4 of the way out and grows linearly to 8.4 at the
            // face-side tip. The droop takes 3.5 of that back, leaving a rise of 4.9 before the
            // ripple.
            if (kind == 2 && u < -0.4) p.y -= 14 * (-u - 0.4);
        }
        c.crown = kind == 1 ? K::smoothPoints({{-41, -40}, {-40, -52}, {-28, -59}, {MID, -60}, {0, -59}, {12, -52}, {13, -40}}, 1.0)
                            : K::smoothPoints({{-42, -40}, {-41, -58}, {-28, -66}, {MID, -67}, {0, -66}, {13, -58}, {14, -40}}, 1.0);
        c.bandTop = -48;
        break;
    }
    case Look::Bucket:
        c.brim = K::smoothPoints({{-60, -29}, {-47, -42}, {MID, -43}, {19, -42}, {32, -29}, {MID, -25}}, 1.0);
        c.crown = K::smoothPoints({{-45, -41}, {-40, -62}, {-26, -67}, {MID, -67.5}, {-2, -67}, {12, -62}, {17, -41}}, 1.0);
        c.bandTop = -46;
        break;
    case Look::Boater:
        c.brim = ellipse({MID, -40}, 46, 6.5);
        // These corners are left unsmoothed, so the top is exactly the two points at y -61, which
        // drawBrimmed looks for when it lays the flat lid.
        c.crown = {{-41, -41}, {-41, -61}, {13, -61}, {13, -41}};
        c.bandTop = -51;
        break;
    case Look::Bowler:
        c.brim = brimOf(-40, 36, 5, 1, 3);
        c.crown = K::smoothPoints({{-43, -41}, {-43, -56}, {-32, -68}, {MID, -71}, {4, -68}, {15, -56}, {15, -41}}, 1.0);
        break;
    case Look::Pith:
        c.brim = brimOf(-37, 47, 9, 3, 0);
        c.crown = K::smoothPoints({{-45, -38}, {-42, -58}, {-28, -70}, {MID, -73}, {0, -70}, {14, -58}, {17, -38}}, 1.0);
        c.bandTop = -46, c.bandBottom = -39;
        break;
    case Look::TopHat: {
        const int kind = h.choose(3);  // tall, flared, short
        // The flare widens the top corners by 5 on each side but the waist by only 1, giving sides
        // that curve outward toward the top.
        const double top = kind == 2 ? -76 : -92, flare = kind == 1 ? 5 : 0;
        c.brim = brimOf(-40, 33, 5, 1.5, 3.5);
        c.crown = {{-40, -41}, {-39 - flare * 0.2, -66}, {-40 - flare, top}, {12 + flare, top}, {11 + flare * 0.2, -66}, {12, -41}};
        c.bandTop = kind == 2 ? -50 : -52;
        break;
    }
    case Look::Sombrero: {
        c.flourish = h.choose(3);
        c.pompoms = h.choose(2) == 0;
        const double lift = h.choose(2) ? 0 : 9;
        // The centre height -42 and the radii 72 and 13 are repeated in drawBrimmed for the
        // embroidery and the pompoms. Change them together, or those will leave the brim.
        c.brim = ellipse({MID, -42}, 72, 13, 0, 64);
        c.crown = K::smoothPoints({{-38, -42}, {-33, -68 - lift * 0.5}, {-24, -82 - lift}, {MID, -86 - lift}, {-4, -82 - lift},
                                   {5, -68 - lift * 0.5}, {10, -42}},
                                  1.0);
        // The band sits high, where it shows over the head the hat is worn behind.
        c.bandTop = -70, c.bandBottom = -60;
        break;
    }
    default: {
        // Fedora and panama: classic, tall pinched or short trilby.
        const int kind = h.choose(3);
        if (kind == 2) {
            c.brim = brimOf(-40, 34, 6, 1.5, 3.5);
            c.crown = feltCrown(20, 54, 4, 4);
        } else {
            c.brim = brimOf(-40, 42, 7, 2.5, 1.5);
            c.crown = kind == 1 ? feltCrown(30, 56, 6, 7) : feltCrown(25, 57, 5, 3);
        }
        c.crease = true;
        break;
    }
    }
    c.band = h.choose(4);
    // A feather word is tested before the flower words, so a hat with both asks for the feather.
    // With neither, -1 is passed as the preference.
    c.trim = h.choose(4, feathered ? 1 : flowered ? 3 : -1);
    // A boater never keeps a plain band; that choice becomes the striped one.
    if (look == Look::Boater && c.band == 0) c.band = 1;
    return c;
}

// Covers the crown only, since the brim gets its straw rings in drawBrimmed. A straw word or the
// boater look takes precedence over the hat's own texture, and a plain texture without them draws
// nothing.
void brimTexture(Hat& h, ShapeArt& a, const Tone& t, const BrimCut& c, Look look) {
    const bool straw = h.texture == Surface::Straw || h.has({"woven", "boater", "sombrero", "pilot", "panama"}) ||
                       look == Look::Boater;
    if (straw) {
        surface(a, t, Surface::Straw, c.crown, 1.6);
        return;
    }
    if (h.texture != Surface::Plain) surface(a, t, h.texture, c.crown, 2.2);
}

}  // namespace

// Paints the brim and crown in the first tone, the band and brim ornament in the second, and the
// trim in the third. Within the first layer the crown must follow the brim and its rings, because
// it covers their middle.
void drawBrimmed(Hat& h, Look look) {
    const BrimCut c = brimCut(h, look);
    // A wide band starts 3 higher, for example at -50 instead of -47. The stripe, bow, flowers and
    // studs are still centred from the unwidened heights.
    const Points band = bandOf(c.crown, c.bandTop - (c.band == 2 ? 3 : 0), c.bandBottom);
    const bool straw = h.has({"woven", "straw", "panama", "boater", "sombrero", "pilot"}) || look == Look::Boater;
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, c.brim);
        if (straw) {
            // Straw rings round the brim.
            a.noFill().outline(0.8, t.deep);
            // Each ring is the brim's own outline shrunk toward its middle, so ripples and
            // turned-up edges carry over to it. The centre height is the average of the brim's
            // points, because a bent brim has no single stated centre.
            for (double k : {0.55, 0.75}) {
                Points ring = c.brim;
                Point centre{MID, 0};
                for (const Point& p : c.brim) centre.y += p.y / static_cast<double>(c.brim.size());
                a.path(K::polygon(scaled(ring, centre, k, k)));
            }
        }
        if (look == Look::Bucket) {
            a.noFill().outline(0.9, t.deep);
            // Two stitch rows follow the sloping brim, spreading outward as they go down. At k of
            // 0.7 the row runs from x -54.7 to 26.7 at about y -34.
            for (double k : {0.35, 0.7}) stitches(a, t, {{-47 - 11 * k, -42 + 11 * k}, {MID, -43 + 14 * k}, {19 + 11 * k, -42 + 11 * k}}, 1.8);
        }
        if (look == Look::Cowboy) a.noFill().outline(INNER, t.deep).path(K::polyline({{-62, -44}, {-14, -39}, {34, -44}}));
        fill(a, t, c.crown);
        // The shadow side of the crown.
        Points right = c.crown;
        // The shade keeps the crown points at x 2 and beyond and closes them into a shape. Fewer
        // than three points enclose no area, hence the size test.
        std::erase_if(right, [](Point p) { return p.x < 2; });
        if (right.size() > 2) shadow(a, t, right);
        brimTexture(h, a, t, c, look);
        // The texture and shade have been laid over the crown's edge by now, so its outline is
        // drawn again.
        a.noFill().outline(LINE).path(K::polygon(c.crown));
        if (c.crease) a.noFill().outline(1.3, t.deep).path(K::polyline({{MID, -64}, {MID - 1.5, -56}}));
        if (look == Look::Boater || look == Look::TopHat) {
            // The lid is fitted to the crown instead of being given numbers: points within 0.5 of
            // the highest one set its left and right ends. A flared top hat has corners at -45 and
            // 17, which gives a lid centred on -14 with a radius of 31.
            const double top = std::min_element(c.crown.begin(), c.crown.end(), [](Point p, Point q) { return p.y < q.y; })->y;
            double l = 1e9, r = -1e9;
            for (const Point& p : c.crown)
                if (p.y < top + 0.5) l = std::min(l, p.x), r = std::max(r, p.x);
            a.fill(t.shade).outline(1.6).ellipse((l + r) / 2, top, (r - l) / 2, 3);
        }
        if (look == Look::Pith) a.noFill().outline(INNER, t.deep).path(K::polyline({{-40, -58}, {-14, -63}, {12, -58}}));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (band.size() > 2) fill(a, t, band);
        // Ten slanted folds, 5 apart, run across the band and start 2 above its usual top edge.
        if (look == Look::Pith || (look == Look::Fedora && c.band == 2))
            for (double x = -38; x < 12; x += 5) seam(a, t, {{x, c.bandTop - 2}, {x + 1.5, c.bandBottom - 0.5}}, 0.9);
        if (look == Look::Sombrero) {
            // Embroidery round the brim.
            const auto rimY = [](double x, double in) { return -42 + (13 - in) * std::sqrt(std::max(0.0, 1 - std::pow((x - MID) / (72 - in), 2))); };
            if (c.flourish == 1) {
                for (int i = 0; i < 13; ++i) {
                    const double x = -74 + 10.0 * i;
                    a.fill(t.base).outline(1.2).circle(x, rimY(x, 4.5), 2.2);
                }
            } else {
                Points line;
                for (int i = 0; i <= 44; ++i) {
                    const double x = -76 + 2.8 * i;
                    // Flourish 0 sets points in pairs, two on the curve and two raised by 2.6, so
                    // the pattern repeats each 11.2 across. The waves instead swing 1.6 to either
                    // side of the curve.
                    const double off = c.flourish == 0 ? (i % 4 < 2 ? 0 : 2.6) : 1.6 * std::sin(i * 0.7);
                    line.push_back({x, rimY(x, 4) - off});
                }
                if (c.flourish == 0)
                    for (size_t i = 0; i + 2 < line.size(); i += 2) line[i + 1] = line[i + 1];
                // A wider ink line goes down first and the tone is drawn over it, leaving a 0.8
                // dark border on each side.
                a.noFill().outline(2.6 + 1.6, Palette::INK).path(K::polyline(line));
                a.outline(2.6, t.base).path(K::polyline(line));
            }
        }
        if (look == Look::SunHat && c.band != 1) {
            // Long ribbon tails falling from the band over the brim.
            fill(a, t, K::polygon({{6, -44}, {18, -34}, {15, -30}, {3, -42}}));
            fill(a, t, K::polygon({{9, -44}, {26, -38}, {25, -33}, {8, -41}}));
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        const double bandMid = (c.bandTop + c.bandBottom) / 2;
        // Records whether the third tone has been used on the band or trim, so that a hat left
        // with neither can be given a buckle at the end.
        bool drew = false;
        if (c.band == 1 && band.size() > 2) {
            // A stripe along the band.
            const Points stripe = bandOf(c.crown, bandMid - 1.2, bandMid + 1.2);
            if (stripe.size() > 2) fill(a, t, stripe), drew = true;
        }
        // The sombrero's bow sits further in because its band is high, where the crown has
        // narrowed to about x 5 at the back. Lower bands have room for it at 6.
        if (c.band == 3) bowKnot(a, t, {look == Look::Sombrero ? 2.0 : 6.0, bandMid}, 4.2), drew = true;
        switch (c.trim) {
        case 1: feather(a, t, {8, c.bandTop + 1}, look == Look::Cowboy ? 24 : 18, 7), drew = true; break;
        case 2: {
            // A binding round the brim's front edge.
            Points edge;
            for (const Point& p : c.brim)
                if (p.y > -38 || look == Look::Cowboy) edge.push_back(p);
            // The points come in outline order, which need not run from one side to the other, so
            // they are sorted by x to make one left-to-right path for the ribbon.
            std::sort(edge.begin(), edge.end(), [](Point p, Point q) { return p.x < q.x; });
            // Height can't pick out a cowboy brim's front edge, since its ends curl up as far as
            // -55. The first half of the outline is taken in its own order instead, which relies
            // on brimCut listing the lower edge first.
            if (look == Look::Cowboy) {
                edge.clear();
                for (size_t i = 0; i < c.brim.size() / 2; ++i) edge.push_back(c.brim[i]);
            }
            if (edge.size() > 2) ribbon(a, t, edge, 1.8), drew = true;
            break;
        }
        case 3:
            if (look == Look::Cowboy) {
                fill(a, t, starPoints({MID - 12, bandMid}, 4.6, 2));
            } else {
                for (int i = 0; i < 3; ++i) flower(a, t, {-2.0 + 5.5 * i, bandMid + (i % 2 ? -1.5 : 0.5)}, 4.6);
            }
            drew = true;
            break;
        default: break;
        }
        if (look == Look::Sombrero && c.pompoms)
            for (int i = 0; i < 7; ++i) {
                const double x = -80 + 22.0 * i;
                const double y = -42 + 13 * std::sqrt(std::max(0.0, 1 - std::pow((x - MID) / 72, 2)));
                a.fill(t.base).outline(1.2).circle(x, y + 2.5, 2.6);
            }
        if (look == Look::Pith) a.fill(t.base).outline(1.4).ellipse(MID, -73, 4, 2);
        // The fallback buckle fits inside the band with 0.5 to spare above and below: a band from
        // -47 to -41 gets one 5 tall. The helmet is left out because its top button already
        // carries this tone.
        if (!drew && look != Look::Sombrero && look != Look::Pith)
            a.fill(t.base).outline(1.4).roundRect(-36, c.bandTop + 0.5, 6, c.bandBottom - c.bandTop - 1, 1.2);
    });
    h.overlay([&](ShapeArt& a) {
        gloss(a, {-32, -56}, 4.5, 2.2, 0.45);
        if (h.has({"studded", "punk"}))
            for (int i = 0; i < 6; ++i) stud(a, {-38.0 + 9.5 * i, (c.bandTop + c.bandBottom) / 2}, 1.4);
        if (h.has({"beaded"}))
            for (int i = 0; i < 12; ++i)
                a.fill(i % 2 ? Palette::SUN : Palette::TEAL).outline(0.8).circle(-39.0 + 4.6 * i, (c.bandTop + c.bandBottom) / 2, 1.5);
    });
}

// The body is a fixed, slightly tapering shape. Its lid is an ellipse of radius 26 at y -82,
// matching the top corners at -40 and 12, so the two must change together.
void drawShako(Hat& h) {
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::polygon({{-42, -40}, {-40, -82}, {12, -82}, {14, -40}}));
        shadow(a, t, {{2, -81}, {12, -81}, {14, -41}, {3, -41}});
        a.noFill().outline(LINE).path(K::polygon({{-42, -40}, {-40, -82}, {12, -82}, {14, -40}}));
        a.fill(t.shade).outline(LINE).ellipse(MID, -82, 26, 4);
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // The peak comes first, so the band above it is painted over its inner end.
        fill(a, t, K::smooth({{-38, -43}, {-58, -43}, {-69, -39}, {-66, -35}, {-50, -35}, {-38, -37}}));
        fill(a, t, K::polygon({{-42, -47}, {14, -47}, {14, -41}, {-42, -41}}));
        fill(a, t, K::polygon({{-41, -78}, {13, -78}, {13, -75}, {-41, -75}}));
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::smooth({{-16, -84}, {-22, -96}, {-14, -108}, {-6, -96}, {-12, -84}}));
        fill(a, t, starPoints({-22, -62}, 6.5, 3, 8));
        a.fill(t.deep).outline(1).circle(-22, -62, 2);
    });
    h.overlay([&](ShapeArt& a) {
        // The chin cord, from the near side down under the chin; round the
        // front of the face it would ring the face like a frame.
        const PathData cord = K::polyline({{12, -42}, {12, -22}, {5, -2}, {-8, 7}, {-22, 6}});
        // The ink line is 3.8 wide under a 2.0 cord, which leaves a 0.9 border on each side.
        a.noFill().outline(2.0 + 2 * 0.9, Palette::INK).path(cord);
        a.outline(2.0, Palette::SUN_DEEP).path(cord);
    });
}

// One tilted ellipse serves as the whole puff; the kind sets its tilt, centre and size. The
// headband is painted after the puff so that it lies over the lower edge.
void drawBeret(Hat& h) {
    const int kind = h.choose(3);  // 0 tilted to the back, 1 tilted over the face, 2 full and round
    const double tilt = kind == 1 ? 8 : kind == 2 ? -2 : -10;
    const Point c = kind == 1 ? Point{-18, -57} : Point{-8, -58};
    const double rx = kind == 2 ? 44 : 40, ry = kind == 2 ? 15 : 12.5;
    const Points disc = K::smoothPoints(ellipse(c, rx, ry, tilt, 18), 1);
    const bool pom = h.has({"alpine", "summit"});
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, disc);
        // Only the part of the puff more than 3 below its centre is shaded, which makes it look as
        // if it sags over the band.
        shadow(a, t, K::below(disc, c.y + 3));
        surface(a, t, h.texture == Surface::Plain ? Surface::Plain : h.texture, disc, 2);
        a.noFill().outline(LINE).path(K::polygon(disc));
        a.noFill().outline(INNER, t.deep).path(K::polyline({{c.x - rx + 6, c.y + 4}, {c.x, c.y + 8}, {c.x + rx - 8, c.y + 2}}));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // The headband under the puff.
        ribbon(a, t, {{-47, -46}, {-30, -42.5}, {-10, -42}, {8, -44}, {20, -49}}, 3.2);
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        // The point where the stalk or pompom stands is 1 inside the puff's top, so the two join
        // without a gap. It shifts slightly with the tilt, by about 0.35 toward the face at -10
        // degrees.
        const Point top = c + Point{std::sin(tilt * PI / 180) * 2, -ry + 1};
        if (pom) {
            Points fluff;
            for (int i = 0; i < 14; ++i) {
                const double ang = 2 * PI * i / 14;
                // Alternating radii of 5.5 and 4.5 give the ball a ragged edge, and the shift of 3
                // lifts it to stand on the puff.
                fluff.push_back(top + Point{(i % 2 ? 5.5 : 4.5) * std::cos(ang), (i % 2 ? 5.5 : 4.5) * std::sin(ang) - 3});
            }
            fill(a, t, fluff);
        } else {
            a.fill(t.base).outline(1.6).roundRect(top.x - 2, top.y - 6, 4, 7, 1.5);
        }
        // The full, round kind has a stitched ring inside its edge, 6 in from the sides and 4 from
        // top and bottom, at the same tilt as the puff.
        if (kind == 2) stitches(a, t, ellipse(c, rx - 6, ry - 4, tilt, 24), 1.8);
    });
    h.overlay([&](ShapeArt& a) { gloss(a, c + Point{-rx * 0.5, -ry * 0.45}, 6, 2.4, 0.4); });
}

}  // namespace art::symbols::clothing_head::hats
