/*
 * Turns simple shape parameters into SVG path strings and measures what a ShapeArt already holds.
 * Ellipses, arcs, blobs and rounded boxes are sampled into points and joined by poly with straight
 * lines, while heart and a stick of real length write true curve commands. Coordinates go through
 * xy and num, so one number format serves them. No state is kept between calls, and shine is the
 * one helper here that draws on the art itself.
 */
#include "art/symbols/props/PropPen.h"

#include <cmath>
#include <algorithm>

#include "art/SvgPath.h"

namespace art::symbols::props {

namespace {

constexpr double PI = 3.14159265358979323846;

std::string num(double v) {
    std::string text;
    appendPathNumber(text, v, 3);
    return text;
}

std::string xy(double x, double y) { return num(x) + " " + num(y); }

}  // namespace

// The channels are blended and rounded apart: black to white at t = 0.5 gives 127.5, rounded to
// 128, so 0x808080. Keep t within 0 to 1, since a channel pushed past 255 would spill into its
// neighbour. Bits above the lowest 24 are dropped.
std::uint32_t PropPen::mix(std::uint32_t a, std::uint32_t b, double t) {
    auto channel = [&](int shift) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

PropPen::Pt PropPen::turn(Pt p, double degrees) {
    const double r = degrees * PI / 180, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

std::string PropPen::poly(const std::vector<Pt>& points, bool closed) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i) d += (i ? " L" : "M") + xy(points[i].x, points[i].y);
    if (closed) d += " Z";
    return d;
}

std::string PropPen::stick(double x1, double y1, double x2, double y2, double r) {
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // With no length there is no direction to divide by, so the bar becomes a round dot of radius
    // r.
    if (len < 1e-9) return ellipse(x1, y1, r, r, 0);
    // (nx, ny) is the bar's normal, r long. From (0, 0) to (10, 0) with r = 2 it is (0, 2): the
    // path runs along y = 2, round the far end, and back along y = -2. Sweep flag 0 makes both end
    // arcs bulge outwards for this order of points.
    const double nx = -dy / len * r, ny = dx / len * r;
    const std::string R = num(r) + " " + num(r);
    return "M" + xy(x1 + nx, y1 + ny) + " L" + xy(x2 + nx, y2 + ny) + " A" + R + " 0 0 0 " + xy(x2 - nx, y2 - ny) +
           " L" + xy(x1 - nx, y1 - ny) + " A" + R + " 0 0 0 " + xy(x1 + nx, y1 + ny) + " Z";
}

std::string PropPen::box(double cx, double cy, double w, double h, double degrees, double corner) {
    if (corner <= 0) {
        std::vector<Pt> pts;
        for (Pt p : {Pt{-w / 2, -h / 2}, Pt{w / 2, -h / 2}, Pt{w / 2, h / 2}, Pt{-w / 2, h / 2}}) {
            const Pt q = turn(p, degrees);
            pts.push_back({cx + q.x, cy + q.y});
        }
        return poly(pts);
    }
    // Rounded corners: quarter arcs sampled as points.
    std::vector<Pt> pts;
    // Capping at half the shorter side keeps the corner centres from crossing: a 10 by 4 box asked
    // for corner 5 gets 2.
    const double r = std::min(corner, std::min(w, h) / 2);
    const Pt centres[4] = {{w / 2 - r, -h / 2 + r}, {w / 2 - r, h / 2 - r}, {-w / 2 + r, h / 2 - r}, {-w / 2 + r, -h / 2 + r}};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= 4; ++i) {
            // Corner k sweeps from -90 + 90k degrees, so the centres must stay in the order top
            // right, bottom right, bottom left, top left. The straight sides come from joining one
            // corner's last point to the next one's first.
            const double ang = (-90 + 90 * k + 22.5 * i) * PI / 180;
            const Pt q = turn({centres[k].x + r * std::cos(ang), centres[k].y + r * std::sin(ang)}, degrees);
            pts.push_back({cx + q.x, cy + q.y});
        }
    }
    return poly(pts);
}

std::string PropPen::ellipse(double cx, double cy, double rx, double ry, double degrees) {
    std::vector<Pt> pts;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10 * PI / 180;
        const Pt q = turn({rx * std::cos(a), ry * std::sin(a)}, degrees);
        pts.push_back({cx + q.x, cy + q.y});
    }
    return poly(pts);
}

std::string PropPen::star(double cx, double cy, double outer, double inner, int points, double degrees) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, 180 / points degrees apart: 36 for a five-pointed star.
        const double a = (degrees + i * 180.0 / points) * PI / 180;
        const double r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return poly(pts);
}

std::string PropPen::arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    std::vector<Pt> pts;
    // Steps are at most about 8 degrees: a 90 degree sweep gives 12 segments of 7.5. Both ends are
    // sampled exactly.
    const int n = std::max(2, static_cast<int>(std::abs(toDeg - fromDeg) / 8) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / n) * PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return poly(pts, false);
}

std::string PropPen::wedge(double cx, double cy, double r, double fromDeg, double toDeg) {
    // Starting at the centre lets the closing line form the second straight edge.
    std::vector<Pt> pts{{cx, cy}};
    const int n = std::max(2, static_cast<int>(std::abs(toDeg - fromDeg) / 8) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / n) * PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return poly(pts);
}

std::string PropPen::heart(double cx, double cy, double s) {
    const double k = s;
    return "M" + xy(cx, cy + k) + " C" + xy(cx - 1.6 * k, cy - 0.1 * k) + " " + xy(cx - 0.9 * k, cy - 1.2 * k) + " " +
           xy(cx, cy - 0.45 * k) + " C" + xy(cx + 0.9 * k, cy - 1.2 * k) + " " + xy(cx + 1.6 * k, cy - 0.1 * k) +
           " " + xy(cx, cy + k) + " Z";
}

std::string PropPen::blob(double cx, double cy, double rx, double ry, int bumps, double depth) {
    std::vector<Pt> pts;
    const int n = bumps * 8;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * i / n;
        // Taking the absolute value at half the angle gives one lobe per bump. The creases between
        // lobes lie on the base ellipse and the crests reach 1 + depth times its radii.
        const double k = 1 + depth * std::abs(std::sin(bumps * a / 2));
        pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    return poly(pts);
}

PropPen::Box PropPen::bounds(const ShapeArt& a) {
    // The box starts inside out so that the first point taken sets all four sides.
    Box b{1e9, 1e9, -1e9, -1e9};
    auto take = [&](double x, double y) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    };
    for (const auto& f : a.figures()) {
        for (const auto& s : f.steps) {
            if (s.kind == PathStep::Kind::Close) continue;
            if (s.kind == PathStep::Kind::CubicTo) take(s.c1x, s.c1y), take(s.c2x, s.c2y);
            take(s.x, s.y);
        }
    }
    // Still inside out means nothing was taken, so an empty drawing answers the zero box.
    if (b.left > b.right) return {};
    return b;
}

void PropPen::shine(ShapeArt& a, double cx, double cy, double rx, double ry) {
    a.noOutline().fill(Palette::WHITE, 0.55).ellipse(cx, cy, rx, ry);
}

}  // namespace art::symbols::props
