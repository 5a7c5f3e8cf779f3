#pragma once

#include <string>
#include <vector>

#include "runtime/geom/Point.h"

namespace art::symbols::face {

// SVG path data written from computed points, so the face generators can
// build outlines from curves they sample themselves.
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

    const std::string& str() const { return text; }
    bool empty() const { return text.empty(); }

private:
    void add(char command, std::initializer_list<double> values);
    std::string text;
};

}  // namespace art::symbols::face
