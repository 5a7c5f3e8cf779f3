#include "art/symbols/face/FreckleArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/ShapeArt.h"
#include "art/SymbolBuilder.h"
#include "runtime/geom/Point.h"

namespace art::symbols::face {

namespace {

// Neutral grey: under the skin tint it becomes a darker shade of the skin.
constexpr std::uint32_t FRECKLE = 0x7A7A7A;
constexpr double FRECKLE_ALPHA = 0.85;

// Cheek centres below the eyes, on either side of the mouth, and the bridge
// of the nose between the eyes (head coordinates; the eyes are drawn about
// x -15, the mouth about x -10).
constexpr runtime::geom::Point LEFT_CHEEK{-30, -9}, RIGHT_CHEEK{0, -9}, NOSE{-15, -12.5};

struct Pattern {
    int perCheek;
    double spread;  // horizontal radius of a cheek patch
    double size;    // dot radius
    int nose;       // dots over the nose
};

constexpr std::array<Pattern, FreckleArt::PATTERNS> PATTERNS = {{
    {3, 3.6, 0.8, 0}, {4, 4.2, 0.8, 0}, {5, 4.8, 0.75, 0}, {6, 5.2, 0.75, 3}, {7, 6.2, 0.7, 0},
    {4, 4.6, 1.15, 0}, {8, 5.6, 0.6, 0}, {5, 4.6, 0.8, 4}, {10, 6.0, 0.6, 0}, {6, 6.4, 0.85, 0},
    {3, 3.8, 0.9, 5}, {9, 6.6, 0.7, 4}, {12, 7.0, 0.65, 6},
}};

// A small deterministic generator, so a pattern looks the same every run.
struct Seeded {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

void scatter(art::ShapeArt& a, Seeded& rng, runtime::geom::Point centre, int count, double rx, double ry,
             double size) {
    std::vector<runtime::geom::Point> placed;
    for (int tries = 0; int(placed.size()) < count && tries < count * 40; ++tries) {
        const double t = rng.next() * 6.2831853, r = std::sqrt(rng.next());
        const runtime::geom::Point p{centre.x + rx * r * std::cos(t), centre.y + ry * r * std::sin(t)};
        bool apart = true;
        for (const auto& q : placed) apart = apart && runtime::geom::Point::distance(p, q) > size * 2.6;
        if (!apart) continue;
        placed.push_back(p);
        a.circle(p.x, p.y, size * (0.9 + 0.6 * rng.next()));
    }
}

}  // namespace

void FreckleArt::draw(SymbolBuilder& s, int pattern) {
    if (pattern < 1 || pattern > PATTERNS) throw std::out_of_range("freckle pattern " + std::to_string(pattern));
    const Pattern& p = art::symbols::face::PATTERNS[static_cast<std::size_t>(pattern - 1)];
    s.shape("").art([&](ShapeArt& a) {
        a.noOutline().fill(FRECKLE, FRECKLE_ALPHA);
        Seeded rng{0x9E3779B9u * static_cast<std::uint32_t>(pattern)};
        scatter(a, rng, LEFT_CHEEK, p.perCheek, p.spread, p.spread * 0.62, p.size);
        scatter(a, rng, RIGHT_CHEEK, p.perCheek, p.spread, p.spread * 0.62, p.size);
        if (p.nose > 0) scatter(a, rng, NOSE, p.nose, 3.2, 1.6, p.size * 0.85);
    });
}

}  // namespace art::symbols::face
