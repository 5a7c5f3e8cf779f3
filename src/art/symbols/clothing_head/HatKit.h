#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "art/ShapeArt.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HatArt.h"
#include "art/symbols/clothing_head/HeadKit.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

// What the hat drawings share: outlined fills and ribbons in a slot's tones,
// curves round the head, printed and woven surfaces, and the hat being drawn
// with the choices that set it apart from the other hats of its look.
namespace art::symbols::clothing_head::hats {

using K = HeadKit;
using Tone = HeadKit::Tone;
using Look = HatArt::Look;

constexpr double LINE = 2.2;   // a hat's outline
constexpr double INNER = 1.2;  // seams, creases and stitching

void fill(ShapeArt& a, const Tone& t, const PathData& path, bool evenOdd = false);
void fill(ShapeArt& a, const Tone& t, const Points& polygon);
// A filled shape in its shade, no outline: the shadow side of a part.
void shadow(ShapeArt& a, const Tone& t, const Points& polygon);
// An open band drawn as an outlined ribbon: ink first, a little wider, then the colour.
void ribbon(ShapeArt& a, const Tone& t, const Points& points, double width, std::uint32_t colour = 0xFFFFFFFF);
void seam(ShapeArt& a, const Tone& t, const Points& points, double width = INNER);
void stitches(ShapeArt& a, const Tone& t, const Points& points, double dash = 2.2);

Points arc(double from, double to, double extra, double step = 5);
// A smooth open line through the points.
Points curve(const Points& controls, int steps = 6);
Points ellipse(Point c, double rx, double ry, double degrees = 0, int n = 40);
// The crown of a rounded hat: the head's outline grown and cut at the rim.
Points dome(double extra, double rimY, double tilt = 0);
// The points scaled about `origin`.
Points scaled(Points points, Point origin, double sx, double sy);
Points moved(Points points, Point by);
// A point along the polyline, `t` from 0 (first point) to 1 (last).
Point along(const Points& line, double t);

// On a crown cut straight at its rim: the rim's point at x and the top
// near x; and the x of a seam running down at height y.
Point rimOf(const Points& crown, double x);
Point topOf(const Points& crown, double x);
double seamX(const Points& seam, double y);

// Surfaces a hat's words name; printed in the shade of the colour under
// them unless drawn on another slot's layer.
enum class Surface {
    Plain, Stripes, Pinstripe, Dots, Checks, Houndstooth, Argyle, Paisley, Camo, Studs, Knit, Woven, Straw,
    Fleece, Suede, Corduroy, Mesh, Floral, Sequins, Velvet
};
Surface surfaceOf(std::string_view words);
// Draws the surface inside `region`, kept `inset` units clear of its edge.
void surface(ShapeArt& a, const Tone& t, Surface kind, const Points& region, double inset = 2);

// One hat being drawn: its row, words, builder and painter, and a counter
// over the choices left to the hat's place among its siblings, so hats of
// one look with the same words still take different cuts.
struct Hat {
    Hat(const HeadwearRow& row, SymbolBuilder& s);

    const HeadwearRow& row;
    SymbolBuilder& s;
    K::Painter paint;
    std::string words;  // art name words and title, lower case
    std::uint32_t seed;
    Surface texture;

    bool has(std::initializer_list<std::string_view> list) const { return K::has(words, list); }
    // The next of the sibling's choices, 0 .. count - 1.
    int choose(int count);
    // A choice the words make when they name one, else the sibling's.
    int choose(int count, int named) { return named >= 0 ? named : choose(count); }
    // Details that keep their own colours (ink, metal, gloss), above every colour layer.
    void overlay(const std::function<void(ShapeArt&)>& draw);

private:
    int left;
};

// Soft white gloss near the top left of a shape, above the colour layers so
// it shows on every tint.
void gloss(ShapeArt& a, Point at, double rx, double ry, double alpha = 0.55);
// A metal stud or rivet.
void stud(ShapeArt& a, Point at, double r, std::uint32_t metal = 0xC9CCD6);

// The cuts of hats that have back pieces, so both pieces agree.
struct BeanieCut {
    int cuff;    // 0 narrow fold, 1 wide fold, 2 no fold (a ribbed edge)
    int top;     // 0 round, 1 pompom, 2 slouch, 3 fisherman's peak
    int knit;    // 0 knit rows, 1 ribs, 2 cables, 3 stripes
    bool flaps;  // ear flaps with ties
};
BeanieCut beanieCut(Hat& h);

enum class Sport { Hard, Bike, Football, Knight, Scooter, Riding, Moto, Batting, Hockey };
struct HelmetCut {
    Sport sport;
    int shell;  // a detail of the shell: ridges, vents or stripes, by sport
    int peak;   // the kind of peak or brim
};
HelmetCut helmetCut(Hat& h, Look look);

struct WrapCut {
    int style;  // by look: a bandana covering, rolled or pirate-tied; a wrap tall or colour-blocked; a turban plain or grand
};
WrapCut wrapCut(Hat& h, Look look);

struct HoodCut {
    int kind;  // 0 plain with drawstrings, 1 fur-trimmed, 2 spiked, 3 eared, 4 pointed with a tassel
};
HoodCut hoodCut(Hat& h);

void drawCap(Hat& h, Look look);
void drawVisor(Hat& h);
void drawBeanie(Hat& h);
void drawHelmet(Hat& h, Look look);
void drawBrimmed(Hat& h, Look look);
void drawBeret(Hat& h);
void drawShako(Hat& h);
void drawHeadband(Hat& h, Look look);
void drawClip(Hat& h, Look look);
void drawWrap(Hat& h, Look look);
void drawCrown(Hat& h, Look look);
void drawHood(Hat& h, bool partial);
void drawCowl(Hat& h);
void drawFaceMask(Hat& h);
void drawBack(Hat& h, Look look);
void drawNeck(Hat& h);

}  // namespace art::symbols::clothing_head::hats
