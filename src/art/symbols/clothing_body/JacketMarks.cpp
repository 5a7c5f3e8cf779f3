#include "art/symbols/clothing_body/JacketMarks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/Palette.h"

namespace art::symbols::clothing_body {

using K = GarmentKit;

namespace {

// An open stroke through computed points, in the current outline.
// A round collar's lace shows from this line down, below the chin.
constexpr double COLLAR_LACE = -28;

void strokeThrough(ShapeArt& a, const std::vector<Point>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) a.polyline({points[i - 1], points[i]});
}

// A pocket flap, pointed at the middle, along the top of a pocket at (x, y), w wide.
struct Flap {
    double x, y, w;
    Outline shape() const { return K::poly({{x - 0.4, y}, {x + w + 0.4, y}, {x + w + 0.4, y + 2.4}, {x + w / 2, y + 3.4}, {x - 0.4, y + 2.4}}); }
};

// A field jacket's four flap pockets, on the chest and at the hips.
std::vector<Flap> scoutPockets(double hem) {
    return {{-14.5, -26.5, 7}, {4, -26.5, 7}, {-15.5, hem - 11, 8.5}, {4.5, hem - 11, 8.5}};
}

void flapPocket(ShapeArt& a, const Flap& f, bool box) {
    // A flap with a button, and the pocket under it when it is a box pocket.
    if (box) a.noFill().outline(0.9).roundRect(f.x, f.y, f.w, f.w * 0.95, 0.8);
    a.noFill().outline(1.0).path(f.shape().svgPath());
    K::buttonRow(a, f.x + f.w / 2, f.y + 2.2, f.y + 2.2, 1);
}

}  // namespace

std::vector<Outline> JacketMarks::scoutFlaps(double hem) {
    std::vector<Outline> out;
    for (const Flap& p : scoutPockets(hem)) out.push_back(p.shape());
    return out;
}

// Outlined puffs, then their insides again without the outline, so the
// trim is one fluffy edge rather than a chain of rings.
void JacketMarks::fleece(ShapeArt& a, const std::vector<Point>& tufts, double radius) {
    a.fill(0xF4EEE4).outline(0.9);
    for (const Point& p : tufts) a.circle(p.x, p.y, radius);
    a.fill(0xF4EEE4).noOutline();
    for (const Point& p : tufts) a.circle(p.x, p.y, radius - 0.55);
}

// A satin jacket's shawl collar: each front's edge rolled back in one
// smooth band from the shoulder to the waist, with no notch.
std::vector<Outline> JacketMarks::satinCollar(double top, double waist) {
    return {K::smooth({{-10, top}, {-6.5, top + 1}, {-5, -24}, {-4.6, waist + 2}, {-7.2, -18}, {-10, -27}, {-11.5, top + 9}}, 0.8),
            K::smooth({{8, top}, {9.5, top + 9}, {8, -27}, {5.2, -18}, {2.6, waist + 2}, {3, -24}, {4.5, top + 1}}, 0.8)};
}

// A work or relaxed jacket's patch pockets: two at the hips, a work
// jacket's third on the chest.
std::vector<Outline> JacketMarks::patchPockets(JacketKind kind, double hem) {
    const auto pocket = [](double x, double y, double w, double h) {
        return K::smooth({{x, y}, {x + w, y}, {x + w, y + h - 1.5}, {x + w - 1.5, y + h}, {x + 1.5, y + h}, {x, y + h - 1.5}}, 0.6);
    };
    if (kind == JacketKind::Relaxed) return {pocket(-15, hem - 11, 8, 7.5), pocket(4.5, hem - 11, 8, 7.5)};
    return {pocket(-16, hem - 13, 10, 10), pocket(4, hem - 13, 10, 10), pocket(-14.5, -27, 8, 8)};
}

// A biker jacket's wide lapel, turned back over the zip on the chest.
Outline JacketMarks::bikerLapel() { return K::poly({{7, -31}, {13.5, -28}, {10.5, -22}, {4.6, -27.8}}); }

// The cord is cream, edged in ink, or the second colour where the item
// offers one.
void JacketMarks::addPiping(PieceArt& art, const JacketFront& f) {
    double l = 0, r = 0;
    if (!K::span(f.body, f.hem - 2, l, r)) return;
    std::vector<Point> hemLine;
    for (double x = l + 1; x <= r - 1; x += 1.5) hemLine.push_back({x, K::lowestAt(f.body, x) - 1});
    const std::vector<std::vector<Point>> cords = {{f.onV(-1, 0.2), f.onV(1, 1), f.onV(1, 0.2)}, hemLine};
    art.layers.push_back({2, 0xF4F1EA, [cords](ShapeArt& a, const Tone& t) {
                              for (const auto& [width, color] : {std::pair{2.8, Palette::INK}, std::pair{1.5, t.base}}) {
                                  a.noFill().outline(width, color);
                                  for (const auto& cord : cords) strokeThrough(a, cord);
                              }
                          }});
}

std::vector<Outline> JacketMarks::roundCollar(const JacketFront& f) {
    const double top = f.top, edge = f.gap > 0 ? -1 - f.gap : -1;
    // Deep enough to lie on the chest below the chin.
    const Outline left = K::smooth({{-11, top + 0.2}, {-4.5, top + 1.2}, {edge - 0.3, COLLAR_LACE - 1}, {edge - 0.6, -23.5},
                                    {-6, -19.5}, {-12, -21}, {-16, -26.5}}, 1.2);
    // The other half mirrored about the middle of the front (x = -1).
    Outline right = left;
    for (Point& p : right.points) p.x = -2 - p.x;
    std::reverse(right.points.begin(), right.points.end());
    return {left, right};
}

void JacketMarks::addNeonPiping(PieceArt& art, const JacketFront& f) {
    double l = 0, r = 0;
    if (!K::span(f.body, f.hem - 2, l, r)) return;
    std::vector<std::vector<Point>> cords;
    std::vector<Point> hemLine;
    for (double x = l + 1; x <= r - 1; x += 1.5) {
        // Broken where the open front shows the shirt.
        if (f.gap > 0 && std::abs(x + 1) < f.gap) {
            if (!hemLine.empty()) cords.push_back(std::move(hemLine)), hemLine.clear();
            continue;
        }
        // Above the lace edging that hangs from the hem.
        hemLine.push_back({x, K::lowestAt(f.body, x) - 2.6});
    }
    if (!hemLine.empty()) cords.push_back(std::move(hemLine));
    if (f.gap > 0)
        for (const double side : {-1.0, 1.0}) {
            const double x = -1 + side * (f.gap + 0.9);
            cords.push_back({f.onV(side, 0.15), {x, f.top + f.neckDepth + 0.6}, {x, K::lowestAt(f.body, x) - 2.6}});
        }
    art.layers.push_back({2, NEON, [cords](ShapeArt& a, const Tone& t) { glow(a, t, cords); }});
}

void JacketMarks::glow(ShapeArt& a, const Tone& t, const std::vector<std::vector<Point>>& cords) {
    // A wide soft glow, then the bright tube with a white core.
    for (const auto& [width, color, alpha] : {std::tuple{4.2, t.base, 0.3}, std::tuple{1.7, t.base, 1.0},
                                              std::tuple{0.6, Palette::WHITE, 0.85}}) {
        a.noFill().outline(width, color, alpha);
        for (const auto& cord : cords) strokeThrough(a, cord);
    }
}

void JacketMarks::draw(ShapeArt& a, JacketKind kind, const JacketFront& f) {
    const double hem = f.hem, top = f.top;
    const bool open = f.gap > 0;
    const double edgeL = open ? -1 - f.gap : -0.5, edgeR = open ? -1 + f.gap : -0.5;
    double l = 0, r = 0;
    K::span(f.body, hem - 2, l, r);
    switch (kind) {
        case JacketKind::Tailored:
            // Notched lapels rolling down to the first button, flap pockets and a pocket square.
            a.noFill().outline(1.0).polyline({{-9.5, top + 3}, {-11.5, -24}, {-8.6, -23.2}, {-10, -21.5}, {edgeL, -12}});
            a.polyline({{7.5, top + 3}, {9.5, -24}, {6.6, -23.2}, {8, -21.5}, {edgeR, -12}});
            K::buttonRow(a, edgeL - 1.6, -8, -1, 2);
            a.noFill().outline(1.0).polyline({{-15, std::min(hem - 9, -3.0)}, {-7, std::min(hem - 9, -3.0)}});
            a.polyline({{5, std::min(hem - 9, -3.0)}, {13, std::min(hem - 9, -3.0)}});
            a.fill(Palette::WHITE).outline(0.9).path(
                K::poly({{-14.5, -23.5}, {-13.6, -26.8}, {-12.2, -24.8}, {-10.8, -27.2}, {-9.6, -23.5}}).svgPath());
            a.noFill().outline(1.0).polyline({{-15, -23.5}, {-9, -23.5}});
            break;
        case JacketKind::Relaxed:
            // Lapels that meet on one button, the front edge below, and patch pockets.
            a.noFill().outline(1.0).polyline({{-9.5, top + 3}, {-11, -24}, {-8.6, -23.2}, {-0.5, -12}});
            a.polyline({{7.5, top + 3}, {9, -24}, {6.6, -23.2}, {-0.5, -12}});
            a.polyline({{-0.5, -12}, {-0.5, hem - 1}});
            K::buttonRow(a, -2, -10, -10, 1);
            a.noFill().outline(1.0);
            for (const Outline& o : patchPockets(kind, hem)) a.path(o.svgPath());
            break;
        case JacketKind::Scout:
            // Four flap pockets, buttons down the near front and straps on the shoulders.
            for (const Flap& p : scoutPockets(hem)) flapPocket(a, p, true);
            if (open) K::buttonRow(a, edgeL - 1.5, -18, hem - 4, 4);
            a.noFill().outline(1.0);
            a.path(K::poly({{-19.5, -36.5}, {-12, -39.2}, {-11.4, -37.2}, {-19, -34.4}}).svgPath());
            a.path(K::poly({{10, -39.2}, {17.5, -36.5}, {17, -34.4}, {9.4, -37.2}}).svgPath());
            break;
        case JacketKind::Chore:
            // Big patch pockets, one on the chest, and a row of buttons.
            a.noFill().outline(1.0);
            for (const Outline& o : patchPockets(kind, hem)) a.path(o.svgPath());
            a.outline(0.8, Palette::INK, 0.6).polyline({{-11.5, -27}, {-11.5, -21}});
            if (!open) K::buttonRow(a, 0.9, -25, hem - 4, 5);
            break;
        case JacketKind::Trucker:
            // Pointed chest flaps, seams from them down to a buttoned waistband.
            flapPocket(a, {-14.5, -27, 7}, false);
            flapPocket(a, {4, -27, 7}, false);
            a.noFill().outline(0.9).polyline({{-11, -23.6}, {-11, hem - 4.5}}).polyline({{7.5, -23.6}, {7.5, hem - 4.5}});
            if (K::span(f.body, hem - 4.5, l, r)) a.outline(1.0).polyline({{l + 0.8, hem - 4.5}, {r - 0.8, hem - 4.5}});
            if (!open) K::buttonRow(a, 1.1, -27, hem - 6.5, 4);
            K::buttonRow(a, l + 3, hem - 2.2, hem - 2.2, 1);
            K::buttonRow(a, r - 3, hem - 2.2, hem - 2.2, 1);
            break;
        case JacketKind::Biker: {
            // Zipped across to the side, a wide lapel over it, a zipped pocket and a belted hem.
            a.noFill().outline(2.6).polyline({{7, -31}, {-4, -16}, {-4, hem - 1}});
            a.outline(1.2, 0xD8DDE3).polyline({{7, -31}, {-4, -16}, {-4, hem - 1}});
            a.fill(0xD8DDE3).outline(0.8).roundRect(-5.2, -17, 2.4, 4, 0.8);
            a.noFill().outline(1.0).path(bikerLapel().svgPath());
            a.noFill().outline(1.0).polyline({{-14.5, -21}, {-9.5, -17.5}});
            a.fill(0xD8DDE3).outline(0.8).roundRect(-10.4, -18.6, 1.8, 3, 0.6);
            if (K::span(f.body, hem - 2, l, r)) {
                a.noFill().outline(1.0).polyline({{l + 0.8, hem - 3.6}, {r - 0.8, hem - 3.6}});
                a.fill(0xD8DDE3).outline(0.9).rect(l + 3, hem - 5, 4.4, 4.8);
                a.noFill().outline(0.8).rect(l + 4.2, hem - 3.8, 2, 2.4);
            }
            break;
        }
        case JacketKind::Zip: {
            // Zip teeth down both edges, slanted zip pockets and a ribbed hem.
            a.noFill().outline(0.7, Palette::INK, 0.6);
            for (double y = -28; y < hem - 3.5; y += 1.6)
                for (const double x : {edgeL, edgeR}) a.polyline({{x - 0.9, y}, {x + 0.9, y}});
            a.noFill().outline(1.0).polyline({{-14.5, hem - 12}, {-11, hem - 5}}).polyline({{6.5, hem - 5}, {10, hem - 12}});
            a.fill(0xD8DDE3).outline(0.8).roundRect(-15.4, hem - 13, 1.8, 3, 0.6).roundRect(9.4, hem - 13, 1.8, 3, 0.6);
            a.noFill().outline(0.8, Palette::INK, 0.55);
            for (double x = l + 1.5; x < r - 1; x += 2) {
                if (open && x > edgeL - 0.3 && x < edgeR + 0.3) continue;
                a.polyline({{x, hem - 3.2}, {x, hem}});
            }
            a.outline(1.0).polyline({{l + 0.8, hem - 3.4}, {open ? edgeL : r - 0.8, hem - 3.4}});
            if (open) a.polyline({{edgeR, hem - 3.4}, {r - 0.8, hem - 3.4}});
            break;
        }
        case JacketKind::Coach:
            // Snaps down the front and a drawstring through the hem, its toggles hanging.
            a.fill(Palette::WHITE).outline(0.9);
            for (int i = 0; i < 4; ++i) a.circle(1.2, -26 + i * 7, 1.2);
            a.noFill().outline(0.9).polyline({{l + 0.8, hem - 2.2}, {r - 0.8, hem - 2.2}});
            a.outline(0.9).polyline({{l + 3.5, hem - 2.2}, {l + 3, hem + 3}}).polyline({{r - 3.5, hem - 2.2}, {r - 3, hem + 3}});
            a.fill(0x3C3A46).outline(0.8).roundRect(l + 1.8, hem + 2.4, 2.4, 3, 0.9).roundRect(r - 4.2, hem + 2.4, 2.4, 3, 0.9);
            break;
        case JacketKind::Varsity:
            // Snaps, a rib hem with two stripes, and a felt letter on the chest.
            a.fill(Palette::WHITE).outline(0.9);
            for (int i = 0; i < 4; ++i) a.circle(1.2, -26 + i * 6.5, 1.1);
            a.noFill().outline(0.7, Palette::INK, 0.5);
            for (double x = l + 1.5; x < r - 1; x += 2) a.polyline({{x, hem - 4}, {x, hem}});
            a.outline(1.0, Palette::WHITE).polyline({{l + 0.6, hem - 2.8}, {r - 0.6, hem - 2.8}});
            a.polyline({{l + 0.6, hem - 1.4}, {r - 0.6, hem - 1.4}});
            a.noFill().outline(3.2).polyline({{-13.5, -15}, {-13.5, -25}, {-10.4, -25}, {-9.2, -23.2}, {-10.4, -21}, {-13.5, -21}});
            a.outline(1.6, Palette::WHITE).polyline({{-13.5, -15}, {-13.5, -25}, {-10.4, -25}, {-9.2, -23.2}, {-10.4, -21}, {-13.5, -21}});
            break;
        case JacketKind::Satin:
            // A sheen on each front and a button where the collar ends.
            a.noFill().outline(1.0).path(satinCollar(top, f.waist)[0].svgPath()).path(satinCollar(top, f.waist)[1].svgPath());
            a.outline(1.4, Palette::WHITE, 0.55).polyline({{-14.5, -22}, {-13.8, -15}, {-12.5, -9}});
            a.polyline({{9.5, -22}, {10.4, -15}, {10, -9}});
            K::buttonRow(a, edgeL - 1.4, f.waist + 3.5, f.waist + 3.5, 1);
            break;
        case JacketKind::Festival:
            // Little flowers embroidered along the front bands and the hem.
            for (double y = -26; y < hem - 3.5; y += 5.2)
                for (const double x : {edgeL - 1.7, edgeR + 1.7}) {
                    a.fill(Palette::WHITE).outline(0.6);
                    for (int k = 0; k < 5; ++k) {
                        const double t = k * 2 * 3.14159 / 5;
                        a.circle(x + 1.1 * std::cos(t), y + 1.1 * std::sin(t), 0.8);
                    }
                    a.fill(0xF2B53A).noOutline().circle(x, y, 0.6);
                }
            break;
        case JacketKind::Collared: {
            // The collar's edge scalloped in lace, and pearl buttons down the front.
            for (const Outline& half : roundCollar(f)) {
                a.noFill().outline(1.0).path(half.svgPath());
                // Along its outer and lower edge, clear of the opening.
                const double inner = half.maxX() < 0 ? half.maxX() : half.minX();
                Point last{1e9, 1e9};
                for (const Point& p : half.points) {
                    if (p.y < COLLAR_LACE || std::abs(p.x - inner) < 1.2 || std::hypot(p.x - last.x, p.y - last.y) < 2.1) continue;
                    a.fill(0xFBF6EE).outline(0.6).circle(p.x, p.y + 0.3, 1.1);
                    a.fill(Palette::INK, 0.45).noOutline().circle(p.x, p.y + 0.3, 0.3);
                    last = p;
                }
            }
            a.fill(0xF7F2E6).outline(0.7);
            for (double y = top + 14; y < hem - 3; y += 5.5) a.circle(edgeL - 1.5, y, 1.05);
            break;
        }
        case JacketKind::Spooky:
            a.fill(Palette::INK).noOutline();
            for (int i = 0; i < 3; ++i) a.circle(1.2, -24 + i * 7, 1);
            break;
        case JacketKind::Fringe:
            // Suede fringe hanging from the hem.
            a.noFill().outline(0.9, Palette::INK, 0.8);
            for (double x = l + 1.2; x < r - 0.8; x += 1.6) {
                if (open && x > edgeL - 0.4 && x < edgeR + 0.4) continue;  // none across an open front
                const double y = K::lowestAt(f.body, x);
                a.polyline({{x, y - 0.8}, {x + 0.2, y + 4.2}});
            }
            break;
        case JacketKind::Watch: {
            // A watch chain looped from a button to the pocket.
            const Point from = f.onV(-1, 0.92), pocket{-10.5, -12.5};
            a.noFill().outline(1.6).polyline({from, {(from.x + pocket.x) / 2, -8}, pocket});
            a.outline(0.8, 0xE8C65A).polyline({from, {(from.x + pocket.x) / 2, -8}, pocket});
            a.fill(0xE8C65A).outline(0.8).circle(from.x, from.y, 1.1);
            break;
        }
        case JacketKind::Laced: {
            // Laces criss-crossing over the shirt from the V's bottom up.
            a.noFill().outline(0.9, 0x3C3A46);
            for (int i = 0; i + 1 < 5; ++i) {
                // From one side's eyelet down across to the other side's next one.
                const double t = 0.45 + 0.11 * i, side = i % 2 ? 1 : -1;
                a.polyline({f.onV(side, t), f.onV(-side, t + 0.11)});
                a.polyline({f.onV(-side, t), f.onV(side, t + 0.11)});
            }
            a.fill(Palette::WHITE).outline(0.7);
            for (int i = 0; i < 5; ++i)
                for (const double side : {-1.0, 1.0}) {
                    const Point p = f.onV(side, 0.45 + 0.11 * i);
                    a.circle(p.x - side * 0.8, p.y, 0.6);
                }
            break;
        }
        case JacketKind::Sherpa: {
            // Fleece along the opening: one fluffy cream edge.
            std::vector<Point> tufts;
            for (double t = 0.2; t <= 1.0; t += 0.055)
                for (const double side : {-1.0, 1.0}) {
                    const Point p = f.onV(side, t);
                    tufts.push_back({p.x - side * 1.2, p.y});
                }
            for (double x = l + 1.5; x < r - 1; x += 2.4) tufts.push_back({x, K::lowestAt(f.body, x) - 0.6});
            fleece(a, tufts, 2.3);
            break;
        }
        case JacketKind::Layered: {
            // The top layer's hem over the under one.
            std::vector<Point> hemLine;
            for (double x = l + 0.6; x <= r - 0.6; x += 1.5) hemLine.push_back({x, K::lowestAt(f.body, x)});
            a.noFill().outline(1.1);
            strokeThrough(a, hemLine);
            break;
        }
        case JacketKind::Utility:
            // Flap pockets clear of the V: two on the chest sides, two at the hips.
            for (const Flap& p : {Flap{-15, -24, 6}, Flap{7, -24, 6}, Flap{-15.5, -10, 7}, Flap{6.5, -10, 7}})
                flapPocket(a, p, true);
            break;
        case JacketKind::Snap:
            // Pointed western pockets with pearl snaps.
            for (const Flap& p : {Flap{-15, -23, 6.5}, Flap{7, -23, 6.5}}) {
                a.noFill().outline(1.0).path(p.shape().svgPath());
                a.fill(0xF4F1EA).outline(0.8).circle(p.x + p.w / 2, p.y + 2.2, 0.9);
            }
            break;
        case JacketKind::Fitted:
            // Lapels closed on two buttons, and darts that take the waist in.
            a.noFill().outline(1.0).polyline({{-9.5, top + 3}, {-11, -24}, {-8.6, -23.2}, {-0.5, -14}});
            a.polyline({{7.5, top + 3}, {9, -24}, {6.6, -23.2}, {-0.5, -14}}).polyline({{-0.5, -14}, {-0.5, hem - 1}});
            K::buttonRow(a, -2, -11, -3, 2);
            a.outline(0.9, Palette::INK, 0.75).polyline({{-10, -20}, {-9, f.waist + 1}, {-10, hem - 2}});
            a.polyline({{6.5, -20}, {5.5, f.waist + 1}, {6.5, hem - 2}});
            break;
        case JacketKind::Peak:
            // Lapels peaking up towards the shoulders, and two big buttons.
            a.noFill().outline(1.1).polyline({{-9.5, top + 3}, {-12, -25}, {-14.5, -28.5}, {-10, -22.5}, {edgeL, -11}});
            a.polyline({{7.5, top + 3}, {10, -25}, {12.5, -28.5}, {8, -22.5}, {edgeR, -11}});
            a.fill(0x3C3A46).outline(1.0).circle(edgeL - 1.8, -8, 1.6).circle(edgeL - 1.8, -2, 1.6);
            break;
        case JacketKind::Safari:
            for (const Flap& p : scoutPockets(hem)) flapPocket(a, p, true);
            if (K::span(f.body, f.waist + 1, l, r)) {
                a.noFill().outline(1.0).polyline({{l + 0.8, f.waist - 0.6}, {r - 0.8, f.waist - 0.6}});
                a.polyline({{l + 0.8, f.waist + 2.6}, {r - 0.8, f.waist + 2.6}});
                a.fill(0xE8C65A).outline(0.9).rect(-3.2, f.waist - 1.2, 4.4, 4.4);
            }
            break;
        case JacketKind::Pleats: {
            // Pleats from a seam at the waist down to the hem.
            if (!K::span(f.body, f.waist + 1, l, r)) break;
            a.noFill().outline(1.0).polyline({{l + 0.8, f.waist + 1}, {edgeL, f.waist + 1}}).polyline({{edgeR, f.waist + 1}, {r - 0.8, f.waist + 1}});
            a.outline(0.9, Palette::INK, 0.75);
            for (double x = l + 2.6; x < r - 1.5; x += 2.6) {
                if (x > edgeL - 0.8 && x < edgeR + 0.8) continue;
                a.polyline({{x, f.waist + 1}, {x + (x < 0 ? -0.4 : 0.4), K::lowestAt(f.body, x) - 0.6}});
            }
            break;
        }
        case JacketKind::Hearts:
            for (const Point& p : {Point{-9, -21}, Point{-9.5, -10}, Point{5.5, -16}, Point{5.5, -4.5}})
                K::emblem(a, 1, p.x, p.y, 5, 0xE8577A);
            break;
        case JacketKind::Cable:
            // Two cables down each front, twisted like braids.
            a.noFill().outline(0.9, Palette::INK, 0.7);
            for (const double x : {-12.5, -8.2, 5.2, 9.5})
                for (double y = -27; y < hem - 3; y += 3.2) {
                    a.polyline({{x - 1.3, y}, {x + 1.3, y + 1.6}, {x - 1.3, y + 3.2}});
                    a.polyline({{x + 1.3, y}, {x + 0.3, y + 0.6}}).polyline({{x - 0.3, y + 2.6}, {x + 1.3, y + 3.2}});
                }
            break;
        case JacketKind::Studs:
            a.fill(0xD8DDE3).outline(0.7);
            for (double t = 0.15; t <= 1.0; t += 0.17)
                for (const double side : {-1.0, 1.0}) {
                    const Point p = f.onV(side, t);
                    a.circle(p.x - side * 2, p.y, 0.9);
                }
            for (const double x : {-18.5, -16.0, -13.5, 9.5, 12.0, 14.5}) a.circle(x, -36.5, 0.9);
            break;
        case JacketKind::Pea:
            // The fronts lap across to the far side, fastened by two rows of gold buttons.
            a.noFill().outline(1.1).polyline({{6, top + 4}, {6, hem - 1}});
            for (const double x : {-7.5, 2.5}) {
                a.fill(0xE8C65A).outline(0.9);
                for (int i = 0; i < 3; ++i) a.circle(x, -24 + i * 7, 1.3);
            }
            break;
        case JacketKind::Boxy:
            // Bellows pockets at the hips and a drawstring at the waist.
            a.noFill().outline(1.0).roundRect(-16, hem - 13, 9.5, 10, 1).roundRect(4.5, hem - 13, 9.5, 10, 1);
            a.polyline({{-16, hem - 10}, {-6.5, hem - 10}}).polyline({{4.5, hem - 10}, {14, hem - 10}});
            if (K::span(f.body, f.waist + 2, l, r)) {
                a.outline(0.9, Palette::INK, 0.7).polyline({{l + 0.8, f.waist + 2}, {edgeL, f.waist + 2}});
                if (open) a.polyline({{edgeR, f.waist + 2}, {r - 0.8, f.waist + 2}});
                a.outline(0.9).polyline({{edgeL - 1.5, f.waist + 2}, {edgeL - 2, f.waist + 8}});
                a.fill(0x3C3A46).outline(0.8).roundRect(edgeL - 3.2, f.waist + 7.4, 2.4, 3, 0.9);
            }
            break;
        case JacketKind::Badges: {
            // Round pin badges in bright colours.
            static constexpr std::uint32_t PINS[] = {0xF2B53A, 0x4FB0E8, 0x7CC46A, 0xF4F1EA};
            const Point at[] = {{-12, -22}, {-8.5, -16.5}, {5.5, -21}, {-12.5, -11}};
            for (int i = 0; i < 4; ++i) {
                a.fill(PINS[i]).outline(0.9).circle(at[i].x, at[i].y, 2.1);
                a.fill(Palette::INK, 0.6).noOutline().circle(at[i].x, at[i].y, 0.7);
            }
            break;
        }
        case JacketKind::Toggles:
            // Wooden toggles on cord loops down the front.
            for (int i = 0; i < 3; ++i) {
                const double y = -24 + i * 8;
                a.noFill().outline(0.9).polyline({{-4.5, y}, {-1.2, y}}).polyline({{2.5, y - 0.8}, {0.6, y}});
                a.fill(0xC89A5A).outline(0.9).roundRect(-2.2, y - 3.2, 2.4, 6.4, 1.2);
            }
            a.noFill().outline(1.0).polyline({{-0.5, -28}, {-0.5, hem - 1}});
            break;
        case JacketKind::Office:
            // Lapels closed on one button, a breast welt and flap pockets.
            a.noFill().outline(1.0).polyline({{-9.5, top + 3}, {-11.5, -24}, {-8.6, -23.2}, {-1, -10}});
            a.polyline({{7.5, top + 3}, {9.5, -24}, {6.6, -23.2}, {-1, -10}});
            a.polyline({{-1, -10}, {-1, hem - 1}});
            K::buttonRow(a, -2.6, -8, 1, 2);
            a.noFill().outline(1.0).roundRect(-14, -21, 7, 1.8, 0.6);
            a.polyline({{-16, hem - 12}, {-7, hem - 12}}).polyline({{4.5, hem - 12}, {13.5, hem - 12}});
            break;
        case JacketKind::Nordic: {
            // A cream band across the chest knitted with peaks in the ink colour.
            const double y0 = -24, y1 = -17;
            if (K::span(f.body, (y0 + y1) / 2, l, r)) {
                a.fill(0xF4F1EA).outline(0.9).path(K::slice(f.body, y0, y1).svgPath());
                a.noFill().outline(1.0, 0x3C3A46);
                for (double x = l + 1; x < r - 2; x += 3.2) a.polyline({{x, y1 - 1.2}, {x + 1.6, y0 + 1.2}, {x + 3.2, y1 - 1.2}});
            }
            break;
        }
        case JacketKind::Royal:
            // Gold piping either side of the zip and a crown on the chest.
            a.noFill().outline(1.0, 0xE8C65A).polyline({{-2.2, -30}, {-2.2, hem - 1.5}}).polyline({{1.2, -30}, {1.2, hem - 1.5}});
            a.fill(0xE8C65A).outline(0.9).path(
                K::poly({{-14, -18}, {-14.6, -24}, {-12.6, -21.4}, {-11, -25}, {-9.4, -21.4}, {-7.4, -24}, {-8, -18}}).svgPath());
            break;
        case JacketKind::Sheen:
            a.noFill().outline(1.4, Palette::WHITE, 0.55).polyline({{-14.5, -22}, {-13.8, -15}, {-12.5, -9}});
            a.polyline({{9.5, -22}, {10.4, -15}, {10, -9}});
            break;
        default: break;
    }
}

}  // namespace art::symbols::clothing_body
