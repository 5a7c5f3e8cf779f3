/*
 * Supplies head-shaped outlines, substring tests and stable hashes on text, and a painter that
 * sends drawing to tinted or fixed-colour layers. The geometry is taken from the rig's body
 * template and handed back as plain points or path data. The painter picks a tone for a slot,
 * tries the drawing on a scratch shape, and adds a layer if something was painted, marking the
 * slot as drawn. `finish` reads those marks, so it has to come after the layers.
 */
#include "art/symbols/clothing_head/HeadKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

#include "art/Palette.h"
#include "art/SvgPath.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace art::symbols::clothing_head {

using rig::BodyTemplate;

namespace {

// Path numbers are written with two decimals.
constexpr int DECIMALS = 2;

rig::Outline asOutline(const Points& points) {
    rig::Outline o;
    o.points = points;
    return o;
}

// Fixed colours for items without colours of their own: saturated but not
// loud, so they read well on every skin tone and hair colour.
constexpr std::uint32_t FIXED[] = {0xD94F4F, 0x3E7CC9, 0x47A05A, 0xE9A22F, 0x8A5BC2, 0x2E9C9C, 0xE0718F,
                                   0x6B4A2F, 0x3C3F58, 0xC7C2B5, 0x9C2F45, 0x5F8F2E, 0xF1D36B, 0x22567A};

}  // namespace

HeadKit::Tone HeadKit::neutral() { return {Palette::TINT_BASE, Palette::TINT_SHADE, Palette::TINT_DEEP_SHADE}; }

HeadKit::Tone HeadKit::toneOf(std::uint32_t color) { return {color, darken(color, 0.82), darken(color, 0.66)}; }

Point HeadKit::centre() { return BodyTemplate::headPoints().craniumCentre; }
double HeadKit::radiusX() { return 34; }
double HeadKit::radiusY() { return 32.5; }

Point HeadKit::around(double degrees, double extra) {
    const double a = degrees * std::numbers::pi / 180;
    const Point c = centre();
    return {c.x + (radiusX() + extra) * std::cos(a), c.y + (radiusY() + extra) * std::sin(a)};
}

// The face art puts the eye pair around the template's eye centre; in the
// three-quarter view the far eye sits a little closer to the middle.
Point HeadKit::leftEye() { return BodyTemplate::headPoints().eyeCentre + Point{-11, 0}; }
Point HeadKit::rightEye() { return BodyTemplate::headPoints().eyeCentre + Point{10, 0}; }
Point HeadKit::mouth() { return BodyTemplate::headPoints().mouthCentre; }
Point HeadKit::ear() { return BodyTemplate::headPoints().ear; }
double HeadKit::brimY() { return BodyTemplate::headPoints().brimY; }
double HeadKit::hairlineY() { return BodyTemplate::headPoints().hairlineY; }

PathData HeadKit::smooth(const Points& points, double step) { return BodyTemplate::smooth(points, step).svgPath(); }

Points HeadKit::smoothPoints(const Points& controls, double step) { return BodyTemplate::smooth(controls, step).points; }

// Counts the edges crossed by a level ray to the right of the point. An edge counts when its ends
// lie on different sides of p.y, which also keeps the division away from level edges. An empty
// outline gives false.
bool HeadKit::inside(const Points& poly, const Point& p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

PathData HeadKit::polygon(const Points& points) {
    PathWriter pen(DECIMALS);
    pen.points(points, false);
    pen.close();  // throws when there are no points to close
    return PathData(std::move(pen));
}

PathData HeadKit::polyline(const Points& points) {
    PathWriter pen(DECIMALS);
    pen.points(points, false);
    return PathData(std::move(pen));
}

Points HeadKit::craniumAbovePoints(double extra, double cutY, double tilt) {
    const rig::Outline grown = BodyTemplate::offset(BodyTemplate::cranium(), extra);
    if (tilt == 0) return BodyTemplate::above(grown, cutY).points;
    // A tilted rim: turn the head about its centre, cut level, turn back.
    const Point c = centre();
    // The cut height is taken relative to the centre as well, because the outline now sits around
    // the origin.
    const rig::Outline turned = grown.translated(-c.x, -c.y).rotated(-tilt);
    return BodyTemplate::above(turned, cutY - c.y).rotated(tilt).translated(c.x, c.y).points;
}

PathData HeadKit::craniumAbove(double extra, double cutY, double tilt) {
    return polygon(craniumAbovePoints(extra, cutY, tilt));
}

Points HeadKit::above(const Points& outline, double cutY) { return BodyTemplate::above(asOutline(outline), cutY).points; }
Points HeadKit::aboveTilted(const Points& outline, double cutY, double tilt) {
    const Point c = centre();
    const rig::Outline turned = asOutline(outline).translated(-c.x, -c.y).rotated(-tilt);
    return BodyTemplate::above(turned, cutY - c.y).rotated(tilt).translated(c.x, c.y).points;
}

Points HeadKit::below(const Points& outline, double cutY) { return BodyTemplate::below(asOutline(outline), cutY).points; }

std::string HeadKit::lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// Only the text is lowered, so the words must be given in lower case. Matching is by substring:
// "pom" is found in "pompom" too.
bool HeadKit::has(std::string_view text, std::initializer_list<std::string_view> words) {
    const std::string l = lower(text);
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return l.find(w) != std::string::npos; });
}

// FNV-1a over the bytes. The cast to unsigned char keeps the result the same where char is signed;
// changing the hash would recolour items that rely on hashed colours.
std::uint32_t HeadKit::hash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char ch : text) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

// The salt is raised by one so that salt 0 still alters the hash. The low 24 bits are divided by
// 2^24, which keeps the result below 1.
double HeadKit::unit(std::uint32_t h, int salt) {
    std::uint32_t x = h ^ (0x9E3779B9u * static_cast<std::uint32_t>(salt + 1));
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return (x & 0xFFFFFF) / double(0x1000000);
}

// `count` must be at least 1. A unit of 0.5 with count 14 gives 7.
int HeadKit::pick(std::uint32_t h, int salt, int count) {
    return std::min(count - 1, static_cast<int>(unit(h, salt) * count));
}

std::uint32_t HeadKit::paletteColor(std::uint32_t h, int salt) {
    return FIXED[pick(h, salt, static_cast<int>(std::size(FIXED)))];
}

// Channels are rounded without a clamp, so the factor must stay within 0 to 1 or one channel would
// run into the next. 0xD94F4F at 0.82 gives 0xB24141.
std::uint32_t HeadKit::darken(std::uint32_t c, double f) {
    const auto ch = [&](int shift) { return static_cast<std::uint32_t>(std::lround(((c >> shift) & 0xFF) * f)) << shift; };
    return ch(16) | ch(8) | ch(0);
}

std::uint32_t HeadKit::mix(std::uint32_t a, std::uint32_t b, double t) {
    const auto ch = [&](int shift) {
        const double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<std::uint32_t>(std::lround(x)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// --- painter -------------------------------------------------------------------

HeadKit::Painter::Painter(SymbolBuilder& builder, const HeadwearRow& r) : s(builder), row(r), seed(hash(r.base)) {}

bool HeadKit::Painter::tinted(int slot) const {
    return row.tinting && slot >= 1 && slot <= 4 && row.tintSlots[static_cast<size_t>(slot - 1)];
}

// The order of the tests decides: tint, the row's own colour, a partner of the first colour, then
// the hash. Slot 4 has no fixed colour to look up, so untinted it goes straight to the last two.
HeadKit::Tone HeadKit::Painter::tone(int slot) const {
    if (tinted(slot)) return neutral();
    if (slot >= 1 && slot <= 3 && row.fixedColors[static_cast<size_t>(slot - 1)])
        return toneOf(*row.fixedColors[static_cast<size_t>(slot - 1)]);
    // A slot without a colour of its own: a second slot of a one-colour item
    // takes a darker or lighter partner of the first, else a hashed colour.
    if (slot > 1 && row.fixedColors[0]) {
        const std::uint32_t first = *row.fixedColors[0];
        return toneOf(slot == 2 ? darken(first, 0.6) : mix(first, 0xFFFFFF, 0.55));
    }
    return toneOf(paletteColor(seed, slot));
}

// `draw` runs twice, on the probe and on the real shape, so it must paint the same both times and
// leave no state behind. `drawn` has five entries, which limits the slot to 0 to 4.
void HeadKit::Painter::layer(int slot, const std::function<void(ShapeArt&, const Tone&)>& draw) {
    const Tone t = tone(slot);
    // A layer that draws nothing for this cut leaves its slot to `finish`.
    ShapeArt probe;
    draw(probe, t);
    if (probe.empty()) return;
    drawn[slot] = true;
    if (tinted(slot)) {
        s.colorLayer(slot, [&](ShapeArt& a) { draw(a, t); });
    } else {
        s.shape().art([&](ShapeArt& a) { draw(a, t); });
    }
}

void HeadKit::Painter::layerFrames(int slot, int frames, const std::function<int(int)>& variantOf,
                                   const std::function<void(ShapeArt&, const Tone&, int)>& draw) {
    const Tone t = tone(slot);
    // Frames that look alike share one shape: with 7 frames and only frame 3 different, two shapes
    // are made instead of seven.
    std::map<int, std::vector<int>> byVariant;
    for (int f = 1; f <= frames; ++f) byVariant[variantOf(f)].push_back(f);
    // A layer that draws nothing for this cut leaves its slot to `finish`.
    bool paints = false;
    for (const auto& entry : byVariant) {
        ShapeArt probe;
        draw(probe, t, entry.first);
        paints = paints || !probe.empty();
    }
    if (!paints) return;
    drawn[slot] = true;
    const auto addAll = [&](SymbolBuilder& b) {
        for (const auto& [variant, list] : byVariant) {
            auto shape = b.shape();
            shape.art([&, variant = variant](ShapeArt& a) { draw(a, t, variant); });
            // A single variant is not tied to frames and so shows on all of them.
            if (byVariant.size() > 1)
                for (int f : list) shape.only(f);
        }
    };
    if (tinted(slot)) {
        s.colorLayerFrames(slot, addAll);
    } else {
        addAll(s);
    }
}

void HeadKit::Painter::finish(int frames, const std::function<void(ShapeArt&, const Tone&, int)>& trim) {
    for (int slot = 1; slot <= 4; ++slot)
        if (tinted(slot) && !drawn[slot])
            layerFrames(slot, frames, [](int) { return 0; }, [&](ShapeArt& a, const Tone& t, int) { trim(a, t, slot); });
}

}  // namespace art::symbols::clothing_head
