// What covers the whole head: hoods round the face, superhero cowls with
// their necks, a full face mask; and the back pieces every hat with one
// shows behind or inside the head.

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_head::hats {

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t FUR = 0xF3E6D0;

// The hood's opening round the face, grown from the face's own outline.
Points opening(double grow) { return rig::BodyTemplate::offset(rig::BodyTemplate::face(), grow).points; }

// The hood round the head, falling to the shoulders at the back.
Points hoodOuter(double lift) {
    Points p = {{-46, 8}, {-53, -12}};
    for (double d = 195; d <= 345; d += 15) p.push_back(K::around(d, 6 + (d > 230 && d < 320 ? lift : 0)));
    for (const Point& q : Points{{27, -8}, {27, 10}, {16, 17}, {-8, 17}, {-30, 14}}) p.push_back(q);
    return K::smoothPoints(p, 1.0);
}

}  // namespace

HoodCut hoodCut(Hat& h) {
    HoodCut c{};
    if (h.has({"camper", "parka"})) c.kind = 1;
    else if (h.has({"vintage", "pixie"})) c.kind = 4;
    else if (h.has({"punk"})) c.kind = 2 + h.choose(2);
    else c.kind = 0;
    return c;
}

void drawHood(Hat& h, bool partial) {
    const HoodCut cut = hoodCut(h);
    const double grow = partial ? 4 : 1.5;
    Points outer = hoodOuter(partial ? 0 : 1);
    if (cut.kind == 4) {
        // A pointed hood leaning back, ending in a tassel.
        for (Point& p : outer)
            if (p.y < -44 && p.x > -30) p = p + Point{10 * (p.x + 30) / 50, -10 * (p.x + 30) / 50};
    }
    Points hole = opening(grow);
    if (partial)
        for (Point& p : hole)
            if (p.y < -30) p.y -= 5;  // pushed back off the brow
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::polygon(outer) + K::polygon(hole), true);
        Points back = outer;
        std::erase_if(back, [](Point p) { return p.x < 10; });
        if (back.size() > 2) shadow(a, t, back);
        a.evenOdd(true).noFill().outline(LINE).path(K::polygon(outer)).evenOdd(false);
        // The seam down the middle of the hood.
        seam(a, t, {{-4, -58}, {10, -46}, {18, -24}, {20, 12}}, 1.3);
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (cut.kind == 1) {
            // A fur trim round the opening.
            Points fur;
            const Points rim = opening(grow + 2.5);
            for (size_t i = 0; i < rim.size(); ++i) {
                const Point c = K::centre() + Point{-5, 12};
                const Point d = rim[i] - c;
                const double len = std::hypot(d.x, d.y);
                fur.push_back(rim[i] + d * ((i % 2 ? 2 : 0.8) / len));
            }
            const Tone furTone = h.paint.tinted(2) ? t : K::toneOf(FUR);
            a.evenOdd(true).fill(furTone.base).outline(1.3).path(K::smooth(fur, 0.6) + K::polygon(opening(grow))).evenOdd(false);
            a.noFill().outline(0.9, furTone.deep);
            for (size_t i = 0; i < rim.size(); i += 2) {
                const Point c = K::centre() + Point{-5, 12};
                const Point d = rim[i] - c;
                a.path(K::polyline({rim[i] - d * (1.2 / std::hypot(d.x, d.y)), rim[i] + d * (1.0 / std::hypot(d.x, d.y))}));
            }
        } else {
            // The rim round the opening.
            a.noFill().outline(3.6 + 2 * 1.4, Palette::INK).path(K::polygon(opening(grow + 1.6)));
            a.outline(3.6, t.base).path(K::polygon(opening(grow + 1.6)));
        }
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        switch (cut.kind) {
        case 2:
            // Spikes along the top seam.
            for (int i = 0; i < 5; ++i) {
                const Point p = K::around(228 + 22.0 * i, 5.5);
                const Point out = (p - K::centre()) * (1.0 / std::hypot(p.x - K::centre().x, p.y - K::centre().y));
                const Point side{-out.y, out.x};
                fill(a, t, K::polygon({p + side * 4, p + out * 10, p - side * 4}));
            }
            break;
        case 3:
            // Round ears on top.
            for (double d : {232.0, 300.0}) {
                const Point e = K::around(d, 7);
                a.fill(t.base).outline(LINE).circle(e.x, e.y - 2, 7);
                a.fill(t.shade).outline(1.0).circle(e.x, e.y - 2, 3.8);
            }
            break;
        case 4: {
            const Point tip = K::around(300, 6) + Point{12, -12};
            a.noFill().outline(1.6, Palette::INK).path(K::polyline({tip, tip + Point{5, 6}}));
            Points tassel;
            for (int i = 0; i < 14; ++i) {
                const double ang = 2 * PI * i / 14, r = i % 2 ? 5.6 : 4.2;
                tassel.push_back(tip + Point{6 + r * std::cos(ang), 9 + r * std::sin(ang)});
            }
            fill(a, t, tassel);
            break;
        }
        default: break;
        }
        if (cut.kind != 1 && !partial) {
            // Drawstrings hanging from the opening, with their tips.
            for (const Point& p : Points{{-38, 6}, {-4, 8}}) {
                ribbon(a, t, {p, p + Point{1, 10}, p + Point{0, 16}}, 1.6);
                a.fill(t.deep).outline(1.0).roundRect(p.x - 1.4, p.y + 15, 2.8, 4.5, 1);
            }
        }
    });
    if (partial) {
        // A little of the fringe peeks out of a loose hood.
        h.s.shape("haircolor").fill(Palette::TINT_BASE).outline(LINE)
            .path(K::smooth({{-38, -38}, {-30, -43}, {-14, -44}, {0, -39}, {-8, -35}, {-18, -38}, {-28, -34}}));
    }
}

void drawCowl(Hat& h) {
    const bool blocks = h.has({"color_block"});
    const int crestKind = h.choose(2, blocks ? 0 : 1);  // 0 pointed ears, 1 a fin crest
    const Point l = K::leftEye(), r = K::rightEye();
    const Points cover = K::craniumAbovePoints(3, -15, -4);
    const PathData holes = K::polygon(ellipse(l, 7, 5.5, -8, 20)) + K::polygon(ellipse(r, 6, 5.5, 8, 20));
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::polygon(cover) + holes, true);
        Points back = cover;
        std::erase_if(back, [](Point p) { return p.x < 8; });
        if (back.size() > 2) shadow(a, t, back);
        a.evenOdd(true).noFill().outline(LINE).path(K::polygon(cover) + holes).evenOdd(false);
        if (crestKind == 0) {
            const Point e1 = K::around(240, 3), e2 = K::around(300, 3);
            fill(a, t, K::polygon({e1 + Point{-5, 3}, e1 + Point{-1, -14}, e1 + Point{5, 1}}));
            fill(a, t, K::polygon({e2 + Point{-5, 1}, e2 + Point{1, -14}, e2 + Point{5, 3}}));
        }
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        if (blocks) {
            // The upper block in the second colour, down to the brow.
            const Points top = K::above(cover, -40);
            if (top.size() > 2) fill(a, t, top);
        }
        // The mask's lower edge across the nose.
        a.noFill().outline(2.4 + 2 * 1.2, Palette::INK).path(K::polyline({{-48, -16}, {-26, -12}, {-2, -14}, {14, -18}}));
        a.outline(2.4, t.base).path(K::polyline({{-48, -16}, {-26, -12}, {-2, -14}, {14, -18}}));
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        if (crestKind == 1) {
            // A fin crest over the top, front to back.
            fill(a, t, K::smooth({{-30, -56}, {-22, -70}, {-6, -72}, {8, -64}, {14, -54}, {-4, -60}, {-18, -60}}, 0.9));
        } else {
            // A badge on the brow.
            a.fill(t.base).outline(1.6).circle(-18, -46, 4.5);
        }
        // Rims round the eyes.
        a.noFill().outline(1.6, t.base).path(K::polygon(ellipse(l, 8.4, 6.8, -8, 20))).path(K::polygon(ellipse(r, 7.4, 6.8, 8, 20)));
    });
}

void drawFaceMask(Hat& h) {
    const Point l = K::leftEye(), r = K::rightEye(), m = K::mouth();
    // A full mask hides the hair, so it covers the whole head, not the face
    // alone (which left the wearer bald above it), open at the eyes and mouth.
    const Points face = rig::BodyTemplate::offset(rig::BodyTemplate::cranium(), 1.5).points;
    const PathData holes = K::polygon(ellipse(l, 6.5, 5, -10, 20)) + K::polygon(ellipse(r, 6, 5, 10, 20)) +
                           K::polygon(ellipse(m, 9, 5, 0, 20));
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::polygon(face) + holes, true);
        // The shadow side: the back of the head, clear of the holes.
        std::vector<Point> back = face;
        std::erase_if(back, [](Point p) { return p.x < 10; });
        if (back.size() > 2) shadow(a, t, back);
        a.evenOdd(true).noFill().outline(LINE).path(K::polygon(face) + holes).evenOdd(false);
        a.noFill().outline(1.6, t.deep).path(K::polyline({{-17, -22}, {-19, -10}, {-14, -8}}));
    });
    h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
        // Gilded scrolls round the eyes and over the brow.
        for (const auto& [c, rx, ry, turn] : {std::tuple{l, 8.2, 6.6, -10.0}, std::tuple{r, 7.6, 6.6, 10.0}})
            a.noFill().outline(1.8, t.base).path(K::polygon(ellipse(c, rx, ry, turn, 20)));
        ribbon(a, t, {{-40, -30}, {-32, -36}, {-24, -33}, {-18, -38}, {-12, -33}, {-4, -36}, {2, -30}}, 1.8);
        // The ribbons that tie it on.
        ribbon(a, t, {{3, -24}, {14, -26}, {22, -18}, {24, -6}}, 2.2);
    });
    h.paint.layer(3, [&](ShapeArt& a, const Tone& t) {
        a.fill(t.base).outline(1.4).path(K::polygon({{-18, -44}, {-14.5, -39.5}, {-18, -35}, {-21.5, -39.5}}));
        a.fill(t.base).outline(1.2).circle(-40, -22, 2).circle(6, -22, 2);
    });
}

void drawBack(Hat& h, Look look) {
    switch (look) {
    case Look::Hood:
    case Look::PartialHood: {
        const HoodCut cut = hoodCut(h);
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fill(a, t, K::smooth({{-30, 6}, {4, 4}, {24, -10}, {34, 10}, {30, 30}, {-4, 34}, {-34, 26}}));
            seam(a, t, {{24, -6}, {28, 14}, {22, 28}}, 1.2);
        });
        if (cut.kind == 1)
            h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
                const Tone fur = h.paint.tinted(2) ? t : K::toneOf(FUR);
                ribbon(a, fur, {{-30, 24}, {-4, 31}, {28, 27}}, 3);
            });
        break;
    }
    case Look::Cowl:
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fill(a, t, K::smooth({K::around(285, 3), K::around(320, 3), K::around(355, 3), K::around(25, 3), {16, 4}, {2, 8}, {-2, -4},
                                  {2, -22}, {-4, -44}}));
        });
        break;
    case Look::Bandana:
    case Look::HeadWrap:
    case Look::Turban: {
        const WrapCut cut = wrapCut(h, look);
        const bool longTails = look != Look::Bandana || cut.style == 0;
        h.paint.layer(look == Look::Bandana ? 3 : 2, [&](ShapeArt& a, const Tone& t) {
            const Point k{20, -36};
            fill(a, t, K::polygon({k, k + Point{10, longTails ? 14.0 : 9.0}, k + Point{4, longTails ? 20.0 : 13.0}}));
            fill(a, t, K::polygon({k, k + Point{3, longTails ? 18.0 : 12.0}, k + Point{-3, longTails ? 21.0 : 14.0}}));
            a.fill(t.base).outline(1.6).circle(k.x, k.y, 3.4);
        });
        break;
    }
    case Look::Beanie: {
        const BeanieCut cut = beanieCut(h);
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) {
            // The cuff's back edge, seen past the head.
            const double top = cut.cuff == 1 ? -45 : cut.cuff == 0 ? -41.5 : -38;
            fill(a, t, K::below(dome(5, -32), top));
        });
        break;
    }
    default: {
        // Helmets: the shell's back rim behind the head, with a strap.
        helmetCut(h, look);
        h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            fill(a, t, K::smooth({K::around(300, 3), K::around(340, 3.5), K::around(8, 3.5), {16, -26}, {8, -34}, {0, -46}}));
        });
        h.paint.layer(2, [&](ShapeArt& a, const Tone& t) { ribbon(a, t, {{10, -32}, {18, -28}, {22, -20}}, 2.4); });
        break;
    }
    }
}

void drawNeck(Hat& h) {
    const Points neck = rig::BodyTemplate::offset(rig::BodyTemplate::neck(), 1.6).points;
    h.paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        fill(a, t, K::polygon(neck));
        a.noFill().outline(1.2, t.deep);
        const double top = rig::BodyTemplate::neck().minY();
        for (double y = top + 4; y < -1; y += 4) a.path(K::polyline({{-7, y}, {7, y}}));
    });
}

}  // namespace art::symbols::clothing_head::hats
