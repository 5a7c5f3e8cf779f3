#pragma once

#include <vector>

#include "art/SvgPath.h"
#include "runtime/geom/Point.h"

namespace art::symbols::face {

// Paths drawn from computed points, so the face generators can build
// outlines from curves they sample themselves. Points keep three decimals,
// as the face art has always been drawn.
class FacePath {
public:
    using Point = runtime::geom::Point;

    FacePath& move(double x, double y);
    FacePath& line(double x, double y);
    FacePath& quad(double cx, double cy, double x, double y);
    FacePath& close();
    // A whole circle as its own sub-path (two half arcs).
    FacePath& circle(double cx, double cy, double r);
    // A polyline through the points, closed when asked.
    FacePath& points(const std::vector<Point>& pts, bool closed);

    const std::vector<PathStep>& steps() const& { return pen.steps(); }
    std::vector<PathStep> steps() && { return std::move(pen).steps(); }
    bool empty() const { return pen.empty(); }

private:
    PathWriter pen{3};
};

}  // namespace art::symbols::face
