#include "art/symbols/bubble/BubbleSymbols.h"

#include <cmath>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/bubble/BubbleBox.h"
#include "runtime/geom/Point.h"

namespace art::symbols::bubble {

using runtime::geom::Point;

namespace {

std::string num(double v) {
    std::string s = std::to_string(std::round(v * 100) / 100);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

Point quad(const Point& p0, const Point& p1, const Point& p2, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

// Path data for dashes along a quadratic curve.
std::string dashedQuad(const Point& p0, const Point& p1, const Point& p2, int dashes) {
    std::string d;
    const int steps = dashes * 2 - 1;
    for (int i = 0; i < steps; i += 2) {
        const Point from = quad(p0, p1, p2, double(i) / steps);
        const Point to = quad(p0, p1, p2, double(i + 1) / steps);
        d += "M" + num(from.x) + " " + num(from.y) + " L" + num(to.x) + " " + num(to.y) + " ";
    }
    return d;
}

// A tail between (-half, 0) and (half, 0) on the box's edge, out to `tip`
// along two quadratic sides bending through c1 (the right side) and c2 (the
// left). The white patch above the edge covers the box's outline between
// the tail's roots, so box and tail read as one shape.
struct Tail {
    double half;
    Point c1, tip, c2;

    std::string sides() const {
        return "M" + num(half) + " 0 Q" + num(c1.x) + " " + num(c1.y) + " " + num(tip.x) + " " + num(tip.y) + " Q" +
               num(c2.x) + " " + num(c2.y) + " " + num(-half) + " 0";
    }
    std::string patch() const {
        return "M" + num(-half) + " -9 L" + num(half) + " -9 L" + num(half) + " 0 Q" + num(c1.x) + " " + num(c1.y) +
               " " + num(tip.x) + " " + num(tip.y) + " Q" + num(c2.x) + " " + num(c2.y) + " " + num(-half) + " 0 Z";
    }
};

void solidTail(SymbolBuilder& t, int frame, const Tail& tail) {
    t.shape("").fill(Palette::WHITE).noOutline().path(tail.patch()).noFill().outline().path(tail.sides()).only(frame);
}

// The whisper's sides are dashed; each side starts with a dash at the box,
// so the tail still meets the box's outline.
void whisperTail(SymbolBuilder& t, int frame, const Tail& tail) {
    const std::string dashes = dashedQuad({tail.half, 0}, tail.c1, tail.tip, 4) +
                               dashedQuad(tail.tip, tail.c2, {-tail.half, 0}, 4);
    t.shape("").fill(Palette::WHITE).noOutline().path(tail.patch()).noFill()
        .outline(2.5).path(dashes).only(frame);
}

void thoughtTail(SymbolBuilder& t, int frame, double lean) {
    t.shape("").fill(Palette::WHITE).outline(2.5).circle(9 * lean, 12, 8.5).circle(19 * lean + 1 - lean, 28, 5.5)
        .circle(27 * lean, 40, 3.2).only(frame);
}

void drawTail(SymbolBuilder& t) {
    t.frames(BubbleSymbols::TAIL_FRAMES).stopOnEveryFrame();
    // Style 1, speech: a pointed wedge.
    solidTail(t, 1, {12, {13, 15}, {21, 28}, {5, 19}});
    solidTail(t, 5, {12, {4, 14}, {0, 28}, {-4, 14}});
    // Style 2, a speech tail that curls away.
    solidTail(t, 2, {11, {13, 17}, {31, 21}, {2, 24}});
    solidTail(t, 6, {11, {9, 18}, {15, 29}, {-4, 22}});
    // Style 3, thought: puffs drifting away from the box.
    thoughtTail(t, 3, 1);
    thoughtTail(t, 7, 0);
    // Style 4, whisper: a short wedge traced in dashes.
    whisperTail(t, 4, {11, {12, 15}, {20, 27}, {4, 18}});
    whisperTail(t, 8, {11, {4, 14}, {0, 27}, {-4, 14}});
}

}  // namespace

void BubbleSymbols::define(ArtLibrary& lib) {
    lib.define("bubble_clip", [](SymbolBuilder& s) {
        s.clip("bg", [](SymbolBuilder& b) {
            b.clipType<BubbleBox>();
            b.frames(BubbleBox::FRAMES).stopOnEveryFrame();
            for (int f = 1; f <= BubbleBox::FRAMES; ++f) {
                b.script(f, [](runtime::display::Clip& clip) {
                    if (auto* box = dynamic_cast<BubbleBox*>(&clip)) box->redraw();
                });
            }
        });
        s.clip("tail", drawTail);
        s.text("bubble_txt").box(-70, -20, 143, 40).font("Bramblyn Regular").size(30).color(0x000000).center()
            .text("");
    });
}

}  // namespace art::symbols::bubble
