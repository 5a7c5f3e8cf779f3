#include "art/symbols/clothing_head/HatArt.h"

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;
using Look = HatArt::Look;
using Tone = HeadKit::Tone;
constexpr double LINE = 2.2;
constexpr double PI = std::numbers::pi;

// The words of the art name without its "tintclothes_" prefix.
std::string artWords(const HeadwearRow& row) {
    std::string b = row.base;
    if (b.rfind("tintclothes_", 0) == 0) b = b.substr(12);
    return K::lower(b);
}

void fillShape(ShapeArt& a, const Tone& t, const std::string& path, bool evenOdd = false) {
    a.evenOdd(evenOdd).fill(t.base).outline(LINE).path(path).evenOdd(false);
}

// An open band drawn as an outlined ribbon: ink first, a little wider, then the colour.
void ribbon(ShapeArt& a, const Tone& t, const Points& pts, double width) {
    a.noFill().outline(width + 2 * LINE, Palette::INK).path(K::polyline(pts));
    a.outline(width, t.base).path(K::polyline(pts));
}

Points arcPoints(double from, double to, double extra, double step = 5) {
    Points p;
    for (double d = from; d <= to + 0.01; d += step) p.push_back(K::around(d, extra));
    return p;
}

Points ellipsePoints(Point c, double rx, double ry, double rot = 0, int n = 40) {
    Points p;
    const double r = rot * PI / 180;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * i / n;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        p.push_back({c.x + x * std::cos(r) - y * std::sin(r), c.y + x * std::sin(r) + y * std::cos(r)});
    }
    return p;
}

// A pattern over a crown, in the shade of its own colour: stripes, dots or
// checks, kept inside the head's outline grown by `grow` so none of it
// strays past the crown's edge.
void pattern(ShapeArt& a, const Tone& t, int kind, double top, double bottom, double left, double right, double grow = 1) {
    if (kind == 0) return;
    const Point c = K::centre();
    const auto inside = [&](Point p) {
        const double dx = (p.x - c.x) / (K::radiusX() + grow), dy = (p.y - c.y) / (K::radiusY() + grow);
        return dx * dx + dy * dy < 0.9 && p.y < bottom && p.y > top;
    };
    a.noFill().outline(1.3, t.deep);
    if (kind == 1) {
        for (double x = left + 6; x < right - 2; x += 8) {
            const Point p{x, bottom - 1}, q{x + 4, top + 3};
            if (inside(p) && inside(q)) a.path(K::polyline({p, q}));
        }
    } else if (kind == 2) {
        a.fill(t.deep).noOutline();
        for (double y = top + 5; y < bottom - 2; y += 7)
            for (double x = left + 5 + std::fmod(y, 2) * 3; x < right - 3; x += 8)
                if (inside({x, y})) a.circle(x, y, 1.3);
    } else {
        for (double y = top + 6; y < bottom - 1; y += 6) {
            double x0 = left + 3, x1 = right - 3;
            while (x0 < x1 && !inside({x0, y})) x0 += 1;
            while (x1 > x0 && !inside({x1, y})) x1 -= 1;
            if (x1 - x0 > 4) a.path(K::polyline({{x0, y}, {x1, y}}));
        }
    }
}

// The crown of a rounded hat: the head's outline grown and cut at the rim.
Points dome(double extra, double rimY, double tilt = 0) { return K::craniumAbovePoints(extra, rimY, tilt); }

struct HatContext {
    const HeadwearRow& row;
    SymbolBuilder& s;
    K::Painter paint;
    std::uint32_t seed;
    int patternKind;
    std::string words;
};

void capBill(ShapeArt& a, const Tone& t, bool flat) {
    if (flat) fillShape(a, t, K::polygon({{-40, -42.5}, {-69, -41.5}, {-70, -37}, {-40, -36.5}}));
    else fillShape(a, t, K::smooth({{-38, -43}, {-58, -43}, {-69, -39}, {-66, -35}, {-50, -35}, {-38, -37}}));
    a.noFill().outline(1.2, t.deep).path(K::polyline({{-44, -39}, {-64, -38.5}}));
}

void drawCap(HatContext& c, Look look) {
    const Points crown = dome(2.2, -39.5, 4);
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::polygon(crown));
        pattern(a, t, c.patternKind, -58, -41, -44, 16);
        a.noFill().outline(1.2, t.deep).path(K::polyline({{-16, -58}, {-24, -50}, {-30, -41}}))
            .path(K::polyline({{-10, -58.5}, {2, -50}, {8, -41}}));
        if (look == Look::Snapback) a.path(K::polyline({{12, -44}, {18, -40}}));
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        capBill(a, t, look == Look::Snapback);
        if (look == Look::Snapback) a.fill(t.shade).outline(1.4).roundRect(10, -44, 8, 4, 1.5);
    });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        const Point top = K::around(275, 2.2);
        a.fill(t.base).outline(1.6).ellipse(top.x, top.y + 0.5, 3.2, 1.8);
    });
}

void drawVisor(HatContext& c) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) { ribbon(a, t, arcPoints(196, 352, 2.5, 6), 5); });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) { capBill(a, t, false); });
}

void drawBeanie(HatContext& c) {
    const bool pom = K::has(c.words, {"toque", "festival", "pom"}) || K::unit(c.seed, 11) < 0.35;
    const bool slouch = K::has(c.words, {"oversize", "slouch"});
    Points crown = dome(3.2, -35);
    if (slouch)
        for (Point& p : crown)
            if (p.x > -6 && p.y < -40) p = p + Point{6, -4};
    const Points cuff = K::below(dome(4.2, -33), -42);
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::smooth(crown, 1.0));
        // Knit rows: little chevrons over the crown.
        a.noFill().outline(1.1, t.deep);
        for (double y = -46; y > -60; y -= 5)
            for (double x = -40; x < 14; x += 6) {
                const Point q = K::around(270, 0);
                if (std::hypot((x - q.x) / 36, (y - K::centre().y) / 34) > 0.98) continue;
                a.path(K::polyline({{x, y - 1.5}, {x + 1.8, y}, {x + 3.6, y - 1.5}}));
            }
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::polygon(cuff));
        a.noFill().outline(1.2, t.deep);
        for (double x = -46; x < 20; x += 4) a.path(K::polyline({{x, -41}, {x, -35}}));
    });
    if (pom)
        c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            const Point p = slouch ? K::around(320, 12) : K::around(276, 8);
            Points fluff;
            for (int i = 0; i < 16; ++i) {
                const double ang = 2 * PI * i / 16;
                const double r = i % 2 ? 7.5 : 6;
                fluff.push_back({p.x + r * std::cos(ang), p.y + r * std::sin(ang)});
            }
            fillShape(a, t, K::polygon(fluff));
        });
}

void drawHardHat(HatContext& c, Look look) {
    const bool bike = look == Look::BikeHelmet;
    const bool generic = look == Look::Helmet;
    Points shell = dome(bike ? 3.5 : 3, generic ? -31 : -37, generic ? -6 : 0);
    if (bike) shell.push_back({26, -40});
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, bike ? K::smooth(shell, 1) : K::polygon(shell));
        a.fill(Palette::WHITE, 0.55).noOutline().ellipse(-28, -54, 7, 3);
        if (bike) {
            a.fill(Palette::INK).noOutline();
            for (int i = 0; i < 3; ++i) a.roundRect(-34 + 14 * i, -56 + 2 * std::abs(i - 1), 9, 3, 1.5);
        }
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (look == Look::HardHat) {
            fillShape(a, t, K::smooth({{-58, -38}, {-30, -40}, {0, -40}, {26, -37}, {26, -33}, {0, -35}, {-30, -35}, {-58, -34}}));
            ribbon(a, t, arcPoints(215, 330, 3.5, 6), 4);
        } else if (bike) {
            fillShape(a, t, K::smooth({{-48, -40}, {-58, -40}, {-56, -35}, {-44, -36}}));
        } else {
            ribbon(a, t, arcPoints(205, 345, 3, 6), 4);
        }
    });
    if (bike || generic)
        c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
            // The chin strap down past the ear.
            const Points strap = {{10, -34}, {11, -18}, {4, -2}, {-8, 7}};
            a.noFill().outline(2.2 + 2 * 1.2, Palette::INK).path(K::polyline(strap));
            a.outline(2.2, t.base).path(K::polyline(strap));
        });
}

// A brimmed hat: the brim first, then the crown over its back half, then the band.
void drawBrimmed(HatContext& c, Look look) {
    const double wob = K::unit(c.seed, 12);
    Points brim, crown;
    double bandTop = -47, bandBottom = -41;
    switch (look) {
    case Look::Cowboy:
        brim = K::smoothPoints({{-74, -54}, {-62, -44}, {-40, -38}, {-14, -36}, {14, -38}, {34, -44}, {44, -54}, {30, -48},
                                {10, -44}, {-14, -43}, {-40, -44}, {-62, -48}});
        crown = K::smoothPoints({{-44, -42}, {-44, -62}, {-34, -72}, {-20, -68}, {-14, -74}, {-8, -68}, {6, -72}, {14, -62}, {16, -42}});
        break;
    case Look::Fedora:
        brim = ellipsePoints({-14, -40}, 42 + 4 * wob, 7, -3);
        crown = K::smoothPoints({{-43, -41}, {-40, -62}, {-26, -68}, {-14, -63}, {-2, -68}, {12, -62}, {15, -41}});
        break;
    case Look::Boater:
        brim = ellipsePoints({-14, -40}, 44, 6.5);
        crown = {{-42, -41}, {-42, -62}, {14, -62}, {14, -41}};
        bandTop = -50;
        break;
    case Look::SunHat:
        brim = ellipsePoints({-14, -40}, 56 + 4 * wob, 12);
        for (size_t i = 0; i < brim.size(); ++i) brim[i].y += 1.8 * std::sin(i * 0.9);
        crown = K::smoothPoints({{-42, -40}, {-40, -60}, {-14, -68}, {12, -60}, {14, -40}});
        break;
    case Look::Bucket:
        brim = K::smoothPoints({{-58, -30}, {-46, -42}, {18, -42}, {30, -30}, {-14, -27}});
        crown = K::smoothPoints({{-45, -41}, {-38, -64}, {-14, -67}, {10, -64}, {17, -41}});
        bandTop = -45;
        break;
    case Look::Sombrero:
        brim = ellipsePoints({-14, -42}, 72, 13);
        crown = K::smoothPoints({{-38, -42}, {-30, -74}, {-14, -84}, {2, -74}, {10, -42}});
        bandTop = -50, bandBottom = -43;
        break;
    case Look::TopHat:
        brim = ellipsePoints({-14, -40}, 34, 5);
        crown = {{-40, -41}, {-38, -90}, {10, -90}, {12, -41}};
        bandTop = -50;
        break;
    case Look::Bowler:
        brim = ellipsePoints({-14, -40}, 36, 5);
        crown = K::smoothPoints({{-43, -41}, {-42, -58}, {-14, -70}, {14, -58}, {15, -41}});
        break;
    case Look::Pith:
        brim = ellipsePoints({-14, -38}, 48, 9);
        crown = K::smoothPoints({{-44, -39}, {-40, -58}, {-14, -71}, {12, -58}, {16, -39}});
        break;
    default:
        brim = ellipsePoints({-14, -40}, 40, 7);
        crown = K::smoothPoints({{-43, -41}, {-40, -60}, {-14, -66}, {12, -60}, {15, -41}});
        break;
    }
    // Hats of one cut still differ: the crown's height and the brim's reach.
    const double hk = 0.86 + 0.28 * K::unit(c.seed, 21), wk = 0.9 + 0.2 * K::unit(c.seed, 22);
    for (Point& p : crown) p.y = -41 + (p.y + 41) * hk;
    for (Point& p : brim) p.x = -14 + (p.x + 14) * wk;
    bandTop = -41 + (bandTop + 41) * hk;
    const bool straw = K::has(c.words, {"woven", "straw", "panama", "boater", "sombrero", "pilot"});
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::polygon(brim));
        if (look == Look::Cowboy) a.noFill().outline(1.2, t.deep).path(K::polyline({{-60, -45}, {-14, -40}, {30, -45}}));
        fillShape(a, t, K::polygon(crown));
        if (straw) {
            a.noFill().outline(1, t.deep);
            for (double y = -60; y < -44; y += 4) a.path(K::polyline({{-38, y}, {10, y}}));
        } else {
            pattern(a, t, c.patternKind == 1 ? 3 : 0, -62, -48, -40, 12, 12);
        }
        if (look == Look::Fedora || look == Look::Cowboy)
            a.noFill().outline(1.3, t.deep).path(K::polyline({{-14, -64}, {-16, -54}}));
        a.fill(Palette::WHITE, 0.5).noOutline().ellipse(-30, -58, 5, 2.5);
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        Points band = K::above(K::below(crown, bandTop), bandBottom);
        if (band.size() > 2) fillShape(a, t, K::polygon(band));
        if (look == Look::Sombrero) {
            a.noFill().outline(1.6, t.deep);
            Points zig;
            for (int i = 0; i <= 20; ++i) zig.push_back({-76 + 6.4 * i, -34.0 + (i % 2 ? 3 : 0) + 0.012 * std::pow(-14 - (-76 + 6.4 * i), 2) * -0.3});
            a.path(K::polyline(zig));
        }
    });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        if (K::has(c.words, {"feather"})) {
            fillShape(a, t, K::smooth({{8, -46}, {16, -66}, {22, -78}, {20, -62}, {12, -46}}));
        } else if (K::has(c.words, {"floral", "sunshine", "sweetheart", "flower", "bloom"})) {
            for (int i = 0; i < 3; ++i) {
                const Point f{4.0 + 6 * i, -46.0 + (i % 2) * 2};
                a.fill(t.base).outline(1.4).circle(f.x, f.y, 3.4);
                a.fill(Palette::SUN).outline(1).circle(f.x, f.y, 1.2);
            }
        } else if (look == Look::Sombrero) {
            for (int i = 0; i < 5; ++i) a.fill(t.base).outline(1.2).circle(-70 + 28.0 * i, -42 + (i == 2 ? 10 : 6), 2.4);
        } else {
            a.fill(t.base).outline(1.4).roundRect(6, bandTop + 0.5, 5, bandBottom - bandTop - 1, 1);
        }
    });
}

void drawShako(HatContext& c) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::polygon({{-42, -40}, {-40, -82}, {12, -82}, {14, -40}}));
        a.fill(t.shade).outline(LINE).ellipse(-14, -82, 26, 4);
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        capBill(a, t, false);
        fillShape(a, t, K::polygon({{-42, -46}, {14, -46}, {14, -41}, {-42, -41}}));
    });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::smooth({{-16, -84}, {-22, -96}, {-14, -106}, {-6, -96}, {-12, -84}}));
        a.fill(t.base).outline(1.4).circle(-30, -62, 4);
    });
}

void drawBeret(HatContext& c) {
    const double tilt = -6 - 6 * K::unit(c.seed, 13);
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::smooth(ellipsePoints({-10, -58}, 40, 13, tilt, 16), 1));
        a.noFill().outline(1.2, t.deep).path(K::polyline({{-44, -52}, {-10, -47}, {26, -56}}));
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        ribbon(a, t, {{-46, -50}, {-20, -45}, {8, -46}, {22, -52}}, 3);
    });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) { a.fill(t.base).outline(1.6).roundRect(-12, -76, 4, 6, 1.5); });
}

void drawHeadband(HatContext& c, Look look) {
    const bool sweat = look == Look::Sweatband;
    const Points band = sweat ? Points{{-51, -37}, {-36, -41}, {-14, -42}, {6, -40}, {21, -35}} : arcPoints(200, 338, 5.5, 6);
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        ribbon(a, t, band, sweat ? 7 : 5);
        if (sweat) {
            a.noFill().outline(1, t.deep);
            for (double x = -46; x < 18; x += 5) a.path(K::polyline({{x, -42.5 + std::abs(x + 14) * 0.06}, {x, -37 + std::abs(x + 14) * 0.07}}));
        }
    });
    if (sweat && K::unit(c.seed, 14) < 0.6)
        c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            a.noFill().outline(1.8, t.base).path(K::polyline({{-49, -39}, {-36, -42.5}, {-14, -43.5}, {6, -41.5}, {20, -37}}));
        });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        if (sweat) return;
        const Point top = K::around(232, 7);
        if (K::has(c.words, {"cupid", "valentine", "sweetheart"})) {
            fillShape(a, t, "M-32 -64 C-36 -70 -44 -66 -40 -60 L-32 -52 L-24 -60 C-20 -66 -28 -70 -32 -64 Z");
        } else if (K::has(c.words, {"jazz", "feather"})) {
            fillShape(a, t, K::smooth({top, top + Point{-4, -14}, top + Point{2, -22}, top + Point{4, -10}}));
        } else if (K::unit(c.seed, 15) < 0.5) {
            // A knot bow at the side.
            const Point k = K::around(330, 6);
            fillShape(a, t, K::polygon({k, k + Point{6, -6}, k + Point{7, 3}}));
            fillShape(a, t, K::polygon({k, k + Point{-3, -8}, k + Point{-6, 0}}));
            a.fill(t.base).outline(1.4).circle(k.x, k.y, 2);
        }
    });
}

void drawClip(HatContext& c, Look look) {
    const Point p = K::around(300, 8);
    const double big = K::has(c.words, {"premium", "royal", "velvet"}) ? 1.35 : 1.0;
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        if (look == Look::Bow) {
            const double r = 9 * big;
            fillShape(a, t, K::smooth({p, p + Point{-r, -r * 0.8}, p + Point{-r * 1.2, r * 0.3}, p + Point{-2, 2}}, 1));
            fillShape(a, t, K::smooth({p, p + Point{r, -r * 0.9}, p + Point{r * 1.2, r * 0.2}, p + Point{2, 2}}, 1));
        } else if (look == Look::Barrette) {
            a.fill(t.base).outline(LINE).path(K::smooth(ellipsePoints(p, 13 * big, 3.6, -35, 12)));
        } else if (K::unit(c.seed, 16) < 0.5) {
            for (int i = 0; i < 5; ++i) {
                const double ang = 2 * PI * i / 5;
                a.fill(t.base).outline(1.6).circle(p.x + 5 * std::cos(ang), p.y + 5 * std::sin(ang), 4.2 * big);
            }
        } else {
            a.fill(t.base).outline(LINE).path(K::polygon({p + Point{-9, 2}, p + Point{6, -8}, p + Point{9, -4}, p + Point{-6, 6}}));
        }
    });
    // The second colour: a bow's knot and tails (a decal may cover the knot),
    // a barrette's studs, a flower's heart or a stripe along a clip.
    const bool flower = look != Look::Bow && look != Look::Barrette && K::unit(c.seed, 16) < 0.5;
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (look == Look::Bow) {
            const double r = 9 * big;
            fillShape(a, t, K::polygon({p + Point{-2, 2}, p + Point{-6, r}, p + Point{-2, r * 0.9}, p + Point{1, 3}}));
            fillShape(a, t, K::polygon({p + Point{2, 2}, p + Point{7, r}, p + Point{3, r}, p + Point{0, 3}}));
            a.fill(t.base).outline(1.8).roundRect(p.x - 3, p.y - 3, 6, 6, 2);
        } else if (look == Look::Barrette) {
            for (int i = -1; i <= 1; ++i) a.fill(t.base).outline(1.2).circle(p.x + 7 * i * 0.82, p.y - 7 * i * 0.57, 1.8);
        } else if (flower) {
            a.fill(t.base).outline(1.4).circle(p.x, p.y, 3.4);
        } else {
            a.fill(t.base).outline(1.2).path(K::polygon({p + Point{-7, 1.5}, p + Point{5, -6.5}, p + Point{6.5, -4.5}, p + Point{-5.5, 3.5}}));
        }
    });
}

void drawWrap(HatContext& c, Look look) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        if (look == Look::Turban) {
            fillShape(a, t, K::smooth({{-48, -34}, {-50, -56}, {-34, -74}, {-10, -78}, {14, -68}, {22, -48}, {20, -34}, {-14, -38}}));
            a.noFill().outline(1.3, t.deep)
                .path(K::polyline({{-46, -40}, {-20, -66}, {8, -70}}))
                .path(K::polyline({{-44, -50}, {-24, -44}, {0, -60}, {16, -56}}))
                .path(K::polyline({{-30, -40}, {-4, -52}, {18, -42}}));
        } else {
            fillShape(a, t, K::polygon(dome(2.8, -38, -4)));
            pattern(a, t, look == Look::Bandana ? 2 : c.patternKind, -58, -40, -44, 16);
        }
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (look == Look::HeadWrap) {
            const Point k{-30, -56};
            fillShape(a, t, K::smooth({k, k + Point{-10, -10}, k + Point{-2, -14}, k + Point{2, -4}}, 1));
            fillShape(a, t, K::smooth({k, k + Point{8, -12}, k + Point{12, -4}, k + Point{2, 0}}, 1));
        } else if (look == Look::Bandana && !c.row.includesBack) {
            // The knot sits at the back when there is no back piece for it.
            const Point k{19, -34};
            fillShape(a, t, K::polygon({k, k + Point{8, 6}, k + Point{3, 12}}));
            a.fill(t.base).outline(1.6).circle(k.x, k.y, 3);
        } else {
            ribbon(a, t, {{-50, -37}, {-14, -41}, {20, -36}}, 3);
        }
    });
    if (look == Look::Turban)
        c.paint.layer(3, [&](ShapeArt& a, const Tone& t) { a.fill(t.base).outline(1.6).circle(-40, -52, 3.6); });
}

void drawCrown(HatContext& c, Look look) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        switch (look) {
        case Look::Halo:
            a.noFill().outline(4 + 2 * LINE, Palette::INK).ellipse(-14, -76, 22, 6);
            a.outline(4, t.base).ellipse(-14, -76, 22, 6);
            break;
        case Look::Tiara:
            // Worn behind the head: it stands high enough to show over the hair.
            // The band reaches down behind the hair, so the peak rises from it.
            fillShape(a, t, K::smooth({{-40, -50}, {-38, -62}, {-28, -68}, {-16, -80}, {-2, -68}, {8, -62}, {10, -50}}, 1));
            a.noFill().outline(1.3, t.deep).path(K::polyline({{-36, -62}, {-16, -70}, {6, -62}}));
            break;
        case Look::PartyHat:
            fillShape(a, t, K::polygon({{-34, -54}, {-14, -96}, {4, -54}}));
            a.noFill().outline(3, t.deep).path(K::polyline({{-27, -68}, {-2, -66}})).path(K::polyline({{-21, -82}, {-8, -81}}));
            break;
        default: {
            const double big = K::has(c.words, {"oversize"}) ? 1.3 : 1.0;
            Points pts = {{-38, -54}, {-38, -70 * big}, {-28, -62}, {-20, -78 * big}, {-12, -64}, {-4, -78 * big}, {4, -62}, {12, -70 * big}, {12, -54}};
            fillShape(a, t, K::polygon(pts));
            a.noFill().outline(1.3, t.deep).path(K::polyline({{-38, -59}, {12, -59}}));
        }
        }
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (look == Look::Halo) return;
        if (look == Look::PartyHat) {
            a.fill(t.base).outline(1.8).circle(-14, -97, 4.5);
            return;
        }
        const double y = look == Look::Tiara ? -71 : -62;
        a.fill(t.base).outline(1.4).circle(-13, y, 2.6);
        if (look != Look::Tiara) a.circle(-29, y + 1, 2).circle(3, y + 1, 2);
    });
}

// The face opening of hoods: leaves the eyes and mouth clear.
Points faceHole(double grow) { return ellipsePoints({-19, -12}, 22 + grow, 21 + grow * 1.2, 0, 32); }

Points hoodOuter() {
    return K::smoothPoints({K::around(180, 4), K::around(210, 4.5), K::around(250, 5), K::around(290, 5), K::around(330, 5),
                            K::around(0, 5), K::around(30, 4), {20, 14}, {0, 18}, {-20, 16}, {-40, 8}, {-50, -8}});
}

void drawHood(HatContext& c, bool partial) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        Points outer = hoodOuter();
        const Points hole = faceHole(partial ? 3 : 0);
        std::string path = K::polygon(outer) + " " + K::polygon(hole);
        fillShape(a, t, path, true);
        a.noFill().outline(1.3, t.deep).path(K::polyline({{8, -50}, {14, -20}, {12, 10}}));
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // The rim round the opening.
        a.noFill().outline(3 + 2 * 1.4, Palette::INK).path(K::polygon(faceHole(partial ? 4.5 : 1.5)));
        a.outline(3, t.base).path(K::polygon(faceHole(partial ? 4.5 : 1.5)));
    });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        if (K::has(c.words, {"punk", "athletic"})) {
            // Ears or spikes on top.
            const Point e1 = K::around(235, 4), e2 = K::around(300, 4);
            fillShape(a, t, K::polygon({e1 + Point{-6, 2}, e1 + Point{-2, -12}, e1 + Point{6, 0}}));
            fillShape(a, t, K::polygon({e2 + Point{-6, 0}, e2 + Point{2, -12}, e2 + Point{6, 2}}));
        } else {
            a.fill(t.base).outline(1.4).circle(-2, 16, 2.5).circle(-12, 19, 2.5);
        }
    });
    if (partial) {
        // A little of the fringe peeks out of a loose hood.
        c.s.shape("haircolor").fill(Palette::TINT_BASE).outline(LINE)
            .path(K::smooth({{-38, -33}, {-30, -38}, {-14, -39}, {0, -34}, {-8, -30}, {-18, -33}, {-28, -29}}));
    }
}

void drawCowlFront(HatContext& c) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        const Points cover = K::craniumAbovePoints(3, -15, -4);
        const Point l = K::leftEye(), r = K::rightEye();
        const std::string holes = K::polygon(ellipsePoints(l, 7, 5.5, -8, 20)) + " " + K::polygon(ellipsePoints(r, 6, 5.5, 8, 20));
        fillShape(a, t, K::polygon(cover) + " " + holes, true);
        // Pointed ears make it a cowl rather than a cap.
        const Point e1 = K::around(240, 3), e2 = K::around(300, 3);
        fillShape(a, t, K::polygon({e1 + Point{-5, 3}, e1 + Point{-1, -13}, e1 + Point{5, 1}}));
        fillShape(a, t, K::polygon({e2 + Point{-5, 1}, e2 + Point{1, -13}, e2 + Point{5, 3}}));
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        a.noFill().outline(2 + 2 * 1.2, Palette::INK).path(K::polyline({{-48, -16}, {-26, -12}, {-2, -14}, {14, -18}}));
        a.outline(2, t.base).path(K::polyline({{-48, -16}, {-26, -12}, {-2, -14}, {14, -18}}));
    });
}

void drawFaceMask(HatContext& c) {
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        const Points face = rig::BodyTemplate::offset(rig::BodyTemplate::face(), 1.5).points;
        const Point l = K::leftEye(), r = K::rightEye(), m = K::mouth();
        const std::string holes = K::polygon(ellipsePoints(l, 6.5, 5, -10, 20)) + " " + K::polygon(ellipsePoints(r, 6, 5, 10, 20)) +
                                  " " + K::polygon(ellipsePoints(m, 9, 5, 0, 20));
        fillShape(a, t, K::polygon(face) + " " + holes, true);
    });
    c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // Painted brows and a nose ridge.
        a.noFill().outline(2.6, t.base).path(K::polyline({{-38, -31}, {-28, -34}, {-20, -31}})).path(K::polyline({{-12, -31}, {-6, -34}, {2, -31}}));
        a.outline(2, t.deep).path(K::polyline({{-17, -22}, {-19, -10}, {-14, -8}}));
    });
    c.paint.layer(3, [&](ShapeArt& a, const Tone& t) { a.fill(t.base).outline(1.4).circle(-16, -38, 3).circle(-40, -22, 2).circle(6, -22, 2); });
}

void drawHatBack(HatContext& c, Look look) {
    switch (look) {
    case Look::Hood:
    case Look::PartialHood:
        c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fillShape(a, t, K::smooth({{-30, 6}, {4, 4}, {24, -10}, {34, 10}, {30, 30}, {-4, 34}, {-34, 26}}));
        });
        break;
    case Look::Cowl:
        c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fillShape(a, t, K::smooth({K::around(285, 3), K::around(320, 3), K::around(355, 3), K::around(25, 3), {16, 4}, {2, 8},
                                       {-2, -4}, {2, -22}, {-4, -44}}));
        });
        break;
    case Look::Bandana:
    case Look::HeadWrap:
    case Look::Turban:
        c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            const Point k{20, -36};
            fillShape(a, t, K::polygon({k, k + Point{10, 10}, k + Point{4, 16}}));
            fillShape(a, t, K::polygon({k, k + Point{4, 14}, k + Point{-2, 18}}));
            a.fill(t.base).outline(1.6).circle(k.x, k.y, 3.4);
        });
        break;
    case Look::Beanie:
        c.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // The turned-up cuff's back edge, seen past the head.
            fillShape(a, t, K::polygon(K::below(dome(5, -32), -42)));
        });
        break;
    default:
        // Helmets: the shell's back rim behind the head, with a strap.
        c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fillShape(a, t, K::smooth({K::around(300, 3), K::around(340, 3.5), K::around(8, 3.5), {16, -26}, {8, -34}, {0, -46}}));
        });
        c.paint.layer(2, [&](ShapeArt& a, const Tone& t) { ribbon(a, t, {{10, -32}, {18, -28}, {22, -20}}, 2.4); });
        break;
    }
}

void drawNeck(HatContext& c) {
    const Points neck = rig::BodyTemplate::offset(rig::BodyTemplate::neck(), 1.6).points;
    c.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fillShape(a, t, K::polygon(neck));
        a.noFill().outline(1.2, t.deep);
        const double top = rig::BodyTemplate::neck().minY();
        for (double y = top + 4; y < -1; y += 4) a.path(K::polyline({{-7, y}, {7, y}}));
    });
}

}  // namespace

HatArt::Look HatArt::lookOf(const HeadwearRow& row) {
    const std::string w = artWords(row);
    const std::string t = K::lower(row.title);
    const auto inArt = [&](std::initializer_list<std::string_view> words) { return K::has(w, words); };
    const auto inTitle = [&](std::initializer_list<std::string_view> words) { return K::has(t, words); };
    const auto byTitle = [&](Look fallback) -> Look {
        if (inTitle({"sombrero"})) return Look::Sombrero;
        if (inTitle({"cowboy"})) return Look::Cowboy;
        if (inTitle({"fedora", "panama"})) return Look::Fedora;
        if (inTitle({"boater"})) return Look::Boater;
        if (inTitle({"bucket"})) return Look::Bucket;
        if (inTitle({"sun hat"})) return Look::SunHat;
        if (inTitle({"topper"})) return Look::TopHat;
        if (inTitle({"beret"})) return Look::Beret;
        if (inTitle({"visor"})) return Look::Visor;
        if (inTitle({"snapback"})) return Look::Snapback;
        if (inTitle({"beanie", "toque", "knit"})) return Look::Beanie;
        if (inTitle({"hard hat"})) return Look::HardHat;
        if (inTitle({"bike helmet"})) return Look::BikeHelmet;
        if (inTitle({"helmet"})) return Look::Helmet;
        if (inTitle({"turban"})) return Look::Turban;
        if (inTitle({"bandana"})) return Look::Bandana;
        if (inTitle({"head wrap"})) return Look::HeadWrap;
        if (inTitle({"sweatband"})) return Look::Sweatband;
        if (inTitle({"headband"})) return Look::Headband;
        if (inTitle({"barrette"})) return Look::Barrette;
        if (inTitle({"bow"})) return Look::Bow;
        if (inTitle({"clip"})) return Look::HairClip;
        if (inTitle({"tiara"})) return Look::Tiara;
        if (inTitle({"halo"})) return Look::Halo;
        if (inTitle({"party hat"})) return Look::PartyHat;
        if (inTitle({"crown"})) return Look::Crown;
        if (inTitle({"cap"})) return Look::Cap;
        return fallback;
    };
    if (row.cowl) return Look::Cowl;
    if (row.fullMaskAllowGlasses) return Look::FaceMask;
    if (row.fullMask) return Look::Hood;
    if (row.partialMask) return Look::PartialHood;
    if (inArt({"sombrero"})) return Look::Sombrero;
    if (inArt({"beanie"})) return Look::Beanie;
    if (inArt({"cap_"})) return byTitle(Look::Cap) == Look::Snapback ? Look::Snapback : Look::Cap;
    if (inArt({"helmet"})) {
        const Look l = byTitle(Look::Helmet);
        return l == Look::HardHat || l == Look::BikeHelmet ? l : Look::Helmet;
    }
    if (inArt({"brimhat"})) {
        const Look l = byTitle(Look::Fedora);
        switch (l) {
        case Look::Cowboy: case Look::Fedora: case Look::Boater: case Look::Bucket: case Look::SunHat: return l;
        default: return Look::Fedora;
        }
    }
    if (inArt({"headband"})) return byTitle(Look::Headband) == Look::Sweatband ? Look::Sweatband : Look::Headband;
    if (inArt({"bow_"})) {
        const Look l = byTitle(Look::Bow);
        return l == Look::Barrette || l == Look::HairClip ? l : Look::Bow;
    }
    if (inArt({"headwrap"})) {
        const Look l = byTitle(Look::HeadWrap);
        return l == Look::Turban || l == Look::Bandana ? l : Look::HeadWrap;
    }
    if (inArt({"crown"})) {
        const Look l = byTitle(Look::Crown);
        return l == Look::Tiara || l == Look::Halo || l == Look::PartyHat ? l : Look::Crown;
    }
    const Look l = byTitle(Look::Bowler);
    if (l != Look::Bowler) return l;
    // Plain "hats": the title's mood picks the shape.
    if (inTitle({"explorer"})) return Look::Pith;
    if (inTitle({"parade"})) return Look::Shako;
    if (inTitle({"floral", "sweetheart", "midsummer"})) return Look::SunHat;
    if (inTitle({"jazz", "classic"})) return Look::Fedora;
    if (inTitle({"firework", "athletic"})) return Look::Cap;
    if (inTitle({"lightweight"})) return Look::Bucket;
    return K::unit(K::hash(row.base), 17) < 0.5 ? Look::Bowler : Look::Boater;
}

Point HatArt::decalAnchor(Look look, double* size) {
    *size = 9;
    switch (look) {
    case Look::Fedora: case Look::Cowboy: case Look::Boater: case Look::SunHat: case Look::Bucket: case Look::Bowler:
    case Look::Pith: return {-26, -54};
    case Look::Sombrero: *size = 8; return {-16, -62};
    case Look::TopHat: return {-20, -66};
    case Look::Headband: case Look::Sweatband: case Look::Visor: *size = 6; return {-32, -42};
    case Look::Bow: case Look::HairClip: case Look::Barrette: *size = 5; return K::around(300, 8);
    case Look::Crown: case Look::Tiara: case Look::Halo: case Look::PartyHat: return {-14, -64};
    default: return {-24, -50};
    }
}

void HatArt::draw(const HeadwearRow& row, SymbolBuilder& s) {
    const Look look = lookOf(row);
    const std::uint32_t seed = K::hash(row.base);
    HatContext c{row, s, K::Painter(s, row), seed, K::pick(seed, 20, 4), artWords(row) + " " + K::lower(row.title)};
    // Trim for a tinted slot the cut itself has no region for: a stitched
    // line near the piece's middle.
    const auto trim = [&](ShapeArt& a, const Tone& t, int slot) {
        Points line = row.piece == "_neck"   ? Points{{-6, -12.0 + 3 * slot}, {6, -12.0 + 3 * slot}}
                      : row.piece == "_back" ? Points{{14, -34.0 + 4 * slot}, {21, -32.0 + 4 * slot}}
                                             : Points{{-34, -47.0 - 3 * slot}, {-20, -49.0 - 3 * slot}};
        if (look == Look::Bow || look == Look::HairClip || look == Look::Barrette) {
            // A band across the piece's wing, clear of its middle.
            const Point p = K::around(300, 8) + Point{-9.0 + 3.5 * (slot - 3), -2};
            line = {p, p + Point{4.5, -1.5}};
            return ribbon(a, t, line, 2.4);
        }
        ribbon(a, t, line, 1.6);
    };
    if (row.piece == "_neck") {
        drawNeck(c);
        return c.paint.finish(1, trim);
    }
    if (row.piece == "_back") {
        drawHatBack(c, look);
        return c.paint.finish(1, trim);
    }
    if (row.includesHair) {
        // The hat shows hair of its own (the wearer's own is hidden under it).
        s.shape("haircolor").fill(Palette::TINT_BASE).outline(LINE)
            .path(K::smooth({{-48, -40}, {-40, -48}, {8, -50}, {20, -40}, {20, -20}, {12, -26}, {6, -38}, {-20, -42}, {-44, -34}}));
    }
    switch (look) {
    case Look::Cap: case Look::Snapback: drawCap(c, look); break;
    case Look::Visor: drawVisor(c); break;
    case Look::Beanie: drawBeanie(c); break;
    case Look::HardHat: case Look::BikeHelmet: case Look::Helmet: drawHardHat(c, look); break;
    case Look::Shako: drawShako(c); break;
    case Look::Beret: drawBeret(c); break;
    case Look::Headband: case Look::Sweatband: drawHeadband(c, look); break;
    case Look::Bow: case Look::HairClip: case Look::Barrette: drawClip(c, look); break;
    case Look::Turban: case Look::Bandana: case Look::HeadWrap: drawWrap(c, look); break;
    case Look::Crown: case Look::Tiara: case Look::Halo: case Look::PartyHat: drawCrown(c, look); break;
    case Look::Hood: drawHood(c, false); break;
    case Look::PartialHood: drawHood(c, true); break;
    case Look::Cowl: drawCowlFront(c); break;
    case Look::FaceMask: drawFaceMask(c); break;
    default: drawBrimmed(c, look); break;
    }
    c.paint.finish(1, trim);
}

}  // namespace art::symbols::clothing_head
