/*
 * Draws the mouth expressions of one mouth class as frames of a symbol, one table row per frame.
 * draw picks the row for a frame and hands it, with the class's colours from lookOf, to the
 * drawing function for its kind. Simple and open mouths are built from curves over a parameter t
 * that runs from 0 at the left corner to 1 at the right, sampled into point lists and turned into
 * paths; the cat, the pout and the hanging tongue use fixed outlines instead. Within a mouth the
 * order of strokes matters, because later ones cover earlier ones: lip colour first, then the
 * inside, tongue and teeth, and the dark outline near the end.
 */
#include "art/symbols/face/MouthArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "art/Palette.h"
#include "art/ShapeArt.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/face/FacePath.h"

namespace art::symbols::face {

namespace {

using Point = runtime::geom::Point;

constexpr double PI = 3.14159265358979323846;
constexpr double CX = MouthArt::CENTER_X, CY = MouthArt::CENTER_Y;
// Steps per curve, so a full sample has 25 points. An even number puts a point exactly at t = 0.5,
// where the table's middle heights apply.
constexpr int SAMPLES = 24;
// The table is drawn this much wider and taller, about a middle line a
// little above the box's centre so that open mouths stay clear of the chin.
constexpr double KX = 1.42, KY = 1.2;
// A table height h lands at y = BASE + h * KY, with y growing downwards. BASE is 8.5, so the
// smile's corners at -2.6 come to 5.38 and its middle at 2.2 to 11.14.
constexpr double BASE = CY - 1.5;

// Chooses the drawing function in MouthArt::draw, and with it which fields of a row count. Cat and
// Pout read none of the numbers.
enum class Kind { Line, Open, Round, Wave, Cat, TongueOut, Pout, Bite, Buck };
enum Teeth { NO_TEETH = 0, TOP = 1, TOP_AND_BOTTOM = 2, CLENCHED = 3 };

// One mouth expression. Heights are offsets from the middle line (y 10),
// negative upwards: the corners, the middle of the upper edge (or of the
// line) and the middle of the lower edge.
struct Mouth {
    Kind kind;
    // Taken before widening by KX: the smile's 8.0 becomes 11.36, so it runs from x 4.64 to 27.36.
    double a;            // half width
    // Wave uses cl for both ends and ignores cr; Round ignores both.
    double cl, cr;       // left and right corner
    // For Wave, low is the height of the ripple and up is unused. The kinds drawn through drawLine
    // have a single edge and read up alone.
    double up, low;      // middle of the upper and lower edge; for Round, centre and vertical radius
    int teeth = NO_TEETH;
    double tongue = 0;   // tongue height
    // Moves only the control point of the curve, so the visible middle shifts by half of it: the
    // smirk's 1.5 gives 1.5 * 1.42 / 2, about 1.07.
    double skew = 0;     // middle pushed sideways
    double dx = 0;       // whole mouth pushed sideways
    // Asks for creases, but drawLine still leaves one out at a corner that is not raised by more
    // than 1.
    bool dimples = false;
};

// clang-format off
const std::array<Mouth, MouthArt::EXPRESSIONS> MOUTHS = {{
    {Kind::Line,      8.0, -2.6, -2.6,  2.2, 0, NO_TEETH, 0, 0, 0, true},          // 1 smile
    {Kind::Line,      6.0,  0.0,  0.0,  0.6, 0},                                   // 2 neutral
    {Kind::Open,      9.0, -2.8, -2.8, -0.6, 5.8, TOP, 2.6},                       // 3 big open smile
    {Kind::Round,     3.2,  0,    0,    1.0, 3.8, NO_TEETH, 1.6},                  // 4 small "o"
    {Kind::Line,      7.0,  2.6,  2.6, -1.8, 0},                                   // 5 frown
    {Kind::Open,     10.0, -2.2, -2.2,  0.3, 4.8, TOP_AND_BOTTOM, 0},              // 6 wide grin
    {Kind::Wave,      8.0,  1.0,  1.0,  0,   1.4},                                 // 7 worried wave
    {Kind::TongueOut, 7.0, -1.4, -1.4,  1.2, 0},                                   // 8 tongue out
    {Kind::Open,      9.6, -3.4, -3.4, -1.6, 6.4, TOP, 3.2},                       // 9 laugh
    {Kind::Line,      7.0,  0.6, -3.4,  0.8, 0, NO_TEETH, 0, 1.5, 0, true},        // 10 smirk
    {Kind::Open,      8.5, -1.5, -1.5, -1.4, 6.2, NO_TEETH, 3.2},                  // 11 open happy
    {Kind::Round,     4.2,  0,    0,    0.8, 4.8, NO_TEETH, 2.2},                  // 12 shout "O"
    {Kind::Open,      9.5,  2.2,  2.2, -1.6, 3.4, CLENCHED, 0},                    // 13 grimace
    {Kind::Cat,       7.0,  0,    0,    0,   0},                                   // 14 cat smile
    {Kind::Open,      5.0,  2.2,  2.2, -2.8, 2.2, NO_TEETH, 1.4},                  // 15 gasp
    {Kind::Open,      9.0, -2.6, -2.6,  0.2, 4.4, CLENCHED, 0},                    // 16 cheesy grin
    {Kind::Pout,      3.2,  0,    0,    0,   0},                                   // 17 pout
    {Kind::Open,      8.0,  1.4,  1.4, -4.2, 6.0, TOP, 2.6},                       // 18 yell
    {Kind::Bite,      7.0,  0.4,  0.4, -0.4, 0},                                   // 19 nervous bite
    {Kind::Buck,      7.5, -2.2, -2.2,  1.8, 0},                                   // 20 buck-tooth smile
    {Kind::Line,      5.5, -0.6,  1.4,  0.4, 0, NO_TEETH, 0, 0, 2.0},              // 21 "meh"
}};
// clang-format on

// The two edges of an open mouth share their x for every t, so the strip
// between them at one t is always inside the mouth.
struct Edges {
    // Both run from the left corner at t = 0 to the right corner at t = 1 and meet at those two
    // ends. drawOpen relies on this when it joins them into one ring.
    std::function<Point(double)> upper, lower;
};

Point quadAt(const Point& p0, const Point& c, const Point& p1, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
}

// A quadratic from corner to corner whose middle (t = 0.5) passes through
// the given height.
std::function<Point(double)> edge(const Mouth& m, double middle) {
    const Point l{CX + (m.dx - m.a) * KX, BASE + m.cl * KY}, r{CX + (m.dx + m.a) * KX, BASE + m.cr * KY};
    // At t = 0.5 a quadratic is a quarter of each corner plus half the control point, so the
    // control lies at twice the wanted height less the corners' mean. For the smile that is 2 *
    // 11.14 - 5.38 = 16.9, and 5.38 / 2 + 16.9 / 2 gives 11.14 back.
    const Point c{CX + (m.dx + m.skew) * KX, 2 * (BASE + middle * KY) - (l.y + r.y) / 2};
    // The points are captured by value because the returned function outlives this call.
    return [=](double t) { return quadAt(l, c, r, t); };
}

Edges edgesOf(const Mouth& m) {
    if (m.kind == Kind::Round) {
        // An ellipse split into an upper and a lower half. Using cos(PI * t) for x in both keeps
        // them at the same x for each t, and subtracting the sine gives the upper half since y
        // grows downwards.
        const double cx = CX + m.dx * KX, cy = BASE + m.up * KY, rx = m.a * KX, ry = m.low * KY;
        return {[=](double t) { return Point{cx - rx * std::cos(PI * t), cy - ry * std::sin(PI * t)}; },
                [=](double t) { return Point{cx - rx * std::cos(PI * t), cy + ry * std::sin(PI * t)}; }};
    }
    return {edge(m, m.up), edge(m, m.low)};
}

// Returns n + 1 points with both ends included; n must be above zero because it divides.
std::vector<Point> sample(const std::function<Point(double)>& f, double t0 = 0, double t1 = 1, int n = SAMPLES) {
    std::vector<Point> pts;
    for (int i = 0; i <= n; ++i) pts.push_back(f(t0 + (t1 - t0) * i / n));
    return pts;
}

std::vector<PathStep> polyPath(const std::vector<Point>& pts, bool closed) { return FacePath().points(pts, closed).steps(); }

// Coloured lips: a wide band in the lip colour under the outline.
void lipBand(ShapeArt& a, const MouthArt::Look& look, const std::vector<PathStep>& path, double width) {
    // Zero means no coloured lips, so pure black cannot be a lip colour; the black paint look uses
    // 0x101010.
    if (look.lip == 0) return;
    a.noFill().outline(width, look.lip).path(path);
}

void drawLine(ShapeArt& a, const Mouth& m, const MouthArt::Look& look) {
    const auto f = edge(m, m.up);
    const std::vector<PathStep> path = polyPath(sample(f), false);
    // The band is 5.8 wide and the line drawn over it 3.0, which leaves 1.4 of lip colour showing
    // on each side.
    lipBand(a, look, path, 5.8);
    if (look.lipShade != 0) {
        // The lower lip's shade, following the middle of the line.
        auto shade = sample(f, 0.3, 0.7, 8);
        // Far enough down to leave a sliver of skin: at the middle the line reaches 1.5 below its
        // centre and the shade starts at 2.9 - 0.85 = 2.05.
        for (auto& p : shade) p.y += 2.9;
        a.noFill().outline(1.7, look.lipShade).path(polyPath(shade, false));
    }
    a.noFill().outline(3.0, look.line).path(path);
    if (m.dimples) {
        const Point l = f(0), r = f(1);
        // Each corner is tested by itself, so the smirk, with 0.6 on the left and -3.4 on the
        // right, gets a crease on the right only. The crease bows outward, away from the mouth.
        if (m.cl < -1) a.outline(1.5, look.line).path(FacePath().move(l.x - 0.6, l.y - 1.6).quad(l.x - 1.6, l.y, l.x - 0.4, l.y + 1.4).steps());
        if (m.cr < -1) a.outline(1.5, look.line).path(FacePath().move(r.x + 0.6, r.y - 1.6).quad(r.x + 1.6, r.y, r.x + 0.4, r.y + 1.4).steps());
    }
}

void drawOpen(ShapeArt& a, const Mouth& m, const MouthArt::Look& look) {
    const Edges e = edgesOf(m);
    const auto upper = sample(e.upper), lower = sample(e.lower);
    std::vector<Point> outline = upper;
    // The ring goes along the upper edge and back along the lower one. The lower edge's first and
    // last points are skipped because they equal the corners already in the list, leaving 25 + 23
    // = 48 points.
    outline.insert(outline.end(), lower.rbegin() + 1, lower.rend() - 1);
    const std::vector<PathStep> path = polyPath(outline, true);
    lipBand(a, look, path, 6.2);
    a.noOutline().fill(look.inside).path(path);

    auto strip = [&](double t0, double t1, const std::function<Point(double)>& from,
                     const std::function<Point(double)>& to, double depth) {
        // From one edge toward the other by at most `depth`, never across it.
        std::vector<Point> near = sample(from, t0, t1), far;
        for (int i = 0; i <= SAMPLES; ++i) {
            const double t = t0 + (t1 - t0) * i / SAMPLES;
            const Point p = from(t), q = to(t);
            const double gap = q.y - p.y;
            // The 0.92 keeps the strip short of the far edge where the mouth narrows, and copysign
            // sends it down from the upper edge or up from the lower. In the wide grin the gap at
            // t = 0.5 is 5.4, so the top teeth get their full 2.6; at t = 0.1 it is about 1.94 and
            // they get 1.79.
            const double d = std::copysign(std::min(std::fabs(gap) * 0.92, depth), gap);
            far.push_back({p.x, p.y + d});
        }
        // Out along the starting edge and back along the far one, so the polygon does not cross
        // itself.
        std::vector<Point> poly = near;
        poly.insert(poly.end(), far.rbegin(), far.rend());
        return poly;
    };

    if (m.tongue > 0) {
        std::vector<Point> tongue;
        const double t0 = 0.22, t1 = 0.78;
        for (int i = 0; i <= SAMPLES; ++i) {
            const double t = t0 + (t1 - t0) * i / SAMPLES;
            const Point lo = e.lower(t), up = e.upper(t);
            // Rises from 0 to 1 and falls back across the tongue's width. The square root below
            // makes the sides steeper and the top flatter: 0.71 becomes 0.84 a quarter of the way
            // along.
            const double bump = std::sin(PI * (t - t0) / (t1 - t0));
            // The larger y is the lower one, so max keeps the tongue's top at least 1.2 beneath
            // the upper edge however tall the table makes it.
            tongue.push_back({lo.x, std::max(up.y + 1.2, lo.y - m.tongue * KY * std::sqrt(bump))});
        }
        const auto base = sample(e.lower, t0, t1);
        tongue.insert(tongue.end(), base.rbegin(), base.rend());
        a.noOutline().fill(look.tongue).path(polyPath(tongue, true));
        const Point tip = e.lower(0.5);
        a.noFill().outline(0.9, look.inside, 0.55).path(
            FacePath().move(tip.x, tip.y - m.tongue * KY * 0.75).line(tip.x, tip.y - 0.8).steps());
    }
    if (m.teeth == TOP || m.teeth == TOP_AND_BOTTOM) {
        a.noOutline().fill(look.teeth).path(polyPath(strip(0.1, 0.9, e.upper, e.lower, 2.6), true));
    }
    if (m.teeth == TOP_AND_BOTTOM) {
        a.noOutline().fill(look.teeth).path(polyPath(strip(0.16, 0.84, e.lower, e.upper, 2.2), true));
    }
    if (m.teeth == CLENCHED) {
        // Fills the whole mouth with teeth, covering the inside colour; the seam and the three
        // uprights then divide it. The uprights reuse the thin stroke set for the seam.
        a.noOutline().fill(look.teeth).path(path);
        std::vector<Point> mid;
        for (int i = 0; i <= SAMPLES; ++i) {
            const double t = double(i) / SAMPLES;
            const Point p = e.upper(t), q = e.lower(t);
            mid.push_back({p.x, (p.y + q.y) / 2});
        }
        a.noFill().outline(1.0, look.line, 0.6).path(polyPath(mid, false));
        for (double t : {0.3, 0.5, 0.7}) {
            const Point p = e.upper(t), q = e.lower(t);
            a.path(FacePath().move(p.x, p.y).line(q.x, q.y).steps());
        }
    }
    // Comes last so that it covers the rims of the fills and the ends of the tooth lines.
    a.noFill().outline(2.6, look.line).path(path);
}

void drawWave(ShapeArt& a, const Mouth& m, const MouthArt::Look& look) {
    std::vector<Point> pts;
    for (int i = 0; i <= SAMPLES; ++i) {
        const double t = double(i) / SAMPLES;
        const double x = CX + (2 * t - 1) * m.a * KX;
        // The absolute value is 1 at the ends and 0 in the middle, and sin(3 * PI * t) makes three
        // half waves: down, up, down. With cl 1.0 and low 1.4 the ends lie at y 9.7 and the middle
        // peaks at 6.82.
        pts.push_back({x, BASE + (m.cl * std::fabs(2 * t - 1) + m.low * std::sin(3 * PI * t)) * KY});
    }
    const std::vector<PathStep> path = polyPath(pts, false);
    lipBand(a, look, path, 5.4);
    a.noFill().outline(2.8, look.line).path(path);
}

void drawCat(ShapeArt& a, const MouthArt::Look& look) {
    auto x = [](double v) { return CX + v * KX; };
    auto y = [](double v) { return BASE + v * KY; };
    // The right half mirrors the left about x = 0, so a change to one side needs the same change
    // on the other.
    const std::vector<PathStep> path = FacePath()
                                 .move(x(-7), y(-1.6))
                                 .quad(x(-5.2), y(3.4), x(-1.8), y(1.6))
                                 .quad(x(-0.6), y(0.8), x(0), y(-0.6))
                                 .quad(x(0.6), y(0.8), x(1.8), y(1.6))
                                 .quad(x(5.2), y(3.4), x(7), y(-1.6))
                                 .steps();
    lipBand(a, look, path, 5.4);
    a.noFill().outline(2.8, look.line).path(path);
}

void drawTongueOut(ShapeArt& a, const Mouth& m, const MouthArt::Look& look) {
    // The tongue hangs below a small smile, a little to one side.
    const double tx = CX + 1.6 * KX, top = BASE + m.up * KY - 0.4;
    const double hw = 3.8, len = 8.0;
    const std::vector<PathStep> tongue = FacePath()
                                   .move(tx - hw, top)
                                   .line(tx - hw, top + len * 0.5)
                                   .quad(tx - hw, top + len, tx, top + len)
                                   .quad(tx + hw, top + len, tx + hw, top + len * 0.5)
                                   .line(tx + hw, top)
                                   .close()
                                   .steps();
    // Drawn before the mouth line, which then runs over the tongue's flat top and hides where it
    // begins.
    a.fill(look.tongue).outline(2.1, look.line).path(tongue);
    a.noFill().outline(1.0, look.inside, 0.6).path(FacePath().move(tx, top + 1.4).line(tx, top + len * 0.62).steps());
    // A copy, since the table row is const. Clearing dimples keeps creases away although the
    // corners, at -1.4, are high enough to get them.
    Mouth line = m;
    line.dimples = false;
    drawLine(a, line, look);
}

void drawPout(ShapeArt& a, const MouthArt::Look& look) {
    // The pout is always filled, so it needs a colour even when the look has no coloured lips: it
    // falls back to the lower lip's shade, then to the inside of the mouth.
    const std::uint32_t lips = look.lip != 0 ? look.lip : (look.lipShade != 0 ? look.lipShade : look.inside);
    // One scale for both directions, in place of KX and KY, so the pout is not stretched sideways.
    constexpr double K = 1.4;
    const double cx = CX + 1.2;
    auto x = [&](double v) { return cx + v * K; };
    auto y = [](double v) { return BASE + v * K; };
    const std::vector<PathStep> shape = FacePath()
                                  .move(x(-3.6), y(0))
                                  .quad(x(-3.4), y(-3.2), x(-0.9), y(-2.6))
                                  .quad(x(0), y(-2.0), x(0.9), y(-2.6))
                                  .quad(x(3.4), y(-3.2), x(3.6), y(0))
                                  .quad(x(3.2), y(3.6), x(0), y(3.4))
                                  .quad(x(-3.2), y(3.6), x(-3.6), y(0))
                                  .close()
                                  .steps();
    a.fill(lips).outline(2.1, look.line).path(shape);
    a.noFill().outline(1.6, look.line).path(FacePath().move(x(-2.2), y(0.2)).quad(x(0), y(1.0), x(2.2), y(0.2)).steps());
    a.noOutline().fill(Palette::WHITE, 0.45).ellipse(x(-1.4), y(2.0), 1.1 * K, 0.6 * K);
}

void drawFrontTeeth(ShapeArt& a, const MouthArt::Look& look, double y, double width, double height) {
    const double w = width / 2;
    // Two teeth with a gap of 0.2 about the centre line: a width of 5.0 gives 13.4 to 15.9 and
    // 16.1 to 18.6. Their outlines, 1.3 wide, close the gap into a single dark line. Each tooth
    // must be wider than 1.6 and taller than 0.8 for the rounded lower corners to fit.
    for (double x0 : {CX - w - 0.1, CX + 0.1}) {
        a.fill(look.teeth).outline(1.3, look.line).path(
            FacePath().move(x0, y).line(x0, y + height - 0.8).quad(x0, y + height, x0 + 0.8, y + height)
                .line(x0 + w - 0.8, y + height).quad(x0 + w, y + height, x0 + w, y + height - 0.8).line(x0 + w, y)
                .close().steps());
    }
}

void drawBite(ShapeArt& a, const Mouth& m, const MouthArt::Look& look) {
    drawLine(a, m, look);
    // The teeth go on after the line so that they overlap it, starting 0.2 below its middle
    // height: here from y 8.22 down to 11.02.
    drawFrontTeeth(a, look, BASE + m.up * KY + 0.2, 5.0, 2.8);
}

void drawBuck(ShapeArt& a, const Mouth& m, const MouthArt::Look& look) {
    Mouth line = m;
    // Turns the creases on whatever the row says; the corners at -2.2 pass drawLine's test on both
    // sides.
    line.dimples = true;
    drawLine(a, line, look);
    drawFrontTeeth(a, look, BASE + m.up * KY + 0.2, 5.8, 3.4);
}

}  // namespace

MouthArt::Look MouthArt::lookOf(const std::string& mouthClass) {
    // The values follow the order of Look's fields: line, inside, tongue, teeth, lip, lipShade.
    // Each class sets just one of the last two, so a mouth has either coloured lips or a shaded
    // lower lip.
    if (mouthClass == "light") return {Palette::INK, 0x7E2A3A, 0xF08A96, Palette::WHITE, 0, 0xE1A486};
    if (mouthClass == "dark") return {0x2A1A1E, 0x5E1E2A, 0xE07A88, Palette::WHITE, 0, 0xC98C6C};
    if (mouthClass == "verydark") return {0x24161A, 0x4E1822, 0xD46E7C, Palette::WHITE, 0, 0xA4705A};
    if (mouthClass == "green") return {0x232A1E, 0x5A2E3A, 0xC98A94, 0xF4F2E4, 0, 0x8A9676};
    if (mouthClass == "female") return {Palette::INK, 0x7E2A3A, 0xF08A96, Palette::WHITE, 0xE0727E, 0};
    if (mouthClass == "darkerfemale") return {0x24161A, 0x4E1822, 0xD46E7C, Palette::WHITE, 0xB4566A, 0};
    if (mouthClass == "blackpaint") return {0x101010, 0x1C1C1C, 0x4A4A4A, 0xF4F4F4, 0x101010, 0};
    throw std::invalid_argument("no mouth class \"" + mouthClass + "\"");
}

void MouthArt::draw(SymbolBuilder& s, const Look& look) {
    s.frames(EXPRESSIONS).stopOnEveryFrame();
    for (int f = 1; f <= EXPRESSIONS; ++f) {
        // Frames count from 1 and the table from 0, so a row's position is its expression number;
        // inserting or reordering rows changes which face a number shows.
        const Mouth& m = MOUTHS[static_cast<std::size_t>(f - 1)];
        s.shape().art([&](ShapeArt& a) {
            // There is no default case, so a new Kind without a line here would leave its frame
            // empty.
            switch (m.kind) {
            case Kind::Line: drawLine(a, m, look); break;
            case Kind::Open:
            case Kind::Round: drawOpen(a, m, look); break;
            case Kind::Wave: drawWave(a, m, look); break;
            case Kind::Cat: drawCat(a, look); break;
            case Kind::TongueOut: drawTongueOut(a, m, look); break;
            case Kind::Pout: drawPout(a, look); break;
            case Kind::Bite: drawBite(a, m, look); break;
            case Kind::Buck: drawBuck(a, m, look); break;
            }
        }).only(f);
    }
}

}  // namespace art::symbols::face
