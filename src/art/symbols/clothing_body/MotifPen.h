#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "art/Palette.h"
#include "art/ShapeArt.h"
#include "runtime/geom/Point.h"

namespace art::symbols::clothing_body {

// What a decal motif draws with: the figures of ShapeArt in the motif's own
// 20-unit box, carried into the box the pen was made for (a medallion draws
// its motif smaller, inside its rim), and colours named as the motif's
// natural colours. A tinted pen turns each natural colour into the tint tone
// of its lightness (light colours the flat base, middle ones the shade, dark
// ones the deep shade, near-black ink stays ink), so a tinted motif keeps its
// drawing and takes the chosen colour exactly.
class MotifPen {
public:
    using Points = std::vector<runtime::geom::Point>;

    // Line widths in box units.
    static constexpr double LINE = 1.3;   // round a filled figure
    static constexpr double THIN = 0.9;   // inner details

    MotifPen(ShapeArt& art, bool tinted, double scale = 1, double dx = 0, double dy = 0);

    // A pen drawing into the box of `size` units centred on (x, y) of this one.
    MotifPen inset(double x, double y, double size) const;
    bool tinted() const { return tinting; }
    std::uint32_t tone(std::uint32_t natural) const;

    // Paint for the figures drawn next.
    MotifPen& fill(std::uint32_t natural, double line = LINE);  // filled, inked round
    MotifPen& flat(std::uint32_t natural, double alpha = 1);    // filled, no outline
    MotifPen& ink();                                             // solid ink, no outline
    MotifPen& stroke(double width = THIN, std::uint32_t natural = Palette::INK);  // a line, no fill
    MotifPen& glint();                                           // the soft white highlight
    MotifPen& evenOdd(bool on = true);                           // holes drawn inside a figure stay open

    // Figures.
    MotifPen& circle(double x, double y, double r);
    MotifPen& ellipse(double x, double y, double rx, double ry);
    MotifPen& rect(double x, double y, double w, double h);
    MotifPen& roundRect(double x, double y, double w, double h, double r);
    MotifPen& poly(const Points& points);
    MotifPen& line(const Points& points);    // open
    MotifPen& smooth(const Points& controls);  // a closed smooth curve through the points
    MotifPen& path(std::string_view svg);
    // An ellipse turned by `degrees` (clockwise on screen).
    MotifPen& oval(double x, double y, double rx, double ry, double degrees);
    // A disc with a round hole (even-odd), as a donut or a ring.
    MotifPen& ring(double x, double y, double outer, double inner);
    // A star of `points` tips between radii `outer` and `inner`, one tip up.
    MotifPen& star(double x, double y, double outer, double inner, int points = 5, double degrees = 0);

private:
    runtime::geom::Point at(double x, double y) const { return {dx + k * x, dy + k * y}; }
    Points moved(const Points& points) const;

    ShapeArt& a;
    bool tinting;
    double k, dx, dy;
};

// Natural colours of the motifs, beside the palette's accents.
namespace motif {
constexpr std::uint32_t INK = Palette::INK;
constexpr std::uint32_t WHITE = Palette::WHITE;
constexpr std::uint32_t CREAM = 0xFFF1D6;
constexpr std::uint32_t RED = 0xE5483E;
constexpr std::uint32_t RED_DEEP = 0xB12F2A;
constexpr std::uint32_t ORANGE = 0xF59231;
constexpr std::uint32_t YELLOW = Palette::SUN;
constexpr std::uint32_t GOLDEN = Palette::SUN_DEEP;
constexpr std::uint32_t GREEN = Palette::GRASS;
constexpr std::uint32_t GREEN_DEEP = Palette::GRASS_DEEP;
constexpr std::uint32_t BLUE = Palette::SKY;
constexpr std::uint32_t BLUE_DEEP = Palette::SKY_DEEP;
constexpr std::uint32_t NAVY = 0x2F4A7E;
constexpr std::uint32_t PURPLE = Palette::GRAPE;
constexpr std::uint32_t PURPLE_DEEP = Palette::GRAPE_DEEP;
constexpr std::uint32_t PINK = Palette::BUBBLEGUM;
constexpr std::uint32_t PINK_DEEP = Palette::BUBBLEGUM_DEEP;
constexpr std::uint32_t TEAL = Palette::TEAL;
constexpr std::uint32_t TAN = 0xE0AE72;
constexpr std::uint32_t BROWN = 0xA0663A;
constexpr std::uint32_t BROWN_DEEP = 0x6B4226;
constexpr std::uint32_t GREY = 0xBDBCC8;
constexpr std::uint32_t GREY_DEEP = 0x77758A;
constexpr std::uint32_t CHARCOAL = 0x45414F;
}  // namespace motif

}  // namespace art::symbols::clothing_body
