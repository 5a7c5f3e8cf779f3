#pragma once

#include <cstdint>
#include <vector>

#include "art/ShapeArt.h"
#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// What an outer garment's title says of its make: the collar, the closure,
// the pockets, the trims and the length that set it apart from the others
// of its cut.
enum class JacketKind {
    Plain,
    Tailored,  // notched lapels, two buttons, flap pockets and a pocket square
    Relaxed,   // linen: lapels closed on one button, patch pockets, sleeves pushed up
    Scout,     // a field jacket: four flap pockets and shoulder straps, long
    Chore,     // a work jacket: big patch pockets, buttoned
    Trucker,   // short, chest flap pockets, seams down to a buttoned waistband
    Biker,     // an asymmetric zip, a wide lapel and a belted hem
    Zip,       // zipped edges, slanted zip pockets, a ribbed hem
    Coach,     // snaps down the front and a drawstring hem
    Varsity,   // contrast sleeves, snaps, a striped rib hem and a letter
    Satin,     // a smooth shawl collar and a sheen
    Sunset,    // bands of deepening colour round the hem
    Chevron,   // two chevrons across the chest
    Festival,  // cropped, trimmed with flowers down the fronts
    Spooky,    // a hem cut in points
    Collared,  // a round lace-edged collar and a row of pearl buttons
    Neon,      // short, piped round its edges and cuffs in a glowing colour
    // Coats and parkas.
    Pea,       // a sailor's coat: double-breasted, gold buttons
    Boxy,      // straight and wide, bellows pockets, a drawstring waist
    Badges,    // a rocker's parka: pin badges on the chest
    Toggles,   // toggles on cords down the front
    Office,    // lapels closed on one button, a breast pocket and flap pockets
    // Waistcoats and vests.
    Fringe,    // suede: a fringe along the hem
    Watch,     // retro: a pointed hem and a watch chain
    Laced,     // witchy: laced down the front, the hem in points
    Sherpa,    // tundra: fleece along the opening
    Piping,    // trim: contrast piping round the opening and the hem
    Layered,   // a second layer showing below the hem
    Utility,   // urban: flap pockets all over
    Snap,      // western: pointed snap pockets on the chest
    // Blazers.
    Fitted,    // closed on two buttons, darts down to the hem
    Peak,      // peaked lapels and big buttons
    Safari,    // four bellows pockets and a belt
    // Cardigans.
    Pleats,    // pleated below the waist
    Hearts,    // hearts knitted on the fronts
    Cable,     // chunky cable knit down the fronts
    // Boleros and shrugs, told mostly by their sleeves.
    Studs,     // a rocker's studs on the shoulders and down the fronts
    Rolled,    // sleeves pushed up to the elbow
    Ribbed,    // ribbed cuffs
    Contrast,  // sleeves in the second colour
    Patch,     // a round badge on the sleeve
    // Hoodies.
    Nordic,    // a knitted band of peaks across the chest
    Royal,     // gold piping down the zip and a crown on the chest
    Sheen,     // a silk hoodie's sheen
};

// Where a jacket's front marks go: its outline, its top, hem and waist
// lines, and the half width of its opening (0 when done up).
struct JacketFront {
    Outline body;
    double top = 0, hem = 0, waist = 0, gap = 0;
    double neckHalfWidth = 0, neckDepth = 0;  // a V neck's half width at the top and its depth

    // A point on the V neck's edge on the side (-1 left, 1 right), t of the way down.
    Point onV(double side, double t) const {
        return {side * neckHalfWidth * (1 - t), top + 0.6 + neckDepth * t};
    }
};

// The drawing of each make of jacket: its closure, pockets and trims, and
// the parts of it that take the second colour.
class JacketMarks {
public:
    JacketMarks() = delete;

    // The marks that make each kind of jacket: its closure, its pockets and
    // its trims, drawn over its colours.
    static void draw(ShapeArt& a, JacketKind kind, const JacketFront& f);
    // Contrast piping round a V neck and along the hem, as a layer of the piece.
    static void addPiping(PieceArt& art, const JacketFront& f);
    // Glowing piping down an open front's edges and along the hem, in the
    // second colour where the item offers one.
    static void addNeonPiping(PieceArt& art, const JacketFront& f);
    // The neon tube along each cord, in the tone's colour.
    static void glow(ShapeArt& a, const Tone& t, const std::vector<std::vector<Point>>& cords);
    static constexpr std::uint32_t NEON = 0x38F2C8;  // the tube's colour where the item offers no second one
    // Fleece or fur trim as one fluffy edge through the points.
    static void fleece(ShapeArt& a, const std::vector<Point>& tufts, double radius);

    // Regions of the front that take the second colour.
    static std::vector<Outline> satinCollar(double top, double waist);
    static std::vector<Outline> patchPockets(JacketKind kind, double hem);
    static std::vector<Outline> scoutFlaps(double hem);
    static Outline bikerLapel();
    // A round collar's two halves either side of the opening.
    static std::vector<Outline> roundCollar(const JacketFront& f);
};

}  // namespace art::symbols::clothing_body
