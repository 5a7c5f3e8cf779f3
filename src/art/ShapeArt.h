#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "art/Palette.h"
#include "art/SvgPath.h"
#include "runtime/geom/Point.h"

namespace art {

// Vector art of one shape, written like a drawing: choose a fill and an
// outline, then draw figures with them. Each figure keeps the fill and outline
// that were current when it was drawn, so
//
//   art.fill(Palette::SUN).outline().circle(0, 0, 20)
//      .noOutline().fill(Palette::WHITE, 0.6).ellipse(-6, -8, 6, 4);
//
// draws an outlined sun disc with a soft highlight on top of it. Figures are
// painted in the order drawn; each figure is filled first, then outlined, with
// round joins and caps. Coordinates are design units of the symbol.
class ShapeArt {
public:
    struct Paint {
        std::uint32_t color = 0;  // 0xRRGGBB
        double alpha = 1;
        bool operator==(const Paint&) const = default;
    };
    struct Stroke {
        std::uint32_t color = Palette::INK;
        double width = Palette::OUTLINE;
        double alpha = 1;
        bool operator==(const Stroke&) const = default;
    };
    struct Figure {
        std::optional<Paint> fill;
        std::optional<Stroke> stroke;
        std::vector<PathStep> steps;
        // Even-odd filling: holes drawn inside a figure stay open.
        bool evenOdd = false;
    };

    // Paint and outline for the figures drawn next.
    ShapeArt& fill(std::uint32_t color, double alpha = 1);
    ShapeArt& noFill();
    // The house outline: INK, OUTLINE wide, unless told otherwise.
    ShapeArt& outline(double width = Palette::OUTLINE, std::uint32_t color = Palette::INK, double alpha = 1);
    ShapeArt& noOutline();
    // Figures drawn next fill with the even-odd rule (for rings, cut-outs).
    ShapeArt& evenOdd(bool on = true);

    // Figures.
    ShapeArt& path(std::string_view svgPathData);  // throws SvgPathError
    // A figure of drawing steps made by a generator (see PathWriter).
    ShapeArt& path(std::vector<PathStep> steps);
    ShapeArt& path(const PathData& data) { return path(data.steps()); }
    ShapeArt& path(PathData&& data) { return path(std::move(data).steps()); }
    ShapeArt& rect(double x, double y, double width, double height);
    ShapeArt& roundRect(double x, double y, double width, double height, double radius);
    ShapeArt& circle(double cx, double cy, double radius);
    ShapeArt& ellipse(double cx, double cy, double rx, double ry);
    ShapeArt& polygon(std::initializer_list<runtime::geom::Point> points);
    // An open stroke through the points (drawn with the outline only).
    ShapeArt& polyline(std::initializer_list<runtime::geom::Point> points);

    const std::vector<Figure>& figures() const { return drawn; }
    bool empty() const { return drawn.empty(); }

private:
    ShapeArt& add(std::vector<PathStep> steps, bool filled = true);

    std::optional<Paint> currentFill;
    std::optional<Stroke> currentStroke;
    bool currentEvenOdd = false;
    std::vector<Figure> drawn;
};

}  // namespace art
