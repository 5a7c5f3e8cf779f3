/*
 * Draws what is worn on the face, from glasses, goggles, patches and masks to noses and paint, and
 * the part of it that shows behind the head. draw turns the row's title into a Design through a
 * first-match table and hands it to the function for its kind. That function collects part
 * painters in a Layers object, while Colours decides which tint slot or own colour a part gets;
 * the collected parts reach the builder only when emit runs. Painters rebuild their geometry from
 * the eye positions for the Fit they are given, so worn and raised variants share one code path.
 * Coordinates are the head's, with y growing downward.
 */
#include "art/symbols/clothing_head/FaceAccessoryArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HeadKit.h"
#include "art/symbols/face/EyeArt.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;
using Tone = HeadKit::Tone;
using rig::BodyTemplate;
constexpr double PI = std::numbers::pi;

// The eye centres, where the face art draws each eye about the shared anchor.
Point eyeL() { return BodyTemplate::headPoints().eyeCentre + Point{face::EyeArt::PAIR_SHIFT - face::EyeArt::HALF_SPACING, 0}; }
Point eyeR() { return BodyTemplate::headPoints().eyeCentre + Point{face::EyeArt::PAIR_SHIFT + face::EyeArt::HALF_SPACING, 0}; }
// The far lens is drawn a little narrower: it turns away in the three-quarter view.
constexpr double FAR = 0.94;

// The colours of parts a row does not tint: the materials of frames, lenses
// and trims, chosen to read on every skin tone.
constexpr std::uint32_t FRAME_BLACK = 0x2F2A38, GOLD = 0xD9A93E, SILVER = 0xBFC6D2, BRASS = 0xC79A3C;
constexpr std::uint32_t GLASS = 0xDDF2FB, SMOKE = 0x2F3542, MIRROR_GOLD = 0xF0A640, MIRROR_ICE = 0x7CC6F2;
constexpr std::uint32_t ROSE = 0xF49A6C, SUNNY = 0xFFD34D, AMBER = 0xF2A23A, LENS_SKY = 0x7EC8F0;
constexpr std::uint32_t TORTOISE_DARK = 0x4E2A14, CAMO_DARK = 0x3F5A2A, CAMO_BROWN = 0x7A5A34;
constexpr std::uint32_t LEATHER = 0x8A5630, STRAP_BROWN = 0x5E3A22, PATCH_BLACK = 0x2B2630;
constexpr std::uint32_t PAINT_NAVY = 0x23407A, PAINT_RED = 0xD9423F, PAINT_GOLD = 0xF2BF2E;
constexpr std::uint32_t FEATHER_TEAL = 0x2EB5A5, FEATHER_PINK = 0xF06EA0, BAT_PURPLE = 0x5B3C8F, CLOWN_RED = 0xE5312E;
constexpr std::uint32_t PETAL_PINK = 0xF27FA8, LEAF_GREEN = 0x4E9A3A, PUMPKIN = 0xF08A24, PUPPY_BROWN = 0x8A5A3A;

// --- what each accessory is -----------------------------------------------

enum class Kind { Glasses, Band, Goggles, Monocle, Patch, Mask, Nose, StripePaint, CheekPaint, FacePaint };
// Lens outlines, drawn for the near lens with its outer side to the left.
enum class Lens { Round, Oval, Narrow, Rect, Wayfarer, Square, CatEye, Teardrop, Navigator, Hexagon, Star, Panto, Gem,
                  Swim, Ski, Shield, Wrap, Visor, Safety };
// Full, Browline and Padded set the glass in by half the rim's width. TopOnly and Rimless let it
// fill the outline and give it a thin ink edge instead.
enum class Rim { Full, Browline, TopOnly, Rimless, Padded };
enum class Glass { Clear, Smoke, Mirror, Gradient, Tinted, Sunset, MirrorBall, Facets };
enum class Bridge { Arch, Bar, Double, Brow, Keyhole, Cord, None };
enum class Extra { None, Rhinestones, Gems, Flower, Hearts, Suns, BridgeSun, Pumpkins, Daisy, Led, SideShields, Sparkles,
                   Pads, Spikes, Flag, Chain };
enum class Pattern { None, Tortoise, Camo };
enum class Cups { None, Separate, Joined };
enum class Patch { Pirate, Leopard, Heart, Velvet };
enum class Mask { Masquerade, Studded, Bat };
enum class Paint { Mime, Puppy };

// The parts a colour slot can take: each slot of `slots` paints one part
// when the row tints it; a part whose slot the row leaves alone takes its
// own colour, except arms and straps, which follow the frame (or the cups).
enum class Part { None, Frame, Lens, Arms, Strap, Cup, Pattern, Extra, Accent };

// One accessory's whole look as plain data. The table sets fields by designated initialisers,
// which C++ requires in declaration order, so moving a field here can stop entries from compiling.
// Whatever an entry leaves out keeps the default below: an empty one is round black glasses with
// clear lenses.
struct Design {
    Kind kind = Kind::Glasses;
    Lens lens = Lens::Round;
    Rim rims = Rim::Full;
    Glass glass = Glass::Clear;
    Bridge bridge = Bridge::Arch;
    Extra extra = Extra::None;
    Pattern pattern = Pattern::None;
    Cups cups = Cups::None;
    bool strap = false;         // goggles: a band round the head instead of temples
    // Only separate lenses read these two. A Band takes its size from bandOutline and is measured
    // afterwards. They scale outlines drawn on a unit square, and a cut may reach past it, as the
    // cat-eye's outer corner does at 1.42 times w.
    double w = 8.6, h = 7;      // near lens half width and half height
    double rim = 2.4;           // frame width
    double temple = 1.8;        // temple arm width
    double drop = 0;            // sits this much lower on the nose (readers)
    double tilt = 0;            // outer corners raised by this many degrees
    // Index i stands for the row's colour slot i + 1. A shorter list in the table leaves the rest
    // value-initialised, which gives Part::None only because None is the first enumerator.
    std::array<Part, 4> slots{Part::Frame, Part::None, Part::None, Part::None};
    // A lensColor of zero means no choice was made and lensColorOf picks by the glass, so pure
    // black cannot be set here.
    std::uint32_t frame = FRAME_BLACK, lensColor = 0 /* by the glass */, extraColor = Palette::WHITE, accentColor = LEAF_GREEN;
    std::uint32_t patternColor = TORTOISE_DARK, cupColor = LEATHER, strapColor = STRAP_BROWN;
    Patch patch = Patch::Pirate;
    Mask mask = Mask::Masquerade;
    Paint paint = Paint::Mime;
};

using P = Part;

// The looks, by the words of the item's name. The first entry whose words
// all occur in the title wins, so a brand's own cut comes before its kind.
struct Look {
    std::vector<std::string_view> words;
    Design design;
};

// The table is built once, on the first call, and the same vector is returned after that. Order is
// part of its meaning: "sleek" with "drubbin" must stand before "sleek" alone, and "party face
// mask" before "face mask", or the general entry would take the special title first.
const std::vector<Look>& looks() {
    static const std::vector<Look> table = [] {
        std::vector<Look> t;
        const auto add = [&t](std::vector<std::string_view> words, Design d) { t.push_back({std::move(words), d}); };
        // Eyeglasses: clear lenses, the frame's cut tells them apart.
        add({"chunky"}, {.lens = Lens::Wayfarer, .bridge = Bridge::Bar, .w = 9.2, .h = 7, .rim = 3.8, .temple = 2.8});
        add({"sleek", "drubbin"}, {.lens = Lens::Narrow, .rims = Rim::TopOnly, .bridge = Bridge::Bar, .extra = Extra::Hearts,
                                   .w = 9.2, .h = 5, .rim = 3.2, .slots = {P::Frame, P::Extra}, .extraColor = PETAL_PINK});
        add({"sleek"}, {.lens = Lens::Rect, .bridge = Bridge::Bar, .w = 9.4, .h = 4.8, .rim = 1.5, .temple = 1.4, .frame = SILVER});
        add({"party", "spectacles"}, {.lens = Lens::Star, .glass = Glass::Tinted, .bridge = Bridge::Arch, .w = 10.5, .h = 10.5, .rim = 2.4,
                        .slots = {P::Frame, P::Lens}, .lensColor = LENS_SKY});
        // The drop of 3 lowers both lenses by 3 units as worn, and by 3 * 0.7 = 2.1 on the raised
        // frame.
        add({"readers", "pilot"}, {.lens = Lens::Teardrop, .bridge = Bridge::Double, .w = 8.4, .h = 6.4, .rim = 1.5, .temple = 1.5,
                                   .drop = 3, .slots = {P::Frame, P::Lens, P::Arms}, .frame = GOLD});
        add({"readers", "lab"}, {.kind = Kind::Band, .lens = Lens::Safety, .rims = Rim::TopOnly, .extra = Extra::SideShields,
                                 .rim = 3.6, .temple = 2.4});
        add({"classic", "glasses"}, {.lens = Lens::Rect, .bridge = Bridge::Keyhole, .w = 8.8, .h = 6.4, .rim = 2.8, .slots = {P::Frame, P::Arms}});
        add({"groovy"}, {.lens = Lens::Round, .glass = Glass::Tinted, .extra = Extra::Daisy, .w = 10.2, .h = 10, .rim = 2.2,
                         .lensColor = ROSE, .extraColor = Palette::WHITE});
        add({"geometric"}, {.lens = Lens::Hexagon, .glass = Glass::Tinted, .bridge = Bridge::Bar, .w = 9.4, .h = 8, .rim = 2.6,
                            .slots = {P::Frame, P::Lens}, .lensColor = LENS_SKY});
        add({"bloom"}, {.lens = Lens::Round, .extra = Extra::Flower, .w = 8, .h = 7.8, .rim = 2.4, .slots = {P::Frame, P::Extra},
                        .extraColor = PETAL_PINK, .accentColor = SUNNY});
        add({"lumpkit"}, {.lens = Lens::Panto, .bridge = Bridge::Keyhole, .w = 8.2, .h = 8, .rim = 2.8, .temple = 2.2});
        add({"studious"}, {.lens = Lens::Round, .w = 7, .h = 7, .rim = 1.4, .temple = 1.4, .frame = GOLD});
        add({"cat-eye"}, {.lens = Lens::CatEye, .extra = Extra::Rhinestones, .w = 9, .h = 6.6, .rim = 2.8});
        add({"futuristic"}, {.kind = Kind::Band, .lens = Lens::Visor, .glass = Glass::Tinted, .extra = Extra::Led, .rim = 2.4,
                             .slots = {P::Frame, P::Lens, P::Extra}, .lensColor = LENS_SKY, .extraColor = 0xFFE08A});
        add({"pumpkin"}, {.lens = Lens::Narrow, .bridge = Bridge::Bar, .extra = Extra::Pumpkins, .w = 8.8, .h = 5, .rim = 2,
                          .slots = {P::Frame, P::Extra, P::Accent}, .extraColor = PUMPKIN});
        add({"midsummer", "slim"}, {.lens = Lens::Oval, .glass = Glass::Tinted, .bridge = Bridge::Bar, .extra = Extra::Suns,
                                    .w = 9, .h = 5.4, .rim = 2, .slots = {P::Frame, P::Lens, P::Extra}, .lensColor = ROSE,
                                    .extraColor = SUNNY});
        add({"slim"}, {.lens = Lens::Oval, .rims = Rim::Rimless, .bridge = Bridge::Bar, .w = 8.8, .h = 5.6, .temple = 1.6});
        add({"grendle", "glasses"}, {.lens = Lens::Panto, .rims = Rim::Browline, .bridge = Bridge::Bar, .w = 8.8, .h = 6.8,
                                     .rim = 3.8, .slots = {P::Frame, P::Arms}});
        add({"fenwold"}, {.lens = Lens::Square, .pattern = Pattern::Tortoise, .w = 8.6, .h = 7.2, .rim = 3.4, .temple = 2.2,
                          .slots = {P::Frame, P::Pattern, P::Arms}, .frame = 0xB0682C});
        // Sunglasses: dark, mirrored or shaded lenses.
        add({"square aviator"}, {.lens = Lens::Navigator, .glass = Glass::Smoke, .bridge = Bridge::Brow, .w = 9.2, .h = 7.4,
                                 .rim = 1.8, .slots = {P::Frame, P::Lens, P::Arms}, .frame = SILVER});
        add({"tolvane"}, {.lens = Lens::Teardrop, .glass = Glass::Mirror, .bridge = Bridge::Bar, .w = 9, .h = 7.6, .rim = 2.2,
                          .frame = GOLD, .lensColor = MIRROR_GOLD});
        add({"quistor", "pilot"}, {.lens = Lens::Teardrop, .glass = Glass::Gradient, .bridge = Bridge::Bar, .w = 9.2, .h = 7.8,
                                   .rim = 3.2, .temple = 2.4, .slots = {P::Frame, P::Lens}});
        add({"marloft"}, {.lens = Lens::Teardrop, .rims = Rim::Rimless, .glass = Glass::Smoke, .bridge = Bridge::Double,
                          .w = 9.8, .h = 8.2, .temple = 2, .slots = {P::Frame, P::Lens}, .frame = GOLD});
        add({"midsummer", "pilot"}, {.lens = Lens::Teardrop, .glass = Glass::Tinted, .extra = Extra::BridgeSun, .w = 8.8, .h = 7.4,
                                     .rim = 2.4, .lensColor = SUNNY, .extraColor = 0xF28A1E});
        // Shared by rows that tint one, two or three colours: the lens and the
        // small metal parts read well in the neutral tones too.
        add({"pilot sunglasses"}, {.lens = Lens::Teardrop, .glass = Glass::Smoke, .bridge = Bridge::Arch, .extra = Extra::Pads,
                                   .w = 9, .h = 7.6, .rim = 1.8, .slots = {P::Frame, P::Lens, P::Extra}, .frame = GOLD,
                                   .extraColor = SILVER});
        add({"ski sunglasses"}, {.kind = Kind::Band, .lens = Lens::Shield, .rims = Rim::TopOnly, .glass = Glass::Mirror,
                                 .rim = 3.4, .temple = 2.4, .lensColor = MIRROR_ICE});
        add({"wraparound"}, {.kind = Kind::Band, .lens = Lens::Wrap, .rims = Rim::TopOnly, .glass = Glass::Smoke, .rim = 2.4,
                             .temple = 2.6});
        add({"racer sunglasses"}, {.lens = Lens::Oval, .glass = Glass::Smoke, .bridge = Bridge::Bar, .w = 8.8, .h = 5.4, .rim = 2.2,
                                   .temple = 2.6, .tilt = 9});
        add({"disco sunglasses"}, {.lens = Lens::Round, .glass = Glass::MirrorBall, .bridge = Bridge::Bar, .extra = Extra::Gems,
                                   .w = 8.8, .h = 8.6, .rim = 2.6, .slots = {P::Frame, P::Lens, P::Extra}, .lensColor = 0xB9C3D6});
        // Goggles: straps round the head.
        add({"half rim goggles"}, {.kind = Kind::Goggles, .lens = Lens::Swim, .rims = Rim::TopOnly, .glass = Glass::Tinted,
                                   .bridge = Bridge::Cord, .strap = true, .w = 7.8, .h = 5.8, .rim = 3.2,
                                   .slots = {P::Frame, P::Lens}, .lensColor = LENS_SKY});
        add({"crystal"}, {.kind = Kind::Goggles, .lens = Lens::Gem, .glass = Glass::Facets, .bridge = Bridge::Bar,
                          .extra = Extra::Sparkles, .strap = true, .w = 9, .h = 8.4, .rim = 2.6,
                          .slots = {P::Frame, P::Lens, P::Strap, P::Extra}, .lensColor = 0x9FE3F0});
        add({"ski goggles"}, {.kind = Kind::Band, .lens = Lens::Ski, .rims = Rim::Padded, .glass = Glass::Sunset, .strap = true,
                              .rim = 4.4});
        // Slot 1 colours the leather cups and slot 3 the metal rims. If the row leaves slot 4
        // alone, the strap follows the cups and not the rims.
        add({"pilot goggles"}, {.kind = Kind::Goggles, .lens = Lens::Round, .glass = Glass::Tinted, .bridge = Bridge::None,
                                .cups = Cups::Separate, .strap = true, .w = 7, .h = 7, .rim = 2.6,
                                .slots = {P::Cup, P::Lens, P::Frame, P::Strap}, .frame = BRASS, .lensColor = 0x9BD3E8});
        // Only the cups can be tinted, and the strap goes with them through Colours::leader; the
        // rims stay SILVER and the lenses AMBER.
        add({"racer goggles"}, {.kind = Kind::Goggles, .lens = Lens::Round, .glass = Glass::Tinted, .bridge = Bridge::None,
                                .cups = Cups::Joined, .strap = true, .w = 7.2, .h = 7, .rim = 2.2, .slots = {P::Cup},
                                .frame = SILVER, .lensColor = AMBER});
        // Monocles: one lens on the near eye.
        add({"racer monocle"}, {.kind = Kind::Monocle, .glass = Glass::Tinted, .extra = Extra::Flag, .w = 8.4, .h = 8.4, .rim = 3.2,
                                .slots = {P::Frame, P::Lens}, .lensColor = SMOKE});
        // Slot 2 tints only the dark blotches. drawEyewear adds the CAMO_BROWN ones as a separate
        // part without a slot.
        add({"camo monocle"}, {.kind = Kind::Monocle, .extra = Extra::Chain, .pattern = Pattern::Camo, .w = 8.4, .h = 8.4,
                               .rim = 3.8, .slots = {P::Frame, P::Pattern, P::Extra}, .frame = 0x7F8F4A,
                               .extraColor = GOLD, .patternColor = CAMO_DARK});
        add({"punk monocle"}, {.kind = Kind::Monocle, .extra = Extra::Spikes, .w = 8, .h = 8, .rim = 2.6});
        // Eye patches over the near eye.
        add({"safari eye patch"}, {.kind = Kind::Patch, .patch = Patch::Leopard});
        add({"satin eye patch"}, {.kind = Kind::Patch, .slots = {P::Frame, P::Extra}, .extraColor = PETAL_PINK, .patch = Patch::Heart});
        add({"velvet eye patch"}, {.kind = Kind::Patch, .slots = {P::Frame, P::Pattern, P::Extra}, .extraColor = SUNNY,
                                   .patternColor = GOLD, .patch = Patch::Velvet});
        add({"eye patch"}, {.kind = Kind::Patch, .frame = PATCH_BLACK, .patch = Patch::Pirate});
        // Masks round both eyes.
        add({"punk face mask"}, {.kind = Kind::Mask, .frame = FRAME_BLACK, .mask = Mask::Studded});
        add({"party face mask"}, {.kind = Kind::Mask, .frame = 0xD9423F, .mask = Mask::Masquerade});
        add({"face mask"}, {.kind = Kind::Mask, .frame = BAT_PURPLE, .mask = Mask::Bat});
        // Noses and paint.
        add({"nose"}, {.kind = Kind::Nose, .frame = CLOWN_RED});
        // Has to stand before the plain "face paint" entry, whose words also occur in this title.
        add({"striped face paint"}, {.kind = Kind::StripePaint});
        add({"face paint"}, {.kind = Kind::CheekPaint});
        return t;
    }();
    return table;
}

// Rows flagged as makeup are settled before the table is searched, so the same title can give
// FacePaint with the flag and a table entry without it. The Design is returned by value, so
// callers hold no reference into the table.
Design designOf(const HeadwearRow& row) {
    // Face paint proper (it greys the eyes and paints the mouth) comes in
    // two looks: a plain painted face, or a pup's patch, nose and muzzle.
    if (row.makeup) return {.kind = Kind::FacePaint, .paint = K::has(row.title, {"patch", "pup"}) ? Paint::Puppy : Paint::Mime};
    for (const Look& look : looks()) {
        // A phrase such as "pilot sunglasses" is one string and must be found whole, while
        // "quistor" and "pilot" are two strings and may stand apart in the title.
        if (std::all_of(look.words.begin(), look.words.end(), [&](std::string_view w) { return K::has(row.title, {w}); }))
            return look.design;
    }
    // A name the table does not know: plain round glasses.
    return {};
}

// --- outlines ----------------------------------------------------------------

Points ellipsePoints(Point c, double rx, double ry, int n = 32) {
    Points p;
    for (int i = 0; i < n; ++i) {
        // Starts at the right-hand side and, with y growing downward, runs clockwise; the default
        // of 32 points puts them 11.25 degrees apart. The first point is not repeated at the end,
        // since along and upperRun wrap round by index.
        const double a = 2 * PI * i / n;
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

// A polygon with its corners rounded off by `r`.
Points rounded(const Points& v, double r, int steps = 4) {
    Points out;
    // Each corner is replaced by steps + 1 points on a curve, so a rectangle with the default
    // comes back as 20 points. An empty input gives an empty result.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        const Point prev = v[(i + n - 1) % n], cur = v[i], next = v[(i + 1) % n];
        // The floor keeps two equal neighbouring corners from causing a division by zero.
        const double lp = std::max(1e-6, Point::distance(prev, cur)), ln = std::max(1e-6, Point::distance(next, cur));
        // The cut stops at half of either side, so the cuts of two neighbouring corners can meet
        // but not cross. On a side 10 long with r = 8, both corners cut back 5.
        const double rr = std::min({r, lp / 2, ln / 2});
        const Point a = cur + (prev - cur) * (rr / lp), b = cur + (next - cur) * (rr / ln);
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            // A quadratic Bezier curve from a to b with the old corner as its control point; at t
            // = 0.5 the result is a quarter a, half cur and a quarter b.
            out.push_back(a * ((1 - t) * (1 - t)) + cur * (2 * t * (1 - t)) + b * (t * t));
        }
    }
    return out;
}

Points star(Point c, double r, int points = 5, double inner = 0.48) {
    Points p;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, beginning with a tip that points straight up. With the
        // defaults there are 10 corners 36 degrees apart, and the notches lie at 0.48 of r.
        const double a = -PI / 2 + PI * i / points;
        const double rr = i % 2 ? r * inner : r;
        p.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return p;
}

Points heart(Point c, double s) {
    // The points start in the notch and run clockwise. They span 2.1 s across and 1.9 s from top
    // to tip, so the eye patch's 9.6 gives roughly 20 by 18 units.
    return K::smoothPoints({c + Point{0, -0.45 * s}, c + Point{0.55 * s, -0.95 * s}, c + Point{1.05 * s, -0.4 * s},
                            c + Point{0.55 * s, 0.35 * s}, c + Point{0, 0.95 * s}, c + Point{-0.55 * s, 0.35 * s},
                            c + Point{-1.05 * s, -0.4 * s}, c + Point{-0.55 * s, -0.95 * s}},
                           0.8);
}

// One lens about `c`, `w` by `h` from its middle. The near lens has its
// outer side to the left; the far lens is its mirror image, foreshortened.
Points lensOutline(Lens shape, Point c, double w, double h, bool far, double sy, double tilt) {
    // A negative scale mirrors the unit outline, which also reverses the direction its points run
    // in. Helpers that walk an outline, such as upperRun, must therefore not count on a direction.
    const double sx = far ? -FAR : 1.0;
    // The angle changes sign with the mirror so that both outer corners rise. With tilt 9 and w
    // 8.8, the near lens's outer end moves up by 8.8 * sin 9 degrees, about 1.4, and the far one
    // by about 1.3.
    const double a = (far ? -tilt : tilt) * PI / 180;
    // Scale and squash come before the rotation, so the tilt is turned by the same angle on the
    // raised frame.
    const auto place = [&](Point u) {
        const double x = u.x * w * sx, y = u.y * h * sy;
        return Point{c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)};
    };
    const auto map = [&](std::initializer_list<Point> us) {
        Points p;
        for (const Point& u : us) p.push_back(place(u));
        return p;
    };
    // Corner radii follow the smaller half size, squash included. For w 9.4 and h 4.8 a Rect gets
    // 0.42 * 4.8, about 2.0, and on the raised frame 0.42 * 3.36, about 1.4.
    const double m = std::min(w, h * sy);
    switch (shape) {
    case Lens::Rect: return rounded(map({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}), 0.42 * m);
    case Lens::Narrow: return rounded(map({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}), 0.3 * m);
    case Lens::Square: return rounded(map({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}), 0.22 * m);
    case Lens::Wayfarer: return rounded(map({{-1.08, -1}, {1, -0.92}, {0.86, 1}, {-0.8, 1}}), 0.32 * m);
    case Lens::CatEye:
        return rounded(map({{-1.42, -1.12}, {-0.35, -0.8}, {1, -0.72}, {0.95, 0.4}, {0.45, 1}, {-0.55, 0.92}, {-1, 0.15}}), 0.26 * m);
    case Lens::Teardrop:
        return K::smoothPoints(map({{-1, -0.72}, {-0.1, -0.9}, {0.88, -0.8}, {1.02, -0.1}, {0.82, 0.6}, {0.3, 1.0}, {-0.45, 0.85},
                                    {-0.92, 0.2}}),
                               1);
    case Lens::Navigator:
        return rounded(map({{-1, -0.9}, {1, -0.95}, {1.02, 0.25}, {0.62, 0.98}, {-0.45, 0.92}, {-1, 0.35}}), 0.3 * m);
    case Lens::Hexagon: return rounded(map({{-1, 0}, {-0.5, -0.9}, {0.5, -0.9}, {1, 0}, {0.5, 0.9}, {-0.5, 0.9}}), 0.14 * m);
    case Lens::Star: {
        Points p;
        // The unit star is scaled by w and h like the other cuts, but then rounded by a fixed 0.9
        // and not by a share of m.
        for (const Point& q : star({0, 0.05}, 1.0)) p.push_back(place(q));
        return rounded(p, 0.9, 3);
    }
    case Lens::Panto:
        return K::smoothPoints(map({{-1, -0.72}, {0, -0.8}, {1, -0.72}, {1, 0.1}, {0.66, 0.8}, {0, 1}, {-0.66, 0.8}, {-1, 0.1}}), 1);
    case Lens::Gem: return rounded(map({{-1, -0.15}, {-0.5, -0.92}, {0.5, -0.92}, {1, -0.15}, {0, 1.0}}), 0.14 * m);
    case Lens::Swim:
        return K::smoothPoints(map({{-1, -0.45}, {-0.25, -0.95}, {0.75, -0.8}, {1, 0}, {0.6, 0.85}, {-0.4, 0.92}, {-0.95, 0.4}}), 1);
    // Round and Oval end here and differ only in the w and h they are given. The band cuts have no
    // case either, since eyepieces sends a Band to bandOutline.
    default: {
        Points p;
        for (const Point& q : ellipsePoints({0, 0}, 1, 1)) p.push_back(place(q));
        return p;
    }
    }
}

// A one-piece lens across both eyes, `L` and `R` being the eye centres of
// this frame and `sy` its squash about the eye line.
Points bandOutline(Lens shape, Point L, Point R, double sy) {
    // The nose notch hangs from M, midway between the eyes, while the ends are placed from L and
    // R. Both eyes are taken to be level: only L.y sets the eye line.
    const double m = (L.x + R.x) / 2, y = L.y;
    const Point M{m, y};
    Points p;
    double r = 3;
    switch (shape) {
    case Lens::Ski:
        // The lower edge rises to 3.5 below the eye line at M, between lobes at 7.5, which leaves
        // the gap for the nose.
        p = {L + Point{-12.5, -9.5}, R + Point{10.5, -10}, R + Point{10.5, 7}, M + Point{4.5, 7.5}, M + Point{0, 3.5},
             M + Point{-4.5, 7.5}, L + Point{-12, 7.5}};
        r = 4.5;
        break;
    case Lens::Shield:
        p = {L + Point{-11.5, -7.5}, M + Point{0, -8.6}, R + Point{10, -7.8}, R + Point{9.2, 1.2}, R + Point{4, 6.8},
             M + Point{4, 6.8}, M + Point{0, 2.8}, M + Point{-4, 7}, L + Point{-6, 7.6}, L + Point{-11.5, 1.5}};
        break;
    case Lens::Wrap:
        p = {L + Point{-11, -6.5}, M + Point{0, -7.4}, R + Point{11, -6}, R + Point{17, -3.5}, R + Point{11, 3}, R + Point{4, 5.6},
             M + Point{3.5, 5.4}, M + Point{0, 2.2}, M + Point{-3.5, 5.6}, L + Point{-8, 5.4}, L + Point{-11.5, 0}};
        r = 2.5;
        break;
    case Lens::Visor:
        p = {L + Point{-15, -2}, L + Point{-8, -8.5}, R + Point{9, -9}, R + Point{14, -3}, R + Point{7, 5}, M + Point{3, 5},
             M + Point{0, 2.5}, M + Point{-3, 5}, L + Point{-8, 5.5}};
        r = 1;
        break;
    default:  // safety glasses
        p = {L + Point{-11, -8}, R + Point{10, -8.5}, R + Point{10.5, 4}, R + Point{6, 7.5}, M + Point{3.5, 7.2}, M + Point{0, 3},
             M + Point{-3.5, 7.2}, L + Point{-7, 7.8}, L + Point{-11.5, 3.5}};
        break;
    }
    // Squashing comes before rounding, so r is not reduced on the raised frame: the ski goggles'
    // near top corner goes from 9.5 to 6.65 above the eye line, while its radius is still given as
    // 4.5.
    for (Point& q : p) q.y = y + (q.y - y) * sy;
    return rounded(p, r);
}

// The outline shrunk toward `c` by `by` units at its widest and tallest.
Points shrink(const Points& p, Point c, double w, double h, double by) {
    // A point w away from c moves in by exactly the amount asked for, and nearer points by less:
    // with w 10 and an amount of 2, x offsets are multiplied by 0.8. The floor of 0.2 keeps a
    // large amount from collapsing or flipping the outline. A negative amount enlarges it, as the
    // padded rim's highlight does.
    const double kx = std::max(0.2, (w - by) / w), ky = std::max(0.2, (h - by) / h);
    Points out;
    for (const Point& q : p) out.push_back({c.x + (q.x - c.x) * kx, c.y + (q.y - c.y) * ky});
    return out;
}

// The top edge of a closed outline (its points above `cutY`), as an open line.
Points upperRun(const Points& p, double cutY) {
    const size_t n = p.size();
    size_t start = 0;
    // Finds where the outline passes from below the cut to above it and starts there. Without
    // this, a run that spans the end of the vector would come out broken at the wrap.
    for (size_t i = 0; i < n; ++i) {
        if (p[i].y >= cutY && p[(i + 1) % n].y < cutY) {
            start = (i + 1) % n;
            break;
        }
    }
    Points out;
    for (size_t k = 0; k < n; ++k) {
        const Point q = p[(start + k) % n];
        // Only the first run is returned. If nothing lies above the cut the result is empty; if
        // everything does, start stays 0 and the whole outline comes back.
        if (q.y >= cutY) break;
        out.push_back(q);
    }
    return out;
}

Point nearest(const Points& p, Point target) {
    // Needs at least one point, and picks among the points, not along the sides between them. Many
    // callers pass a target outside the outline, such as 1.3 w to one side, to get its outer point
    // there without knowing the cut.
    Point best = p.front();
    for (const Point& q : p)
        if (Point::distance(q, target) < Point::distance(best, target)) best = q;
    return best;
}

// Points every `step` units along a closed outline.
Points along(const Points& p, double step) {
    Points out;
    // Distance from the start of the current side to the next mark, so the spacing carries on
    // round corners. With step 2.6 and a side 4 long, marks fall at 0 and 2.6, and the next lies
    // 1.2 into the following side.
    double carry = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const double len = Point::distance(a, b);
        double at = carry;
        // A side of zero length adds no mark and so never divides by len. The step must be above
        // zero, or this loop would not end.
        while (at < len) {
            out.push_back(a + (b - a) * (at / len));
            at += step;
        }
        carry = at - len;
    }
    return out;
}

// --- painting ------------------------------------------------------------------

// A line with dark edges, as frames, temples and straps are drawn.
void ribbon(ShapeArt& a, std::uint32_t color, const Points& pts, double width) {
    // The ink goes down first and 2.2 wider, so 1.1 of it shows on either side of the colour. The
    // other way round, the ink would bury the colour.
    a.noFill().outline(width + 2.2, Palette::INK).path(K::polyline(pts));
    a.outline(width, color).path(K::polyline(pts));
}

void ring(ShapeArt& a, std::uint32_t color, const Points& closed, double width) {
    // The line is centred on the outline, so half of its width lies inside; eyepieces sets the
    // glass in by that half.
    a.noFill().outline(width + 2.2, Palette::INK).path(K::polygon(closed));
    a.outline(width, color).path(K::polygon(closed));
}

void blob(ShapeArt& a, const Tone& t, const Points& pts, double width = 1.6) {
    a.fill(t.base).outline(width).path(K::polygon(pts));
}

// Where a piece sits on one of its frames: as worn, or pushed up and tipped
// back on the raised frame.
struct Fit {
    Point d;
    // Height factor, applied about the eye line; widths are left as they are.
    double sy = 1;
};

int variantOf(int frame) { return frame == FaceAccessoryArt::RAISED_FRAME ? 1 : 0; }
// Raised means 6 units up with heights at 0.7, so a lens 10 high is drawn 7 high.
Fit fitOf(int variant) { return variant == 1 ? Fit{{0, -6}, 0.7} : Fit{}; }

using PartArt = std::function<void(ShapeArt&, const Tone&, const Fit&)>;

// The parts of one piece, in drawing order. A part in a slot the row tints
// goes on that slot's tint layer, drawn in the tint tones; every other part
// is painted in its own colour. All parts of one slot share its layer, which
// lies where the slot's first part falls.
class Layers {
public:
    // Keeps references to the builder and the row, so it has to stay within the drawing call that
    // made it. Many of the painters it collects refer to that call's Design as well.
    Layers(SymbolBuilder& builder, const HeadwearRow& r, int frameCount) : s(builder), row(r), frames(frameCount) {}

    // Slots count from 1 here and from 0 in tintSlots. Zero stands for no slot and gives false, as
    // does any slot of a row without tinting.
    bool tinted(int slot) const { return row.tinting && slot >= 1 && slot <= 4 && row.tintSlots[static_cast<size_t>(slot - 1)]; }

    void add(int slot, std::uint32_t color, PartArt art) {
        // The painter is run once on a scratch shape, and a part that draws nothing is dropped. An
        // empty part then cannot claim a tint slot: a monocle's arms paint nothing, so a tinted
        // slot listed only for them would still get its trim. Painters therefore run more often
        // than they are shown and must have no side effects.
        ShapeArt probe;
        art(probe, K::neutral(), Fit{});
        if (probe.empty()) return;
        // An untinted slot number becomes 0, which marks a part painted in its own colour.
        parts.push_back({tinted(slot) ? slot : 0, color, std::move(art)});
    }

    // Adds every part; a slot the row tints that no part took gets `trim`.
    void emit(const std::function<void(ShapeArt&, const Tone&, const Fit&, int slot)>& trim) {
        bool done[5] = {};
        for (const Item& p : parts) {
            if (p.slot == 0) {
                shapes(s, {&p});
                continue;
            }
            if (done[p.slot]) continue;
            done[p.slot] = true;
            // The slot's parts are gathered into the layer of the first one, so a later part can
            // move down in the stack. For the half rim goggles with both slots tinted, the strap
            // comes first and takes the rim with it, and the lens layer is emitted after both.
            std::vector<const Item*> group;
            for (const Item& q : parts)
                if (q.slot == p.slot) group.push_back(&q);
            s.colorLayerFrames(p.slot, [&](SymbolBuilder& c) { shapes(c, group); });
        }
        // A slot the row tints gets a layer even when no part took it. The colour 0 below is not
        // read, since a nonzero slot draws in the neutral tones.
        for (int slot = 1; slot <= 4; ++slot) {
            if (!tinted(slot) || done[slot]) continue;
            const Item fill{slot, 0, [&trim, slot](ShapeArt& a, const Tone& t, const Fit& f) { trim(a, t, f, slot); }};
            s.colorLayerFrames(slot, [&](SymbolBuilder& c) { shapes(c, {&fill}); });
        }
    }

private:
    struct Item {
        int slot;
        std::uint32_t color;
        PartArt art;
    };

    void shapes(SymbolBuilder& b, const std::vector<const Item*>& items) const {
        // A piece with too few frames to hold RAISED_FRAME gets one shape, with no limit on the
        // frames it shows in.
        const int variants = frames >= FaceAccessoryArt::RAISED_FRAME ? 2 : 1;
        for (int v = 0; v < variants; ++v) {
            auto shape = b.shape();
            shape.art([&](ShapeArt& a) {
                // Parts on a tint layer use the neutral tones, so the row's colour can take
                // effect; slot 0 is shaded from the item's own colour.
                for (const Item* it : items) it->art(a, it->slot ? K::neutral() : K::toneOf(it->color), fitOf(v));
            });
            // Ties each variant to its frames: the raised one to RAISED_FRAME alone, the worn one
            // to the others up to the count.
            if (variants > 1)
                for (int f = 1; f <= frames; ++f)
                    if (variantOf(f) == v) shape.only(f);
        }
    }

    SymbolBuilder& s;
    const HeadwearRow& row;
    int frames;
    std::vector<Item> parts;
};

// A colour set in the table wins; the cases are defaults by glass, with Gradient sharing the smoke
// tone. Sunset reaches the last case, but it paints its own bands whatever is returned.
std::uint32_t lensColorOf(const Design& d) {
    if (d.lensColor) return d.lensColor;
    switch (d.glass) {
    case Glass::Smoke:
    case Glass::Gradient: return SMOKE;
    case Glass::Mirror: return MIRROR_ICE;
    case Glass::Tinted: return LENS_SKY;
    case Glass::MirrorBall: return 0xB9C3D6;
    case Glass::Facets: return 0x9FE3F0;
    default: return GLASS;
    }
}

// Which slot paints a part of a design, and in which colour when no slot does.
struct Colours {
    const Design& d;
    const Layers& layers;

    // Gives the lowest slot that both names the part and is tinted by the row, or 0. A slot that
    // names the part but is left untinted does not count.
    int listed(Part p) const {
        for (size_t i = 0; i < d.slots.size(); ++i)
            if (d.slots[i] == p && layers.tinted(static_cast<int>(i) + 1)) return static_cast<int>(i) + 1;
        return 0;
    }
    // Arms and straps follow the frame (or the cups).
    Part leader(Part p) const {
        if (p == Part::Arms) return Part::Frame;
        if (p == Part::Strap) return d.cups != Cups::None ? Part::Cup : Part::Frame;
        return Part::None;
    }
    // The recursion ends after one step, because Frame and Cup have no leader. For the pilot
    // goggles with only slot 1 tinted, the strap finds slot 4 untinted, asks its leader Cup and
    // gets slot 1.
    int slot(Part p) const {
        if (const int s = listed(p)) return s;
        const Part l = leader(p);
        return l == Part::None ? 0 : slot(l);
    }
    std::uint32_t color(Part p) const {
        // Follows the same route as slot, so a part that goes with its leader also takes the
        // leader's own colour. The strap of the racer goggles, with no slot of its own, comes out
        // in cupColor.
        if (listed(p) == 0 && leader(p) != Part::None) return color(leader(p));
        switch (p) {
        case Part::Lens: return lensColorOf(d);
        case Part::Extra: return d.extraColor;
        case Part::Accent: return d.accentColor;
        case Part::Pattern: return d.patternColor;
        case Part::Cup: return d.cupColor;
        case Part::Strap: return d.strapColor;
        default: return d.frame;
        }
    }
};

// --- glasses, goggles and monocles ---------------------------------------------

// One lens and its frame line on one frame of the piece.
struct Eyepiece {
    Points outline;  // the frame's line
    Points glass;    // the lens inside it
    // For a Band this is the middle of the outline's bounding box and not an eye centre; eyesUnder
    // supplies those.
    Point c;
    double w, h;     // half width and height as drawn
};

// Returns the near lens and then the far one, or a single entry for a Band or Monocle. Callers
// read front and back as near and far; with one entry both are the same piece, and its two ends
// serve as the outer sides.
std::vector<Eyepiece> eyepieces(const Design& d, const Fit& f) {
    const Point drop{0, d.drop * f.sy};
    const Point L = eyeL() + f.d + drop, R = eyeR() + f.d + drop;
    const bool framed = d.rims == Rim::Full || d.rims == Rim::Padded || d.rims == Rim::Browline;
    // Half the rim, because the frame line is centred on the outline: the glass then begins at the
    // rim's inner edge.
    const double inset = framed ? d.rim * 0.5 : 0;
    std::vector<Eyepiece> out;
    if (d.kind == Kind::Band) {
        const Points o = bandOutline(d.lens, L, R, f.sy);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        // The extremes are taken after rounding and squashing, so w and h match what is drawn.
        for (const Point& q : o) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        const Point c{(x0 + x1) / 2, (y0 + y1) / 2};
        const double w = (x1 - x0) / 2, h = (y1 - y0) / 2;
        out.push_back({o, shrink(o, c, w, h, inset), c, w, h});
        return out;
    }
    const auto one = [&](Point c, bool far) {
        const double k = far ? FAR : 1.0;
        const Points o = lensOutline(d.lens, c, d.w, d.h, far, f.sy, d.tilt);
        // lensOutline multiplies the far width by FAR, so the inset is divided by it first and
        // comes out the same on both lenses. For w 9.2 and an inset of 1.9, the near glass is 7.3
        // half wide and the far one 8.65 - 1.9 = 6.75.
        const Points g = inset > 0 ? lensOutline(d.lens, c, d.w - inset / k, d.h - inset, far, f.sy, d.tilt) : o;
        out.push_back({o, g, c, d.w * k, d.h * f.sy});
    };
    one(L, false);
    if (d.kind != Kind::Monocle) one(R, true);
    return out;
}

// The eye centres a lens covers, for its glints.
Points eyesUnder(const Design& d, const Eyepiece& e, const Fit& f) {
    if (d.kind != Kind::Band) return {e.c};
    return {eyeL() + f.d, eyeR() + f.d};
}

// A lens; `overBase` when it is a chosen colour laid over the dark glass.
void glassArt(ShapeArt& a, const Design& d, const Tone& t, const Eyepiece& e, const Fit& f, bool overBase) {
    const PathData lens = K::polygon(e.glass);
    // A horizontal slice of the glass between two heights, the first being the upper one.
    const auto band = [&](double from, double to) { return K::polygon(K::below(K::above(e.glass, to), from)); };
    switch (d.glass) {
    case Glass::Clear: a.fill(t.base, 0.38).noOutline().path(lens); break;
    case Glass::Tinted: a.fill(t.base, 0.62).noOutline().path(lens); break;
    case Glass::Smoke:
        // When drawEyewear has put dark glass underneath, the colour is laid on thinner so that
        // the dark shows through.
        a.fill(t.base, overBase ? 0.72 : 0.94).noOutline().path(lens);
        // Darkens the top of the lens, from -h to -0.25 h about its centre, which is 37.5 percent
        // of its height.
        a.fill(t.deep, 0.6).path(K::polygon(K::above(e.glass, e.c.y - e.h * 0.25)));
        break;
    case Glass::Mirror:
        a.fill(t.base, overBase ? 0.78 : 0.96).noOutline().path(lens);
        a.fill(t.deep, 0.7).path(K::polygon(K::below(e.glass, e.c.y + e.h * 0.35)));
        for (const Point& c : eyesUnder(d, e, f)) {
            a.noFill().outline(2.4, Palette::WHITE, 0.55).path(K::polyline({c + Point{-5, 3.5}, c + Point{1, -4.5}}));
            a.outline(1.2, Palette::WHITE, 0.55).path(K::polyline({c + Point{-1.5, 4.5}, c + Point{3.5, -2}}));
        }
        break;
    case Glass::Gradient:
        a.fill(t.base, 0.42).noOutline().path(lens);
        // This second coat lies over the first, so the upper part reaches 1 - 0.58 * 0.22, about
        // 0.87 cover, against 0.42 below.
        a.fill(t.base, 0.78).path(K::polygon(K::above(e.glass, e.c.y + e.h * 0.05)));
        break;
    case Glass::Sunset: {
        // Four bands, each half of h high, in fixed colours; the tone t is not used. The first and
        // last are cut on their inner side only, so they also take any glass beyond the measured
        // box.
        const double top = e.c.y - e.h, step = 2 * e.h / 4;
        const std::uint32_t bands[] = {0x7B4FD6, 0xEE5B8F, 0xF6923A, 0xFFD45A};
        for (int i = 0; i < 4; ++i)
            a.fill(bands[i], 0.96).noOutline().path(i == 0 ? K::polygon(K::above(e.glass, top + step))
                                                 : i == 3 ? K::polygon(K::below(e.glass, top + 3 * step))
                                                          : band(top + i * step, top + (i + 1) * step));
        break;
    }
    case Glass::MirrorBall: {
        a.fill(t.base, 0.96).noOutline().path(lens);
        // Little square mirrors: light and dark in turn.
        const double step = 3.1;
        // The 9 by 9 grid reaches 12.4 to the sides and about 11.2 up and down, past the 8.8 by
        // 8.6 lens it is used on.
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j) {
                const Point q = e.c + Point{i * step, j * step * 0.9};
                // Tests two opposite corners slightly outside the 2.2 wide tile, so a tile that
                // would poke past the glass at either of them is left out.
                if (!K::inside(e.glass, q + Point{-1.2, -1.2}) || !K::inside(e.glass, q + Point{1.2, 1.2})) continue;
                // Comparing with 0 works for negative sums too, where the remainder of an odd
                // number is -1 and not 1.
                const bool light = (i + j) % 2 == 0;
                a.fill(light ? Palette::WHITE : t.deep, light ? 0.6 : 0.8).rect(q.x - 1.1, q.y - 1.1, 2.2, 2.2);
            }
        break;
    }
    case Glass::Facets: {
        a.fill(t.base, 0.72).noOutline().path(lens);
        // The cut of a gem: lines from its shoulders to the point below.
        const Point tip = nearest(e.glass, e.c + Point{0, e.h * 1.2});
        const Point l = nearest(e.glass, e.c + Point{-e.w, -e.h * 0.4}), r = nearest(e.glass, e.c + Point{e.w, -e.h * 0.4});
        a.fill(Palette::WHITE, 0.45).path(K::polygon({l, e.c + Point{-e.w * 0.3, -e.h * 0.42}, tip}));
        a.noFill().outline(0.9, Palette::WHITE, 0.8).path(K::polyline({l, r}));
        a.path(K::polyline({e.c + Point{-e.w * 0.3, -e.h * 0.42}, tip, e.c + Point{e.w * 0.3, -e.h * 0.42}}));
        break;
    }
    }
    // These rims leave some or all of the lens edge bare, so the glass gets an ink line of its
    // own.
    if (d.rims == Rim::TopOnly || d.rims == Rim::Rimless) a.noFill().outline(1.1, Palette::INK, 0.9).path(K::polygon(e.outline));
    // A glint on each lens.
    for (const Point& c : eyesUnder(d, e, f)) {
        // Capped because a band's w spans both eyes, and the glint would otherwise stretch away
        // from its eye. At the cap it runs from 4.4 to 2 units left of the eye centre.
        const double gw = std::min(e.w, 8.0), gh = std::min(e.h, 7.0);
        a.noFill().outline(1.5, Palette::WHITE, 0.85).path(K::polyline({c + Point{-gw * 0.55, -gh * 0.05}, c + Point{-gw * 0.25, -gh * 0.5}}));
    }
}

void rimArt(ShapeArt& a, const Design& d, const Tone& t, const Eyepiece& e) {
    // The studs are drawn before the ring so that it covers their bases. Nine of them stand 40
    // degrees apart, beginning at the top; with rim 2.6 the tips reach 1.3 + 3.4 = 4.7 past the
    // outline.
    if (d.extra == Extra::Spikes) {
        // Studs that stick out of the rim, all round it.
        for (int k = 0; k < 9; ++k) {
            const double th = 2 * PI * k / 9 - PI / 2, spread = 0.24;
            const auto at = [&](double ang, double grow) {
                return e.c + Point{std::cos(ang) * (e.w + grow), std::sin(ang) * (e.h + grow)};
            };
            blob(a, t, {at(th - spread, 0), at(th, d.rim * 0.5 + 3.4), at(th + spread, 0)}, 1.2);
        }
    }
    switch (d.rims) {
    case Rim::Full: ring(a, t.base, e.outline, d.rim); break;
    case Rim::Padded:
        ring(a, t.base, e.outline, d.rim);
        // A seam inside the padding, followed by a highlight on an enlarged copy of the outline.
        // With rim 4.4 they lie about 1.4 inside and 0.9 outside it at its widest.
        a.noFill().outline(1.1, t.deep).path(K::polygon(shrink(e.outline, e.c, e.w, e.h, d.rim * 0.32)));
        a.outline(1.1, Palette::WHITE, 0.6).path(K::polyline(upperRun(shrink(e.outline, e.c, e.w, e.h, -d.rim * 0.2), e.c.y - e.h * 0.4)));
        break;
    case Rim::Browline:
    // The two signs put the cut on different sides of the centre: Browline stops 0.1 h above it,
    // while TopOnly runs on to 0.05 h below.
    case Rim::TopOnly: ribbon(a, t.base, upperRun(e.outline, e.c.y - e.h * (d.rims == Rim::Browline ? 0.1 : -0.05)), d.rim); break;
    case Rim::Rimless: {
        // Only the hinges and the bridge's pads hold the lenses.
        for (const Point& q : {nearest(e.outline, e.c + Point{-e.w * 1.3, -e.h * 0.35}), nearest(e.outline, e.c + Point{e.w * 1.3, -e.h * 0.35})})
            a.fill(t.base).outline(1.2).roundRect(q.x - 1.8, q.y - 1.8, 3.6, 3.6, 1);
        break;
    }
    }
}

void armsArt(ShapeArt& a, const Design& d, const Tone& t, const std::vector<Eyepiece>& es, const Fit& f) {
    const Eyepiece& n = es.front();
    const Eyepiece& r = es.back();
    // A Band or Monocle is a single piece and needs no bridge. Goggles with Bridge::None are
    // joined by their cups.
    if (es.size() == 2 && d.bridge != Bridge::None) {
        // Anchored on the outlines themselves, about 0.3 h above the centre, so the bridge meets
        // the rim whatever the cut.
        const Point a0 = nearest(n.outline, n.c + Point{n.w, -n.h * 0.3}), b0 = nearest(r.outline, r.c + Point{-r.w, -r.h * 0.3});
        const Point mid = (a0 + b0) * 0.5;
        const double top = std::min(n.c.y - n.h, r.c.y - r.h);
        switch (d.bridge) {
        case Bridge::Arch: ribbon(a, t.base, {a0, mid + Point{0, -2.2}, b0}, 1.8); break;
        // Follows the rim's weight within limits: rim 1.5 gives 1.125 and is raised to 1.6, while
        // rim 3.8 gives 2.85 and is cut to 2.8.
        case Bridge::Bar: ribbon(a, t.base, {a0, b0}, std::clamp(d.rim * 0.75, 1.6, 2.8)); break;
        case Bridge::Keyhole: ribbon(a, t.base, {a0, a0 + Point{0.8, -2.6}, b0 + Point{-0.8, -2.6}, b0}, 2.2); break;
        case Bridge::Cord: ribbon(a, t.base, {a0, mid + Point{0, 1.4}, b0}, 1.1); break;
        case Bridge::Double:
        case Bridge::Brow: {
            ribbon(a, t.base, {a0, mid + Point{0, -1.4}, b0}, 1.4);
            // Double adds a bar between the inner upper corners. Brow runs from outer corner to
            // outer corner and passes 0.4 above the higher lens top.
            if (d.bridge == Bridge::Double) {
                ribbon(a, t.base, {nearest(n.outline, n.c + Point{n.w * 0.7, -n.h}), nearest(r.outline, r.c + Point{-r.w * 0.7, -r.h})}, 1.5);
            } else {
                // A flat bar along the tops of both lenses.
                ribbon(a, t.base, {nearest(n.outline, n.c + Point{-n.w, -n.h}), Point{mid.x, top - 0.4},
                                   nearest(r.outline, r.c + Point{r.w, -r.h})}, 2.6);
            }
            break;
        }
        case Bridge::None: break;
        }
    }
    // Comes after the bridge, which strapped goggles may still need. Their strap is a separate
    // part, and a monocle has no temples.
    if (d.strap || d.kind == Kind::Monocle) return;
    // The temple back to the ear, and the stub of the near one.
    const Point hinge = nearest(r.outline, r.c + Point{r.w * 1.3, -r.h * 0.35});
    // The far end is set from the ear plus the fit's shift, so on the raised frame both ends move
    // up together. The near temple is only a stub.
    ribbon(a, t.base, {hinge, hinge + Point{4, -0.8}, K::ear() + Point{-4.5, -3} + f.d}, d.temple);
    const Point nearHinge = nearest(n.outline, n.c + Point{-n.w * 1.3, -n.h * 0.35});
    ribbon(a, t.base, {nearHinge, nearHinge + Point{-2.4, -0.5}}, d.temple);
}

// Shared by the front strap and drawBack, so the two stretches of a strap have the same width.
double strapWidth(const Design& d) { return d.lens == Lens::Ski ? 6 : d.lens == Lens::Swim ? 2.6 : 4.4; }

void strapArt(ShapeArt& a, const Design& d, const Tone& t, const std::vector<Eyepiece>& es, const Fit& f) {
    const double width = strapWidth(d);
    const Eyepiece& n = es.front();
    const Eyepiece& r = es.back();
    // The strap begins 2 units inside this point so that the rim, added later, covers the join.
    // The two keep that order when they share a tint layer.
    const Point hinge = nearest(r.outline, r.c + Point{r.w * 1.4, -r.h * 0.1});
    // Over the ear to the back of the head.
    ribbon(a, t.base, {hinge + Point{-2, 0}, hinge + Point{5, -1.8}, K::ear() + Point{-5, -9.5} + f.d}, width);
    const Point nearHinge = nearest(n.outline, n.c + Point{-n.w * 1.4, -n.h * 0.1});
    ribbon(a, t.base, {nearHinge + Point{2, 0}, nearHinge + Point{-2.6, -0.6}}, width);
}

void cupsArt(ShapeArt& a, const Design& d, const Tone& t, const std::vector<Eyepiece>& es) {
    const Eyepiece& n = es.front();
    const Eyepiece& r = es.back();
    // The joining strap goes down first and ends 2 beyond each lens, where the cups, which reach
    // 3.6 beyond, cover its ends.
    if (d.cups == Cups::Separate) {
        // Padded leather cups joined by a short strap over the nose.
        ribbon(a, t.base, {n.c + Point{n.w + 2, -1.5}, r.c + Point{-r.w - 2, -1.5}}, 3.4);
        for (const Eyepiece& e : es) {
            const Points cup = ellipsePoints(e.c, e.w + 3.6, e.h + 3.6);
            // Even-odd filling turns the glass path into a hole in the cup. The mode is switched
            // back at once, because it would otherwise stay set for later fills on this shape.
            a.evenOdd(true).fill(t.base).outline(2).path(K::polygon(cup) + K::polygon(e.glass)).evenOdd(false);
            a.noFill().outline(1.2, t.deep).path(K::polyline(K::below(shrink(cup, e.c, e.w + 3.6, e.h + 3.6, 1.4), e.c.y + e.h * 0.3)));
        }
        return;
    }
    // One moulded piece round both lenses, with a notch for the nose.
    const Point M{(n.c.x + r.c.x) / 2, n.c.y};
    const Points body = rounded({n.c + Point{-n.w - 4.5, -n.h - 3}, r.c + Point{r.w + 4, -r.h - 3.5}, r.c + Point{r.w + 4.5, r.h * 0.5},
                                 r.c + Point{r.w * 0.2, r.h + 4}, M + Point{3.5, n.h + 3.5}, M + Point{0, 3.5},
                                 M + Point{-3.5, n.h + 3.5}, n.c + Point{-n.w * 0.2, n.h + 4}, n.c + Point{-n.w - 4.5, n.h * 0.5}},
                                4);
    // Two different glass paths are needed here: the same one twice would cancel out under
    // even-odd filling and leave no hole. Joined cups therefore suit only designs with two lenses.
    a.evenOdd(true).fill(t.base).outline(2.2).path(K::polygon(body) + K::polygon(n.glass) + K::polygon(r.glass)).evenOdd(false);
    a.noFill().outline(1.2, t.deep).path(K::polyline(K::below(shrink(body, M, n.w * 2 + 8, n.h + 4, 1.4), n.c.y + n.h * 0.6)));
}

// Spots along the rims: a tortoiseshell's mottling, or camouflage blotches
// in two colours (`second` paints the other colour's).
void patternArt(ShapeArt& a, const Design& d, const Tone& t, const std::vector<Eyepiece>& es, bool second = false) {
    // Counts on from the first lens to the second, so their spots get different numbers, and
    // restarts at 0 on each call, so both camouflage passes see the same sequence.
    int i = 0;
    for (const Eyepiece& e : es) {
        for (const Point& q : along(e.outline, d.pattern == Pattern::Tortoise ? 2.6 : 3.4)) {
            const double u = K::unit(0x5EED, i), v = K::unit(0xC0DE, i);
            // Stepped before the parity test, and in both camouflage passes alike, so one takes
            // the even blotches and the other the odd ones, with none painted twice or missed.
            ++i;
            if (d.pattern == Pattern::Tortoise) {
                a.fill(t.base, 0.9).noOutline().ellipse(q.x + (u - 0.5) * 0.8, q.y + (v - 0.5) * 0.8, d.rim * 0.3, d.rim * 0.22);
            } else if (i % 2 == (second ? 1 : 0)) {
                a.fill(t.base).noOutline().ellipse(q.x + (u - 0.5) * 0.6, q.y + (v - 0.5) * 0.6, d.rim * (0.3 + 0.15 * u),
                                                   d.rim * (0.26 + 0.12 * v));
            }
        }
    }
}

void sun(ShapeArt& a, const Tone& t, Point c, double r) {
    // The rays run from 1.15 r to 1.75 r, so a sun of radius 2.5 measures 8.75 from tip to tip.
    // The disc is drawn after them.
    for (int k = 0; k < 8; ++k) {
        const double th = PI * k / 4;
        ribbon(a, t.base, {c + Point{std::cos(th) * r * 1.15, std::sin(th) * r * 1.15}, c + Point{std::cos(th) * r * 1.75, std::sin(th) * r * 1.75}}, 0.9);
    }
    a.fill(t.base).outline(1.2).circle(c.x, c.y, r);
}

// The outer hinges of the near lens and of the far one, where charms sit
// clear of the hair.
std::array<Point, 2> hinges(const std::vector<Eyepiece>& es) {
    const Eyepiece& n = es.front();
    const Eyepiece& r = es.back();
    return {nearest(n.outline, n.c + Point{-n.w * 1.3, -n.h * 0.1}), nearest(r.outline, r.c + Point{r.w * 1.3, -r.h * 0.1})};
}

// Where a charm at each hinge sits: `out` units further out.
std::array<Point, 2> charms(const std::vector<Eyepiece>& es, double out, double down = 0) {
    const auto h = hinges(es);
    return {h[0] + Point{-out, down}, h[1] + Point{out, down}};
}

// The middle of the bridge.
Point bridgeOf(const std::vector<Eyepiece>& es) {
    // For a band, front and back are one piece, and the result is the middle between its own two
    // ends.
    const Eyepiece& n = es.front();
    const Eyepiece& r = es.back();
    return (nearest(n.outline, n.c + Point{n.w, -n.h * 0.3}) + nearest(r.outline, r.c + Point{-r.w, -r.h * 0.3})) * 0.5;
}

void extraArt(ShapeArt& a, const Design& d, const Tone& t, const std::vector<Eyepiece>& es) {
    const Eyepiece& n = es.front();
    const Eyepiece& r = es.back();
    const Point mid = bridgeOf(es);
    switch (d.extra) {
    case Extra::Rhinestones:
        for (const Eyepiece& e : es) {
            // The outer side is left on the near lens and right on the far one. Comparing
            // addresses works only while e and n are both references into es, so e must not become
            // a copy.
            const double s = &e == &n ? -1 : 1;
            for (const Point& at : {Point{1.3, -1.3}, Point{0.7, -0.9}, Point{1.05, -0.35}}) {
                const Point q = nearest(e.outline, e.c + Point{s * at.x * e.w, at.y * e.h});
                a.fill(t.base).outline(0.9).circle(q.x, q.y, 1.35);
            }
        }
        break;
    case Extra::Gems:
        for (const Eyepiece& e : es)
            for (int k = 0; k < 8; ++k) {
                const double th = PI * k / 4 + PI / 8;
                const Point q = nearest(e.outline, e.c + Point{std::cos(th) * e.w * 1.2, std::sin(th) * e.h * 1.2});
                a.fill(t.base).outline(0.9).circle(q.x, q.y, 1.25);
            }
        break;
    case Extra::Flower: {
        // Only the near hinge gets the flower. accentArt repeats the 2.2, and the two must agree
        // for the heart to sit in the middle of the petals.
        const Point c = charms(es, 2.2)[0];
        for (int k = 0; k < 5; ++k) {
            const double th = -PI / 2 + 2 * PI * k / 5;
            a.fill(t.base).outline(1.1).circle(c.x + 2.7 * std::cos(th), c.y + 2.7 * std::sin(th), 2.4);
        }
        break;
    }
    case Extra::Hearts:
        for (const Point& q : charms(es, 1.6)) blob(a, t, heart(q, 3.1), 1.2);
        break;
    case Extra::Suns:
        for (const Point& q : charms(es, 1.8)) sun(a, t, q, 2.3);
        break;
    case Extra::BridgeSun: sun(a, t, mid + Point{0, -1.5}, 2.5); break;
    case Extra::Pumpkins:
        // accentArt repeats 2.6 and 1.5 to put the stalks on top. The side lobes are drawn first
        // so that the middle one overlaps them.
        for (const Point& c : charms(es, 2.6, 1.5)) {
            for (double dx : {-1.7, 1.7}) a.fill(t.base).outline(1.1).ellipse(c.x + dx, c.y, 2.1, 2.8);
            a.fill(t.base).outline(1.1).ellipse(c.x, c.y, 2.1, 3);
        }
        break;
    case Extra::Daisy:
        for (int k = 0; k < 8; ++k) {
            const double th = PI * k / 4;
            a.fill(t.base).outline(0.9).ellipse(mid.x + 2.3 * std::cos(th), mid.y - 1.5 + 2.3 * std::sin(th), 1.5, 1.5);
        }
        break;
    case Extra::Pads: {
        // The top bar of a double bridge, the nose pads and the hinges.
        ribbon(a, t.base, {nearest(n.outline, n.c + Point{n.w * 0.7, -n.h}), nearest(r.outline, r.c + Point{-r.w * 0.7, -r.h})}, 1.6);
        // The pads are nudged 1 unit toward the middle of the bridge from either lens.
        for (const Point& q : {nearest(n.outline, n.c + Point{n.w, n.h * 0.2}), nearest(r.outline, r.c + Point{-r.w, r.h * 0.2})})
            a.fill(t.base).outline(1).ellipse(q.x + (q.x < mid.x ? 1 : -1), q.y, 1.4, 2.1);
        for (const Point& q : hinges(es)) a.fill(t.base).outline(1.1).roundRect(q.x - 1.8, q.y - 2.2, 3.6, 3.6, 1);
        break;
    }
    case Extra::Led: {
        // A light strip along the visor, with its bright dots.
        const Point l = nearest(n.glass, n.c + Point{-n.w, 0}), rr = nearest(n.glass, n.c + Point{n.w, -1});
        ribbon(a, t.base, {l + Point{3, -0.5}, rr + Point{-3, -0.5}}, 1.8);
        for (int k = 1; k < 6; ++k) {
            const Point q = l + (rr - l) * (k / 6.0) + Point{0, -0.5};
            a.fill(Palette::WHITE, 0.9).noOutline().circle(q.x, q.y, 0.6);
        }
        break;
    }
    case Extra::SideShields:
        // Works on the one band piece, whose left and right ends are -1 and 1; multiplying by side
        // turns the shield outward. Its glass tone is fixed, so a tint on this part does not
        // change it.
        for (double side : {-1.0, 1.0}) {
            const Point q = nearest(n.outline, n.c + Point{side * n.w * 1.2, -n.h * 0.2});
            const double s = side * 4.5;
            a.fill(GLASS, 0.5).outline(1.2).path(K::polygon(rounded({q + Point{0, -6}, q + Point{s, -4.5}, q + Point{s, 3}, q + Point{0, 5}}, 1)));
        }
        break;
    case Extra::Sparkles:
        for (const Point& q : {nearest(n.outline, n.c + Point{-n.w, -n.h}), nearest(r.outline, r.c + Point{r.w, -r.h})})
            blob(a, t, star(q, 3.6, 4, 0.34), 1.1);
        break;
    case Extra::Flag: {
        // A chequered flag hanging from the monocle's cord.
        const Point top = nearest(n.outline, n.c + Point{n.w * 0.5, n.h});
        // The flag keeps a fixed distance from the lens centre on both variants, while the cord
        // starts at the rim, wherever that lies, and ends at the flag's upper left corner.
        const Point c = n.c + Point{6, 17};
        a.noFill().outline(1.1, Palette::INK).path(K::polyline({top, top + Point{2, 6}, c + Point{-3, -3}}));
        a.fill(t.base).outline(1.1).rect(c.x - 3, c.y - 3, 7, 5);
        // Twelve cells of 1.75 by 1.667 fill the 7 by 5 flag. The six with an even i + j are
        // inked, so the part's own tone shows in the other six.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                if ((i + j) % 2 == 0) a.fill(Palette::INK).noOutline().rect(c.x - 3 + i * 1.75, c.y - 3 + j * 1.667, 1.75, 1.667);
        break;
    }
    case Extra::Chain: {
        // Down past the cheek, clear of the mouth, toward the lapel.
        const Point top = nearest(n.outline, n.c + Point{-n.w * 0.45, n.h});
        const Points chain = {top, top + Point{-2.4, 6}, top + Point{-3.4, 12}, top + Point{-3, 19}, top + Point{-1.6, 27}};
        ribbon(a, t.base, chain, 1.7);
        // The chain's five points make four stretches, and ticks at a quarter and three quarters
        // of each give eight links.
        for (size_t i = 0; i + 1 < chain.size(); ++i)
            for (double u : {0.25, 0.75}) {
                const Point q = chain[i] + (chain[i + 1] - chain[i]) * u;
                a.noFill().outline(0.7, Palette::INK).path(K::polyline({q + Point{-0.9, 0}, q + Point{0.9, 0}}));
            }
        break;
    }
    case Extra::Spikes: {
        // A safety pin hanging from the rim.
        const Point top = nearest(n.outline, n.c + Point{n.w * 0.4, n.h});
        // For this extra only the pin is drawn here; the studs belong to rimArt and take the
        // frame's colour.
        ribbon(a, t.base, {top, top + Point{1.5, 4}}, 1.1);
        const Point p = top + Point{1.5, 4};
        a.noFill().outline(2.8, Palette::INK).path(K::polyline({p, p + Point{1.2, 9}}));
        a.outline(1.2, t.base).path(K::polyline({p, p + Point{1.2, 9}}));
        a.fill(t.base).outline(1).circle(p.x + 1.3, p.y + 9.5, 1.4);
        break;
    }
    default: break;
    }
}

// The second colour of a trim: the heart of a flower, a pumpkin's stalk and leaf.
void accentArt(ShapeArt& a, const Design& d, const Tone& t, const std::vector<Eyepiece>& es) {
    if (d.extra == Extra::Flower) {
        const Point c = charms(es, 2.2)[0];
        a.fill(t.base).outline(1.1).circle(c.x, c.y, 1.7);
    } else if (d.extra == Extra::Pumpkins) {
        for (const Point& c : charms(es, 2.6, 1.5)) {
            a.fill(t.base).outline(1).roundRect(c.x - 1, c.y - 5.8, 2, 3.4, 0.7);
            a.fill(t.base).outline(1).path(K::smooth({c + Point{0.6, -4.8}, c + Point{4, -6.6}, c + Point{5.2, -4.4}, c + Point{1.6, -3.2}}, 0.8));
        }
    } else if (d.extra == Extra::Daisy) {
        const Point mid = bridgeOf(es);
        a.fill(t.base).outline(0.9).circle(mid.x, mid.y - 1.5, 1.5);
    }
}

// Has to name the same extras as accentArt, or the accent part is never added and a slot tinted
// for it falls back to the trim studs.
bool hasAccent(Extra e) { return e == Extra::Flower || e == Extra::Pumpkins || e == Extra::Daisy; }

// A tinted slot the cut has no part for: studs at the hinges.
void hingeStuds(ShapeArt& a, const Tone& t, const Fit& f, int slot) {
    const Point L = eyeL() + f.d, R = eyeR() + f.d;
    // Gives slots 1 to 4 the heights -2.2, 0, 2.2 and 4.4, so two leftover slots do not hide each
    // other completely; studs 3.6 high still overlap by 1.4.
    const double dy = 2.2 * (slot - 2);
    a.fill(t.base).outline(1.1).roundRect(L.x - 13, L.y - 5 + dy, 3.6, 3.6, 1).roundRect(R.x + 9, R.y - 5 + dy, 3.6, 3.6, 1);
}

// A moustache on the upper lip, for a mask or patch that asks for a mouth piece.
void moustacheArt(ShapeArt& a, const Tone& t) {
    // Takes no Fit, so it stays on the mouth when the rest of the piece is raised.
    const Point m = K::mouth() + Point{-3, -5.5};
    blob(a, t, K::smoothPoints({m + Point{0, -2}, m + Point{4, -3.4}, m + Point{9, -2}, m + Point{11.5, 1.5}, m + Point{7, 0.6},
                                m + Point{3, 1.6}, m + Point{0, 0.6}, m + Point{-3, 1.6}, m + Point{-7, 0.6}, m + Point{-11.5, 1.5},
                                m + Point{-9, -2}, m + Point{-4, -3.4}},
                               1),
         1.6);
}

// Adds its parts roughly from back to front: strap, cups, lens, frame, arms, then pattern and
// trims. Layers can still pull a tinted part down to the first one of its slot, so which parts
// share a slot matters when this order is changed.
void drawEyewear(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    // Wraps a painter so that it receives the eyepieces for the fit being drawn. Slot and colour
    // are settled here, once, while the geometry is worked out anew on each run.
    const auto part = [&](Part p, std::function<void(ShapeArt&, const Tone&, const Fit&, const std::vector<Eyepiece>&)> art) {
        layers.add(col.slot(p), col.color(p), [&d, art](ShapeArt& a, const Tone& t, const Fit& f) { art(a, t, f, eyepieces(d, f)); });
    };
    using Es = std::vector<Eyepiece>;
    if (d.strap) part(Part::Strap, [&d](ShapeArt& a, const Tone& t, const Fit& f, const Es& es) { strapArt(a, d, t, es, f); });
    if (d.cups != Cups::None) part(Part::Cup, [&d](ShapeArt& a, const Tone& t, const Fit&, const Es& es) { cupsArt(a, d, t, es); });
    // The wire shares the Arms part and is added before the lens, so on a row that tints its slot
    // the temples and bridge join it in a layer below the lens.
    if (d.rims == Rim::Browline) {
        // The thin wire under the lenses of a browline frame.
        part(Part::Arms, [](ShapeArt& a, const Tone& t, const Fit&, const Es& es) {
            for (const Eyepiece& e : es) ring(a, t.base, e.outline, 1.1);
        });
    }
    // A chosen colour for dark glass lies over the glass itself, so the lens
    // stays dark where a row leaves its colour in the neutral tone.
    const bool dark = d.glass == Glass::Smoke || d.glass == Glass::Mirror || d.glass == Glass::Gradient;
    // Only a tinted lens on dark glass needs the underlay. An untinted one is painted in its own
    // lens colour at fuller strength.
    const bool overBase = dark && layers.tinted(col.slot(Part::Lens));
    if (overBase) {
        // Added without a slot and just before the lens part, so it is painted directly beneath
        // the tint layer.
        layers.add(0, SMOKE, [&d](ShapeArt& a, const Tone& t, const Fit& f) {
            for (const Eyepiece& e : eyepieces(d, f)) a.fill(t.base).noOutline().path(K::polygon(e.glass));
        });
    }
    part(Part::Lens, [&d, overBase](ShapeArt& a, const Tone& t, const Fit& f, const Es& es) {
        for (const Eyepiece& e : es) glassArt(a, d, t, e, f, overBase);
    });
    part(Part::Frame, [&d](ShapeArt& a, const Tone& t, const Fit&, const Es& es) {
        for (const Eyepiece& e : es) rimArt(a, d, t, e);
    });
    part(Part::Arms, [&d](ShapeArt& a, const Tone& t, const Fit& f, const Es& es) { armsArt(a, d, t, es, f); });
    if (d.pattern != Pattern::None)
        part(Part::Pattern, [&d](ShapeArt& a, const Tone& t, const Fit&, const Es& es) { patternArt(a, d, t, es); });
    // The second camouflage colour takes the blotches that the first pass skipped, and is not
    // tinted.
    if (d.pattern == Pattern::Camo)
        layers.add(0, CAMO_BROWN, [&d](ShapeArt& a, const Tone& t, const Fit& f) { patternArt(a, d, t, eyepieces(d, f), true); });
    if (d.extra != Extra::None && d.extra != Extra::Spikes)
        part(Part::Extra, [&d](ShapeArt& a, const Tone& t, const Fit&, const Es& es) { extraArt(a, d, t, es); });
    if (d.extra == Extra::Spikes) {
        // The punk's safety pin is steel whatever the frame's colour.
        layers.add(0, SILVER, [&d](ShapeArt& a, const Tone& t, const Fit& f) { extraArt(a, d, t, eyepieces(d, f)); });
    }
    if (hasAccent(d.extra))
        part(Part::Accent, [&d](ShapeArt& a, const Tone& t, const Fit&, const Es& es) { accentArt(a, d, t, es); });
    layers.emit(hingeStuds);

    if (row.hasMouth) {
        // The piece that stays on the mouth while the rest follows the eyes.
        // Eyewear puts nothing on the mouth (a moustache there made a monocle
        // read as a beard); the empty piece is kept so the mouth is placed
        // and tinted as for any other accessory with one.
        s.clip("mouth", [frames](SymbolBuilder& c) { c.frames(frames).stopOnEveryFrame(); });
    }
}

// --- patches, masks, noses and paint ---------------------------------------------

Points patchShape(Patch p, Point L) {
    // Shapes are given as worn, about the near eye; drawPatch squashes them for the raised frame.
    // Pirate is the last case.
    switch (p) {
    case Patch::Heart: return heart(L + Point{-0.5, 1}, 9.6);
    case Patch::Leopard: return ellipsePoints(L + Point{-0.5, 0.5}, 10, 8.8);
    case Patch::Velvet: return ellipsePoints(L + Point{-0.5, 0.5}, 9.6, 9.2);
    default:
        return rounded({L + Point{-9.5, -8.5}, L + Point{8.5, -8}, L + Point{8.5, 3}, L + Point{2.5, 9.5}, L + Point{-5, 9.5},
                        L + Point{-9.5, 4}},
                       4);
    }
}

void drawPatch(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    const auto eye = [](const Fit& f) { return eyeL() + f.d; };
    const auto shape = [&d, eye](const Fit& f) {
        Points p = patchShape(d.patch, eye(f));
        // Squashed after the shift and about the shifted eye, so the patch shrinks toward the
        // height it sits at.
        for (Point& q : p) q.y = eye(f).y + (q.y - eye(f).y) * f.sy;
        return p;
    };
    // The string runs up over the brow and round the head.
    const auto string = [shape, eye](ShapeArt& a, const Tone& t, const Fit& f) {
        // This end leads to a fixed point high on the head, moved by the fit's shift. The other
        // side gets only a short end.
        const Point from = nearest(shape(f), eye(f) + Point{8, -8});
        ribbon(a, t.base, {from, from + Point{5, -6}, Point{2, -48} + f.d}, 1.5);
        const Point side = nearest(shape(f), eye(f) + Point{-10, -2});
        ribbon(a, t.base, {side, side + Point{-2.6, -1.2}}, 1.5);
    };
    // The heart hangs from a ribbon in the Extra colour, the same part as its bow. Other patches
    // have a brown string that no slot tints.
    const bool ribbonString = d.patch == Patch::Heart;
    layers.add(ribbonString ? col.slot(Part::Extra) : 0, ribbonString ? col.color(Part::Extra) : STRAP_BROWN, string);
    layers.add(col.slot(Part::Frame), col.color(Part::Frame), [shape, eye](ShapeArt& a, const Tone& t, const Fit& f) {
        const Points p = shape(f);
        blob(a, t, p, 2.2);
        // The 10 and 9 are rough half sizes shared by the patch cuts, so the inset of 1.2 is only
        // approximate on a given cut.
        a.fill(t.shade).noOutline().path(K::polygon(K::below(shrink(p, eye(f), 10, 9, 1.2), eye(f).y + 4)));
    });
    switch (d.patch) {
    case Patch::Leopard:
        // Leopard rosettes.
        layers.add(0, TORTOISE_DARK, [eye](ShapeArt& a, const Tone& t, const Fit& f) {
            for (const Point& q : {Point{-5, -4}, Point{2, -5}, Point{-1, 2}, Point{5, 1}, Point{-6, 4}, Point{1, 7}}) {
                const Point c = eye(f) + Point{q.x, q.y * f.sy};
                a.noFill().outline(1.3, t.base).path(K::polyline({c + Point{-1.4, 0.6}, c + Point{-0.6, -1.2}, c + Point{1.2, -1}}));
                a.fill(t.base).noOutline().circle(c.x + 0.6, c.y + 0.9, 0.7);
            }
        });
        break;
    case Patch::Heart:
        // Satin's sheen, and a bow where the ribbon meets it.
        layers.add(0, Palette::WHITE, [eye](ShapeArt& a, const Tone& t, const Fit& f) {
            const Point c = eye(f);
            a.noFill().outline(1.6, t.base, 0.6).path(K::polyline({c + Point{-6, -2}, c + Point{-3, -6}}));
            a.outline(1, t.base, 0.6).path(K::polyline({c + Point{-5, 1}, c + Point{-1, -4.5}}));
        });
        layers.add(col.slot(Part::Extra), col.color(Part::Extra), [shape, eye](ShapeArt& a, const Tone& t, const Fit& f) {
            // Uses the same target as the string, (8, -8) from the eye, so the knot sits where the
            // ribbon leaves the patch.
            const Point k = nearest(shape(f), eye(f) + Point{8, -8}) + Point{0.5, 0.5};
            blob(a, t, rounded({k, k + Point{-5.5, -3.8}, k + Point{-5.5, 3.4}}, 1), 1.2);
            blob(a, t, rounded({k, k + Point{5.5, -3.8}, k + Point{5.5, 3.4}}, 1), 1.2);
            a.fill(t.base).outline(1.1).circle(k.x, k.y, 1.8);
        });
        break;
    case Patch::Velvet:
        // Velvet: piped round its edge, with an embroidered star.
        layers.add(col.slot(Part::Pattern), col.color(Part::Pattern), [shape, eye](ShapeArt& a, const Tone& t, const Fit& f) {
            ring(a, t.base, shrink(shape(f), eye(f), 10, 9, 1.6), 1.6);
        });
        layers.add(col.slot(Part::Extra), col.color(Part::Extra), [eye](ShapeArt& a, const Tone& t, const Fit& f) {
            blob(a, t, star(eye(f) + Point{-0.5, 0.5}, 4.6), 1.2);
        });
        break;
    default:
        // The pirate's patch: a stitched edge.
        layers.add(0, Palette::INK, [shape, eye](ShapeArt& a, const Tone& t, const Fit& f) {
            for (const Point& q : along(shrink(shape(f), eye(f), 10, 9, 2), 2.6)) a.fill(t.base, 0.7).noOutline().circle(q.x, q.y, 0.45);
        });
        break;
    }
    layers.emit(hingeStuds);
}

Points maskOutline(Mask m, Point L, Point R) {
    const Point M{(L.x + R.x) / 2, L.y};
    switch (m) {
    case Mask::Studded: {
        // A spiked top edge.
        Points p;
        // Thirteen points run along the top, and the odd ones are lifted by 4.2, which makes six
        // spikes with a low point at either end.
        const Point a = L + Point{-14, -8}, b = R + Point{12, -8};
        for (int i = 0; i <= 12; ++i) {
            const Point q = a + (b - a) * (i / 12.0);
            p.push_back(q + Point{0, i % 2 ? -4.2 : 0});
        }
        for (const Point& q : {R + Point{11.5, 3}, R + Point{3, 7.5}, M + Point{0, 3}, L + Point{-3, 8.5}, L + Point{-13.5, 4}}) p.push_back(q);
        return rounded(p, 0.8, 2);
    }
    case Mask::Bat:
        // The peaks at 2.4 either side of M are the bat's ears. drawMask places its two light dots
        // from the same middle, so moving the ears means moving the dots.
        return rounded({L + Point{-21, -14}, L + Point{-13, -8.5}, L + Point{-18, -5}, L + Point{-12, -1.5}, L + Point{-15, 3},
                        L + Point{-7, 7}, L + Point{1, 8.5}, M + Point{0, 3.5}, R + Point{-1.5, 8}, R + Point{7, 6}, R + Point{12, 2.5},
                        R + Point{10, -0.5}, R + Point{14, -4}, R + Point{11, -7.5}, R + Point{17, -13}, R + Point{6, -10},
                        M + Point{4, -9}, M + Point{2.4, -13.5}, M + Point{0, -9.5}, M + Point{-2.4, -13.5}, M + Point{-4, -9},
                        L + Point{-6, -10}},
                       1.2, 2);
    default:
        return K::smoothPoints({L + Point{-18, -13}, L + Point{-6, -10}, M + Point{0, -7.5}, R + Point{4, -10}, R + Point{14, -13},
                                R + Point{12.5, 1}, R + Point{4, 8}, M + Point{0, 3.5}, L + Point{-3, 8.5}, L + Point{-14, 4}},
                               1);
    }
}

void drawMask(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    const auto eyes = [](const Fit& f) { return std::pair{eyeL() + f.d, eyeR() + f.d}; };
    const auto squash = [](Points p, const Fit& f) {
        // Eye level after the shift. It has to include the shift because the outline was built
        // from eyes that had already been moved.
        const double y = eyeL().y + f.d.y;
        for (Point& q : p) q.y = y + (q.y - y) * f.sy;
        return p;
    };
    // Ties to the back of the head.
    layers.add(col.slot(Part::Frame), col.color(Part::Frame), [&d, eyes, squash](ShapeArt& a, const Tone& t, const Fit& f) {
        const auto [L, R] = eyes(f);
        const Points outer = squash(maskOutline(d.mask, L, R), f);
        const Point tie = nearest(outer, R + Point{14, -3});
        ribbon(a, t.base, {tie, tie + Point{5, -1}, K::ear() + Point{-4.5, -4} + f.d}, 1.8);
    });
    if (d.mask == Mask::Masquerade) {
        // Feathers fanning up from the far side.
        layers.add(0, 0, [eyes](ShapeArt& a, const Tone&, const Fit& f) {
            const Point b = eyes(f).second + Point{8, -9};
            const std::pair<Point, std::uint32_t> plumes[] = {{{-1, -15}, FEATHER_PINK}, {{5, -15}, FEATHER_TEAL}, {{10, -10}, SUNNY}};
            for (const auto& [tip, color] : plumes) {
                const Point e = b + Point{tip.x, tip.y * f.sy};
                // A unit vector along the plume and one across it 2.4 long, which spaces the side
                // points 4.8 apart. For the tip (5, -15) the length is 15.8 and the cross vector
                // about (2.3, 0.8).
                const Point dir = (e - b) * (1 / Point::distance(e, b)), side{-dir.y * 2.4, dir.x * 2.4};
                a.fill(color).outline(1.2).path(K::smooth({b, (b + e) * 0.5 + side, e, (b + e) * 0.5 - side}, 0.8));
                a.noFill().outline(0.8, Palette::INK, 0.6).path(K::polyline({b, b + (e - b) * 0.8}));
            }
        });
    }
    layers.add(col.slot(Part::Frame), col.color(Part::Frame), [&d, eyes, squash](ShapeArt& a, const Tone& t, const Fit& f) {
        const auto [L, R] = eyes(f);
        const Points outer = squash(maskOutline(d.mask, L, R), f);
        // The far hole is narrower, 5.6 against 6.6. The heights take the squash here because the
        // holes do not pass through the squash helper.
        const PathData holes = K::polygon(ellipsePoints(L + Point{0, 0.5}, 6.6, 5.4 * f.sy, 20)) +
                               K::polygon(ellipsePoints(R + Point{0, 0.5}, 5.6, 5.4 * f.sy, 20));
        a.evenOdd(true).fill(t.base).outline(2.2).path(K::polygon(outer) + holes).evenOdd(false);
        a.noFill().outline(1, t.deep).path(K::polyline(K::below(outer, L.y + 3)));
    });
    // The cut's small marks have no slot, so they stay silver or yellow on tinted rows.
    layers.add(0, d.mask == Mask::Studded ? SILVER : SUNNY, [&d, eyes](ShapeArt& a, const Tone& t, const Fit& f) {
        const auto [L, R] = eyes(f);
        const Point M = (L + R) * 0.5;
        if (d.mask == Mask::Studded) {
            for (const Point& q : {L + Point{-10, 1}, L + Point{-7, 5.5}, L + Point{6.5, -5.5}, M + Point{0, -4}, R + Point{-5, -5.5},
                                   R + Point{8, 3}})
                a.fill(t.base).outline(0.9).circle(q.x, q.y, 1.2);
        } else if (d.mask == Mask::Masquerade) {
            a.fill(t.base).outline(1.1).path(K::polygon(star(M + Point{0, -3.5}, 2.8, 4, 0.45)));
        } else {
            // The bat's fangs of light: two small eyes of the bat on its ears.
            a.fill(t.base).outline(0.8).circle(M.x - 2, M.y - 9.5, 0.8).circle(M.x + 2, M.y - 9.5, 0.8);
        }
    });
    layers.emit(hingeStuds);
}

void drawNose(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    layers.add(col.slot(Part::Frame), col.color(Part::Frame), [](ShapeArt& a, const Tone& t, const Fit& f) {
        // A fixed point in head coordinates, the same one that drawFacePaint uses for its nose.
        const Point n = Point{-23.5, -11} + f.d;
        a.fill(t.base).outline(2.2).circle(n.x, n.y, 6.2);
        a.fill(t.deep).noOutline().path(K::polygon(K::below(ellipsePoints(n, 5.2, 5.2), n.y + 1.5)));
        a.fill(Palette::WHITE, 0.7).ellipse(n.x - 2.2, n.y - 2.6, 2.1, 1.4);
    });
    layers.emit(hingeStuds);
}

// Paint inside the face outline, between two heights.
Points faceBand(double from, double to) {
    // The offset of -1.5 makes the paint stop short of the face line. The first height is the
    // upper one and must be smaller than the second.
    const Points face = BodyTemplate::offset(BodyTemplate::face(), -1.5).points;
    return K::below(K::above(face, to), from);
}

void drawStripes(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    // Three bold stripes across the eyes, the eyes drawn over them.
    const double y = eyeL().y;
    const std::uint32_t stripes[] = {PAINT_NAVY, Palette::WHITE, PAINT_RED};
    for (int i = 0; i < 3; ++i) {
        // A row that tints paints its first stripe in its colour.
        layers.add(i == 0 ? col.slot(Part::Frame) : 0, stripes[i], [i, y](ShapeArt& a, const Tone& t, const Fit&) {
            // The stripes are 6 high and touch: -9.5 to -3.5, -3.5 to 2.5 and 2.5 to 8.5 about the
            // eye line. The Fit is ignored, so the paint stays in place on the raised frame.
            a.fill(t.base, 0.94).noOutline().path(K::polygon(faceBand(y - 9.5 + 6 * i, y - 3.5 + 6 * i)));
        });
    }
    layers.emit(hingeStuds);
}

void drawCheekPaint(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    // Team stripes under each eye, the far cheek's foreshortened: broad
    // bars, the gold one rimmed in navy, or on the skin it would hardly show.
    const auto stripe = [](ShapeArt& a, const Tone& t, Point c, double k, bool rim) {
        // A direction leaning 0.35 radians, about 20 degrees, from the vertical, with its x
        // narrowed by k for the far cheek. The bar runs 5.2 either way, so it is 10.4 long on the
        // near cheek.
        const Point dir{std::sin(0.35) * k, std::cos(0.35)};
        const Point side{2.7 * k, -0.8};
        a.fill(t.base, 0.97);
        if (rim) a.outline(0.9, PAINT_NAVY, 0.9);
        else a.noOutline();
        a.path(K::polygon(rounded({c - dir * 5.2 - side, c - dir * 5.2 + side, c + dir * 5.2 + side, c + dir * 5.2 - side}, 1.2)));
    };
    const Point nearCheek{-30.5, -9.5}, farCheek{1.2, -10};
    // Only the gold bars follow the frame's slot; the navy ones have none. Gold and navy lie 7.2
    // apart on the near cheek and 5.8 on the far one.
    layers.add(col.slot(Part::Frame), PAINT_GOLD, [=](ShapeArt& a, const Tone& t, const Fit&) {
        stripe(a, t, nearCheek + Point{-3.6, 0}, 1, true);
        stripe(a, t, farCheek + Point{-2.9, 0}, 0.8, true);
    });
    layers.add(0, PAINT_NAVY, [=](ShapeArt& a, const Tone& t, const Fit&) {
        stripe(a, t, nearCheek + Point{3.6, 0}, 1, false);
        stripe(a, t, farCheek + Point{2.9, 0}, 0.8, false);
    });
    layers.emit(hingeStuds);
}

// A clip of its own drawn with the row's colours.
void pieceClip(SymbolBuilder& s, const std::string& name, const HeadwearRow& row, int frames,
               const std::function<void(Layers&, SymbolBuilder&)>& draw) {
    s.clip(name, [&](SymbolBuilder& c) {
        // The clip is given the frame count as well, so that its shapes can be tied to the raised
        // frame.
        if (frames > 1) c.frames(frames).stopOnEveryFrame();
        Layers layers(c, row, frames);
        draw(layers, c);
        // The empty trim still lets emit make a colour layer for each tinted slot that no part
        // took, but draws nothing in it.
        layers.emit([](ShapeArt&, const Tone&, const Fit&, int) {});
    });
}

// Face paint proper: the base over the face, and pieces on the eyes and the mouth.
void drawFacePaint(const HeadwearRow& row, const Design& d, SymbolBuilder& s) {
    const Point L = eyeL(), R = eyeR();
    const Point nose{-23.5, -11};
    // One frame, so no raised variant is made for face paint.
    Layers layers(s, row, 1);
    const bool pup = d.paint == Paint::Puppy;
    // Slots are given by number here and not through Colours: 1 is the pup's patch or the painted
    // face, 2 the nose and 3 the muzzle.
    const auto slot = [&layers](int k) { return layers.tinted(k) ? k : 0; };
    if (pup) {
        // A pup's patch round the near eye, a spot over the far one, a
        // button nose and a white muzzle.
        layers.add(slot(1), PUPPY_BROWN, [L, R](ShapeArt& a, const Tone& t, const Fit&) {
            a.fill(t.base, 0.93).noOutline().path(K::smooth({L + Point{-12.5, -11}, L + Point{-2, -15}, L + Point{9, -11.5}, L + Point{12, -1},
                                                              L + Point{8, 10}, L + Point{-2, 13.5}, L + Point{-11, 10}, L + Point{-13.5, 0}}, 1));
            // Relies on the fill set for the patch just above, so it has to stay after it.
            a.ellipse(R.x + 3, R.y - 11, 3.6, 2.6);
        });
        // Slot 3 is added before slot 2 so that the nose lies over the muzzle. The whisker dots
        // stay in ink whatever the tint.
        layers.add(slot(3), Palette::WHITE, [nose](ShapeArt& a, const Tone& t, const Fit&) {
            for (double dx : {-5.2, 4.2}) a.fill(t.base, 0.96).outline(1, Palette::INK, 0.5).ellipse(nose.x + dx, nose.y + 6, 5, 3.6);
            for (const Point& q : {Point{-7, 5}, Point{-4.5, 7}, Point{-3, 4.8}, Point{3, 4.8}, Point{5, 7}, Point{6.5, 5}})
                a.fill(Palette::INK).noOutline().circle(nose.x + q.x, nose.y + q.y, 0.6);
        });
        layers.add(slot(2), Palette::INK, [nose](ShapeArt& a, const Tone& t, const Fit&) {
            a.fill(t.base).outline(1.2).path(K::smooth({nose + Point{-4, -2.5}, nose + Point{4, -2.5}, nose + Point{1.5, 2.5}, nose + Point{-1.5, 2.5}}, 0.8));
            a.fill(Palette::WHITE, 0.7).noOutline().ellipse(nose.x - 1.2, nose.y - 1.4, 1.3, 0.7);
        });
    } else {
        // A plain painted face in one colour.
        layers.add(slot(1), Palette::WHITE, [](ShapeArt& a, const Tone& t, const Fit&) {
            a.fill(t.base, 0.95).noOutline().path(K::polygon(BodyTemplate::offset(BodyTemplate::face(), -1.5).points));
        });
    }
    layers.emit(hingeStuds);
    for (const auto& [name, eye, near] : {std::tuple{"lefteye", L, true}, std::tuple{"righteye", R, false}}) {
        pieceClip(s, name, row, 1, [&, eye = eye, near = near](Layers& l, SymbolBuilder&) {
            l.add(0, Palette::INK, [pup, eye, near](ShapeArt& a, const Tone& t, const Fit&) {
                const double k = near ? 1 : 0.8;
                if (pup) {
                    // Painted lashes at the outer corner.
                    const double sx = near ? -1 : 1;
                    // Three lashes start 2.2 apart and end 2.8 apart, so they spread toward the
                    // tips.
                    for (int i = 0; i < 3; ++i)
                        a.noFill().outline(1.1, t.base).path(K::polyline({eye + Point{sx * 7.5, -3 + 2.2 * i}, eye + Point{sx * 10.5, -4.5 + 2.8 * i}}));
                } else {
                    // A mime's drop under each eye.
                    const Point c = eye + Point{0, 11};
                    a.fill(t.base).noOutline().path(K::smooth({c + Point{0, -3 * k}, c + Point{1.8 * k, 1.2}, c + Point{0, 3.4 * k}, c + Point{-1.8 * k, 1.2}}, 0.8));
                }
            });
        });
    }
    pieceClip(s, "mouth", row, 1, [&](Layers& l, SymbolBuilder& c) {
        // Whiskers and cheeks have no slot, so they keep these colours on tinted rows too.
        l.add(0, pup ? Palette::INK : PETAL_PINK, [pup, nose](ShapeArt& a, const Tone& t, const Fit&) {
            if (pup) {
                // Whiskers from the muzzle.
                for (double sx : {-1.0, 1.0})
                    for (int i = 0; i < 3; ++i) {
                        // The starting points lie 1.8 apart and the ends rise by 1.5, stay level
                        // or fall by 1.5, so the whiskers fan out on both sides.
                        const Point from = nose + Point{sx * 8.5, 4.5 + 1.8 * i};
                        a.noFill().outline(0.9, t.base).path(K::polyline({from, from + Point{sx * 6, -1.5 + 1.5 * i}}));
                    }
            } else {
                // Rosy cheeks.
                a.fill(t.base, 0.6).noOutline().circle(-33, -8, 3.8).circle(-1, -9, 3);
            }
        });
        // This clip sits inside the mouth clip and is added while draw runs, before pieceClip
        // emits the mouth's own parts. It needs a Layers bound to the inner builder; parts added
        // to the outer one would be drawn in the mouth clip instead.
        c.clip("nose", [&](SymbolBuilder& n) {
            Layers nl(n, row, 1);
            nl.add(0, pup ? Palette::WHITE : Palette::INK, [pup, nose](ShapeArt& a, const Tone& t, const Fit&) {
                if (pup) a.fill(t.base, 0.8).noOutline().circle(nose.x + 1.6, nose.y - 1.2, 0.6);
                else a.fill(t.base).noOutline().circle(nose.x, nose.y + 0.5, 1.7);
            });
            // Called directly because this clip is not made through pieceClip, which would do it.
            nl.emit([](ShapeArt&, const Tone&, const Fit&, int) {});
        });
    });
}

// --- behind the head --------------------------------------------------------

// What shows past the back of the head: a temple's tip, a strap, a string
// or a mask's ties. The layer lies under the head, so only what reaches past
// its outline shows.
void drawBack(const HeadwearRow& row, const Design& d, SymbolBuilder& s, int frames) {
    // Sets the frame count itself, because draw hands over to this function before reaching its
    // own call.
    s.frames(frames).stopOnEveryFrame();
    Layers layers(s, row, frames);
    const Colours col{d, layers};
    const auto around = [](double deg, double extra, const Fit& f) { return K::around(deg, extra) + f.d; };
    // Patches and masks do not set the strap flag but still have something tied round the back.
    const bool strap = d.strap || d.kind == Kind::Patch || d.kind == Kind::Mask;
    // Monocles, noses and paint match neither branch and add no part, which leaves only the layers
    // that emit makes for tinted slots.
    if (strap) {
        const Part p = d.kind == Kind::Mask ? Part::Frame : d.kind == Kind::Patch ? Part::None : Part::Strap;
        const double width = d.strap ? strapWidth(d) : 1.6;
        // Angles round the head: a patch's string crosses between -62 and -30 degrees, other
        // straps between -24 and -2.
        const double from = d.kind == Kind::Patch ? -62 : -24, to = d.kind == Kind::Patch ? -30 : -2;
        layers.add(col.slot(p), p == Part::None ? STRAP_BROWN : col.color(p), [=](ShapeArt& a, const Tone& t, const Fit& f) {
            // The middle point is pushed out by 1.2 plus half the width, so the band bulges past
            // the head's outline; for the ski strap that is 4.2.
            ribbon(a, t.base, {around(from, 0, f), around((from + to) / 2, 1.2 + width / 2, f), around(to, 0, f)}, width);
            if (d.kind == Kind::Mask) {
                // The ends of the ties hang down behind.
                const Point knot = around(-12, 1.8, f);
                ribbon(a, t.base, {knot, knot + Point{3, 5}, knot + Point{2.5, 9}}, 1.5);
                ribbon(a, t.base, {knot, knot + Point{5, 3}, knot + Point{7, 7}}, 1.5);
            }
        });
    } else if (d.kind == Kind::Glasses || d.kind == Kind::Band) {
        // A hook round the ear, as wide as the front temple. It is resolved as Part::Arms like the
        // front one, so both take the same slot and colour.
        layers.add(col.slot(Part::Arms), col.color(Part::Arms), [&d](ShapeArt& a, const Tone& t, const Fit& f) {
            const Point e = K::ear() + f.d;
            ribbon(a, t.base, {e + Point{-6, -3.5}, e + Point{2, -4.5}, e + Point{5.5, -1}, e + Point{6, 3}}, d.temple);
        });
    }
    // Every tinted slot keeps its layer; what has no part here hides under the head.
    layers.emit([](ShapeArt& a, const Tone& t, const Fit& f, int slot) {
        // Dots of radius 1, moved 2 units per slot, so neighbouring ones touch without
        // overlapping.
        const Point c = K::centre() + f.d;
        a.fill(t.base).noOutline().circle(c.x + 2 * slot, c.y, 1);
    });
    if (row.hasMouth) {
        // The mouth piece's own back, placed with the front's mouth.
        pieceClip(s, "mouth", row, frames, [](Layers& l, SymbolBuilder&) {
            // A small dot below the head's centre gives the clip some content while staying hidden
            // under the head.
            l.add(0, STRAP_BROWN, [](ShapeArt& a, const Tone& t, const Fit&) {
                a.fill(t.base).noOutline().circle(K::centre().x, K::centre().y + 10, 1);
            });
        });
    }
}

}  // namespace

void FaceAccessoryArt::draw(const HeadwearRow& row, SymbolBuilder& s) {
    const Design d = designOf(row);
    const int frames = row.brimRaisedFrame ? RAISED_FRAMES : 1;
    // Tested before the kind, because drawBack sorts out the kinds itself, face paint included.
    if (row.piece == "_back") return drawBack(row, d, s, frames);
    // Leaves before the frame count is set, since face paint has no raised variant.
    if (d.kind == Kind::FacePaint) return drawFacePaint(row, d, s);
    s.frames(frames).stopOnEveryFrame();
    switch (d.kind) {
    case Kind::Patch: drawPatch(row, d, s, frames); break;
    case Kind::Mask: drawMask(row, d, s, frames); break;
    case Kind::Nose: drawNose(row, d, s, frames); break;
    case Kind::StripePaint: drawStripes(row, d, s, frames); break;
    case Kind::CheekPaint: drawCheekPaint(row, d, s, frames); break;
    // Glasses, bands, goggles and monocles return here and so skip the moustache below;
    // drawEyewear makes its own mouth clip.
    default: return drawEyewear(row, d, s, frames);
    }
    if (row.hasMouth) {
        // A mouth piece for a cut that has none of its own.
        pieceClip(s, "mouth", row, frames, [&d](Layers& l, SymbolBuilder&) {
            // A second Colours bound to the clip's own Layers, so the slots are judged by the same
            // row while the part is drawn into the clip. The moustache takes the frame's slot and
            // colour.
            const Colours mc{d, l};
            l.add(mc.slot(Part::Frame), mc.color(Part::Frame), [](ShapeArt& a, const Tone& t, const Fit&) { moustacheArt(a, t); });
        });
    }
}

}  // namespace art::symbols::clothing_head
