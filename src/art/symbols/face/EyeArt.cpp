#include "art/symbols/face/EyeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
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
constexpr std::uint32_t PUPIL = 0x1E1828;
constexpr int SAMPLES = 28;

// One eye shape. Heights are measured from the eye's centre line; the
// exponents make the top and bottom curves round (2), pointed (below 2) or
// boxy (above 2).
struct Shape {
    double w, ht, hb;
    double nt, nb;
    double tilt;       // outer corner up by tilt/2, inner corner down by tilt/2
    double iris;       // share of the base iris that shows through the sclera
    double pupil;      // pupil radius
    double restLid;    // how far the upper lid hangs down at rest, 0..1
    int lashes;        // flicks at the outer end of the top line
    int lowerLashes;
    double lashLine;   // top line width
    double lowerLine;  // bottom line width
    double brow;       // eyebrow thickness
    int highlight;     // 0 plain, 1 big pair, 2 three dots, 3 star, 4 none
    bool crease;
    bool bags;
    double restRaise = 0;  // lower lid raised at rest (smiling cheeks), share of the eye's height
    bool slit = false;     // a cat's upright slit pupil
};

// clang-format off
constexpr std::array<Shape, EyeArt::SHAPES> SHAPE_TABLE = {{
    //  w    ht   hb   nt   nb   tilt  iris  pupil rest  lash low  top  low  brow hl crease bags
    {7.6, 7.2, 6.8, 2.0, 2.0,  0.0, 1.00, 2.3, 0.00, 0, 0, 2.6, 1.6, 2.6, 0, false, false},  // 1 round
    {8.2, 6.8, 5.8, 1.7, 1.8, 1.2, 0.95, 2.1, 0.05, 1, 0, 2.8, 1.5, 2.4, 0, false, false},  // 2 almond
    {7.9, 7.0, 6.4, 2.0, 2.0, -0.4, 0.95, 2.1, 0.52, 0, 0, 3.0, 1.5, 2.6, 0, false, false},  // 3 sleepy
    {8.2, 8.6, 8.0, 2.1, 2.0,  0.0, 0.80, 1.9, 0.00, 0, 0, 2.4, 1.6, 2.4, 0, false, false},  // 4 wide
    {7.9, 7.4, 6.6, 1.9, 2.0,  0.8, 1.00, 2.4, 0.04, 3, 0, 3.4, 1.5, 2.2, 0, false, false},  // 5 lashes
    {7.6, 8.0, 7.4, 2.0, 2.0,  0.0, 0.78, 0.9, 0.00, 0, 0, 2.6, 1.6, 2.8, 4, false, false},  // 6 dot pupils, no shine
    {8.0, 6.8, 5.8, 1.55, 1.8, 2.4, 0.95, 1.8, 0.06, 1, 0, 3.2, 1.4, 2.2, 0, false, false, 0, true},  // 7 cat eye
    {7.9, 7.4, 6.4, 2.0, 1.8, -3.8, 1.00, 2.3, 0.16, 0, 0, 2.6, 2.2, 2.6, 0, false, false},  // 8 droopy
    {7.6, 7.6, 7.2, 2.1, 2.1,  0.0, 1.00, 3.9, 0.00, 0, 0, 2.6, 1.6, 2.4, 1, false, false},  // 9 big pupils
    {9.0, 6.4, 5.4, 1.4, 1.5,  0.4, 0.92, 2.0, 0.22, 0, 0, 3.0, 1.4, 3.0, 0, false, false},  // 10 narrow
    {8.0, 7.2, 7.0, 3.4, 3.2,  0.0, 1.00, 2.4, 0.00, 0, 0, 2.6, 1.8, 2.4, 2, false, false},  // 11 boxy
    {6.8, 9.6, 8.8, 2.0, 2.0,  0.0, 0.90, 2.2, 0.00, 0, 0, 2.6, 1.6, 2.6, 0, false, false},  // 12 tall oval
    {7.9, 8.2, 7.8, 2.0, 2.0,  0.2, 1.00, 2.1, 0.00, 2, 3, 3.0, 1.5, 2.2, 2, false, false},  // 13 doll
    {8.1, 7.0, 6.0, 1.7, 1.8,  0.8, 0.95, 2.2, 0.42, 1, 0, 3.6, 1.4, 2.6, 0, true,  false},  // 14 heavy lid
    {7.9, 7.6, 6.6, 2.0, 2.0,  0.0, 0.95, 2.2, 0.00, 0, 0, 2.6, 1.8, 2.6, 0, false, true, 0.26},  // 15 smiley
    {7.8, 7.4, 7.0, 2.0, 2.0,  0.0, 0.62, 1.2, 0.00, 0, 0, 2.4, 1.6, 2.8, 0, false, false},  // 16 tiny iris
    {7.9, 7.4, 6.6, 2.0, 1.9, -1.4, 1.00, 2.3, 0.08, 2, 0, 3.0, 1.5, 2.2, 0, false, false},  // 17 droopy lashes
    {7.7, 7.2, 6.8, 2.0, 2.0, -0.6, 0.95, 2.2, 0.22, 0, 0, 2.6, 1.5, 2.6, 0, false, true},   // 18 tired
    {8.0, 6.6, 5.6, 1.6, 1.7,  2.8, 0.92, 1.2, 0.20, 0, 0, 3.4, 1.6, 3.6, 0, false, false},  // 19 fierce
    {7.6, 8.4, 7.0, 2.2, 1.9,  1.2, 1.00, 1.6, 0.00, 0, 0, 3.2, 1.6, 2.4, 3, false, false},  // 20 sparkle
    {7.6, 7.2, 6.8, 2.2, 2.2,  0.3, 1.00, 2.7, 0.02, 1, 0, 3.2, 2.6, 3.0, 0, true,  false},  // 21 bold
}};
// clang-format on

enum class Closed { None, Shut, Happy, Squeeze };

// One expression as it acts on an eye of either side.
struct Expression {
    Closed closed = Closed::None;
    double dx = 0, dy = 0;           // iris offset
    double irisScale = 1, pupilScale = 1;
    double cover = 0;                // upper lid: toward shut (+1) or wide open (-1)
    double lidIn = 0, lidOut = 0;    // extra drop of the lid edge at the inner and outer corner
    double raise = 0;                // lower lid raised, share of the eye's height
    double grow = 1;                 // eye size
    double browIn = 0, browOut = 0;  // eyebrow ends, up is negative
    double browArch = 1.2;
    bool sparkle = false;
};

Expression expressionOf(int e, EyeArt::Side side) {
    const bool left = side == EyeArt::Side::Left;
    Expression x;
    switch (e) {
    case 1: break;  // neutral
    case 2: x.cover = 0.5; break;  // half shut (blink)
    case 3:  // shut (blink)
        x.closed = Closed::Shut;
        x.browIn = 0.8, x.browOut = 0.8, x.browArch = 0.9;
        break;
    case 4:  // sad
        x.cover = 0.16, x.lidOut = 2.2, x.dy = 0.9;
        x.browIn = -3.0, x.browOut = 1.6, x.browArch = 0.2;
        break;
    case 5:  // surprised
        x.grow = 1.1, x.irisScale = 0.8, x.pupilScale = 0.72, x.cover = -1;
        x.browIn = -4.4, x.browOut = -4.0, x.browArch = 2.0;
        break;
    case 6:  // angry
        x.cover = 0.18, x.lidIn = 3.0, x.lidOut = -1.0, x.dy = 0.3;
        x.browIn = 3.4, x.browOut = -1.8, x.browArch = -0.6;
        break;
    case 7:  // squeezed shut
        x.closed = Closed::Squeeze;
        x.browIn = 2.6, x.browOut = 0.2, x.browArch = -0.2;
        break;
    case 8:  // happy, closed arcs
        x.closed = Closed::Happy;
        x.browIn = -1.8, x.browOut = -1.2, x.browArch = 2.0;
        break;
    case 9:  // wink: the right eye closes
        if (left) {
            x.raise = 0.3, x.cover = 0.05;
            x.browIn = -1.4, x.browOut = -1.2, x.browArch = 1.8;
        } else {
            x.closed = Closed::Happy;
            x.browIn = 1.4, x.browOut = 1.2, x.browArch = 1.0;
        }
        break;
    case 10:  // looking aside
        x.dx = -1.9, x.cover = 0.12;
        x.browIn = left ? 0.4 : -0.6, x.browOut = left ? 0.2 : -0.8;
        break;
    case 11:  // sleepy
        x.cover = 0.56, x.raise = 0.08, x.dy = 0.4;
        x.browIn = 1.0, x.browOut = 1.8, x.browArch = 0.5;
        break;
    case 12:  // starry-eyed
        x.sparkle = true, x.pupilScale = 1.15, x.cover = -0.6;
        x.browIn = -2.2, x.browOut = -1.8, x.browArch = 2.0;
        break;
    case 13:  // content, smiling eyes
        x.raise = 0.34, x.cover = 0.1;
        x.browIn = -0.8, x.browOut = -0.3, x.browArch = 1.6;
        break;
    case 14:  // thinking, looking up, one brow raised
        x.dx = 1.2, x.dy = -1.5, x.cover = -0.3;
        if (left) x.browIn = 0.9, x.browOut = 0.7, x.browArch = 0.5;
        else x.browIn = -2.8, x.browOut = -3.2, x.browArch = 2.2;
        break;
    case 15:  // unimpressed side glance
        x.cover = 0.44, x.dx = 1.2;
        x.browIn = 0.7, x.browOut = 0.5, x.browArch = 0.1;
        break;
    case 16:  // worried
        x.irisScale = 0.86, x.pupilScale = 0.8, x.cover = -0.4, x.grow = 1.04, x.dy = 0.3;
        x.browIn = -3.6, x.browOut = 0.8, x.browArch = -0.4;
        break;
    default: throw std::out_of_range("eye expression " + std::to_string(e));
    }
    return x;
}

double superellipse(double u, double n) {
    const double a = 1 - std::pow(std::min(1.0, std::fabs(u)), n);
    return a <= 0 ? 0 : std::pow(a, 1 / n);
}

// An eye shape at one expression's size on one side, with its curves.
struct Eye {
    Shape shape;
    double ex;  // centre x in the clip
    double o;   // +1 when the outer corner is at +x
    double w, ht, hb, tilt;

    double uo(double xl) const { return xl / w * o; }
    double shift(double xl) const { return -tilt / 2 * uo(xl); }
    double top(double xl) const { return -ht * superellipse(xl / w, shape.nt) + shift(xl); }
    double bot(double xl) const { return hb * superellipse(xl / w, shape.nb) + shift(xl); }
    // Sample positions across the eye, closer together near the corners.
    std::vector<double> xs() const {
        std::vector<double> v;
        for (int i = 0; i <= SAMPLES; ++i) v.push_back(-w * std::cos(PI * i / SAMPLES));
        return v;
    }
    bool inside(double x, double y, double margin) const {
        const double xl = x - ex;
        if (std::fabs(xl) >= w - margin) return false;
        return y > top(xl) + margin && y < bot(xl) - margin;
    }
};

// The shape table is drawn at this size.
constexpr double SIZE = 1.22;

double centreOf(EyeArt::Side side, double shift) {
    return (side == EyeArt::Side::Left ? -EyeArt::HALF_SPACING : EyeArt::HALF_SPACING) + shift;
}

Eye makeEye(const Shape& shape, EyeArt::Side side, double grow, double shift) {
    const double k = grow * SIZE;
    Eye e{shape, centreOf(side, shift), side == EyeArt::Side::Left ? -1.0 : 1.0,
          shape.w * k, shape.ht * k, shape.hb * k, shape.tilt * k};
    return e;
}

EyeArt::Disc discOf(EyeArt::Side side, const Expression& x, double shift) {
    EyeArt::Disc d;
    if (x.closed != Closed::None) return d;
    d.shown = true;
    d.x = centreOf(side, shift) + x.dx * SIZE;
    d.y = x.dy * SIZE;
    d.r = EyeArt::IRIS_RADIUS * x.irisScale;
    return d;
}

// The base iris must never show outside an eye's outline, so every shape is
// widened until each open frame's iris has room beside it, then made taller
// until the iris fits inside it.
bool fitsEveryIris(const Shape& s) {
    for (int e = 1; e <= EyeArt::EXPRESSIONS; ++e) {
        for (auto side : {EyeArt::Side::Left, EyeArt::Side::Right}) {
            const Expression x = expressionOf(e, side);
            const EyeArt::Disc d = discOf(side, x, 0);
            if (!d.shown) continue;
            const Eye eye = makeEye(s, side, x.grow, 0);
            for (int k = 0; k < 36; ++k) {
                const double t = 2 * PI * k / 36;
                if (!eye.inside(d.x + d.r * std::cos(t), d.y + d.r * std::sin(t), 0.35)) return false;
            }
        }
    }
    return true;
}

Shape fitted(Shape s) {
    for (int e = 1; e <= EyeArt::EXPRESSIONS; ++e) {
        for (auto side : {EyeArt::Side::Left, EyeArt::Side::Right}) {
            const Expression x = expressionOf(e, side);
            const EyeArt::Disc d = discOf(side, x, 0);
            if (!d.shown) continue;
            const double beside = std::fabs(d.x - centreOf(side, 0)) + d.r;
            s.w = std::max(s.w, beside * 1.12 / (x.grow * SIZE));
        }
    }
    for (int guard = 0; guard < 80 && !fitsEveryIris(s); ++guard) s.ht *= 1.02, s.hb *= 1.02;
    return s;
}

// Each shape is fitted when it is first drawn: a figure wears one of them,
// and fitting all of them up front would slow its first build.
const Shape& shapeAt(int shape) {
    if (shape < 1 || shape > EyeArt::SHAPES) throw std::out_of_range("eye shape " + std::to_string(shape));
    static std::array<std::optional<Shape>, EyeArt::SHAPES> fittedShapes;
    auto& slot = fittedShapes[static_cast<std::size_t>(shape - 1)];
    if (!slot) slot = fitted(SHAPE_TABLE[static_cast<std::size_t>(shape - 1)]);
    return *slot;
}

double coverOf(const Shape& s, const Expression& x) {
    return x.cover >= 0 ? s.restLid + (1 - s.restLid) * x.cover : s.restLid * (1 + x.cover);
}

void lashStroke(ShapeArt& a, const Point& from, double dirX, double dirY, double length, double width,
                std::uint32_t ink) {
    a.noFill().outline(width, ink);
    FacePath p;
    p.move(from.x, from.y).quad(from.x + dirX * length * 0.45, from.y + dirY * length * 0.62, from.x + dirX * length,
                                from.y + dirY * length);
    a.path(p.steps());
}

void drawHighlights(ShapeArt& a, const Shape& s, const Expression& x, double hx, double hy, double hr) {
    if (s.highlight == 4 && !x.sparkle) return;
    a.noOutline().fill(Palette::WHITE);
    if (x.sparkle || s.highlight == 3) {
        // A four-point star, with a second smaller one.
        auto star = [&](double cx, double cy, double r) {
            const double k = r * 0.28;
            a.polygon({{cx, cy - r}, {cx + k, cy - k}, {cx + r, cy}, {cx + k, cy + k},
                       {cx, cy + r}, {cx - k, cy + k}, {cx - r, cy}, {cx - k, cy - k}});
        };
        star(hx - 0.24 * hr, hy - 0.26 * hr, 0.92 * hr);
        star(hx + 0.45 * hr, hy + 0.42 * hr, 0.36 * hr);
        return;
    }
    const double big = s.highlight == 1 ? 0.42 : 0.33;
    a.circle(hx - 0.38 * hr, hy - 0.42 * hr, big * hr);
    a.circle(hx + 0.42 * hr, hy + 0.36 * hr, (s.highlight == 1 ? 0.24 : 0.16) * hr);
    if (s.highlight == 2) {
        a.circle(hx + 0.3 * hr, hy - 0.55 * hr, 0.16 * hr);
        a.circle(hx - 0.55 * hr, hy + 0.25 * hr, 0.12 * hr);
    }
}

// The lashes of the top line, at the outer part of the lid.
void drawLashes(ShapeArt& a, const Eye& eye, std::uint32_t ink) {
    const int n = eye.shape.lashes;
    if (n == 0) return;
    static const double AT[4][3] = {{0, 0, 0}, {0.93, 0, 0}, {0.72, 0.93, 0}, {0.5, 0.72, 0.93}};
    for (int i = 0; i < n; ++i) {
        const double u = AT[n][i];
        const double xl = u * eye.w * eye.o;
        const Point p{eye.ex + xl, eye.top(xl)};
        const double len = (n == 1 ? 4.2 : 3.0) + 0.6 * i;
        lashStroke(a, p, eye.o * 0.8, -0.6, len, 1.7, ink);
    }
}

void drawLowerLashes(ShapeArt& a, const Eye& eye, std::uint32_t ink) {
    for (int i = 0; i < eye.shape.lowerLashes; ++i) {
        const double u = 0.3 + 0.28 * i;
        const double xl = u * eye.w * eye.o;
        lashStroke(a, {eye.ex + xl, eye.bot(xl)}, eye.o * 0.35, 0.94, 1.9, 1.2, ink);
    }
}

void drawOpenEye(ShapeArt& a, const Eye& eye, const Expression& x, const EyeArt::Look& look,
                 const EyeArt::Disc& disc, std::optional<std::uint32_t> ownIris) {
    const Shape& s = eye.shape;
    const auto xs = eye.xs();
    std::vector<Point> top, bot;
    for (double xl : xs) {
        top.push_back({eye.ex + xl, eye.top(xl)});
        bot.push_back({eye.ex + xl, eye.bot(xl)});
    }
    std::vector<Point> outline = top;
    outline.insert(outline.end(), bot.rbegin(), bot.rend());

    const double hr = disc.r * s.iris;
    const double hx = disc.x, hy = disc.y;
    if (ownIris) {
        // The preview carries its own iris in the base's shading.
        a.noOutline().fill(*ownIris).circle(hx, hy, disc.r);
    }
    // Sclera with the iris hole.
    FacePath sclera;
    sclera.points(outline, true).circle(hx, hy, hr);
    a.evenOdd().noOutline().fill(look.sclera).path(sclera.steps());
    a.evenOdd(false);
    a.noFill().outline(0.9, look.lidLine, 0.55).circle(hx, hy, hr);
    const double pupil = std::min(s.pupil * x.irisScale * x.pupilScale, hr - 0.9);
    if (s.slit) a.noOutline().fill(PUPIL).ellipse(hx, hy, pupil * 0.45, std::min(pupil * 2.1, hr - 0.6));
    else a.noOutline().fill(PUPIL).circle(hx, hy, pupil);
    drawHighlights(a, s, x, hx, hy, hr);

    // Upper lid.
    const double cover = coverOf(s, x);
    if (cover > 0.01 || x.lidIn > 0 || x.lidOut > 0) {
        std::vector<Point> edge;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double xl = xs[i], u = xl / eye.w, uo = eye.uo(xl);
            double y = -eye.ht + cover * (eye.ht + eye.hb) + x.lidIn * (1 - uo) / 2 + x.lidOut * (1 + uo) / 2 +
                       0.6 * (1 - u * u) + eye.shift(xl);
            y = std::clamp(y, top[i].y, bot[i].y);
            edge.push_back({eye.ex + xl, y});
        }
        std::vector<Point> lid = top;
        lid.insert(lid.end(), edge.rbegin(), edge.rend());
        a.noOutline().fill(look.lid).path(FacePath().points(lid, true).steps());
        a.noFill().outline(1.7, look.lidLine).path(FacePath().points(edge, false).steps());
    }
    // Lower lid.
    const double raise = std::min(0.9, x.raise + s.restRaise);
    if (raise > 0) {
        std::vector<Point> edge;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double xl = xs[i], u = xl / eye.w;
            double y = bot[i].y - raise * (eye.ht + eye.hb) * std::sqrt(std::max(0.0, 1 - u * u));
            edge.push_back({eye.ex + xl, std::max(y, top[i].y)});
        }
        std::vector<Point> lid = edge;
        lid.insert(lid.end(), bot.rbegin(), bot.rend());
        a.noOutline().fill(look.lid).path(FacePath().points(lid, true).steps());
        a.noFill().outline(1.5, look.lidLine).path(FacePath().points(edge, false).steps());
    }
    a.noFill().outline(s.lowerLine, look.lidLine).path(FacePath().points(bot, false).steps());
    a.noFill().outline(s.lashLine, look.lidLine).path(FacePath().points(top, false).steps());
    drawLashes(a, eye, look.lidLine);
    drawLowerLashes(a, eye, look.lidLine);
    if (s.crease) {
        std::vector<Point> crease;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double uo = eye.uo(xs[i]);
            if (uo < -0.5 || uo > 0.7) continue;
            crease.push_back({top[i].x, top[i].y - 2.3});
        }
        a.noFill().outline(1.1, look.lidLine, 0.6).path(FacePath().points(crease, false).steps());
    }
    if (s.bags) {
        std::vector<Point> bag;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double uo = eye.uo(xs[i]);
            if (uo < -0.45 || uo > 0.55) continue;
            bag.push_back({bot[i].x, bot[i].y + 1.9});
        }
        a.noFill().outline(1.0, look.lidLine, 0.45).path(FacePath().points(bag, false).steps());
    }
}

void drawClosedEye(ShapeArt& a, const Eye& eye, Closed closed, const EyeArt::Look& look) {
    const Shape& s = eye.shape;
    const double inner = eye.ex - eye.o * eye.w, outer = eye.ex + eye.o * eye.w;
    a.noFill().outline(std::max(2.5, s.lashLine * 0.9), look.lidLine);
    switch (closed) {
    case Closed::Shut: {
        const double yi = eye.tilt / 2, yo = -eye.tilt / 2;
        a.path(FacePath().move(inner, yi).quad(eye.ex, 3.6 * SIZE, outer, yo).steps());
        for (int i = 0; i < s.lashes; ++i) {
            const double t = 0.7 + 0.12 * i;
            // Point on the curve at t (quadratic from inner to outer).
            const double px = (1 - t) * (1 - t) * inner + 2 * (1 - t) * t * eye.ex + t * t * outer;
            const double py = (1 - t) * (1 - t) * yi + 2 * (1 - t) * t * 3.6 * SIZE + t * t * yo;
            lashStroke(a, {px, py}, eye.o * 0.55, 0.84, 2.6, 1.5, look.lidLine);
        }
        break;
    }
    case Closed::Happy: {
        const double y = 1.9 * SIZE;
        const double xi = eye.ex - eye.o * eye.w * 0.85, xo = eye.ex + eye.o * eye.w * 0.85;
        a.outline(2.8, look.lidLine).path(FacePath().move(xi, y).quad(eye.ex, -6.8 * SIZE, xo, y - eye.tilt * 0.3).steps());
        if (s.lashes > 0) lashStroke(a, {xo, y - eye.tilt * 0.3}, eye.o * 0.9, -0.4, 2.8, 1.6, look.lidLine);
        break;
    }
    case Closed::Squeeze: {
        const double xo = eye.ex + eye.o * eye.w * 0.72, xi = eye.ex - eye.o * eye.w * 0.5;
        a.outline(2.8, look.lidLine).polyline({{xo, -4.0 * SIZE}, {xi, 0}, {xo, 4.0 * SIZE}});
        break;
    }
    case Closed::None: break;
    }
}

// The eyebrow of one frame: a ribbon with the ink outline under it.
void drawBrow(ShapeArt& a, const Shape& s, EyeArt::Side side, const Expression& x, std::uint32_t color,
              double shift) {
    const double ex = centreOf(side, shift);
    const double o = side == EyeArt::Side::Left ? -1 : 1;
    const double yb = -s.ht * SIZE - 5.2 - (s.restLid > 0.2 ? -0.8 : 0);
    const Point in{ex - o * 5.6, yb + x.browIn};
    const Point out{ex + o * 7.0, yb + 0.8 + x.browOut};
    const Point mid{(in.x + out.x) / 2, (in.y + out.y) / 2 - 2 * x.browArch};
    const std::vector<PathStep> path = FacePath().move(in.x, in.y).quad(mid.x, mid.y, out.x, out.y).steps();
    a.noFill().outline(s.brow + 2.2, Palette::INK).path(path);
    a.noFill().outline(s.brow, color).path(path);
}

void drawEyeFrames(SymbolBuilder& s, EyeArt::Side side, int shapeNumber, const EyeArt::Look& look,
                   std::optional<std::uint32_t> ownIris, double shift) {
    const Shape& shape = shapeAt(shapeNumber);
    s.frames(EyeArt::EXPRESSIONS).stopOnEveryFrame();
    for (int f = 1; f <= EyeArt::EXPRESSIONS; ++f) {
        const Expression x = expressionOf(f, side);
        const Eye eye = makeEye(shape, side, x.grow, shift);
        s.shape().art([&](ShapeArt& a) {
            if (x.closed == Closed::None) drawOpenEye(a, eye, x, look, discOf(side, x, shift), ownIris);
            else drawClosedEye(a, eye, x.closed, look);
        }).only(f);
    }
}

}  // namespace

EyeArt::Look EyeArt::lookOf(const std::string& eyeClass) {
    if (eyeClass == "light") return {0xF1C7A0, Palette::INK, Palette::WHITE};
    if (eyeClass == "med") return {0xD59E6C, Palette::INK, Palette::WHITE};
    if (eyeClass == "dark") return {0x9C6644, 0x24181C, Palette::WHITE};
    if (eyeClass == "verydark") return {0x714E35, 0x1E1416, Palette::WHITE};
    if (eyeClass == "green") return {0xAFB69A, 0x232A1E, 0xF4F6EA};
    if (eyeClass == "gray") return {0x585858, 0x101010, Palette::WHITE};
    throw std::invalid_argument("no eye class \"" + eyeClass + "\"");
}

EyeArt::Disc EyeArt::irisDisc(Side side, int expression) {
    return discOf(side, expressionOf(expression, side), PAIR_SHIFT);
}

bool EyeArt::insideOutline(int shape, Side side, int expression, double x, double y) {
    const Expression e = expressionOf(expression, side);
    return makeEye(shapeAt(shape), side, e.grow, PAIR_SHIFT).inside(x, y, 0);
}

void EyeArt::drawBase(SymbolBuilder& s, Side side) {
    s.frames(EXPRESSIONS).stopOnEveryFrame();
    for (int f = 1; f <= EXPRESSIONS; ++f) {
        const Disc d = irisDisc(side, f);
        if (!d.shown) continue;
        // Tint tones: the flat white becomes the iris colour exactly; the
        // shaded top (the lid's shadow) and the rim darken it.
        s.shape().art([&](ShapeArt& a) {
            a.noOutline().fill(Palette::TINT_SHADE).circle(d.x, d.y, d.r);
            a.fill(Palette::TINT_BASE).circle(d.x, d.y + d.r * 0.2, d.r * 0.8);
            a.noFill().outline(1.0, Palette::TINT_DEEP_SHADE).circle(d.x, d.y, d.r - 0.5);
        }).only(f);
    }
}

void EyeArt::drawEye(SymbolBuilder& s, Side side, int shape, const Look& look) {
    drawEyeFrames(s, side, shape, look, std::nullopt, PAIR_SHIFT);
    const Shape& sh = shapeAt(shape);
    s.clip("hair", [&](SymbolBuilder& hair) {
        hair.clip("inside", [&](SymbolBuilder& brows) {
            brows.frames(EXPRESSIONS).stopOnEveryFrame();
            for (int f = 1; f <= EXPRESSIONS; ++f) {
                const Expression x = expressionOf(f, side);
                brows.shape().art([&](ShapeArt& a) { drawBrow(a, sh, side, x, Palette::TINT_BASE, PAIR_SHIFT); }).only(f);
            }
        });
    });
}

void EyeArt::drawPreview(SymbolBuilder& s, Side side) {
    constexpr std::uint32_t PREVIEW_IRIS = 0x9A6A3E;
    constexpr std::uint32_t PREVIEW_BROW = 0x5A3A1E;
    // The panels place the preview pair on its own centre.
    drawEyeFrames(s, side, 1, lookOf("med"), PREVIEW_IRIS, 0);
    const Shape& sh = shapeAt(1);
    for (int f = 1; f <= EXPRESSIONS; ++f) {
        const Expression x = expressionOf(f, side);
        s.shape().art([&](ShapeArt& a) { drawBrow(a, sh, side, x, PREVIEW_BROW, 0); }).only(f);
    }
}

}  // namespace art::symbols::face
