/*
 * Builds a list of figures from chained drawing calls. The style methods change only the current
 * fill, outline and fill rule, and add copies these into a figure together with its steps, so a
 * later style change leaves earlier figures alone. Each shape method turns its geometry into path
 * steps and ends in add. Rounded shapes are put together from quarter curves.
 */
#include "art/ShapeArt.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using K = PathStep::Kind;

// Control distance of a cubic quarter circle.
constexpr double KAPPA = 0.5522847498307936;

// Appends one curve and no move, so the path must already stand at the start point of the
// quadrant.
void quarter(std::vector<PathStep>& out, double cx, double cy, double rx, double ry, int quadrant) {
    // Quadrants clockwise on the y-down display from the right: 0 right->bottom,
    // 1 bottom->left, 2 left->top, 3 top->right.
    static const double dirs[4][4] = {{1, 0, 0, 1}, {0, 1, -1, 0}, {-1, 0, 0, -1}, {0, -1, 1, 0}};
    // The first pair points from the centre to the start of the curve, the second pair to its end.
    // Quadrant 0 around (0, 0) with radius 10 runs from (10, 0) to (0, 10), with control points
    // (10, 5.52) and (5.52, 10).
    const auto& d = dirs[quadrant];
    const double sx = cx + d[0] * rx, sy = cy + d[1] * ry;
    const double ex = cx + d[2] * rx, ey = cy + d[3] * ry;
    out.push_back({K::CubicTo, sx + d[2] * rx * KAPPA, sy + d[3] * ry * KAPPA, ex + d[0] * rx * KAPPA,
                   ey + d[1] * ry * KAPPA, ex, ey});
}

}  // namespace

ShapeArt& ShapeArt::fill(std::uint32_t color, double alpha) {
    currentFill = Paint{color, alpha};
    return *this;
}

ShapeArt& ShapeArt::noFill() {
    currentFill.reset();
    return *this;
}

ShapeArt& ShapeArt::outline(double width, std::uint32_t color, double alpha) {
    currentStroke = Stroke{color, width, alpha};
    return *this;
}

ShapeArt& ShapeArt::noOutline() {
    currentStroke.reset();
    return *this;
}

ShapeArt& ShapeArt::evenOdd(bool on) {
    currentEvenOdd = on;
    return *this;
}

ShapeArt& ShapeArt::add(std::vector<PathStep> steps, bool filled) {
    Figure f;
    // An unfilled figure leaves the current fill in place for the figures after it.
    if (filled) f.fill = currentFill;
    f.stroke = currentStroke;
    f.evenOdd = currentEvenOdd;
    f.steps = std::move(steps);
    drawn.push_back(std::move(f));
    return *this;
}

ShapeArt& ShapeArt::path(std::string_view svgPathData) { return add(SvgPath::parse(svgPathData)); }

ShapeArt& ShapeArt::path(std::vector<PathStep> steps) { return add(std::move(steps)); }

ShapeArt& ShapeArt::rect(double x, double y, double w, double h) {
    return add({{K::MoveTo, 0, 0, 0, 0, x, y},
                {K::LineTo, 0, 0, 0, 0, x + w, y},
                {K::LineTo, 0, 0, 0, 0, x + w, y + h},
                {K::LineTo, 0, 0, 0, 0, x, y + h},
                {K::Close}});
}

ShapeArt& ShapeArt::roundRect(double x, double y, double w, double h, double radius) {
    // Half the shorter side is the limit, since larger corners would overlap: a 40 by 10 box with
    // radius 8 gets 5. A negative radius becomes 0 and draws a plain rectangle.
    const double r = std::clamp(radius, 0.0, std::min(std::fabs(w), std::fabs(h)) / 2);
    if (r == 0) return rect(x, y, w, h);
    std::vector<PathStep> s;
    s.push_back({K::MoveTo, 0, 0, 0, 0, x + r, y});
    s.push_back({K::LineTo, 0, 0, 0, 0, x + w - r, y});
    // The corners follow the outline clockwise from the top edge, hence the order 3, 0, 1, 2; each
    // starts where the line before it ended.
    quarter(s, x + w - r, y + r, r, r, 3);
    s.push_back({K::LineTo, 0, 0, 0, 0, x + w, y + h - r});
    quarter(s, x + w - r, y + h - r, r, r, 0);
    s.push_back({K::LineTo, 0, 0, 0, 0, x + r, y + h});
    quarter(s, x + r, y + h - r, r, r, 1);
    s.push_back({K::LineTo, 0, 0, 0, 0, x, y + r});
    quarter(s, x + r, y + r, r, r, 2);
    s.push_back({K::Close});
    return add(std::move(s));
}

ShapeArt& ShapeArt::circle(double cx, double cy, double radius) { return ellipse(cx, cy, radius, radius); }

ShapeArt& ShapeArt::ellipse(double cx, double cy, double rx, double ry) {
    std::vector<PathStep> s;
    s.push_back({K::MoveTo, 0, 0, 0, 0, cx + rx, cy});
    // Starting at the rightmost point matches quadrant 0, and the fourth quarter ends there again.
    for (int q = 0; q < 4; ++q) quarter(s, cx, cy, rx, ry, q);
    s.push_back({K::Close});
    return add(std::move(s));
}

ShapeArt& ShapeArt::polygon(std::initializer_list<runtime::geom::Point> points) {
    std::vector<PathStep> s;
    // The step list is empty just for the first point, which makes that one the move. With no
    // points the figure is added without steps.
    for (const auto& p : points) s.push_back({s.empty() ? K::MoveTo : K::LineTo, 0, 0, 0, 0, p.x, p.y});
    if (!s.empty()) s.push_back({K::Close});
    return add(std::move(s));
}

ShapeArt& ShapeArt::polyline(std::initializer_list<runtime::geom::Point> points) {
    std::vector<PathStep> s;
    for (const auto& p : points) s.push_back({s.empty() ? K::MoveTo : K::LineTo, 0, 0, 0, 0, p.x, p.y});
    return add(std::move(s), false);
}

}  // namespace art
