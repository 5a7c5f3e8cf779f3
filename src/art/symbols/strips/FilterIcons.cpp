/*
 * Draws small clothing and prop icons, each looked up by a text key. A single table maps a key to
 * a function that adds named, coloured shapes to the SymbolBuilder it is given; has() and draw()
 * both read that table, so they agree on which keys exist. The icons share one grid, with x
 * centred on 0 and running to about 15 on either side, and y growing downwards from about 0 to 28.
 * Within an icon, shapes are added from back to front, so the order of the statements is part of
 * the picture.
 */
#include "art/symbols/strips/FilterIcons.h"

#include <functional>
#include <map>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::strips {

namespace {

using Draw = std::function<void(SymbolBuilder&)>;
// Taken from the palette so that a change there reaches both part() and the shapes below that pass
// this width by hand.
constexpr double T = Palette::OUTLINE_THIN;

// Starts a filled, outlined shape and hands it back without geometry, so the caller must chain a
// path, rect, circle or similar onto it. Colours are set first because a fill applies to the
// geometry that follows it. Shapes that need no outline, partial opacity or another line width
// call s.shape() directly instead.
SymbolBuilder::ShapeChild part(SymbolBuilder& s, const char* name, std::uint32_t color) {
    return s.shape(name).fill(color).outline(T);
}

// A T-shaped top: the shirt family shares it and differs in sleeves and collar.
const char* const SHIRT = "M-6 2 L6 2 L14 7 L11 13 L8 11 L8 27 L-8 27 L-8 11 L-11 13 L-14 7 Z";

// The table is a local static: it is built on the first call, and later calls return the same map,
// so the reference may be kept while the program runs. The functions capture nothing and work only
// on the builder passed in. Keys must be unique, since a map keeps just one entry for a repeated
// key and reports no error. Shape names are unique within an icon but recur between icons, as
// "shirt" and "band" do.
const std::map<std::string, Draw>& drawings() {
    static const std::map<std::string, Draw> all = {
        // --- shared keys ---
        {"all", [](SymbolBuilder& s) {
             // Four 12-unit tiles: the columns span -14..-2 and 2..14, the rows 1..13 and 15..27,
             // which leaves gaps of 4 across and 2 down.
             part(s, "a", Palette::CORAL).roundRect(-14, 1, 12, 12, 3);
             part(s, "b", Palette::SKY).roundRect(2, 1, 12, 12, 3);
             part(s, "c", Palette::GRASS).roundRect(-14, 15, 12, 12, 3);
             part(s, "d", Palette::GRAPE).roundRect(2, 15, 12, 12, 3);
         }},
        {"packs", [](SymbolBuilder& s) {
             part(s, "box", Palette::SUN_DEEP).path("M-13 10 L13 10 L13 27 L-13 27 Z");
             // The lid ends at y 11 while the box starts at 10; the one-unit overlap keeps a gap
             // from opening between them.
             part(s, "lid", Palette::CORAL).path("M-15 5 L15 5 L15 11 L-15 11 Z");
             part(s, "ribbon", Palette::WHITE).rect(-2.5, 5, 5, 22);
             part(s, "bow", Palette::CORAL).path("M0 5 C-6 -3 -12 2 -3 5 Z M0 5 C6 -3 12 2 3 5 Z");
         }},
        {"holiday", [](SymbolBuilder& s) {
             part(s, "tree", Palette::GRASS_DEEP)
                 .path("M0 1 L8 11 L4 11 L11 20 L-11 20 L-4 11 L-8 11 Z");
             part(s, "trunk", Palette::SUN_DEEP).rect(-3, 20, 6, 7);
             s.shape("balls").fill(Palette::CORAL).noOutline().circle(-4, 16, 1.8).circle(4, 13, 1.8);
             // Added last so that it covers the tip of the tree at y 1; the star itself spans y -3
             // to 6.5.
             part(s, "star", Palette::SUN).path("M0 -3 L1.5 0.5 L5 1 L2 3 L3 6.5 L0 4.5 L-3 6.5 L-2 3 L-5 1 L-1.5 0.5 Z");
         }},
        // --- shirts ---
        {"tees", [](SymbolBuilder& s) { part(s, "shirt", Palette::SKY).path(SHIRT); }},
        {"polos", [](SymbolBuilder& s) {
             part(s, "shirt", Palette::GRASS).path(SHIRT);
             // The outer corners (-6, 2) and (6, 2) are the neck corners of SHIRT, so a change to
             // that outline has to be repeated here.
             part(s, "collar", Palette::WHITE).path("M-6 2 L0 8 L6 2 L3 1 L0 4 L-3 1 Z");
             s.shape("buttons").fill(Palette::INK).noOutline().circle(0, 11, 1).circle(0, 15, 1);
         }},
        {"buttondowns", [](SymbolBuilder& s) {
             // Long sleeves rule out SHIRT here. The path runs from the cuff to (8, 27), up to (8,
             // 11) and back down the same line, which encloses no area but gives the outline a
             // seam between sleeve and body. The left side mirrors it.
             part(s, "shirt", Palette::WHITE).path("M-6 2 L6 2 L14 7 L12 27 L8 27 L8 11 L8 27 L-8 27 L-8 11 L-8 27 L-12 27 L-14 7 Z");
             s.shape("placket").noFill().outline(1.5).polyline({{0, 4}, {0, 27}});
             s.shape("buttons").fill(Palette::INK).noOutline().circle(2.5, 10, 1).circle(2.5, 16, 1).circle(2.5, 22, 1);
             // Follows the placket because it has to cover that line's upper end: at x 0 the
             // collar spans y 3 to 7 and the placket starts at 4.
             part(s, "collar", Palette::SKY).path("M-6 2 L0 7 L6 2 L4 0 L0 3 L-4 0 Z");
         }},
        {"sweaters", [](SymbolBuilder& s) {
             part(s, "sweater", Palette::CORAL).path("M-6 2 L6 2 L14 7 L13 26 L9 26 L8 12 L8 27 L-8 27 L-8 12 L-9 26 L-13 26 L-14 7 Z");
             s.shape("ribs").noFill().outline(1.2, Palette::CORAL_DEEP).polyline({{-7, 24}, {7, 24}})
                 .polyline({{-5, 13}, {-5, 21}}).polyline({{0, 13}, {0, 21}}).polyline({{5, 13}, {5, 21}});
         }},
        {"tanks", [](SymbolBuilder& s) {
             // The neckline is a quadratic curve, so it does not reach its control point at y 8:
             // halfway along it is at 0.25 * 1 + 0.5 * 8 + 0.25 * 1 = 4.5.
             part(s, "tank", Palette::SKY_DEEP).path("M-7 1 L-4 1 Q0 8 4 1 L7 1 L8 11 L9 27 L-9 27 L-8 11 Z");
         }},
        {"dresses", [](SymbolBuilder& s) {
             part(s, "dress", Palette::BUBBLEGUM).path("M-5 1 L5 1 L6 10 L14 27 L-14 27 L-6 10 Z");
             s.shape("waist").noFill().outline(1.5, Palette::BUBBLEGUM_DEEP).polyline({{-6, 11}, {6, 11}});
         }},
        {"longsleeves", [](SymbolBuilder& s) {
             part(s, "shirt", Palette::TEAL).path("M-6 2 L6 2 L13 6 L15 25 L10 25 L8 12 L8 27 L-8 27 L-8 12 L-10 25 L-15 25 L-13 6 Z");
         }},
        {"shortsleeves", [](SymbolBuilder& s) {
             part(s, "shirt", Palette::SUN_DEEP).path("M-6 2 L6 2 L14 6 L13 13 L8 12 L8 27 L-8 27 L-8 12 L-13 13 L-14 6 Z");
         }},
        {"collars", [](SymbolBuilder& s) {
             part(s, "neck", Palette::WHITE).path("M-13 10 Q0 24 13 10 L9 6 Q0 15 -9 6 Z");
             // The two collar halves meet at (0, 14) and lie over the neck band, so they must come
             // after it.
             part(s, "left", Palette::SKY).path("M-9 6 L0 14 L-4 21 L-13 10 Z");
             part(s, "right", Palette::SKY).path("M9 6 L0 14 L4 21 L13 10 Z");
         }},
        // --- legs ---
        {"pants", [](SymbolBuilder& s) {
             part(s, "pants", Palette::SKY_DEEP).path("M-9 1 L9 1 L11 27 L3 27 L0 10 L-3 27 L-11 27 Z");
             s.shape("belt").noFill().outline(1.5).polyline({{-9, 5}, {9, 5}});
         }},
        {"skirts", [](SymbolBuilder& s) {
             part(s, "skirt", Palette::GRAPE).path("M-8 4 L8 4 L14 18 L-14 18 Z");
             s.shape("pleats").noFill().outline(1.2, Palette::GRAPE_DEEP).polyline({{-4, 6}, {-6, 17}})
                 .polyline({{0, 6}, {0, 17}}).polyline({{4, 6}, {6, 17}});
         }},
        {"highwaists", [](SymbolBuilder& s) {
             part(s, "skirt", Palette::TEAL).path("M-7 1 L7 1 L13 27 L-13 27 Z");
             s.shape("band").fill(Palette::TEAL_DEEP).outline(T).rect(-7, 1, 14, 4);
         }},
        {"vests", [](SymbolBuilder& s) {
             // The V of the neck ends at (0, 14) and the notch in the hem starts at (0, 16), so
             // the two fronts stay joined by a short bridge of 2 units.
             part(s, "vest", Palette::SUN_DEEP).path("M-8 1 L-3 1 L0 14 L3 1 L8 1 L10 27 L1 27 L0 16 L-1 27 L-10 27 Z");
             s.shape("buttons").fill(Palette::INK).noOutline().circle(-2, 19, 1).circle(-2, 23, 1);
         }},
        // --- hats ---
        {"ballcaps", [](SymbolBuilder& s) {
             part(s, "crown", Palette::CORAL).path("M-11 18 Q-11 4 0 4 Q11 4 11 18 Z");
             // The bill starts at x 3 and reaches 15, on one side only, which turns the cap to the
             // right.
             part(s, "bill", Palette::CORAL_DEEP).path("M3 18 L15 18 Q15 23 3 22 Z");
             s.shape("button").fill(Palette::CORAL_DEEP).outline(1.2).circle(0, 4, 1.8);
         }},
        {"brims", [](SymbolBuilder& s) {
             part(s, "brim", Palette::SUN_DEEP).ellipse(0, 20, 15, 4.5);
             // Drawn over the brim's ellipse, whose centre is also at y 20, so the crown hides the
             // back of the brim and the front half shows below it.
             part(s, "crown", Palette::SUN_DEEP).path("M-8 20 L-7 6 Q0 3 7 6 L8 20 Z");
             // The half width of 7.6 follows the sloping crown: at y 15 its side is at 8 - 5/14,
             // about 7.64, so the band stays just inside.
             s.shape("band").fill(Palette::INK).noOutline().rect(-7.6, 15, 15.2, 3);
         }},
        {"knithats", [](SymbolBuilder& s) {
             // Comes before the hat, which then covers the bottom of the pompom: the circle ends
             // at y 8 and the hat begins at 7.
             part(s, "pompom", Palette::WHITE).circle(0, 4, 4);
             part(s, "hat", Palette::GRAPE).path("M-11 21 Q-11 7 0 7 Q11 7 11 21 Z");
             part(s, "cuff", Palette::GRAPE_DEEP).roundRect(-12, 19, 24, 7, 2);
         }},
        {"helmets", [](SymbolBuilder& s) {
             part(s, "shell", Palette::SKY).path("M-13 21 Q-13 3 0 3 Q13 3 13 21 Z");
             s.shape("stripe").fill(Palette::WHITE).outline(1.2).path("M-2 3.3 L2 3.3 L2 21 L-2 21 Z");
             part(s, "visor", Palette::INK_SOFT).path("M-13 21 L13 21 L11 25 L-11 25 Z");
         }},
        {"headbands", [](SymbolBuilder& s) {
             // A plain backdrop without an outline, there to give the band something to wrap
             // around.
             s.shape("head").fill(Palette::PAPER_SHADE).noOutline().path("M-11 26 Q-11 6 0 6 Q11 6 11 26 Z");
             part(s, "band", Palette::TEAL).path("M-12 18 Q0 4 12 18 L11 13 Q0 0 -11 13 Z");
         }},
        {"headwraps", [](SymbolBuilder& s) {
             part(s, "wrap", Palette::BUBBLEGUM).path("M-12 22 Q-13 5 0 4 Q13 5 12 22 Q0 16 -12 22 Z");
             part(s, "knot", Palette::BUBBLEGUM_DEEP).path("M0 6 C-8 -2 -10 6 -2 8 Z M0 6 C8 -2 10 6 2 8 Z");
             s.shape("folds").noFill().outline(1.2, Palette::BUBBLEGUM_DEEP).path("M-9 16 Q0 10 9 16");
         }},
        {"bows", [](SymbolBuilder& s) {
             part(s, "wings", Palette::CORAL).path("M0 14 L-13 5 L-13 23 Z M0 14 L13 5 L13 23 Z");
             // Centred on y 14, where the two wings touch at a single point, so that it hides the
             // joint.
             part(s, "knot", Palette::CORAL_DEEP).roundRect(-3.5, 10, 7, 8, 2);
         }},
        // --- body accessories ---
        {"backpacks", [](SymbolBuilder& s) {
             part(s, "pack", Palette::GRASS).roundRect(-11, 4, 22, 23, 6);
             part(s, "pocket", Palette::GRASS_DEEP).roundRect(-7, 15, 14, 9, 3);
             s.shape("handle").noFill().outline(T).path("M-4 4 Q0 -2 4 4");
         }},
        {"purses", [](SymbolBuilder& s) {
             s.shape("strap").noFill().outline(T).path("M-7 12 Q0 -3 7 12");
             part(s, "bag", Palette::BUBBLEGUM_DEEP).path("M-13 12 L13 12 L11 27 L-11 27 Z");
             s.shape("clasp").fill(Palette::SUN).outline(1.2).circle(0, 17, 2);
         }},
        {"ties", [](SymbolBuilder& s) {
             part(s, "knot", Palette::CORAL_DEEP).path("M-4 1 L4 1 L2.5 6 L-2.5 6 Z");
             part(s, "blade", Palette::CORAL).path("M-2.5 6 L2.5 6 L6 22 L0 27 L-6 22 Z");
         }},
        {"scarves", [](SymbolBuilder& s) {
             part(s, "loop", Palette::SKY).path("M-12 4 Q0 12 12 4 L12 10 Q0 18 -12 10 Z");
             part(s, "tail", Palette::SKY).path("M4 12 L10 27 L4 27 L-1 13 Z");
             s.shape("fringe").noFill().outline(1.2).polyline({{5, 27}, {5, 29}}).polyline({{8, 27}, {8, 29}});
         }},
        {"suspenders", [](SymbolBuilder& s) {
             part(s, "pants", Palette::SKY_DEEP).path("M-10 18 L10 18 L11 27 L-11 27 Z");
             s.shape("straps").noFill().outline(3, Palette::CORAL_DEEP).polyline({{-7, 18}, {-4, 1}})
                 .polyline({{7, 18}, {4, 1}});
             // Each clip is centred on the lower end of a strap, x -7 or 7, and spans y 16 to 19,
             // bridging the waistline at 18.
             s.shape("clips").fill(Palette::SUN).outline(1.2).rect(-8.5, 16, 3, 3).rect(5.5, 16, 3, 3);
         }},
        {"necklaces", [](SymbolBuilder& s) {
             s.shape("chain").noFill().outline(1.8, Palette::SUN_DEEP).path("M-11 2 Q-10 18 0 20 Q10 18 11 2");
             // The top of the gem at y 16 lies above the chain's lowest point (0, 20), so the gem
             // covers the place where the two chain curves join.
             part(s, "gem", Palette::TEAL).path("M0 16 L5 21 L0 27 L-5 21 Z");
         }},
        // --- arms ---
        {"sleeves", [](SymbolBuilder& s) {
             // The right ends of the stripes below are worked out from this slanted edge: at y 8
             // it is at 6 + 3 * 6/22, about 6.8. Moving the edge means moving them too.
             part(s, "sleeve", Palette::GRAPE).path("M-6 2 L6 2 L9 24 L-3 26 Z");
             s.shape("stripes").noFill().outline(2, Palette::WHITE).polyline({{-4.5, 9}, {6.8, 8}})
                 .polyline({{-3.8, 16}, {7.8, 15}});
         }},
        {"gloves", [](SymbolBuilder& s) {
             // The two literals join into one path that rises and falls five times, once for each
             // finger, starting with the thumb on the left.
             part(s, "glove", Palette::CORAL).path(
                 "M-8 27 L-8 12 L-12 7 Q-12 4 -9 5 L-6 9 L-6 2 Q-4 0 -2 2 L-2 8 L-1 1 Q1 -1 3 1 L2 8 L4 2 Q6 1 7 3 "
                 "L6 10 L8 5 Q10 4 10 7 L8 16 L8 27 Z");
             s.shape("cuff").fill(Palette::CORAL_DEEP).outline(T).rect(-9, 22, 18, 5);
         }},
        {"wristbands", [](SymbolBuilder& s) {
             s.shape("arm").fill(Palette::PAPER_SHADE).noOutline().path("M-5 0 L5 0 L6 28 L-6 28 Z");
             part(s, "band", Palette::TEAL).roundRect(-8, 10, 16, 9, 2);
             s.shape("stripe").fill(Palette::WHITE).noOutline().rect(-7, 13.5, 14, 2);
         }},
        // --- face ---
        {"eyeglasses", [](SymbolBuilder& s) {
             s.shape("lenses").fill(Palette::SKY, 0.35).outline(T).circle(-7, 14, 6).circle(7, 14, 6);
             // The bridge and both side arms share one shape. The lenses leave a gap from x -1 to
             // 1, and the bridge runs from -1.5 to 1.5 so that its ends meet the rims.
             s.shape("bridge").noFill().outline(T).path("M-1.5 13 Q0 11 1.5 13").polyline({{-13, 12}, {-15, 9}})
                 .polyline({{13, 12}, {15, 9}});
         }},
        {"sunglasses", [](SymbolBuilder& s) {
             s.shape("lenses").fill(Palette::INK).outline(T).path("M-14 10 L-1 10 L-2 17 Q-8 21 -13 16 Z")
                 .path("M14 10 L1 10 L2 17 Q8 21 13 16 Z");
             // Not mirrored like the lenses: both glints sit left of their lens's middle, as if
             // lit from the same side.
             s.shape("shine").fill(Palette::WHITE, 0.6).noOutline().circle(-9, 13, 1.5).circle(5, 13, 1.5);
         }},
        {"goggles", [](SymbolBuilder& s) {
             // Goes in first so that the frame hides its middle; only 2 units show on either side,
             // from 13 to 15.
             s.shape("strap").fill(Palette::INK_SOFT).noOutline().rect(-15, 12, 30, 4);
             part(s, "frame", Palette::SUN).roundRect(-13, 7, 26, 14, 6);
             s.shape("lenses").fill(Palette::TEAL, 0.7).outline(1.2).roundRect(-10.5, 9.5, 9, 9, 4)
                 .roundRect(1.5, 9.5, 9, 9, 4);
         }},
        // --- prop types ---
        {"drinks", [](SymbolBuilder& s) {
             s.shape("straw").noFill().outline(2.2, Palette::CORAL).polyline({{2, 8}, {6, -1}, {10, -1}});
             part(s, "cup", Palette::WHITE).path("M-9 7 L9 7 L6 27 L-6 27 Z");
             // Tapers with the cup and leaves a white rim: at y 12 the cup is 9 - 3 * 5/20 = 8.25
             // wide from the centre and the drink 7.6.
             s.shape("drink").fill(Palette::CORAL).noOutline().path("M-7.6 12 L7.6 12 L6.3 21 L-6.3 21 Z");
         }},
        {"food", [](SymbolBuilder& s) {
             part(s, "bun", Palette::SUN_DEEP).path("M-13 12 Q-13 2 0 2 Q13 2 13 12 Z");
             part(s, "lettuce", Palette::GRASS).path("M-14 12 L14 12 L12 16 L-12 16 Z");
             part(s, "patty", Palette::INK_SOFT).roundRect(-13, 15, 26, 5, 2);
             part(s, "base", Palette::SUN_DEEP).roundRect(-13, 20, 26, 6, 3);
         }},
        {"phones", [](SymbolBuilder& s) {
             part(s, "phone", Palette::INK_SOFT).roundRect(-8, 0, 16, 28, 4);
             s.shape("screen").fill(Palette::SKY).noOutline().rect(-5.5, 4, 11, 18);
             s.shape("button").fill(Palette::WHITE).noOutline().circle(0, 25, 1.3);
         }},
        {"papers", [](SymbolBuilder& s) {
             // Both pages use the same fold, x 0 from y 6 to 27, so neither can be moved there
             // alone.
             part(s, "left", Palette::WHITE).path("M0 6 Q-7 2 -14 4 L-14 25 Q-7 23 0 27 Z");
             part(s, "right", Palette::WHITE).path("M0 6 Q7 2 14 4 L14 25 Q7 23 0 27 Z");
             s.shape("lines").noFill().outline(1.1, Palette::MUTED).polyline({{-11, 10}, {-3, 11}})
                 .polyline({{-11, 15}, {-3, 16}}).polyline({{3, 11}, {11, 10}}).polyline({{3, 16}, {11, 15}});
         }},
        {"sports", [](SymbolBuilder& s) {
             part(s, "ball", Palette::CORAL).circle(0, 14, 13);
             // One path with four separate strokes. The curved seams end at points such as (-9,
             // 5), about 12.7 from the centre (0, 14), just inside the ball's radius of 13.
             s.shape("seams").noFill().outline(1.5).path("M-13 14 L13 14 M0 1 L0 27 M-9 5 Q-3 14 -9 23 M9 5 Q3 14 9 23");
         }},
        {"music", [](SymbolBuilder& s) {
             s.shape("beam").fill(Palette::INK).outline(T).path("M-6 4 L12 0 L12 5 L-6 9 Z");
             s.shape("stems").noFill().outline(T).polyline({{-6, 6}, {-6, 22}}).polyline({{12, 2}, {12, 18}});
             // Last, so the note heads cover the lower ends of the stems, which stop at the heads'
             // centre heights of y 22 and 18.
             part(s, "heads", Palette::GRAPE).ellipse(-10, 22, 5, 4).ellipse(8, 18, 5, 4);
         }},
        {"games", [](SymbolBuilder& s) {
             part(s, "pad", Palette::GRAPE).path("M-10 8 L10 8 Q15 8 15 16 L14 24 Q12 27 8 23 L5 20 L-5 20 L-8 23 Q-12 27 -14 24 L-15 16 Q-15 8 -10 8 Z");
             // Both bars are centred on (-6.5, 14), which is what makes them a cross.
             s.shape("cross").fill(Palette::WHITE).noOutline().rect(-10, 13, 7, 2).rect(-7.5, 10.5, 2, 7);
             s.shape("buttons").fill(Palette::SUN).noOutline().circle(6, 12, 1.8).circle(10, 15, 1.8);
         }},
        {"art", [](SymbolBuilder& s) {
             part(s, "palette", Palette::PAPER).path("M0 3 Q15 3 15 15 Q15 22 8 21 Q3 20 4 25 Q3 28 -3 27 Q-15 25 -15 15 Q-15 3 0 3 Z");
             // The fill changes between circles, and each colour holds for the circles after it,
             // so one shape carries four paints. Reordering the calls recolours them.
             s.shape("paints").fill(Palette::CORAL).noOutline().circle(-8, 12, 2.5).fill(Palette::SKY).circle(-2, 8, 2.5)
                 .fill(Palette::GRASS).circle(5, 8, 2.5).fill(Palette::SUN).circle(-8, 19, 2.5);
         }},
        {"tools", [](SymbolBuilder& s) {
             part(s, "handle", Palette::SUN_DEEP).path("M-1 10 L3 10 L5 27 L1 28 Z");
             part(s, "head", Palette::MUTED).path("M-12 3 L10 3 L12 6 L10 10 L-12 10 Q-14 6 -12 3 Z");
         }},
        {"feet", [](SymbolBuilder& s) {
             part(s, "board", Palette::CORAL).roundRect(-15, 12, 30, 6, 3);
             s.shape("wheels").fill(Palette::INK_SOFT).outline(1.2).circle(-9, 22, 3).circle(9, 22, 3);
             s.shape("grip").fill(Palette::CORAL_DEEP).noOutline().rect(-11, 13.5, 22, 1.5);
         }},
        {"bags", [](SymbolBuilder& s) {
             s.shape("handles").noFill().outline(T).path("M-6 9 Q-6 1 0 1 Q6 1 6 9");
             // Overlaps the handles, which run down to y 9 while the bag begins at 8, so their
             // open ends are hidden.
             part(s, "bag", Palette::GRASS).path("M-12 8 L12 8 L14 27 L-14 27 Z");
         }},
        {"toys", [](SymbolBuilder& s) {
             part(s, "ears", Palette::SUN_DEEP).circle(-8, 6, 4.5).circle(8, 6, 4.5);
             part(s, "head", Palette::SUN_DEEP).circle(0, 15, 11);
             part(s, "snout", Palette::PAPER).ellipse(0, 19, 5, 3.5);
             // The last circle is the nose; it lies on the snout, which spans y 15.5 to 22.5, so
             // this shape has to follow the snout.
             s.shape("face").fill(Palette::INK).noOutline().circle(-4, 12, 1.5).circle(4, 12, 1.5).circle(0, 17.6, 1.4);
         }},
        {"boxes", [](SymbolBuilder& s) {
             part(s, "box", Palette::SUN_DEEP).path("M-13 8 L13 8 L13 27 L-13 27 Z");
             part(s, "flaps", Palette::SUN).path("M-13 8 L-6 1 L6 1 L13 8 Z");
             s.shape("tape").fill(Palette::PAPER_SHADE).noOutline().rect(-2, 8, 4, 19);
         }},
        {"mobility", [](SymbolBuilder& s) {
             s.shape("wheel").fill(Palette::WHITE).outline(T).circle(-2, 18, 9);
             // The spokes reach 8 units from the wheel's centre (-2, 18), one short of its radius
             // of 9.
             s.shape("spokes").noFill().outline(1.2, Palette::MUTED).path("M-2 10 L-2 26 M-10 18 L6 18");
             s.shape("frame").noFill().outline(T).polyline({{-9, 2}, {-6, 10}, {8, 10}, {12, 27}})
                 .polyline({{8, 10}, {10, 3}});
             s.shape("caster").fill(Palette::INK_SOFT).noOutline().circle(12, 25, 2.5);
         }},
    };
    return all;
}

}  // namespace

// The match is exact, including case. Asking about an unknown key adds nothing to the table.
bool FilterIcons::has(const std::string& key) { return drawings().count(key) != 0; }

// Adds the icon's shapes to the caller's builder in the shared grid, leaving position and scale to
// the caller. An unknown key leaves the builder untouched and gives no signal, so call has() first
// where a missing icon matters.
void FilterIcons::draw(const std::string& key, SymbolBuilder& s) {
    const auto found = drawings().find(key);
    if (found != drawings().end()) found->second(s);
}

}  // namespace art::symbols::strips
