/*
 * Draws hand-held props as flat shapes, choosing each drawing from the words of the prop's key.
 * The larger painters walk a list of word tests in a fixed order and the first match decides the
 * drawing, so the order of the tests is part of the result. Shapes are laid back to front, each
 * over the ones before it. A painter returns one point of its drawing, in the drawing's own
 * coordinates, where y grows downwards. Fill and outline settings stay on the ShapeArt between
 * figures, so ink, flat and line set them afresh before drawing.
 */
#include "art/symbols/props/PropObjects.h"

#include <cmath>
#include <string>

#include "art/Palette.h"
#include "art/symbols/props/PropColors.h"
#include "art/symbols/props/PropPen.h"

namespace art::symbols::props {

namespace {

using P = Palette;
using C = PropColors;
using Pen = PropPen;
using Pt = PropObjects::Pt;

// Solid shapes are outlined with L; strokes inside a shape use D unless a width is given. Parts
// that are nothing but a stroke, such as a goblet's handles or the kettle's, ask line for L so
// that they look as heavy as an outline.
constexpr double L = PropPen::LINE;
constexpr double D = PropPen::DETAIL;

// Fill and the house outline for the next figures.
ShapeArt& ink(ShapeArt& a, std::uint32_t c) { return a.fill(c).outline(L); }
// Fill without outline (shading, details).
ShapeArt& flat(ShapeArt& a, std::uint32_t c, double alpha = 1) { return a.noOutline().fill(c, alpha); }
// A thin inked line.
ShapeArt& line(ShapeArt& a, double w = D) { return a.noFill().outline(w); }

// A cup body narrowing to its foot, centred on (0, cy).
void tumbler(ShapeArt& a, double cy, double h, double top, double bottom, std::uint32_t face, std::uint32_t deep) {
    // cy is the middle, so the body runs half of h up and down from it: the tall cup, with cy 4
    // and h 28, stands from y -10 to y 18. top and bottom are full widths, and its sides slant
    // from x 10 to x 7.5.
    const double y0 = cy - h / 2, y1 = cy + h / 2;
    ink(a, face).path(Pen::poly({{-top / 2, y0}, {top / 2, y0}, {bottom / 2, y1}, {-bottom / 2, y1}}));
    // The shaded strip keeps to the right-hand side and follows its slant, ending 1 short of the
    // edge. On the tall cup it lies between x 6 and 9 at the top and between 3.5 and 6.5 at the
    // foot.
    flat(a, deep).path(Pen::poly({{top / 2 - 4, y0 + 1.5}, {top / 2 - 1, y0 + 1.5}, {bottom / 2 - 1, y1 - 1.2}, {bottom / 2 - 4, y1 - 1.2}}));
    Pen::shine(a, -top / 4, y0 + h * 0.3, 1.6, h * 0.18);
}

// A straw with a bend: it rises from its foot at (x, y) to (x + 5, y - 14), then a short piece
// goes on to (x + 10, y - 15). Callers draw it after the lid or filling it stands in, so (x, y)
// should lie on that surface.
void straw(ShapeArt& a, double x, double y, std::uint32_t c) {
    ink(a, c).path(Pen::stick(x, y, x + 5, y - 14, 1.4)).path(Pen::stick(x + 5, y - 14, x + 10, y - 15, 1.4));
}

// (x, y) is the middle of the fruit. The stem goes first and starts 2 above the middle, inside the
// radius of 2.6, so the fruit hides its lower end.
void cherry(ShapeArt& a, double x, double y) {
    line(a).path(Pen::poly({{x, y - 2}, {x + 2, y - 7}}, false));
    ink(a, P::CORAL).circle(x, y, 2.6);
}

// Scatters n small stars without a random source, so a prop looks the same every time it is drawn.
void stars(ShapeArt& a, double cx, double cy, double spread, int n, std::uint32_t c) {
    for (int i = 0; i < n; ++i) {
        // Each star turns 2.4 radians on from the last, and the remainder varies the distance:
        // star 0 sits at 0.3 of spread, star 1 at 0.79 (37 % 10 is 7, so 0.3 + 0.49), star 2 at
        // 0.58. The centres reach at most 0.93 of spread; the star's own points go 2.2 beyond.
        const double ang = i * 2.4, r = spread * (0.3 + 0.7 * ((i * 37) % 10) / 10.0);
        flat(a, c).path(Pen::star(cx + r * std::cos(ang), cy + r * std::sin(ang), 2.2, 0.9, 4));
    }
}

}  // namespace

// ---------------------------------------------------------------- cups
Pt PropObjects::cup(ShapeArt& a, const PropLook& k) {
    // The tests below are ordered so that a word for the whole thing is seen before a word it may
    // share with another. A coconut drink stops at coconut, although drink on its own means a
    // bottle further down. What no test claims ends as the tall cup with a straw.
    const auto face = k.face, deep = k.deep;
    if (k.any({"cone"})) {  // a wafer cone with its top
        // The wafer goes down first and the topping is laid over its rim at y -4, so that no gap
        // shows between them. All three toppings reach down to y -3 or lower for this reason.
        ink(a, C::BREAD).path(Pen::poly({{-9, -4}, {9, -4}, {0, 18}}));
        line(a).path("M-6 1 L3 -4 M-3 7 L7 0 M-5 -1 L4 11");
        if (k.has("snow")) {
            ink(a, P::WHITE).path(Pen::blob(0, -9, 10, 7, 5, 0.12));
            // The syrup takes the main colour, which comes from the first colour word in the key.
            // snow is itself a colour word and gives white, so a flavour has to stand before it:
            // berry_snow_cone is grape.
            flat(a, k.face, 0.8).path("M-8 -10 C-4 -16 4 -16 8 -10 L8 -7 L-8 -7 Z");
        } else if (k.any({"floss"})) {
            ink(a, P::BUBBLEGUM).path(Pen::blob(0, -14, 12, 11, 7, 0.18));
            flat(a, P::WHITE, 0.5).ellipse(-4, -18, 4, 3);
        } else {
            ink(a, k.has("sugar") ? P::BUBBLEGUM : P::PAPER).path(Pen::blob(0, -10, 10, 8, 6, 0.1));
            // The scoops are stacked upwards, each drawn over the one below: the lower is centred
            // at y -10, the smaller one at -18, and the cherry goes on top at -25.
            ink(a, k.has("sugar") ? P::SKY : P::BUBBLEGUM).path(Pen::blob(0, -18, 7.5, 6, 5, 0.1));
            cherry(a, 1, -25);
        }
        return {0, 4};
    }
    if (k.has("coconut")) {
        ink(a, C::WOOD).circle(0, 2, 13);
        flat(a, C::WOOD_DEEP).path(Pen::arc(0, 2, 10, 20, 160)).circle(-4, -2, 1.5).circle(2, -4, 1.5);
        // Without drink the shell is left whole; with it, the white opening, a straw and a small
        // parasol are added on top.
        if (k.has("drink")) {
            ink(a, P::WHITE).ellipse(0, -9, 8, 3);
            straw(a, 2, -9, P::CORAL);
            ink(a, P::BUBBLEGUM).path("M-12 -18 L-2 -22 L-6 -12 Z");
            line(a).path("M-5 -17 L-3 -8");
        }
        return {0, 2};
    }
    if (k.any({"bottle", "flask", "thermos", "drink", "oil"})) {
        // Flask, oil and thermos have shapes of their own and are taken out first; a key with only
        // bottle or drink, such as sports_drink, goes on to the ordinary bottle.
        if (k.has("flask")) {  // a round potion flask with a cork
            ink(a, C::GLASS).circle(0, 6, 11).rect(-3.5, -12, 7, 9);
            // The liquid is the lower half of a circle of radius 10 about (0, 6), inside the glass
            // of radius 11, which leaves 1 as the wall.
            flat(a, k.face).path("M-10 6 A10 10 0 0 0 10 6 Z");
            flat(a, P::WHITE, 0.7).circle(3, 10, 1.6).circle(-2, 12, 1);
            ink(a, C::WOOD_LIGHT).rect(-4, -17, 8, 5);
            Pen::shine(a, -5, 1, 2, 3);
            return {0, 5};
        }
        if (k.has("oil")) {  // a can with a long spout
            ink(a, C::METAL).roundRect(-9, -6, 18, 22, 3).path(Pen::poly({{-3, -6}, {3, -6}, {8, -22}, {6, -23}}));
            ink(a, P::CORAL).rect(-9, 0, 18, 7);
            flat(a, C::METAL_DEEP).rect(4, -4, 3, 18);
            return {0, 5};
        }
        if (k.has("thermos")) {
            ink(a, k.face).roundRect(-8, -12, 16, 30, 5);
            ink(a, C::METAL).roundRect(-7, -18, 14, 7, 2);
            ink(a, P::WHITE).rect(-8, -2, 16, 6);
            flat(a, k.deep).rect(3, -10, 3, 26);
            return {0, 3};
        }
        const bool ketchup = k.has("ketchup");
        // ketchup is asked for before water, and both replace the main colour: ketchup is a coral
        // body with a nozzle, water is glass with a sky label. Any other bottle shows the main
        // colour with a white label. The label and cap below repeat the same choice and must stay
        // in step with it.
        const auto c = ketchup ? P::CORAL : (k.has("water") ? C::GLASS : k.face);
        ink(a, c).path("M-8 18 L-8 -4 C-8 -9 -3 -11 -3 -15 L3 -15 C3 -11 8 -9 8 -4 L8 18 Z");
        ink(a, ketchup ? P::WHITE : (k.has("water") ? P::SKY : P::WHITE)).rect(-8, 0, 16, 9);
        ink(a, ketchup ? P::CORAL_DEEP : P::SKY_DEEP).path(ketchup ? "M-2 -15 L2 -15 L1 -23 L-1 -23 Z" : "M-4 -15 L4 -15 L4 -20 L-4 -20 Z");
        if (ketchup) flat(a, P::CORAL).path(Pen::poly({{-3, 2}, {0, 7}, {3, 2}}));
        if (k.has("sports")) flat(a, P::SUN).path(Pen::poly({{-1, 1}, {3, 1}, {-1, 8}, {0, 4}, {-3, 4}}));
        Pen::shine(a, -4.5, -2, 1.4, 6);
        return {0, 4};
    }
    if (k.any({"carton", "box"})) {
        const bool milk = k.has("milk");
        // The two outlines share their sides and foot and differ at the top: milk has a gable
        // rising to y -16, a box ends flat at y -12 and gets an orange disc and a straw.
        ink(a, milk ? P::WHITE : k.face).path(milk ? "M-9 -6 L0 -16 L9 -6 L9 18 L-9 18 Z" : "M-9 -12 L9 -12 L9 18 L-9 18 Z");
        if (milk) {
            ink(a, P::SKY).rect(-9, 0, 18, 10);
            line(a).path("M-9 -6 L9 -6");
        } else {
            ink(a, P::WHITE).circle(0, 4, 6);
            flat(a, C::ORANGE).circle(0, 4, 4);
            ink(a, P::WHITE).path(Pen::stick(5, -12, 8, -22, 1.2));
        }
        return {0, 4};
    }
    if (k.any({"can"})) {
        ink(a, k.face).roundRect(-8, -12, 16, 28, 3);
        ink(a, C::METAL).rect(-8, -14, 16, 3).rect(-8, 14, 16, 3);
        ink(a, P::WHITE).path(Pen::star(0, 2, 5, 2.2, 5));
        Pen::shine(a, -4.5, -4, 1.4, 5);
        return {0, 2};
    }
    if (k.any({"goblet", "victory"})) {
        const bool skull = k.has("skull");
        // A skull goblet is cream; the others are gold whatever the main colour is. The ornament
        // follows the same order, so skull wins over victory, and a plain goblet gets three
        // coloured studs.
        const auto c = skull ? C::CREAM : C::GOLD;
        ink(a, c).path("M-11 -14 L11 -14 C11 -2 6 4 0 4 C-6 4 -11 -2 -11 -14 Z").rect(-2, 3, 4, 9);
        ink(a, c).path("M-8 16 L8 16 L5 11 L-5 11 Z");
        if (skull) {
            flat(a, P::INK).circle(-4, -7, 2.4).circle(4, -7, 2.4).path("M-1 -3 L1 -3 L0 -1 Z");
        } else if (k.has("victory")) {
            // The two handles mirror each other about x 0, so a change to one half of the path has
            // to be made to the other.
            line(a, L).path("M-11 -11 C-18 -11 -18 -2 -8 -1 M11 -11 C18 -11 18 -2 8 -1");
            flat(a, P::WHITE).path(Pen::star(0, -6, 5, 2.2, 5));
        } else {
            flat(a, P::CORAL).circle(0, -6, 3);
            flat(a, P::SKY).circle(-6, -9, 1.8).circle(6, -9, 1.8);
        }
        Pen::shine(a, -6, -10, 2, 2);
        return {0, 2};
    }
    if (k.any({"jar", "pot", "lamp"})) {
        // Lamp and honey leave early; the rest share one glass jar and differ in what fills it and
        // in the lid.
        if (k.has("lamp")) {
            ink(a, C::METAL).path("M-6 -20 L6 -20 L3 -24 L-3 -24 Z").path("M-8 18 L8 18 L5 10 L-5 10 Z");
            ink(a, P::CORAL).path("M-6 -20 L6 -20 L9 10 L-9 10 Z");
            flat(a, P::SUN).ellipse(-1, -8, 2.5, 4).ellipse(2, 3, 3.5, 3).circle(-3, -14, 1.6);
            return {0, 0};
        }
        if (k.has("honey")) {
            ink(a, C::GOLD).path("M-12 -8 C-14 4 -10 14 0 14 C10 14 14 4 12 -8 Z");
            ink(a, C::GOLD_DEEP).roundRect(-10, -12, 20, 5, 2);
            ink(a, P::PAPER).rect(-6, -2, 12, 7);
            ink(a, C::WOOD_LIGHT).path(Pen::stick(4, -8, 10, -22, 1.4)).ellipse(10, -22, 3, 2);
            flat(a, C::GOLD).path("M-12 -8 C-12 -3 -9 -2 -8 -6 C-7 -2 -4 -2 -4 -7 Z");
            return {0, 2};
        }
        const bool slime = k.has("slime"), beans = k.has("jelly");
        ink(a, C::GLASS).roundRect(-10, -10, 20, 26, 5);
        if (beans) {
            for (int i = 0; i < 9; ++i) {
                const std::uint32_t cs[] = {P::CORAL, P::SUN, P::GRASS, P::GRAPE, P::BUBBLEGUM};
                // Nine beans in rows of three: i % 3 picks the column and i / 3 the row, 5 apart
                // both ways. Bean 4 lands at (0, 3) and takes colour 4. Five colours against three
                // columns keep neighbours different.
                flat(a, cs[i % 5]).ellipse(-5 + (i % 3) * 5, -2 + (i / 3) * 5, 2.6, 1.8);
            }
        } else {
            // The filling starts at y -3, below the glass's top at -10, which leaves air under the
            // lid. Slime adds two drops that break through that surface.
            flat(a, slime ? P::GRASS : P::GRAPE).roundRect(-9, -3, 18, 18, 4);
            if (slime) flat(a, P::GRASS).circle(-3, -4, 2).circle(4, -3, 1.5);
        }
        // The lid comes after the glass because it overlaps it by 1: the lid ends at y -9 and the
        // glass begins at -10.
        ink(a, k.has("jam") ? P::CORAL : C::METAL).roundRect(-11, -15, 22, 6, 2);
        if (k.has("jam")) flat(a, P::WHITE).circle(-6, -12, 1).circle(0, -12, 1).circle(6, -12, 1);
        Pen::shine(a, -6, -5, 1.5, 4);
        return {0, 2};
    }
    if (k.any({"fries", "popcorn", "rings", "peanuts", "berries", "gumdrop"})) {
        const bool fries = k.has("fries"), pop = k.has("popcorn"), rings = k.has("rings");
        // Chosen before the food, although the box is painted after it. Only fries, popcorn and
        // peanuts have a fixed colour; rings, berries and gumdrops use the main one.
        const auto box = fries ? P::CORAL : (pop ? P::WHITE : (k.has("peanuts") ? C::WOOD_LIGHT : k.face));
        if (fries) {
            // The fries start at three heights, y -20, -18 and -16, and are all 18 long, so their
            // lower ends at -2 to 2 lie under the box front, which begins at y -6.
            for (int i = 0; i < 6; ++i) ink(a, P::SUN).rect(-8 + i * 3, -20 + (i % 3) * 2, 3, 18);
        } else if (pop) {
            for (int i = 0; i < 7; ++i) ink(a, P::PAPER).circle(-8 + i * 2.7, -7 - (i % 2) * 4, 3.6);
        } else if (rings) {
            // Outer and inner ellipse go into one path, and the even-odd rule leaves the part
            // inside both unfilled, which makes the hole.
            for (int i = 0; i < 3; ++i) ink(a, C::BREAD).evenOdd().path(Pen::ellipse(-4 + i * 4, -8 - (i % 2) * 4, 6, 4.5, 0) + " " + Pen::ellipse(-4 + i * 4, -8 - (i % 2) * 4, 3, 2, 0));
            // The rule stays switched on for later figures, so it is put back before the box is
            // drawn.
            a.evenOdd(false);
        } else if (k.has("peanuts")) {
            for (int i = 0; i < 4; ++i) ink(a, C::BREAD).ellipse(-6 + i * 4, -7 - (i % 2) * 2, 2.6, 4);
        } else if (k.has("gumdrop")) {
            const std::uint32_t cs[] = {P::CORAL, P::SUN, P::GRASS, P::GRAPE};
            for (int i = 0; i < 4; ++i) {
                // The four drops stand at x -8, -2.6, 2.8 and 8.2, every second one 3 higher. Each
                // has its own colour from a list of four, indexed by i without a remainder, so the
                // loop must not run past the list.
                const double x = -8 + i * 5.4, y = -5 - (i % 2) * 3;
                // The dome's control points are 10 above the base, but a cubic curve with both at
                // that height only rises to three quarters of it, so the drop is 7.5 tall.
                ink(a, cs[i]).path("M" + std::to_string(x - 4) + " " + std::to_string(y) + " C" + std::to_string(x - 4) + " " + std::to_string(y - 10) + " " + std::to_string(x + 4) + " " + std::to_string(y - 10) + " " + std::to_string(x + 4) + " " + std::to_string(y) + " Z");
                flat(a, P::WHITE, 0.8).circle(x - 1, y - 5, 0.8).circle(x + 1.5, y - 3, 0.7);
            }
        } else {
            for (int i = 0; i < 5; ++i) ink(a, i % 2 ? P::GRAPE : P::SKY_DEEP).circle(-7 + i * 3.5, -7 - (i % 2) * 2, 3);
            flat(a, P::WHITE, 0.8).circle(-6, -9, 1).circle(1, -10, 1);
        }
        const bool bag = k.has("bag");
        // The container's front goes over the food. A bag is narrow and widens slightly towards
        // the foot, from 8 to 9 either side of the middle; a box is open wide and narrows from 12
        // to 8.
        ink(a, box).path(bag ? "M-8 -6 L8 -6 L9 16 L-9 16 Z" : "M-12 -6 L12 -6 L8 16 L-8 16 Z");
        if (bag) line(a).path("M-8 -2 L8 -2");
        if (pop) flat(a, P::CORAL).path("M-7 -6 L-3 -6 L-3 16 L-5.5 16 Z M1 -6 L5 -6 L4.5 16 L1 16 Z");
        if (fries) flat(a, P::SUN).path(Pen::poly({{-4, 2}, {0, -2}, {4, 2}, {0, 6}}));
        return {0, 6};
    }
    if (k.has("globe")) {
        ink(a, C::WOOD).path("M-12 10 L12 10 L10 18 L-10 18 Z");
        // The glass is a filled disc, so the ground, tree and flakes are painted on top of it
        // instead of behind, with the shine last as the surface in front of them.
        ink(a, C::GLASS).circle(0, -3, 14);
        flat(a, P::WHITE).path("M-12 4 C-6 0 6 0 12 4 L10 8 L-10 8 Z");
        ink(a, P::GRASS).path(Pen::poly({{0, -12}, {6, 2}, {-6, 2}}));
        // Flakes step 3.2 to the right and cycle through y -10, -6 and -2, so the six of them
        // cross the globe in two slanting rows.
        for (int i = 0; i < 6; ++i) flat(a, P::WHITE).circle(-8 + i * 3.2, -10 + (i % 3) * 4, 1);
        Pen::shine(a, -6, -10, 2.5, 3.5);
        return {0, 0};
    }
    if (k.has("acorn")) {
        ink(a, C::WOOD_LIGHT).path("M-10 -4 L10 -4 C10 8 5 14 0 14 C-5 14 -10 8 -10 -4 Z");
        ink(a, C::WOOD).path("M-12 -4 C-12 -12 12 -12 12 -4 Z");
        line(a).path("M-8 -7 L-4 -10 M-2 -6 L2 -10 M4 -6 L8 -9");
        ink(a, C::WOOD).path(Pen::stick(0, -10, 2, -15, 1.3));
        return {0, 4};
    }
    if (k.any({"tea", "coffee"}) && !k.has("iced")) {
        // Only hot drinks get here: a key with iced passes this block and becomes the tall cup
        // below, where ice cubes are added.
        if (k.has("enchanted")) {  // a teacup on its saucer, steam curling
            ink(a, k.accent).ellipse(0, 12, 14, 3);
            ink(a, P::WHITE).path("M-10 -4 L10 -4 C10 7 6 11 0 11 C-6 11 -10 7 -10 -4 Z");
            line(a, L).path("M10 -1 C16 -1 16 6 9 6");
            flat(a, k.face).path("M-9 2 L9 2 L8 5 L-8 5 Z");
            flat(a, k.accent).path(Pen::star(-12, -14, 3, 1.2, 4)).path(Pen::star(8, -18, 2.4, 1, 4));
            line(a).path("M-2 -8 C-5 -12 1 -14 -2 -18 M3 -8 C0 -12 6 -14 3 -18");
            return {0, 3};
        }
        // a paper coffee cup with a lid and a sleeve
        tumbler(a, 2, 26, 18, 14, P::WHITE, P::PAPER_SHADE);
        // The sleeve has to fit the cup's slant. The cup reaches 9 to each side at y -11 and 7 at
        // y 15, so at y -2 it measures 9 - 2 * 9 / 26, about 8.3, which is the sleeve's upper
        // corner. A change to the cup's size needs new numbers here.
        ink(a, C::WOOD_LIGHT).path("M-8.3 -2 L8.3 -2 L7.7 7 L-7.7 7 Z");
        ink(a, C::WOOD).roundRect(-11, -14, 22, 5, 2).rect(-7, -16, 14, 3);
        return {0, 2};
    }
    // Tall cups with a lid and a straw: juices, sodas, smoothies, shakes.
    const bool shake = k.any({"milkshake", "float"}), dome = k.any({"smoothie"});
    tumbler(a, 4, 28, 20, 15, shake ? P::WHITE : P::WHITE, P::PAPER_SHADE);
    // The drink is laid over the cup's front, starting 4 below its rim at y -10. It also covers
    // most of the cup's own shaded strip, which is why the next line paints a strip again in the
    // deep colour.
    flat(a, face).path("M-9.2 -6 L9.2 -6 L7.8 16.6 L-7.8 16.6 Z");
    flat(a, deep).path("M5 -6 L9.2 -6 L7.8 16.6 L4.5 16.6 Z");
    if (k.has("iced")) flat(a, P::WHITE, 0.75).rect(-6, -4, 5, 5).rect(1, 1, 5, 5);
    if (k.has("galaxy")) stars(a, 0, 5, 8, 6, P::WHITE);
    if (k.has("orange") || k.has("lemonade")) {
        // Orange wins if both words are present. The slice is a coloured disc, a white one inside
        // it, and three wedges of 60 degrees with 60 between them, so the white shows as the gaps
        // between segments.
        ink(a, k.has("orange") ? C::ORANGE : P::SUN).circle(-9, -10, 5);
        flat(a, P::WHITE).path(Pen::wedge(-9, -10, 3.5, 0, 360));
        flat(a, k.has("orange") ? C::ORANGE : P::SUN).path(Pen::wedge(-9, -10, 3, 0, 60) + Pen::wedge(-9, -10, 3, 120, 180) + Pen::wedge(-9, -10, 3, 240, 300));
    }
    // These additions are independent tests, so a key with more than one of the words collects all
    // of them in this order.
    if (k.has("cactus")) ink(a, P::GRASS).path("M-3 2 L-3 -4 C-3 -6 1 -6 1 -4 L1 10 L-3 10 Z");
    if (k.has("kelp")) line(a, 1.6).path("M-4 14 C-7 8 -1 4 -4 -2 M3 14 C0 8 6 4 3 -2");
    if (k.has("mango")) ink(a, P::SUN).ellipse(-9, -9, 5, 3.5);
    if (shake) {
        // A shake is built upwards: cream over the rim, then for a float the scoop, then the
        // cherry, and the straw last, in front.
        ink(a, P::WHITE).path(Pen::blob(0, -9, 9, 5, 4, 0.15));
        if (k.has("float")) ink(a, P::PAPER).circle(3, -12, 5);
        cherry(a, -3, -15);
        straw(a, 3, -10, P::CORAL);
    } else if (dome) {
        ink(a, C::GLASS).path("M-11 -10 C-11 -20 11 -20 11 -10 Z");
        ink(a, P::WHITE).rect(-11, -11, 22, 3);
        straw(a, 1, -18, k.accent);
    } else {
        ink(a, P::WHITE).roundRect(-11, -13, 22, 4, 2);
        // The straw begins at the lid's upper edge, y -13, so it seems to come out of it. A soda
        // has a coral straw; the others take the accent.
        straw(a, 1, -13, k.has("soda") ? P::CORAL : k.accent);
    }
    return {0, 4};
}

Pt PropObjects::mug(ShapeArt& a, const PropLook& k) {
    // Unlike in cup, the words here are not alternatives but switches: one body is drawn and each
    // word changes its colour or adds a part. Grog decides the colour first, then diner, then the
    // main colour.
    const bool grog = k.has("grog"), diner = k.has("diner");
    const auto body = grog ? C::WOOD_LIGHT : (diner ? P::WHITE : k.face);
    // handle on the +x side; the body is centred at (-14, 0)
    line(a, 5.5).path("M-5 -8 C4 -8 4 8 -5 8");
    // The same curve again, thinner and in the body's colour: the first stroke shows past it by
    // (5.5 - 2.5) / 2, that is 1.5 on each side, and so becomes the handle's outline. Both strokes
    // must follow one path. The body comes after and covers the handle's ends.
    a.noFill().outline(2.5, body).path("M-5 -8 C4 -8 4 8 -5 8");
    ink(a, body).roundRect(-26, -13, 22, 26, grog ? 2 : 5);
    if (grog) {
        flat(a, C::WOOD).rect(-22, -13, 2.5, 26).rect(-12, -13, 2.5, 26);
        ink(a, C::METAL).rect(-27, -10, 24, 3).rect(-27, 6, 24, 3);
        ink(a, P::WHITE).path(Pen::blob(-15, -14, 12, 4, 5, 0.2));
    } else {
        flat(a, grog ? C::WOOD : (k.has("cider") ? C::ORANGE : C::CHOCOLATE)).ellipse(-15, -11.5, 9.5, 1.6);
        if (diner) flat(a, P::CORAL).rect(-24.5, -3, 19, 3);
        if (k.has("cocoa")) ink(a, P::WHITE).roundRect(-21, -16, 6, 5, 1.5).roundRect(-14, -17, 6, 5, 1.5);
        if (k.has("tea")) {
            line(a).path("M-10 -12 L-8 -2");
            ink(a, P::SUN).rect(-10, -3, 5, 5);
        }
        if (k.has("cider")) ink(a, C::WOOD).path(Pen::stick(-18, -11, -22, -20, 1.2));
        line(a).path("M-18 -18 C-21 -22 -15 -24 -18 -28 M-11 -18 C-14 -22 -8 -24 -11 -28");
        Pen::shine(a, -21, -4, 1.6, 4);
    }
    // The origin is in the grip: the body ends at x -4 and the handle's curve reaches x 1.75 at y
    // 0, from (-5 + 3 * 4 + 3 * 4 - 5) / 8.
    return {0, 0};
}

// ---------------------------------------------------------------- sticks
namespace {

void shaft(ShapeArt& a, double from, double to, double r, std::uint32_t c) { ink(a, c).path(Pen::stick(0, from, 0, to, r)); }

void blade(ShapeArt& a, double base, double len, double w, std::uint32_t c, bool curved) {
    // Both forms stand on base and end len above it. stick calls this with base -5 and len R - 5,
    // which puts the tip exactly at -R. The curved form also swings the tip sideways to 1.2 times
    // w, so a machete of width 9 ends at x 10.8.
    if (curved) {
        // The first corner is written as a minus sign followed by w / 2, so w must not be
        // negative, or the number would get two signs.
        ink(a, c).path("M-" + std::to_string(w / 2) + " " + std::to_string(base) + " C" + std::to_string(-w) + " " +
                       std::to_string(base - len * 0.6) + " 0 " + std::to_string(base - len * 0.9) + " " +
                       std::to_string(w * 1.2) + " " + std::to_string(base - len) + " C" + std::to_string(w * 0.6) +
                       " " + std::to_string(base - len * 0.6) + " " + std::to_string(w / 2) + " " +
                       std::to_string(base - len * 0.3) + " " + std::to_string(w / 2) + " " + std::to_string(base) + " Z");
    } else {
        // The point is as long as the blade is wide: the shoulders sit w below the tip, so a sword
        // of width 6 narrows over its last 6 units. len has to be greater than w to leave a
        // straight part.
        ink(a, c).path(Pen::poly({{-w / 2, base}, {w / 2, base}, {w / 2, base - len + w}, {0, base - len}, {-w / 2, base - len + w}}));
        flat(a, P::WHITE, 0.55).path(Pen::poly({{-w / 2 + 1.2, base - 2}, {-0.3, base - 2}, {-0.3, base - len + w}, {-w / 2 + 1.2, base - len + w}}));
    }
}

// The bristles spread from 0.6 of w at the binding to the full w at their tips, len higher up. For
// the broom, with w 16 and len 22, that is 9.6 to 16. The three parting lines have fixed x values
// and fit about this width.
void bristles(ShapeArt& a, double top, double len, double w, std::uint32_t c, std::uint32_t band) {
    ink(a, c).path(Pen::poly({{-w * 0.3, top}, {w * 0.3, top}, {w / 2, top - len}, {-w / 2, top - len}}));
    line(a).path("M-3 " + std::to_string(top - 4) + " L-4 " + std::to_string(top - len + 2) + " M3 " + std::to_string(top - 4) +
                 " L4 " + std::to_string(top - len + 2) + " M0 " + std::to_string(top - 3) + " L0 " + std::to_string(top - len + 1));
    // The band goes on last because it covers the root of the bristles and their join to the
    // shaft.
    ink(a, band).rect(-w * 0.32, top - 3, w * 0.64, 4);
}

// A small handset: phones, remotes, pagers, walkie-talkies, game handhelds.
Pt handset(ShapeArt& a, const PropLook& k) {
    // Each word picks one complete drawing, and the smartphone at the end is the default that a
    // bare phone or smartphone gets. Only keys that pass the list of words in stick arrive here,
    // so receiver, shell, flip or cordless need phone or another word of that list beside them.
    if (k.has("flip")) {
        ink(a, k.face).roundRect(-7, -2, 14, 16, 3).roundRect(-7, -18, 14, 16, 3);
        ink(a, C::SCREEN).rect(-5, -16, 10, 11);
        flat(a, P::WHITE, 0.8).rect(-4, 1, 2, 2).rect(-1, 1, 2, 2).rect(2, 1, 2, 2).rect(-4, 5, 2, 2).rect(-1, 5, 2, 2).rect(2, 5, 2, 2);
        return {0, 6};
    }
    if (k.has("receiver")) {
        ink(a, k.face).path("M-4 -16 C-10 -16 -11 -10 -7 -8 L-3 -9 L-3 9 L-7 8 C-11 10 -10 16 -4 16 L4 14 C6 13 6 -13 4 -14 Z");
        return {0, 0};
    }
    if (k.has("shell")) {
        ink(a, P::BUBBLEGUM).path("M0 -14 C10 -14 12 -2 8 12 L-8 12 C-12 -2 -10 -14 0 -14 Z");
        line(a).path("M0 -12 L0 10 M-4 -11 L-5 10 M4 -11 L5 10");
        ink(a, P::SUN).circle(0, 12, 3);
        return {0, 4};
    }
    if (k.has("walkie")) {
        // The aerial is drawn before the case, which starts higher than the aerial's foot and so
        // hides it.
        ink(a, P::INK_SOFT).path(Pen::stick(4, -14, 4, -26, 1.4));
        ink(a, k.has("walkie") ? P::SUN : k.face).roundRect(-7, -15, 14, 30, 3);
        line(a).path("M-4 -9 L4 -9 M-4 -6 L4 -6 M-4 -3 L4 -3");
        ink(a, C::SCREEN).rect(-4, 2, 8, 5);
        return {0, 6};
    }
    if (k.has("cordless")) {
        ink(a, P::INK_SOFT).path(Pen::stick(-4, -14, -4, -22, 1.4));
        ink(a, P::WHITE).roundRect(-6, -15, 12, 30, 4);
        ink(a, C::SCREEN).rect(-4, -11, 8, 6);
        for (int r = 0; r < 3; ++r) flat(a, k.face).circle(-2.5, 0 + r * 4, 1.2).circle(0, 0 + r * 4, 1.2).circle(2.5, 0 + r * 4, 1.2);
        return {0, 6};
    }
    if (k.has("remote")) {
        ink(a, P::INK_SOFT).roundRect(-5, -18, 10, 36, 4);
        ink(a, P::CORAL).circle(0, -13, 2);
        for (int r = 0; r < 4; ++r) flat(a, P::WHITE, 0.85).circle(-2, -6 + r * 4, 1).circle(2, -6 + r * 4, 1);
        ink(a, P::SKY).circle(0, 10, 2.2);
        return {0, 8};
    }
    if (k.has("pager")) {
        ink(a, P::INK_SOFT).roundRect(-8, -6, 16, 12, 2);
        ink(a, P::GRASS).rect(-6, -4, 12, 5);
        flat(a, P::INK).rect(-5, -3, 6, 1).rect(-5, -1, 4, 1);
        ink(a, P::MUTED).rect(-7, 3, 3, 1.5);
        return {0, 0};
    }
    if (k.has("handheld")) {
        ink(a, k.face).roundRect(-9, -14, 18, 28, 4);
        ink(a, C::SCREEN).rect(-6, -11, 12, 10);
        flat(a, P::GRASS).rect(-4, -6, 3, 3);
        // The pad is one cross-shaped outline of twelve corners, not two bars, so no line crosses
        // its middle.
        ink(a, P::INK_SOFT).path("M-6 5 L-4 5 L-4 3 L-2 3 L-2 5 L0 5 L0 7 L-2 7 L-2 9 L-4 9 L-4 7 L-6 7 Z");
        ink(a, P::CORAL).circle(4, 5, 1.6).circle(6, 8, 1.6);
        return {0, 6};
    }
    // a smartphone
    ink(a, P::INK_SOFT).roundRect(-7, -15, 14, 30, 3);
    ink(a, k.face).rect(-5.5, -12, 11, 22);
    flat(a, P::WHITE, 0.8).roundRect(-4, -10, 3, 3, 0.8).roundRect(0, -10, 3, 3, 0.8).roundRect(-4, -6, 3, 3, 0.8).roundRect(0, -6, 3, 3, 0.8);
    flat(a, P::WHITE, 0.5).circle(0, 12.5, 1.2);
    return {0, 6};
}

Pt lantern(ShapeArt& a, const PropLook& k) {
    // hangs from a ring at (0, 0)
    line(a, L).path(Pen::arc(0, 4, 4, 180, 360));
    if (k.has("owl")) {
        ink(a, C::WOOD).path("M-11 26 L-11 12 C-11 6 -6 4 -9 0 L-3 4 L3 4 L9 0 C6 4 11 6 11 12 L11 26 Z");
        ink(a, P::SUN).circle(-5, 14, 4).circle(5, 14, 4);
        flat(a, P::INK).circle(-5, 14, 1.6).circle(5, 14, 1.6);
        ink(a, C::ORANGE).path(Pen::poly({{-2, 18}, {2, 18}, {0, 22}}));
        return {0, 0};
    }
    const bool spooky = k.has("spooky"), dew = k.has("dewdrop");
    const auto frame = spooky ? P::INK_SOFT : (dew ? P::GRASS_DEEP : C::IRON);
    if (dew) {
        ink(a, P::GRASS).path("M-10 8 C-6 2 6 2 10 8 C4 6 -4 6 -10 8 Z");
        ink(a, C::GLASS).path("M0 8 C8 16 8 26 0 28 C-8 26 -8 16 0 8 Z");
        flat(a, P::SUN, 0.9).circle(0, 21, 4);
        return {0, 0};
    }
    ink(a, frame).path("M-6 4 L6 4 L8 9 L-8 9 Z").rect(-9, 26, 18, 3);
    // The light is one filled pane, and the two bars stroked over it afterwards make it look
    // caged. A spooky lantern turns the light green and gives it a face.
    ink(a, spooky ? P::GRASS : P::SUN).path("M-7 9 L7 9 L8 26 L-8 26 Z");
    flat(a, P::WHITE, 0.6).path(Pen::ellipse(0, 18, 2.5, 4, 0));
    if (spooky) flat(a, P::INK).circle(-3, 15, 1.4).circle(3, 15, 1.4).path("M-3 20 L3 20 L0 23 Z");
    line(a, L).path("M-3 9 L-3 26 M3 9 L3 26");
    if (k.has("pith")) ink(a, P::GRASS).path("M-10 4 C-10 -2 10 -2 10 4 Z");
    return {0, 0};
}

}  // namespace

namespace {

// Short hand-held sticks: wands, treats on sticks, brushes, scrolls.
bool wandlike(ShapeArt& a, const PropLook& k, double R) {
    auto at = [](double v) { return std::to_string(v); };
    // top is the height of the stick's head. y grows downwards, so top + 10 lies below the head
    // and top - 10 above it.
    const double top = -R;
    // Each test that matches ends with true, which makes stick return at once; a false at the end
    // passes the prop on to stick's own drawings.
    if (k.has("flute")) {
        const bool bone = k.has("bone");
        ink(a, bone ? C::CREAM : P::GRASS).path(Pen::stick(0, 8, 0, top, 3));
        if (!bone) line(a).path("M-3 " + at(top + 10) + " L3 " + at(top + 10) + " M-3 -2 L3 -2");
        // Five holes, 5 apart, starting 4 below the upper end; they are placed from top, so they
        // stay at that end whatever the reach.
        for (int i = 0; i < 5; ++i) flat(a, P::INK).circle(0, top + 4 + i * 5, 1.1);
        if (bone) ink(a, C::CREAM).circle(-2.5, 9, 3.5).circle(2.5, 9, 3.5);
        return true;
    }
    if (k.any({"scroll", "diploma"})) {
        const auto paper = k.has("spell") ? P::PAPER_SHADE : P::PAPER;
        // The sheet runs from top + 2 to y 8, since its height is R + 6, and each end is closed by
        // an ellipse that stands for the roll.
        ink(a, paper).rect(-5, top + 2, 10, R + 6);
        ink(a, paper).ellipse(0, top + 2, 6, 2.5).ellipse(0, 8, 6, 2.5);
        if (k.has("diploma")) ink(a, P::CORAL).rect(-5.5, -4, 11, 3);
        else if (k.has("royal")) ink(a, P::CORAL).circle(3, -4, 3.5);
        else flat(a, P::GRAPE).path(Pen::star(0, top + 12, 3, 1.2, 5));
        return true;
    }
    if (k.has("net")) {
        shaft(a, 10, top + 12, 1.5, C::WOOD_LIGHT);
        ink(a, P::WHITE).path("M-10 " + at(top + 2) + " C-10 " + at(top + 24) + " 10 " + at(top + 24) + " 10 " + at(top + 2) + " Z");
        line(a, 0.6).path("M-6 " + at(top + 4) + " L-3 " + at(top + 18) + " M0 " + at(top + 3) + " L0 " + at(top + 20) + " M6 " + at(top + 4) + " L3 " + at(top + 18));
        a.noFill().outline(L).ellipse(0, top + 2, 10, 3);
        return true;
    }
    if (k.has("drumsticks")) {
        ink(a, C::WOOD_LIGHT).path(Pen::stick(-3, 8, -6, top, 1.6)).path(Pen::stick(3, 8, 6, top + 2, 1.6));
        ink(a, C::WOOD_LIGHT).circle(-6, top, 2.4).circle(6, top + 2, 2.4);
        return true;
    }
    // everything else has a plain stick and something at its top
    const bool cane = k.has("cane");
    // The tests that follow overwrite one another, so the last match counts, and 0 stands for no
    // stick at all. In candy_cane, candy first sets white and cane then sets 0, because the cane's
    // own path is its stick. The value 0 can therefore not serve as a real stick colour.
    std::uint32_t stickColour = C::WOOD_LIGHT;
    if (k.any({"wand", "sparkler"})) stickColour = k.has("fairy") ? P::WHITE : P::INK_SOFT;
    if (k.any({"lollipop", "marshmallow", "skewer", "pop", "candy"})) stickColour = P::WHITE;
    if (k.has("rose")) stickColour = P::GRASS;
    if (k.has("glow") || k.has("licorice") || k.has("taffy") || cane || k.has("horn") || k.has("duster") || k.has("scarecrow")) stickColour = 0;
    if (stickColour) shaft(a, 8, top + 6, 1.3, stickColour);
    if (cane && k.has("candy")) {
        // A wide stroke and a narrower white one over the same hook, 6.5 and 4, leave an edge of
        // 1.25 on both sides. The two path strings have to stay equal.
        a.noFill().outline(6.5).path("M0 10 L0 " + at(top + 6) + " C0 " + at(top - 6) + " -12 " + at(top - 6) + " -12 " + at(top + 4));
        a.noFill().outline(4, P::WHITE).path("M0 10 L0 " + at(top + 6) + " C0 " + at(top - 6) + " -12 " + at(top - 6) + " -12 " + at(top + 4));
        // Six stripes, 6 apart, from y 6 up to y -24. Their places do not depend on the reach; the
        // one on the bend in the next line does.
        for (int i = 0; i < 6; ++i) flat(a, P::CORAL).path(Pen::box(0, 6 - i * 6, 4, 2, -30));
        flat(a, P::CORAL).path(Pen::box(-6, top - 3, 2, 4, 60));
    } else if (cane) {
        ink(a, P::INK).path(Pen::stick(0, 12, 0, top + 4, 1.8));
        ink(a, C::GOLD).circle(0, top + 2, 4).rect(-2, 8, 4, 4);
    } else if (k.any({"lollipop"})) {
        ink(a, P::BUBBLEGUM).circle(0, top - 2, 10);
        // The swirl uses relative commands after an absolute start at the disc's middle, so it
        // moves with the head as a whole.
        a.noFill().outline(2.2, P::WHITE).path("M0 " + at(top - 2) + " m-6 0 a6 6 0 1 1 6 6 a3 3 0 1 1 -3 -3");
    } else if (k.has("apple")) {
        ink(a, C::WOOD).path(Pen::stick(1, top - 11, 3, top - 15, 1));
        ink(a, P::GRASS).path("M3 " + std::to_string(top - 13) + " C7 " + std::to_string(top - 18) + " 11 " + std::to_string(top - 15) + " 10 " + std::to_string(top - 13) + " C7 " + std::to_string(top - 12) + " 5 " + std::to_string(top - 12) + " 3 " + std::to_string(top - 13) + " Z");
        // A caramel apple is painted in caramel first, then gets a red patch, then caramel again
        // over its upper part; this order makes the red look like bare skin left between.
        ink(a, k.has("caramel") ? C::BREAD : P::CORAL).circle(0, top - 2, 9);
        if (k.has("caramel")) flat(a, P::CORAL).path("M-8 " + at(top + 1) + " C-6 " + at(top - 6) + " 6 " + at(top - 6) + " 8 " + at(top + 1) + " C5 " + at(top + 8) + " -5 " + at(top + 8) + " -8 " + at(top + 1) + " Z");
        if (k.has("caramel")) flat(a, C::BREAD).path("M-9 " + at(top - 4) + " C-4 " + at(top - 9) + " 4 " + at(top - 9) + " 9 " + at(top - 4) + " L8 " + at(top - 1) + " L4 " + at(top - 4) + " L0 " + at(top) + " L-4 " + at(top - 4) + " L-8 " + at(top - 1) + " Z");
        Pen::shine(a, -3, top - 6, 2, 2.5);
    } else if (k.has("dog")) {
        ink(a, C::BREAD).roundRect(-5, top - 10, 10, 28, 5);
        a.noFill().outline(1.6, P::SUN).path("M-2 " + at(top - 4) + " L2 " + at(top) + " L-2 " + at(top + 4) + " L2 " + at(top + 8));
    } else if (k.has("cotton")) {
        ink(a, P::BUBBLEGUM).path(Pen::blob(0, top - 6, 11, 12, 7, 0.18));
        flat(a, P::WHITE, 0.5).ellipse(-4, top - 10, 4, 3);
    } else if (k.any({"brush", "paintbrush"})) {
        const bool dig = k.has("dig");
        ink(a, C::METAL).rect(-2.8, top + 2, 5.6, 6);
        // The bristles are one shape with two widths at the tip: a digging brush flares to 5 on
        // each side, a paintbrush tapers to 1.6. Only the paintbrush gets a dab of the main
        // colour.
        ink(a, dig ? C::WOOD : P::INK).path(Pen::poly({{-2.8, top + 2}, {2.8, top + 2}, {dig ? 5.0 : 1.6, top - 8}, {dig ? -5.0 : -1.6, top - 8}}));
        if (!dig) flat(a, k.face).path(Pen::poly({{-2, top - 3}, {2, top - 3}, {0.6, top - 8}, {-0.6, top - 8}}));
    } else if (k.has("wand")) {
        const bool bubble = k.has("bubble");
        if (bubble) {
            // The ring is stroked twice, 4.5 and 2.4 wide, so that it has an edge inside and
            // outside; a filled circle could not be seen through.
            a.noFill().outline(4.5).circle(0, top - 4, 8);
            a.noFill().outline(2.4, P::SKY).circle(0, top - 4, 8);
            flat(a, P::SKY, 0.35).circle(10, top - 16, 5).circle(-8, top - 18, 3.5);
            a.noFill().outline(0.9, P::SKY_DEEP).circle(10, top - 16, 5).circle(-8, top - 18, 3.5);
        } else {
            ink(a, k.has("fairy") ? P::BUBBLEGUM : P::SUN).path(Pen::star(0, top - 4, 10, 4.5, 5));
            flat(a, P::WHITE).path(Pen::star(-11, top - 12, 2.6, 1, 4)).path(Pen::star(10, top - 14, 2, 0.8, 4));
            if (!k.has("fairy")) ink(a, P::WHITE).rect(-1.6, top + 4, 3.2, 4);
        }
    } else if (k.has("duster")) {
        ink(a, C::WOOD).path(Pen::stick(0, 10, 0, top + 8, 1.6));
        // Five feathers fan out from the middle, each 14 degrees further and 2 lower per step. For
        // i of -1 the remainder is -1, which still counts as true, so both odd feathers are
        // bubblegum.
        for (int i = -2; i <= 2; ++i) ink(a, i % 2 ? P::BUBBLEGUM : P::GRAPE).path(Pen::ellipse(i * 3.5, top - 2 + std::abs(i) * 2, 3.5, 10, i * 14));
    } else if (k.has("marshmallow")) {
        const bool ghost = k.has("ghost");
        // A ghost gets a draped outline with a ragged hem; any other marshmallow is a rounded
        // block with a toasted band.
        ink(a, P::WHITE).path(ghost ? "M-7 " + at(top + 8) + " L-7 " + at(top - 4) + " C-7 " + at(top - 14) + " 7 " + at(top - 14) + " 7 " + at(top - 4) + " L7 " + at(top + 8) + " L4 " + at(top + 5) + " L1 " + at(top + 8) + " L-2 " + at(top + 5) + " L-5 " + at(top + 8) + " Z" : Pen::box(0, top - 2, 11, 11, 0, 3));
        if (ghost) flat(a, P::INK).ellipse(-2.5, top - 4, 1.2, 1.8).ellipse(2.5, top - 4, 1.2, 1.8);
        else flat(a, C::BREAD).path(Pen::box(0, top + 1, 11, 4, 0, 2));
    } else if (k.has("skewer")) {
        const std::uint32_t cs[] = {P::CORAL, P::SUN, P::GRASS, C::ORANGE};
        // Four pieces, 7 apart, starting at top + 2 and going down the stick; the odd ones are 1
        // narrower.
        for (int i = 0; i < 4; ++i) ink(a, cs[i]).path(Pen::box(0, top + 2 + i * 7, 9 - (i % 2), 6.5, 0, 2));
    } else if (k.has("pop")) {
        // The white and blue bands lie without outline over one coral body: white from top + 1 to
        // top + 5, blue from there to top + 9.4, just short of the lower edge at top + 10.
        ink(a, P::CORAL).path("M-5 " + at(top + 10) + " L5 " + at(top + 10) + " L5 " + at(top - 4) + " C5 " + at(top - 10) + " -5 " + at(top - 10) + " -5 " + at(top - 4) + " Z");
        flat(a, P::WHITE).rect(-5, top + 1, 10, 4);
        flat(a, P::SKY).rect(-4.4, top + 5, 8.8, 4.4);
        ink(a, P::CORAL).path(Pen::poly({{-5, top + 10}, {-9, top + 14}, {-5, top + 6}}));
    } else if (k.has("rock")) {
        // Five crystals climb the stick in steps of 5.5, each painted over the one below it, with
        // the colours alternating.
        for (int i = 0; i < 5; ++i) ink(a, i % 2 ? P::SKY : P::BUBBLEGUM).path(Pen::poly({{-6, top + 12 - i * 5.5}, {0, top + 7 - i * 5.5}, {6, top + 12 - i * 5.5}, {0, top + 15 - i * 5.5}}));
    } else if (k.any({"licorice", "taffy"})) {
        const auto c = k.has("taffy") ? P::BUBBLEGUM : P::CORAL;
        // Licorice and taffy have no stick: the twisted strand is the whole thing, drawn as a wide
        // stroke with a coloured one of width 4 inside. The dots swap sides to suggest the twist.
        a.noFill().outline(6.5).path("M0 10 C6 0 -6 -8 0 " + at(top + 6) + " C4 " + at(top) + " 2 " + at(top - 4) + " -2 " + at(top - 6));
        a.noFill().outline(4, c).path("M0 10 C6 0 -6 -8 0 " + at(top + 6) + " C4 " + at(top) + " 2 " + at(top - 4) + " -2 " + at(top - 6));
        for (int i = 0; i < 6; ++i) flat(a, k.has("taffy") ? P::WHITE : P::CORAL_DEEP).circle(i % 2 ? 1.5 : -1.5, 8 - i * 6, 0.9);
    } else if (k.has("glow")) {
        flat(a, P::GRASS, 0.35).path(Pen::stick(0, 8, 0, top, 6));
        ink(a, P::GRASS).path(Pen::stick(0, 8, 0, top, 3));
        flat(a, P::WHITE, 0.7).path(Pen::stick(-1, 4, -1, top + 4, 0.8));
    } else if (k.has("horn")) {
        ink(a, P::SUN).path("M-1.5 10 L1.5 10 L5 " + at(top + 4) + " L-5 " + at(top + 4) + " Z");
        // The bands widen with the horn as they go up: 4, 5.5 and 7 wide at y 2, -6 and -14.
        for (int i = 0; i < 3; ++i) flat(a, P::CORAL).path(Pen::box(0, 2 - i * 8, 4 + i * 1.5, 2, 0));
        ink(a, P::CORAL).path(Pen::poly({{-8, top + 4}, {8, top + 4}, {0, top - 6}}));
        flat(a, P::SUN).path(Pen::star(12, top - 2, 3, 1.2, 4));
    } else if (k.has("rose")) {
        ink(a, P::GRASS).path("M0 0 C-8 -4 -10 2 -8 4 C-4 4 -2 2 0 0 Z");
        ink(a, P::CORAL).path("M-7 " + at(top + 2) + " C-8 " + at(top - 8) + " 8 " + at(top - 8) + " 7 " + at(top + 2) + " C6 " + at(top + 8) + " -6 " + at(top + 8) + " -7 " + at(top + 2) + " Z");
        line(a).path("M-3 " + at(top - 2) + " C0 " + at(top - 5) + " 4 " + at(top - 2) + " 2 " + at(top + 2) + " M-4 " + at(top + 3) + " C-1 " + at(top + 6) + " 3 " + at(top + 5) + " 4 " + at(top + 1));
    } else if (k.has("scarecrow")) {
        ink(a, C::WOOD).path(Pen::stick(0, 12, 0, top - 6, 2));
        ink(a, C::WOOD).path(Pen::stick(-12, top + 8, 12, top + 8, 1.8));
        ink(a, C::BREAD).path(Pen::poly({{-14, top + 6}, {-18, top + 12}, {-12, top + 11}})).path(Pen::poly({{14, top + 6}, {18, top + 12}, {12, top + 11}}));
        ink(a, C::BREAD).circle(0, top - 6, 6);
        ink(a, C::WOOD_LIGHT).path("M-9 " + at(top - 7) + " L9 " + at(top - 7) + " L4 " + at(top - 10) + " L3 " + at(top - 16) + " L-3 " + at(top - 16) + " L-4 " + at(top - 10) + " Z");
        flat(a, P::INK).circle(-2, top - 4, 0.9).circle(2, top - 4, 0.9);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// reach is how far above the origin the head sits; some drawings, such as the kettle and the
// fiddle, have a fixed size and ignore it. Things on small sticks are tried first when the grip
// type is pencil. Next come things with a drawing of their own, each of which returns. What is
// left shares one shaft near the end and only differs in its head.
Pt PropObjects::stick(ShapeArt& a, const PropLook& k, double reach) {
    const double R = reach;
    if (k.gripType == "pencil" && wandlike(a, k, R)) return {0, 2};
    const auto wood = C::WOOD_LIGHT;
    const std::string ys = std::to_string(-R);
    // Many paths below write a height as a minus sign followed by at(R - n). That only gives a
    // valid number while R is at least n: the balloon needs a reach of 14 or more, the kite 36 and
    // the mop 40. Heights that may fall either side of zero must be passed to at with their own
    // sign.
    auto at = [](double v) { return std::to_string(v); };

    if (k.any({"phone", "smartphone", "remote", "pager", "walkie", "handheld"})) return handset(a, k);
    if (k.has("lantern")) return lantern(a, k);
    if (k.has("kettle")) {
        // The handle's curve peaks at y 1.5, a quarter of 12 plus three quarters of -2, so the
        // kettle hangs from about the origin.
        line(a, L).path("M-10 12 C-10 -2 10 -2 10 12");
        ink(a, P::INK_SOFT).path("M-12 24 C-14 12 -8 10 0 10 C8 10 14 12 12 24 Z").path("M12 16 L20 10 L19 8 L11 13 Z");
        ink(a, P::INK_SOFT).roundRect(-4, 7, 8, 4, 1);
        flat(a, P::WHITE, 0.3).ellipse(-5, 15, 2, 3);
        return {0, 0};
    }
    if (k.any({"lasso", "rope"})) {
        // a coil of rope held at its top, with a loose end
        const auto c = k.has("vine") ? P::GRASS : (k.has("husky") ? P::SKY_DEEP : C::WOOD_LIGHT);
        // The coil and the loose end are each stroked twice, wide first and then narrower in the
        // rope's colour. The coloured pass adds a second, smaller loop inside the first to look
        // like more turns.
        a.noFill().outline(5.5).ellipse(-4, 12, 11, 12);
        a.noFill().outline(3.2, c).ellipse(-4, 12, 11, 12).ellipse(-4, 12, 8, 9);
        line(a, 5.5).path("M6 18 C12 26 4 32 10 40");
        a.noFill().outline(3.2, c).path("M6 18 C12 26 4 32 10 40");
        if (k.has("vine")) flat(a, P::GRASS_DEEP).ellipse(10, 40, 3, 2).ellipse(-15, 8, 3, 2);
        if (k.has("husky")) ink(a, P::CORAL).roundRect(-3, -3, 6, 8, 2);
        return {0, 0};
    }
    if (k.has("wheel")) {
        // held by one spoke's handle; the wheel turns about (0, -22)
        for (int i = 0; i < 8; ++i) {
            // Eight spokes of length 24 stand 45 degrees apart. The rim's radius is 17, so 7 of
            // each shows outside it as a handle, and the first spoke ends at y -22 + 24, that is
            // 2, next to the returned point.
            const Pt p = Pen::turn({0, 24}, i * 45);
            ink(a, C::WOOD).path(Pen::stick(0, -22, p.x, -22 + p.y, 1.6));
        }
        // The rim covers the spokes and the hub covers their inner ends, so the spokes have to
        // come first.
        a.noFill().outline(7).circle(0, -22, 17);
        a.noFill().outline(4, C::WOOD_LIGHT).circle(0, -22, 17);
        ink(a, C::GOLD).circle(0, -22, 4);
        return {0, 0};
    }
    if (k.has("anchor")) {
        // Only the shank, its crossbar and the ring move with the reach; the arms stay round the
        // origin, so a longer reach gives a longer shank.
        ink(a, C::IRON).path(Pen::stick(0, 12, 0, -R, 2.5)).path(Pen::stick(-9, -R + 10, 9, -R + 10, 2));
        a.noFill().outline(5.5).circle(0, -R - 4, 4);
        a.noFill().outline(2.6, C::IRON).circle(0, -R - 4, 4);
        ink(a, C::IRON).path("M-16 2 C-14 14 -6 16 0 16 C6 16 14 14 16 2 L20 6 L16 -3 L11 2 L13 4 C11 9 6 11 0 11 C-6 11 -11 9 -13 4 L-11 2 L-16 -3 L-20 6 Z");
        return {0, 0};
    }
    if (k.has("fiddle")) {
        // held by the neck; the body is at the top
        ink(a, C::WOOD).path(Pen::stick(0, 10, 0, -14, 2.2));
        ink(a, C::ORANGE_DEEP).path("M0 -14 C-9 -14 -10 -20 -7 -24 C-10 -28 -9 -38 0 -38 C9 -38 10 -28 7 -24 C10 -20 9 -14 0 -14 Z");
        ink(a, P::INK_SOFT).path("M-2 -18 L2 -18 L1.4 -30 L-1.4 -30 Z");
        line(a).path("M-4 -22 C-6 -23 -6 -26 -4 -27 M4 -22 C6 -23 6 -26 4 -27");
        ink(a, C::WOOD_DEEP).circle(0, 12, 3);
        return {0, 0};
    }
    if (k.has("pins")) {
        for (int i = -1; i <= 1; ++i) {
            // The middle pin reaches the full height and the outer two stop 6 lower. i also picks
            // the colour of the band: zero is the middle pin, and both -1 and 1 count as true.
            const double x = i * 7, top = -R + std::abs(i) * 6;
            ink(a, P::WHITE).path("M" + at(x - 1.5) + " 8 L" + at(x - 3) + " " + at(top + 12) + " C" + at(x - 5) + " " + at(top + 5) + " " + at(x - 3) + " " + at(top) + " " + at(x) + " " + at(top) + " C" + at(x + 3) + " " + at(top) + " " + at(x + 5) + " " + at(top + 5) + " " + at(x + 3) + " " + at(top + 12) + " L" + at(x + 1.5) + " 8 Z");
            flat(a, i ? P::CORAL : P::SKY).rect(x - 3.4, top + 9, 6.8, 3);
        }
        return {0, 2};
    }
    if (k.has("snowshoes")) {
        for (int i = 0; i < 2; ++i) {
            const double x = i * 8 - 4;
            // Each shoe is an ellipse centred halfway up with half the reach as its radius, so it
            // runs from the origin to -R. The two overlap, since they are 8 apart and 16 wide.
            a.noFill().outline(5).ellipse(x, -R / 2, 8, R / 2);
            a.noFill().outline(2.6, C::WOOD_LIGHT).ellipse(x, -R / 2, 8, R / 2);
            line(a, 0.8).path("M" + at(x - 6) + " " + at(-R * 0.7) + " L" + at(x + 6) + " " + at(-R * 0.3) + " M" + at(x + 6) + " " + at(-R * 0.7) + " L" + at(x - 6) + " " + at(-R * 0.3));
        }
        return {0, 2};
    }
    if (k.any({"peg"})) {
        ink(a, C::WOOD).path("M-7 -" + at(R) + " L7 -" + at(R) + " L3 6 L-3 6 Z");
        ink(a, C::WOOD_DEEP).roundRect(-9, -R - 4, 18, 8, 3).rect(-3.5, 4, 7, 5);
        flat(a, C::WOOD_DEEP).rect(2, -R + 4, 1.5, R - 6);
        return {0, -6};
    }
    if (k.has("bone")) {
        ink(a, C::CREAM).path(Pen::stick(0, 8, 0, -R + 4, 3.2)).circle(-4, 10, 4.5).circle(4, 10, 4.5).circle(-4, -R + 2, 4.5).circle(4, -R + 2, 4.5);
        // The outlined knobs and shaft leave lines where they meet. A thinner shaft without
        // outline, painted over them, wipes out the lines in the middle and makes the bone one
        // piece.
        flat(a, C::CREAM).path(Pen::stick(0, 8, 0, -R + 4, 1.8));
        return {0, 0};
    }
    if (k.has("drill")) {
        ink(a, P::CORAL).path("M-5 6 L5 6 L6 -6 L14 -6 L14 -16 L-10 -16 L-10 -6 L-5 -6 Z");
        ink(a, P::INK_SOFT).rect(-4, 4, 8, 8);
        ink(a, C::METAL).path("M-10 -13 L-24 -11 L-24 -10 L-10 -9 Z");
        flat(a, P::WHITE, 0.5).rect(-8, -14, 10, 2);
        return {0, 4};
    }
    if (k.has("gun")) {
        ink(a, P::GRAPE).path("M-4 6 L4 6 L4 -4 L12 -4 L12 -14 L-6 -14 L-6 -4 L-4 -4 Z");
        ink(a, P::SKY).path("M-6 -12 L-18 -12 L-18 -8 L-6 -8 Z");
        ink(a, P::GRASS).circle(-20, -10, 3.5).circle(4, -9, 3);
        ink(a, C::METAL).rect(-18, -13.5, 2, 7).rect(-13, -13.5, 2, 7);
        return {0, 3};
    }
    if (k.has("flashlight")) {
        // The body begins 8 below the head's top, and its height of R + 4 brings its lower end to
        // y 12 for any reach.
        ink(a, k.face).roundRect(-4.5, -R + 8, 9, R + 4, 3);
        ink(a, C::METAL).path(Pen::poly({{-4.5, -R + 8}, {4.5, -R + 8}, {7, -R}, {-7, -R}}));
        ink(a, P::SUN).rect(-6.5, -R - 1.5, 13, 2.5);
        // The beam is see-through and ends 22 past the head, so the drawing is taller than the
        // reach.
        flat(a, P::SUN, 0.35).path(Pen::poly({{-6, -R - 1}, {6, -R - 1}, {16, -R - 22}, {-16, -R - 22}}));
        ink(a, P::INK_SOFT).rect(-2, -4, 4, 6);
        return {0, 0};
    }
    if (k.has("magnifying")) {
        shaft(a, 10, -R + 12, 2.6, C::WOOD);
        a.noFill().outline(7).circle(0, -R, 11);
        // The glass goes between two strokes of the same circle: a wide one under it and the gold
        // ring over it. Its radius of 9.5 runs under the ring, whose inner edge is at 11 - 1.75,
        // so no gap shows.
        ink(a, C::GLASS).circle(0, -R, 9.5);
        a.noFill().outline(3.5, C::GOLD).circle(0, -R, 11);
        Pen::shine(a, -3, -R - 3, 3, 2);
        return {0, 0};
    }
    if (k.has("selfie")) {
        shaft(a, 8, -R + 4, 1.4, P::INK_SOFT);
        ink(a, P::INK_SOFT).roundRect(-4, 2, 8, 10, 3);
        ink(a, P::INK_SOFT).roundRect(-10, -R - 8, 20, 12, 2);
        ink(a, k.face).rect(-8.5, -R - 6.5, 17, 9);
        ink(a, P::WHITE).circle(4, -R - 2, 1.5);
        return {0, 6};
    }
    if (k.any({"balloon"})) {
        // The string is drawn first and ends at -(R - 14), where the balloon's lowest point is.
        // The balloon goes up from there to -(R + 18), which makes it 32 tall whatever the reach.
        line(a).path("M0 6 C4 -" + at(R * 0.3) + " -4 -" + at(R * 0.6) + " 0 -" + at(R - 14));
        ink(a, k.face).path("M0 -" + at(R - 14) + " C-15 -" + at(R - 12) + " -15 -" + at(R + 18) + " 0 -" + at(R + 18) + " C15 -" + at(R + 18) + " 15 -" + at(R - 12) + " 0 -" + at(R - 14) + " Z");
        ink(a, k.face).path(Pen::poly({{0, -R + 14}, {-3, -R + 10}, {3, -R + 10}}));
        Pen::shine(a, -6, -R - 6, 3, 5);
        return {0, 4};
    }
    if (k.has("kite")) {
        line(a).path("M0 6 C8 -" + at(R * 0.3) + " -6 -" + at(R * 0.6) + " 4 -" + at(R - 16));
        line(a).path("M4 -" + at(R - 16) + " C0 -" + at(R - 24) + " 10 -" + at(R - 30) + " 6 -" + at(R - 36));
        if (k.has("pterosaur")) {
            ink(a, P::GRASS).path("M4 -" + at(R + 10) + " L-26 -" + at(R + 18) + " C-14 -" + at(R + 8) + " -8 -" + at(R + 2) + " 4 -" + at(R - 14) + " C16 -" + at(R + 2) + " 22 -" + at(R + 8) + " 34 -" + at(R + 18) + " Z");
            ink(a, P::GRASS).path("M4 -" + at(R + 10) + " L-2 -" + at(R + 22) + " L10 -" + at(R + 16) + " Z");
            flat(a, P::INK).circle(2, -R - 14, 1.2);
            return {0, 4};
        }
        ink(a, k.face).path(Pen::poly({{4, -R - 22}, {20, -R - 2}, {4, -R + 16}, {-12, -R - 2}}));
        // Two opposite quarters are painted in the accent, both in one path; the other two keep
        // the main colour.
        flat(a, k.accent).path(Pen::poly({{4, -R - 22}, {20, -R - 2}, {4, -R - 2}}) + Pen::poly({{4, -R - 2}, {-12, -R - 2}, {4, -R + 16}}));
        line(a).path(Pen::poly({{4, -R - 22}, {4, -R + 16}}, false) + " " + Pen::poly({{-12, -R - 2}, {20, -R - 2}}, false));
        // Three bows go down the tail, 7 apart. The .0 makes each sum a double: a plain int
        // variable inside the braces of a point would be a narrowing conversion and would not
        // compile.
        for (int i = 0; i < 3; ++i) ink(a, i % 2 ? P::SUN : P::CORAL).path(Pen::poly({{2.0 + i, -R + 24 + i * 7}, {7.0 + i, -R + 22 + i * 7}, {4.0 + i, -R + 28 + i * 7}}));
        return {0, 4};
    }
    if (k.any({"umbrella"})) {
        const bool leaf = k.has("leaf");
        shaft(a, 6, -R, 1.3, leaf ? P::GRASS_DEEP : P::INK_SOFT);
        if (!leaf) line(a, L).path("M0 6 C0 12 6 12 6 8");
        const auto c = leaf ? P::GRASS : k.face;
        // The lower edge has three scallops between the points at x 30, 10, -10 and -30, each
        // sagging 3, three quarters of the 4 their control points are lower. The dome peaks 8.5
        // above the reach, and the leaf's middle vein below starts at 8, just inside it.
        ink(a, c).path("M-30 -" + at(R - 14) + " C-30 -" + at(R + 16) + " 30 -" + at(R + 16) + " 30 -" + at(R - 14) +
                       " C24 -" + at(R - 10) + " 16 -" + at(R - 10) + " 10 -" + at(R - 14) + " C4 -" + at(R - 10) + " -4 -" + at(R - 10) +
                       " -10 -" + at(R - 14) + " C-16 -" + at(R - 10) + " -24 -" + at(R - 10) + " -30 -" + at(R - 14) + " Z");
        if (leaf) {
            line(a).path("M0 -" + at(R + 8) + " L0 -" + at(R - 12) + " M0 -" + at(R) + " L-16 -" + at(R - 10) + " M0 -" + at(R) + " L16 -" + at(R - 10));
        } else {
            // A panel of the accent between x -10 and 10, meeting the points of the scallops; its
            // sides are stroked afterwards, since flat shapes have no outline.
            flat(a, k.accent).path("M-10 -" + at(R - 14) + " C-8 -" + at(R + 8) + " 8 -" + at(R + 8) + " 10 -" + at(R - 14) + " C4 -" + at(R - 10) + " -4 -" + at(R - 10) + " -10 -" + at(R - 14) + " Z");
            line(a).path("M-10 -" + at(R - 14) + " C-8 -" + at(R + 8) + " 8 -" + at(R + 8) + " 10 -" + at(R - 14));
        }
        Pen::shine(a, -16, -R - 2, 5, 2.5);
        return {0, 2};
    }
    if (k.any({"flag", "pennant"})) {
        shaft(a, 8, -R - 2, 1.6, k.has("pirate") ? C::WOOD : P::WHITE);
        ink(a, C::GOLD).circle(0, -R - 4, 2.6);
        // The pennant takes the main colour. Any other flag gets the dark cloth with a skull; the
        // word pirate only changes the pole to wood.
        if (k.has("pennant")) {
            ink(a, k.face).path(Pen::poly({{1, -R}, {30, -R + 8}, {1, -R + 16}}));
            flat(a, P::WHITE).path(Pen::star(9, -R + 8, 3.5, 1.5, 5));
        } else {
            ink(a, P::INK).path("M1 -" + at(R) + " C10 -" + at(R + 4) + " 20 -" + at(R - 4) + " 30 -" + at(R) + " L30 -" + at(R - 20) + " C20 -" + at(R - 24) + " 10 -" + at(R - 16) + " 1 -" + at(R - 20) + " Z");
            flat(a, P::WHITE).circle(15, -R + 8, 4.5).rect(12.5, -R + 11, 5, 3);
            flat(a, P::INK).circle(13.3, -R + 8, 1.2).circle(16.7, -R + 8, 1.2);
            line(a, 1.6).path("M9 -" + at(R - 17) + " L21 -" + at(R - 12) + " M21 -" + at(R - 17) + " L9 -" + at(R - 12));
            a.noFill().outline(1, P::WHITE).path("M9 -" + at(R - 17) + " L21 -" + at(R - 12) + " M21 -" + at(R - 17) + " L9 -" + at(R - 12));
        }
        return {0, 2};
    }
    if (k.has("microphone")) {
        ink(a, P::INK_SOFT).path(Pen::poly({{-3, 10}, {3, 10}, {4.5, -R + 8}, {-4.5, -R + 8}}));
        ink(a, C::METAL).circle(0, -R + 2, 7.5);
        line(a, 0.8).path("M-6 -" + at(R) + " L6 -" + at(R) + " M-5 -" + at(R - 4) + " L5 -" + at(R - 4) + " M-5 -" + at(R + 4) + " L5 -" + at(R + 4));
        Pen::shine(a, -3, -R - 1, 2, 1.5);
        return {0, 0};
    }
    if (k.has("candle")) {
        ink(a, C::GOLD).ellipse(0, 8, 10, 3).rect(-3, 2, 6, 6);
        // The candle's top is 10 below the reach and its height of R - 8 ends it at y 2, on the
        // holder's upper edge. A prop without a pack gets a white candle; a pack's candle has the
        // main colour.
        ink(a, k.pack.empty() ? P::WHITE : k.face).rect(-4.5, -R + 10, 9, R - 8);
        flat(a, P::WHITE, 0.7).path("M-4.5 -" + at(R - 10) + " L0 -" + at(R - 10) + " L0 -" + at(R - 16) + " C-2 -" + at(R - 13) + " -4 -" + at(R - 14) + " -4.5 -" + at(R - 10) + " Z");
        ink(a, C::FLAME).path("M0 -" + at(R - 8) + " C-5 -" + at(R - 4) + " -3 -" + at(R + 2) + " 0 -" + at(R + 6) + " C3 -" + at(R + 2) + " 5 -" + at(R - 4) + " 0 -" + at(R - 8) + " Z");
        return {0, 2};
    }
    if (k.has("pinwheel")) {
        shaft(a, 8, -R, 1.4, P::WHITE);
        const std::uint32_t cs[] = {P::CORAL, P::SUN, P::SKY, P::GRASS};
        for (int i = 0; i < 4; ++i) {
            // Each vane is a triangle from the hub to two points that are turned a quarter round
            // per step, so one vane's numbers shape all four.
            const Pt p1 = Pen::turn({0, -12}, i * 90), p2 = Pen::turn({9, -9}, i * 90);
            ink(a, cs[i]).path(Pen::poly({{0, -R}, {p1.x, -R + p1.y}, {p2.x, -R + p2.y}}));
        }
        ink(a, P::WHITE).circle(0, -R, 2);
        return {0, 2};
    }
    if (k.has("sparkler")) {
        shaft(a, 8, -R + 6, 0.9, C::IRON);
        flat(a, P::SUN).path(Pen::star(0, -R, 12, 3, 8));
        flat(a, P::WHITE).path(Pen::star(0, -R, 6, 2, 6, 0));
        // The sparks lie on a circle of radius 15, outside the big star's 12, at 15, 75 and so on
        // up to 315 degrees.
        for (int i = 0; i < 6; ++i) flat(a, P::SUN).circle(Pen::turn({15, 0}, i * 60 + 15).x, -R + Pen::turn({15, 0}, i * 60 + 15).y, 1);
        return {0, 2};
    }
    if (k.has("sunflower")) {
        ink(a, P::GRASS).path(Pen::stick(0, 10, 0, -R + 8, 1.6)).path("M0 -10 C-10 -16 -14 -10 -14 -6 C-8 -6 -4 -6 0 -10 Z");
        for (int i = 0; i < 12; ++i) {
            const Pt p = Pen::turn({0, -12}, i * 30);
            // Twelve petals, 30 degrees apart, sit 10.8 from the middle and reach 6.5 both ways.
            // The seed disc of radius 7 comes after and hides their inner ends.
            ink(a, P::SUN).path(Pen::ellipse(p.x * 0.9, -R + p.y * 0.9, 3, 6.5, i * 30));
        }
        ink(a, C::WOOD).circle(0, -R, 7);
        flat(a, C::WOOD_DEEP).circle(-2, -R - 2, 1).circle(2, -R + 1, 1).circle(-1, -R + 3, 1);
        return {0, 2};
    }
    if (k.has("scepter")) {
        ink(a, C::GOLD).path(Pen::stick(0, 10, 0, -R + 6, 2.2)).ellipse(0, -R + 8, 5, 2.5);
        ink(a, P::GRAPE).circle(0, -R, 6.5);
        ink(a, C::GOLD).path(Pen::poly({{-5, -R - 4}, {-3, -R - 12}, {0, -R - 6}, {3, -R - 12}, {5, -R - 4}}));
        Pen::shine(a, -2, -R - 2, 1.8, 1.5);
        return {0, 2};
    }
    if (k.any({"flute"}) && k.gripType == "pencilupright") {
        ink(a, C::WOOD_LIGHT).path(Pen::stick(0, 10, 0, -R, 3));
        ink(a, C::WOOD).path("M-5 -" + at(R) + " C-5 -" + at(R + 8) + " 5 -" + at(R + 8) + " 5 -" + at(R) + " Z");
        for (int i = 0; i < 4; ++i) flat(a, P::INK).circle(0, -R + 8 + i * 6, 1.2);
        return {0, 2};
    }
    // Everything else: a handle with its head at the top.
    if (k.any({"bat", "club"}) && !k.has("golf")) {
        const bool stone = k.has("stone");
        const auto c = stone ? C::WOOD : wood;
        ink(a, c).path("M-2 10 L2 10 L6 -" + at(R - 6) + " C6 -" + at(R + 2) + " -6 -" + at(R + 2) + " -6 -" + at(R - 6) + " Z");
        ink(a, C::WOOD_DEEP).rect(-3, 6, 6, 5);
        if (stone) {
            ink(a, C::STONE).path(Pen::blob(0, -R + 4, 9, 7, 4, 0.25));
            flat(a, C::STONE_DEEP).circle(3, -R + 6, 1.5);
        }
        Pen::shine(a, -2, -R + 6, 1.3, 8);
        return {0, 2};
    }
    if (k.has("golf")) {
        // golf_club also contains club, which is why the bat test above leaves out keys with golf.
        shaft(a, 8, -R + 4, 1.2, C::METAL);
        ink(a, P::INK_SOFT).roundRect(-2.5, -2, 5, 12, 2);
        ink(a, C::METAL).path("M1 -" + at(R - 4) + " L-12 -" + at(R - 2) + " L-12 -" + at(R + 4) + " L1 -" + at(R + 2) + " Z");
        return {0, 2};
    }
    if (k.has("hockey")) {
        shaft(a, 8, -R + 2, 2, k.face);
        ink(a, P::INK_SOFT).path("M-2 -" + at(R - 2) + " L2 -" + at(R - 2) + " L3 -" + at(R + 2) + " L-16 -" + at(R + 2) + " C-18 -" + at(R + 2) + " -18 -" + at(R - 3) + " -16 -" + at(R - 3) + " Z");
        ink(a, P::WHITE).rect(-2, 2, 4, 7);
        return {0, 2};
    }
    if (k.has("racket")) {
        shaft(a, 10, -R + 18, 2, P::INK_SOFT);
        ink(a, k.face).ellipse(0, -R, 11, 15);
        // The bed of the strings is 2.5 smaller than the frame all round, and the longest string
        // ends at 12.5, the bed's own radius, so a change to one needs the other.
        flat(a, P::WHITE).ellipse(0, -R, 8.5, 12.5);
        line(a, 0.6).path("M-4 -" + at(R + 12) + " L-4 -" + at(R - 12) + " M0 -" + at(R + 12.5) + " L0 -" + at(R - 12.5) + " M4 -" + at(R + 12) + " L4 -" + at(R - 12) +
                          " M-8 -" + at(R + 4) + " L8 -" + at(R + 4) + " M-8 -" + at(R) + " L8 -" + at(R) + " M-8 -" + at(R - 4) + " L8 -" + at(R - 4));
        return {0, 4};
    }
    if (k.any({"sword", "cutlass", "machete"})) {
        const bool laser = k.has("laser"), curved = k.any({"cutlass", "machete"});
        ink(a, laser ? C::METAL : C::WOOD).roundRect(-2.5, -4, 5, 14, 2);
        if (laser) {
            // The beam is three layers on one line: a see-through glow of 6, a white core, and a
            // green stroke round the core. Laser is tested before the blade shapes, so a laser
            // cutlass is still a straight beam.
            flat(a, P::GRASS, 0.35).path(Pen::stick(0, -8, 0, -R, 6));
            ink(a, P::WHITE).path(Pen::stick(0, -8, 0, -R, 2.5));
            a.noFill().outline(1.5, P::GRASS).path(Pen::stick(0, -8, 0, -R, 2.5));
            ink(a, P::INK_SOFT).rect(-4, -7, 8, 3);
            return {0, 2};
        }
        blade(a, -5, R - 5, k.has("machete") ? 9 : 6, C::METAL, curved);
        // The guard lies over the foot of the blade at y -5 and so hides it.
        ink(a, C::GOLD).roundRect(-8, -6, 16, 3.5, 1.5).circle(0, 11, 2.6);
        if (k.has("cutlass")) line(a, L).path("M-8 -5 C-10 4 -6 10 -2 10");
        return {0, 2};
    }
    if (k.any({"broom", "mop"})) {
        const bool witch = k.any({"witch", "magic"});
        shaft(a, 10, -R + 14, 1.8, witch ? C::WOOD : wood);
        if (k.has("mop")) {
            ink(a, P::SKY).rect(-3, -R + 16, 6, 4);
            // The mop's strands hang back towards the hand, from -(R - 16) down to -(R - 40),
            // while the broom's bristles below go on past the end of the shaft to -R - 6.
            ink(a, P::PAPER).path("M-4 -" + at(R - 16) + " C-12 -" + at(R - 24) + " -10 -" + at(R - 38) + " -6 -" + at(R - 40) + " L6 -" + at(R - 40) + " C10 -" + at(R - 38) + " 12 -" + at(R - 24) + " 4 -" + at(R - 16) + " Z");
            line(a).path("M-3 -" + at(R - 22) + " L-4 -" + at(R - 38) + " M1 -" + at(R - 20) + " L1 -" + at(R - 39) + " M4 -" + at(R - 22) + " L5 -" + at(R - 38));
            return {0, 2};
        }
        // the head of a broom is at the far end, drawn at the top
        bristles(a, -R + 16, 22, 16, witch ? C::GOLD_DEEP : P::SUN, witch ? P::GRAPE : P::CORAL);
        if (k.has("magic")) flat(a, P::SUN).path(Pen::star(10, -R + 2, 3.5, 1.4, 4)).path(Pen::star(-10, -R + 10, 2.5, 1, 4));
        return {0, 2};
    }
    if (k.has("paddle")) {
        shaft(a, 10, -R + 16, 2, wood);
        ink(a, wood).path("M0 -" + at(R - 16) + " C-9 -" + at(R - 20) + " -9 -" + at(R + 4) + " 0 -" + at(R + 6) + " C9 -" + at(R + 4) + " 9 -" + at(R - 20) + " 0 -" + at(R - 16) + " Z");
        flat(a, k.face).path("M-6 -" + at(R - 4) + " L6 -" + at(R - 4) + " L6 -" + at(R) + " L-6 -" + at(R) + " Z");
        ink(a, wood).rect(-4, 8, 8, 4);
        return {0, 2};
    }
    if (k.has("rod")) {
        ink(a, C::RUBBER).roundRect(-2.5, -4, 5, 16, 2);
        // The rod itself follows the reach, but the line guides drawn after it are at fixed
        // heights, the last at y -40, so the rod should be at least that long.
        ink(a, k.has("ice") ? P::SKY : k.face).path(Pen::stick(0, -4, 0, -R, 1.1));
        ink(a, C::METAL).circle(3.5, 4, 3);
        line(a, 0.7).path("M0 -10 L1.5 -10 M0 -24 L1.5 -24 M0 -40 L1.5 -40");
        return {0, 2};
    }
    if (k.has("lance")) {
        ink(a, k.face).path("M-2 12 L2 12 L2 -4 L6 -8 L1 -" + at(R) + " L-1 -" + at(R) + " L-6 -8 L-2 -4 Z");
        flat(a, P::WHITE).path("M-4 -14 L4 -14 L3.4 -20 L-3.4 -20 Z M-2.7 -30 L2.7 -30 L2.2 -36 L-2.2 -36 Z");
        ink(a, C::METAL).path("M-8 -2 C-8 -8 8 -8 8 -2 Z");
        return {0, 6};
    }
    if (k.has("torch")) {
        ink(a, C::WOOD).path("M-2.5 12 L2.5 12 L4 -" + at(R - 8) + " L-4 -" + at(R - 8) + " Z");
        ink(a, C::IRON).rect(-5, -R + 6, 10, 5);
        // The flame starts at the upper edge of the iron band, 6 below the reach, and its tip goes
        // 20 beyond the reach; the inner flame stays within the outer one.
        ink(a, P::CORAL).path("M0 -" + at(R + 20) + " C8 -" + at(R + 8) + " 13 -" + at(R - 4) + " 0 -" + at(R - 6) + " C-13 -" + at(R - 4) + " -8 -" + at(R + 8) + " 0 -" + at(R + 20) + " Z");
        flat(a, P::SUN).path("M0 -" + at(R + 6) + " C3 -" + at(R) + " 4 -" + at(R - 4) + " 0 -" + at(R - 5) + " C-4 -" + at(R - 4) + " -3 -" + at(R) + " 0 -" + at(R + 6) + " Z");
        return {0, 2};
    }
    // Long-handled tools and weapons.
    const bool metalHandle = k.any({"wrench", "trident", "pick"}) && !k.has("fossil");
    const double top = -R;
    if (k.has("wrench")) {
        ink(a, C::METAL).path(Pen::stick(0, 10, 0, top + 8, 2.6));
        ink(a, C::METAL).path("M-7 " + at(top + 10) + " L-7 " + at(top) + " L-3 " + at(top - 4) + " L-3 " + at(top + 4) + " L3 " + at(top + 4) + " L3 " + at(top - 4) + " L7 " + at(top) + " L7 " + at(top + 10) + " Z");
        ink(a, P::CORAL).roundRect(-3.2, 0, 6.4, 12, 2);
        return {0, 4};
    }
    // The shared shaft for the heads below. ice_pick gets a metal one of 1.6, but fossil_pick a
    // wooden one of 2, because fossil rules the metal out, and so does pickaxe, which is another
    // word than pick. The long list of tools picks the lighter wood.
    shaft(a, 12, top + 6, metalHandle ? 1.6 : 2, k.any({"pitchfork", "rake", "hoe", "shovel", "spear", "staff", "trowel", "spatula"}) ? wood : (metalHandle ? C::METAL : C::WOOD));
    // One head at most is drawn, by the first word that matches, and then all share the same
    // return; with none of the words the shaft stays bare.
    if (k.has("hammer")) {
        ink(a, C::IRON).roundRect(-10, top - 4, 20, 9, 1.5);
        ink(a, C::IRON).path(Pen::poly({{10, top - 4}, {16, top - 6}, {14, top + 1}}));
        ink(a, P::CORAL).roundRect(-2.8, 2, 5.6, 10, 2);
    } else if (k.has("rake")) {
        ink(a, C::METAL).rect(-14, top, 28, 4);
        // Seven tines, 4.1 apart from x -13, so the last ends at 13.2 and stays within the bar's
        // 14.
        for (int i = 0; i < 7; ++i) ink(a, C::METAL).rect(-13 + i * 4.1, top - 7, 1.6, 7);
    } else if (k.has("hoe")) {
        ink(a, C::METAL).path(Pen::poly({{0, top + 2}, {-3, top - 2}, {-14, top - 2}, {-14, top + 6}, {-4, top + 6}}));
    } else if (k.any({"pitchfork", "trident"})) {
        const auto c = k.has("trident") ? C::GOLD : C::METAL;
        // All three prongs are one outline, the middle one 4 longer. The trident uses the same
        // shape in gold and then gets a barbed point on each prong, centred on x -8.5, 0 and 8.5.
        ink(a, c).path("M-10 " + at(top - 14) + " L-10 " + at(top + 2) + " C-10 " + at(top + 6) + " 10 " + at(top + 6) + " 10 " + at(top + 2) + " L10 " + at(top - 14) + " L7 " + at(top - 14) + " L7 " + at(top + 1) + " L1.5 " + at(top + 2) + " L1.5 " + at(top - 18) + " L-1.5 " + at(top - 18) + " L-1.5 " + at(top + 2) + " L-7 " + at(top + 1) + " L-7 " + at(top - 14) + " Z");
        if (k.has("trident")) ink(a, c).path(Pen::poly({{-12, top - 14}, {-8.5, top - 20}, {-5, top - 14}})).path(Pen::poly({{12, top - 14}, {8.5, top - 20}, {5, top - 14}})).path(Pen::poly({{-3.5, top - 18}, {0, top - 25}, {3.5, top - 18}}));
    } else if (k.has("shovel")) {
        ink(a, k.has("snow") ? P::SKY : k.face).path("M-14 " + at(top - 20) + " L14 " + at(top - 20) + " L12 " + at(top + 2) + " L-12 " + at(top + 2) + " Z");
        flat(a, k.has("snow") ? P::SKY_DEEP : k.deep).rect(-11, top - 3, 22, 3);
        ink(a, P::INK_SOFT).path(Pen::poly({{-6, 10}, {6, 10}, {6, 14}, {-6, 14}}));
    } else if (k.has("trowel")) {
        ink(a, C::METAL).path("M0 " + at(top - 22) + " C10 " + at(top - 12) + " 9 " + at(top) + " 6 " + at(top + 2) + " L-6 " + at(top + 2) + " C-9 " + at(top) + " -10 " + at(top - 12) + " 0 " + at(top - 22) + " Z");
        ink(a, P::GRASS).roundRect(-3, 0, 6, 12, 2);
        line(a).path("M0 " + at(top - 16) + " L0 " + at(top));
    } else if (k.has("spatula")) {
        ink(a, C::METAL).roundRect(-8, top - 18, 16, 20, 2);
        flat(a, P::INK_SOFT).rect(-4.5, top - 14, 2, 11).rect(-1, top - 14, 2, 11).rect(2.5, top - 14, 2, 11);
        ink(a, P::INK_SOFT).roundRect(-3, 0, 6, 12, 2);
    } else if (k.any({"pick", "pickaxe"})) {
        // A crescent that comes to a point at both ends: the upper curve peaks at top - 1.5 and
        // the lower one at top + 2.25, so the head is 3.75 thick in the middle.
        ink(a, k.has("ice") ? C::METAL : C::IRON).path("M-18 " + at(top + 6) + " C-10 " + at(top - 4) + " 10 " + at(top - 4) + " 18 " + at(top + 6) + " C10 " + at(top + 1) + " -10 " + at(top + 1) + " -18 " + at(top + 6) + " Z");
        if (k.has("ice")) ink(a, P::SKY).roundRect(-3, 0, 6, 12, 2);
    } else if (k.has("spear")) {
        ink(a, C::STONE).path(Pen::poly({{0, top - 18}, {7, top - 4}, {0, top + 2}, {-7, top - 4}}));
        line(a, L).path("M-3 " + at(top + 2) + " L3 " + at(top + 6) + " M-3 " + at(top + 6) + " L3 " + at(top + 2));
        ink(a, P::CORAL).path(Pen::poly({{-2, top + 8}, {-8, top + 16}, {-2, top + 14}}));
    } else if (k.has("staff")) {
        ink(a, C::WOOD).path("M-2 " + at(top + 6) + " C-10 " + at(top) + " -8 " + at(top - 10) + " -2 " + at(top - 12) + " L-4 " + at(top - 4) + " Z");
        ink(a, P::SKY).circle(0, top - 6, 6.5);
        flat(a, P::WHITE, 0.7).circle(-2, top - 8, 2);
        flat(a, P::SUN).path(Pen::star(9, top - 14, 3, 1.2, 4)).path(Pen::star(-10, top - 16, 2.4, 1, 4));
    } else if (k.has("pole")) {
        // The bands scale with the pole: one starts every sixth of the reach and is half that
        // long, which leaves the shaft showing between them. With a reach of 48 that is 4 on and 4
        // off.
        for (int i = 0; i < 6; ++i) flat(a, i % 2 ? P::CORAL : P::WHITE).rect(-1.4, top + 6 + i * (R / 6), 2.8, R / 12);
        ink(a, P::SUN).circle(0, top + 4, 3.5);
    }
    return {0, 2};
}

// ---------------------------------------------------------------- bags
Pt PropObjects::bag(ShapeArt& a, const PropLook& k) {
    // Each bag calls this before its body, so the body covers both ends at base. top is where the
    // curve's control points are, not its peak, which lies at a quarter of base plus three
    // quarters of top: for the ordinary bag, 12 / 4 - 3 = 0. The second stroke is half as wide and
    // leaves an edge of 1.3.
    auto handle = [&](double w, double top, double base, std::uint32_t c) {
        a.noFill().outline(5.2).path("M" + std::to_string(-w) + " " + std::to_string(base) + " C" + std::to_string(-w) + " " + std::to_string(top) + " " + std::to_string(w) + " " + std::to_string(top) + " " + std::to_string(w) + " " + std::to_string(base));
        a.noFill().outline(2.6, c).path("M" + std::to_string(-w) + " " + std::to_string(base) + " C" + std::to_string(-w) + " " + std::to_string(top) + " " + std::to_string(w) + " " + std::to_string(top) + " " + std::to_string(w) + " " + std::to_string(base));
    };
    if (k.has("cauldron")) {
        handle(15, -2, 16, C::IRON);
        ink(a, P::INK_SOFT).path("M-19 16 C-22 36 -12 44 0 44 C12 44 22 36 19 16 Z");
        ink(a, P::GRASS).ellipse(0, 16, 19, 5);
        flat(a, P::GRASS_DEEP).circle(-6, 15, 2.5).circle(5, 16, 1.8);
        flat(a, P::WHITE, 0.7).circle(-3, 9, 2).circle(4, 5, 1.5);
        ink(a, P::INK_SOFT).rect(-14, 42, 5, 5).rect(9, 42, 5, 5);
        return {0, 2};
    }
    if (k.any({"basket"}) && !k.has("sea")) {
        const bool easter = k.has("easter");
        handle(13, -8, 16, C::WOOD_LIGHT);
        // The contents are drawn before the basket, whose front from y 16 down hides their lower
        // parts. Easter counts as eggs even without the word egg and gives them colours.
        if (k.has("egg") || easter) {
            const std::uint32_t cs[] = {P::SKY, P::BUBBLEGUM, P::SUN, P::GRASS};
            for (int i = 0; i < 4; ++i) ink(a, easter ? cs[i] : P::PAPER).ellipse(-9 + i * 6, 14 - (i % 2) * 3, 3.8, 5);
        } else if (k.has("berry")) {
            for (int i = 0; i < 7; ++i) ink(a, i % 2 ? P::GRAPE : P::CORAL).circle(-10 + i * 3.4, 14 - (i % 3) * 2, 3);
        }
        if (easter) ink(a, P::GRASS).path("M-15 16 L-12 10 L-9 16 L-6 10 L-3 16 L0 10 L3 16 L6 10 L9 16 L12 10 L15 16 Z");
        ink(a, C::WOOD_LIGHT).path("M-16 16 L16 16 L12 34 L-12 34 Z");
        line(a).path("M-15 22 L15 22 M-13 28 L13 28 M-8 16 L-6 34 M0 16 L0 34 M8 16 L6 34");
        if (easter) ink(a, P::BUBBLEGUM).path(Pen::heart(0, 4, 4)).circle(0, 4, 0.1);
        return {0, 2};
    }
    if (k.any({"pail", "bucket", "can"}) || k.has("watering")) {
        // watering is handled first, because a watering can also has the word can, which would
        // make it a pail.
        if (k.has("watering")) {
            handle(10, -4, 14, P::GRASS_DEEP);
            ink(a, P::GRASS).roundRect(-12, 12, 24, 24, 3);
            ink(a, P::GRASS).path("M12 28 L30 12 L32 14 L14 34 Z");
            ink(a, P::GRASS_DEEP).ellipse(31, 12, 4, 2.5);
            flat(a, P::WHITE, 0.5).rect(-9, 15, 3, 16);
            return {0, 2};
        }
        const bool pumpkin = k.has("pumpkin"), milk = k.has("milk");
        handle(13, -4, 14, milk ? C::IRON : P::INK_SOFT);
        const auto c = pumpkin ? C::ORANGE : (milk ? C::METAL : k.face);
        // Whatever shows above the rim at y 14, milk or a sandcastle, is drawn before the pail so
        // that the pail's front lies over it.
        if (milk) ink(a, P::WHITE).ellipse(0, 14, 13, 3.5);
        if (k.has("sandcastle")) ink(a, P::SUN).path("M-8 14 L-8 6 L-5 6 L-5 9 L-2 9 L-2 4 L2 4 L2 9 L5 9 L5 6 L8 6 L8 14 Z");
        ink(a, c).path(pumpkin ? "M-15 14 C-18 26 -12 36 0 36 C12 36 18 26 15 14 Z" : "M-14 14 L14 14 L11 36 L-11 36 Z");
        if (pumpkin) {
            // Eyes and mouth are joined into one path string, each part closed, so one fill paints
            // them all.
            flat(a, P::INK).path(Pen::poly({{-8, 20}, {-4, 20}, {-6, 24}}) + Pen::poly({{8, 20}, {4, 20}, {6, 24}}) + "M-8 28 L8 28 L6 31 L3 29 L0 31 L-3 29 L-6 31 Z");
            ink(a, P::GRASS_DEEP).rect(-2, 11, 4, 4);
        } else {
            flat(a, milk ? C::METAL_DEEP : k.deep).path("M6 16 L12 16 L10 34 L5 34 Z");
            line(a).path("M-13.5 20 L13.5 20");
        }
        return {0, 2};
    }
    if (k.has("lantern")) {
        handle(6, -4, 8, C::IRON);
        ink(a, C::IRON).path("M-8 6 L8 6 L10 12 L-10 12 Z").rect(-10, 32, 20, 4);
        ink(a, P::SUN).rect(-8, 12, 16, 20);
        flat(a, P::WHITE, 0.7).ellipse(0, 22, 3, 5);
        line(a, L).path("M-3 12 L-3 32 M3 12 L3 32");
        return {0, 2};
    }
    if (k.any({"backpack"})) {
        const bool camp = k.has("camping");
        handle(5, -3, 6, P::INK_SOFT);
        // A camping pack is 8 longer, with its pocket 6 lower. The bedroll added below, from y 42
        // to 51, covers the pack's lower edge at 44.
        ink(a, k.face).roundRect(-14, 4, 28, camp ? 40 : 32, 10);
        ink(a, k.deep).roundRect(-9, camp ? 26 : 20, 18, 14, 4);
        line(a).path(camp ? "M-9 30 L9 30" : "M-9 24 L9 24");
        if (camp) ink(a, P::CORAL).roundRect(-16, 42, 32, 9, 4.5);
        Pen::shine(a, -7, 10, 3, 2);
        return {0, 2};
    }
    if (k.has("briefcase")) {
        handle(6, -2, 6, P::INK_SOFT);
        ink(a, C::WOOD).roundRect(-18, 6, 36, 26, 3);
        flat(a, C::WOOD_DEEP).rect(-18, 16, 36, 2);
        ink(a, C::GOLD).rect(-10, 13, 5, 5).rect(5, 13, 5, 5);
        return {0, 2};
    }
    if (k.has("purse")) {
        handle(9, -4, 12, k.deep);
        ink(a, k.face).path("M-16 12 L16 12 C20 24 18 32 0 32 C-18 32 -20 24 -16 12 Z");
        // The flap goes over the body, and the clasp over the flap's point at (0, 22).
        ink(a, k.deep).path("M-16 12 L16 12 L0 22 Z");
        ink(a, C::GOLD).circle(0, 22, 2.6);
        return {0, 2};
    }
    if (k.any({"chest"})) {
        handle(6, -2, 6, C::IRON);
        ink(a, C::WOOD).path("M-18 14 C-18 4 18 4 18 14 Z").rect(-18, 14, 36, 20);
        ink(a, C::GOLD).rect(-18, 13, 36, 3).rect(-3, 12, 6, 7).rect(-14, 6, 3, 28).rect(11, 6, 3, 28);
        flat(a, P::INK).circle(0, 16.5, 1);
        return {0, 2};
    }
    // shopping, tote, gym, gift, lunch, candy, saddle, duffel and skate bags
    const bool paper = k.any({"lunch", "shopping"});
    const bool gym = k.any({"gym", "skate"});
    const bool saddle = k.has("saddle");
    // Only a lunch bag has the brown of plain paper; a shopping bag counts as paper for its shape
    // and handle but keeps the main colour.
    const auto c = paper && k.has("lunch") ? C::WOOD_LIGHT : k.face;
    if (gym) {
        handle(10, -2, 12, P::INK_SOFT);
        ink(a, c).roundRect(-20, 10, 40, 22, 11);
        ink(a, P::WHITE).rect(-20, 18, 40, 4);
        if (k.has("skate")) {
            ink(a, P::WHITE).path("M-8 16 L-8 4 L-2 4 L0 12 L6 14 L6 16 Z");
            line(a).path("M-10 19 L8 19");
        } else {
            flat(a, P::WHITE).path(Pen::star(10, 26, 3.5, 1.5, 5));
        }
        return {0, 2};
    }
    if (saddle) {
        handle(12, -4, 10, C::WOOD_DEEP);
        // Two pouches side by side with a gap of 4 between x -2 and 2; one path then holds both
        // flaps.
        ink(a, C::WOOD).roundRect(-18, 10, 16, 22, 4).roundRect(2, 10, 16, 22, 4);
        ink(a, C::WOOD_DEEP).path("M-18 10 L-2 10 L-2 18 L-10 20 L-18 18 Z M2 10 L18 10 L18 18 L10 20 L2 18 Z");
        ink(a, C::GOLD).circle(-10, 19, 2).circle(10, 19, 2);
        return {0, 2};
    }
    handle(8, -4, 12, paper ? C::WOOD : P::INK_SOFT);
    ink(a, c).path(paper ? "M-13 12 L13 12 L14 40 L-14 40 Z" : "M-14 12 L14 12 L16 38 L-16 38 Z");
    if (k.has("gift")) {
        flat(a, P::WHITE).path(Pen::star(0, 25, 6, 2.6, 5));
        ink(a, P::WHITE).path("M-6 8 L0 12 L6 8 L4 14 L-4 14 Z");
    } else if (k.any({"candy", "treat", "corn"})) {
        if (k.has("corn")) {
            for (int i = 0; i < 3; ++i) {
                // Each piece is a white triangle pointing down, 8 from the next. The yellow and
                // orange bands in the following lines use the same i * 8, so the spacing has to
                // change in all of them.
                ink(a, P::WHITE).path(Pen::poly({{-9.0 + i * 8, 18}, {-4.0 + i * 8, 18}, {-6.5 + i * 8, 32}}));
                flat(a, P::SUN).path(Pen::poly({{-8.4 + i * 8, 22}, {-4.6 + i * 8, 22}, {-5.6 + i * 8, 27}, {-7.4 + i * 8, 27}}));
                flat(a, C::ORANGE).path(Pen::poly({{-8.8 + i * 8, 19}, {-4.2 + i * 8, 19}, {-4.6 + i * 8, 22}, {-8.4 + i * 8, 22}}));
            }
        } else {
            ink(a, P::WHITE).circle(0, 26, 7);
            a.noFill().outline(2, k.accent).path("M-4 26 a4 4 0 1 1 4 4");
            ink(a, k.has("treat") ? C::ORANGE : k.accent).path("M-13 23 L-18 20 L-18 32 L-13 29 Z M13 23 L18 20 L18 32 L13 29 Z");
        }
    } else if (paper) {
        line(a).path("M-13 18 L13 18");
        if (k.has("lunch")) ink(a, P::CORAL).circle(0, 27, 4).path(Pen::stick(0, 23, 1, 20, 0.7));
        else ink(a, P::WHITE).path(Pen::heart(0, 25, 5));
    } else {
        ink(a, k.accent).circle(0, 26, 6);
        flat(a, P::WHITE).path(Pen::heart(0, 26, 3.5));
    }
    Pen::shine(a, -8, 18, 2, 4);
    return {0, 2};
}

// ---------------------------------------------------------------- platters
namespace {

// The plate is an ellipse about y -3 that reaches 3.5 up and down, so its underside is at about y
// 0, and food set on it starts near y -4 to -6. w is the full width.
void plate(ShapeArt& a, double w, std::uint32_t c) {
    ink(a, c).ellipse(0, -3, w / 2, 3.5);
    flat(a, P::PAPER_SHADE).ellipse(0, -4, w / 2 - 4, 1.8);
}

void pie(ShapeArt& a, const PropLook& k) {
    const bool pumpkin = k.has("pumpkin"), spider = k.has("spider"), petal = k.has("petal"), tart = k.has("tart");
    // A tart is 14 from the middle to the edge, a pie 19. The crust is cut to match, w + 1 at the
    // top and w - 2 at the foot, so for a pie it narrows from 20 to 17.
    const double w = tart ? 14 : 19;
    ink(a, C::CRUST).path("M-" + std::to_string(w + 1) + " -6 L" + std::to_string(w + 1) + " -6 L" + std::to_string(w - 2) + " -1 L-" + std::to_string(w - 2) + " -1 Z");
    ink(a, pumpkin ? C::ORANGE : (spider ? P::INK_SOFT : (petal ? P::BUBBLEGUM : (k.has("meat") ? C::BREAD : C::BREAD)))).ellipse(0, -7, w, 4.5);
    if (spider) {
        a.noFill().outline(0.8, P::WHITE).ellipse(0, -7, w * 0.6, 2.6).ellipse(0, -7, w * 0.3, 1.3).path("M-18 -7 L18 -7 M0 -11 L0 -3 M-12 -10 L12 -4 M12 -10 L-12 -4");
    } else if (pumpkin) {
        ink(a, P::WHITE).path(Pen::blob(0, -10, 4, 2.4, 4, 0.2));
    } else if (petal) {
        for (int i = 0; i < 5; ++i) flat(a, P::SUN).ellipse(-10 + i * 5, -7 + (i % 2), 2, 1.2);
    } else if (tart) {
        for (int i = 0; i < 4; ++i) ink(a, P::CORAL).path(Pen::ellipse(-7 + i * 4.5, -8, 2.6, 1.6, 0));
    } else {
        line(a).path("M-14 -8 L14 -6 M-12 -5 L12 -9 M-6 -10 L-4 -4 M4 -10 L6 -4");
    }
}

void cake(ShapeArt& a, const PropLook& k) {
    // The novelty cakes come first, and each is a whole drawing that returns. Any other key gets
    // the iced layer cake at the end, in the main colour unless coral is named.
    if (k.has("igloo")) {
        ink(a, P::WHITE).path("M-16 -4 C-16 -28 16 -28 16 -4 Z");
        line(a).path("M-15 -12 L15 -12 M-12 -20 L12 -20 M-8 -4 L-8 -12 M4 -4 L4 -12 M-2 -12 L-2 -20 M8 -12 L8 -20");
        ink(a, P::SKY).path("M-5 -4 C-5 -11 5 -11 5 -4 Z");
        return;
    }
    if (k.has("mushroom")) {
        ink(a, P::PAPER).rect(-7, -14, 14, 10);
        ink(a, P::CORAL).path("M-17 -13 C-17 -32 17 -32 17 -13 Z");
        flat(a, P::WHITE).circle(-8, -20, 2.6).circle(4, -24, 2.2).circle(9, -17, 2);
        return;
    }
    if (k.has("volcano")) {
        ink(a, C::CHOCOLATE).path("M-18 -4 L-6 -28 L6 -28 L18 -4 Z");
        ink(a, P::CORAL).path("M-6 -28 L6 -28 L8 -24 L4 -20 L2 -24 L-1 -18 L-4 -24 L-8 -23 Z");
        flat(a, C::FLAME).path(Pen::star(0, -32, 5, 2, 5));
        return;
    }
    if (k.has("tombstone")) {
        ink(a, P::GRASS).roundRect(-18, -10, 36, 7, 2);
        ink(a, C::STONE).path("M-10 -9 L-10 -26 C-10 -34 10 -34 10 -26 L10 -9 Z");
        line(a).path("M-4 -24 L4 -24 M0 -28 L0 -16");
        return;
    }
    if (k.has("star")) {
        ink(a, P::SUN).path(Pen::star(0, -14, 15, 7, 5));
        flat(a, P::SUN_DEEP).path(Pen::star(0, -14, 7, 3, 5));
        flat(a, P::WHITE).circle(-3, -18, 1).circle(4, -12, 1).circle(0, -8, 1);
        return;
    }
    const bool coral = k.has("coral");
    const auto layer = coral ? P::BUBBLEGUM : k.face;
    ink(a, P::PAPER).rect(-15, -16, 30, 12);
    flat(a, layer).rect(-14, -12, 28, 3);
    // The icing is drawn after the sponge and its stripe of filling, because its drips run down
    // over the sponge's front.
    ink(a, layer).path("M-16 -16 C-16 -22 16 -22 16 -16 L16 -13 C12 -10 10 -15 6 -12 C2 -10 0 -15 -4 -12 C-8 -10 -12 -15 -16 -13 Z");
    if (coral) {
        ink(a, P::CORAL).path("M-2 -20 L-2 -30 M-2 -26 L-6 -30 M-2 -24 L3 -29");
        a.noFill().outline(2.4, P::CORAL).path("M-2 -20 L-2 -30 M-2 -26 L-6 -30 M-2 -24 L3 -29");
    } else {
        ink(a, P::WHITE).rect(-1.4, -30, 2.8, 9);
        ink(a, C::FLAME).path(Pen::ellipse(0, -32, 1.8, 3, 0));
        for (int i = 0; i < 5; ++i) flat(a, i % 2 ? P::SKY : P::SUN).rect(-12 + i * 6, -18, 2, 1);
    }
}

void cookie(ShapeArt& a, const PropLook& k) {
    // Built like cake: each word gives a whole drawing, and the plate of mixed cookies is what is
    // left when none matches.
    if (k.has("gingerbread")) {
        ink(a, C::CRUST).path("M0 -30 C5 -30 6 -24 3 -22 L10 -20 L10 -16 L4 -17 L6 -6 L2 -6 L0 -11 L-2 -6 L-6 -6 L-4 -17 L-10 -16 L-10 -20 L-3 -22 C-6 -24 -5 -30 0 -30 Z");
        flat(a, P::WHITE).circle(-1.5, -26, 0.9).circle(1.5, -26, 0.9).circle(0, -18, 1).circle(0, -14, 1);
        return;
    }
    if (k.has("bat")) {
        ink(a, P::INK_SOFT).path("M0 -8 C-4 -14 -10 -12 -18 -18 C-16 -10 -12 -8 -8 -6 Z M0 -8 C4 -14 10 -12 18 -18 C16 -10 12 -8 8 -6 Z");
        ink(a, P::INK_SOFT).circle(0, -10, 5);
        flat(a, P::SUN).circle(-2, -11, 1).circle(2, -11, 1);
        return;
    }
    if (k.has("frog")) {
        ink(a, P::GRASS).ellipse(0, -10, 14, 7);
        ink(a, P::GRASS).circle(-7, -17, 4).circle(7, -17, 4);
        flat(a, P::WHITE).circle(-7, -17, 2.2).circle(7, -17, 2.2);
        flat(a, P::INK).circle(-7, -17, 1).circle(7, -17, 1);
        line(a).path("M-6 -9 C-2 -6 2 -6 6 -9");
        return;
    }
    if (k.has("moon")) {
        // Two dark layers with a pale one between them, built upwards in steps of 4. The
        // comparison counts as 1 for the middle layer only, which makes it 2 high to each side and
        // not 3.5.
        for (int i = 0; i < 3; ++i) ink(a, i == 1 ? P::WHITE : C::CHOCOLATE).ellipse(0, -6 - i * 4, 14, 3.5 - (i == 1) * 1.5);
        ink(a, C::CHOCOLATE).ellipse(0, -14, 14, 3.5);
        flat(a, P::WHITE, 0.4).path("M-8 -15 C-4 -12 4 -12 8 -15");
        return;
    }
    if (k.has("biscuit")) {
        for (int i = 0; i < 3; ++i) {
            // Each biscuit is 6 higher and 2 further right than the one under it, which makes the
            // pile lean; its three holes move along with it.
            ink(a, C::BREAD).roundRect(-14 + i * 2, -8 - i * 6, 26, 6, 2);
            flat(a, C::CRUST).circle(-8 + i * 2, -5 - i * 6, 0.8).circle(0 + i * 2, -5 - i * 6, 0.8).circle(8 + i * 2, -5 - i * 6, 0.8);
        }
        return;
    }
    // holiday cookies: a tree, a star and a round one
    ink(a, P::GRASS).path(Pen::poly({{-12, -6}, {-4, -6}, {-8, -22}}));
    ink(a, P::SUN).path(Pen::star(6, -12, 8, 3.6, 5));
    ink(a, C::BREAD).circle(-1, -6, 5);
    flat(a, P::CORAL).circle(-8, -14, 1).circle(-1, -6, 1.5);
}

void bowl(ShapeArt& a, const PropLook& k) {
    const bool pot = k.has("pot");
    // These tests overwrite one another, so the last match counts: bean_chili ends in the wood
    // colour and not in coral. A split and a fruit bowl draw their own contents and do not use
    // this colour.
    std::uint32_t food = C::MEAT;
    if (k.has("chili")) food = P::CORAL_DEEP;
    if (k.any({"fish", "eyeball"})) food = k.has("eyeball") ? P::GRASS : C::ORANGE;
    if (k.has("salad")) food = P::GRASS;
    if (k.has("fruit")) food = P::SUN;
    if (k.has("bean")) food = C::WOOD;
    // The split has a longer dish than the shared bowl, so it draws its own and leaves.
    if (k.has("split")) {
        ink(a, P::SUN).path("M-20 -8 C-16 -2 16 -2 20 -8 C14 -6 -14 -6 -20 -8 Z");
        const std::uint32_t scoops[] = {P::BUBBLEGUM, P::WHITE, C::CHOCOLATE};
        for (int i = 0; i < 3; ++i) ink(a, scoops[i]).circle(-9 + i * 9, -11, 5.5);
        cherry(a, 0, -18);
        ink(a, k.face).path("M-22 -8 C-20 0 20 0 22 -8 Z");
        return;
    }
    if (k.has("fruit")) {
        ink(a, P::SUN).path("M-6 -10 C-4 -22 10 -22 12 -12 C6 -16 0 -14 -6 -10 Z");
        ink(a, P::CORAL).circle(-6, -12, 5);
        ink(a, P::GRAPE).circle(4, -11, 3).circle(8, -12, 3);
        ink(a, P::GRASS).path("M-14 -10 L-10 -20 L-6 -10 Z");
    } else {
        ink(a, food).ellipse(0, -11, 15, 3.5);
        if (k.has("eyeball")) {
            ink(a, P::WHITE).circle(-5, -11, 3).circle(5, -12, 2.6);
            flat(a, P::SKY_DEEP).circle(-5, -11, 1.3).circle(5, -12, 1.1);
        } else if (k.has("salad")) {
            for (int i = 0; i < 4; ++i) ink(a, P::GRASS).path(Pen::ellipse(-7 + i * 5, -14, 3, 5, -30 + i * 20));
        } else if (k.has("fish")) {
            ink(a, P::SKY).path("M-6 -12 C-2 -16 4 -16 6 -12 C4 -8 -2 -8 -6 -12 Z M6 -12 L10 -15 L10 -9 Z");
        } else {
            flat(a, P::WHITE, 0.6).circle(-6, -12, 1.5).circle(3, -11, 1.2).circle(8, -12, 1);
            if (k.any({"stew", "chuckwagon"})) ink(a, C::ORANGE).circle(-3, -12, 2).circle(6, -11, 2);
        }
        line(a).path("M-3 -17 C-6 -21 0 -23 -3 -27 M4 -17 C1 -21 7 -23 4 -27");
    }
    // The bowl's front is painted after the food and starts at y -11, the middle of the food's
    // ellipse, so only the far half of the surface stays in sight. That gives the view from
    // slightly above.
    ink(a, pot ? P::INK_SOFT : k.face).path("M-17 -11 C-16 -1 16 -1 17 -11 Z");
    if (pot) ink(a, P::INK_SOFT).path(Pen::stick(-21, -9, -16, -9, 1.4)).path(Pen::stick(16, -9, 21, -9, 1.4));
    flat(a, P::WHITE, 0.4).path("M-13 -9 C-10 -5 -6 -4 -2 -4 L-2 -6 C-7 -6 -10 -8 -12 -10 Z");
}

}  // namespace

// Everything here is drawn to stand at about y 0, and every branch returns the origin. Boxes, the
// pan, the covered dish and the dip come first because they bring their own base; the rest is put
// on a shared plate. A key that matches none of the foods shows the empty plate.
Pt PropObjects::platterFood(ShapeArt& a, const PropLook& k) {
    if (k.any({"box"})) {  // pizza and nugget boxes are carried as they are
        const bool pizza = k.has("pizza");
        ink(a, pizza ? C::WOOD_LIGHT : P::SUN).path("M-20 -2 L20 -2 L20 -10 L-20 -10 Z");
        ink(a, pizza ? C::WOOD_LIGHT : P::SUN).path(pizza ? "M-20 -10 L-14 -16 L26 -16 L20 -10 Z" : "M-20 -10 L-20 -22 L20 -22 L20 -10 Z");
        if (pizza) {
            flat(a, P::CORAL).circle(3, -13, 3.2);
            line(a).path("M20 -2 L26 -8 L26 -16");
        } else {
            ink(a, P::GRASS).path("M-10 -20 C-10 -26 -2 -26 -2 -20 L2 -20 C2 -28 12 -28 12 -20 Z");
            for (int i = 0; i < 3; ++i) ink(a, C::BREAD).path(Pen::blob(-10 + i * 9, -24, 4, 3, 4, 0.2));
            flat(a, P::CORAL).path(Pen::star(0, -15, 4, 1.8, 5));
        }
        return {0, 0};
    }
    if (k.has("pan")) {
        ink(a, C::METAL).path("M-22 -4 C-20 2 20 2 22 -4 Z");
        ink(a, C::METAL_DEEP).ellipse(0, -4, 22, 4);
        ink(a, P::SKY).ellipse(0, -5, 17, 2.4);
        ink(a, C::GOLD).path(Pen::blob(-5, -6, 3, 1.8, 4, 0.2)).path(Pen::blob(5, -7, 2.2, 1.5, 4, 0.2));
        return {0, 0};
    }
    if (k.has("serving")) {
        plate(a, 44, C::METAL);
        ink(a, C::METAL).path("M-17 -6 C-17 -28 17 -28 17 -6 Z").circle(0, -27, 2.6);
        Pen::shine(a, -8, -18, 3, 4);
        return {0, 0};
    }
    if (k.has("dip")) {  // the dip bowl with chips standing in it
        // The chips go in first, and the dip and bowl drawn over them hide their lower edge at y
        // -10.
        for (int i = 0; i < 4; ++i) ink(a, P::SUN).path(Pen::poly({{-10.0 + i * 6, -10}, {-4.0 + i * 6, -10}, {-6.0 + i * 6, -22.0 + (i % 2) * 3}}));
        ink(a, P::GRASS).ellipse(0, -10, 13, 3);
        ink(a, k.face).path("M-14 -10 C-13 -1 13 -1 14 -10 Z");
        plate(a, 40, P::WHITE);
        return {0, 0};
    }
    plate(a, 46, k.pack.empty() ? P::WHITE : k.accent);
    if (k.any({"pie", "tart", "pasty"}) && !k.has("moon")) {
        if (k.has("pasty")) {
            ink(a, C::BREAD).path("M-16 -6 C-14 -22 14 -22 16 -6 Z");
            line(a).path("M-14 -8 L-11 -11 L-8 -8 L-5 -11 L-2 -8 L1 -11 L4 -8 L7 -11 L10 -8 L13 -11");
            flat(a, C::ORANGE).circle(0, -14, 2);
        } else {
            pie(a, k);
        }
    } else if (k.any({"cake", "cakes"}) && !k.has("crab") && !k.has("funnel")) {
        // Keys with crab or funnel are kept out of this branch although they say cake; they have
        // drawings of their own further down.
        cake(a, k);
    } else if (k.any({"cookie", "cookies", "gingerbread", "biscuit"}) || (k.has("moon") && k.has("pie"))) {
        // moon_pie comes here, because the pie branch turns down keys with moon, and cookie then
        // draws its layered version.
        cookie(a, k);
    } else if (k.any({"pot", "bowl", "soup", "stew", "salad", "split"})) {
        bowl(a, k);
    } else if (k.has("moon")) {
        if (k.has("cheese")) {
            ink(a, P::SUN).path("M-16 -4 L16 -4 L12 -20 Z");
            flat(a, P::SUN_DEEP).circle(-4, -8, 2).circle(5, -12, 1.5).circle(8, -7, 1.6);
            flat(a, P::WHITE).path(Pen::star(-10, -22, 3, 1.2, 4));
        } else {
            cookie(a, k);
        }
    } else if (k.has("cheese")) {
        ink(a, P::SUN).path("M-16 -6 L-16 -14 C-16 -22 16 -22 16 -14 L16 -6 Z");
        ink(a, P::SUN).ellipse(0, -16, 16, 4.5);
        ink(a, P::SUN_DEEP).path("M0 -16 L12 -19 L12 -8 L0 -5 Z");
        flat(a, P::SUN_DEEP).circle(-8, -10, 1.8).circle(-3, -8, 1.2);
    } else if (k.any({"loaf", "cornbread"})) {
        const bool corn = k.has("cornbread");
        if (corn) {
            ink(a, P::SUN).rect(-16, -12, 32, 7);
            line(a).path("M-5 -12 L-5 -5 M6 -12 L6 -5");
            ink(a, P::WHITE).rect(-3, -16, 7, 4);
        } else {
            ink(a, C::BREAD).path("M-18 -5 C-20 -24 20 -24 18 -5 Z");
            line(a).path("M-8 -18 L-4 -12 M0 -19 L4 -13 M8 -18 L11 -13");
        }
    } else if (k.has("burger")) {
        ink(a, P::CORAL).path("M-18 -6 L18 -6 L15 -2 L-15 -2 Z");
        line(a).path("M-15 -6 L-13 -2 M-8 -6 L-7 -2 M0 -6 L0 -2 M8 -6 L7 -2 M15 -6 L13 -2");
        ink(a, C::BREAD).path("M-10 -8 L10 -8 L10 -10 C10 -22 -10 -22 -10 -10 Z");
        ink(a, C::MEAT).rect(-11, -12, 22, 3);
        ink(a, P::SUN).rect(10, -16, 4, 10);
        ink(a, P::SUN).rect(13, -17, 4, 11);
    } else if (k.has("crab")) {
        for (int i = 0; i < 3; ++i) ink(a, C::BREAD).ellipse(-10 + i * 10, -8, 5.5, 3.5);
        ink(a, P::CORAL).path("M-4 -14 C-8 -20 -2 -22 0 -18 C2 -22 8 -20 4 -14 Z");
        flat(a, P::GRASS).ellipse(10, -12, 2.5, 1.2);
    } else if (k.has("chicken")) {
        for (int i = 0; i < 3; ++i) {
            ink(a, C::CRUST).path(Pen::blob(-9 + i * 9, -10, 6, 5, 5, 0.18));
            // The bone repeats the meat's -9 + i * 9 and adds 3 and 6 to it, so a new spacing has
            // to be set in both lines.
            ink(a, C::CREAM).path(Pen::stick(-9 + i * 9 + 3, -14, -9 + i * 9 + 6, -20, 1.4));
        }
    } else if (k.has("feast")) {
        ink(a, C::CRUST).path("M-16 -6 C-18 -22 14 -24 16 -8 Z");
        ink(a, C::CREAM).path(Pen::stick(12, -16, 18, -22, 1.6)).path(Pen::stick(-12, -16, -18, -22, 1.6));
        ink(a, P::GRASS).circle(-14, -7, 3).circle(14, -6, 3);
        ink(a, P::CORAL).circle(0, -8, 3);
    } else if (k.has("fish")) {  // fish and chips or a fish taco
        // The fish test comes before the plain taco at the end, so a fish taco is drawn here with
        // its fish showing.
        if (k.has("taco")) {
            ink(a, P::SUN_DEEP).path("M-16 -6 C-16 -24 16 -24 16 -6 Z");
            ink(a, P::GRASS).path(Pen::blob(0, -13, 13, 5, 6, 0.2));
            ink(a, P::SKY).path("M-9 -15 C-4 -20 4 -20 8 -15 C4 -12 -4 -12 -9 -15 Z M8 -15 L12 -18 L12 -12 Z");
            ink(a, P::SUN).path("M-16 -5 C-15 -14 -8 -10 0 -10 C8 -10 15 -14 16 -5 Z");
        } else {
            ink(a, C::BREAD).path("M-16 -10 C-12 -18 0 -18 4 -10 C0 -4 -12 -4 -16 -10 Z M4 -10 L10 -15 L10 -5 Z");
            for (int i = 0; i < 4; ++i) ink(a, P::SUN).path(Pen::box(8 + i * 3, -10, 2.5, 10, -20 + i * 10));
            ink(a, P::SUN).path(Pen::wedge(-18, -8, 5, 180, 270));
        }
    } else if (k.has("steak")) {
        ink(a, C::MEAT).path(Pen::blob(-2, -10, 14, 6, 4, 0.12));
        ink(a, C::CREAM).path(Pen::stick(10, -10, 20, -14, 2)).circle(21, -16, 2.6).circle(22, -12, 2.6);
        flat(a, P::WHITE, 0.4).path("M-12 -11 C-6 -8 4 -8 8 -11");
    } else if (k.has("nacho")) {
        // Chips are 6 wide and stand 5.5 apart, so neighbours just overlap, and every second one
        // is 3 taller.
        for (int i = 0; i < 6; ++i) ink(a, P::SUN).path(Pen::poly({{-16.0 + i * 5.5, -6}, {-10.0 + i * 5.5, -6}, {-13.0 + i * 5.5, -16.0 - (i % 2) * 3}}));
        flat(a, P::SUN_DEEP).path(Pen::blob(0, -10, 10, 3, 5, 0.3));
        flat(a, P::GRASS).circle(-6, -11, 1.5).circle(4, -12, 1.5);
        flat(a, P::CORAL).circle(0, -9, 1.5);
    } else if (k.has("sandwich")) {
        // The layers are laid from the plate upwards, each painted after the one under it, so it
        // is the lower edge of each that is seen.
        ink(a, C::BREAD).path("M-16 -6 L16 -6 L16 -10 L-16 -10 Z");
        ink(a, P::GRASS).path("M-17 -10 L17 -10 L15 -13 L-15 -13 Z");
        ink(a, P::CORAL).rect(-15, -15, 30, 2.5);
        ink(a, P::SUN).rect(-14, -17, 28, 2.5);
        ink(a, C::BREAD).path("M-16 -17 L16 -17 C16 -22 -16 -22 -16 -17 Z");
    } else if (k.has("donut")) {
        ink(a, C::BREAD).ellipse(0, -9, 15, 6);
        ink(a, P::BUBBLEGUM).path(Pen::blob(0, -10, 13, 4.5, 6, 0.08));
        // The hole is a bread-coloured ellipse painted on the icing, not an opening, so the plate
        // does not show through. The donut in handItem has a real hole.
        ink(a, C::BREAD).ellipse(0, -10, 4.5, 1.8);
        const std::uint32_t cs[] = {P::SKY, P::SUN, P::GRASS, P::WHITE};
        // The sprinkles go 3 to the right each time, while (i * 3) % 5 moves them through five
        // heights from y -12 to -8 in a mixed order: 0, 3, 1, 4, 2.
        for (int i = 0; i < 8; ++i) flat(a, cs[i % 4]).path(Pen::box(-10 + i * 3, -10 + ((i * 3) % 5) - 2, 2, 0.8, i * 40));
    } else if (k.has("jelly")) {
        ink(a, P::BUBBLEGUM).path("M-14 -5 C-14 -26 14 -26 14 -5 Z");
        a.noFill().outline(1.2, P::BUBBLEGUM_DEEP).path("M-10 -5 C-12 -2 -8 -1 -9 2 M-3 -5 C-5 -2 -1 -1 -2 2 M4 -5 C2 -2 6 -1 5 2 M10 -5 C8 -2 12 -1 11 2");
        Pen::shine(a, -6, -18, 3, 3);
    } else if (k.has("funnel")) {
        a.noFill().outline(6).path("M-14 -8 C-10 -18 -4 -4 0 -14 C4 -22 10 -4 14 -12 M-10 -12 C-4 -20 4 -6 12 -16");
        // The same curve again, 3.6 over 6, leaves an edge of 1.2, and where the batter crosses
        // itself the coloured strands run together.
        a.noFill().outline(3.6, C::BREAD).path("M-14 -8 C-10 -18 -4 -4 0 -14 C4 -22 10 -4 14 -12 M-10 -12 C-4 -20 4 -6 12 -16");
        for (int i = 0; i < 9; ++i) flat(a, P::WHITE).circle(-12 + i * 3, -12 - (i % 3) * 2, 1);
    } else if (k.has("taco")) {
        ink(a, P::SUN).path("M-16 -6 C-16 -24 16 -24 16 -6 Z");
    }
    return {0, 0};
}

// ---------------------------------------------------------------- hand items
namespace {

// A book or booklet seen from the front, w by h, centred.
void book(ShapeArt& a, double w, double h, std::uint32_t cover, std::uint32_t spine) {
    // The pages are a sheet of the cover's size, moved 2 to the right and down, so they show as a
    // thin edge on those two sides.
    ink(a, P::PAPER).rect(-w / 2 + 2, -h / 2 + 2, w, h);
    ink(a, cover).roundRect(-w / 2, -h / 2, w, h, 1.5);
    flat(a, spine).rect(-w / 2 + 1, -h / 2 + 1, 3, h - 2);
}

void sheet(ShapeArt& a, double w, double h, std::uint32_t c) { ink(a, c).rect(-w / 2, -h / 2, w, h); }

// Stands in for print: n lines from x0, gap apart. Each ends (i % 3) * 2 short of x1, which gives
// a ragged right edge; for x1 7 the ends are 7, 5, 3 and then 7 again.
void textLines(ShapeArt& a, double x0, double x1, double y0, int n, double gap) {
    std::string d;
    for (int i = 0; i < n; ++i) d += "M" + std::to_string(x0) + " " + std::to_string(y0 + i * gap) + " L" + std::to_string(x1 - (i % 3) * 2) + " " + std::to_string(y0 + i * gap) + " ";
    a.noFill().outline(0.9, P::INK_SOFT).path(d);
}

void ball(ShapeArt& a, const PropLook& k, double r) {
    if (k.has("basketball")) {
        ink(a, C::ORANGE).circle(0, 0, r);
        // The side seams are arcs of circles centred 1.3 r out with a radius of 0.9 r, so they
        // cross the middle line at 0.4 r: for r 16, at x -6.4 and 6.4.
        a.noFill().outline(1.2).path("M" + std::to_string(-r) + " 0 L" + std::to_string(r) + " 0 M0 " + std::to_string(-r) + " L0 " + std::to_string(r)).path(Pen::arc(-r * 1.3, 0, r * 0.9, -50, 50)).path(Pen::arc(r * 1.3, 0, r * 0.9, 130, 230));
    } else if (k.has("beach")) {
        ink(a, P::WHITE).circle(0, 0, r);
        const std::uint32_t cs[] = {P::CORAL, P::SUN, P::SKY};
        // Three coloured wedges of 60 degrees, 120 apart, over a white ball, so white shows
        // between them. They have no outline, which is why the ball's edge is stroked again
        // afterwards.
        for (int i = 0; i < 3; ++i) flat(a, cs[i]).path(Pen::wedge(0, 0, r - 1, -90 + i * 120, -30 + i * 120));
        a.noFill().outline(L).circle(0, 0, r);
        ink(a, P::WHITE).circle(0, 0, r * 0.2);
    } else if (k.has("football")) {
        ink(a, C::WOOD).path(Pen::ellipse(0, 0, r * 1.2, r * 0.75, -30));
        a.noFill().outline(1.3, P::WHITE).path(Pen::poly({Pen::turn({-r * 0.4, 0}, -30), Pen::turn({r * 0.4, 0}, -30)}, false));
        for (int i = -2; i <= 2; ++i) {
            // c is a stitch's middle on the tilted lace and u a short step across it; both are
            // turned by the ball's -30 degrees, so the stitches stay square to the lace. The five
            // stitches are 0.15 r apart.
            const Pt c = Pen::turn({i * r * 0.15, 0}, -30), u = Pen::turn({0, r * 0.12}, -30);
            a.noFill().outline(1.2, P::WHITE).path(Pen::poly({{c.x - u.x, c.y - u.y}, {c.x + u.x, c.y + u.y}}, false));
        }
    } else if (k.has("bowling")) {
        ink(a, P::GRAPE).circle(0, 0, r);
        flat(a, P::INK).circle(-r * 0.3, -r * 0.35, 2).circle(r * 0.1, -r * 0.5, 2).circle(r * 0.05, -r * 0.1, 2.3);
    } else if (k.has("snowball")) {
        ink(a, P::WHITE).path(Pen::blob(0, 0, r, r * 0.95, 7, 0.06));
        flat(a, P::SKY, 0.6).path("M" + std::to_string(-r * 0.6) + " " + std::to_string(r * 0.5) + " C0 " + std::to_string(r) + " " + std::to_string(r * 0.8) + " " + std::to_string(r * 0.5) + " " + std::to_string(r * 0.8) + " 0 Z");
    } else {  // soccer
        // Also the default: a ball whose word has no branch above is drawn as this one.
        ink(a, P::WHITE).circle(0, 0, r);
        flat(a, P::INK).path(Pen::star(0, 0, r * 0.35, r * 0.3, 5));
        for (int i = 0; i < 5; ++i) {
            // Five dark patches on a circle of 0.85 r, 72 degrees apart and turned to match, look
            // like panels curving away at the edge.
            const Pt p = Pen::turn({0, -r * 0.85}, i * 72);
            flat(a, P::INK).path(Pen::ellipse(p.x, p.y, r * 0.2, r * 0.13, i * 72));
        }
    }
    Pen::shine(a, -r * 0.4, -r * 0.45, r * 0.22, r * 0.15);
}

}  // namespace

// Draws loose things held in the fingers, from balls to toys, each placed round the origin. The
// groups are tried in the order of the headings, and a word can be claimed early: a chocolate egg
// is an egg, as egg is tested long before chocolate. Words that are too general alone are paired,
// as ring with swim or star with sea. A new drawing has to go before any test that its key would
// also match.
Pt PropObjects::handItem(ShapeArt& a, const PropLook& k, double size) {
    (void)size;
    // ---- balls, eggs and round things
    if (k.any({"basketball", "football", "soccer", "bowling", "snowball"}) || (k.has("ball") && k.has("beach"))) {
        // The snowball is the smallest at 9 and the bowling ball has 14, the rest 16. The returned
        // point is 0.6 r above the middle, so for r 16 at y -9.6.
        const double r = k.has("snowball") ? 9 : (k.has("bowling") ? 14 : 16);
        ball(a, k, r);
        return {0, -r * 0.6};
    }
    if (k.has("egg")) {
        const bool dragon = k.has("dragon");
        ink(a, dragon ? P::GRASS : P::PAPER).path("M0 -22 C14 -22 18 4 16 10 C14 20 -14 20 -16 10 C-18 4 -14 -22 0 -22 Z");
        if (dragon) {
            // rows of scales and a crack with light coming through
            for (int r = 0; r < 4; ++r) {
                for (int i = 0; i < 4; ++i) {
                    // Four rows of four scales, 7 apart in height. Odd rows are shifted by 3, half
                    // the spacing of 6, so that the scales are staggered like tiles.
                    a.noFill().outline(1.1, P::GRASS_DEEP).path(Pen::arc(-9 + i * 6 + (r % 2) * 3, -12 + r * 7, 3, 0, 180));
                }
            }
            a.noFill().outline(1.4).path("M-15 2 L-9 -1 L-5 4 L0 0 L5 5 L10 1 L16 4");
            // The light follows the crack a little lower with a thinner stroke, so it seems to
            // come out from under the dark line.
            a.noFill().outline(0.9, P::SUN).path("M-13 2.3 L-9 0.6 L-5 5.4 L0 1.6 L5 6.4 L10 2.6 L14 4.3");
        } else {
            flat(a, P::GRASS).circle(-6, -8, 3).circle(5, 2, 4).circle(-4, 10, 2.5).circle(8, -12, 2);
        }
        Pen::shine(a, -7, -10, 2.5, 4);
        return {0, -6};
    }
    if (k.any({"pumpkin", "jack"})) {
        // The middle lobe is drawn last so that it lies in front of the two at the sides.
        ink(a, C::ORANGE).path(Pen::ellipse(-7, 2, 9, 13, 0)).path(Pen::ellipse(7, 2, 9, 13, 0)).path(Pen::ellipse(0, 2, 9, 14, 0));
        ink(a, P::GRASS_DEEP).path("M-2 -11 L2 -11 L4 -18 L0 -18 Z");
        if (k.has("jack")) {
            flat(a, P::INK).path(Pen::poly({{-10, -2}, {-4, -2}, {-7, -7}}) + Pen::poly({{10, -2}, {4, -2}, {7, -7}}) + "M-11 5 L11 5 C8 13 -8 13 -11 5 Z");
            flat(a, C::ORANGE).rect(-4, 5, 3, 3).rect(2, 8, 3, 3);
        }
        return {0, -8};
    }
    if (k.any({"orb", "fishbowl"}) || (k.has("globe") && k.has("desk"))) {
        // A globe gets here only together with desk; the one with a tree and flakes in it is drawn
        // by cup.
        if (k.has("desk")) {
            ink(a, C::WOOD).path("M-10 22 L10 22 L6 18 L-6 18 Z").path(Pen::stick(0, 18, 0, 14, 1.5));
            a.noFill().outline(3.6).path(Pen::arc(0, 0, 17, 50, 230));
            a.noFill().outline(2, C::GOLD).path(Pen::arc(0, 0, 17, 50, 230));
            ink(a, P::SKY).circle(0, 0, 14);
            flat(a, P::GRASS).path(Pen::blob(-4, -4, 5, 6, 3, 0.3)).path(Pen::blob(6, 5, 4, 3, 3, 0.3));
            return {0, 0};
        }
        if (k.has("fishbowl")) {
            ink(a, C::GLASS).path("M-10 -16 L10 -16 C22 -8 22 14 10 18 L-10 18 C-22 14 -22 -8 -10 -16 Z");
            flat(a, P::SKY, 0.6).path("M-17 -4 L17 -4 C18 8 16 14 10 18 L-10 18 C-16 14 -18 8 -17 -4 Z");
            ink(a, C::ORANGE).path("M-4 4 C0 0 6 0 8 4 C6 8 0 8 -4 4 Z M-4 4 L-9 0 L-9 8 Z");
            flat(a, P::INK).circle(5, 3, 0.9);
            flat(a, P::WHITE, 0.8).circle(2, -8, 1.4).circle(4, -12, 1);
            return {0, 0};
        }
        ink(a, P::GRAPE_DEEP).path("M-10 14 L10 14 L13 20 L-13 20 Z");
        ink(a, P::GRAPE).circle(0, 0, 15);
        flat(a, P::BUBBLEGUM, 0.6).path(Pen::blob(2, 2, 7, 6, 4, 0.3));
        Pen::shine(a, -6, -6, 4, 3);
        return {0, 0};
    }
    if (k.has("ring") && k.has("swim")) {
        ink(a, P::CORAL).evenOdd().path(Pen::ellipse(0, 0, 20, 20, 0) + " " + Pen::ellipse(0, 0, 9, 9, 0));
        a.evenOdd(false);
        for (int i = 0; i < 4; ++i) flat(a, P::WHITE).path(Pen::wedge(0, 0, 19, i * 90 + 20, i * 90 + 50));
        flat(a, P::CORAL).circle(0, 0, 10.5);
        a.noFill().outline(L).circle(0, 0, 20).circle(0, 0, 9);
        return {0, -14};
    }
    // ---- boards
    if (k.any({"surfboard", "snowboard"}) || (k.has("board") && k.has("boogie"))) {
        const bool surf = k.has("surfboard"), snow = k.has("snowboard");
        // h is half the length, since the outline runs from -h to h: a surfboard is 80 long, a
        // snowboard 72, a boogie board 48. w sets how far the curves are pulled out and is not
        // itself the board's edge.
        const double h = surf ? 40 : (snow ? 36 : 24), w = surf ? 11 : (snow ? 10 : 13);
        ink(a, surf ? P::SKY : (snow ? P::GRAPE : P::SUN)).path("M0 " + std::to_string(-h) + " C" + std::to_string(w * 1.4) + " " + std::to_string(-h * 0.7) + " " + std::to_string(w) + " " + std::to_string(h * 0.9) + " 0 " + std::to_string(h) + " C" + std::to_string(-w) + " " + std::to_string(h * 0.9) + " " + std::to_string(-w * 1.4) + " " + std::to_string(-h * 0.7) + " 0 " + std::to_string(-h) + " Z");
        flat(a, surf ? P::WHITE : (snow ? P::SKY : P::CORAL)).path(Pen::box(0, 0, w * 1.6, 4, 0));
        if (snow) ink(a, P::INK_SOFT).rect(-4, -16, 8, 5).rect(-4, 11, 8, 5);
        if (surf) flat(a, P::CORAL).path(Pen::poly({{0, h * 0.6}, {3, h * 0.85}, {-3, h * 0.85}}));
        // 0.9 w is where the side stands halfway along its curve: the control points at 1.4 w and
        // w give 3 * 2.4 w / 8. The point therefore lies at the board's edge, at x 9.9 for a
        // surfboard.
        return {w * 0.9, -4};
    }
    // ---- boxes and chests
    if (k.any({"gift", "present", "candy", "coffin", "cape", "treasure"}) && k.any({"box", "present", "chest"})) {
        // Reached only when the key has a word for the kind and a word for the container, as in
        // gift_box or treasure_chest. present stands in both lists and is enough alone.
        if (k.has("coffin") || k.has("cape")) {
            ink(a, k.has("coffin") ? C::WOOD : P::INK_SOFT).path("M-8 -22 L8 -22 L14 -8 L9 22 L-9 22 L-14 -8 Z");
            flat(a, k.has("cape") ? P::CORAL : C::WOOD_DEEP).path("M-6 -18 L6 -18 L10 -8 L6 18 L-6 18 L-10 -8 Z");
            if (k.has("cape")) ink(a, P::WHITE).path(Pen::star(0, -2, 6, 2.6, 5));
            else line(a).path("M0 -14 L0 4 M-5 -8 L5 -8");
            return {0, 0};
        }
        if (k.has("treasure")) {
            ink(a, C::WOOD).path("M-20 -14 C-20 -30 20 -30 20 -14 Z");
            // The coins are drawn after the lid and before the chest's front, so they lie in the
            // opening between them.
            ink(a, C::GOLD).circle(-8, -12, 4).circle(0, -14, 4.5).circle(8, -12, 4).circle(14, -11, 3);
            ink(a, P::CORAL).path(Pen::poly({{-3, -16}, {3, -16}, {0, -11}}));
            ink(a, C::WOOD).rect(-20, -10, 40, 24);
            ink(a, C::GOLD).rect(-20, -11, 40, 4).rect(-4, -12, 8, 10);
            flat(a, C::WOOD_DEEP).rect(-14, -6, 3, 20).rect(11, -6, 3, 20);
            flat(a, P::INK).circle(0, -6, 1.2);
            return {0, 0};
        }
        const bool candy = k.has("candy");
        const auto c = candy ? P::BUBBLEGUM : k.face, ribbon = candy ? P::CORAL : k.accent;
        if (candy) {
            ink(a, c).path(Pen::heart(0, 2, 18));
            ink(a, ribbon).path(Pen::star(0, -10, 5, 2.5, 5));
            flat(a, C::CHOCOLATE).circle(-6, 0, 2.5).circle(5, -2, 2.5).circle(0, 6, 2.5);
            return {0, 0};
        }
        if (k.has("present")) {  // a tall parcel in spotted paper with a big bow
            ink(a, P::SKY).rect(-13, -14, 26, 32);
            // Nine dots in three rows: i % 3 gives the column, 8 apart, and i / 3 the row, 9
            // apart. The ribbon drawn next hides the middle column.
            for (int i = 0; i < 9; ++i) flat(a, P::WHITE).circle(-8 + (i % 3) * 8, -8 + (i / 3) * 9, 1.6);
            ink(a, P::BUBBLEGUM).rect(-3, -14, 6, 32);
            ink(a, P::BUBBLEGUM).path("M0 -14 C-14 -28 -18 -14 -6 -14 Z M0 -14 C14 -28 18 -14 6 -14 Z").circle(0, -15, 3);
            return {0, 0};
        }
        ink(a, c).rect(-18, -10, 36, 26);
        // The lid is 2 wider on each side and overlaps the box by 1. The upright ribbon runs from
        // the lid's top to the foot of the box, so it comes after both.
        ink(a, c).rect(-20, -16, 40, 7);
        ink(a, ribbon).rect(-3, -16, 6, 32).rect(-18, 0, 36, 5);
        ink(a, ribbon).path("M0 -16 C-10 -26 -14 -18 -8 -16 Z M0 -16 C10 -26 14 -18 8 -16 Z");
        return {0, 0};
    }
    if (k.any({"bale"})) {
        ink(a, P::SUN).roundRect(-20, -12, 40, 26, 3);
        line(a).path("M-16 -8 L-12 8 M-8 -10 L-5 10 M0 -8 L2 10 M8 -10 L10 8 M14 -8 L16 10");
        ink(a, C::WOOD).rect(-20, -6, 40, 2.5).rect(-20, 6, 40, 2.5);
        return {0, 0};
    }
    if (k.any({"sack", "duffel"})) {
        if (k.has("duffel")) {
            ink(a, k.face).roundRect(-22, -8, 44, 22, 11);
            ink(a, k.deep).ellipse(-22, 3, 4, 10).ellipse(22, 3, 4, 10);
            a.noFill().outline(4.4).path("M-8 -8 C-8 -18 8 -18 8 -8");
            a.noFill().outline(2.2, P::INK_SOFT).path("M-8 -8 C-8 -18 8 -18 8 -8");
            line(a).path("M-16 -4 L16 -4");
            return {0, -12};
        }
        ink(a, C::WOOD_LIGHT).path("M-8 -16 L8 -16 L6 -12 C18 -8 20 16 12 20 L-12 20 C-20 16 -18 -8 -6 -12 Z");
        ink(a, C::WOOD).rect(-8, -14, 16, 3);
        ink(a, P::GRASS).path(Pen::poly({{0, -4}, {-6, 8}, {6, 8}}));
        flat(a, P::SUN).path(Pen::blob(0, -18, 5, 3, 5, 0.3));
        return {0, -10};
    }
    if (k.has("wheelbarrow")) {
        ink(a, P::INK_SOFT).circle(-14, 14, 7);
        ink(a, C::METAL).circle(-14, 14, 2.5);
        // The long stick runs from the wheel's hub to the handle at (22, 2), which is also the
        // point returned.
        ink(a, C::WOOD).path(Pen::stick(-14, 14, 22, 2, 1.6)).path(Pen::stick(8, 8, 8, 18, 1.4));
        ink(a, P::CORAL).path("M-22 -6 L16 -6 L10 8 L-14 8 Z");
        flat(a, P::GRASS).path(Pen::blob(-4, -8, 12, 3, 5, 0.3));
        return {22, 2};
    }
    if (k.has("laptop")) {
        ink(a, P::INK_SOFT).path("M-16 -20 L16 -20 L16 2 L-16 2 Z");
        ink(a, C::SCREEN).rect(-13, -17, 26, 16);
        flat(a, P::SKY, 0.7).rect(-10, -14, 12, 3).rect(-10, -9, 18, 2);
        ink(a, C::METAL).path("M-18 2 L18 2 L22 8 L-22 8 Z");
        return {0, -6};
    }
    if (k.any({"plant", "bouquet"})) {
        if (k.has("bouquet")) {
            ink(a, P::BUBBLEGUM).path("M-10 -4 L10 -4 L3 22 L-3 22 Z");
            const std::uint32_t cs[] = {P::CORAL, P::SUN, P::GRAPE, P::WHITE, P::BUBBLEGUM};
            for (int i = 0; i < 5; ++i) {
                // Five blooms fan out from -50 to 50 degrees at a distance of 14. Each leaf uses
                // the same point, pulled in, and is drawn just before its bloom, so the bloom lies
                // in front.
                const Pt p = Pen::turn({0, -14}, -50 + i * 25);
                ink(a, P::GRASS).path(Pen::ellipse(p.x * 0.7 + 3, -6 + p.y * 0.6, 2, 4, -40 + i * 20));
                ink(a, cs[i]).path(Pen::blob(p.x, -4 + p.y, 5, 5, 5, 0.25));
                flat(a, P::SUN).circle(p.x, -4 + p.y, 1.4);
            }
            return {0, 8};
        }
        ink(a, C::ORANGE_DEEP).path("M-12 2 L12 2 L9 20 L-9 20 Z");
        ink(a, C::ORANGE_DEEP).rect(-14, -1, 28, 5);
        for (int i = 0; i < 5; ++i) ink(a, P::GRASS).path(Pen::ellipse(-10 + i * 5, -10 - (i % 2) * 6, 4.5, 10, -30 + i * 15));
        return {0, 6};
    }
    if (k.has("telescope")) {
        ink(a, C::GOLD).path(Pen::box(0, 0, 14, 48, 30, 2));
        ink(a, P::SKY_DEEP).path(Pen::box(0, 0, 10, 30, 30, 0));
        // The ring sits on the end of the 48 long tube: half its length, 24, turned by 30 degrees,
        // gives about (12, -20.8). A new length or tilt needs a new centre here.
        ink(a, C::GOLD_DEEP).path(Pen::box(12, -21, 18, 6, 30, 2));
        return {0, 0};
    }
    if (k.any({"teddy", "prize", "doll"})) {
        const bool teddy = k.has("teddy"), prize = k.has("prize");
        const auto fur = teddy ? C::WOOD_LIGHT : (prize ? P::BUBBLEGUM : P::PAPER);
        // The doll is the same figure at 0.62 of the size. S scales positions and the radii of the
        // body; the eyes and nose keep their size, so that the face stays readable.
        const double s = teddy || prize ? 1.0 : 0.62;
        auto S = [s](double v) { return v * s; };
        // Legs and body, then arms, then ears, then head: the head covers the inner parts of the
        // ears and the top of the body. The doll gets no ears.
        ink(a, fur).circle(S(-10), S(14), S(6)).circle(S(10), S(14), S(6)).ellipse(0, S(6), S(11), S(12));
        ink(a, fur).circle(S(-13), S(-2), S(4.5)).circle(S(13), S(-2), S(4.5));
        if (teddy || prize) ink(a, fur).circle(S(-9), S(-20), S(5)).circle(S(9), S(-20), S(5));
        ink(a, fur).circle(0, S(-12), S(11));
        if (!teddy && !prize) {
            ink(a, C::ORANGE).path("M" + std::to_string(S(-11)) + " " + std::to_string(S(-14)) + " C" + std::to_string(S(-12)) + " " + std::to_string(S(-26)) + " " + std::to_string(S(12)) + " " + std::to_string(S(-26)) + " " + std::to_string(S(11)) + " " + std::to_string(S(-14)) + " Z");
            ink(a, k.face).path(Pen::poly({{S(-10), S(-2)}, {S(10), S(-2)}, {S(13), S(18)}, {S(-13), S(18)}}));
        } else {
            flat(a, P::PAPER).ellipse(0, S(-8), S(5), S(4)).ellipse(0, S(8), S(6), S(6));
        }
        flat(a, P::INK).circle(S(-4), S(-13), 1.3).circle(S(4), S(-13), 1.3).ellipse(0, S(-9), 1.6, 1.1);
        if (prize) ink(a, P::SUN).path(Pen::star(S(10), S(6), 5, 2.2, 5));
        if (teddy) ink(a, P::CORAL).path("M-5 1 L0 3 L5 1 L5 6 L0 4 L-5 6 Z");
        // The middle of the arm on the +x side, which moves in with the scale: (13, -2) for a
        // teddy, about (8.1, -1.2) for a doll.
        return {S(13), S(-2)};
    }
    if (k.has("helmet")) {
        ink(a, P::WHITE).circle(0, 0, 18);
        ink(a, C::SCREEN).path(Pen::ellipse(-3, -1, 12, 10, 0));
        flat(a, P::SKY, 0.5).path(Pen::ellipse(-6, -5, 4, 3, -30));
        ink(a, C::METAL).rect(-14, 14, 28, 6);
        flat(a, P::CORAL).circle(13, -8, 2);
        return {0, 0};
    }
    // ---- food in the hand
    if (k.any({"burger", "cheeseburger"})) {
        const bool bronto = k.has("bronto");
        // Built upwards from the lower bun. The bronto version leaves out the cheese and adds a
        // bone that sticks out of the side.
        ink(a, C::BREAD).path("M-13 4 L13 4 L12 8 C12 10 -12 10 -12 8 Z");
        ink(a, bronto ? C::MEAT : C::MEAT).roundRect(-14, -2, 28, 6, 3);
        if (!bronto) ink(a, P::SUN).path("M-14 -3 L14 -3 L10 2 L6 -1 L2 2 L-2 -1 L-6 2 L-10 -1 Z");
        ink(a, P::GRASS).path("M-14 -4 C-10 -7 -6 -2 -2 -5 C2 -8 6 -2 10 -5 C12 -6 14 -5 14 -4 L-14 -4 Z");
        ink(a, C::BREAD).path("M-13 -5 L13 -5 C13 -18 -13 -18 -13 -5 Z");
        for (int i = 0; i < 5; ++i) flat(a, P::PAPER).ellipse(-7 + i * 3.5, -11 + (i % 2) * 2, 1, 0.6);
        if (bronto) ink(a, C::CREAM).path(Pen::stick(12, 0, 20, -2, 1.6)).circle(21, -4, 2.4).circle(21, 0, 2.4);
        return {0, 2};
    }
    if (k.has("pizza")) {
        ink(a, P::SUN).path("M-12 -12 L12 -12 L0 16 Z");
        ink(a, C::CRUST).path(Pen::box(0, -13, 26, 5, 0, 2.5));
        flat(a, P::CORAL).circle(-4, -6, 2.6).circle(4, -5, 2.6).circle(0, 3, 2.2);
        flat(a, P::GRASS).circle(2, -9, 1).circle(-2, 0, 1);
        return {0, -8};
    }
    if (k.has("taco")) {
        ink(a, P::GRASS).path(Pen::blob(0, -6, 13, 6, 6, 0.2));
        ink(a, P::CORAL).circle(-6, -8, 2.4).circle(3, -9, 2.4);
        ink(a, C::MEAT).ellipse(0, -4, 11, 3);
        // The front of the shell goes over the fillings drawn before it, which show above its edge
        // at y -4.
        ink(a, P::SUN).path("M-15 8 C-15 -10 -10 -4 0 -4 C10 -4 15 -10 15 8 C9 12 -9 12 -15 8 Z");
        flat(a, P::SUN_DEEP).circle(-7, 4, 1).circle(2, 6, 1).circle(8, 3, 1);
        return {0, 2};
    }
    // Accepts the key as hotdog or as the two words hot and dog; hot or dog alone is not enough.
    if (k.any({"hot", "hotdog"}) && k.any({"dog", "hotdog"})) {
        // the far half of the bun, the sausage with its mustard, the near half
        ink(a, C::BREAD).path("M-15 -2 C-15 -9 15 -9 15 -2 Z");
        ink(a, C::MEAT).roundRect(-19, -6, 38, 7, 3.5);
        a.noFill().outline(1.6, P::SUN).path("M-13 -3.5 L-9 -1.5 L-5 -3.5 L-1 -1.5 L3 -3.5 L7 -1.5 L11 -3.5");
        ink(a, C::BREAD).path("M-16 -1 L16 -1 C16 6 -16 6 -16 -1 Z");
        if (k.has("stadium")) ink(a, P::WHITE).path("M-12 4 L12 4 L10 10 L-10 10 Z");
        return {0, 2};
    }
    // leg is a roast drumstick unless peg is also there, as in a peg leg.
    if (k.has("turkey") || (k.has("leg") && !k.has("peg"))) {
        ink(a, C::CREAM).path(Pen::stick(0, 6, 0, 18, 2.2)).circle(-2.5, 19, 3).circle(2.5, 19, 3);
        ink(a, C::CRUST).path("M0 8 C-12 8 -14 -16 0 -16 C14 -16 12 8 0 8 Z");
        flat(a, P::WHITE, 0.4).ellipse(-4, -8, 2.5, 4);
        return {0, 14};
    }
    if (k.has("donut")) {
        ink(a, C::BREAD).evenOdd().path(Pen::ellipse(0, 0, 13, 13, 0) + " " + Pen::ellipse(0, 0, 4.5, 4.5, 0));
        // Dough and icing are both rings, made by the even-odd rule with a hole in each path: 4.5
        // for the dough and 6 for the icing, so some dough shows inside. The rule is switched off
        // again after the second ring, before the sprinkles.
        ink(a, P::BUBBLEGUM).path(Pen::blob(0, 0, 11, 11, 7, 0.07) + " " + Pen::ellipse(0, 0, 6, 6, 0));
        a.evenOdd(false);
        const std::uint32_t cs[] = {P::SKY, P::SUN, P::GRASS, P::WHITE};
        for (int i = 0; i < 8; ++i) {
            // The sprinkles lie at 8.5, in the middle of the icing between 6 and 11.
            const Pt p = Pen::turn({0, -8.5}, i * 45 + 10);
            flat(a, cs[i % 4]).path(Pen::box(p.x, p.y, 2.4, 0.9, i * 50));
        }
        return {0, 10};
    }
    if (k.has("cupcake")) {
        ink(a, P::SKY).path("M-10 0 L10 0 L7 12 L-7 12 Z");
        line(a).path("M-5 0 L-4 12 M0 0 L0 12 M5 0 L4 12");
        ink(a, P::BUBBLEGUM).path("M-12 1 C-14 -6 -6 -8 -6 -10 C-4 -16 4 -16 6 -10 C6 -8 14 -6 12 1 Z");
        cherry(a, 0, -15);
        return {0, 8};
    }
    if (k.has("apple")) {
        ink(a, P::CORAL).path("M0 -8 C-6 -13 -14 -9 -13 0 C-12 8 -6 12 0 10 C6 12 12 8 13 0 C14 -9 6 -13 0 -8 Z");
        ink(a, C::WOOD).path(Pen::stick(0, -8, 1, -14, 1));
        ink(a, P::GRASS).path("M1 -12 C4 -17 9 -15 9 -13 C6 -12 3 -11 1 -12 Z");
        Pen::shine(a, -7, -4, 2, 3);
        return {0, 6};
    }
    if (k.has("banana")) {
        const int n = k.has("bunch") ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            // Centres the fruit about x 0: one banana has dx 0, a bunch of three -6, 0 and 6.
            // Dividing by 2.0 would keep the half for an even n.
            const double dx = (i - (n - 1) / 2.0) * 6;
            ink(a, P::SUN).path("M" + std::to_string(dx - 2) + " -14 C" + std::to_string(dx - 16) + " -4 " + std::to_string(dx - 6) + " 14 " + std::to_string(dx + 10) + " 12 C" + std::to_string(dx + 2) + " 8 " + std::to_string(dx - 6) + " -2 " + std::to_string(dx + 1) + " -13 Z");
            flat(a, P::SUN_DEEP).path("M" + std::to_string(dx + 4) + " 9 C" + std::to_string(dx) + " 6 " + std::to_string(dx - 4) + " 0 " + std::to_string(dx - 3) + " -6 L" + std::to_string(dx - 5) + " -2 C" + std::to_string(dx - 6) + " 4 " + std::to_string(dx - 2) + " 10 " + std::to_string(dx + 4) + " 11 Z");
        }
        ink(a, C::WOOD).rect(-3, -17, 4, 4);
        return {0, -12};
    }
    if (k.has("carrot")) {
        for (int i = -1; i <= 1; ++i) {
            ink(a, P::GRASS).path(Pen::ellipse(i * 5, -14, 2, 6, i * 20));
            // The tops are 5 apart but the tips only 3, so the carrots draw together like a tied
            // bunch. 3.0 keeps that coordinate a double.
            ink(a, C::ORANGE).path(Pen::poly({{i * 5 - 3.5, -9}, {i * 5 + 3.5, -9}, {i * 3.0, 14}}));
            line(a, 0.8).path("M" + std::to_string(i * 5 - 2) + " -3 L" + std::to_string(i * 5) + " -3");
        }
        return {0, -9};
    }
    if (k.has("corn")) {
        ink(a, P::SUN).path(Pen::stick(0, -14, 0, 14, 6));
        for (int r = 0; r < 6; ++r) flat(a, P::SUN_DEEP).circle(-2.5, -10 + r * 4, 1).circle(2.5, -10 + r * 4, 1);
        ink(a, P::GRASS).path("M-7 16 C-12 4 -8 -6 -4 -10 C-4 0 -2 8 0 16 Z M7 16 C12 4 8 -6 4 -10 C4 0 2 8 0 16 Z");
        return {0, 14};
    }
    if (k.has("pea")) {
        ink(a, P::GRASS).path("M-16 4 C-10 -8 10 -8 16 -2 C10 4 -8 10 -16 4 Z");
        // The peas sit between the two halves of the pod: the back is already drawn and the front
        // follows. They rise by 0.6 each, along with the pod's slope.
        for (int i = 0; i < 4; ++i) ink(a, P::GRASS_DEEP).circle(-8 + i * 5, -1 - i * 0.6, 2.6);
        ink(a, P::GRASS).path("M-16 4 C-8 0 6 -4 16 -2 C8 -10 -10 -6 -16 4 Z");
        return {-12, 2};
    }
    if (k.has("watermelon")) {
        ink(a, P::GRASS).path(Pen::wedge(0, -8, 18, 20, 160));
        flat(a, P::WHITE).path(Pen::wedge(0, -8, 15.5, 24, 156));
        flat(a, P::CORAL).path(Pen::wedge(0, -8, 14, 25, 155));
        // Rind, pith and flesh are wedges about one point with radii 18, 15.5 and 14. The flat
        // ones paint over part of the first wedge's outline, so the outline is stroked again.
        a.noFill().outline(L).path(Pen::wedge(0, -8, 18, 20, 160));
        for (int i = 0; i < 5; ++i) flat(a, P::INK).path(Pen::ellipse(-8 + i * 4, -2 + (i % 2) * 3, 0.8, 1.4, 0));
        return {0, 6};
    }
    if (k.has("pretzel")) {
        a.noFill().outline(7.5).path("M-2 10 C-16 4 -14 -14 -4 -10 C2 -6 -4 4 0 8 M2 10 C16 4 14 -14 4 -10 C-2 -6 4 4 0 8");
        // The same path twice, 7.5 and 4.5 wide, so an edge of 1.5 is left; the two strings must
        // be changed together.
        a.noFill().outline(4.5, C::CRUST).path("M-2 10 C-16 4 -14 -14 -4 -10 C2 -6 -4 4 0 8 M2 10 C16 4 14 -14 4 -10 C-2 -6 4 4 0 8");
        for (int i = 0; i < 6; ++i) flat(a, P::WHITE).rect(-9 + i * 3.4, -6 + (i % 3) * 4, 1, 1);
        return {0, 8};
    }
    if (k.has("chocolate")) {
        ink(a, C::CHOCOLATE).rect(-9, -14, 18, 22);
        line(a).path("M-9 -7 L9 -7 M-9 0 L9 0 M0 -14 L0 8");
        ink(a, P::CORAL).path("M-10 0 L10 0 L10 16 L-10 16 Z");
        ink(a, P::WHITE).rect(-10, 4, 20, 5);
        return {0, 10};
    }
    if (k.has("jerky")) {
        ink(a, C::MEAT).path("M-6 -16 C2 -12 -2 -4 6 2 C10 8 4 14 0 16 C-8 10 -2 4 -8 -2 C-12 -8 -10 -14 -6 -16 Z");
        flat(a, C::CHOCOLATE).path("M-4 -10 C0 -6 -2 0 2 4");
        return {0, 10};
    }
    if (k.has("sandwich") && k.has("ice")) {
        ink(a, C::CHOCOLATE).roundRect(-14, -9, 28, 6, 2).roundRect(-14, 3, 28, 6, 2);
        ink(a, P::WHITE).rect(-13, -3, 26, 6);
        for (int i = 0; i < 5; ++i) flat(a, C::CHOCOLATE_DEEP).circle(-10 + i * 5, -6, 0.8).circle(-10 + i * 5, 6, 0.8);
        return {-10, 0};
    }
    if (k.has("wrap") || k.has("seaweed")) {
        ink(a, P::WHITE).path(Pen::box(0, 0, 14, 26, 20, 7));
        ink(a, P::GRASS_DEEP).path(Pen::box(0, 0, 14, 14, 20, 0));
        // The filling is placed 10 up along the roll's own axis and then turned by the same 20
        // degrees as the roll.
        flat(a, C::ORANGE).circle(Pen::turn({0, -10}, 20).x, Pen::turn({0, -10}, 20).y, 3);
        return {0, 8};
    }
    if (k.has("cracker")) {
        ink(a, C::BREAD).roundRect(-11, -11, 22, 22, 3);
        for (int r = 0; r < 3; ++r) flat(a, C::CRUST).circle(-5, -5 + r * 5, 0.9).circle(0, -5 + r * 5, 0.9).circle(5, -5 + r * 5, 0.9);
        ink(a, P::GRASS).path("M6 -12 C12 -18 16 -12 12 -8 Z");
        return {0, 8};
    }
    if (k.has("astro")) {
        ink(a, C::METAL).path("M-10 -14 L10 -14 L12 12 L-12 12 Z");
        ink(a, P::SKY).rect(-8, -4, 16, 8);
        flat(a, P::WHITE).path(Pen::star(0, 0, 3, 1.2, 5));
        line(a).path("M-10 -10 L10 -10");
        return {0, 8};
    }
    // ---- papers and screens
    if (k.any({"tablet", "reader"})) {
        const bool space = k.has("space");
        ink(a, space ? C::METAL : P::INK_SOFT).roundRect(-12, -16, 24, 32, 3);
        ink(a, space ? P::SKY : C::SCREEN).rect(-10, -13, 20, 24);
        if (k.has("reader")) {
            // The reader covers the common screen with a page of the same size and fills it with
            // text: eight lines, 2.6 apart, end at y 8.2, inside the page's lower edge at 11.
            flat(a, P::PAPER).rect(-10, -13, 20, 24);
            textLines(a, -8, 8, -10, 8, 2.6);
        } else if (space) {
            flat(a, P::WHITE).path(Pen::star(0, -2, 5, 2, 5));
            flat(a, P::GRASS).rect(-8, 6, 5, 2).rect(-2, 6, 10, 2);
        } else {
            flat(a, P::SKY).rect(-8, -11, 7, 7).rect(1, -11, 7, 7).rect(-8, -2, 7, 7);
            flat(a, P::CORAL).rect(1, -2, 7, 7);
        }
        return {-11, 4};
    }
    if (k.has("clipboard")) {
        ink(a, C::WOOD).roundRect(-11, -16, 22, 32, 2);
        ink(a, P::WHITE).rect(-9, -12, 18, 26);
        ink(a, C::METAL).roundRect(-5, -18, 10, 6, 1.5);
        textLines(a, -6, 7, -7, 6, 3.5);
        return {-10, 4};
    }
    if (k.any({"map", "chart"})) {
        // star is asked first, then tide, then prehistoric, and only one chart is drawn. The plain
        // map can collect extras, so a key with both treasure and explorer has the cross and the
        // compass rose.
        const bool star = k.has("star"), tide = k.has("tide"), pre = k.has("prehistoric");
        ink(a, star ? P::GRAPE_DEEP : P::PAPER).path("M-16 -11 L-6 -13 L4 -11 L16 -13 L16 11 L4 13 L-6 11 L-16 13 Z");
        // The outline steps up and down by 2 at the folds, and these two lines join its corners at
        // x -6 and x 4.
        line(a, 0.8).path("M-6 -13 L-6 11 M4 -11 L4 13");
        if (star) {
            stars(a, 0, 0, 11, 8, P::WHITE);
            a.noFill().outline(0.8, P::WHITE).path("M-10 -4 L-2 2 L6 -6 L10 4");
        } else if (tide) {
            a.noFill().outline(1.4, P::SKY_DEEP).path("M-14 -4 C-10 -8 -6 0 -2 -4 C2 -8 6 0 10 -4 C12 -6 14 -5 15 -4 M-14 4 C-10 0 -6 8 -2 4 C2 0 6 8 10 4");
        } else if (pre) {
            ink(a, P::GRASS).path(Pen::poly({{-12, 6}, {-8, -4}, {-4, 6}}));
            ink(a, P::CORAL).path(Pen::poly({{2, 6}, {6, -6}, {10, 6}}));
            flat(a, C::FLAME).circle(6, -7, 1.6);
        } else {
            flat(a, P::GRASS, 0.7).path(Pen::blob(-4, 0, 9, 7, 4, 0.25));
            a.noFill().outline(1, P::CORAL_DEEP).path("M-12 6 C-8 8 -6 -2 0 0 C4 1 6 -4 8 -6");
            if (k.has("treasure")) line(a, 1.8).path("M7 -9 L12 -4 M12 -9 L7 -4");
            if (k.has("explorer")) {
                ink(a, P::WHITE).circle(10, 6, 4.5);
                flat(a, P::CORAL).path(Pen::poly({{10, 2}, {11.2, 6}, {8.8, 6}}));
                flat(a, P::INK_SOFT).path(Pen::poly({{10, 10}, {11.2, 6}, {8.8, 6}}));
            }
        }
        return {-15, 0};
    }
    if (k.any({"poster", "sign"})) {
        const bool wanted = k.has("wanted");
        sheet(a, 26, 32, wanted ? P::PAPER_SHADE : k.face);
        if (wanted) {
            flat(a, P::INK).rect(-9, -13, 18, 3);
            ink(a, P::PAPER).rect(-8, -8, 16, 13);
            flat(a, C::WOOD).circle(0, -2, 4).rect(-5, 2, 10, 3);
            flat(a, P::INK).rect(-6, 8, 12, 2).rect(-4, 11, 8, 1.5);
        } else if (k.has("tour")) {
            ink(a, P::SUN).path("M2 -14 L-7 0 L-1 0 L-4 10 L7 -4 L1 -4 L4 -14 Z");
            flat(a, P::WHITE).rect(-9, 11, 18, 2).rect(-6, 14, 12, 1.4);
        } else {
            flat(a, P::SUN).path(Pen::star(0, -4, 10, 4, 5));
            flat(a, P::WHITE).rect(-9, 9, 18, 3);
        }
        return {-12, 0};
    }
    if (k.any({"letter", "postcard", "card"}) && !k.has("cards")) {
        // card and cards are different words: cards is the fanned hand drawn further down, so it
        // is ruled out above.
        if (k.has("letter")) {
            ink(a, P::WHITE).rect(-15, -10, 30, 20);
            line(a).path("M-15 -10 L0 2 L15 -10");
            ink(a, P::CORAL).path(Pen::heart(0, 1, 5));
            return {-14, 4};
        }
        if (k.has("postcard")) {
            ink(a, P::SKY).rect(-15, -10, 30, 20);
            ink(a, P::SUN).circle(8, -4, 4);
            ink(a, P::GRASS).path("M-15 10 L-15 2 C-8 -4 0 4 6 0 C10 -2 14 2 15 4 L15 10 Z");
            return {-14, 4};
        }
        ink(a, P::WHITE).path("M-12 -15 L12 -15 L12 15 L-12 15 Z");
        // The front is narrower than the white back by 8, so the inside shows on the right as if
        // the card stood ajar.
        ink(a, k.face).path("M-12 -15 L4 -13 L4 15 L-12 15 Z");
        flat(a, P::WHITE).path(Pen::heart(-4, 0, 5));
        flat(a, P::SUN).path(Pen::star(-4, -9, 3, 1.2, 5));
        return {-11, 6};
    }
    if (k.any({"ticket", "pass"})) {
        const bool pass = k.has("pass");
        if (pass) {
            line(a, 1.6).path("M-6 -26 L0 -12 L6 -26");
            ink(a, P::WHITE).roundRect(-9, -12, 18, 24, 2);
            ink(a, k.face).rect(-9, -12, 18, 7);
            flat(a, P::INK).rect(-6, 0, 12, 2).rect(-6, 4, 8, 2);
            // The point is on the strap, whose ends are at y -26, and not on the card.
            return {0, -26};
        }
        // The notches in both short sides are curves in the outline itself, so whatever is behind
        // the ticket shows there.
        ink(a, P::SUN).path("M-16 -8 L16 -8 L16 -3 C13 -3 13 3 16 3 L16 8 L-16 8 L-16 3 C-13 3 -13 -3 -16 -3 Z");
        a.noFill().outline(0.9, P::SUN_DEEP).path("M8 -8 L8 8");
        flat(a, P::CORAL).path(Pen::star(-2, 0, 5, 2.2, 5));
        return {-14, 0};
    }
    if (k.has("cards")) {
        for (int i = 0; i < 4; ++i) {
            // Four cards at -30, -10, 10 and 30 degrees fan out round (0, 4), each with its middle
            // 10 away from that point. The heart afterwards uses 30, the last card's angle,
            // because that card lies on top.
            ink(a, P::WHITE).path(Pen::box(Pen::turn({0, -10}, -30 + i * 20).x, 4 + Pen::turn({0, -10}, -30 + i * 20).y, 14, 20, -30 + i * 20, 2));
        }
        flat(a, P::CORAL).path(Pen::heart(Pen::turn({0, -12}, 30).x, 4 + Pen::turn({0, -12}, 30).y, 3));
        return {0, 10};
    }
    if (k.any({"album", "record"})) {
        // The disc is drawn first and centred 6 to the right, so 8 of it shows past the sleeve's
        // edge at x 12.
        ink(a, P::INK).circle(6, 0, 14);
        ink(a, P::CORAL).circle(6, 0, 4);
        ink(a, k.face).rect(-16, -15, 28, 30);
        flat(a, P::SUN).path(Pen::star(-2, 0, 9, 4, 5));
        return {-14, 6};
    }
    if (k.any({"book", "newspaper", "magazine", "comic", "paperback", "textbook", "notebook", "cookbook", "journal", "menu", "sketchbook"})) {
        const bool news = k.has("newspaper");
        if (news) {
            sheet(a, 28, 20, P::WHITE);
            flat(a, P::INK).rect(-12, -8, 24, 3);
            ink(a, P::PAPER_SHADE).rect(-12, -3, 10, 8);
            textLines(a, 0, 12, -2, 4, 2.4);
            textLines(a, -12, 12, 7, 1, 2);
            return {-13, 0};
        }
        const bool haunted = k.has("haunted"), spell = k.has("spell");
        // Starts from the prop's own colours and lets each matching word replace them, so the last
        // match counts: a haunted cookbook is dark, not coral. The cover pictures further down
        // work the other way, and there the first match wins.
        std::uint32_t cover = k.face, spine = k.deep;
        if (k.has("textbook")) cover = P::SKY, spine = P::SKY_DEEP;
        if (k.has("cookbook")) cover = P::CORAL, spine = P::CORAL_DEEP;
        if (k.has("notebook") || k.has("sketchbook")) cover = P::SUN, spine = P::SUN_DEEP;
        if (haunted) cover = P::INK_SOFT, spine = P::INK;
        if (spell) cover = P::GRAPE, spine = P::GRAPE_DEEP;
        if (k.has("journal")) cover = C::WOOD, spine = C::WOOD_DEEP;
        if (k.has("menu")) cover = P::CORAL, spine = P::CORAL_DEEP;
        if (k.has("paperback")) cover = P::BUBBLEGUM, spine = P::BUBBLEGUM_DEEP;
        const bool small = k.has("paperback");
        book(a, small ? 18 : 22, small ? 26 : 30, cover, spine);
        if (k.has("comic")) {
            ink(a, P::WHITE).rect(-7, -12, 16, 9).rect(-7, -1, 7, 10).rect(2, -1, 7, 10);
            flat(a, P::SUN).path(Pen::star(4, -8, 4, 1.8, 7));
        } else if (k.has("magazine")) {
            flat(a, P::WHITE).rect(-7, -13, 16, 4);
            ink(a, P::BUBBLEGUM).circle(1, 3, 7);
        } else if (haunted) {
            flat(a, P::GRASS).ellipse(-2, -3, 3, 3.5).ellipse(6, -3, 3, 3.5);
            flat(a, P::INK).circle(-2, -3, 1.2).circle(6, -3, 1.2);
            flat(a, P::WHITE).path("M-4 6 L10 6 L8 9 L6 7 L4 9 L2 7 L0 9 L-2 7 Z");
        } else if (spell) {
            ink(a, P::SUN).path(Pen::star(2, 0, 7, 3, 5));
            ink(a, C::GOLD).rect(8, -2, 4, 5);
        } else if (k.has("cookbook")) {
            ink(a, P::WHITE).path("M-4 -2 C-6 -10 10 -10 8 -2 L8 2 L-4 2 Z");
        } else if (k.has("notebook") || k.has("sketchbook")) {
            line(a, 1.6).path("M-11 -12 L-8 -12 M-11 -6 L-8 -6 M-11 0 L-8 0 M-11 6 L-8 6 M-11 12 L-8 12");
            if (k.has("sketchbook")) ink(a, P::WHITE).rect(-5, -9, 14, 12);
            // The else belongs to this second test: a sketchbook gets a page with a mountain, a
            // notebook a plain label.
            if (k.has("sketchbook")) ink(a, P::SKY).path(Pen::poly({{-3, 1}, {2, -6}, {7, 1}}));
            else flat(a, P::WHITE).rect(-4, -8, 12, 5);
        } else if (k.has("menu")) {
            flat(a, P::WHITE).rect(-6, -11, 15, 22);
            textLines(a, -4, 7, -8, 6, 3.4);
        } else if (small) {
            ink(a, P::SUN).circle(1, -2, 4.5);
            flat(a, P::WHITE).rect(-4, 6, 10, 2.5);
        } else {
            flat(a, P::WHITE).rect(-5, -10, 13, 4);
            if (k.has("journal")) line(a, 1.6).path("M-11 2 L11 2");
            textLines(a, -4, 7, 4, 3, 3);
        }
        return {-10, 6};
    }
    // ---- gadgets
    if (k.has("camera")) {
        const bool video = k.has("video"), instant = k.has("instant");
        // A video camera has a different body and returns; the instant one and the ordinary one
        // share body and lens, and differ in colour and in what is added to them.
        if (video) {
            ink(a, P::INK_SOFT).roundRect(-14, -8, 24, 16, 3);
            ink(a, P::INK_SOFT).path("M-14 -5 L-22 -9 L-22 9 L-14 5 Z");
            ink(a, P::CORAL).circle(6, -10, 2.5);
            ink(a, C::SCREEN).rect(2, -5, 6, 6);
            return {4, 6};
        }
        ink(a, instant ? P::WHITE : P::INK_SOFT).roundRect(-14, -9, 28, 19, 3);
        if (instant) {
            flat(a, P::CORAL).rect(-13, 2, 5, 2).rect(-8, 2, 5, 2);
            flat(a, P::SUN).rect(-3, 2, 5, 2);
            flat(a, P::GRASS).rect(2, 2, 5, 2);
            ink(a, P::WHITE).rect(-8, 10, 16, 4);
        } else {
            ink(a, P::INK_SOFT).rect(-6, -12, 10, 4);
        }
        ink(a, C::METAL).circle(0, -1, 6.5);
        ink(a, C::SCREEN).circle(0, -1, 4);
        flat(a, P::WHITE, 0.6).circle(-1.5, -2.5, 1.2);
        ink(a, P::SUN).rect(8, -7, 4, 3);
        return {12, 4};
    }
    if (k.any({"clock", "stopwatch", "compass"})) {
        const bool stop = k.has("stopwatch"), compass = k.has("compass");
        // The bells and feet are drawn before the case, which covers where they join it.
        if (k.has("alarm")) ink(a, P::CORAL).circle(-9, -11, 4.5).circle(9, -11, 4.5).path(Pen::stick(-8, 10, -10, 14, 1.4)).path(Pen::stick(8, 10, 10, 14, 1.4));
        if (stop) ink(a, C::METAL).rect(-2.5, -18, 5, 5).circle(0, -19, 2.5);
        ink(a, compass ? C::GOLD : (stop ? C::METAL : P::CORAL)).circle(0, 0, 13);
        ink(a, P::WHITE).circle(0, 0, 10);
        if (compass) {
            // The needle is two triangles that share their base at the middle, with one colour for
            // each direction.
            flat(a, P::CORAL).path(Pen::poly({{0, -8}, {2.4, 0}, {-2.4, 0}}));
            flat(a, P::INK_SOFT).path(Pen::poly({{0, 8}, {2.4, 0}, {-2.4, 0}}));
        } else {
            line(a, 1.6).path("M0 0 L0 -7 M0 0 L5 2");
            for (int i = 0; i < 4; ++i) flat(a, P::INK).circle(Pen::turn({0, -8.4}, i * 90).x, Pen::turn({0, -8.4}, i * 90).y, 0.9);
        }
        return {0, 8};
    }
    if (k.has("radio")) {
        line(a, L).path("M8 -10 L18 -26");
        ink(a, k.face).roundRect(-16, -10, 32, 22, 4);
        ink(a, P::INK_SOFT).circle(-7, 1, 6.5);
        flat(a, P::MUTED).circle(-7, 1, 3);
        ink(a, P::SUN).rect(3, -5, 10, 5);
        ink(a, P::WHITE).circle(6, 6, 2).circle(11, 6, 2);
        return {0, -10};
    }
    if (k.has("boombox")) {
        a.noFill().outline(5).path("M-12 -10 L-12 -16 L12 -16 L12 -10");
        a.noFill().outline(2.6, C::METAL).path("M-12 -10 L-12 -16 L12 -16 L12 -10");
        ink(a, P::INK_SOFT).roundRect(-24, -10, 48, 26, 4);
        // s takes only the values -1 and 1, which mirrors the speaker to both sides; the poms are
        // drawn the same way.
        for (int s = -1; s <= 1; s += 2) {
            ink(a, C::METAL).circle(s * 14, 4, 8);
            ink(a, P::INK).circle(s * 14, 4, 3.5);
        }
        ink(a, P::SKY).rect(-5, -6, 10, 6);
        flat(a, P::CORAL).rect(-5, 3, 3, 2).rect(2, 3, 3, 2);
        return {0, -16};
    }
    if (k.has("circuit")) {
        ink(a, P::GRASS_DEEP).rect(-14, -10, 28, 20);
        a.noFill().outline(0.9, C::GOLD).path("M-12 -6 L-4 -6 L-4 2 L6 2 M-12 6 L0 6 L0 -8 M8 -8 L8 8");
        ink(a, P::INK_SOFT).rect(-2, -4, 8, 6).rect(-10, 0, 4, 4);
        flat(a, C::GOLD).circle(-12, -6, 1.2).circle(6, 2, 1.2).circle(8, 8, 1.2).circle(-12, 6, 1.2);
        return {-13, 0};
    }
    if (k.has("spyglass")) {
        ink(a, C::GOLD).path(Pen::box(0, 0, 8, 30, -60, 1.5));
        ink(a, C::WOOD).path(Pen::box(Pen::turn({0, 10}, -60).x, Pen::turn({0, 10}, -60).y, 9.5, 12, -60, 1.5));
        ink(a, C::GOLD_DEEP).path(Pen::box(Pen::turn({0, -15}, -60).x, Pen::turn({0, -15}, -60).y, 11, 4, -60, 1));
        // The same turned point as the middle of the wooden grip, so the -60 here has to change
        // along with the tilt of the tube.
        return {Pen::turn({0, 10}, -60).x, Pen::turn({0, 10}, -60).y};
    }
    // ---- toys
    if (k.has("robot") && k.has("toy")) {
        line(a, L).path("M0 -18 L0 -24");
        ink(a, P::CORAL).circle(0, -25, 2.2);
        ink(a, C::METAL).roundRect(-8, -18, 16, 12, 3).roundRect(-10, -5, 20, 16, 3);
        ink(a, C::METAL).rect(-8, 11, 5, 6).rect(3, 11, 5, 6);
        ink(a, P::SKY).circle(-3.5, -12, 2.2).circle(3.5, -12, 2.2);
        ink(a, P::SUN).rect(-5, -1, 10, 6);
        return {0, 6};
    }
    if (k.has("rocket")) {
        ink(a, P::CORAL).path("M-7 8 L-14 16 L-7 14 Z M7 8 L14 16 L7 14 Z");
        ink(a, P::WHITE).path("M0 -20 C9 -12 9 4 7 14 L-7 14 C-9 4 -9 -12 0 -20 Z");
        ink(a, P::SKY).circle(0, -4, 3.6);
        flat(a, P::CORAL).path("M0 -20 C4 -17 6 -14 7 -11 L-7 -11 C-6 -14 -4 -17 0 -20 Z");
        ink(a, C::FLAME).path("M-4 14 L4 14 L0 22 Z");
        return {0, 6};
    }
    if (k.has("tractor")) {
        ink(a, P::CORAL).path("M-12 0 L-12 -8 L0 -8 L2 -16 L10 -16 L12 0 Z");
        ink(a, C::GLASS).rect(3, -14, 6, 6);
        ink(a, P::INK_SOFT).circle(8, 4, 7).circle(-10, 6, 5);
        ink(a, P::SUN).circle(8, 4, 2.6).circle(-10, 6, 2);
        return {0, -6};
    }
    if (k.has("cube")) {
        const std::uint32_t cs[] = {P::CORAL, P::SUN, P::SKY, P::GRASS, P::WHITE, C::ORANGE, P::SKY, P::CORAL, P::SUN};
        ink(a, P::INK).roundRect(-12, -12, 24, 24, 3);
        // Steps of 5 through nine colours visit each one once, as 5 and 9 have no common factor:
        // 0, 5, 1, 6, 2, 7, 3, 8, 4. A step of 3 or 6 would repeat three colours only.
        for (int i = 0; i < 9; ++i) flat(a, cs[(i * 5) % 9]).roundRect(-10 + (i % 3) * 7, -10 + (i / 3) * 7, 6, 6, 1);
        return {0, 8};
    }
    if (k.has("top")) {
        ink(a, P::SKY).path("M-14 -2 C-14 -8 14 -8 14 -2 L0 16 Z");
        flat(a, P::CORAL).path("M-13 -1 L13 -1 L10 3 L-10 3 Z");
        ink(a, P::WHITE).rect(-2, -14, 4, 8);
        return {0, -10};
    }
    if (k.has("duck")) {
        ink(a, P::SUN).path("M-12 2 C-14 -6 -6 -6 -4 -2 C-4 -14 10 -14 8 -4 C12 -4 16 4 10 10 L-8 10 C-14 8 -14 4 -12 2 Z");
        ink(a, C::ORANGE).path("M8 -8 L15 -6 L8 -4 Z");
        flat(a, P::INK).circle(3, -8, 1.4);
        flat(a, P::SUN_DEEP).path("M-6 2 C-2 6 4 6 6 2 C4 4 -2 4 -6 2 Z");
        return {0, 6};
    }
    if (k.has("balloon")) {  // a balloon dog, twisted from sausages
        const auto c = P::BUBBLEGUM;
        const double r = 3.2;
        // Drawn from the legs to the muzzle, so that the body lies over the upper ends of the
        // legs; it is 0.6 thicker than they are.
        ink(a, c).path(Pen::stick(-6, 9, -5, 1, r)).path(Pen::stick(7, 9, 6, 1, r));
        ink(a, c).path(Pen::stick(6, 0, 11, -8, r));
        ink(a, c).path(Pen::stick(-5, 0, 6, 0, r + 0.6));
        ink(a, c).path(Pen::stick(-6, -1, -9, -9, r));
        ink(a, c).path(Pen::stick(-8, -13, -6, -20, r - 0.4)).path(Pen::stick(-11, -13, -13, -20, r - 0.4));
        ink(a, c).path(Pen::stick(-9, -11, -18, -10, r));
        flat(a, P::WHITE, 0.6).ellipse(-2, -1.5, 3, 1).ellipse(-15, -11.5, 2, 0.8);
        flat(a, P::INK).circle(-12, -12, 0.9);
        return {-5, 9};
    }
    // ---- music and noise makers
    if (k.has("trumpet")) {
        ink(a, C::GOLD).path("M-16 -2 L6 -2 L16 -10 L16 8 L6 2 L-16 2 Z");
        ink(a, C::GOLD).rect(-6, -8, 8, 4).rect(-18, -3, 3, 6);
        flat(a, C::GOLD_DEEP).rect(-5, -10, 1.6, 3).rect(-2, -10, 1.6, 3).rect(1, -10, 1.6, 3);
        return {-4, 0};
    }
    if (k.has("harmonica")) {
        ink(a, C::METAL).roundRect(-15, -5, 30, 10, 2);
        flat(a, P::INK).rect(-12, -1.5, 3, 3).rect(-7, -1.5, 3, 3).rect(-2, -1.5, 3, 3).rect(3, -1.5, 3, 3).rect(8, -1.5, 3, 3);
        flat(a, C::METAL_DEEP).rect(-15, 2, 30, 3);
        return {10, 0};
    }
    if (k.has("squeezebox")) {
        ink(a, P::CORAL).rect(-18, -12, 8, 24).rect(10, -12, 8, 24);
        ink(a, P::PAPER).path("M-10 -10 L-6 -12 L-2 -10 L2 -12 L6 -10 L10 -12 L10 12 L6 10 L2 12 L-2 10 L-6 12 L-10 10 Z");
        line(a).path("M-6 -12 L-6 12 M-2 -10 L-2 10 M2 -12 L2 12 M6 -10 L6 10");
        flat(a, P::WHITE).circle(-14, -6, 1).circle(-14, 0, 1).circle(-14, 6, 1);
        return {-14, 0};
    }
    if (k.has("tambourine")) {
        ink(a, C::WOOD_LIGHT).circle(0, 0, 14);
        ink(a, P::PAPER).circle(0, 0, 10);
        // The jingles sit at 12, between the skin's radius of 10 and the rim's 14.
        for (int i = 0; i < 5; ++i) ink(a, C::GOLD).path(Pen::ellipse(Pen::turn({0, -12}, i * 72).x, Pen::turn({0, -12}, i * 72).y, 3, 1.5, i * 72));
        return {0, 12};
    }
    if (k.any({"horn"}) && !k.has("party")) {
        if (k.has("clown")) {
            ink(a, P::CORAL).circle(10, 0, 7);
            ink(a, C::GOLD).path("M4 -2 L-10 -8 L-10 8 L4 2 Z");
            return {10, 0};
        }
        ink(a, C::CREAM).path("M-16 6 C-10 -6 4 -10 14 -12 L16 -2 C6 -2 -6 4 -10 12 Z");
        line(a).path("M-8 4 L-5 8 M-2 0 L1 5 M5 -4 L7 1 M10 -7 L12 -2");
        ink(a, C::WOOD).path(Pen::ellipse(15, -7, 2, 5, 0));
        return {-10, 10};
    }
    if (k.has("whistle")) {
        line(a, 1.4).path("M6 -4 C14 -16 -14 -18 -8 -6");
        ink(a, C::METAL).path("M-10 -4 L4 -4 L4 -1 L10 -1 L10 4 L-2 4 C-8 8 -14 4 -10 -4 Z");
        flat(a, P::INK).circle(-5, 0, 1.6);
        return {2, 0};
    }
    if (k.has("rattle")) {
        ink(a, C::CREAM).path(Pen::stick(0, 4, 0, 16, 2)).circle(-2.5, 17, 2.6).circle(2.5, 17, 2.6);
        ink(a, C::CREAM).path("M0 -16 C9 -16 9 -4 5 -1 L5 4 L-5 4 L-5 -1 C-9 -4 -9 -16 0 -16 Z");
        flat(a, P::INK).circle(-3, -8, 2).circle(3, -8, 2).path("M-1 -3 L1 -3 L0 -1 Z");
        return {0, 12};
    }
    // ---- the rest, each its own thing
    if (k.has("fan")) {
        // Seven ribs of 20 degrees open from -160 to -20, all from the pivot at (0, 10), which is
        // also the point returned.
        for (int i = 0; i < 7; ++i) ink(a, i % 2 ? P::BUBBLEGUM : P::WHITE).path(Pen::wedge(0, 10, 22, -160 + i * 20, -140 + i * 20));
        ink(a, C::WOOD).circle(0, 10, 2.6);
        return {0, 10};
    }
    if (k.has("snorkel")) {
        ink(a, P::SUN).path(Pen::stick(12, 4, 12, -20, 2.6));
        ink(a, k.face).roundRect(-14, -8, 24, 14, 6);
        ink(a, C::GLASS).roundRect(-11, -5, 8, 8, 3).roundRect(-1, -5, 8, 8, 3);
        return {-12, 0};
    }
    if (k.has("poms")) {
        for (int s = -1; s <= 1; s += 2) {
            ink(a, s < 0 ? k.face : k.accent).path(Pen::blob(s * 8, -4, 9, 9, 9, 0.22));
            line(a, 0.8).path("M" + std::to_string(s * 8 - 4) + " -8 L" + std::to_string(s * 8 + 3) + " 1");
        }
        ink(a, P::INK_SOFT).rect(-10, 4, 4, 8).rect(6, 4, 4, 8);
        return {0, 8};
    }
    if (k.has("horseshoe")) {
        a.noFill().outline(8).path("M-8 12 L-10 0 C-12 -12 12 -12 10 0 L8 12");
        a.noFill().outline(5, C::METAL).path("M-8 12 L-10 0 C-12 -12 12 -12 10 0 L8 12");
        flat(a, P::INK).circle(-9.5, 4, 0.8).circle(9.5, 4, 0.8).circle(-8, -6, 0.8).circle(8, -6, 0.8);
        return {-8, 12};
    }
    if (k.has("badge")) {
        ink(a, C::GOLD).path(Pen::star(0, 0, 14, 8, 6, -90));
        for (int i = 0; i < 6; ++i) ink(a, C::GOLD).circle(Pen::turn({0, -14}, i * 60).x, Pen::turn({0, -14}, i * 60).y, 2);
        ink(a, C::GOLD_DEEP).circle(0, 0, 5);
        return {0, 8};
    }
    if (k.has("star") && k.has("sea")) {
        ink(a, C::ORANGE).path(Pen::star(0, 0, 15, 7, 5));
        for (int i = 0; i < 5; ++i) flat(a, P::WHITE, 0.7).circle(Pen::turn({0, -6}, i * 72).x, Pen::turn({0, -6}, i * 72).y, 1);
        return {0, 8};
    }
    if (k.has("gem")) {
        ink(a, C::ORANGE).path(Pen::poly({{-8, -12}, {8, -12}, {13, -3}, {0, 14}, {-13, -3}}));
        line(a).path("M-13 -3 L13 -3 M-8 -12 L-4 -3 L0 14 L4 -3 L8 -12");
        ink(a, C::WOOD).path(Pen::ellipse(-2, 2, 3, 2, 20));
        Pen::shine(a, -6, -7, 2, 1.5);
        return {0, 10};
    }
    if (k.has("runes") || k.has("rune")) {
        for (int i = 0; i < 3; ++i) {
            ink(a, C::STONE).path(Pen::blob(-9 + i * 9, (i % 2) * 4 - 2, 5, 6, 4, 0.08));
            // Each stone's mark is written out in full at that stone's place, so a change to the
            // spacing of 9 needs new marks as well.
            a.noFill().outline(1.2, P::GRAPE).path(i == 0 ? "M-11 -4 L-9 0 L-7 -4 M-9 0 L-9 3" : (i == 1 ? "M-2 0 L2 4 M2 0 L-2 4" : "M7 -6 L7 2 L11 -2"));
        }
        return {0, 6};
    }
    if (k.has("claw")) {
        ink(a, C::CREAM).path("M-6 14 C-10 0 -6 -12 8 -16 C2 -8 2 4 6 14 Z");
        line(a).path("M-2 10 C-4 2 -2 -6 4 -12");
        return {0, 10};
    }
    if (k.has("necklace")) {
        for (int i = 0; i <= 12; ++i) {
            // Thirteen beads follow half an ellipse: t runs from 0 to about pi, so x goes from -13
            // to 13 and y from -4 down to 6 in the middle. The minus sign makes it start on the
            // left, where the returned point is.
            const double t = i / 12.0 * 3.14159;
            ink(a, P::WHITE).circle(-13 * std::cos(t), 10 * std::sin(t) - 4, 2.4);
        }
        ink(a, P::BUBBLEGUM).circle(0, 8, 3.4);
        return {-13, -4};
    }
    if (k.has("crown")) {
        a.noFill().outline(6).ellipse(0, 0, 14, 6);
        a.noFill().outline(3.2, P::GRASS).ellipse(0, 0, 14, 6);
        const std::uint32_t cs[] = {P::BUBBLEGUM, P::SUN, P::WHITE, P::CORAL, P::SKY};
        for (int i = 0; i < 5; ++i) {
            // The flowers are 1.3 radians apart from -2.6 to 2.6, which spreads the five almost
            // evenly round the band, since the closing gap is about 1.08.
            const double t = -2.6 + i * 1.3;
            ink(a, cs[i]).path(Pen::blob(14 * std::cos(t), 6 * std::sin(t) - 1, 3.5, 3.5, 5, 0.3));
            flat(a, P::SUN).circle(14 * std::cos(t), 6 * std::sin(t) - 1, 1);
        }
        return {-14, 0};
    }
    if (k.has("heart")) {
        ink(a, P::CORAL).path(Pen::heart(0, 2, 14));
        Pen::shine(a, -7, -5, 2.5, 2);
        flat(a, P::WHITE).path(Pen::heart(6, -2, 3));
        return {0, 12};
    }
    if (k.has("mitten")) {
        ink(a, P::CORAL).path("M-8 12 L-8 -4 C-8 -16 8 -16 8 -4 L8 12 Z").path("M8 0 C14 -4 16 4 10 6 Z");
        ink(a, P::WHITE).rect(-9, 9, 18, 6);
        flat(a, P::WHITE).path(Pen::star(0, -2, 4, 1.6, 6));
        line(a, 1).path("M-6 -14 C-8 -22 0 -24 2 -18");
        return {0, 12};
    }
    if (k.has("bottle")) {  // a message or a potion
        // A message bottle lies tilted, with all its parts turned by -60; any other bottle here is
        // a potion whose liquid has the main colour.
        if (k.has("message")) {
            ink(a, C::GLASS).path(Pen::box(0, 0, 16, 30, -60, 6));
            ink(a, C::WOOD_LIGHT).path(Pen::box(Pen::turn({0, -17}, -60).x, Pen::turn({0, -17}, -60).y, 6, 5, -60));
            ink(a, P::PAPER).path(Pen::box(0, 0, 6, 16, -60, 1));
            return {Pen::turn({0, 10}, -60).x, Pen::turn({0, 10}, -60).y};
        }
        ink(a, C::GLASS).path("M-10 14 C-14 4 -8 -2 -4 -4 L-4 -12 L4 -12 L4 -4 C8 -2 14 4 10 14 Z");
        flat(a, k.face).path("M-10 6 L10 6 C11 10 10 13 10 14 L-10 14 C-10 13 -11 10 -10 6 Z");
        ink(a, C::WOOD_LIGHT).rect(-3.5, -17, 7, 5);
        flat(a, P::WHITE, 0.8).circle(-2, 9, 1.2).circle(3, 11, 0.8);
        return {0, 6};
    }
    if (k.has("alchemy")) {
        ink(a, C::WOOD).rect(-16, 6, 32, 8);
        ink(a, C::GLASS).path("M-12 6 L-12 -4 L-10 -4 L-10 -10 L-8 -10 L-8 -4 L-6 -4 L-6 6 Z").circle(2, 0, 6).rect(0.5, -12, 3, 7).rect(9, -8, 5, 14);
        flat(a, P::GRASS).rect(-11.2, 0, 4.4, 5.6);
        // A half circle of radius 5.4 about (2, 1), which keeps the liquid inside the round flask
        // of radius 6 at (2, 0).
        flat(a, P::GRAPE).path("M-3.4 1 A5.4 5.4 0 0 0 7.4 1 Z");
        flat(a, P::CORAL).rect(9.7, 0, 3.6, 5.4);
        return {0, 12};
    }
    if (k.has("clam")) {
        ink(a, P::BUBBLEGUM).path("M-16 2 C-16 -14 16 -14 16 2 Z");
        line(a).path("M0 2 L0 -11 M-8 2 L-5 -10 M8 2 L5 -10");
        // The pearl is drawn between the shells, so that the lower one hides its under half.
        ink(a, P::WHITE).circle(0, 2, 4.5);
        ink(a, P::BUBBLEGUM).path("M-16 2 C-14 12 14 12 16 2 Z");
        return {0, 8};
    }
    // ---- loose things
    if (k.has("chain")) {
        for (int i = 0; i < 3; ++i) {
            // The links alternate between lying and standing by turning every second ellipse. The
            // ball follows, and its top at y 17 covers the end of the last link.
            a.noFill().outline(5).path(Pen::ellipse(0, 4 + i * 6, 3, 4.5, i % 2 ? 0 : 90));
            a.noFill().outline(2.5, C::METAL).path(Pen::ellipse(0, 4 + i * 6, 3, 4.5, i % 2 ? 0 : 90));
        }
        ink(a, C::IRON).circle(0, 28, 11);
        Pen::shine(a, -4, 24, 2.5, 2);
        return {0, 2};
    }
    if (k.any({"pouch"})) {
        const bool coins = k.has("doubloon");
        ink(a, coins ? C::WOOD : P::GRASS).path("M-5 -10 L5 -10 L4 -6 C14 -2 14 14 0 14 C-14 14 -14 -2 -4 -6 Z");
        line(a, 1.6).path("M-6 -6 L6 -6");
        if (coins) ink(a, C::GOLD).circle(-4, 8, 3.5).circle(4, 9, 3.5);
        else for (int i = 0; i < 4; ++i) flat(a, C::WOOD_LIGHT).ellipse(-5 + i * 3.5, 5 + (i % 2) * 3, 1.2, 1.8);
        return {0, -8};
    }
    if (k.has("perch")) {
        ink(a, C::WOOD).path(Pen::stick(-16, 6, 16, 6, 2));
        // The bird is drawn over the bar, and its tail hangs in front of it down to y 18.
        ink(a, P::CORAL).path("M0 4 C-8 0 -8 -14 0 -16 C6 -16 8 -12 6 -8 C12 -2 10 4 4 6 L12 18 L2 8 Z");
        ink(a, P::SKY).path("M-2 -6 C-8 -2 -6 4 2 4 Z");
        ink(a, P::SUN).path("M5 -14 L10 -11 L5 -9 Z");
        flat(a, P::INK).circle(2, -12, 1.2);
        return {0, 6};
    }
    // A thing this table has no drawing for is drawn as a labelled tag so a
    // missing word shows up on the contact sheets rather than passing unseen.
        ink(a, k.face).roundRect(-12, -12, 24, 24, 6);
    flat(a, P::WHITE).path(Pen::star(0, 0, 7, 3, 5));
    return {0, 10};
}

}  // namespace art::symbols::props
