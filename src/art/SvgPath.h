#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/geom/Point.h"

namespace art {

// One drawing step of a parsed path, in absolute coordinates. Every SVG path
// command is reduced to these four: horizontal/vertical lines become lines,
// smooth and quadratic curves and elliptical arcs become cubic curves.
struct PathStep {
    enum class Kind { MoveTo, LineTo, CubicTo, Close };
    Kind kind = Kind::MoveTo;
    // MoveTo/LineTo: (x, y) is the point. CubicTo: (c1x, c1y), (c2x, c2y) are
    // the control points and (x, y) the end point. Close: no coordinates.
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0, x = 0, y = 0;

    bool operator==(const PathStep&) const = default;
};

// Raised for path data that cannot be read; the text names the position.
class SvgPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SVG path data ("M 10 20 L 30 40 Z", every command of the SVG 1.1 path
// grammar, absolute and relative) turned into absolute drawing steps.
class SvgPath {
public:
    SvgPath() = delete;

    // Parses `data`; throws SvgPathError for anything malformed (an unknown
    // command, a missing number, a number before the first move).
    static std::vector<PathStep> parse(std::string_view data);
};

// Drawing steps made from computed points, exactly the steps that path data
// written with `decimals` digits after the point would parse to, without
// writing or reading the text: a figure's art is made of tens of thousands
// of such numbers, and the text cost more than the drawing. Throws
// SvgPathError for a point that is not a finite number, or a path that does
// not start with a move.
class PathWriter {
public:
    explicit PathWriter(int decimals) : decimals_(decimals) {}

    PathWriter& move(double x, double y);
    PathWriter& line(double x, double y);
    // Quadratic curve through (cx, cy) to (x, y), as a cubic.
    PathWriter& quad(double cx, double cy, double x, double y);
    PathWriter& cubic(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // Elliptical arc to (x, y), as cubics.
    PathWriter& arc(double rx, double ry, double angleDegrees, bool largeArc, bool sweep, double x, double y);
    PathWriter& close();
    // A polyline through the points as its own sub-path, closed when asked.
    PathWriter& points(const std::vector<runtime::geom::Point>& pts, bool closed);

    void reserve(std::size_t steps) { steps_.reserve(steps); }
    bool empty() const { return steps_.empty(); }
    const std::vector<PathStep>& steps() const& { return steps_; }
    std::vector<PathStep> steps() && { return std::move(steps_); }

private:
    double number(double value) const;
    void requireStart() const;

    int decimals_;
    std::vector<PathStep> steps_;
    double curX_ = 0, curY_ = 0, startX_ = 0, startY_ = 0;
    bool started_ = false;
};

// Path data made by a generator, kept as the drawing steps its text parses
// to (see PathWriter): what the shape kits hand to ShapeArt::path. `a + b`
// draws both, as the two texts joined by a space do.
class PathData {
public:
    PathData() = default;
    explicit PathData(std::vector<PathStep> steps) : steps_(std::move(steps)) {}
    explicit PathData(PathWriter&& pen) : steps_(std::move(pen).steps()) {}

    const std::vector<PathStep>& steps() const& { return steps_; }
    std::vector<PathStep> steps() && { return std::move(steps_); }
    bool empty() const { return steps_.empty(); }

    PathData& operator+=(const PathData& more) {
        steps_.insert(steps_.end(), more.steps_.begin(), more.steps_.end());
        return *this;
    }
    friend PathData operator+(PathData a, const PathData& b) { return std::move(a += b); }

private:
    std::vector<PathStep> steps_;
};

// The value that `value` written with `decimals` digits after the point
// reads back as, as a path coordinate (so "-0.00" is 0).
double pathNumber(double value, int decimals);

// Appends `value` with `decimals` digits after the point, exactly as "%.*f"
// writes it, for path data built from computed points: a figure's art writes
// tens of thousands of numbers, and printf costs many times more.
void appendPathNumber(std::string& out, double value, int decimals);

}  // namespace art
