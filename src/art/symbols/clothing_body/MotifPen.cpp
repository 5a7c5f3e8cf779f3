/*
 * Draws a motif's figures on a ShapeArt after mapping them from the 20-unit box: positions take
 * the pen's scale and offset, lengths take the scale alone. Paint calls set the fill and outline
 * for the figure calls that follow, so paint has to come first. Simple figures go straight to
 * ShapeArt, while the others become path data, with oval and star first working out points in box
 * units. Pens made by inset share the same ShapeArt, and with it the current paint.
 */
#include "art/symbols/clothing_body/MotifPen.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "art/SvgPath.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_body {

using runtime::geom::Point;

namespace {

// Motif paths are written with two decimals.
constexpr int DECIMALS = 2;

PathData pathThrough(const std::vector<Point>& points, bool closed) {
    PathWriter pen(DECIMALS);
    pen.points(points, closed);
    return PathData(std::move(pen));
}

}  // namespace

MotifPen::MotifPen(ShapeArt& art, bool tinted, double scale, double x, double y)
    : a(art), tinting(tinted), k(scale), dx(x), dy(y) {}

// The new centre goes through at(), so insets nest. From a pen of scale 1, inset(0, 0, 12) gives
// scale 0.6, and a circle of radius 5 comes out at radius 3.
MotifPen MotifPen::inset(double x, double y, double size) const {
    const Point c = at(x, y);
    return MotifPen(a, tinting, k * size / 20, c.x, c.y);
}

// Weighted lightness picks the tone: BROWN comes to about 114 and takes the deep shade, TAN to
// about 182 and takes the base.
std::uint32_t MotifPen::tone(std::uint32_t c) const {
    if (!tinting) return c;
    const double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    const double light = 0.299 * r + 0.587 * g + 0.114 * b;
    if (light < 60) return Palette::INK;
    // GREY_DEEP lands here at 119.99, so even a slight lightening of it would move it to the
    // middle tone.
    if (light < 120) return Palette::TINT_DEEP_SHADE;
    if (light < 178) return Palette::TINT_SHADE;
    return Palette::TINT_BASE;
}

MotifPen& MotifPen::fill(std::uint32_t natural, double width) {
    a.fill(tone(natural)).outline(width * k, Palette::INK);
    return *this;
}

MotifPen& MotifPen::flat(std::uint32_t natural, double alpha) {
    a.fill(tone(natural), alpha).noOutline();
    return *this;
}

MotifPen& MotifPen::ink() {
    a.fill(Palette::INK).noOutline();
    return *this;
}

MotifPen& MotifPen::stroke(double width, std::uint32_t natural) {
    // Ink is compared before toning, so ink lines keep their colour on a tinted pen.
    a.noFill().outline(width * k, natural == Palette::INK ? Palette::INK : tone(natural));
    return *this;
}

MotifPen& MotifPen::glint() {
    a.fill(Palette::WHITE, 0.6).noOutline();
    return *this;
}

MotifPen& MotifPen::evenOdd(bool on) {
    a.evenOdd(on);
    return *this;
}

MotifPen& MotifPen::circle(double x, double y, double r) {
    const Point c = at(x, y);
    a.circle(c.x, c.y, r * k);
    return *this;
}

MotifPen& MotifPen::ellipse(double x, double y, double rx, double ry) {
    const Point c = at(x, y);
    a.ellipse(c.x, c.y, rx * k, ry * k);
    return *this;
}

MotifPen& MotifPen::rect(double x, double y, double w, double h) {
    const Point p = at(x, y);
    a.rect(p.x, p.y, w * k, h * k);
    return *this;
}

MotifPen& MotifPen::roundRect(double x, double y, double w, double h, double r) {
    const Point p = at(x, y);
    a.roundRect(p.x, p.y, w * k, h * k, r * k);
    return *this;
}

MotifPen::Points MotifPen::moved(const Points& points) const {
    Points out;
    out.reserve(points.size());
    for (const Point& p : points) out.push_back(at(p.x, p.y));
    return out;
}

MotifPen& MotifPen::poly(const Points& points) {
    a.path(pathThrough(moved(points), true));
    return *this;
}

MotifPen& MotifPen::line(const Points& points) {
    a.path(pathThrough(moved(points), false));
    return *this;
}

MotifPen& MotifPen::smooth(const Points& controls) {
    a.path(rig::BodyTemplate::smooth(moved(controls), 0.6 * k).svgPath());
    return *this;
}

MotifPen& MotifPen::path(std::string_view svg) {
    PathWriter pen(DECIMALS);
    // The offset is added to each point, control points included, so the steps must hold absolute
    // coordinates.
    for (const PathStep& s : SvgPath::parse(svg)) {
        const Point to = at(s.x, s.y);
        switch (s.kind) {
            case PathStep::Kind::MoveTo: pen.move(to.x, to.y); break;
            case PathStep::Kind::LineTo: pen.line(to.x, to.y); break;
            case PathStep::Kind::CubicTo: {
                const Point c1 = at(s.c1x, s.c1y), c2 = at(s.c2x, s.c2y);
                pen.cubic(c1.x, c1.y, c2.x, c2.y, to.x, to.y);
                break;
            }
            case PathStep::Kind::Close: pen.close(); break;
        }
    }
    a.path(PathData(std::move(pen)));
    return *this;
}

// Points are turned in box units and left unscaled, because smooth() maps them. At 90 degrees the
// point (rx, 0) moves to (0, rx), below the centre.
MotifPen& MotifPen::oval(double x, double y, double rx, double ry, double degrees) {
    const double t = degrees * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
    Points pts;
    for (int i = 0; i < 28; ++i) {
        const double u = 2 * std::numbers::pi * i / 28, ex = rx * std::cos(u), ey = ry * std::sin(u);
        pts.push_back({x + ex * c - ey * s, y + ex * s + ey * c});
    }
    return smooth(pts);
}

MotifPen& MotifPen::ring(double x, double y, double outer, double inner) {
    const Point c = at(x, y);
    PathWriter d(DECIMALS);
    // Each circle is two half arcs, since one arc cannot end where it starts. Both run the same
    // way round, so only the even-odd rule opens the hole.
    for (const double r : {outer * k, inner * k}) {
        d.move(c.x - r, c.y).arc(r, r, 0, true, false, c.x + r, c.y).arc(r, r, 0, true, false, c.x - r, c.y).close();
    }
    // Even-odd is off afterwards, even if the caller had turned it on.
    a.evenOdd(true).path(PathData(std::move(d))).evenOdd(false);
    return *this;
}

MotifPen& MotifPen::star(double x, double y, double outer, double inner, int points, double degrees) {
    Points pts;
    for (int i = 0; i < 2 * points; ++i) {
        // The -90 puts the first tip straight up; five points step by 36 degrees, with even steps
        // on the outer radius.
        const double ang = (degrees - 90 + 180.0 * i / points) * std::numbers::pi / 180;
        const double r = i % 2 == 0 ? outer : inner;
        pts.push_back({x + r * std::cos(ang), y + r * std::sin(ang)});
    }
    return poly(pts);
}

}  // namespace art::symbols::clothing_body
