#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bggen {

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

// Blends two colours: t = 0 gives a, t = 1 gives b.
Colour mix(Colour a, Colour b, double t);

// A square SVG drawing in the house style: flat fills, dark rounded outlines.
// Coordinates are in a 400 by 400 box, y down; the picture itself is
// ARTWORK_SIZE units square, the size every background is placed and
// zoomed as.
class Canvas {
public:
    static constexpr double SIZE = 400;
    static constexpr double ARTWORK_SIZE = 360;

    Canvas();

    // Outline width for the figures drawn next (0: no outline).
    Canvas& outline(double width);
    Canvas& alpha(double opacity);

    void rect(double x, double y, double w, double h, Colour fill, double radius = 0);
    void circle(double cx, double cy, double r, Colour fill);
    void ellipse(double cx, double cy, double rx, double ry, Colour fill);
    void polygon(const std::vector<std::pair<double, double>>& points, Colour fill);
    void path(const std::string& d, Colour fill);
    // An open stroke (outline colour unless given).
    void line(double x1, double y1, double x2, double y2, double width, Colour colour);
    void polyline(const std::vector<std::pair<double, double>>& points, double width, Colour colour);
    // Overlapping circles drawn as one outlined shape (clouds, bushes, canopies).
    void blob(const std::vector<std::pair<std::pair<double, double>, double>>& circles, Colour fill);

    void beginGroup(const std::string& transform);
    void endGroup();

    std::string svg() const;

private:
    std::string style(Colour fill) const;
    std::ostringstream body;
    double stroke = 4;
    double opacity = 1;
};

std::string hex(Colour c);
std::string num(double v);

}  // namespace bggen
