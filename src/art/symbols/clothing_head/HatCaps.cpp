// Caps and visors: a crown of panels with a bill to the face side.

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head::hats {

namespace {

Points curvedSeam(Point top, Point bottom, double bulge) {
    const Point mid = top + (bottom - top) * 0.5 + Point{bulge, 0};
    return curve({top, mid, bottom});
}

// The kinds of cap, each its own silhouette at a glance: the round ball cap,
// the tall flat-billed snapback, the cap worn back to front, the trucker's
// foam front and mesh back, the low cycling cap with its short flipped bill,
// the flat five-panel camp cap, the fleece cap with ear flaps, and the big
// puffed chunky cap.
enum class Style { Ball, Snapback, Backwards, Trucker, Cycling, Camp, Fleece, Chunky };

// What sets one cap apart from the others of its kind.
struct CapCut {
    Style style = Style::Ball;
    int panels = 0;  // 0 plain, 1 two-tone front, 3 piped seams (the trucker's mesh back is its style)
    int trim = 0;    // 0 front badge, 1 contrasting bill edge, 2 band round the crown
    int bill = 0;    // ball caps: 0 long curve, 1 short curve
    bool spikes = false;   // a punk's metal spikes
    int spikeRow = 0;      // 0 a row of small spikes over the top, 1 three tall ones and studs on the rim
    bool sparkle = false;  // the glints of a disco or firework cap
    bool sticker = false;  // the round sticker left on a flat bill
};

Style styleOf(Hat& h, Look look) {
    if (h.has({"trucker", "trail", "mesh"})) return Style::Trucker;
    if (h.has({"rider"})) return Style::Cycling;
    if (h.has({"fleece"})) return Style::Fleece;
    if (h.has({"chunky"})) return Style::Chunky;
    if (h.has({"surfer", "camp", "five"})) return Style::Camp;
    if (look == Look::Snapback) return Style::Snapback;
    if (h.has({"urban", "punk", "backward"})) return Style::Backwards;
    return Style::Ball;
}

CapCut capCut(Hat& h, Look look) {
    CapCut c;
    c.style = styleOf(h, look);
    const int panels = h.choose(3);
    c.panels = h.has({"two_tone", "two-tone", "color_block"}) ? 1 : panels == 2 ? 3 : panels;
    c.trim = h.choose(3, h.has({"captain"}) ? 1 : h.has({"athletic"}) ? 0 : -1);  // an athletic cap wears its team shield
    c.bill = h.choose(2);
    c.spikes = h.has({"punk"});
    c.sparkle = h.has({"disco", "firework"});
    c.sticker = c.style == Style::Snapback && (h.choose(2) == 0 || h.has({"dapper", "office"}));
    if (c.spikes) c.spikeRow = static_cast<int>(h.seed % 2);
    return c;
}

// A pointed metal spike standing on the crown, leaning out from its centre.
void spike(ShapeArt& a, Point base, Point centre, double size) {
    const double dx = base.x - centre.x, dy = base.y - centre.y, len = std::max(1e-6, std::hypot(dx, dy));
    const Point out{dx / len, dy / len}, side{-out.y, out.x};
    const Point tip = base + out * (size * 1.9);
    a.fill(0xC9CCD6).outline(1.0).path(K::polygon({base + side * size, tip, base - side * size}));
    a.fill(Palette::WHITE, 0.6).noOutline().path(K::polygon({base + side * (size * 0.6), tip, base + side * (size * 0.1)}));
}

// A four-pointed glint.
void glint(ShapeArt& a, Point c, double r) {
    a.fill(Palette::WHITE).outline(0.7).path(K::polygon({c + Point{0, -r}, c + Point{r * 0.28, -r * 0.28}, c + Point{r, 0},
                                                         c + Point{r * 0.28, r * 0.28}, c + Point{0, r}, c + Point{-r * 0.28, r * 0.28},
                                                         c + Point{-r, 0}, c + Point{-r * 0.28, -r * 0.28}}));
}

}  // namespace

void drawCap(Hat& h, Look look) {
    const CapCut cut = capCut(h, look);
    const Style st = cut.style;
    const Point c = K::centre();

    // The crown: a round dome, taller and squarer in front for the
    // structured caps, low and close for the cycling cap, flat-topped for
    // the camp cap and puffed for the chunky one.
    // Velvet is plush: its crown is rounder and softer than a structured
    // cap's, and its seams sink into the nap.
    const bool velvet = h.texture == Surface::Velvet;
    Points crown = dome(velvet ? 3.2 : 2.2, -39.5, 4);
    switch (st) {
        case Style::Snapback: case Style::Trucker: crown = scaled(crown, {-14, -39.5}, velvet ? 1.03 : 1.02, velvet ? 1.1 : 1.2); break;
        case Style::Cycling: crown = dome(1.2, -41.5, 2); break;
        case Style::Camp:
            for (Point& p : crown)
                if (p.y < -52) p.y = -52 - (-52 - p.y) * 0.3 - 1.5;
            break;
        case Style::Fleece: crown = dome(3.4, -38.5, 4); break;
        case Style::Chunky: crown = scaled(dome(3.2, -38.5, 4), {-14, -38.5}, 1.06, 1.22); break;
        default: break;
    }
    const Point apex = topOf(crown, -13);
    const Point rimL = rimOf(crown, -36), rimR = rimOf(crown, 1), rimBack = rimOf(crown, 13);
    const Points seamA = curvedSeam(apex, rimL, -3), seamB = curvedSeam(apex, rimR, 2.5);
    const Points seamC = curvedSeam(apex, rimBack, 3.5);
    Points front = seamA;
    for (auto it = seamB.rbegin(); it != seamB.rend(); ++it) front.push_back(*it);
    const bool studded = h.has({"studded"});
    const bool backwards = st == Style::Backwards;

    // The strap opening of an adjustable cap: at the back, or over the
    // forehead when the cap is turned round.
    const double gapX = backwards ? -19 : 9;
    const Points gap = {rimOf(crown, gapX - 8) + Point{0, 0.5}, rimOf(crown, gapX - 7.5) + Point{0.5, -5},
                        rimOf(crown, gapX) + Point{0, -10}, rimOf(crown, gapX + 7.5) + Point{-0.5, -5}, rimOf(crown, gapX + 8) + Point{0, 0.5}};
    const bool strap = st == Style::Snapback || backwards;

    // The bill, by kind.
    Points bill;
    switch (st) {
        case Style::Snapback: bill = {{-38, -43.5}, {-69, -43.4}, {-70, -38.8}, {-38, -37.4}}; break;  // flat and wide
        case Style::Backwards: bill = K::smoothPoints({{14, -42}, {30, -44}, {40, -40}, {36, -35.5}, {22, -35.4}, {14, -37.5}}); break;
        case Style::Cycling: bill = K::smoothPoints({{-40, -44}, {-46, -48.5}, {-53, -49}, {-52, -45}, {-45, -40.5}, {-39, -40}}); break;
        case Style::Camp: bill = {{-38, -42.5}, {-57, -42}, {-58, -38}, {-38, -37.2}}; break;  // short and flat
        case Style::Chunky: bill = K::smoothPoints({{-38, -44}, {-60, -45.5}, {-73, -40}, {-69, -33}, {-50, -33}, {-38, -36}}); break;
        case Style::Fleece: bill = K::smoothPoints({{-38, -42.5}, {-52, -42.5}, {-60, -38.5}, {-57, -35}, {-46, -35}, {-38, -36.5}}); break;
        default:
            bill = cut.bill == 1 ? K::smoothPoints({{-38, -43}, {-52, -43.5}, {-62, -39.5}, {-58, -35}, {-46, -35}, {-38, -37}})
                                 : K::smoothPoints({{-38, -43}, {-58, -43.5}, {-70, -39}, {-67, -34.5}, {-50, -34.5}, {-38, -37}});
            break;
    }
    const bool flatBill = st == Style::Snapback || st == Style::Camp;

    // A fleece cap's ear flaps: over the far ear and at the near temple.
    const Points flapFar = K::smoothPoints({{12, -40}, {24, -39}, {27, -27}, {22, -14}, {16, -15}, {13, -27}});
    const Points flapNear = K::smoothPoints({{-47, -40}, {-38, -40}, {-39, -30}, {-43, -22}, {-48, -27}});

    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        if (st == Style::Fleece) {
            fill(a, t, flapFar);
            fill(a, t, flapNear);
            surface(a, t, Surface::Fleece, flapFar, 1.5);
        }
        fill(a, t, crown);
        // The shadow side at the back of the crown.
        Points back;
        for (const Point& p : crown)
            if (p.x > seamX(seamC, p.y) + 1) back.push_back(p);
        if (back.size() > 2) {
            back.insert(back.begin(), rimBack);
            shadow(a, t, back);
        }
        if (st == Style::Trucker) {
            // The trucker's mesh back behind the foam front panels.
            Points rear = crown;
            std::erase_if(rear, [&](Point p) { return p.x < seamX(seamB, p.y) + 1; });
            rear.insert(rear.begin(), rimR);
            rear.push_back(apex);
            a.fill(t.shade).noOutline().path(K::polygon(rear));
            surface(a, t, Surface::Mesh, rear, 1.2);
        } else {
            surface(a, t, h.texture, crown, 2.2);
        }
        const double seamWidth = velvet ? 0.7 : 1.0;
        seam(a, t, seamA, seamWidth);
        seam(a, t, seamB, seamWidth);
        if (st != Style::Trucker) seam(a, t, seamC, seamWidth);
        if (strap) {
            // The opening shows dark through the arch, the strap across it.
            a.fill(0x4A3A3E).outline(1.4).path(K::smooth(gap));
            ribbon(a, t, {gap.front() + Point{0.5, -2}, gap.back() + Point{-0.5, -2}}, 2.4, t.shade);
        }
        // The outline again over the shading.
        a.noFill().outline(LINE).path(K::polygon(crown));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (cut.panels == 1 || st == Style::Trucker) {
            fill(a, t, front);
            if (st == Style::Trucker) a.noFill().outline(INNER, t.deep).path(K::polyline({along(seamA, 0.15), along(seamB, 0.15)}));
        }
        if (st == Style::Cycling) {
            // The cycling cap's stripes running from the bill over the top.
            // Arcs inside the crown's top outline, concentric with it.
            Points top = crown;
            std::erase_if(top, [](Point p) { return p.y > -44 || p.x < -40 || p.x > 14; });
            std::sort(top.begin(), top.end(), [](Point p, Point q) { return p.x < q.x; });
            for (const double k : {0.86, 0.74, 0.62}) ribbon(a, t, scaled(top, {c.x, -38}, 1, k), 1.8);
        }
        fill(a, t, bill);
        if (flatBill) {
            stitches(a, t, {{-42, -41.6}, {st == Style::Camp ? -54.0 : -65.0, -41.2}});
            // The flat bill's thick edge seen from below.
            a.fill(t.shade).outline(1.2).path(K::polygon({bill[3], bill[2], bill[2] + Point{0, 1.6}, bill[3] + Point{0, 2.2}}));
        } else if (st != Style::Cycling) {
            const Point from = backwards ? Point{18, -39.5} : Point{-44, -39};
            const Point to = backwards ? Point{34, -38.5} : Point{st == Style::Fleece ? -54.0 : -62.0, -38.5};
            a.noFill().outline(INNER, t.deep).path(K::polyline({from, to}));
        }
        if (st == Style::Chunky) a.noFill().outline(INNER, t.deep).path(K::polyline({{-46, -41.5}, {-66, -40}}));
    });
    // The button on top.
    const bool buttonOwnColour = h.paint.tinted(4);
    const auto button = [&](ShapeArt& a, const Tone& t) {
        const double r = st == Style::Chunky ? 4.4 : 3.2;
        a.fill(t.base).outline(1.6).ellipse(apex.x, apex.y + 0.4, r, r * 0.56);
    };
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        if (cut.panels == 3) {
            // Eyelets on the panels and a contrasting rim binding.
            for (const Points* sm : {&seamA, &seamB, &seamC}) {
                const Point e = along(*sm, 0.42) + Point{sm == &seamA ? 4.5 : -4.5, 0};
                a.fill(t.base).outline(1.1).circle(e.x, e.y, 1.7);
                a.fill(Palette::INK).noOutline().circle(e.x, e.y, 0.7);
            }
            ribbon(a, t, {rimOf(crown, -42) + Point{0, -0.8}, rimOf(crown, 17) + Point{0, -0.8}}, 1.6);
        }
        if (st == Style::Chunky) {
            // A thick band round the crown above the rim.
            ribbon(a, t, {rimOf(crown, -42) + Point{0, -2.6}, rimOf(crown, -14) + Point{0, -3}, rimOf(crown, 18) + Point{0, -2.6}}, 3.6);
        } else if (st == Style::Trucker) {
            // The rope across the front above the bill.
            ribbon(a, t, {{-40, -44.5}, {-28, -45.6}, {-14, -45}, {-4, -43.6}}, 1.6);
        } else if (st == Style::Camp) {
            // The woven label on the front panel.
            const Point m = along(seamA, 0.5) + (along(seamB, 0.5) - along(seamA, 0.5)) * 0.5;
            fill(a, t, K::polygon({m + Point{-6, -3}, m + Point{6, -3.4}, m + Point{6, 2.6}, m + Point{-6, 3}}));
            a.noFill().outline(0.9, t.deep).path(K::polyline({m + Point{-4, 0.5}, m + Point{-2, -1}, m + Point{0, 0.5}, m + Point{2, -1}, m + Point{4, 0.5}}));
        } else if (st != Style::Cycling) {
            switch (cut.trim) {
                case 0: {
                    // A patch on the front panels (on the back of a cap worn backwards).
                    const Point at = backwards ? along(seamC, 0.5) + Point{4, 1}
                                               : along(seamA, 0.55) + (along(seamB, 0.55) - along(seamA, 0.55)) * 0.5 + Point{0, 1};
                    if (h.has({"athletic", "club", "pep"}))
                        fill(a, t, K::polygon({at + Point{-5, -4}, at + Point{5, -4}, at + Point{5, 1}, at + Point{0, 5}, at + Point{-5, 1}}));
                    else
                        a.fill(t.base).outline(1.6).circle(at.x, at.y, 5.4);
                    a.noFill().outline(0.9, t.deep).circle(at.x, at.y, 3.4);
                    break;
                }
                case 1:
                    // A contrasting edge on the bill (a captain's braid on a captain's cap).
                    if (h.has({"captain"})) {
                        ribbon(a, t, {{-40, -43}, {-26, -43.5}, {-8, -42.5}, {4, -40}}, 2.4);
                        a.noFill().outline(0.8, t.deep);
                        for (double x = -38; x < 3; x += 3) a.path(K::polyline({{x, -44.4}, {x + 1.6, -41.8}}));
                    } else if (flatBill) {
                        fill(a, t, K::polygon({bill[3], bill[2], bill[2] + Point{0, 1.6}, bill[3] + Point{0, 2.2}}));
                    } else if (backwards) {
                        ribbon(a, t, {{36, -36.5}, {32, -35.2}, {20, -35.2}}, 2);
                    } else {
                        ribbon(a, t, cut.bill == 1 || st == Style::Fleece ? Points{{-60, -38}, {-57, -35.5}, {-46, -35.6}}
                                                                         : Points{{-68, -37.5}, {-65, -35}, {-50, -35}},
                               2);
                    }
                    break;
                default: {
                    // A band round the crown above the rim.
                    const Points band = {rimOf(crown, -40) + Point{0, -3}, rimOf(crown, -14) + Point{0, -3.2}, rimOf(crown, 16) + Point{0, -3}};
                    ribbon(a, t, band, 2.6);
                    break;
                }
            }
        }
        if (st == Style::Fleece) {
            // The flaps' ties.
            ribbon(a, t, {{20, -15}, {19, -8}, {21, -3}}, 1.3);
        }
        if (!buttonOwnColour) button(a, t);
    });
    // A cap that offers a fourth colour wears it on its button.
    if (buttonOwnColour) h.paint.layer(4, button);
    // Velvet's nap catches the light in a broad soft band that follows the
    // crown's curve over the top, and along the bill's edge: the sheen is
    // what tells velvet from felt or cotton at a glance.
    Points sheen;
    if (velvet) {
        double left = 1e9, right = -1e9;
        for (const Point& p : crown) left = std::min(left, p.x), right = std::max(right, p.x);
        const Point rc{(left + right) / 2, -39.5};
        Points outer, inner;
        for (const Point& p : crown) {
            if (p.y > -44 || p.x > rc.x + (right - rc.x) * 0.45) continue;
            outer.push_back(rc + (p - rc) * 0.93);
            inner.push_back(rc + (p - rc) * 0.6);
        }
        std::sort(outer.begin(), outer.end(), [](Point p, Point q) { return p.x < q.x; });
        std::sort(inner.begin(), inner.end(), [](Point p, Point q) { return p.x > q.x; });
        if (outer.size() >= 2) {
            sheen = outer;
            // Tapered at both ends: the inner edge meets the outer one there.
            inner.front() = outer.back();
            inner.back() = outer.front();
            sheen.insert(sheen.end(), inner.begin(), inner.end());
        }
    }
    h.overlay([&](ShapeArt& a) {
        if (velvet) {
            if (sheen.size() >= 3) a.fill(Palette::WHITE, 0.55).noOutline().path(K::smooth(sheen, 0.8));
            a.fill(Palette::WHITE, 0.4).noOutline().path(K::polygon({bill[0] + Point{-3, 1.2}, bill[1] + Point{6, 1.0},
                                                                      bill[1] + Point{6, 2.2}, bill[0] + Point{-3, 2.4}}));
        } else {
            gloss(a, along(seamA, 0.35) + Point{-3, 1}, 4, 2, 0.45);
        }
        if (studded) {
            for (int i = 0; i < 6; ++i) stud(a, rimOf(crown, -30 + 8.5 * i) + Point{0, -2.2}, 1.3);
            for (int i = 0; i < 4; ++i) stud(a, {-44.0 - 6.5 * i, -40.6}, 1.1);
        }
        if (cut.spikes && cut.spikeRow == 0)
            for (const double x : {-34.0, -24.0, -13.0, -2.0, 8.0}) spike(a, topOf(crown, x) + Point{0, 1.2}, c, 2.2);
        if (cut.spikes && cut.spikeRow == 1) {
            // Three tall spikes in a crest, studs along the rim below.
            for (const double x : {-26.0, -13.0, 0.0}) spike(a, topOf(crown, x) + Point{0, 1.8}, c, 3.8);
            for (int i = 0; i < 7; ++i) stud(a, rimOf(crown, -34 + 7.5 * i) + Point{0, -2.4}, 1.2);
        }
        if (cut.sparkle) {
            for (const Point p : {along(seamA, 0.3) + Point{-4, 2}, along(seamB, 0.5) + Point{4, -2}, along(seamC, 0.45) + Point{5, 1},
                                  Point{-58, -40.5}})
                glint(a, p, 3.2);
        }
        if (cut.sticker) {
            // The gold size sticker left on a flat bill.
            a.fill(0xE8C65A).outline(0.9).ellipse(-57, -40.8, 3.6, 1.5);
            a.fill(Palette::WHITE, 0.6).noOutline().ellipse(-58, -41.2, 1.6, 0.5);
        }
    });
}

void drawVisor(Hat& h) {
    // A band round the head at the brow with a bill in front; the crown
    // stays open, the hair standing up out of it.
    const int bandKind = h.choose(3, h.has({"metallic"}) ? 2 : -1);  // 0 plain, 1 terry, 2 shiny
    const int billKind = h.choose(2);                                // 0 long, 1 wide and curved
    const Points band = curve({{-47, -43}, {-30, -39}, {-10, -38}, {8, -40}, {20.5, -44}}, 8);
    const double width = bandKind == 1 ? 7 : 5.5;
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        ribbon(a, t, band, width);
        if (bandKind == 1) {
            a.noFill().outline(0.9, t.deep);
            for (size_t i = 1; i + 1 < band.size(); ++i) a.path(K::polyline({band[i] + Point{0, -2.6}, band[i] + Point{0, 2.6}}));
        }
    });
    const Points billShape = billKind == 0 ? K::smoothPoints({{-36, -44.5}, {-58, -44.5}, {-72, -40.5}, {-68, -35.5}, {-50, -35.5}, {-36, -38}})
                                           : K::smoothPoints({{-33, -45}, {-54, -48}, {-74, -45}, {-76, -38}, {-60, -34}, {-38, -35.5}});
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, billShape);
        a.noFill().outline(INNER, t.deep).path(K::polyline({{-44, -40}, {-64, -39}}));
        if (h.texture == Surface::Woven || h.texture == Surface::Mesh) surface(a, t, h.texture, billShape, 1.5);
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        // A stripe along the band, or a logo tab on it at the side.
        if (h.has({"nautical", "skater"})) ribbon(a, t, band, 1.6);
        else fill(a, t, K::polygon({{-4, -42}, {5, -42.6}, {5, -36.4}, {-4, -35.8}}));
    });
    h.overlay([&](ShapeArt& a) {
        if (bandKind == 2) {
            gloss(a, {-56, -41.5}, 8, 1.6, 0.7);
            gloss(a, {-22, -39.5}, 5, 1.2, 0.7);
        }
    });
}

}  // namespace art::symbols::clothing_head::hats
