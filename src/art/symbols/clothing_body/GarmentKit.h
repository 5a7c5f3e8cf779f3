#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/ShapeArt.h"
#include "art/symbols/clothing_body/ClothingBodyRow.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art {
class SymbolBuilder;
}

namespace art::symbols::clothing_body {

using rig::Outline;
using runtime::geom::Point;

// The colours a layer is drawn in: the neutral tint tones for a tinted
// layer, or a fixed colour with its shades.
struct Tone {
    std::uint32_t base = 0, shade = 0, deep = 0;
    static Tone neutral();
    static Tone of(std::uint32_t color);
};

// How one item looks, from its title words first and a hash of its tag
// second: the surface pattern, fixed colours for items that do not tint,
// and a variant number that picks the cut among siblings.
struct GarmentStyle {
    enum class Pattern { Plain, Stripes, Pinstripes, Checks, Dots, Emblem, Block, Argyle, TieDye };
    Pattern pattern = Pattern::Plain;
    std::uint32_t main = 0, second = 0, accent = 0;
    std::uint32_t hash = 0;
    int emblem = 0;  // which emblem shape, for Pattern::Emblem
    bool fromWords = false;  // the pattern was named by the title, not picked by the hash
    std::string words;  // the title, lower case, padded with spaces
    std::string motif;  // the picture the title names ("egg hunt"), or empty

    // True when the title holds the word (or words) as a whole.
    bool says(std::string_view word) const;
    bool saysAny(std::initializer_list<std::string_view> words) const;
    int variant(int count) const { return static_cast<int>(hash % static_cast<std::uint32_t>(count)); }
    // The art's number among the art names of its kind (ClothingBodyRow::look).
    int look = 0;
    // Detail `k` of the art: digit k of its number written in the given
    // radices, the first varying fastest. Art names of one kind numbered
    // below the radices' product take different combinations.
    int detail(std::initializer_list<int> radices, std::size_t k) const;

    static GarmentStyle of(const ClothingBodyRow& row);
    static std::uint32_t hashOf(std::string_view text);
};

// One frame of a piece: the silhouettes that the outline goes round, the
// colour layers (a tint slot each, or fixed colours) and thin details on top.
struct PieceArt {
    using Draw = std::function<void(ShapeArt&, const Tone&)>;
    struct Layer {
        int slot = 1;
        std::uint32_t color = 0;  // used when the row does not tint the slot
        Draw draw;
    };
    std::vector<Outline> silhouettes;
    std::vector<Layer> layers;
    std::function<void(ShapeArt&)> details;
    double line = rig::BodyTemplate::SKIN_OUTLINE;  // outline width round the piece
    // Tinted slots this piece leaves to the garment's other pieces (a
    // sleeve leaves the pocket to the body): `emit` adds no trim for them.
    std::vector<int> elsewhere;

    // Shorthand: a layer that fills the outline in its tone, with shading.
    void fillLayer(int slot, std::uint32_t color, const Outline& outline, bool shaded = true);
    // Shorthand: a flat layer in its tone's base over a region of the piece
    // (a band, a panel, a patch), which adds nothing to the outline.
    void solidLayer(int slot, std::uint32_t color, const Outline& region);
};

// Geometry and emission shared by every garment drawing.
class GarmentKit {
public:
    GarmentKit() = delete;

    static constexpr double LINE = rig::BodyTemplate::SKIN_OUTLINE;
    // A belt worn on pants sits across the hips, on this line, this deep.
    static constexpr double BELT_LINE = -1.4;
    static constexpr double BELT_HALF_HEIGHT = 2.0;
    // Tops cut to end at the hip stop here, so that with their outline
    // they leave a worn belt in view below them.
    static constexpr double HIP_HEM = -4.8;
    // The chin hides the middle of the chest above this line (the shoulders
    // show higher up), so what must be seen on the front goes below it.
    static constexpr double CHIN_Y = -29;

    // Left and right crossings of a closed outline with a horizontal line;
    // false when the line misses it.
    static bool span(const Outline& outline, double y, double& left, double& right);
    // The torso of the gender (0: wide enough for both) offset outward,
    // from the shoulders down to `hemY`; `flare` widens it below `flareFrom`
    // (dresses, tunics, capes); `neckDepth` dips the neckline (V or scoop
    // when `vNeck`).
    struct TorsoCut {
        double offset = 1.2;
        double hemY = 3;
        double flare = 0;
        double flareFrom = 0;
        double neckHalfWidth = 6;
        double neckDepth = 1;
        bool vNeck = false;
        double hemCurve = 0;  // the hem dips this much at the middle
        double strapHalfWidth = 0;  // > 0: sleeveless straps of this half width above the chest
    };
    static Outline torso(char gender, const TorsoCut& cut);
    // Leg coverings from `topY` to `hemY` (below the crotch each leg ends at
    // the hem), for the gender (0: both), offset outward; `flare` widens the hems.
    static Outline legs(char gender, double offset, double topY, double hemY, double flare = 0);
    // A rounded band along a horizontal line across the outline's width at y.
    static Outline bandAcross(const Outline& outline, double y, double halfHeight, double extra = 0.6);
    // Lines the torso and legs of the gender (0: both) reach at y.
    static double waistY(char gender);

    // A limb sleeve cut from a bicep or forearm outline: offset, kept from
    // `fromY` to `toY`, with the end widened by `flare`.
    static Outline sleeve(const Outline& limb, double offset, double fromY, double toY, double flare = 0);

    // Horizontal slice of an outline between two lines.
    static Outline slice(const Outline& outline, double y0, double y1);
    // Vertical slice of an outline between two lines.
    static Outline sliceX(const Outline& outline, double x0, double x1);
    static bool inside(const Outline& outline, const Point& p);
    // The lowest point of an outline on the vertical line at x (its hem there).
    static double lowestAt(const Outline& outline, double x);
    // A row of n white buttons from (x, y0) down to (x, y1).
    static void buttonRow(ShapeArt& art, double x, double y0, double y1, int n);

    static Outline poly(std::initializer_list<Point> points);
    static Outline smooth(std::initializer_list<Point> points, double step = 1.0);
    static Outline ellipse(double cx, double cy, double rx, double ry, int steps = 24);
    static Outline transformed(const Outline& o, double degrees, double dx, double dy);

    // The surface pattern of the style inside an outline, in the tone's
    // shade (stripes, checks, dots, argyle diamonds, a tie-dye spiral, a
    // colour block); Plain
    // and Emblem draw nothing.
    static void pattern(ShapeArt& art, const Outline& region, const GarmentStyle& style, const Tone& tone,
                        double scale = 1);
    // A small emblem (star, heart, bolt, flower, circle badge, diamond,
    // anchor, moon) centred at (x, y), outlined `line` wide.
    static void emblem(ShapeArt& art, int kind, double x, double y, double size, std::uint32_t color, double line = 1.2);

    // Adds the piece to the symbol: the outline under everything, then the
    // layers (tint slots as "color<n>" children with the symbol's frames),
    // then the details. A slot the row tints that the drawing left out gets
    // the style's pattern in that slot, so every tinted slot shows.
    static void emit(SymbolBuilder& s, const ClothingBodyRow& row, const GarmentStyle& style, int frames,
                     const std::function<PieceArt(int frame)>& frameArt);
};

}  // namespace art::symbols::clothing_body
