#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/ShapeArt.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadwearRow.h"
#include "runtime/geom/Point.h"

namespace art::symbols::clothing_head {

using runtime::geom::Point;
using Points = std::vector<Point>;

// Shared drawing aids of the head-group generator: the head's shape in
// head-holder coordinates (taken from the rig's body template), word tests on
// names and titles, stable hashes, and painting in tint tones or fixed colours.
class HeadKit {
public:
    HeadKit() = delete;

    // The three tones of one colour: the flat base, its shade and deep shade.
    struct Tone {
        std::uint32_t base, shade, deep;
    };
    static Tone neutral();  // the tint tones: white and greys
    static Tone toneOf(std::uint32_t color);

    // --- the head ---
    static Point centre();           // cranium centre
    static double radiusX();         // cranium half width
    static double radiusY();         // cranium half height
    // A point on the cranium's ellipse grown by `extra` units, at `degrees`
    // (screen angles: 180 is the face side, 270 the top, 360 the back).
    static Point around(double degrees, double extra);
    static Point leftEye();          // centre of the eye nearer the viewer's left
    static Point rightEye();
    static Point mouth();            // mouth centre
    static Point ear();
    static double brimY();
    static double hairlineY();

    // --- paths ---
    // A smooth closed curve through the points, as path data.
    static PathData smooth(const Points& points, double step = 1.2);
    // A closed polygon through the points (throws SvgPathError for none).
    static PathData polygon(const Points& points);
    // An open polyline.
    static PathData polyline(const Points& points);
    // The cranium outline grown by `extra`, as a path; cut to the part above
    // (or below) the line y = cut, tilted by `tilt` degrees about the head centre.
    static PathData craniumAbove(double extra, double cutY, double tilt = 0);
    static Points craniumAbovePoints(double extra, double cutY, double tilt = 0);
    static Points above(const Points& outline, double cutY);
    // The part above a line through (head centre x, cutY) turned by `tilt` degrees.
    static Points aboveTilted(const Points& outline, double cutY, double tilt);
    static Points below(const Points& outline, double cutY);
    static Points smoothPoints(const Points& controls, double step = 1.2);
    // True when the point lies inside the closed outline (even-odd).
    static bool inside(const Points& outline, const Point& p);

    // --- words and hashes ---
    // True when one of the words occurs in the text (lower case, as a part).
    static bool has(std::string_view text, std::initializer_list<std::string_view> words);
    static std::uint32_t hash(std::string_view text);
    // A number in [0, 1) from a hash and a salt.
    static double unit(std::uint32_t hash, int salt);
    static int pick(std::uint32_t hash, int salt, int count);
    static std::string lower(std::string_view text);

    // A fixed colour for a slot of an item that has no colour of its own.
    static std::uint32_t paletteColor(std::uint32_t hash, int salt);
    static std::uint32_t darken(std::uint32_t color, double factor);
    static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

    // The colour slots of a part: a tinting item's tinted slots are drawn in
    // the tint tones on their own layers "color1".."color3"; any other slot is
    // painted in its fixed colour on a plain shape.
    class Painter {
    public:
        Painter(SymbolBuilder& builder, const HeadwearRow& row);
        bool tinted(int slot) const;
        Tone tone(int slot) const;
        // Adds the slot's layer: `draw` runs once per frame variant with the
        // frame it draws for (0 means every frame).
        void layer(int slot, const std::function<void(ShapeArt&, const Tone&)>& draw);
        void layerFrames(int slot, int frames, const std::function<int(int)>& variantOf,
                         const std::function<void(ShapeArt&, const Tone&, int variant)>& draw);

        // Adds a small trim for every slot the item tints that no layer has
        // drawn yet, so each tinted slot has its layer whatever the cut.
        void finish(int frames, const std::function<void(ShapeArt&, const Tone&, int slot)>& trim);

    private:
        SymbolBuilder& s;
        const HeadwearRow& row;
        std::uint32_t seed;
        bool drawn[5] = {};
    };
};

}  // namespace art::symbols::clothing_head
