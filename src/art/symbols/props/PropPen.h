#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "art/ShapeArt.h"
#include "runtime/geom/Point.h"

namespace art::symbols::props {

// Drawing helpers shared by the prop drawings: shapes the builder lacks
// (sticks with round ends, turned boxes, stars, arcs) as SVG path data, the
// line widths of props and the colour mixes their materials are made from.
class PropPen {
public:
    using Pt = runtime::geom::Point;

    PropPen() = delete;

    // Props are drawn at the figure's scale, where the skins have a 2.2 line.
    static constexpr double LINE = 2.0;
    static constexpr double DETAIL = 1.2;

    // A colour between a and b (t = 0 gives a, 1 gives b), for the materials
    // the shared palette has no pair for (wood, metal, bread).
    static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

    static std::string poly(const std::vector<Pt>& points, bool closed = true);
    // A bar from (x1, y1) to (x2, y2), r wide on each side, with round ends.
    static std::string stick(double x1, double y1, double x2, double y2, double r);
    // A w by h box centred on (cx, cy), turned by `degrees` about its centre.
    static std::string box(double cx, double cy, double w, double h, double degrees, double corner = 0);
    static std::string ellipse(double cx, double cy, double rx, double ry, double degrees);
    // An n-pointed star.
    static std::string star(double cx, double cy, double outer, double inner, int points, double degrees = -90);
    // An open arc of a circle from one angle to another (degrees, clockwise).
    static std::string arc(double cx, double cy, double r, double fromDeg, double toDeg);
    // A closed pie slice.
    static std::string wedge(double cx, double cy, double r, double fromDeg, double toDeg);
    // A heart whose point is at (cx, cy + s).
    static std::string heart(double cx, double cy, double s);
    // A wavy closed blob around (cx, cy), n bumps.
    static std::string blob(double cx, double cy, double rx, double ry, int bumps, double depth);
    // Turns a point about the origin (degrees, clockwise on screen).
    static Pt turn(Pt p, double degrees);

    // The box round everything drawn so far (control points included).
    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
        Pt centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    };
    static Box bounds(const ShapeArt& a);

    // The soft house highlight of a shape, near its top left.
    static void shine(ShapeArt& a, double cx, double cy, double rx, double ry);
};

}  // namespace art::symbols::props
