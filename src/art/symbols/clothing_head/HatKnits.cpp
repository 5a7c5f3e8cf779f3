// Knitted hats: beanies, toques and knit caps.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head::hats {

namespace {

constexpr double PI = std::numbers::pi;

}  // namespace

// The hat's words settle a choice when they name one; otherwise the next of the sibling's choices
// is taken, so a named choice leaves the counter for those after it. The order cuff, top, knit
// therefore affects the result, and since choosing changes the hat's state the cut should be taken
// once per Hat.
BeanieCut beanieCut(Hat& h) {
    BeanieCut c;
    const bool knitCap = h.has({"knit cap"});
    c.cuff = h.choose(3, knitCap ? 2 : -1);
    // The first match wins: words with both "festival" and "slouch" give 1, the pompom.
    c.top = h.choose(4, h.has({"toque", "festival", "pom"}) ? 1 : h.has({"oversize", "slouch"}) ? 2 : -1);
    c.knit = h.choose(4, h.has({"braided", "cable"}) ? 2 : h.texture == Surface::Pinstripe || h.texture == Surface::Stripes ? 3 : -1);
    c.flaps = h.has({"explorer", "trapper", "prairie"});
    return c;
}

void drawBeanie(Hat& h) {
    const BeanieCut cut = beanieCut(h);
    const double cuffTop = cut.cuff == 1 ? -45 : cut.cuff == 0 ? -41.5 : -38;
    Points crown = dome(3.2, -35);
    if (cut.top == 2) {
        // A slouch: the loose knit stands up off the head and sags out
        // behind it in a bag, eased in from the cuff.
        for (Point& p : crown) {
            // Both weights run from 0 to 1: `up` between y -38 and -52, `back` between x -12 and
            // 18. A point at (18, -52) moves by (22, 4), one at (18, -45) by (11, 0.25), and the
            // rim stays put, so the cuff still fits.
            const double up = std::clamp((-38 - p.y) / 14, 0.0, 1.0), back = std::clamp((p.x + 12) / 30, 0.0, 1.0);
            p = p + Point{22 * back * up, -3 * up + 7 * back * up * up};
        }
    }
    // An oversized beanie is roomier all over.
    if (h.has({"oversize"})) crown = scaled(crown, {-14, -35}, 1.08, 1.22);
    // Points above -46 rise by up to 45% of their distance from it, fading out 34 units either
    // side of x -14. At (-14, -60) the lift is 6.3.
    if (cut.top == 3)
        for (Point& p : crown)
            if (p.y < -46) p.y -= 0.45 * (-46 - p.y) * (1 - std::abs(p.x + 14) / 34);
    // Grown by 4.4 against the crown's 3.2, so the fold stands out over the knit it covers.
    const Points cuff = K::below(dome(4.4, -33), cuffTop);
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::smooth(crown, 1.0));
        Points right = crown;
        // What remains is closed by a straight chord, which makes the shaded side; fewer than
        // three points would give no area.
        std::erase_if(right, [](Point p) { return p.x < 6; });
        if (right.size() > 2) shadow(a, t, right);
        const Points knitArea = K::above(crown, cuffTop - 0.5);
        switch (cut.knit) {
        case 0: surface(a, t, Surface::Knit, knitArea, 1.8); break;
        case 1: surface(a, t, Surface::Corduroy, knitArea, 1.5); break;
        case 2:
            // Two cables up the front.
            for (double x : {-30.0, -8.0}) {
                a.noFill().outline(1.2, t.deep);
                // Crossed strokes climb in steps of 4 and stop before the next one would poke out
                // of the crown.
                for (double y = cuffTop - 3; y > -58; y -= 4) {
                    if (!K::inside(crown, {x, y - 4})) break;
                    a.path(K::polyline({{x - 3, y}, {x + 3, y - 3.5}})).path(K::polyline({{x + 3, y}, {x - 3, y - 3.5}}));
                }
                a.path(K::polyline({{x - 4.5, cuffTop - 1}, {x - 4.5, -56}})).path(K::polyline({{x + 4.5, cuffTop - 1}, {x + 4.5, -56}}));
            }
            break;
        default: break;
        }
        // The outline is drawn again because the shadow and knit were painted over its inner half.
        a.noFill().outline(LINE).path(K::smooth(crown, 1.0));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (cut.cuff == 2) {
            // A knit cap: no fold, a ribbed edge.
            const Points edge = K::below(dome(3.6, -33.5), -38);
            fill(a, t, edge);
            a.noFill().outline(0.9, t.deep);
            for (double x = -46; x < 21; x += 2.6) a.path(K::polyline({{x, -37.5}, {x, -34}}));
        } else {
            fill(a, t, cuff);
            a.noFill().outline(1.1, t.deep);
            for (double x = -46; x < 21; x += 3.6) a.path(K::polyline({{x, cuffTop + 1}, {x, -34.5}}));
        }
        if (cut.flaps) {
            // Ear flaps with their ties.
            fill(a, t, K::smooth({{10, -36}, {24, -36}, {25, -22}, {18, -12}, {11, -20}}, 1.0));
            a.noFill().outline(1.6, t.deep).path(K::polyline({{18, -13}, {17, -2}, {19, 6}}));
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        // Kept inside the callback, since the painter runs it on a probe first and each run must
        // start from false.
        bool drew = false;
        if (cut.knit == 3) {
            // Stripes round the crown.
            for (double y : {cuffTop - 5.5, cuffTop - 12.5}) {
                const Points stripe = K::above(K::below(crown, y - 2.4), y + 2.4);
                if (stripe.size() > 2) fill(a, t, stripe), drew = true;
            }
        }
        if (cut.top == 1 || (cut.top == 3 && h.has({"tassel"}))) {
            const Point p = K::around(276, 9);
            Points fluff;
            const int n = 18;
            const double big = h.has({"chunky", "oversize", "festival"}) ? 1.3 : 1.0;
            for (int i = 0; i < n; ++i) {
                const double ang = 2 * PI * i / n;
                const double r = (i % 2 ? 7.5 : 6) * big;
                fluff.push_back({p.x + r * std::cos(ang), p.y - 2 + r * std::sin(ang)});
            }
            fill(a, t, fluff);
            a.noFill().outline(0.9, t.deep).path(K::polyline({p + Point{-3, -3}, p + Point{-1, 0}})).path(K::polyline({p + Point{2, -5}, p + Point{3, -1}}));
            drew = true;
        } else if (cut.top == 2) {
            // The slouch's tip falls back with a little pompom.
            a.fill(t.base).outline(1.6).circle(22, -54, 4.5);
            drew = true;
        } else if (cut.top == 3) {
            // A fisherman's knit: a short ribbed cone with a nub.
            const Point p = K::around(272, 12);
            a.fill(t.base).outline(1.6).ellipse(p.x, p.y + 1.5, 3.6, 2.6);
            drew = true;
        }
        // When nothing else was drawn the label is, so slot 3 has a layer whatever the cut. On a
        // wide fold its middle is at (-45 - 34) / 2 - 2.5 = -42.
        if (!drew || cut.cuff != 2) {
            // A woven label on the cuff.
            const double y = cut.cuff == 2 ? -38 : (cuffTop - 34) / 2 - 2.5;
            fill(a, t, K::polygon({{-36, y - 2.5}, {-26, y - 2.8}, {-26, y + 2.8}, {-36, y + 2.5}}));
        }
    });
}

}  // namespace art::symbols::clothing_head::hats
