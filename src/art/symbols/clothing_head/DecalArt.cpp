#include "art/symbols/clothing_head/DecalArt.h"

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatArt.h"
#include "art/symbols/clothing_head/HeadKit.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;
constexpr double PI = std::numbers::pi;

// The emblem on a 20-unit badge centred on (0, 0), facing left.
void emblem(ShapeArt& a, const std::string& w, std::uint32_t face, std::uint32_t detail) {
    const auto line = [&](double width) { a.noFill().outline(width, detail); };
    if (K::has(w, {"bicycle"})) {
        line(1.6);
        a.circle(-5, 3, 4).circle(5, 3, 4).path(K::polyline({{-5, 3}, {-1, -4}, {5, 3}})).path(K::polyline({{-1, -4}, {4, -4}}));
    } else if (K::has(w, {"racecar"})) {
        a.fill(face).outline(1.4, detail).path(K::polygon({{-9, 2}, {-6, -3}, {4, -3}, {9, 1}, {9, 4}, {-9, 4}}));
        a.fill(detail).noOutline().circle(-5, 5, 2.4).circle(5, 5, 2.4);
    } else if (K::has(w, {"airplane"})) {
        a.fill(face).outline(1.2, detail).path(K::polygon({{-9, 0}, {8, -1}, {9, 1}, {-8, 2}}))
            .path(K::polygon({{-1, 0}, {3, -8}, {5, -8}, {3, 0}})).path(K::polygon({{6, -1}, {8, -5}, {9, -5}, {9, 0}}));
    } else if (K::has(w, {"sailboat"})) {
        a.fill(face).outline(1.2, detail).path(K::polygon({{-1, -9}, {-1, 2}, {-8, 2}})).path(K::polygon({{1, -7}, {6, 2}, {1, 2}}));
        a.fill(detail).noOutline().path(K::polygon({{-9, 3}, {8, 3}, {5, 7}, {-6, 7}}));
    } else if (K::has(w, {"trophy"})) {
        a.fill(face).outline(1.2, detail).path(K::polygon({{-5, -7}, {5, -7}, {3, 1}, {-3, 1}})).rect(-1, 1, 2, 4).rect(-4, 5, 8, 2);
        line(1.2);
        a.path(K::polyline({{-5, -5}, {-8, -4}, {-5, 0}})).path(K::polyline({{5, -5}, {8, -4}, {5, 0}}));
    } else if (K::has(w, {"medal"})) {
        a.fill(detail).noOutline().path(K::polygon({{-4, -9}, {0, -2}, {4, -9}}));
        a.fill(face).outline(1.2, detail).circle(0, 2, 5);
    } else if (K::has(w, {"football"})) {
        a.fill(face).outline(1.2, detail).ellipse(0, 0, 8, 5);
        line(1);
        a.path(K::polyline({{-3, 0}, {3, 0}})).path(K::polyline({{-1, -1.5}, {-1, 1.5}})).path(K::polyline({{1, -1.5}, {1, 1.5}}));
    } else if (K::has(w, {"basketball", "baseball", "soccer", "tennis", "bowling"})) {
        a.fill(face).outline(1.2, detail).circle(0, 0, 7.5);
        line(1);
        if (K::has(w, {"basketball"})) a.path(K::polyline({{-7.5, 0}, {7.5, 0}})).path(K::polyline({{0, -7.5}, {0, 7.5}})).circle(-9, 0, 6);
        else if (K::has(w, {"soccer"})) a.fill(detail).noOutline().path(K::polygon({{0, -3}, {3, -1}, {2, 3}, {-2, 3}, {-3, -1}}));
        else if (K::has(w, {"bowling"})) a.fill(detail).noOutline().circle(-2, -3, 1.2).circle(2, -3, 1.2).circle(0, 0, 1.2);
        else a.path("M-5 -5 C-2 -2 -2 2 -5 5").path("M5 -5 C2 -2 2 2 5 5");
    } else if (K::has(w, {"chess", "knight"})) {
        a.fill(face).outline(1.2, detail).path(K::polygon({{4, 7}, {-5, 7}, {-4, 2}, {-6, -1}, {-3, -7}, {2, -8}, {5, -3}, {3, 2}}));
    } else if (K::has(w, {"dice"})) {
        a.fill(face).outline(1.2, detail).roundRect(-6, -6, 12, 12, 2.5);
        a.fill(detail).noOutline().circle(-3, -3, 1.3).circle(0, 0, 1.3).circle(3, 3, 1.3);
    } else if (K::has(w, {"ace", "spade", "club", "diamond"})) {
        a.fill(face).outline(1.2, detail);
        if (K::has(w, {"diamond"})) a.path(K::polygon({{0, -8}, {6, 0}, {0, 8}, {-6, 0}}));
        else if (K::has(w, {"club"})) a.circle(0, -4, 3.2).circle(-3.6, 1, 3.2).circle(3.6, 1, 3.2).rect(-1, 2, 2, 6);
        else a.path("M0 -8 C6 -2 8 2 4 4 C2 5 1 4 0 3 L2 8 L-2 8 L0 3 C-1 4 -2 5 -4 4 C-8 2 -6 -2 0 -8 Z");
        if (K::has(w, {"ace"})) a.noFill().outline(1.2, detail).path(K::polyline({{-7, -4}, {-5, -9}, {-3, -4}}));
    } else if (K::has(w, {"horseshoe"})) {
        a.noFill().outline(3.4, detail).path("M-5 6 L-6 -1 C-6 -7 6 -7 6 -1 L5 6");
        a.outline(1.8, face).path("M-5 6 L-6 -1 C-6 -7 6 -7 6 -1 L5 6");
    } else if (K::has(w, {"feather"})) {
        a.fill(face).outline(1.2, detail).path(K::smooth({{-7, 7}, {-4, -2}, {4, -9}, {6, -6}, {1, 2}}, 0.8));
        line(1);
        a.path(K::polyline({{-8, 8}, {4, -7}}));
    } else if (K::has(w, {"leaf"})) {
        a.fill(face).outline(1.2, detail).path(K::smooth({{-7, 6}, {-6, -3}, {5, -8}, {6, 0}, {-2, 6}}, 0.8));
        line(1);
        a.path(K::polyline({{-8, 7}, {3, -4}}));
    } else if (K::has(w, {"rose", "sunflower"})) {
        const bool sun = K::has(w, {"sunflower"});
        a.fill(face).outline(1, detail);
        for (int i = 0; i < (sun ? 10 : 5); ++i) {
            const double ang = 2 * PI * i / (sun ? 10 : 5);
            a.ellipse(5 * std::cos(ang), 5 * std::sin(ang), sun ? 2.8 : 3.6, sun ? 1.6 : 3.2);
        }
        a.fill(detail).outline(1, detail).circle(0, 0, sun ? 3.4 : 2.4);
    } else {
        // A band logo: a slanted word bar with a star.
        a.fill(face).outline(1.2, detail).path(K::polygon({{-9, -3}, {9, -5}, {9, 2}, {-9, 4}}));
        a.fill(detail).noOutline().path(K::polygon({{-6, -1}, {-4, -3}, {-2, -1}, {-4, 1}}));
        line(1);
        a.path(K::polyline({{0, 0}, {7, -1}}));
    }
}

}  // namespace

bool DecalArt::mirrorable(const HeadwearRow& row) {
    // Emblems that point one way must not read backwards on a mirrored figure.
    return K::has(row.base, {"bicycle", "racecar", "airplane", "sailboat", "chess", "feather", "leaf", "logo", "ace", "medal"});
}

void DecalArt::draw(const HeadwearRow& row, SymbolBuilder& s) {
    HeadwearRow host;
    host.base = row.hostBase;
    host.title = row.hostTitle;
    double size = 9;
    const Point at = HatArt::decalAnchor(HatArt::lookOf(host), &size);
    const bool tinted = row.tintSlots[3];
    const std::uint32_t seed = K::hash(row.base);
    const std::uint32_t face = tinted ? Palette::TINT_BASE : K::paletteColor(seed, 1);
    const std::uint32_t detail = tinted ? Palette::INK : K::darken(K::paletteColor(seed, 2), 0.5);
    const std::string w = K::lower(row.base);
    const double k = size / 9;
    const int frames = mirrorable(row) ? 4 : 1;
    s.frames(frames).stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) {
        auto shape = s.shape().at(at.x, at.y).scale(f > 2 ? -k : k, k);
        if (frames > 1) shape.only(f);
        shape.art([&](ShapeArt& a) { emblem(a, w, face, detail); });
    }
}

}  // namespace art::symbols::clothing_head
