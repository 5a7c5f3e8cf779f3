/*
 * Draws the separate parts of a customer figure (body, head, neck, arm segments, hands, feet,
 * hair, eyes and mouth) from one look description. A part's frames stand for outfits, expressions,
 * hand shapes or foot views, and the shapes of a frame are limited to it. Shapes are written in
 * the coordinates of the holder and pass through a pen that moves them to the part's own origin,
 * so hats, hair, eyes and mouth line up on the head although they are separate symbols. Within a
 * part later drawing covers earlier drawing, so the order of the calls is part of the picture.
 */
#include "art/symbols/customers/CustomerArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Palette.h"
#include "art/ShapeArt.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/face/MouthArt.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "art/symbols/rig/SeatedBody.h"
#include "runtime/display/Clip.h"

namespace art::symbols::customers {

namespace {

using rig::BodyTemplate;
using rig::Outline;
using runtime::geom::Point;
using L = CustomerLook;
using Pts = std::vector<Point>;

constexpr double PI = std::numbers::pi;
constexpr double LINE = BodyTemplate::SKIN_OUTLINE;
constexpr double DETAIL = 1.3;
constexpr std::uint32_t INK = Palette::INK;

// Where the model places each part in its holder.
constexpr Point HEAD_AT{-22.05, -3.6};
// The pen subtracts these offsets: the left eye at (-27, -23) lands at (0.6, 0.45) in the eyes
// part. Changing one without the model's own placement would slide that part against the rest of
// the head.
constexpr Point EYES_AT{-27.6, -23.45};
constexpr Point MOUTH_AT{-15.9, -3.9};
constexpr Point HAIR_AT{-25.35, -54.75};
constexpr Point BACK_HAIR_AT{-62.8, 5.8};

// The face, in head-holder coordinates (the same anchors as a Tavi's).
constexpr Point CRANIUM{-14, -24};
// With the centre at (-14, -24) the head spans x -48 to 20 and its top is at y -56.5, which helps
// when reading the hat and hair coordinates.
constexpr double RX = 34, RY = 32.5;
constexpr Point LEFT_EYE{-27, -23}, RIGHT_EYE{-3, -23};
constexpr Point MOUTH_ART_AT{-26, -9};  // where the mouth drawing's own origin goes

// Multiplies the channels and drops the fraction. The clamp lets k go above 1 without one channel
// spilling into the next. 0xFFC83D at 0.5 gives 0x7F641E.
std::uint32_t shade(std::uint32_t c, double k) {
    auto ch = [&](int s) { return static_cast<std::uint32_t>(std::clamp(((c >> s) & 0xFF) * k, 0.0, 255.0)); };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}
// Moves each channel towards 255 by the share t: 0 leaves the colour as it is and 1 gives white.
// 0x804020 at 0.5 becomes 0xBF9F8F.
std::uint32_t lighten(std::uint32_t c, double t) {
    auto ch = [&](int s) {
        const double v = (c >> s) & 0xFF;
        return static_cast<std::uint32_t>(std::clamp(v + (255 - v) * t, 0.0, 255.0));
    };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

Outline ellipseO(double cx, double cy, double rx, double ry, int n = 40) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * i / n;
        o.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return o;
}
Outline smooth(const Pts& p, double step = 1.5) { return BodyTemplate::smooth(p, step); }
Outline polyO(const Pts& p) { return Outline{p}; }
// Keeps the strip from y0 down to y1. Heights grow downwards, so y0 must be the smaller number,
// otherwise the two cuts leave nothing between them.
Outline band(const Outline& o, double y0, double y1) { return BodyTemplate::below(BodyTemplate::above(o, y1), y0); }
Outline vband(const Outline& o, double x0, double x1) {
    // Turning by 90 degrees makes x the vertical, cut it there and turn back.
    return band(o.rotated(90), x0, x1).rotated(-90);
}
// Even-odd test with a level ray to the right. Requiring the edge's ends to lie on different sides
// of p.y also avoids dividing by zero on level edges. An outline without points gives false.
bool inside(const Outline& o, Point p) {
    bool in = false;
    const auto& v = o.points;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            in = !in;
    }
    return in;
}
// Scales the points about `about` and puts that point at `to`. For the second head, (-27, -23)
// goes to (-49.5, -39.5). Scaling happens before the outline is stroked, so small shapes keep the
// full line width.
Outline transformed(const Outline& o, Point about, double k, Point to) {
    Outline r = o;
    for (auto& p : r.points) p = {to.x + (p.x - about.x) * k, to.y + (p.y - about.y) * k};
    return r;
}

// Draws in a holder's coordinates into a part placed at `at` in that holder,
// and keeps the horizontal extent of what it drew.
class Pen {
public:
    // The pen keeps a reference to the art it draws into, so it must not outlive the callback that
    // made it.
    Pen(ShapeArt& art, Point at) : a(art), o(at) {}

    ShapeArt& a;

    // Shapes that pass through here count towards minX and maxX even when no stroke is drawn on
    // them.
    Outline local(const Outline& in) {
        Outline r = in.translated(-o.x, -o.y);
        note(r, 0);
        return r;
    }
    // Skin-style fill: the shade over the whole shape, the base colour
    // inset towards the top left, the dark outline on top.
    Pen& skin(const Outline& in, std::uint32_t c, double line = LINE) {
        const Outline r = local(in);
        // Half of a stroke lies outside the outline, so half the line width is added to the
        // extent.
        note(r, line / 2);
        a.fill(shade(c, 0.84)).noOutline().path(r.svgPath());
        // The smaller base shape is moved up and to the left, which leaves a crescent of shade
        // along the lower right. The outline has to come after it, to cover the edges of both
        // fills.
        a.fill(c).path(BodyTemplate::offset(r, -1.5).translated(-1.1, -1.2).svgPath());
        a.noFill().outline(line, INK).path(r.svgPath());
        return *this;
    }
    Pen& fill(const Outline& in, std::uint32_t c, double line = LINE) {
        const Outline r = local(in);
        note(r, line / 2);
        a.fill(c).outline(line, INK).path(r.svgPath());
        return *this;
    }
    Pen& flat(const Outline& in, std::uint32_t c, double alpha = 1) {
        // Cutting a strip out of an outline can leave nothing or a sliver. Dropping those here
        // lets the pattern loops run past the edge of a shape without checking.
        if (in.points.size() < 3) return *this;
        a.fill(c, alpha).noOutline().path(local(in).svgPath());
        return *this;
    }
    // Builds an open path by hand, with M for the first point and L for the rest. Neither this nor
    // `dot` widens minX and maxX, so something that sticks out past the filled shapes would not
    // count when the head is centred.
    Pen& line(const Pts& pts, std::uint32_t c, double w = DETAIL, double alpha = 1) {
        if (pts.size() < 2) return *this;
        std::string d;
        for (size_t i = 0; i < pts.size(); ++i) {
            d += i == 0 ? 'M' : 'L';
            appendPathNumber(d, pts[i].x - o.x, 2);
            d += ' ';
            appendPathNumber(d, pts[i].y - o.y, 2);
            d += ' ';
        }
        a.noFill().outline(w, c, alpha).path(d);
        return *this;
    }
    Pen& circle(Point c, double r, std::uint32_t color, double line = DETAIL) {
        minX = std::min(minX, c.x - o.x - r - line / 2);
        maxX = std::max(maxX, c.x - o.x + r + line / 2);
        // A line width of 0 means a plain disc without ink.
        if (line > 0) a.fill(color).outline(line, INK).circle(c.x - o.x, c.y - o.y, r);
        else a.fill(color).noOutline().circle(c.x - o.x, c.y - o.y, r);
        return *this;
    }
    Pen& dot(Point c, double r, std::uint32_t color, double alpha = 1) {
        a.fill(color, alpha).noOutline().circle(c.x - o.x, c.y - o.y, r);
        return *this;
    }

    // Starting values beyond real coordinates, so the first shape noted replaces both. They stay
    // as they are when nothing has been noted.
    double minX = 1e9, maxX = -1e9;

private:
    void note(const Outline& r, double pad) {
        if (r.points.empty()) return;
        minX = std::min(minX, r.minX() - pad);
        maxX = std::max(maxX, r.maxX() + pad);
    }
    Point o;
};

BodyTemplate::Gender genderOf(const L& l) { return l.female ? BodyTemplate::Gender::Female : BodyTemplate::Gender::Male; }

// Styles count from 1 and are held within the list: with three outfits, 0 gives the first and 5
// the third. The list must not be empty, since the clamp needs an upper bound of at least 1.
const L::Outfit& outfitOf(const L& l, int style) {
    const size_t i = static_cast<size_t>(std::clamp(style, 1, static_cast<int>(l.outfits.size())) - 1);
    return l.outfits[i];
}

// --- patterns -----------------------------------------------------------------

void pattern(Pen& p, const Outline& o, L::Pattern kind, std::uint32_t color, double top, double bottom) {
    // Patterns go over a garment already filled. `top` and `bottom` decide where the rows fall,
    // while the outline itself does the trimming at the sides.
    switch (kind) {
    case L::Pattern::Plain: return;
    case L::Pattern::Stripes:
        // Strips 3 high, 7 apart: from a top of -40 they cover -37 to -34, then -30 to -27, and so
        // on.
        for (double y = top + 3; y < bottom - 1; y += 7) p.flat(band(o, y, y + 3), color);
        return;
    case L::Pattern::Checks:
        // Strips in both directions are half clear, so the squares where they cross come out
        // stronger and give the check.
        for (double y = top + 2; y < bottom; y += 8) p.flat(band(o, y, y + 4), color, 0.45);
        for (double x = o.minX() + 2; x < o.maxX(); x += 8) p.flat(vband(o, x, x + 4), color, 0.45);
        return;
    case L::Pattern::Dots:
    case L::Pattern::Spots:
    case L::Pattern::Stars: {
        int row = 0;
        for (double y = top + 4; y < bottom - 2; y += 7, ++row) {
            // Odd rows start half a step, 3.5 units, further right, which staggers the marks.
            for (double x = o.minX() + 3 + (row % 2) * 3.5; x < o.maxX() - 2; x += 7) {
                // The centre is tested against an outline drawn in by 2.2, so a mark does not
                // spill over the edge; a dot of radius 1.5 keeps about 0.7 clear.
                if (!inside(BodyTemplate::offset(o, -2.2), {x, y})) continue;
                if (kind == L::Pattern::Dots) p.dot({x, y}, 1.5, color);
                else if (kind == L::Pattern::Spots) {
                    p.flat(ellipseO(x, y, 2.4, 1.7, 12).rotated(0).translated(0, 0), color);
                    p.dot({x + 0.6, y + 0.3}, 0.9, shade(color, 0.6));
                } else {
                    const double r = 1.9, k = 0.7;
                    p.flat(polyO({{x, y - r}, {x + k, y - k}, {x + r, y}, {x + k, y + k}, {x, y + r}, {x - k, y + k},
                                  {x - r, y}, {x - k, y - k}}),
                           color);
                }
            }
        }
        return;
    }
    }
}

// --- body ------------------------------------------------------------------------

Outline scaledX(const Outline& o, double k) { return o.scaled(k, 1).translated(0, 0); }

// The back leg is drawn first so that the front one overlaps it. The bare leg goes under the
// trousers, which is what shows below the cut of a pair of shorts.
void legs(Pen& p, const L& l, const L::Outfit& o) {
    const auto g = genderOf(l);
    for (auto side : {BodyTemplate::Side::Back, BodyTemplate::Side::Front}) {
        const Outline leg = BodyTemplate::leg(g, side);
        if (l.kind == L::Kind::Robot) {
            p.skin(leg, o.bottomColor);
            p.line({{leg.minX() + 2, 20}, {leg.maxX() - 2, 20}}, shade(o.bottomColor, 0.6));
            p.circle({(leg.minX() + leg.maxX()) / 2, 20}, 1.3, shade(o.bottomColor, 0.7), 0.8);
            continue;
        }
        p.skin(leg, l.skin);
        // One unit wider than the leg, so the cloth covers the leg's own outline. Shorts are cut
        // at y 17, other bottoms at 37.
        const Outline pants = BodyTemplate::offset(leg, 1.0);
        if (o.bottom == L::Bottom::Shorts) {
            p.skin(BodyTemplate::above(pants, 17), o.bottomColor);
        } else {
            p.skin(BodyTemplate::above(pants, 37), o.bottomColor);
        }
    }
}

// Eight points clockwise from the left of the waist. Width scales the sides, and flare pushes the
// hem out: with width 1 and flare 4 the waist runs from -16 to 14 and the hem from -25 to 21. The
// hem dips 2.5 lower in the middle.
Outline skirt(const L& l, double top, double bottom, double flare) {
    const double w = l.width;
    return smooth({{-16 * w, top}, {-1, top - 1}, {14 * w, top}, {(15 + flare) * w, (top + bottom) / 2},
                   {(17 + flare) * w, bottom}, {-1, bottom + 2.5}, {(-21 - flare) * w, bottom},
                   {(-19 - flare) * w, (top + bottom) / 2}});
}

// A mermaid's tail: from the hips it tapers down to a two-lobed fluke, all
// in the body part so that the fin never parts from the tail whatever the
// feet do (the foot parts of a tail are empty).
void tail(Pen& p, const L::Outfit& o) {
    const Outline fluke = smooth({{-7, 34}, {-2, 36}, {4, 40}, {14, 44}, {18, 50}, {10, 50}, {2, 47}, {-5, 44},
                                  {-12, 47}, {-21, 51}, {-29, 50}, {-24, 43}, {-13, 37}});
    // The fluke comes before the tail, whose lower end reaches y 39 and covers the join.
    p.skin(fluke, o.shoe);
    p.line({{-5, 40}, {9, 47}}, shade(o.shoe, 0.7), 1.1);
    p.line({{-7, 41}, {-22, 47}}, shade(o.shoe, 0.7), 1.1);
    const Outline t = smooth({{-18, -4}, {-1, -6}, {15, -4}, {14, 14}, {8, 28}, {0, 38}, {-8, 39}, {-15, 26},
                              {-19, 10}});
    p.skin(t, o.bottomColor);
    // Scales.
    for (double y = 4; y < 36; y += 6) {
        for (double x = -14; x < 12; x += 6) {
            if (!inside(BodyTemplate::offset(t, -2.5), {x, y})) continue;
            p.line({{x - 2.4, y - 1}, {x, y + 1.4}, {x + 2.4, y - 1}}, shade(o.bottomColor, 0.7), 1.1);
        }
    }
}

void sheetHem(Pen& p, const L& l, const L::Outfit& o) {
    // A ghost's sheet flows over its legs and ends in a wavy hem.
    const double w = l.width;
    Pts pts = {{-17 * w, -20}, {-1, -24}, {15 * w, -20}, {18 * w, 10}, {20 * w, 34}};
    // Nine hem points from right to left, alternately at y 36 and 40.5. At width 1 they go from x
    // 20 to -22 in steps of 5.25, and the smoothing turns the zigzag into waves.
    for (int i = 0; i <= 8; ++i) {
        const double x = 20 * w - i * (42 * w / 8);
        pts.push_back({x, 36 + (i % 2 == 0 ? 0 : 4.5)});
    }
    pts.push_back({-23 * w, 10});
    p.skin(smooth(pts, 1.2), o.top);
}

void logoDigits(ShapeArt& a, int number, bool mirrored) {
    // Seven-segment digits, drawn so the number reads the right way round on
    // the frame the figure shows it on.
    static const int SEG[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const std::string digits = std::to_string(number);
    const double w = 4.2, h = 8, gap = 2;
    // Centres the number on x 0: two digits are 2 * 4.2 + 2 = 10.4 wide, so the first one starts
    // at -5.2.
    const double total = digits.size() * w + (digits.size() - 1) * gap;
    double x0 = -total / 2;
    for (char ch : digits) {
        // Works for digits alone, so the number must not be negative; a minus sign would index
        // outside the table. The caller passes 1 to 98.
        const int m = SEG[ch - '0'];
        // Draws one bar if its bit is set. The calls below number the bars clockwise from the top:
        // 0 top, 1 and 2 right, 3 bottom, 4 and 5 left, with 6 across the middle. Mirroring
        // changes the sign of x for the whole number, so the order of the digits is reversed along
        // with their shapes.
        auto seg = [&](int bit, Point a0, Point a1) {
            if (!(m & (1 << bit))) return;
            const double s = mirrored ? -1 : 1;
            a.noFill().outline(1.7, Palette::WHITE).polyline({{s * (x0 + a0.x), a0.y}, {s * (x0 + a1.x), a1.y}});
        };
        seg(0, {0, -h / 2}, {w, -h / 2});
        seg(1, {w, -h / 2}, {w, 0});
        seg(2, {w, 0}, {w, h / 2});
        seg(3, {0, h / 2}, {w, h / 2});
        seg(4, {0, 0}, {0, h / 2});
        seg(5, {0, -h / 2}, {0, 0});
        seg(6, {0, 0}, {w, 0});
        x0 += w + gap;
    }
}

// Runs before the legs and torso are drawn, so they hide the inner parts of these pieces. The
// other extras are drawn by extraFront.
void extraBehind(Pen& p, const L& l, const L::Outfit& o) {
    const double w = l.width;
    switch (o.extra) {
    case L::Extra::Cape:
        p.skin(smooth({{-16 * w, -42}, {14 * w, -42}, {22 * w, 10}, {26 * w, 32}, {-2, 36}, {-30 * w, 32},
                       {-24 * w, 10}}),
               o.extraColor);
        break;
    case L::Extra::Wings:
        // The full-size wing goes first and one at 0.8 over it. Both are partly clear, so the
        // overlap looks denser.
        for (double k : {1.0, 0.8}) {
            p.a.fill(0xDDF4FF, 0.75).outline(1.4, INK).path(
                p.local(smooth({{-10, -34}, {-26 - 12 * k, -56 * k}, {-44 * k, -46 * k}, {-38 * k, -28}, {-14, -24}}))
                    .svgPath());
        }
        break;
    case L::Extra::Shell:
        p.skin(ellipseO(-18 * w, -20, 16, 21), o.extraColor);
        p.line({{-28, -28}, {-18, -22}, {-8, -28}}, shade(o.extraColor, 0.6), 1.2);
        p.line({{-18, -22}, {-18, -8}}, shade(o.extraColor, 0.6), 1.2);
        break;
    default: break;
    }
}

// Pieces that lie across the chest are stretched by the figure's width. Those at the throat, such
// as the scarf and tie, keep fixed positions, as the neck is not widened either. `top` is used by
// the belt alone, which must follow the sides of the garment.
void extraFront(Pen& p, const L& l, const L::Outfit& o, const Outline& top) {
    const double w = l.width;
    const std::uint32_t c = o.extraColor;
    switch (o.extra) {
    case L::Extra::Apron:
        p.skin(smooth({{-9 * w, -30}, {7 * w, -30}, {8 * w, -8}, {11 * w, 22}, {-1, 24}, {-14 * w, 22}, {-11 * w, -8}}),
               c);
        p.line({{-11 * w, -10}, {-16 * w, -8}}, c, 2);
        p.line({{-5, -4}, {3, -4}, {3, 4}, {-5, 4}, {-5, -4}}, shade(c, 0.7), 1.1);
        break;
    case L::Extra::Scarf:
        p.skin(smooth({{-14, -44}, {0, -40}, {13, -44}, {14, -37}, {0, -33}, {-15, -37}}), c);
        p.skin(polyO({{-8, -37}, {-3, -36}, {-4, -18}, {-10, -19}}), c);
        p.line({{-9, -24}, {-4, -23.5}}, shade(c, 0.65), 1.1);
        break;
    case L::Extra::Sash:
        // The strip is filled without an outline and inked along its two long edges only, so no
        // line crosses its ends at the shoulder and hip.
        p.flat(polyO({{9 * w, -40}, {15 * w, -38}, {-12 * w, 2}, {-17 * w, -2}}), c);
        p.line({{9 * w, -40}, {-17 * w, -2}}, INK, 1.2);
        p.line({{15 * w, -38}, {-12 * w, 2}}, INK, 1.2);
        break;
    case L::Extra::Tie:
        p.fill(polyO({{-2.5, -38}, {1.5, -38}, {2, -20}, {-0.5, -16}, {-3, -20}}), c, 1.3);
        break;
    case L::Extra::BowTie:
        p.fill(polyO({{-0.5, -38}, {-7, -42}, {-7, -34}}), c, 1.3);
        p.fill(polyO({{-0.5, -38}, {6, -42}, {6, -34}}), c, 1.3);
        p.circle({-0.5, -38}, 1.6, shade(c, 0.8), 1.1);
        break;
    case L::Extra::Necklace:
        for (int i = 0; i <= 8; ++i) {
            // Nine beads on an arc: t runs from -0.9 to 0.9, the middle bead hangs lowest at (-1,
            // -34) and the end ones sit at about y -36.3. Odd beads are white.
            const double t = -0.9 + 1.8 * i / 8;
            p.circle({-1 + 11 * std::sin(t), -40 + 6 * std::cos(t)}, 1.5, i % 2 ? 0xFFFFFF : c, 0.8);
        }
        break;
    case L::Extra::Badge: {
        const Point b{7 * w, -28};
        Pts star;
        for (int i = 0; i < 10; ++i) {
            // Ten points at two radii in turn make a five-pointed star, and starting at -PI / 2
            // puts a tip at the top. The star cheeks and star glasses are built the same way.
            const double a = -PI / 2 + i * PI / 5, r = i % 2 ? 1.8 : 4.2;
            star.push_back({b.x + r * std::cos(a), b.y + r * std::sin(a)});
        }
        p.fill(polyO(star), 0xFFC83D, 1.1);
        break;
    }
    case L::Extra::Whistle:
        p.line({{-9, -40}, {-4, -26}, {2, -40}}, 0xE04848, 1.2);
        p.fill(polyO({{-6, -27}, {-1, -27}, {-1, -23}, {-6, -23}}), 0xC3CED8, 1.1);
        break;
    case L::Extra::Belt:
        p.flat(band(top, -7, -2), 0x4A3020);
        p.line({{top.minX(), -7}, {top.maxX(), -7}}, INK, 1.1);
        p.line({{top.minX(), -2}, {top.maxX(), -2}}, INK, 1.1);
        p.fill(polyO({{-4, -8}, {2, -8}, {2, -1}, {-4, -1}}), 0xFFC83D, 1.1);
        break;
    default: break;
    }
}

void torsoGarment(Pen& p, const L& l, const L::Outfit& o) {
    const auto g = genderOf(l);
    const double w = l.width;
    const Outline skinTorso = scaledX(BodyTemplate::torso(g), w);
    // The torso grown by 1.2, widened, and cut at y 4. Most garments below are cut out of this one
    // outline, and drawBodyStyle builds the same one for the belt, so the two should change
    // together.
    const Outline shirt = BodyTemplate::above(scaledX(BodyTemplate::offset(BodyTemplate::torso(g), 1.2), w), 4);
    const double top = shirt.minY(), bottom = shirt.maxY();
    const std::uint32_t c = o.top;
    switch (o.garment) {
    case L::Garment::Sheet:
        if (l.kind == L::Kind::Robot) {
            // A metal chest with panel lines and bolts.
            p.skin(BodyTemplate::offset(skinTorso, 0.5), c);
            p.line({{-13 * w, -20}, {13 * w, -20}}, o.trim);
            p.line({{-14 * w, -2}, {14 * w, -2}}, o.trim);
            for (double x : {-10.0, 10.0}) p.circle({x * w, -36}, 1.1, o.trim, 0.8);
            return;
        }
        if (l.kind == L::Kind::Mummy) {
            p.skin(BodyTemplate::offset(skinTorso, 0.5), c);
            // Nine wraps from y -40 to 0, each dropping 2.5 towards the right so that they look
            // wound round the body.
            for (double y = -40; y < 4; y += 5)
                p.line({{skinTorso.minX() + 1, y}, {skinTorso.maxX() - 1, y + 2.5}}, o.trim, 1.1);
            return;
        }
        sheetHem(p, l, o);
        return;
    case L::Garment::Jacket:
    case L::Garment::Suit: {
        // The shirt is painted whole and the two halves of the jacket then cover it, leaving a
        // strip from x -4.5 to 2.5. The outer limits of 40 are meant to lie beyond the sides, so
        // that the halves reach the edge of the shirt.
        p.skin(shirt, o.garment == L::Garment::Suit ? 0xFFFFFF : o.trim);
        pattern(p, shirt, o.garment == L::Garment::Suit ? L::Pattern::Plain : o.pattern, shade(o.trim, 0.7), top, bottom);
        // The suit's dark colour is repeated in torsoSideColor and in armSegment. All three must
        // agree, or the sleeves and the second shoulder will not match the jacket.
        const std::uint32_t jc = o.garment == L::Garment::Suit ? 0x2A2326 : c;
        p.skin(vband(shirt, -40, -4.5), jc);
        p.skin(vband(shirt, 2.5, 40), jc);
        p.line({{-4.5, -40}, {-8, -30}}, shade(jc, 0.6), 1.1);
        p.line({{2.5, -40}, {6, -30}}, shade(jc, 0.6), 1.1);
        // A suit brings its own bow tie, but leaves it out when the outfit has an extra, so that a
        // tie or scarf does not end up on top of it.
        if (o.garment == L::Garment::Suit && o.extra == L::Extra::None) {
            p.fill(polyO({{-0.5, -38}, {-6, -41}, {-6, -35}}), 0x2A2326, 1.1);
            p.fill(polyO({{-0.5, -38}, {5, -41}, {5, -35}}), 0x2A2326, 1.1);
        }
        return;
    }
    case L::Garment::Vest:
        p.skin(shirt, o.trim);
        p.skin(vband(shirt, -40, -3), c);
        p.skin(vband(shirt, 2, 40), c);
        pattern(p, vband(shirt, 2, 40), o.pattern, shade(c, 0.7), top, bottom);
        return;
    case L::Garment::Overalls: {
        p.skin(shirt, o.trim);
        pattern(p, shirt, o.pattern, shade(o.trim, 0.7), top, bottom);
        // The bib is the shirt from y -22 down, narrowed to the chest. The trousers then cover the
        // shirt's full width from y -6, over the bib's lower edge, and the straps run from the
        // bib's top to the shoulders.
        const Outline bib = BodyTemplate::below(shirt, -22);
        p.skin(vband(bib, -9 * w, 7 * w), o.bottomColor);
        p.skin(BodyTemplate::below(shirt, -6), o.bottomColor);
        p.line({{-8 * w, -22}, {-11 * w, -40}}, o.bottomColor, 3);
        p.line({{6 * w, -22}, {9 * w, -40}}, o.bottomColor, 3);
        for (double x : {-7.0, 5.0}) p.circle({x * w, -21}, 1.3, 0xFFC83D, 0.8);
        return;
    }
    case L::Garment::Armour: {
        p.skin(shirt, o.trim);
        const Outline plate = BodyTemplate::above(BodyTemplate::offset(shirt, 0.8), -6);
        p.skin(plate, 0xC3CED8);
        p.line({{-1, -38}, {-1, -8}}, 0x8A97A6, 1.3);
        p.dot({-8 * w, -30}, 3, 0xFFFFFF, 0.55);
        // Painted again after the plate, so that the cloth overlaps the plate's lower edge.
        p.skin(BodyTemplate::below(shirt, -6), o.trim);
        return;
    }
    case L::Garment::Tunic: {
        // A tunic worn over one shoulder, with a ragged hem below the hips.
        const double hem = 14;
        Pts pts = {{12 * w, -40}, {16 * w, -30}, {15 * w, 0}};
        // Seven hem points from right to left, alternately at y 14 and 17. They are joined by
        // straight lines, not smoothed, which gives the ragged look.
        for (int i = 0; i <= 6; ++i) pts.push_back({15 * w - i * (33 * w / 6), hem + (i % 2 ? 3 : 0)});
        pts.insert(pts.end(), {{-17 * w, 0}, {-16 * w, -24}, {-12 * w, -32}});
        const Outline t = polyO(pts);
        p.skin(t, c);
        pattern(p, t, o.pattern, shade(c, 0.55), -40, hem);
        return;
    }
    case L::Garment::Spacesuit:
        p.skin(shirt, c);
        p.fill(polyO({{-8 * w, -32}, {6 * w, -32}, {6 * w, -20}, {-8 * w, -20}}), o.trim, 1.2);
        for (int i = 0; i < 3; ++i) p.dot({-5 * w + i * 4.5 * w, -26}, 1.2, i == 1 ? 0xFF7B6B : 0x7BCB5B);
        p.flat(band(shirt, -6, -2), shade(c, 0.7));
        return;
    case L::Garment::Jersey:
        p.skin(shirt, c);
        pattern(p, shirt, o.pattern, o.trim, top, bottom);
        p.line({{-8, -41}, {-1, -35}, {6, -41}}, o.trim, 2);
        return;
    default:
        // Garments without a case of their own end here, among them the robe, gown, dress and
        // coat, whose skirts lowerGarment has already drawn. Striped patterns take the trim
        // colour, others a darker tone of the garment.
        p.skin(shirt, c);
        pattern(p, shirt, o.pattern, o.pattern == L::Pattern::Stripes ? o.trim : shade(c, 0.7), top, bottom);
        if (o.garment == L::Garment::Shirt) {
            p.fill(polyO({{-1, -38}, {-8, -42}, {-7, -34}}), c, 1.2);
            p.fill(polyO({{-1, -38}, {6, -42}, {5, -34}}), c, 1.2);
            for (double y : {-30.0, -22.0, -14.0, -6.0}) p.circle({-1, y}, 0.9, o.trim, 0.6);
        }
        return;
    }
}

// Runs before torsoGarment, whose top reaches down to y 4 and so covers the waist edge at y -8 or
// -10. The robe and gown go nearly to the floor and have no legs under them; the dress and coat
// end at 22, with the legs showing below.
void lowerGarment(Pen& p, const L& l, const L::Outfit& o) {
    switch (o.garment) {
    case L::Garment::Robe: {
        const Outline s = skirt(l, -8, 38, 4);
        p.skin(s, o.top);
        pattern(p, s, o.pattern, o.trim, -8, 38);
        p.line({{-19 * l.width, 36}, {16 * l.width, 36}}, o.trim, 2);
        break;
    }
    case L::Garment::Gown: {
        const Outline s = skirt(l, -10, 39, 7);
        p.skin(s, o.top);
        pattern(p, s, o.pattern, lighten(o.top, 0.4), -10, 39);
        break;
    }
    case L::Garment::Dress: {
        const Outline s = skirt(l, -8, 22, 4);
        p.skin(s, o.top);
        pattern(p, s, o.pattern, o.trim, -8, 22);
        break;
    }
    case L::Garment::Coat: {
        const Outline s = skirt(l, -10, 22, 2);
        p.skin(s, o.top);
        p.line({{-1, -8}, {-1, 23}}, shade(o.top, 0.6), 1.2);
        break;
    }
    default: break;
    }
}

void coatTop(Pen& p, const L& l, const L::Outfit& o) {
    if (o.garment != L::Garment::Coat && o.garment != L::Garment::Robe) return;
    const double w = l.width;
    // Lapels and buttons; a winter coat gets a fur trim.
    p.line({{-1, -40}, {-1, -6}}, shade(o.top, 0.6), 1.2);
    for (double y : {-30.0, -20.0, -10.0}) p.circle({-3.5, y}, 1.1, o.trim, 0.8);
    // A coat of exactly this colour goes without fur, so recolouring a coat to or from it switches
    // the collar off or on. The fur is seven tufts, 4.6 units apart before the width is applied,
    // alternately raised and lowered a little.
    if (o.garment == L::Garment::Coat && o.top != 0xF4F4F8) {
        for (int i = 0; i < 7; ++i) p.circle({-14 * w + i * 4.6 * w, -41 + (i % 2) * 1.2}, 2.4, 0xFBFBFB, 0.9);
    }
}

// Paints from back to front: the extra behind, the tail or legs, the skirt, the top, the coat's
// details, then the extra in front. Moving a step changes what covers what.
void drawBodyStyle(Pen& p, const L& l, int style) {
    const L::Outfit& o = outfitOf(l, style);
    extraBehind(p, l, o);
    // The kneeless list in `body` repeats this test and adds the tail. A new floor-length garment
    // has to be entered in both, or it would be seated as if it had knees.
    const bool hidesLegs = o.garment == L::Garment::Robe || o.garment == L::Garment::Gown ||
                           (o.garment == L::Garment::Sheet && l.kind == L::Kind::Ghost);
    if (o.bottom == L::Bottom::Tail) tail(p, o);
    else if (!hidesLegs) legs(p, l, o);
    lowerGarment(p, l, o);
    torsoGarment(p, l, o);
    coatTop(p, l, o);
    const Outline top = BodyTemplate::above(scaledX(BodyTemplate::offset(BodyTemplate::torso(genderOf(l)), 1.2), l.width), 4);
    extraFront(p, l, o, top);
}

// --- the two-headed customer's second half --------------------------------------
//
// The second head rides on a little shoulder of its own behind the back
// shoulder, with two short arms in place of the body's back arm (which the
// customer never shows). The figure hands it what the back hand would hold by
// setting the prop behind this part at fixed places, so the arms are drawn to
// those places: the raised fist (about (-71, -75)) closes round the handles
// of sticks, phones and bags and the top of a mug, the reaching fist (about
// (-88, -32)) round cups and rods and under a dish, and the reaching elbow
// pins a small thing against the body.

constexpr Point SECOND_HEAD{-43, -40};
constexpr double SECOND_SCALE = 0.5;

struct SecondArm {
    Point shoulder, elbow, wrist;
    double handDegrees;  // the turn of the fist, 0 hanging down
};
// Its fist closes at CustomerArt::SECOND_RAISED_FIST, where the figure puts what it holds.
constexpr SecondArm RAISED_ARM{{-58, -34}, {-78, -50}, {-70, -68}, 172};
// The turn carries the middle of the fist, 7 units from its wrist, to about (-5.7, -4) beside the
// wrist, which is (-88.7, -32) and agrees with the reaching place named above. Changing the wrist
// or the angle moves that place away from what the hand holds.
constexpr SecondArm REACHING_ARM{{-56, -28}, {-66, -12}, {-83, -28}, 125};
constexpr double SECOND_ARM_WIDTH = 0.66;  // of the rig's arm

// A limb outline of the rig (joint at the origin, hanging along +y for
// `length`) laid from one joint to the next.
Outline alongLimb(const Outline& seg, double length, Point from, Point to) {
    const Point d = to - from;
    // The angle that turns +y onto the direction of the limb; straight down is 0. For the reaching
    // upper arm d is (-10, 16), so the turn is about 32 degrees and the outline is stretched to a
    // length of about 18.9. The two joints must not coincide, or there is no direction to follow.
    const double deg = std::atan2(-d.x, d.y) * 180 / PI;
    return seg.scaled(SECOND_ARM_WIDTH, std::hypot(d.x, d.y) / length).rotated(deg).translated(from.x, from.y);
}

// The colour torsoGarment leaves at the side of the body, so that the second shoulder and its
// sleeves look like the same clothes. Overalls show the shirt there, and a tunic shows skin.
std::uint32_t torsoSideColor(const L& l, const L::Outfit& o) {
    switch (o.garment) {
    case L::Garment::Suit: return 0x2A2326;
    case L::Garment::Overalls: return o.trim;
    case L::Garment::Armour: return 0xC3CED8;
    case L::Garment::Tunic: return l.skin;
    default: return o.top;
    }
}

// The little shoulder the second head sits on, behind the body's own.
void secondShoulder(Pen& p, const L& l, const L::Outfit& o) {
    const Outline mound = smooth({{-18, -44}, {-34, -42}, {-50, -38}, {-58, -31}, {-58, -22}, {-48, -14}, {-30, -12},
                                  {-18, -14}});
    const std::uint32_t c = torsoSideColor(l, o);
    p.skin(mound, c);
    // These garments show plain cloth, metal or skin at the side, so their pattern is not carried
    // over to the shoulder.
    const bool tailored = o.garment == L::Garment::Suit || o.garment == L::Garment::Jacket ||
                          o.garment == L::Garment::Armour || o.garment == L::Garment::Tunic;
    if (tailored) return;
    // The same choice of pattern colour as in torsoGarment, so stripes run on in the same tone.
    const bool trimmed = o.pattern == L::Pattern::Stripes || o.garment == L::Garment::Jersey;
    pattern(p, mound, o.pattern, trimmed ? o.trim : shade(c, 0.7), mound.minY(), mound.maxY());
}

// A closed fist, wrist at the origin and knuckles along +y, turned and moved
// into the body part.
void fist(Pen& p, const L& l, Point wrist, double degrees) {
    // The turn comes before the move, so the fist turns about its wrist and the wrist ends up
    // exactly at the end of the forearm.
    auto placed = [&](const Outline& o) { return o.rotated(degrees).translated(wrist.x, wrist.y); };
    p.skin(placed(smooth({{-7, -1}, {7, -1}, {9.5, 5}, {9, 12}, {4, 15}, {-4, 15}, {-9, 12}, {-9.5, 5}}, 1.0)), l.skin);
    // The curled fingers and the thumb across them.
    for (double x : {-4.5, 0.0, 4.5}) p.line(placed(Outline{{{x, 10.5}, {x, 14.6}}}).points, shade(l.skin, 0.7));
    // Drawn after the finger lines, so the thumb lies across them.
    p.skin(placed(smooth({{-9.5, 4}, {-3, 3}, {3, 5.5}, {2, 8.5}, {-4, 8}, {-9, 8}}, 1.0)), l.skin, DETAIL + 0.4);
}

// Goes from shoulder to hand, so that the forearm covers the open end of the upper arm and the
// fist covers the end of the forearm. The rig's end point gives the natural length that alongLimb
// stretches to fit.
void secondArm(Pen& p, const L& l, const L::Outfit& o, const SecondArm& arm) {
    const auto& bp = BodyTemplate::bicepPoints();
    const auto& fp = BodyTemplate::forearmPoints();
    p.skin(alongLimb(BodyTemplate::bicep(), bp.end.y, arm.shoulder, arm.elbow), l.skin);
    // Bare arms out of a cap sleeve, so what they hold shows against them.
    if (o.garment != L::Garment::Tunic) {
        const Outline cap = BodyTemplate::above(BodyTemplate::offset(BodyTemplate::bicep(), 1.6), 6);
        p.skin(alongLimb(cap, bp.end.y, arm.shoulder, arm.elbow), torsoSideColor(l, o));
    }
    p.skin(alongLimb(BodyTemplate::forearm(), fp.end.y, arm.elbow, arm.wrist), l.skin);
    fist(p, l, arm.wrist, arm.handDegrees);
}

// A robot's chest screen repeats its face.
constexpr Point CHEST_FACE{0, -26};
constexpr double CHEST_SCALE = 0.34;

// The same mapping as `transformed`, for a single point. The eyes' origin (-27.6, -23.45) goes to
// (-49.8, -39.725) on the second head; as the clip is scaled by the same k about its own origin,
// the eyes then fall in the right place on the small face.
Point inSmallHead(Point holderPoint, Point centre, double k) {
    return {centre.x + (holderPoint.x - CRANIUM.x) * k, centre.y + (holderPoint.y - CRANIUM.y) * k};
}

}  // namespace

// --- the parts ----------------------------------------------------------------------

void CustomerArt::body(SymbolBuilder& s, const CustomerLook& l) {
    // One frame for each outfit, so the frame number is the style number. The hair and arm parts
    // count their frames in the same way, which keeps the styles in step.
    const int frames = static_cast<int>(l.outfits.size());
    s.frames(frames).stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) {
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, {0, 0});
            if (l.secondHead) {
                const L::Outfit& o = outfitOf(l, f);
                // The raised arm goes behind the little shoulder and the reaching arm in front of
                // it. The body is drawn after all three and hides their inner ends.
                secondArm(p, l, o, RAISED_ARM);
                secondShoulder(p, l, o);
                secondArm(p, l, o, REACHING_ARM);
            }
            drawBodyStyle(p, l, f);
            if (l.secondHead) {
                // The head sits straight on its little shoulder, over the body's own.
                const Outline c = transformed(BodyTemplate::cranium(), CRANIUM, SECOND_SCALE, SECOND_HEAD);
                // The ear comes first, so the skull covers the root of it.
                p.skin(transformed(BodyTemplate::ear(), CRANIUM, SECOND_SCALE, SECOND_HEAD), l.skin);
                p.skin(c, l.skin);
                // A tuft of its own hair.
                p.fill(polyO({{SECOND_HEAD.x - 12, SECOND_HEAD.y - 14}, {SECOND_HEAD.x - 6, SECOND_HEAD.y - 26},
                              {SECOND_HEAD.x - 2, SECOND_HEAD.y - 16}, {SECOND_HEAD.x + 4, SECOND_HEAD.y - 27},
                              {SECOND_HEAD.x + 6, SECOND_HEAD.y - 14}}),
                       0xFFC83D, 1.6);
                // The third style puts a red cone with a white ball on the second head, whatever
                // hat the main head wears.
                if (f == 3) {
                    p.fill(polyO({{SECOND_HEAD.x - 9, SECOND_HEAD.y - 15}, {SECOND_HEAD.x - 1, SECOND_HEAD.y - 38},
                                  {SECOND_HEAD.x + 6, SECOND_HEAD.y - 15}}),
                           0xE04848, 1.6);
                    p.circle({SECOND_HEAD.x - 1, SECOND_HEAD.y - 38}, 2.4, 0xFFFFFF, 1.1);
                }
            }
            if (l.chestScreen) {
                p.fill(polyO({{-12, -37}, {11, -37}, {11, -13}, {-12, -13}}), 0x1E2A38, 1.6);
            }
            // The disc behind the number. The "logo" clip is placed at the same point further
            // down, so both positions must be changed together.
            if (l.logo) p.dot({-5, -25}, 6.5, shade(outfitOf(l, f).top, 0.75));
        }).only(f);
    }
    // A tail or a floor-length garment is seated as it is, without knees:
    // the styles that have one show the marker the seated body looks for.
    std::vector<int> kneeless;
    for (int f = 1; f <= frames; ++f) {
        const L::Outfit& o = outfitOf(l, f);
        if (o.bottom == L::Bottom::Tail || o.garment == L::Garment::Robe || o.garment == L::Garment::Gown ||
            (o.garment == L::Garment::Sheet && l.kind == L::Kind::Ghost)) {
            kneeless.push_back(f);
        }
    }
    if (!kneeless.empty()) {
        // An empty clip used as a flag: hidden by default and shown on the kneeless frames alone.
        // Looks without such a style do not get it.
        auto marker = s.clip(rig::SeatedBody::NO_KNEES, [](SymbolBuilder&) {});
        marker.hidden();
        for (int f : kneeless) marker.on(f).shown();
    }
    if (l.logo) {
        // Gives 1 to 98, so at most two digits. The result of std::hash is left to the standard
        // library, so the same id may show another number when built with a different one.
        const int number = static_cast<int>(std::hash<std::string>{}(l.id) % 98 + 1);
        s.clip("logo", [number](SymbolBuilder& c) {
            c.frames(2).stopOnEveryFrame();
            c.shape().art([&](ShapeArt& a) { logoDigits(a, number, false); }).only(1);
            c.shape().art([&](ShapeArt& a) { logoDigits(a, number, true); }).only(2);
        }).at(-5, -25);
    }
    if (l.secondHead || l.chestScreen) {
        // The second head comes first when a look asks for both, since there is just one "eyes"
        // and one "mouth" child.
        const Point centre = l.secondHead ? SECOND_HEAD : CHEST_FACE;
        const double k = l.secondHead ? SECOND_SCALE : CHEST_SCALE;
        const Point eyes = inSmallHead(EYES_AT, centre, k);
        const Point mouth = inSmallHead(MOUTH_AT, centre, k);
        const std::string base = "customer_" + l.id + "_";
        // The small face reuses the customer's own eye and mouth symbols by name, so those must be
        // defined under "customer_", the id and "_eyes" or "_mouth".
        s.symbol("eyes", base + "eyes").at(eyes.x, eyes.y).scale(k);
        s.symbol("mouth", base + "mouth").at(mouth.x, mouth.y).scale(k);
    }
}

void CustomerArt::head(SymbolBuilder& s, const CustomerLook& l) {
    s.shape().art([&](ShapeArt& a) {
        Pen p(a, HEAD_AT);
        const auto& hp = BodyTemplate::headPoints();
        const std::uint32_t sk = l.skin, deep = shade(l.skin, 0.7);
        if (l.kind == L::Kind::Robot) {
            const Outline box = smooth({{-46, -54}, {-14, -60}, {18, -54}, {22, -24}, {16, 6}, {-14, 10}, {-44, 6},
                                        {-50, -24}},
                                       1.2);
            // The side disc is drawn before the box, which covers its inner half.
            p.circle({20, -22}, 5, shade(sk, 0.8), LINE);
            p.skin(box, sk);
            p.fill(smooth({{-42, -40}, {-14, -44}, {10, -40}, {12, -8}, {-14, -4}, {-40, -8}}), 0x1E2A38, 1.6);
            for (Point b : {Point{-40, -50}, Point{12, -50}, Point{-40, 2}, Point{12, 2}}) p.circle(b, 1.3, deep, 0.8);
        } else {
            switch (l.ear) {
            case L::Ear::Round:
                p.skin(BodyTemplate::ear(), sk);
                p.line({hp.ear + Point{-0.5, -4}, hp.ear + Point{2, -1}, hp.ear + Point{0.5, 3}}, deep);
                break;
            case L::Ear::Pointy:
                p.skin(smooth({{14, -27}, {30, -38}, {25, -20}, {22, -14}, {15, -13}}, 1.0), sk);
                break;
            case L::Ear::Fin:
                p.skin(polyO({{15, -30}, {31, -36}, {27, -24}, {32, -14}, {15, -14}}), lighten(sk, 0.2));
                p.line({{17, -26}, {27, -30}}, deep);
                p.line({{17, -20}, {28, -18}}, deep);
                break;
            case L::Ear::None: break;
            }
            p.skin(BodyTemplate::cranium(), sk);
            if (l.kind == L::Kind::Mummy) {
                for (double y = -50; y < 6; y += 7) {
                    // The loop steps by 7 from -50, so the lines at -29, -22 and -15 are left out.
                    // The two lines after the loop mark the edges of the gap.
                    if (y > -36 && y < -12) continue;  // the eyes peek out
                    p.line({{-44, y}, {16, y + 3}}, 0xC9BC98, 1.3);
                }
                p.line({{-44, -36}, {16, -33}}, 0xC9BC98, 1.3);
                p.line({{-44, -12}, {16, -9}}, 0xC9BC98, 1.3);
            }
            // Nose.
            switch (l.nose) {
            // A nose number outside 0 to 3 draws nothing.
            case 0: p.line({{-22, -13.5}, {-24.6, -10.6}, {-21.8, -9}}, deep, 1.5); break;
            case 1: p.fill(polyO({{-21, -16}, {-30, -8}, {-21, -8.5}}), sk, 1.5); break;
            case 2: p.circle({-24, -11}, 4.2, lighten(sk, 0.1), 1.5); break;
            case 3: p.circle({-24, -11}, 4.6, 0xE8382E, 1.5).dot({-25.5, -12.8}, 1.3, 0xFFFFFF, 0.8); break;
            }
            if (l.blush) {
                p.dot({-36, -8}, 4, 0xFF8C9C, 0.45);
                p.dot({-2, -8}, 4, 0xFF8C9C, 0.45);
            }
            if (l.freckles) {
                for (Point f : {Point{-36, -12}, Point{-33, -10}, Point{-38, -9}, Point{-4, -12}, Point{-1, -10}, Point{-6, -9}})
                    p.dot(f, 0.8, shade(sk, 0.62));
            }
            // Only the full beard and the chin tuft belong to the head. A moustache, number 1, is
            // drawn by `hair`.
            if (l.beard == 2) {
                const Outline beard = smooth({{-44, -10}, {-38, -2}, {-30, 6}, {-16, 12}, {0, 8}, {8, -2}, {14, -14},
                                              {12, 4}, {2, 16}, {-14, 22}, {-30, 16}, {-42, 4}},
                                             1.2);
                p.skin(beard, l.hairColor);
            } else if (l.beard == 3) {
                p.skin(smooth({{-16, 6}, {-8, 6}, {-10, 16}, {-13, 18}}, 1.0), l.hairColor);
            }
        }
        // The model shifts a turned head by 30 minus the centre of this
        // part's bounds; a clear mark on the far side puts that centre where
        // the shift keeps the head over the neck.
        const double left = p.minX, right = p.maxX;
        // The mark's outer edge is put at need - left or need - right, so the two ends of the
        // bounds add up to `need` and their centre is half of it. With left -30, right 40 and need
        // 16, the mark ends at 46 and the centre is 8. This must stay last, because it reads the
        // extent of what was drawn before.
        const double need = 2 * HEAD_TURN_CENTRE;
        if (left + right < need) a.fill(0xFFFFFF, 0).noOutline().circle(need - left - 0.25, -20 - HEAD_AT.y, 0.25);
        else a.fill(0xFFFFFF, 0).noOutline().circle(need - right + 0.25, -20 - HEAD_AT.y, 0.25);
    });
}

void CustomerArt::neck(SymbolBuilder& s, const CustomerLook& l) {
    s.shape().art([&](ShapeArt& a) {
        Pen p(a, {0, 0});
        const Outline n = BodyTemplate::neck();
        if (l.kind == L::Kind::Robot) {
            // A robot's neck is slightly thinner than a body's, darker than its head, and crossed
            // by three rings.
            p.skin(BodyTemplate::offset(n, -0.8), shade(l.skin, 0.8));
            for (double y : {-10.0, -5.0, 0.0}) p.line({{-5, y}, {5, y}}, shade(l.skin, 0.55), 1.2);
            return;
        }
        p.skin(n, l.skin);
        p.line({{-4, -3}, {0, -1.5}, {4, -3}}, shade(l.skin, 0.7));
        if (l.kind == L::Kind::Mummy) p.line({{-5, -8}, {5, -5}}, 0xC9BC98, 1.2);
    });
}

namespace {

// Sleeves per style on one arm segment.
void armSegment(SymbolBuilder& s, const CustomerLook& l, bool upper, bool backArm) {
    const int frames = static_cast<int>(l.outfits.size());
    s.frames(frames).stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) {
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, {0, 0});
            const L::Outfit& o = outfitOf(l, f);
            const Outline seg = upper ? BodyTemplate::bicep() : BodyTemplate::forearm();
            // Grown by 1.2, the same margin as the shirt, so that the sleeve covers the outline of
            // the bare arm beneath it.
            const Outline sleeve = BodyTemplate::offset(seg, 1.2);
            if (l.kind == L::Kind::Robot) {
                p.skin(seg, shade(l.skin, 0.92));
                p.circle({0, 0}, 1.4, shade(l.skin, 0.7), 0.8);
                const double joint = upper ? 9 : 8;
                p.line({{-4, joint}, {4, joint}}, shade(l.skin, 0.6));
                // A robot carries a yellow band on the back forearm, and it is placed before the
                // return because the bracer further down is not reached for robots.
                if (!upper && backArm) p.skin(band(sleeve, 4, 12), 0xFFC83D);
                return;
            }
            const bool sheet = o.garment == L::Garment::Sheet;
            const std::uint32_t cloth = sheet ? o.top : (o.garment == L::Garment::Suit ? 0x2A2326 : o.top);
            p.skin(seg, l.skin);
            if (l.kind == L::Kind::Mummy) {
                for (double y = -2; y < 18; y += 4) p.line({{-5, y}, {5, y + 2}}, o.trim, 1.1);
                return;
            }
            const bool bare = o.garment == L::Garment::Tunic;
            const bool flared = o.garment == L::Garment::Robe || o.garment == L::Garment::Gown || sheet;
            // Garments that call for long sleeves override the outfit's own flag. The flag matters
            // for the rest, such as shirts, dresses and vests.
            const bool longs = o.longSleeves || flared || o.garment == L::Garment::Coat ||
                               o.garment == L::Garment::Spacesuit || o.garment == L::Garment::Suit ||
                               o.garment == L::Garment::Jacket || o.garment == L::Garment::Armour;
            // Under a vest or overalls the shirt is painted in the trim colour, so the sleeves
            // take that as well.
            const std::uint32_t sleeveColor =
                (o.garment == L::Garment::Vest || o.garment == L::Garment::Overalls) ? o.trim : cloth;
            if (upper) {
                // Left empty on purpose: a tunic shows the bare arm, and without this branch it
                // would fall through to the short sleeve.
                if (bare) {
                } else if (o.garment == L::Garment::Armour) {
                    p.skin(sleeve, o.trim);
                    p.skin(BodyTemplate::above(BodyTemplate::offset(seg, 2.4), 8), 0xC3CED8);
                } else if (longs) {
                    p.skin(sleeve, sleeveColor);
                } else {
                    p.skin(BodyTemplate::above(sleeve, 9), sleeveColor);
                }
            } else if (flared) {
                // A wide sleeve that opens from 5.6 to 9 units either side and hides most of the
                // forearm.
                p.skin(smooth({{-5.6, -3}, {5.6, -3}, {8, 10}, {9, 17}, {-9, 17}, {-8, 10}}), sleeveColor);
            } else if (longs && !bare) {
                // The sleeve stops at 13 and the cuff runs from 11 to 15.5, so it covers the
                // sleeve's cut edge. On a coat the cuff is white, like the fur at the collar.
                p.skin(BodyTemplate::above(sleeve, 13), sleeveColor);
                p.skin(band(BodyTemplate::offset(seg, 1.8), 11, 15.5), o.garment == L::Garment::Coat ? 0xFBFBFB : o.trim);
            }
            if (!upper && backArm && l.backForearm) {
                // A stone bracer bound with a leather strip.
                p.skin(band(BodyTemplate::offset(seg, 1.8), 5, 13), 0x9A9A8E);
                p.line({{-5, 7}, {5, 11}}, 0x6E4526, 1.4);
            }
        }).only(f);
    }
}

void handShape(Pen& p, const L& l, int shape, const L::Outfit& o, bool styled) {
    const Outline h = BodyTemplate::hand(shape);
    // Gloves belong to the styles after the first; `styled` is false for style 1 even if that
    // outfit lists them.
    const bool gloved = styled && o.gloves;
    const std::uint32_t c = l.kind == L::Kind::Robot ? shade(l.skin, 0.92) : (gloved ? o.gloveColor : l.skin);
    p.skin(gloved ? BodyTemplate::offset(h, 0.5) : h, c);
    const std::uint32_t d = shade(c, 0.7);
    // Shapes with folded fingers get a short crease in a darker tone of the hand's colour, so it
    // suits skin, glove and metal alike. The remaining shapes need none.
    switch (shape) {
    case 1: p.line({{-3.6, 7.6}, {-2.2, 9.6}}, d); break;
    case 2:
    case 9: p.line({{-3.5, 6}, {2.5, 5.2}}, d); break;
    case 6: p.line({{-2, 4.6}, {-1.5, 9.6}}, d); break;
    case 7: p.line({{-4, 6.8}, {0.6, 7.6}}, d); break;
    default: break;
    }
    if (l.kind == L::Kind::Robot) p.circle({1.5, 2.5}, 1.1, shade(l.skin, 0.7), 0.8);
    // The glove's cuff is a little wider than the hand and lies across the wrist, hiding where the
    // glove begins.
    if (gloved) p.skin(band(BodyTemplate::offset(h, 1.6), -1, 2.5), shade(c, 0.85));
}

}  // namespace

void CustomerArt::upperArm(SymbolBuilder& s, const CustomerLook& l) { armSegment(s, l, true, false); }
void CustomerArt::forearm(SymbolBuilder& s, const CustomerLook& l, bool back) { armSegment(s, l, false, back); }

void CustomerArt::hand(SymbolBuilder& s, const CustomerLook& l, int style) {
    // The frames are the rig's hand shapes 1 to 11. The outfit is fixed for the whole symbol, so
    // each style has a hand symbol of its own, unlike the arms, where the frames are the styles.
    s.frames(11).stopOnEveryFrame();
    const L::Outfit& o = outfitOf(l, style);
    for (int f = 1; f <= 11; ++f) {
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, {0, 0});
            handShape(p, l, f, o, style > 1);
        }).only(f);
    }
}

void CustomerArt::foot(SymbolBuilder& s, const CustomerLook& l, int style) {
    s.frames(3).stopOnEveryFrame();
    const L::Outfit& o = outfitOf(l, style);
    for (int f = 1; f <= 3; ++f) {
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, {0, 0});
            const Outline foot = BodyTemplate::foot(f);
            const auto& fp = BodyTemplate::footPoints(f);
            // A tail has its fin in the body part and no feet.
            if (o.bottom == L::Bottom::Tail) return;
            if (l.kind == L::Kind::Ghost) {
                // A ghost has no shoes, just a slightly shrunken foot in its own colour.
                p.skin(BodyTemplate::offset(foot, -1.2), l.skin);
                return;
            }
            const Outline shoe = BodyTemplate::offset(foot, 0.9);
            p.skin(shoe, o.shoe);
            // Frames 1 and 2 get a dark strip 1.8 high along the bottom as a sole and a crease at
            // the toe. Frame 3 instead gets a dark area over the whole shoe, drawn in by 2.4.
            if (f < 3) {
                p.flat(BodyTemplate::below(shoe, shoe.maxY() - 1.8), shade(o.shoe, 0.55));
                p.line({fp.toe + Point{3.5, -2.2}, fp.toe + Point{4.8, 0.2}}, shade(o.shoe, 0.6));
            } else {
                p.flat(BodyTemplate::offset(shoe, -2.4), shade(o.shoe, 0.7));
            }
        }).only(f);
    }
}

namespace {

// A point on the head's ellipse. Heights grow downwards, so 0 is the back of the head, -90 the top
// and -180 the face side; onCranium(-90, 3) is (-14, -59.5).
Point onCranium(double degrees, double extra = 0) {
    const double a = degrees * PI / 180;
    return {CRANIUM.x + (RX + extra) * std::cos(a), CRANIUM.y + (RY + extra) * std::sin(a)};
}

// The front hair: a cap over the top of the head ending in a fringe over
// the forehead, shaped by the hair family.
void frontHair(Pen& p, const L& l) {
    if (l.hair == L::Hair::Bald) return;
    const std::uint32_t c = l.hairColor;
    // How far the hair stands off the skull, in units. The outer edge below starts from this and
    // adds the spikes or curls of the style.
    double volume = 3;
    switch (l.hair) {
    case L::Hair::Afro: volume = 12; break;
    case L::Hair::Curly: volume = 6; break;
    case L::Hair::Wavy:
    case L::Hair::Long: volume = 4; break;
    default: break;
    }
    Pts pts;
    // Outer edge from the back (below the ear line) over the top to the front.
    for (int d = 30; d >= -190; d -= 10) {
        double extra = volume;
        // Every second step of 10 degrees from -40 to -160 stands out, which makes seven spikes:
        // 12 units high with 3 between them.
        if (l.hair == L::Hair::Spiky && d % 20 == 0 && d < -20 && d > -170) extra += 9;
        // The same alternation with 2.5 units gives a bumpy edge once it is smoothed.
        if (l.hair == L::Hair::Curly || l.hair == L::Hair::Afro) extra += (d % 20 == 0) ? 2.5 : 0;
        // Assigned, not added, so the style's volume is ignored: 13 units from -70 to -120 degrees
        // and close to the skull elsewhere.
        if (l.hair == L::Hair::Mohawk) extra = (d < -60 && d > -130) ? 13 : 1.5;
        pts.push_back(onCranium(d, extra));
    }
    // Fringe back across the forehead.
    const bool longSides = l.hair == L::Hair::Long || l.hair == L::Hair::Wavy || l.hair == L::Hair::Bob;
    // An extra point beside the cheek draws the front edge down into a lock of hair.
    if (longSides) pts.push_back({-47, 4});
    pts.push_back({-44, -24});
    if (l.hair == L::Hair::Mohawk) {
        pts.push_back({-30, -52});
        pts.push_back({0, -52});
    } else if (l.hair == L::Hair::Spiky || l.hair == L::Hair::Short) {
        // High and low points in turn make a jagged fringe; the other styles below use a gentle
        // line.
        pts.insert(pts.end(), {{-40, -40}, {-34, -34}, {-28, -42}, {-20, -35}, {-12, -43}, {-4, -37}});
    } else {
        pts.insert(pts.end(), {{-38, -37}, {-26, -40}, {-12, -39}, {0, -35}});
    }
    pts.push_back({10, -30});
    // The last point, close to the first outer point at about (18, -6), so the curve closes behind
    // the temple without a loop.
    pts.push_back({14, -8});
    const Outline hair = smooth(pts, 1.2);
    p.skin(hair, c);
    p.line({{-30, -50}, {-20, -44}}, lighten(c, 0.35), 1.6, 0.8);
}

// The top of the head grown by `extra`, cut off level at `cutY` so that a
// cap never reaches down over the eyes.
Outline dome(double extra, double cutY) {
    return BodyTemplate::above(ellipseO(CRANIUM.x, CRANIUM.y, RX + extra, RY + extra, 48), cutY);
}

// Each case works in head coordinates and runs after the front hair, so the hat hides the hair
// beneath it. Parts follow each other from back to front, and several hats use fixed colours in
// place of the outfit's.
void hat(Pen& p, const L& l, const L::Outfit& o) {
    const std::uint32_t c = o.hatColor;
    const std::uint32_t d = shade(c, 0.72);
    switch (o.hat) {
    case L::Hat::None: return;
    case L::Hat::Cap:
    case L::Hat::Captain: {
        // The peak goes down first, and the dome then covers its inner end.
        p.skin(smooth({{-66, -40}, {-50, -44}, {-38, -40}, {-50, -36}}, 1.0), d);
        p.skin(dome(2.5, -38), c);
        if (o.hat == L::Hat::Captain) {
            p.skin(polyO({{-50, -48}, {-14, -66}, {22, -48}, {18, -40}, {-46, -40}}), 0xFFFFFF);
            p.fill(band(polyO({{-48, -42}, {20, -42}, {20, -36}, {-48, -36}}), -42, -36), c);
            p.circle({-18, -46}, 3, 0xE9C25A, 1.1);
        } else {
            p.circle({-14, -57}, 2, d, 1.1);
        }
        return;
    }
    case L::Hat::Cowboy:
        p.skin(smooth({{-40, -46}, {-36, -74}, {-22, -68}, {-14, -76}, {-4, -68}, {10, -74}, {12, -46}}), c);
        p.flat(band(polyO({{-40, -52}, {12, -52}, {12, -46}, {-40, -46}}), -52, -46), d);
        // The brim is last, so that it hides the lower edge of the crown and its band.
        p.skin(ellipseO(-14, -44, 52, 7), c);
        return;
    case L::Hat::Tricorn:
        p.skin(smooth({{-62, -44}, {-40, -70}, {-14, -62}, {12, -70}, {32, -44}, {-14, -38}}), c);
        p.line({{-58, -45}, {-14, -40}, {28, -45}}, 0xE9C25A, 1.8);
        p.circle({-14, -54}, 3.2, 0xFFFFFF, 1.0);
        return;
    case L::Hat::Bandana: {
        p.skin(dome(2, -38), c);
        p.skin(polyO({{18, -30}, {30, -22}, {24, -16}}), c);
        p.skin(polyO({{18, -30}, {32, -34}, {28, -26}}), c);
        p.dot({-30, -46}, 1.4, 0xFFFFFF, 0.9).dot({-12, -52}, 1.4, 0xFFFFFF, 0.9).dot({4, -46}, 1.4, 0xFFFFFF, 0.9);
        return;
    }
    case L::Hat::Wizard:
    case L::Hat::Witch: {
        // The witch's tip leans towards the back, at x 16, while the wizard's stands nearly
        // upright. The side of the cone follows the tip through the point 8 units before it.
        const Point tip = o.hat == L::Hat::Witch ? Point{16, -112} : Point{-6, -118};
        p.skin(smooth({{-46, -46}, {-28, -80}, {tip.x - 8, tip.y + 8}, tip, {4, -74}, {18, -46}}, 1.2), c);
        p.skin(ellipseO(-14, -45, o.hat == L::Hat::Witch ? 48 : 40, 7), c);
        if (o.hat == L::Hat::Witch) {
            p.flat(band(polyO({{-42, -56}, {14, -56}, {16, -49}, {-44, -49}}), -56, -49), 0x9D7FE2);
            p.fill(polyO({{-20, -57}, {-12, -57}, {-12, -49}, {-20, -49}}), 0xFFC83D, 1.2);
        } else {
            for (Point st : {Point{-24, -66}, Point{-10, -86}, Point{-4, -60}}) p.dot(st, 2.2, 0xFFE27A);
        }
        return;
    }
    case L::Hat::Crown:
    case L::Hat::Tiara: {
        const bool tiara = o.hat == L::Hat::Tiara;
        // A tiara's points rise 9 units and a crown's 16. There are five, 11 apart from x -36 to
        // 8, each with a low point 5.5 to its left.
        const double h = tiara ? 9 : 16, y0 = tiara ? -52 : -54;
        Pts pts = {{-36, y0}};
        for (int i = 0; i <= 4; ++i) {
            pts.push_back({-36 + i * 11.0 - 5.5, y0 - 4});
            pts.push_back({-36 + i * 11.0, y0 - h});
        }
        pts.push_back({8, y0});
        const std::uint32_t gold = tiara ? 0xDDE4EC : 0xFFC83D;
        p.fill(polyO(pts), gold, 1.6);
        p.circle({-14, y0 - 4}, 2.4, tiara ? 0xFF9CC6 : 0xE04848, 1.0);
        return;
    }
    case L::Hat::Beanie: {
        p.skin(dome(3, -36), c);
        // One unit wider than the dome, so the fold stands out from the knit.
        p.skin(band(ellipseO(-14, -24, RX + 4, RY + 4), -42, -35), d);
        p.circle({-14, -62}, 6, 0xFFFFFF, 1.6);
        return;
    }
    case L::Hat::TopHat:
        p.skin(polyO({{-34, -52}, {-32, -96}, {4, -96}, {6, -52}}), c);
        p.flat(polyO({{-33.5, -62}, {5.5, -62}, {5.8, -55}, {-33.8, -55}}), 0xE04848);
        p.skin(ellipseO(-14, -52, 34, 5.5), c);
        return;
    case L::Hat::PaperHat:
        p.skin(polyO({{-44, -50}, {-14, -70}, {18, -50}, {10, -46}, {-38, -46}}), c);
        p.line({{-40, -49}, {14, -49}}, 0xE04848, 2);
        return;
    case L::Hat::StrawHat:
        p.skin(ellipseO(-14, -44, 54, 9), 0xE9C25A);
        p.skin(smooth({{-38, -46}, {-34, -66}, {-14, -72}, {6, -66}, {10, -46}}), 0xE9C25A);
        p.flat(band(polyO({{-38, -54}, {10, -54}, {10, -47}, {-38, -47}}), -54, -47), 0xB83A3A);
        return;
    case L::Hat::PithHelmet: {
        p.skin(ellipseO(-14, -42, 46, 7), shade(0xD8C894, 0.9));
        p.skin(dome(3, -42), 0xD8C894);
        p.circle({-14, -60}, 2.4, 0xB8A874, 1.1);
        return;
    }
    case L::Hat::Toque:
        p.skin(polyO({{-36, -48}, {8, -48}, {8, -58}, {-36, -58}}), 0xFFFFFF);
        p.skin(smooth({{-36, -56}, {-46, -74}, {-30, -92}, {-14, -84}, {2, -94}, {18, -76}, {8, -56}}), 0xFFFFFF);
        return;
    case L::Hat::Headband:
        p.skin(band(ellipseO(-14, -24, RX + 1.5, RY + 1.5), -44, -37), c);
        p.skin(polyO({{18, -40}, {30, -44}, {26, -36}}), c);
        return;
    case L::Hat::Headphones:
        // A wide ink line with a narrower coloured one over it leaves one unit of ink on both
        // sides, which looks like an outlined strap.
        p.line({onCranium(-170, 4), onCranium(-120, 6), onCranium(-60, 6), onCranium(-10, 4)}, INK, 5);
        p.line({onCranium(-170, 4), onCranium(-120, 6), onCranium(-60, 6), onCranium(-10, 4)}, c, 3);
        p.skin(ellipseO(19, -20, 6, 9), c);
        p.skin(ellipseO(-48, -26, 4, 8), d);
        return;
    case L::Hat::Antennae:
        for (double x : {-26.0, -2.0}) {
            p.line({{x, -52}, {x - 4, -70}}, INK, 2.2);
            p.circle({x - 4, -72}, 3.4, c, 1.6);
        }
        return;
    case L::Hat::Bolt:
        p.line({{-14, -56}, {-14, -70}}, INK, 2.4);
        p.circle({-14, -73}, 3.4, c, 1.4);
        p.skin(ellipseO(-14, -56, 7, 3), shade(l.skin, 0.8));
        return;
    case L::Hat::GnomeHat:
        p.skin(smooth({{-46, -42}, {-34, -76}, {-8, -106}, {18, -112}, {4, -86}, {18, -42}}, 1.2), c);
        p.skin(band(ellipseO(-14, -24, RX + 3, RY + 3), -46, -38), shade(c, 0.8));
        return;
    case L::Hat::Flower: {
        const Point f{6, -52};
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * PI / 5;
            p.circle({f.x + 4.5 * std::cos(a), f.y + 4.5 * std::sin(a)}, 3.4, c, 1.2);
        }
        p.circle(f, 2.6, 0xFFE27A, 1.2);
        return;
    }
    case L::Hat::Bow:
        p.skin(polyO({{4, -56}, {-6, -66}, {-6, -48}}), c);
        p.skin(polyO({{4, -56}, {16, -66}, {16, -46}}), c);
        p.circle({4, -56}, 2.8, d, 1.2);
        return;
    case L::Hat::Horns:
        p.skin(smooth({{-38, -46}, {-48, -62}, {-44, -74}, {-40, -60}, {-32, -50}}, 1.0), 0xF2E6C9);
        p.skin(smooth({{2, -50}, {12, -60}, {14, -74}, {18, -60}, {10, -44}}, 1.0), 0xF2E6C9);
        return;
    case L::Hat::DinoHood:
    case L::Hat::FurHood:
    case L::Hat::KnightHelm: {
        // A hood round the face: the head's outline grown, with the face
        // cut out of it.
        const Outline outer = BodyTemplate::offset(BodyTemplate::cranium(), 4);
        const Outline face = BodyTemplate::offset(BodyTemplate::face(), -1);
        const std::uint32_t hc = o.hat == L::Hat::KnightHelm ? 0xC3CED8 : c;
        if (o.hat == L::Hat::DinoHood) {
            for (int dgr = -150; dgr <= 30; dgr += 30) {
                // Seven spikes from -150 to 30 degrees. Their bases lie 3 units off the skull
                // while the hood reaches 4, so the hood drawn afterwards covers them.
                const Point a0 = onCranium(dgr - 12, 3), a1 = onCranium(dgr + 12, 3), tip = onCranium(dgr, 14);
                p.fill(polyO({a0, tip, a1}), 0xFFC83D, 1.6);
            }
        }
        if (o.hat == L::Hat::KnightHelm) {
            p.skin(smooth({{-14, -58}, {-4, -86}, {14, -92}, {6, -70}, {-4, -58}}, 1.0), 0xE04848);
        }
        // Two closed outlines in one path: with the even-odd rule the inner one becomes a hole and
        // the face part below stays visible. The rule is switched back right after, so later
        // shapes in the same art fill normally.
        const PathData d2 = p.local(outer).svgPath() + p.local(face).svgPath();
        p.a.evenOdd().fill(hc).outline(LINE, INK).path(d2);
        p.a.evenOdd(false);
        if (o.hat == L::Hat::FurHood) {
            p.skin(smooth({{-44, 0}, {-50, 14}, {-42, 24}, {-44, 12}, {-38, 2}}, 1.0), 0xFBF6E8);
            p.skin(smooth({{6, 0}, {12, 14}, {4, 24}, {6, 12}, {0, 2}}, 1.0), 0xFBF6E8);
        }
        return;
    }
    case L::Hat::Turban:
        p.skin(smooth({{-46, -42}, {-44, -62}, {-28, -74}, {0, -74}, {16, -60}, {18, -42}, {-14, -46}}), c);
        p.line({{-44, -54}, {-14, -62}, {16, -52}}, d, 1.4);
        p.circle({-20, -52}, 3.2, 0x3FC7B3, 1.2);
        return;
    case L::Hat::PartyHat:
        p.skin(polyO({{-30, -50}, {-8, -96}, {8, -52}}), c);
        p.line({{-24, -62}, {3, -66}}, 0xFFFFFF, 2.4);
        p.line({{-18, -76}, {-1, -80}}, 0xFFFFFF, 2.4);
        p.circle({-8, -97}, 4, 0xFFE27A, 1.4);
        return;
    case L::Hat::SantaHat:
        p.skin(smooth({{-44, -46}, {-30, -78}, {-4, -92}, {24, -80}, {28, -60}, {16, -70}, {14, -46}}, 1.2), 0xD9383A);
        p.skin(band(ellipseO(-14, -24, RX + 4, RY + 4), -50, -41), 0xFBFBFB);
        p.circle({28, -58}, 5, 0xFBFBFB, 1.6);
        return;
    }
}

}  // namespace

void CustomerArt::hair(SymbolBuilder& s, const CustomerLook& l) {
    // The hat changes with the outfit, so the hair is drawn again for each style, together with
    // the hat on it.
    const int frames = static_cast<int>(l.outfits.size());
    s.frames(frames).stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) {
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, HAIR_AT);
            const L::Outfit& o = outfitOf(l, f);
            // The same three hats share a case in `hat`. They enclose the whole head, so hair
            // drawn under them would show in the face opening. A new hood needs to be added in
            // both places.
            const bool hood = o.hat == L::Hat::DinoHood || o.hat == L::Hat::FurHood || o.hat == L::Hat::KnightHelm;
            if (!hood) frontHair(p, l);
            if (l.beard == 1) {
                // A moustache above the mouth.
                p.skin(smooth({{-20, -3}, {-14, -6}, {-10, -4}, {-6, -6}, {0, -3}, {-4, -1}, {-10, -2.5}, {-16, -1}},
                              1.0),
                       l.hairColor);
            }
            hat(p, l, o);
        }).only(f);
    }
}

void CustomerArt::backHair(SymbolBuilder& s, const CustomerLook& l) {
    // A single shape for all styles. A mummy gets a bandage end instead of hair and leaves before
    // the hair styles are looked at.
    s.shape().art([&](ShapeArt& a) {
        Pen p(a, BACK_HAIR_AT);
        const std::uint32_t c = l.hairColor;
        if (l.kind == L::Kind::Mummy) {
            // A loose end of bandage trailing behind.
            p.skin(smooth({{14, -36}, {22, -35}, {28, -14}, {27, 6}, {21, 3}, {20, -14}, {12, -30}}, 1.0), 0xEDE3C8);
            p.line({{22, -20}, {26, -18}}, 0xC9BC98, 1.1);
            return;
        }
        switch (l.hair) {
        case L::Hair::Ponytail:
            p.skin(smooth({{10, -46}, {30, -44}, {40, -24}, {36, 4}, {28, -18}, {14, -34}}), c);
            break;
        case L::Hair::Pigtails:
            for (Point q : {Point{-50, -10}, Point{22, -12}}) p.skin(smooth({q + Point{-6, -14}, q + Point{8, -14}, q + Point{10, 10}, q + Point{0, 18}, q + Point{-8, 8}}), c);
            break;
        case L::Hair::Bun:
            p.circle({14, -50}, 12, c, LINE);
            break;
        default: {
            // Long hair falling behind the shoulders.
            const bool wavy = l.hair == L::Hair::Wavy;
            Pts pts = {{-48, -30}, {-52, 0}, {-50, 20}};
            // Seven points along the lower edge, 11 units apart. Wavy hair drops every second one
            // by 5, other hair ends level. Any style without a case above is drawn as long hair,
            // so whether to include this part at all must be decided by the caller.
            for (int i = 0; i <= 6; ++i) pts.push_back({-50 + i * 11.0, 22.0 + ((wavy && i % 2) ? 5 : 0)});
            pts.insert(pts.end(), {{20, 10}, {22, -20}, {10, -56}, {-30, -58}});
            // A little darker than the front hair, so that it reads as lying behind the head.
            p.skin(smooth(pts), shade(c, 0.9));
            break;
        }
        }
    });
}

namespace {

// --- eyes -------------------------------------------------------------------------

enum class Closed { None, Shut, Happy, Squeeze };
// How one eye departs from the open, neutral one. `cover` is the share of the eye's height hidden
// by the upper lid, `slantIn` the further drop at the inner corner in units, `raise` the share the
// lower lid comes up, and dx and dy the gaze. Brow values are offsets, negative upwards, with
// browArch bending the middle up.
struct EyeExpr {
    Closed closed = Closed::None;
    double cover = 0, slantIn = 0, dx = 0, dy = 0, grow = 1, raise = 0;
    double browIn = 0, browOut = 0, browArch = 1.2;
};

// The ten eye expressions, with the same meanings as a Tavi's first ten.
EyeExpr exprOf(int e, bool leftEye) {
    // Expression 1 and unknown numbers keep the defaults, an open eye with a level brow.
    EyeExpr x;
    switch (e) {
    case 2: x.cover = 0.5; break;
    case 3: x.closed = Closed::Shut, x.browIn = x.browOut = 0.8; break;
    case 4: x.cover = 0.2, x.dy = 0.8, x.browIn = -3, x.browOut = 1.6, x.browArch = 0.2; break;
    case 5: x.grow = 1.12, x.browIn = -4.2, x.browOut = -3.8, x.browArch = 2; break;
    case 6: x.cover = 0.2, x.slantIn = 3, x.browIn = 3.4, x.browOut = -1.8, x.browArch = -0.6; break;
    case 7: x.closed = Closed::Squeeze, x.browIn = 2.6; break;
    case 8: x.closed = Closed::Happy, x.browIn = -1.8, x.browOut = -1.2, x.browArch = 2; break;
    case 9:
        // The one expression that differs between the eyes: the left stays open with a raised
        // lower lid and the right closes, which makes a wink.
        if (leftEye) x.raise = 0.3, x.browIn = -1.4, x.browOut = -1.2;
        else x.closed = Closed::Happy, x.browIn = 1.4, x.browOut = 1.2;
        break;
    case 10: x.dx = -2, x.cover = 0.12; break;
    default: break;
    }
    return x;
}

void eyeAt(Pen& p, const L& l, Point c, bool leftEye, int e, bool sparkle) {
    const EyeExpr x = exprOf(e, leftEye);
    const double k = l.eyeSize * x.grow;
    // The upper half is a little taller than the lower, 8.6 against 7.8, before size and aspect
    // are applied.
    const double w = 8.4 * k, ht = 8.6 * k * l.eyeAspect, hb = 7.8 * k * l.eyeAspect;
    const double o = leftEye ? -1 : 1;  // towards the eye's outer corner
    const std::uint32_t line = INK;
    // Eyebrow.
    {
        const double yb = c.y - ht - 4.6;
        const Point in{c.x - o * 5.6, yb + x.browIn}, out{c.x + o * 7.0, yb + 0.8 + x.browOut};
        // The control point of a quadratic curve. The curve passes halfway between it and the
        // chord, so lifting it by twice the arch raises the brow's middle by the arch itself.
        const Point mid{(in.x + out.x) / 2, (in.y + out.y) / 2 - 2 * x.browArch};
        Pts brow;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            brow.push_back({(1 - t) * (1 - t) * in.x + 2 * (1 - t) * t * mid.x + t * t * out.x,
                            (1 - t) * (1 - t) * in.y + 2 * (1 - t) * t * mid.y + t * t * out.y});
        }
        if (l.kind != L::Kind::Mummy && l.kind != L::Kind::Ghost) {
            // Ink first, 2.2 wider, so that 1.1 of it shows on each side of the brow's colour.
            p.line(brow, INK, l.brow + 2.2);
            p.line(brow, l.browColor, l.brow);
        }
    }
    // A closed eye is a single bent line, so the iris, lids and lashes are left out. The bend goes
    // down for shut, up for happy, and points to the nose for squeezed.
    if (x.closed != Closed::None) {
        if (x.closed == Closed::Shut) p.line({{c.x - w, c.y}, {c.x, c.y + 3.6}, {c.x + w, c.y}}, line, 2.6);
        else if (x.closed == Closed::Happy) p.line({{c.x - w * 0.85, c.y + 2}, {c.x, c.y - 5}, {c.x + w * 0.85, c.y + 2}}, line, 2.8);
        else p.line({{c.x + o * w * 0.7, c.y - 4.5}, {c.x - o * w * 0.5, c.y}, {c.x + o * w * 0.7, c.y + 4.5}}, line, 2.8);
        return;
    }
    Pts top, bot;
    for (int i = 0; i <= 20; ++i) {
        const double t = PI * i / 20;
        const double xl = -w * std::cos(t);
        // Both edges have 21 points from left to right, and points with the same index share their
        // x. The lids below rely on this when they compare the edges index by index.
        top.push_back({c.x + xl, c.y - ht * std::sin(t)});
        bot.push_back({c.x + xl, c.y + hb * std::sin(t)});
    }
    Pts outline = top;
    outline.insert(outline.end(), bot.rbegin(), bot.rend());
    const Outline eye = polyO(outline);
    p.flat(eye, 0xFFFFFF);
    // A flattened eye gets a smaller iris, while a tall one does not enlarge it: an aspect of 0.8
    // gives 0.86 of the full size, 1.2 gives exactly the full size.
    const double ir = 5.4 * k * std::min(1.0, l.eyeAspect + 0.06);
    const Point ic{c.x + x.dx * 1.2, c.y + x.dy * 1.2 + 0.6};
    if (l.pupil == 1) {
        p.dot(ic, ir * 0.72, 0x1E1828);
        p.dot(ic + Point{-ir * 0.25, -ir * 0.3}, ir * 0.22, 0xFFFFFF);
    } else {
        // The darker disc leaves a rim round the iris, widest at the top because the lighter disc
        // sits slightly lower.
        p.dot(ic, ir, shade(l.iris, 0.8));
        p.dot(ic + Point{0, ir * 0.15}, ir * 0.78, l.iris);
        p.dot(ic, (l.pupil == 2 ? 3.0 : 2.3) * k, 0x1E1828);
        if (sparkle) {
            const Point h = ic + Point{-ir * 0.35, -ir * 0.35};
            const double r = ir * 0.6, q = r * 0.28;
            p.flat(polyO({{h.x, h.y - r}, {h.x + q, h.y - q}, {h.x + r, h.y}, {h.x + q, h.y + q}, {h.x, h.y + r},
                          {h.x - q, h.y + q}, {h.x - r, h.y}, {h.x - q, h.y - q}}),
                   0xFFFFFF);
        } else {
            p.dot(ic + Point{-ir * 0.38, -ir * 0.42}, ir * (l.pupil == 2 ? 0.42 : 0.33), 0xFFFFFF);
            p.dot(ic + Point{ir * 0.42, ir * 0.36}, ir * 0.16, 0xFFFFFF);
        }
    }
    // The sclera around the iris: the eye outline with the iris showing
    // through, so the iris never spills over the lids.
    {
        const Outline ring = BodyTemplate::offset(eye, 6);
        const PathData d = p.local(ring).svgPath() + p.local(eye).svgPath();
        p.a.evenOdd().fill(l.skin).noOutline().path(d);
        p.a.evenOdd(false);
    }
    if (x.cover > 0.01 || x.slantIn > 0) {
        Pts edge;
        for (size_t i = 0; i < top.size(); ++i) {
            // `u` runs from -1 at the inner corner to 1 at the outer one for either eye, so the
            // same formula mirrors itself.
            const double xl = top[i].x - c.x, u = xl / w * o;
            // For expression 6 with size and aspect 1, the lid drops 0.2 * 16.4 + 0.6 = 3.88 at
            // the outer side and 3 more at the inner side, which gives the frown.
            double y = c.y - ht + x.cover * (ht + hb) + x.slantIn * (1 - u) / 2 + 0.6;
            // Holds the lid's edge between the two edges of the eye, so it narrows to nothing at
            // the corners and cannot hang out below.
            y = std::clamp(y, top[i].y, c.y + hb * std::sin(PI * static_cast<double>(i) / 20));
            edge.push_back({top[i].x, y});
        }
        Pts lid = top;
        lid.insert(lid.end(), edge.rbegin(), edge.rend());
        p.flat(polyO(lid), shade(l.skin, 0.92));
        p.line(edge, line, 1.7);
    }
    if (x.raise > 0) {
        Pts edge;
        // The sine leaves the corners in place and lifts the middle most: a raise of 0.3 gives
        // 4.92 units on an eye 16.4 high.
        for (size_t i = 0; i < bot.size(); ++i) edge.push_back({bot[i].x, bot[i].y - x.raise * (ht + hb) * std::sin(PI * i / 20.0)});
        Pts lid = edge;
        lid.insert(lid.end(), bot.rbegin(), bot.rend());
        p.flat(polyO(lid), shade(l.skin, 0.92));
        p.line(edge, line, 1.5);
    }
    // The edges are inked after the skin ring and the lids, which would otherwise cover part of
    // the lines. The upper line is thicker.
    p.line(bot, line, 1.6);
    p.line(top, line, 2.6);
    if (l.lashes) {
        // Picks whichever end of the upper edge is the outer corner, so the lashes point away from
        // the nose on both eyes.
        const Point corner = top.back().x * o > top.front().x * o ? top.back() : top.front();
        p.line({corner, corner + Point{o * 3.4, -2.6}}, line, 1.7);
        // The point three quarters of the way towards the outer corner, counted from the left: 15
        // for the right eye, 5 for the left.
        const Point mid = top[o > 0 ? 15 : 5];
        p.line({mid, mid + Point{o * 2.6, -3}}, line, 1.6);
    }
}

void robotEye(Pen& p, const L& l, Point c, bool leftEye, int e) {
    // Uses the same expressions as a drawn eye, but takes only the closed state, size, sideways
    // gaze and upper lid from them. Brows, vertical gaze and the lower lid have no effect on a
    // robot.
    const EyeExpr x = exprOf(e, leftEye);
    const std::uint32_t glow = l.iris, core = lighten(l.iris, 0.6);
    const double r = 6.5 * x.grow;
    // Shut and squeezed look alike here, a flat glowing bar.
    if (x.closed == Closed::Shut || x.closed == Closed::Squeeze) {
        p.line({{c.x - r, c.y + 1}, {c.x + r, c.y + 1}}, glow, 3);
        return;
    }
    if (x.closed == Closed::Happy) {
        p.line({{c.x - r, c.y + 2}, {c.x, c.y - 4}, {c.x + r, c.y + 2}}, glow, 3);
        return;
    }
    p.dot(c + Point{x.dx, 0}, r + 1.5, glow, 0.35);
    Outline disc = ellipseO(c.x + x.dx, c.y, r, r, 28);
    if (x.cover > 0 || x.slantIn > 0) {
        // Removes the top of the disc by the share that is covered: at 0.5 the cut passes through
        // the centre and the lower half is left.
        const double cut = c.y - r + 2 * r * x.cover;
        disc = BodyTemplate::below(disc, cut);
        if (x.slantIn > 0) disc = BodyTemplate::below(disc.rotated(0), cut + 1);
    }
    p.flat(disc, glow);
    p.flat(BodyTemplate::offset(disc, -2.2), core);
}

}  // namespace

void CustomerArt::eyes(SymbolBuilder& s, const CustomerLook& l, int style) {
    s.frames(10).stopOnEveryFrame();
    // The star glasses belong to looks whose single eye style is 2. A look that has several styles
    // shows ordinary eyes for its style 2. The size is tested before the first element is read.
    const bool shades = style == 2 && !l.robotFace && l.eyeStyles.size() == 1 && l.eyeStyles[0] == 2;
    const bool sparkle = style == 3;
    for (int f = 1; f <= 10; ++f) {
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, EYES_AT);
            if (l.robotFace) {
                // Robot eyes sit one unit higher than drawn ones, and the return leaves out patch,
                // glasses and shades.
                robotEye(p, l, LEFT_EYE + Point{0, -1}, true, f);
                robotEye(p, l, RIGHT_EYE + Point{0, -1}, false, f);
                return;
            }
            eyeAt(p, l, LEFT_EYE, true, f, sparkle);
            if (l.eyePatch) {
                // The strap is drawn before the patch, which covers the end that runs to it. The
                // right eye itself is not drawn at all.
                p.line({{-46, -36}, {-3, -23}, {18, -30}}, INK, 1.6);
                p.fill(ellipseO(RIGHT_EYE.x, RIGHT_EYE.y, 8, 7), 0x2A2326, 1.6);
            } else {
                eyeAt(p, l, RIGHT_EYE, false, f, sparkle);
            }
            if (l.glasses) {
                for (Point c : {LEFT_EYE, RIGHT_EYE}) {
                    // Drawn straight into the art and not through the pen, so the part's offset is
                    // subtracted by hand here. The thin fill lets the eye show through the lens.
                    p.a.fill(0xDDF4FF, 0.25).outline(1.8, INK).circle(c.x - EYES_AT.x, c.y - EYES_AT.y, 10.5);
                }
                p.line({{-16.5, -24}, {-13.5, -24}}, INK, 1.8);
            }
            if (shades) {
                // Star-shaped sunglasses.
                for (Point c : {LEFT_EYE, RIGHT_EYE}) {
                    Pts star;
                    for (int i = 0; i < 10; ++i) {
                        const double ang = -PI / 2 + i * PI / 5, r = i % 2 ? 6 : 12.5;
                        star.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
                    }
                    p.fill(polyO(star), 0xFF4FA0, 1.6);
                    p.dot(c + Point{-3, -3}, 2, 0xFFFFFF, 0.6);
                }
                p.line({{-18, -25}, {-12, -25}}, INK, 1.8);
            }
        }).only(f);
    }
}

namespace {

// The robot's mouth: a light bar shaped by the expression.
void robotMouth(Pen& p, const L& l, int e) {
    struct M {
        double w, curve, open;
    };
    static const M T[21] = {{9, 3, 0},   {7, 0, 0},   {9, 3, 5},  {4, 0, 4},  {8, -3, 0}, {10, 2, 4}, {8, 0.5, 0},
                            {7, 2, 2},   {10, 4, 6},  {7, 2, 0},  {8, 2, 5},  {5, 0, 6},  {9, 0, 2}, {6, -2, 3},
                            {9, 3, 3},   {6, 1, 0},   {8, -1, 1}, {9, 4, 1},  {5, 1, 2},  {10, 0, 5}, {7, -2, 0}};
    // One row for each expression, with numbers outside 1 to 21 held to the nearest row. A new
    // expression needs a row and both limits raised. `w` is half the width; a positive `curve`
    // lowers the middle for a smile; `open` is the gap.
    const M m = T[std::clamp(e, 1, 21) - 1];
    const Point c{-10, 2};
    p.fill(polyO({{c.x - 13, c.y - 7}, {c.x + 13, c.y - 7}, {c.x + 13, c.y + 8}, {c.x - 13, c.y + 8}}), 0x1E2A38, 1.4);
    if (m.open > 0) {
        p.flat(smooth({{c.x - m.w, c.y - m.curve * 0.3}, {c.x, c.y + m.curve * 0.4 - m.open * 0.4},
                       {c.x + m.w, c.y - m.curve * 0.3}, {c.x, c.y + m.curve + m.open * 0.6}},
                      1.0),
               l.iris, 0.9);
    } else {
        // Expression 1, with half width 9 and curve 3, runs from (-19, 0.2) down to (-10, 3.8) and
        // up to (-1, 0.2).
        p.line({{c.x - m.w, c.y - m.curve * 0.6}, {c.x, c.y + m.curve * 0.6}, {c.x + m.w, c.y - m.curve * 0.6}}, l.iris, 2.6);
    }
}

}  // namespace

void CustomerArt::mouth(SymbolBuilder& s, const CustomerLook& l, int style, int frames) {
    s.frames(frames).stopOnEveryFrame();
    if (l.robotFace) {
        for (int f = 1; f <= frames; ++f) {
            // A robot has no inner lips clip. Each frame gets its own bar, and the return skips
            // the grin and the cheeks as well.
            s.shape().art([&](ShapeArt& a) {
                Pen p(a, MOUTH_AT);
                robotMouth(p, l, f);
            }).only(f);
        }
        return;
    }
    const int lipFrames = face::MouthArt::EXPRESSIONS;
    // The mouth drawings are a Tavi's, on an inner clip that follows this
    // part's frame.
    auto lips = s.clip("lips", [&](SymbolBuilder& c) { face::MouthArt::draw(c, face::MouthArt::lookOf(l.mouthClass)); })
                    .at(MOUTH_ART_AT.x - MOUTH_AT.x, MOUTH_ART_AT.y - MOUTH_AT.y);
    // Frames past the shared expressions draw their own mouth, so the lips are taken off them.
    if (frames > lipFrames) lips.only(1, lipFrames);
    for (int f = 1; f <= frames; ++f) {
        // Keeps the inner clip within its own frames when this part has more of them.
        const int lipFrame = std::min(f, lipFrames);
        // The script runs later, during playback, so the frame number is captured by value. The
        // child is looked up each time and checked, because it is not present on the frames past
        // the shared expressions.
        s.script(f, [lipFrame](runtime::display::Clip& clip) {
            if (auto child = clip.getChildByName("lips")) {
                if (auto* inner = child->asClip()) inner->gotoAndStop(lipFrame);
            }
        });
    }
    for (int f = lipFrames + 1; f <= frames; ++f) {
        // Past the shared expressions: a wide toothy grin.
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, MOUTH_AT);
            p.fill(smooth({{-22, -2}, {-10, 0}, {2, -2}, {-4, 8}, {-10, 10}, {-16, 8}}, 1.0), 0x7E2A3A, 2.2);
            p.flat(polyO({{-19, -1.2}, {-1, -1.2}, {-3, 2}, {-17, 2}}), 0xFFFFFF);
        }).only(f);
    }
    if (style == 3) {
        // Holiday cheeks, painted on.
        s.shape().art([&](ShapeArt& a) {
            Pen p(a, MOUTH_AT);
            for (Point c : {Point{-34, -6}, Point{12, -6}}) {
                Pts star;
                for (int i = 0; i < 10; ++i) {
                    const double ang = -PI / 2 + i * PI / 5, r = i % 2 ? 1.8 : 4.2;
                    star.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
                }
                p.flat(polyO(star), 0xE04848, 0.9);
            }
        });
    }
}

}  // namespace art::symbols::customers
