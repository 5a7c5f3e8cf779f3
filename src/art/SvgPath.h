#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// Appends `value` with `decimals` digits after the point, exactly as "%.*f"
// writes it, for path data built from computed points: a figure's art writes
// tens of thousands of numbers, and printf costs many times more.
void appendPathNumber(std::string& out, double value, int decimals);

}  // namespace art
