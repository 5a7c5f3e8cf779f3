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

// What sets one cap apart from the others.
struct CapCut {
    int crown;   // 0 round, 1 high structured front, 2 flat-topped five panel
    int panels;  // 0 plain, 1 two-tone front, 2 mesh back, 3 piped seams
    int trim;    // 0 front badge, 1 sandwich bill, 2 side stripe
    int bill;    // 0 long curve, 1 flat, 2 short curve
};

CapCut capCut(Hat& h, Look look) {
    CapCut c{};
    const bool ball = h.has({"ball cap"});
    const bool captain = h.has({"captain"});
    c.crown = h.choose(3, h.has({"trucker", "trail"}) ? 1 : -1);
    c.panels = h.choose(4, h.has({"trail", "lightweight", "mesh"}) ? 2 : h.has({"two_tone", "two-tone", "color_block"}) ? 1 : -1);
    c.trim = h.choose(3, captain ? 1 : h.has({"athletic"}) ? 2 : -1);
    c.bill = h.choose(3, look == Look::Snapback ? 1 : ball ? (c.crown == 1 ? 2 : 0) : -1);
    return c;
}

}  // namespace

void drawCap(Hat& h, Look look) {
    const CapCut cut = capCut(h, look);
    Points crown = dome(2.2, -39.5, 4);
    if (cut.crown == 1) crown = scaled(crown, {-14, -39.5}, 1.02, 1.14);
    if (cut.crown == 2)
        for (Point& p : crown)
            if (p.y < -53) p.y = -53 - (-53 - p.y) * 0.35 - 2.5;
    const Point apex = topOf(crown, -13);
    const Point rimL = rimOf(crown, -36), rimR = rimOf(crown, 1), rimBack = rimOf(crown, 13);
    const Points seamA = curvedSeam(apex, rimL, -3), seamB = curvedSeam(apex, rimR, 2.5);
    const Points seamC = curvedSeam(apex, rimBack, 3.5);
    Points front = seamA;
    for (auto it = seamB.rbegin(); it != seamB.rend(); ++it) front.push_back(*it);
    const bool chunky = h.has({"chunky"});
    const bool studded = h.has({"studded", "punk"});

    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, crown);
        // The shadow side at the back of the crown.
        Points back;
        for (const Point& p : crown)
            if (p.x > seamX(seamC, p.y) + 1) back.push_back(p);
        if (back.size() > 2) {
            back.insert(back.begin(), rimBack);
            shadow(a, t, back);
        }
        if (cut.panels == 2) {
            // A trucker's mesh back behind the front panels.
            Points rear = crown;
            std::erase_if(rear, [&](Point p) { return p.x < seamX(seamB, p.y) + 1; });
            rear.insert(rear.begin(), rimR);
            rear.push_back(apex);
            surface(a, t, Surface::Mesh, rear, 1.2);
        } else {
            surface(a, t, h.texture, crown, 2.2);
        }
        seam(a, t, seamA, 1.0);
        seam(a, t, seamB, 1.0);
        if (cut.panels != 2) seam(a, t, seamC, 1.0);
        // The outline again over the shading.
        a.noFill().outline(LINE).path(K::polygon(crown));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (cut.panels == 1 || cut.panels == 2) {
            Points panel = front;
            fill(a, t, panel);
            if (cut.panels == 2) a.noFill().outline(INNER, t.deep).path(K::polyline({along(seamA, 0.15), along(seamB, 0.15)}));
        }
        const double thick = chunky ? 1.6 : 0;
        switch (cut.bill) {
        case 1: {
            const Points top = {{-38, -43.5}, {-67, -43 - thick}, {-68, -38.5}, {-38, -37.5}};
            fill(a, t, top);
            stitches(a, t, {{-42, -41.8}, {-64, -41.2 - thick / 2}});
            break;
        }
        case 2:
            fill(a, t, K::smooth({{-38, -43}, {-52, -43.5 - thick}, {-62, -39.5}, {-58, -35}, {-46, -35}, {-38, -37}}));
            a.noFill().outline(INNER, t.deep).path(K::polyline({{-42, -39}, {-56, -38.5}}));
            break;
        default:
            fill(a, t, K::smooth({{-38, -43}, {-58, -43.5 - thick}, {-70, -39}, {-67, -34.5}, {-50, -34.5}, {-38, -37}}));
            a.noFill().outline(INNER, t.deep).path(K::polyline({{-44, -39}, {-64, -38.5}}));
            break;
        }
    });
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
        switch (cut.trim) {
        case 0: {
            // A patch on the front panels.
            const Point c = along(seamA, 0.55) + (along(seamB, 0.55) - along(seamA, 0.55)) * 0.5 + Point{0, 1};
            if (h.has({"athletic", "club", "pep"})) fill(a, t, K::polygon({c + Point{-5, -4}, c + Point{5, -4}, c + Point{5, 1}, c + Point{0, 5}, c + Point{-5, 1}}));
            else a.fill(t.base).outline(1.6).circle(c.x, c.y, 5.4);
            a.noFill().outline(0.9, t.deep).circle(c.x, c.y, 3.4);
            break;
        }
        case 1:
            // A contrasting edge on the bill (a captain's braid on a captain's cap).
            if (h.has({"captain"})) {
                ribbon(a, t, {{-40, -43}, {-26, -43.5}, {-8, -42.5}, {4, -40}}, 2.4);
                a.noFill().outline(0.8, t.deep);
                for (double x = -38; x < 3; x += 3) a.path(K::polyline({{x, -44.4}, {x + 1.6, -41.8}}));
            } else if (cut.bill == 1) {
                fill(a, t, K::polygon({{-38, -37.5}, {-68, -38.5}, {-67, -35.6}, {-38, -35.3}}));
            } else {
                ribbon(a, t, cut.bill == 2 ? Points{{-60, -38}, {-57, -35.5}, {-46, -35.6}} : Points{{-68, -37.5}, {-65, -35}, {-50, -35}}, 2);
            }
            break;
        default: {
            // A band round the crown above the rim.
            const Points band = {rimOf(crown, -40) + Point{0, -3}, rimOf(crown, -14) + Point{0, -3.2}, rimOf(crown, 16) + Point{0, -3}};
            ribbon(a, t, band, 2.6);
            break;
        }
        }
        // The button on top.
        const double r = chunky ? 4 : 3.2;
        a.fill(t.base).outline(1.6).ellipse(apex.x, apex.y + 0.4, r, r * 0.56);
    });
    h.overlay([&](ShapeArt& a) {
        gloss(a, along(seamA, 0.35) + Point{-3, 1}, 4, 2, 0.45);
        if (studded)
            for (int i = 0; i < 6; ++i) stud(a, rimOf(crown, -30 + 8.5 * i) + Point{0, -2.2}, 1.3);
    });
}

void drawVisor(Hat& h) {
    // A band round the head with a bill; the crown stays open.
    const int bandKind = h.choose(3, h.has({"metallic"}) ? 2 : -1);  // 0 plain, 1 terry, 2 shiny
    const int billKind = h.choose(2);                                // 0 long, 1 wide and curved
    const Points band = arc(190, 352, 2.5, 6);
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        ribbon(a, t, band, bandKind == 1 ? 7 : 5);
        if (bandKind == 1) {
            a.noFill().outline(0.9, t.deep);
            for (size_t i = 1; i + 1 < band.size(); ++i) a.path(K::polyline({band[i] + Point{0, -2.5}, band[i] + Point{0, 2.5}}));
        }
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (billKind == 0) fill(a, t, K::smooth({{-38, -44}, {-58, -44}, {-72, -40}, {-68, -35}, {-50, -35}, {-38, -37}}));
        else fill(a, t, K::smooth({{-34, -44}, {-54, -47}, {-74, -44}, {-76, -37}, {-60, -33}, {-40, -34}}));
        a.noFill().outline(INNER, t.deep).path(K::polyline({{-44, -39.5}, {-64, -38.5}}));
        if (h.texture == Surface::Woven || h.texture == Surface::Mesh)
            surface(a, t, h.texture, K::smoothPoints({{-38, -44}, {-58, -44}, {-72, -40}, {-68, -35}, {-50, -35}, {-38, -37}}), 1.5);
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        // A logo tab on the band at the side, or a stripe along it.
        if (h.has({"nautical", "skater"})) ribbon(a, t, arc(200, 340, 2.5, 7), 1.6);
        else fill(a, t, K::polygon({K::around(206, 2) + Point{-1, -4}, K::around(222, 2.5) + Point{1, -4}, K::around(222, 2.5) + Point{1, 3}, K::around(206, 2) + Point{-1, 3}}));
    });
    h.overlay([&](ShapeArt& a) {
        if (bandKind == 2) {
            gloss(a, {-56, -41}, 8, 1.6, 0.7);
            gloss(a, K::around(230, 2.5), 5, 1.2, 0.7);
        }
    });
}

}  // namespace art::symbols::clothing_head::hats
