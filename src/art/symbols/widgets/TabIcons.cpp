/*
 * Draws the tab icons as vector glyphs and registers each in the art library as a two-frame
 * symbol. Small helpers build the recurring parts (a person, badges, a speech bubble, a picture,
 * an eye, a heart), and a table pairs each section name with a function that combines them with
 * its own paths. The define step walks that table and wraps every glyph in the same normal and
 * faded frames, so an icon function deals only with its drawing. Within a glyph the call order is
 * the stacking order: later shapes lie over earlier ones, which is how badges cover the pictures
 * they mark.
 */
#include "art/symbols/widgets/TabIcons.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/Palette.h"

namespace art::symbols::widgets {

namespace {

using Glyph = std::function<void(SymbolBuilder&)>;

// Helpers that take a scale apply it to the geometry only. A shrunken eye or drop keeps this line
// width and so matches the full-size parts beside it.
constexpr double THIN = Palette::OUTLINE_THIN;

// A white shape with an ink outline.
SymbolBuilder::ShapeChild solid(SymbolBuilder& g, const std::string& path) {
    // Fill and line are set before the path, because a shape's geometry takes the style chosen
    // ahead of it in the chain.
    return g.shape().fill(Palette::WHITE).outline(THIN).path(path);
}
// An ink detail without outline.
SymbolBuilder::ShapeChild ink(SymbolBuilder& g) { return g.shape().fill(Palette::INK).noOutline(); }
// A white line with an ink border: drawn as a wide ink stroke under a thin white one.
void stroke(SymbolBuilder& g, const std::string& path, double width = 2.6) {
    // The extra 3 units leave a 1.5 unit ink border on each side of the white line: the default
    // width of 2.6 gives an ink stroke of 5.6 underneath.
    g.shape().noFill().outline(width + 3, Palette::INK).path(path);
    // This must come second, or the wider ink would cover it. Since the whole path is inked before
    // any of it turns white, lines that meet or cross, such as the limbs of "pose", join without
    // an ink edge between them.
    g.shape().noFill().outline(width, Palette::WHITE).path(path);
}

// --- shared parts ---------------------------------------------------------

void person(SymbolBuilder& g, double dx = 0, double s = 1) {
    // Scaling is anchored at y 26, so a smaller figure keeps its feet near the bottom of the cell
    // instead of shrinking towards the top. With s 0.5 the body's lower edge at 25 becomes 12.5 +
    // 13 = 25.5, while its top at 12.5 moves down to 19.25. In x the figure scales about its own
    // centre line, and dx then shifts it unscaled.
    const auto n = [&](double v, bool isX) { return std::to_string(isX ? dx + v * s : v * s + (1 - s) * 26); };
    const std::string body = "M" + n(-9, true) + " " + n(25, false) + " C" + n(-9, true) + " " + n(15, false) + " " +
                             n(-5, true) + " " + n(12.5, false) + " " + n(0, true) + " " + n(12.5, false) + " C" +
                             n(5, true) + " " + n(12.5, false) + " " + n(9, true) + " " + n(15, false) + " " +
                             n(9, true) + " " + n(25, false) + " Z";
    solid(g, body);
    // The head's centre repeats the y formula of n by hand, so both must change together or the
    // head parts from the body. At full size it ends at 6 + 5.2 = 11.2, just above the shoulders
    // at 12.5.
    g.shape().fill(Palette::WHITE).outline(THIN).circle(dx, 6 * s + (1 - s) * 26, 5.2 * s);
}

void badgeCircle(SymbolBuilder& g, double cx, double cy) {
    // The radius of 6.2 is the room the badge signs have: the plus reaches 3.6 from the centre and
    // the move arrows 4.6, so both keep a white margin inside the outline.
    g.shape().fill(Palette::WHITE).outline(THIN).circle(cx, cy, 6.2);
}
void plusBadge(SymbolBuilder& g, double cx = 8, double cy = 19) {
    badgeCircle(g, cx, cy);
    // Two bars of 7.2 by 2.2 cross at the centre. Each starts half its own size before it (3.6 and
    // 1.1), so a change of length or thickness must change the matching offset too.
    ink(g).rect(cx - 3.6, cy - 1.1, 7.2, 2.2).rect(cx - 1.1, cy - 3.6, 2.2, 7.2);
}
void moveBadge(SymbolBuilder& g, double cx = 8, double cy = 19) {
    badgeCircle(g, cx, cy);
    // Turns an offset from the badge's centre into a path coordinate pair. With the default
    // centre, p(2, -2.4) yields "10.000000 16.600000".
    const auto p = [&](double x, double y) { return std::to_string(cx + x) + " " + std::to_string(cy + y); };
    // Four arrowheads point outwards, with tips 4.6 from the centre and bases at 2.4. The crossing
    // bars added after them reach 2.6, so they run 0.2 into each arrowhead and no gap shows.
    ink(g).path("M" + p(0, -4.6) + " L" + p(2, -2.4) + " L" + p(-2, -2.4) + " Z M" + p(0, 4.6) + " L" + p(2, 2.4) +
                " L" + p(-2, 2.4) + " Z M" + p(-4.6, 0) + " L" + p(-2.4, 2) + " L" + p(-2.4, -2) + " Z M" + p(4.6, 0) +
                " L" + p(2.4, 2) + " L" + p(2.4, -2) + " Z")
        .rect(cx - 0.6, cy - 2.6, 1.2, 5.2).rect(cx - 2.6, cy - 0.6, 5.2, 1.2);
}
void cursorBadge(SymbolBuilder& g, double x = 4, double y = 11) {
    // Here x and y are the pointer's tip, not its centre as in the round badges. The shape grows
    // right and down from it by 10 and 15 units, so the default tip (4, 11) fills x 4 to 14 and y
    // 11 to 26.
    const auto p = [&](double a, double b) { return std::to_string(x + a) + " " + std::to_string(y + b); };
    solid(g, "M" + p(0, 0) + " L" + p(0, 13) + " L" + p(3.2, 10) + " L" + p(5.6, 15) + " L" + p(8, 14) + " L" +
                 p(5.6, 9) + " L" + p(10, 9) + " Z");
}
void dropBadge(SymbolBuilder& g, double cx, double cy, double r) {
    // The outline is written for a drop of radius 1 and multiplied by r. The tip stands 1.7 r
    // above the given centre and the bottom 1.1 r below it, so a drop needs more room above than
    // below: at y 15 with r 10 it runs from -2 to 26.
    const auto p = [&](double a, double b) { return std::to_string(cx + a * r) + " " + std::to_string(cy + b * r); };
    solid(g, "M" + p(0, -1.7) + " C" + p(0.6, -0.9) + " " + p(1, -0.4) + " " + p(1, 0.2) + " C" + p(1, 0.8) + " " +
                 p(0.5, 1.1) + " " + p(0, 1.1) + " C" + p(-0.5, 1.1) + " " + p(-1, 0.8) + " " + p(-1, 0.2) + " C" +
                 p(-1, -0.4) + " " + p(-0.6, -0.9) + " " + p(0, -1.7) + " Z");
}
void bubble(SymbolBuilder& g) {
    // Body and tail are one closed path, so no outline runs across the place where the tail leaves
    // the lower edge.
    solid(g, "M-10 2 L10 2 Q14 2 14 6 L14 14 Q14 18 10 18 L-1 18 L-8 24 L-6.5 18 L-10 18 Q-14 18 -14 14 "
             "L-14 6 Q-14 2 -10 2 Z");
}
void picture(SymbolBuilder& g) {
    g.shape().fill(Palette::WHITE).outline(THIN).roundRect(-13, 3, 26, 20, 3);
    ink(g).circle(6, 9, 2.6).path("M-10 20 L-3 11 L2 17 L5 14 L10 20 Z");
}
void eye(SymbolBuilder& g, double cx = 0, double cy = 13, double s = 1) {
    const auto p = [&](double a, double b) { return std::to_string(cx + a * s) + " " + std::to_string(cy + b * s); };
    // The lids are curves whose control points lie 9 units above and below the centre, but a curve
    // only reaches three quarters of that, 6.75 units. The iris of radius 4.6 therefore fits
    // between them at any scale.
    solid(g, "M" + p(-13, 0) + " C" + p(-7, -9) + " " + p(7, -9) + " " + p(13, 0) + " C" + p(7, 9) + " " + p(-7, 9) +
                 " " + p(-13, 0) + " Z");
    ink(g).circle(cx, cy, 4.6 * s);
    // The glint's offset scales with the eye, which keeps it inside the iris: its far edge is
    // about 2.26 + 1.5 = 3.76 units from the centre, against 4.6.
    g.shape().fill(Palette::WHITE).noOutline().circle(cx + 1.6 * s, cy - 1.6 * s, 1.5 * s);
}
// The hair icons call this first and then lay their hair over it. Its circle spans y 5.5 to 24.5,
// and their paths are fitted to that outline, so moving it means moving them.
void head(SymbolBuilder& g) { g.shape().fill(Palette::WHITE).outline(THIN).circle(0, 15, 9.5); }
void heart(SymbolBuilder& g) {
    solid(g, "M0 24 C-6 19 -13 14 -13 8 C-13 4 -10 2 -7 2 C-4 2 -1.5 4 0 6.5 C1.5 4 4 2 7 2 C10 2 13 4 13 8 "
             "C13 14 6 19 0 24 Z");
}

// --- the icons ------------------------------------------------------------

std::vector<std::pair<std::string, Glyph>> glyphs() {
    // The key becomes the symbol's name after the prefix "icon_", so "body" is registered as
    // "icon_body". Renaming a key here renames the symbol that menus look up.
    return {
        // Body menu.
        {"body", [](SymbolBuilder& g) { person(g); }},
        {"colors", [](SymbolBuilder& g) {
             solid(g, "M0 2 C9 2 14 8 13 14 C12 19 7 17 5 20 C3 23 7 25 1 25 C-8 25 -13 19 -13 13 C-13 7 -8 2 0 2 Z");
             ink(g).circle(-6, 11, 2.2).circle(-1, 6.5, 2.2).circle(5.5, 8.5, 2.2).circle(-5, 18, 2.2);
         }},
        {"hair", [](SymbolBuilder& g) {
             head(g);
             solid(g, "M-11 17 C-13 6 -6 1 1 1.5 C8 2 13 7 11.5 17 C10 11 6 9 1 10 C-4 11 -5 8 -6 7 C-8 10 -9 12 -11 17 Z");
         }},
        {"mouth", [](SymbolBuilder& g) {
             solid(g, "M-13 10 C-7 5 -3 7 0 8.5 C3 7 7 5 13 10 C9 21 -9 21 -13 10 Z");
             ink(g).path("M-11 10.5 C-4 13.5 4 13.5 11 10.5 C4 15.5 -4 15.5 -11 10.5 Z");
         }},
        {"eyes", [](SymbolBuilder& g) { eye(g); }},
        {"finish", [](SymbolBuilder& g) {
             g.shape().fill(Palette::WHITE).outline(THIN).circle(0, 13, 12);
             g.shape().noFill().outline(3.4, Palette::INK).path("M-6 13 L-1.5 17.5 L6.5 8.5");
         }},
        {"male", [](SymbolBuilder& g) {
             // The ring is made of two half circles, because an arc that ends where it starts
             // draws nothing. Its centre is (-3, 17) with radius 7, and the arrow's shaft starts
             // at (2, 12), about 7.07 away, right on the ring.
             stroke(g, "M-3 24 A7 7 0 1 1 -3 10 A7 7 0 1 1 -3 24 Z M2 12 L9 5 M3 4 L10 4 L10 11");
         }},
        {"female", [](SymbolBuilder& g) {
             stroke(g, "M0 16 A7 7 0 1 1 0 2 A7 7 0 1 1 0 16 Z M0 16 L0 25 M-4.5 21 L4.5 21");
         }},
        {"color_skin", [](SymbolBuilder& g) {
             dropBadge(g, 0, 15, 10);
             ink(g).circle(-3.5, 15, 1.5).circle(3.5, 15, 1.5);
             g.shape().noFill().outline(1.6, Palette::INK).path("M-3.5 19.5 Q0 22 3.5 19.5");
         }},
        {"color_hair", [](SymbolBuilder& g) {
             solid(g, "M-5 1 C5 2 9 8 3 13 C-2 17 -1 22 5 25 C-6 26 -11 20 -7 13 C-4 9 -3 5 -5 1 Z");
             dropBadge(g, 9, 17, 4.5);
         }},
        {"freckles", [](SymbolBuilder& g) {
             g.shape().fill(Palette::WHITE).outline(THIN).circle(0, 13, 12);
             ink(g).circle(-7, 12, 1.4).circle(-4, 15.5, 1.4).circle(-8, 17, 1.4).circle(7, 12, 1.4)
                 .circle(4, 15.5, 1.4).circle(8, 17, 1.4).circle(0, 12, 1.6);
         }},
        {"hair_top", [](SymbolBuilder& g) {
             head(g);
             ink(g).path("M-11 16 C-12 5 -5 0 0 0 C5 0 12 5 11 16 C9 10 4 8 0 8 C-4 8 -9 10 -11 16 Z");
         }},
        {"hair_bangs", [](SymbolBuilder& g) {
             head(g);
             ink(g).path("M-10 14 C-11 6 -5 4 0 4 C5 4 11 6 10 14 L7 10 L5 14 L2 10 L0 14 L-2 10 L-5 14 L-7 10 Z");
         }},
        {"hair_face", [](SymbolBuilder& g) {
             head(g);
             ink(g).path("M-9.5 13 C-9 22 -4 25.5 0 25.5 C4 25.5 9 22 9.5 13 C7 16 5 17 3 17 C1.5 16 -1.5 16 -3 17 "
                         "C-5 17 -7 16 -9.5 13 Z");
             // Painted after the beard and without an outline, this leaves a plain white mouth
             // surrounded by ink.
             g.shape().fill(Palette::WHITE).noOutline().ellipse(0, 20.5, 3, 1.4);
         }},
        {"adjust_eyes", [](SymbolBuilder& g) {
             // Shrunk to 0.78 and moved left, the eye ends at x -3 + 10.14 = 7.14, which leaves
             // the shaft of the vertical arrow, starting at x 8.8, clear beside it.
             eye(g, -3, 13, 0.78);
             ink(g).path("M10 1.5 L14 6.5 L11.2 6.5 L11.2 19.5 L14 19.5 L10 24.5 L6 19.5 L8.8 19.5 L8.8 6.5 L6 6.5 Z");
         }},
        {"eye_style", [](SymbolBuilder& g) {
             // The eye sits 2 units lower than its default so that the lashes, which rise to y
             // 1.5, fit above it.
             eye(g, 0, 15, 0.95);
             g.shape().noFill().outline(2, Palette::INK).path("M-8 8 L-10.5 3.5 M-3 6.5 L-3.8 1.5 M3 6.5 L3.8 1.5 M8 8 L10.5 3.5");
         }},
        {"color_eyes", [](SymbolBuilder& g) {
             eye(g, -3, 12, 0.8);
             dropBadge(g, 9, 19, 4.5);
         }},
        // Clothes menu.
        {"shirt", [](SymbolBuilder& g) {
             solid(g, "M-5 2 L-13.5 6.5 L-10.5 13 L-7 11 L-7 25 L7 25 L7 11 L10.5 13 L13.5 6.5 L5 2 C3 5 -3 5 -5 2 Z");
         }},
        {"pants", [](SymbolBuilder& g) {
             solid(g, "M-9 2 L9 2 L10.5 25 L3 25 L0 10 L-3 25 L-10.5 25 Z");
             g.shape().noFill().outline(1.6, Palette::INK).path("M-9 6 L9 6");
         }},
        {"jacket", [](SymbolBuilder& g) {
             solid(g, "M-5 2 L-12 5.5 L-13.5 24 L-9 24 L-8.5 13 L-8.5 25 L8.5 25 L8.5 13 L9 24 L13.5 24 L12 5.5 L5 2 "
                      "L0 11 Z");
             g.shape().noFill().outline(1.6, Palette::INK).path("M0 11 L0 25 M-5 2 L-3 9 L0 11 M5 2 L3 9 L0 11");
             ink(g).circle(2.3, 16, 1).circle(2.3, 21, 1);
         }},
        {"shoes", [](SymbolBuilder& g) {
             solid(g, "M-13 9 L-6 9 C-5 12 -1 13 1 12 C4 14 9 15 12 16 C14 17 14 20 13 21 L-13 21 Z");
             g.shape().fill(Palette::INK).noOutline().roundRect(-13.5, 20, 27, 4.5, 2);
             g.shape().noFill().outline(1.4, Palette::INK).path("M-3 12.5 L-1 10.5 M0 13.5 L2 11.5");
         }},
        {"hat", [](SymbolBuilder& g) {
             solid(g, "M-10 17 C-10 8 -5 4 0 4 C6 4 10 8 10 17 Z");
             // The brim starts at y 16, above the crown's base at 17, and is drawn second to hide
             // that edge.
             solid(g, "M-11 16 L8 16 C12 16 15 17 15 19 C15 20.5 12 21 8 21 L-11 21 C-12.5 21 -12.5 16 -11 16 Z");
             ink(g).circle(0, 4, 1.8);
         }},
        {"acca", [](SymbolBuilder& g) {
             stroke(g, "M-11 3 C-10 14 10 14 11 3", 2);
             g.shape().fill(Palette::WHITE).outline(THIN).path("M0 13 L5 18.5 L0 25 L-5 18.5 Z");
             ink(g).circle(-7.5, 9.5, 1.3).circle(7.5, 9.5, 1.3).circle(-3.8, 11.6, 1.3).circle(3.8, 11.6, 1.3);
         }},
        {"accb", [](SymbolBuilder& g) {
             g.shape().fill(Palette::WHITE).outline(THIN).roundRect(-14, 9, 28, 8, 2);
             g.shape().fill(Palette::WHITE).outline(THIN).roundRect(-5, 6, 10, 14, 2.5);
             g.shape().fill(Palette::INK).noOutline().roundRect(-2, 9.5, 4, 7, 1).rect(-0.7, 12, 6, 2);
             ink(g).circle(9, 13, 1.1);
         }},
        {"accc", [](SymbolBuilder& g) {
             solid(g, "M-7 25 L-7 14 L-11 9 C-12 7 -10 5.5 -8.5 7 L-6 10 L-6 3 C-6 1 -3 1 -3 3 L-3 2 C-3 0 0 0 0 2 "
                      "L0 2.5 C0 0.5 3 0.5 3 2.5 L3 4 C3 2 6 2 6 4 L6 17 L5 25 Z");
             // Drawn last and wider than the shape above it, this band covers its lower edge at y
             // 25.
             g.shape().fill(Palette::WHITE).outline(THIN).roundRect(-8.5, 20, 15, 6, 2);
         }},
        {"accd", [](SymbolBuilder& g) {
             // Each lens is again two half circles, of radius 5.6 around x -8.2 and 8.2. Their
             // inner edges fall at -2.6 and 2.6, exactly where the bridge starts and ends.
             stroke(g, "M-2.6 13 A5.6 5.6 0 1 1 -13.8 13 A5.6 5.6 0 1 1 -2.6 13 Z M13.8 13 A5.6 5.6 0 1 1 2.6 13 "
                       "A5.6 5.6 0 1 1 13.8 13 Z M-2.6 12 Q0 9.5 2.6 12", 2.2);
         }},
        {"bookmarked", [](SymbolBuilder& g) {
             solid(g, "M-8 1 L8 1 L8 25 L0 19 L-8 25 Z");
             ink(g).path("M0 6 L1.6 9.6 L5.4 9.9 L2.5 12.4 L3.4 16.2 L0 14.1 L-3.4 16.2 L-2.5 12.4 L-5.4 9.9 "
                         "L-1.6 9.6 Z");
         }},
        {"back", [](SymbolBuilder& g) { solid(g, "M-13 13 L-2 2.5 L-2 8.5 L12 8.5 L12 17.5 L-2 17.5 L-2 23.5 Z"); }},
        // Scene menu.
        {"moveperson", [](SymbolBuilder& g) {
             // The figure moves 4 units left, to x -13 to 5, to make room for the badge at its
             // lower right. The badge's left edge is at 1.8, so it overlaps the body and has to be
             // drawn after it.
             person(g, -4);
             moveBadge(g);
         }},
        {"addperson", [](SymbolBuilder& g) {
             person(g, -4);
             plusBadge(g);
         }},
        {"talk", [](SymbolBuilder& g) {
             bubble(g);
             ink(g).circle(-6, 10, 1.8).circle(0, 10, 1.8).circle(6, 10, 1.8);
         }},
        {"bg", [](SymbolBuilder& g) { picture(g); }},
        {"selecttavi", [](SymbolBuilder& g) {
             person(g, -4);
             cursorBadge(g);
         }},
        {"pose", [](SymbolBuilder& g) {
             g.shape().fill(Palette::WHITE).outline(THIN).circle(-1, 4.5, 4);
             stroke(g, "M-1 9 L0 17 M-11 5 L-6 11 L4 10 L10 3 M0 17 L-6 25 M0 17 L7 24", 2.4);
         }},
        {"emote", [](SymbolBuilder& g) {
             g.shape().fill(Palette::WHITE).outline(THIN).circle(0, 13, 12);
             ink(g).ellipse(-4.2, 10, 1.8, 2.6).ellipse(4.2, 10, 1.8, 2.6)
                 .path("M-7 15 C-4 20.5 4 20.5 7 15 C4 17 -4 17 -7 15 Z");
         }},
        {"clothes", [](SymbolBuilder& g) {
             // The hook runs down to y 10, past the hanger's peak at 9, so the body drawn next
             // hides its lower end.
             stroke(g, "M0 10 L0 7.5 C0 5.5 3.5 5.5 3.5 3 C3.5 0.5 -2.5 0 -3 3", 1.8);
             solid(g, "M0 9 L13.5 19 C14.5 20 14 21.5 12.5 21.5 L-12.5 21.5 C-14 21.5 -14.5 20 -13.5 19 Z");
             g.shape().fill(Palette::INK).noOutline().rect(-10, 18, 20, 1.6);
         }},
        {"props", [](SymbolBuilder& g) {
             solid(g, "M0 1 C6 1 9 5.5 9 10 C9 15 4 19 0 19 C-4 19 -9 15 -9 10 C-9 5.5 -6 1 0 1 Z");
             ink(g).path("M-1.8 19 L1.8 19 L2.5 21.5 L-2.5 21.5 Z");
             g.shape().fill(Palette::WHITE).noOutline().ellipse(-4, 7, 2, 3);
             g.shape().noFill().outline(1.5, Palette::INK).path("M0 21.5 C-3 23 3 24 0 26");
         }},
        {"selecttext", [](SymbolBuilder& g) {
             solid(g, "M-11 2 L7 2 Q11 2 11 6 L11 12 Q11 16 7 16 L-3 16 L-9 21 L-8 16 L-11 16 Q-14 16 -14 12 "
                      "L-14 6 Q-14 2 -11 2 Z");
             // The second line of text is shorter because the pointer takes the space beside it.
             // It ends at x 0 and the pointer begins at x 5, while the longer first line ends at y
             // 8.8, above the pointer's tip at 10.
             ink(g).rect(-10, 7, 15, 1.8).rect(-10, 10.5, 10, 1.8);
             cursorBadge(g, 5, 10);
         }},
        {"text_input", [](SymbolBuilder& g) {
             solid(g, "M-11 24 L-9 16 L5 2 L11 8 L-3 22 Z");
             ink(g).path("M-11 24 L-10.2 20.8 L-7.8 23.2 Z");
             g.shape().noFill().outline(1.5, Palette::INK).path("M-9 16 L-3 22 M2 5 L8 11");
         }},
        {"text_style", [](SymbolBuilder& g) {
             solid(g, "M-6 4 C-4 0 3 0 5 3 C9 1 14 5 12 9 C15 12 12 17 8 16 C6 20 -1 20 -3 17 C-8 19 -13 15 -11 11 "
                      "C-15 8 -11 3 -6 4 Z");
             g.shape().fill(Palette::WHITE).outline(THIN).circle(-8, 21.5, 2.4).circle(-11.5, 25, 1.3);
         }},
        {"text_position", [](SymbolBuilder& g) {
             solid(g, "M-8 2 L8 2 Q12 2 12 6 L12 10 Q12 14 8 14 L-8 14 Q-12 14 -12 10 L-12 6 Q-12 2 -8 2 Z");
             ink(g).path("M-5 14 L-9 20 L0 14 Z M-13 22 L-7 18 L-6.5 24.5 Z M13 22 L7 18 L6.5 24.5 Z");
             g.shape().noFill().outline(1.6, Palette::INK).path("M-9 21 Q0 26 9 21");
         }},
        {"text_font", [](SymbolBuilder& g) {
             // The letter's outline and the triangle inside it share one path. The even-odd rule
             // makes the triangle a hole whichever way its points run, so the background shows
             // through instead of white.
             g.shape().fill(Palette::WHITE).outline(THIN).evenOdd()
                 .path("M-11 24 L-3.5 2 L3.5 2 L11 24 L5.5 24 L4 19 L-4 19 L-5.5 24 Z M-2.6 14.5 L2.6 14.5 L0 6.5 Z");
         }},
        {"new_bg", [](SymbolBuilder& g) {
             picture(g);
             // The badge is centred further out than its default, near the frame's lower right
             // corner at (13, 23), so that it hides less of the picture.
             plusBadge(g, 10, 20);
         }},
        {"move_bg", [](SymbolBuilder& g) {
             picture(g);
             moveBadge(g, 10, 20);
         }},
        // Card-back menu.
        {"info", [](SymbolBuilder& g) {
             g.shape().fill(Palette::WHITE).outline(THIN).circle(0, 13, 12);
             ink(g).circle(0, 6.8, 2.2).roundRect(-2, 10.5, 4, 10, 1.2).rect(-4, 18.5, 8, 2).rect(-4, 10.5, 4, 2);
         }},
        {"hometown", [](SymbolBuilder& g) {
             solid(g, "M-13 13 L0 2 L13 13 L9.5 13 L9.5 25 L-9.5 25 L-9.5 13 Z");
             g.shape().fill(Palette::INK).noOutline().roundRect(-2.8, 16, 5.6, 9, 1.5);
             g.shape().fill(Palette::WHITE).outline(1.5).rect(4, 15, 3.5, 3.5);
         }},
        {"occupation", [](SymbolBuilder& g) {
             stroke(g, "M-5 8 L-5 4.5 Q-5 3 -3.5 3 L3.5 3 Q5 3 5 4.5 L5 8", 1.8);
             g.shape().fill(Palette::WHITE).outline(THIN).roundRect(-13.5, 8, 27, 17, 3);
             g.shape().fill(Palette::INK).noOutline().rect(-13, 14.5, 26, 1.6).roundRect(-2.5, 12.5, 5, 5, 1);
         }},
        {"loves", [](SymbolBuilder& g) {
             heart(g);
             g.shape().fill(Palette::WHITE).noOutline().ellipse(-6.5, 7.5, 2.2, 1.5);
         }},
        {"hates", [](SymbolBuilder& g) {
             heart(g);
             // The crack starts at the notch between the heart's lobes, (0, 6.5), and stops at y
             // 23, one unit above the point. Reshaping the shared heart would mean refitting it.
             g.shape().noFill().outline(2, Palette::INK).path("M0 6.5 L-2.5 11 L2 14 L-1.5 19 L0 23");
         }},
    };
}

}  // namespace

void TabIcons::define(ArtLibrary& lib) {
    for (auto& [name, draw] : glyphs()) {
        // The glyph function is captured by value because the table is a temporary that is gone
        // once the loop ends, and a reference kept in the definition would then dangle. Naming the
        // capture explicitly also avoids capturing a structured binding directly, which C++17 does
        // not allow.
        lib.define("icon_" + name, [draw = draw](SymbolBuilder& s) {
            // Stopping on both frames keeps an icon in the state it was put in, instead of letting
            // it play on between normal and faded.
            s.frames(2).stopOnEveryFrame();
            // The fade applies to the clip holding the whole glyph, so one setting covers all its
            // shapes and no icon needs a second drawing for frame 2.
            s.clip("glyph", draw).on(2).alpha(0.45);
        });
    }
}

}  // namespace art::symbols::widgets
