#include "art/symbols/clothing_head/FaceAccessoryArt.h"

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HeadKit.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;
using Tone = HeadKit::Tone;
constexpr double PI = std::numbers::pi;

enum class Look {
    Round, Rect, Slim, Aviator, SquareAviator, Octagon, CatEye, Wraparound, SkiGoggles, Goggles, HalfRim, ClipOn,
    Geometric, Party, Readers, Lab, Steampunk, Futuristic, Monocle, EyePatch, Mask, Nose, FacePaint, Stripes, CheekPaint
};

Look lookOf(const HeadwearRow& row) {
    const std::string t = K::lower(row.title);
    const auto has = [&](std::initializer_list<std::string_view> w) { return K::has(t, w); };
    if (row.makeup) return Look::FacePaint;
    if (has({"face paint"})) return row.eyeMask ? Look::Stripes : Look::CheekPaint;
    if (has({"nose"})) return Look::Nose;
    if (has({"face mask"})) return Look::Mask;
    if (has({"eye patch"})) return Look::EyePatch;
    if (has({"monocle"})) return Look::Monocle;
    if (has({"octagon"})) return Look::Octagon;
    if (has({"square"})) return Look::SquareAviator;
    if (has({"aviator", "pilot shades", "pilot sunglasses", "pilot glasses"})) return Look::Aviator;
    if (has({"ski"})) return Look::SkiGoggles;
    if (has({"wraparound"})) return Look::Wraparound;
    if (has({"half rim"})) return Look::HalfRim;
    if (has({"clip-on", "clip on"})) return Look::ClipOn;
    if (has({"geometric"})) return Look::Geometric;
    if (has({"party"})) return Look::Party;
    if (has({"readers", "reading"})) return Look::Readers;
    if (has({"lab"})) return Look::Lab;
    if (has({"steampunk"})) return Look::Steampunk;
    if (has({"futuristic"})) return Look::Futuristic;
    if (has({"goggles"})) return Look::Goggles;
    if (has({"cat-eye", "cat eye"})) return Look::CatEye;
    if (has({"chunky"})) return Look::Rect;
    if (has({"slim", "sleek"})) return Look::Slim;
    if (has({"studious", "classic", "groovy"})) return Look::Round;
    const int k = K::pick(K::hash(row.base), 30, 4);
    return k == 0 ? Look::Round : k == 1 ? Look::Rect : k == 2 ? Look::Slim : Look::CatEye;
}

// A stud for a tinted slot that the cut has no region for, on the cheek
// below the outer corner of the near eye, where it shows.
void stud(ShapeArt& a, const Tone& t, int slot) {
    const Point p = K::leftEye() + Point{-12.0 + 5.5 * (slot - 3), 6};
    a.fill(t.base).outline(1.2).circle(p.x, p.y, 2.5);
}

bool isSun(const HeadwearRow& row) { return K::has(row.title, {"shade", "sunglasses", "aviator", "goggles"}); }

Points ellipsePts(Point c, double rx, double ry, double rot = 0, int n = 28) {
    Points p;
    const double r = rot * PI / 180;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * i / n;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        p.push_back({c.x + x * std::cos(r) - y * std::sin(r), c.y + x * std::sin(r) + y * std::cos(r)});
    }
    return p;
}

Points regular(Point c, double r, int sides, double rot, double squash = 1) {
    Points p;
    for (int i = 0; i < sides; ++i) {
        const double a = rot * PI / 180 + 2 * PI * i / sides;
        p.push_back({c.x + r * std::cos(a), c.y + r * squash * std::sin(a)});
    }
    return p;
}

Points star(Point c, double r) {
    Points p;
    for (int i = 0; i < 10; ++i) {
        const double a = -PI / 2 + PI * i / 5;
        const double rr = i % 2 ? r * 0.5 : r;
        p.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    return p;
}

// One lens outline for a look; `far` is the eye further back (drawn narrower).
Points lens(Look look, Point c, bool far, double raise) {
    const double sx = far ? 0.86 : 1.0;
    const double sy = raise;  // squashed when the glasses are pushed up
    const auto at = [&](double x, double y) { return Point{c.x + x * sx, c.y + y * sy}; };
    switch (look) {
    case Look::Round: case Look::Steampunk: case Look::Goggles: case Look::Monocle:
        return ellipsePts(c, 7.4 * sx, 7.4 * sy);
    case Look::Rect: return K::smoothPoints({at(-8, -5.5), at(8, -5.5), at(8.5, 4), at(6, 6), at(-6, 6), at(-8.5, 4)}, 1);
    case Look::Slim: return K::smoothPoints({at(-8.5, -3.2), at(8.5, -3.2), at(8.5, 3), at(-8.5, 3)}, 1);
    case Look::Aviator:
        return K::smoothPoints({at(-8, -5), at(0, -6), at(8, -5), at(7, 2), at(2, 8), at(-4, 7), at(-8, 1)}, 1);
    case Look::SquareAviator:
        return K::smoothPoints({at(-8.5, -5.5), at(8.5, -5.5), at(8, 3), at(4, 7), at(-4, 7), at(-8.5, 3)}, 1);
    case Look::Octagon: return regular(c, 8 * sx, 8, 22.5, sy);
    case Look::Geometric: return regular(c, 8 * sx, 6, 0, sy);
    case Look::Party: return star(c, 9.5 * sx);
    case Look::CatEye:
        return far ? K::smoothPoints({at(-7, -4), at(5, -5), at(11, -10), at(8, 3), at(0, 6), at(-7, 3)}, 1)
                   : K::smoothPoints({at(-11, -10), at(-5, -5), at(7, -4), at(7, 3), at(0, 6), at(-8, 3)}, 1);
    case Look::Readers: return K::smoothPoints({at(-8, -1), at(8, -1), at(7, 4), at(0, 6.5), at(-7, 4)}, 1);
    case Look::HalfRim: return K::smoothPoints({at(-8, -4.5), at(8, -4.5), at(7.5, 3), at(0, 6), at(-7.5, 3)}, 1);
    case Look::ClipOn: return K::smoothPoints({at(-8, -5), at(8, -5), at(8, 4.5), at(-8, 4.5)}, 0.8);
    default: return ellipsePts(c, 7 * sx, 6 * sy);
    }
}

void outlined(ShapeArt& a, const Tone& t, const std::string& path, double width = 2, bool evenOdd = false) {
    a.evenOdd(evenOdd).fill(t.base).outline(width).path(path).evenOdd(false);
}

void ribbon(ShapeArt& a, std::uint32_t color, const Points& pts, double width) {
    a.noFill().outline(width + 2.4, Palette::INK).path(K::polyline(pts));
    a.outline(width, color).path(K::polyline(pts));
}

// Glasses: lenses on slot 2 first, the frame on slot 1 over them, details on slot 3.
void drawGlasses(const HeadwearRow& row, SymbolBuilder& s, Look look, int frames) {
    K::Painter paint(s, row);
    const bool sun = isSun(row);
    const Point L = K::leftEye(), R = K::rightEye();
    const auto variant = [](int f) { return f == FaceAccessoryArt::RAISED_FRAME ? 1 : 0; };
    const auto shift = [](int v) { return v == 1 ? Point{0, -6} : Point{0, 0}; };
    const auto raiseOf = [](int v) { return v == 1 ? 0.7 : 1.0; };
    const bool band = look == Look::Wraparound || look == Look::SkiGoggles || look == Look::Lab || look == Look::Futuristic;
    const bool single = look == Look::Monocle;

    paint.layerFrames(2, frames, variant, [&](ShapeArt& a, const Tone& t, int v) {
        const Point d = shift(v);
        const double alpha = sun || band ? (paint.tinted(2) ? 0.92 : 1) : 0.45;
        const std::uint32_t glass = paint.tinted(2) ? t.base : sun ? K::darken(t.base, 0.45) : K::mix(t.base, 0xFFFFFF, 0.7);
        if (band) {
            const double h = look == Look::SkiGoggles ? 9 : look == Look::Lab ? 8 : 5.5;
            Points visor = K::smoothPoints({L + d + Point{-12, -h}, R + d + Point{10, -h}, R + d + Point{11, h * 0.6},
                                            (L + R) * 0.5 + d + Point{0, h * 0.3}, L + d + Point{-11, h * 0.7}}, 1);
            if (look == Look::Futuristic)
                visor = {L + d + Point{-13, -4}, R + d + Point{12, -6}, R + d + Point{9, 4}, L + d + Point{-10, 5}};
            a.fill(glass, alpha).outline(2).path(K::polygon(visor));
        } else {
            a.fill(glass, alpha).outline(2).path(K::polygon(lens(look, L + d, false, raiseOf(v))));
            if (!single) a.path(K::polygon(lens(look, R + d, true, raiseOf(v))));
        }
        // A glint on each lens.
        a.noFill().outline(1.4, Palette::WHITE, 0.8).path(K::polyline({L + d + Point{-4, -2}, L + d + Point{-1, -4}}));
        if (!single) a.path(K::polyline({R + d + Point{-3, -2}, R + d + Point{-1, -4}}));
    });
    paint.layerFrames(1, frames, variant, [&](ShapeArt& a, const Tone& t, int v) {
        const Point d = shift(v);
        const double rim = look == Look::Rect ? 3.2 : look == Look::Slim || look == Look::Readers ? 1.6 : 2.4;
        const auto rimOf = [&](const Points& p) {
            a.noFill().outline(rim + 2, Palette::INK).path(K::polygon(p));
            a.outline(rim, t.base).path(K::polygon(p));
        };
        const Point earHook = K::ear() + Point{-5, -3};
        if (band) {
            ribbon(a, t.base, {R + d + Point{10, -2}, earHook + d}, look == Look::SkiGoggles || look == Look::Lab ? 4 : 2.4);
            if (look == Look::SkiGoggles || look == Look::Lab) {
                a.fill(t.base).outline(2).path(K::polygon({L + d + Point{-13, -10}, R + d + Point{11, -10}, R + d + Point{12, -7},
                                                          L + d + Point{-13, -7}}));
            }
            return;
        }
        if (look == Look::HalfRim) {
            for (const Point& c : {L + d, R + d}) {
                const double sx = c.x > -18 ? 0.86 : 1.0;
                ribbon(a, t.base, {c + Point{-8 * sx, -3}, c + Point{-7 * sx, -5}, c + Point{7 * sx, -5}, c + Point{8 * sx, -3}}, 3);
            }
        } else {
            rimOf(lens(look, L + d, false, raiseOf(v)));
            if (!single) rimOf(lens(look, R + d, true, raiseOf(v)));
        }
        if (single) {
            // The monocle's chain hangs to the cheek.
            a.noFill().outline(1.4, Palette::INK).path(K::polyline({L + d + Point{4, 6}, L + d + Point{8, 16}, L + d + Point{14, 24}}));
            return;
        }
        // Bridge and temple arm back to the ear.
        const bool twin = look == Look::Aviator || look == Look::SquareAviator || look == Look::Octagon;
        ribbon(a, t.base, {L + d + Point{7, -2}, (L + R) * 0.5 + d + Point{0, -4}, R + d + Point{-6.5, -2}}, 1.8);
        if (twin) ribbon(a, t.base, {L + d + Point{7, -5.5}, R + d + Point{-6.5, -5.5}}, 1.4);
        ribbon(a, t.base, {R + d + Point{7, -3}, earHook + d}, 1.8);
    });
    paint.layerFrames(3, frames, variant, [&](ShapeArt& a, const Tone& t, int v) {
        const Point d = shift(v);
        if (look == Look::Steampunk) {
            for (const Point& c : {L + d, R + d}) {
                for (int i = 0; i < 4; ++i) {
                    const double ang = PI / 4 + PI / 2 * i;
                    a.fill(t.base).outline(1).circle(c.x + 7.4 * std::cos(ang), c.y + 7.4 * std::sin(ang), 1.3);
                }
            }
            a.fill(t.base).outline(1.4).path(K::polygon({R + d + Point{7, -5}, R + d + Point{12, -4}, R + d + Point{12, 4}, R + d + Point{7, 5}}));
        } else if (look == Look::ClipOn) {
            a.fill(t.base).outline(1.2).roundRect(L.x + d.x - 2, L.y + d.y - 8, 4, 4, 1).roundRect(R.x + d.x - 2, R.y + d.y - 8, 4, 4, 1);
        } else if (look == Look::Goggles) {
            for (const Point& c : {L + d, R + d}) a.noFill().outline(3.4 + 2, Palette::INK).circle(c.x, c.y, 9).outline(3.4, t.base).circle(c.x, c.y, 9);
        } else if (look == Look::CatEye || look == Look::Party) {
            a.fill(t.base).outline(1).circle(L.x + d.x - 9, L.y + d.y - 7, 1.4).circle(R.x + d.x + 8, R.y + d.y - 7, 1.4);
        }
    });
    if (row.tintSlots[3])
        paint.layerFrames(4, frames, variant, [&](ShapeArt& a, const Tone& t, int v) {
            const Point d = shift(v);
            a.fill(t.base).outline(1).circle(L.x + d.x - 8, L.y + d.y - 1, 1.5).circle(R.x + d.x + 7, R.y + d.y - 1, 1.5);
        });
    // A tinted slot the look has no part for: the hinges at the lenses' outer
    // edges and the bridge between them.
    paint.finish(frames, [&](ShapeArt& a, const Tone& t, int slot) {
        if (slot != 3 || single) return stud(a, t, slot);
        a.fill(t.base).outline(1.2).roundRect(L.x - 12.5, L.y - 5, 4, 5, 1.2).roundRect(R.x + 8.5, R.y - 5, 4, 5, 1.2);
        const Point mid = (L + R) * 0.5;
        a.roundRect(mid.x - 3, mid.y - 5, 6, 2.6, 1.2);
    });
}

void drawPatch(const HeadwearRow& row, SymbolBuilder& s, int frames) {
    K::Painter paint(s, row);
    const Point L = K::leftEye();
    paint.layerFrames(1, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        ribbon(a, t.base, {L + Point{-12, -8}, L + Point{6, -14}, {8, -34}, {16, -36}}, 1.8);
        ribbon(a, t.base, {L + Point{8, 2}, K::ear() + Point{-4, 0}}, 1.8);
    });
    paint.layerFrames(2, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        a.fill(t.base).outline(2).path(K::smooth({L + Point{-9, -6}, L + Point{8, -7}, L + Point{8, 3}, L + Point{0, 9}, L + Point{-8, 4}}, 1));
        a.noFill().outline(1, t.deep).path(K::polyline({L + Point{-5, 4}, L + Point{5, -4}}));
    });
    paint.finish(frames, stud);
}

void drawMask(const HeadwearRow& row, SymbolBuilder& s, int frames) {
    K::Painter paint(s, row);
    const Point L = K::leftEye(), R = K::rightEye();
    paint.layerFrames(1, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        const Points outer = K::smoothPoints({L + Point{-16, -10}, L + Point{-4, -11}, (L + R) * 0.5 + Point{0, -7}, R + Point{4, -11},
                                              R + Point{13, -9}, R + Point{12, 4}, R + Point{2, 8}, (L + R) * 0.5 + Point{0, 4},
                                              L + Point{-2, 9}, L + Point{-14, 5}}, 1);
        const std::string holes = K::polygon(ellipsePts(L, 6, 4.4, -6, 18)) + " " + K::polygon(ellipsePts(R, 5.4, 4.4, 6, 18));
        outlined(a, t, K::polygon(outer) + " " + holes, 2.2, true);
    });
    paint.layerFrames(2, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        ribbon(a, t.base, {R + Point{13, -4}, K::ear() + Point{-4, -2}}, 1.8);
        if (K::has(row.title, {"party"})) {
            a.fill(t.base).outline(1.4).path(K::smooth({L + Point{-14, -9}, L + Point{-20, -22}, L + Point{-10, -14}}, 1));
        }
    });
    paint.layerFrames(3, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        a.fill(t.base).outline(1).circle(L.x - 12, L.y - 6, 1.6).circle(R.x + 10, R.y - 6, 1.6);
    });
    paint.finish(frames, stud);
}

void drawNose(const HeadwearRow& row, SymbolBuilder& s, int frames) {
    K::Painter paint(s, row);
    paint.layerFrames(1, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        const Point n{-24, -11};
        a.fill(t.base).outline(2.2).circle(n.x, n.y, 6);
        a.fill(Palette::WHITE, 0.6).noOutline().ellipse(n.x - 2, n.y - 2.5, 2, 1.3);
    });
    paint.finish(frames, stud);
}

void drawStripes(const HeadwearRow& row, SymbolBuilder& s, int frames, bool cheeks) {
    K::Painter paint(s, row);
    const Point L = K::leftEye(), R = K::rightEye();
    paint.layerFrames(1, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        if (cheeks) {
            for (int i = 0; i < 2; ++i) {
                a.fill(t.base, 0.9).noOutline().roundRect(L.x - 6 + 5 * i, L.y + 10, 3, 9, 1.5).roundRect(R.x - 2 + 5 * i, R.y + 10, 3, 9, 1.5);
            }
        } else {
            a.fill(t.base, 0.85).noOutline().path(K::smooth({L + Point{-14, -6}, R + Point{12, -8}, R + Point{12, 0}, L + Point{-14, 2}}, 1));
        }
    });
    paint.layerFrames(2, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) {
        if (cheeks) {
            a.fill(t.base, 0.9).noOutline().roundRect(L.x - 1, L.y + 10, 3, 9, 1.5).roundRect(R.x + 3, R.y + 10, 3, 9, 1.5);
        } else {
            a.fill(t.base, 0.85).noOutline().path(K::smooth({L + Point{-13, 6}, R + Point{11, 4}, R + Point{10, 9}, L + Point{-12, 11}}, 1));
        }
    });
    paint.finish(frames, stud);
}

// Face paint: the base over the face, with its own pieces on the eyes and mouth.
void drawFacePaint(const HeadwearRow& row, SymbolBuilder& s) {
    const bool patch = K::has(row.title, {"patch"});
    const Point L = K::leftEye(), R = K::rightEye(), M = K::mouth();
    K::Painter paint(s, row);
    paint.layer(1, [&](ShapeArt& a, const Tone& t) {
        const Points face = rig::BodyTemplate::offset(rig::BodyTemplate::face(), -2).points;
        if (patch) {
            a.fill(t.base, 0.8).noOutline().circle(L.x - 4, L.y + 12, 4.5).circle(R.x + 4, R.y + 12, 4);
        } else {
            a.fill(t.base, 0.92).noOutline().path(K::polygon(face));
        }
    });
    const auto piece = [&](const std::string& name, const std::function<void(SymbolBuilder&)>& more,
                           const std::function<void(ShapeArt&, const Tone&)>& draw, int slot) {
        s.clip(name, [&](SymbolBuilder& c) {
            K::Painter p(c, row);
            p.layer(slot, draw);
            if (more) more(c);
        });
    };
    const auto eyePaint = [&](Point e, bool left) {
        return [=](ShapeArt& a, const Tone& t) {
            if (patch && left) {
                a.fill(t.base).outline(2).path(K::smooth({e + Point{-9, -7}, e + Point{8, -8}, e + Point{8, 4}, e + Point{0, 9}, e + Point{-9, 4}}, 1));
            } else {
                a.fill(t.base, 0.9).outline(1.4).path(K::polygon({e + Point{0, -13}, e + Point{4, -6}, e + Point{0, 13}, e + Point{-4, 6}}));
            }
        };
    };
    piece("lefteye", nullptr, eyePaint(L, true), 2);
    piece("righteye", nullptr, eyePaint(R, false), 2);
    piece("mouth",
          [&](SymbolBuilder& c) {
              c.clip("nose", [&](SymbolBuilder& n) {
                  K::Painter p(n, row);
                  p.layer(3, [&](ShapeArt& a, const Tone& t) { a.fill(t.base).outline(1.8).circle(-24, -11, 3.6); });
              });
          },
          [&](ShapeArt& a, const Tone& t) {
              a.noFill().outline(3, t.base, 0.9).path(K::polyline({M + Point{-13, -1}, M + Point{-9, 3}, M + Point{9, 3}, M + Point{13, -1}}));
          },
          2);
    paint.finish(1, stud);
}

}  // namespace

void FaceAccessoryArt::draw(const HeadwearRow& row, SymbolBuilder& s) {
    const Look look = lookOf(row);
    if (row.piece == "_back") {
        // What shows of the strap or the temple tip past the back of the head.
        const bool strap = look == Look::SkiGoggles || look == Look::Goggles || look == Look::Lab || look == Look::EyePatch ||
                           look == Look::Mask || look == Look::Wraparound || look == Look::Futuristic;
        K::Painter paint(s, row);
        const Point e = K::ear();
        paint.layer(1, [&](ShapeArt& a, const Tone& t) {
            if (look == Look::Nose || look == Look::CheekPaint || look == Look::Stripes || look == Look::FacePaint) return;
            ribbon(a, t.base, strap ? Points{e + Point{-8, -8}, e + Point{4, -7}} : Points{e + Point{-6, -3}, e + Point{3, -1}},
                   strap ? 3.4 : 1.6);
        });
        paint.finish(1, [&](ShapeArt& a, const Tone& t, int slot) {
            a.fill(t.base).outline(1).circle(e.x - 7 + 2.5 * slot, e.y - 7.5, 1.2);
        });
        if (row.hasMouth) {
            // The mouth piece's tie behind the jaw, placed with the front's mouth.
            s.clip("mouth", [&](SymbolBuilder& c) {
                K::Painter p(c, row);
                p.layer(2, [&](ShapeArt& a, const Tone& t) { ribbon(a, t.base, {{8, 8}, {16, 2}}, 1.6); });
            });
        }
        return;
    }
    if (look == Look::FacePaint) return drawFacePaint(row, s);
    const int frames = row.brimRaisedFrame ? RAISED_FRAMES : 1;
    s.frames(frames).stopOnEveryFrame();
    switch (look) {
    case Look::EyePatch: drawPatch(row, s, frames); break;
    case Look::Mask: drawMask(row, s, frames); break;
    case Look::Nose: drawNose(row, s, frames); break;
    case Look::Stripes: drawStripes(row, s, frames, false); break;
    case Look::CheekPaint: drawStripes(row, s, frames, true); break;
    default: drawGlasses(row, s, look, frames); break;
    }

    if (row.hasMouth) {
        // The piece that stays on the mouth while the rest follows the eyes.
        const Point M = K::mouth();
        s.clip("mouth", [&](SymbolBuilder& c) {
            c.frames(frames).stopOnEveryFrame();
            K::Painter p(c, row);
            p.layer(2, [&](ShapeArt& a, const Tone& t) {
                a.fill(t.base, 0.85).outline(1.4).path(K::smooth({M + Point{-12, 7}, M + Point{12, 7}, M + Point{10, 11}, M + Point{-10, 11}}, 1));
            });
        });
    }
}

}  // namespace art::symbols::clothing_head
