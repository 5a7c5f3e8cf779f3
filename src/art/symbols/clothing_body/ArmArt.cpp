#include "art/symbols/clothing_body/ArmArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

// Gloves are small: a finer line than the skin's keeps their fingers and
// trims readable, and still covers the hand's own line.
constexpr double GLOVE_LINE = 1.5;

constexpr int FLOWER = 3;  // GarmentKit's emblem

enum class Arm { Wristband, Bracelet, Watch, Cuff, Armband, Warmer, Glove, Mitten, Gauntlet, Ring, ElbowPad, Tattoo };

Arm armOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (row.has(ClothingBodyRow::RING) || st.says("ring")) return Arm::Ring;
    if (row.has(ClothingBodyRow::TATTOO) || st.says("tattoo")) return Arm::Tattoo;
    if (row.has(ClothingBodyRow::ELBOW_PAD) || st.says("elbow pads")) return Arm::ElbowPad;
    if (st.says("mittens")) return Arm::Mitten;
    if (st.says("gauntlets")) return Arm::Gauntlet;
    if (st.says("gloves")) return Arm::Glove;
    if (st.saysAny({"arm warmers", "arm sleeves"})) return Arm::Warmer;
    if (st.says("watch")) return Arm::Watch;
    if (st.says("bracelet")) return Arm::Bracelet;
    if (st.says("armband")) return Arm::Armband;
    if (st.says("cuff")) return Arm::Cuff;
    if (row.has(ClothingBodyRow::HAND)) return Arm::Glove;
    return Arm::Wristband;
}

// What sets a glove apart from its siblings: the back of the hand, how it
// ends at the wrist, and the cuff of a cuffed pair. The title's words pick
// first; the art's number picks for the rest.
struct GloveLook {
    enum class Back { Plain, Points, Knuckles, Pattern } back = Back::Plain;
    enum class Wrist { Hem, Band, Strap } wrist = Wrist::Hem;
    enum class Cuff { Turned, Fluffy, Fringe } cuff = Cuff::Turned;
};

bool patterned(const GarmentStyle& st) {
    using P = GarmentStyle::Pattern;
    return st.pattern == P::Checks || st.pattern == P::Dots || st.pattern == P::Stripes || st.pattern == P::Pinstripes;
}

GloveLook gloveLookOf(const GarmentStyle& st) {
    using G = GloveLook;
    G g;
    g.back = static_cast<G::Back>(st.detail({4, 3, 3}, 0));
    g.wrist = static_cast<G::Wrist>(st.detail({4, 3, 3}, 1));
    g.cuff = static_cast<G::Cuff>(st.detail({4, 3, 3}, 2));
    if (st.saysAny({"basic", "plain", "everyday"})) g.back = G::Back::Plain, g.wrist = G::Wrist::Hem;
    if (st.saysAny({"formal", "classic", "opera"})) g.back = G::Back::Points;
    if (st.saysAny({"rider", "athletic", "sport", "driving"})) g.back = G::Back::Knuckles;
    if (st.saysAny({"rider", "driving"})) g.wrist = G::Wrist::Strap;
    if (st.saysAny({"athletic", "sport"})) g.wrist = G::Wrist::Band;
    if (st.fromWords && patterned(st)) g.back = G::Back::Pattern;
    if (st.saysAny({"deluxe", "fur", "fluffy"})) g.cuff = G::Cuff::Fluffy;
    if (st.saysAny({"festival", "fringe", "western"})) g.cuff = G::Cuff::Fringe;
    return g;
}

struct WatchLook {
    enum class Face { Round, Square, Sports, Small } face = Face::Round;
    enum class Strap { Band, Wide, Links, Woven } strap = Strap::Band;
};

WatchLook watchLookOf(const GarmentStyle& st) {
    using W = WatchLook;
    W w;
    w.face = static_cast<W::Face>(st.look % 3);  // the small dress face is for the names that ask for it
    w.strap = static_cast<W::Strap>((st.look + 2) % 4);
    if (st.says("woven")) w.strap = W::Strap::Woven;
    if (st.saysAny({"formal", "dress"})) w.strap = W::Strap::Links, w.face = W::Face::Small;
    if (st.saysAny({"sport", "athletic", "diver"})) w.face = W::Face::Sports;
    return w;
}

struct RingLook {
    enum class Stone { None, Gem, Big, Signet, Stripe } stone = Stone::None;
    int metal = 0;  // silver, gold, rose gold
    bool charm = false;  // its wrist chain carries a charm
};

RingLook ringLookOf(const GarmentStyle& st) {
    using R = RingLook;
    R r;
    r.stone = static_cast<R::Stone>(st.detail({3, 3, 2}, 0));
    r.metal = st.detail({3, 3, 2}, 1);
    r.charm = st.detail({3, 3, 2}, 2) == 1;
    if (st.says("signet")) r.stone = R::Stone::Signet;
    if (st.saysAny({"striped", "stripe", "two-tone"})) r.stone = R::Stone::Stripe;
    if (st.says("gold")) r.metal = 1;
    if (st.says("silver")) r.metal = 0;
    return r;
}

// Gloves with separate fingers. The rig's hands are chibi blobs whose
// fingers are only creases, so a glove that merely follows them reads as a
// mitten or a fist at chooser size: the fingertip end of the glove grows
// four round tips a little past the hand, fanning out, with the gaps
// between them open to the background (never cut into the hand, where skin
// would show), and a heavy seam runs back from each gap nearly to the
// knuckles, so the fingers stay apart along their length. A hand whose tip
// is too narrow for four (a pointing finger) keeps its outline.
struct FingeredGlove {
    Outline outline;
    std::vector<std::pair<Point, Point>> seams;
};

FingeredGlove fingered(const Outline& glove, const BodyTemplate::HandPoints& hp, Point along, Point across) {
    FingeredGlove out;
    // Dense enough that every tip and gap is drawn, not skipped between two points.
    const auto& src = glove.points;
    for (size_t i = 0; i < src.size(); ++i) {
        const Point a = src[i], b = src[(i + 1) % src.size()];
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 0.3)));
        for (int k = 0; k < n; ++k) out.outline.points.push_back(a + (b - a) * (static_cast<double>(k) / n));
    }
    auto& pts = out.outline.points;
    const size_t n = pts.size();
    const auto alongOf = [&](Point p) { return (p.x - hp.wrist.x) * along.x + (p.y - hp.wrist.y) * along.y; };
    const auto acrossOf = [&](Point p) { return (p.x - hp.palm.x) * across.x + (p.y - hp.palm.y) * across.y; };
    // How squarely the outline faces the way the fingers point, per point:
    // the fingertip end is what faces that way near the tip, not the inside
    // of a curled grip nor the side of the hand.
    double area = 0;
    for (size_t i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    const double sign = area >= 0 ? 1 : -1;
    std::vector<double> facing(n);
    for (size_t i = 0; i < n; ++i) {
        const Point d = pts[(i + 1) % n] - pts[(i + n - 1) % n];
        const double len = std::max(1e-9, std::hypot(d.x, d.y));
        facing[i] = (sign * d.y * along.x - sign * d.x * along.y) / len;
    }
    double tip = -1e9;
    for (const Point& p : pts) tip = std::max(tip, alongOf(p));
    const double reach = 0.4 * tip;  // the fingers' share of the hand
    // The tips reach LONGER past the glove's line and fan out by FAN of
    // that across; the gaps sink NOTCH into it, no further than the skin's
    // own dark line, so no skin shows.
    constexpr double LONGER = 2.0, NOTCH = 0.8, SEAM = 6.0, FAN = 0.4;
    const auto inEnd = [&](size_t i) { return alongOf(pts[i]) > tip - reach && facing[i] > 0.15; };
    double c0 = 1e9, c1 = -1e9;
    for (size_t i = 0; i < n; ++i)
        if (inEnd(i)) c0 = std::min(c0, acrossOf(pts[i])), c1 = std::max(c1, acrossOf(pts[i]));
    if (c1 - c0 < 6.0) return out;
    // Each tip is a round bump, each gap a sharp V back to the glove's own
    // line; the row eases into the outline at both ends.
    const auto bump = [&](double c) {
        const double u = std::clamp((c - c0) / (c1 - c0), 0.0, 1.0) * 4;
        const double tipness = std::sin(3.14159265358979 * (u - std::floor(u)));
        const double fromGap = std::abs(u - std::clamp(std::round(u), 1.0, 3.0)) * (c1 - c0) / 4;
        return LONGER * tipness - NOTCH * std::exp(-fromGap * fromGap / 0.12);
    };
    std::array<std::pair<double, Point>, 3> gaps;
    gaps.fill({-1e9, Point{0, 0}});
    std::vector<Point> moved = pts;
    for (size_t i = 0; i < n; ++i) {
        if (!inEnd(i)) continue;
        const double a = alongOf(pts[i]), c = acrossOf(pts[i]);
        const double ease = std::min({1.0, (a - (tip - reach)) / 1.5, (facing[i] - 0.15) / 0.25});
        // The fingers fan out a little as they leave the hand, which opens
        // the gaps between their tips.
        const double grow = ease * bump(c);
        moved[i] = pts[i] + along * grow + across * (FAN * std::max(0.0, grow) * (c - (c0 + c1) / 2) / (c1 - c0));
        for (int f = 1; f <= 3; ++f) {
            const double cb = c0 + (c1 - c0) * f / 4;
            if (std::abs(c - cb) < 0.25 && a > gaps[f - 1].first) gaps[f - 1] = {a, moved[i]};
        }
    }
    pts = std::move(moved);
    for (const auto& [a, gap] : gaps)
        if (a > -1e9) out.seams.push_back({gap, gap - along * SEAM});
    return out;
}

// A band round the forearm between two heights.
Outline forearmBand(double y0, double y1, double off) { return K::sleeve(BodyTemplate::forearm(), off, y0, y1); }

PieceArt forearmPiece(const ClothingBodyRow& row, const GarmentStyle& st, Arm arm, const std::string& sx) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    const bool flared = sx == "_forearm_flared", rolled = sx == "_forearm_rolled";
    switch (arm) {
        case Arm::ElbowPad: {
            const double grow = flared ? 1.6 : (rolled ? 0.8 : 0);
            // Padded arm sleeves (a gardener's) cover the forearm under the pad.
            if (st.saysAny({"arm sleeves", "arm warmers"})) art.fillLayer(1, st.main, forearmBand(-1, 15.5, 0.9 + grow));
            art.fillLayer(1, st.main, forearmBand(-1, 4, 1.0 + grow));
            const Outline pad = K::ellipse(0, -0.5, 5.2 + grow, 4.4, 20);
            if (s2 == 2) {
                art.fillLayer(2, st.second, pad);
            } else {
                // One colour: the pad stands out from the sleeve in its deep shade, outlined.
                art.layers.push_back({1, st.main, [pad](ShapeArt& a, const Tone& t) { a.fill(t.deep).outline(0.8).path(pad.svgPath()); }});
            }
            break;
        }
        case Arm::Tattoo: {
            // Ink on the skin: no garment outline, the motif takes the tint.
            // Most of the forearm's width, or at the editor's size it is a speck.
            const int kind = st.emblem;
            art.layers.push_back({1, 0x2E4A7A, [kind](ShapeArt& a, const Tone& t) { K::emblem(a, kind, 0, 6.5, 7.5, t.base); }});
            return art;
        }
        case Arm::Warmer: {
            const Outline w = forearmBand(sx == "_forearm" || sx == "_forearm_back" ? -3 : 4, 15.5, 0.9);
            art.fillLayer(1, st.main, w);
            GarmentStyle pst = st;
            if (pst.pattern == GarmentStyle::Pattern::Plain || pst.pattern == GarmentStyle::Pattern::Emblem)
                pst.pattern = GarmentStyle::Pattern::Stripes;
            art.layers.push_back({s2, st.second, [w, pst, s2](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, w, pst, s2 == 2 ? Tone{t.base, t.base, t.base} : t, 0.6);
                                  }});
            break;
        }
        case Arm::Glove: {
            // The cuff flares a little to its opening, which a turned hem
            // in the glove's shade edges: with the fingers, what tells a
            // glove from a fist.
            art.line = GLOVE_LINE;
            constexpr double TOP = 10, WRIST = 16;
            Outline cuff = forearmBand(TOP, WRIST, 0.9);
            const double cx = (cuff.minX() + cuff.maxX()) / 2;
            for (Point& p : cuff.points) p.x = cx + (p.x - cx) * (1 + 0.3 * std::clamp((WRIST - p.y) / (WRIST - TOP), 0.0, 1.0));
            art.fillLayer(1, st.main, cuff);
            const Outline hem = K::slice(cuff, TOP - 1, TOP + 1.5);
            art.layers.push_back({1, st.main, [hem](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.shade).path(hem.svgPath());
                                      a.noFill().outline(0.6, Palette::INK, 0.7).polyline({{hem.minX() + 0.3, hem.maxY()}, {hem.maxX() - 0.3, hem.maxY()}});
                                  }});
            break;
        }
        case Arm::Mitten:
        case Arm::Gauntlet:
            art.line = GLOVE_LINE;
            art.fillLayer(1, st.main, forearmBand(arm == Arm::Gauntlet ? 6 : 11.5, 16, arm == Arm::Gauntlet ? 1.6 : 0.9));
            if (arm == Arm::Gauntlet) art.fillLayer(s2, st.second, forearmBand(6, 8.5, 1.7), false);
            break;
        case Arm::Watch: {
            // Watches differ in their face (round, square, a big sports dial
            // with a bezel, a small dress face) and in their strap (a band, a
            // wide leather strap, a bracelet of links, a woven band).
            const WatchLook w = watchLookOf(st);
            const double half = w.strap == WatchLook::Strap::Wide ? 2.6 : w.strap == WatchLook::Strap::Links ? 1.2 : 1.7;
            const double mid = 12.75;
            const Outline strap = forearmBand(mid - half, mid + half, 0.7);
            art.fillLayer(1, st.main, strap, false);
            const double r = w.face == WatchLook::Face::Sports ? 3.4 : w.face == WatchLook::Face::Small ? 2.0 : 2.7;
            const Outline dial = w.face == WatchLook::Face::Square ? K::poly({{-3.2, 10.0}, {2.2, 10.0}, {2.2, 15.4}, {-3.2, 15.4}})
                                                                   : K::ellipse(-0.5, 12.7, r, r, 16);
            const bool gold = st.saysAny({"gold", "formal"}) || w.face == WatchLook::Face::Small;
            art.fillLayer(2, gold ? 0xE8C04A : 0xC9D1D9, dial, false);  // in metal unless the row tints it
            art.details = [r, w, strap, half, mid](ShapeArt& a) {
                using S = WatchLook::Strap;
                a.noFill().outline(0.5, Palette::INK, 0.7);
                if (w.strap == S::Links)
                    for (double x = strap.minX() + 1.1; x < strap.maxX(); x += 1.6) a.polyline({{x, mid - half}, {x, mid + half}});
                if (w.strap == S::Woven)
                    for (double x = strap.minX() + 0.6; x < strap.maxX(); x += 1.4)
                        a.polyline({{x, mid - half}, {x + 1.2, mid + half}}).polyline({{x + 1.2, mid - half}, {x, mid + half}});
                if (w.strap == S::Wide)
                    for (const double y : {mid - half + 0.7, mid + half - 0.7}) a.polyline({{strap.minX() + 0.6, y}, {strap.maxX() - 0.6, y}});
                const double face = w.face == WatchLook::Face::Sports ? r - 1.3 : r - 1.0;  // inside a bezel that shows
                a.fill(Palette::WHITE).outline(0.7).circle(-0.5, 12.7, face);
                if (w.face == WatchLook::Face::Sports) {
                    a.noFill().outline(0.5);
                    for (int i = 0; i < 4; ++i) {
                        const double t = i * 1.5708;
                        a.polyline({{-0.5 + std::cos(t) * (r - 0.3), 12.7 + std::sin(t) * (r - 0.3)},
                                    {-0.5 + std::cos(t) * (r - 1.0), 12.7 + std::sin(t) * (r - 1.0)}});
                    }
                }
                a.noFill().outline(0.5).polyline({{-0.5, 12.7}, {-0.5, 12.7 - face * 0.7}}).polyline({{-0.5, 12.7}, {-0.5 + face * 0.5, 12.9}});
            };
            return art;
        }
        case Arm::Bracelet: {
            art.fillLayer(1, st.main, forearmBand(12, 13.6, 0.8), false);
            const int beads = 3 + st.variant(3);
            const std::uint32_t c = st.second;
            art.layers.push_back({s2, st.second, [beads](ShapeArt& a, const Tone& t) {
                                      a.fill(t.base).outline(0.6);
                                      for (int i = 0; i < beads; ++i) a.circle(-3 + 6.0 * i / std::max(1, beads - 1), 12.8, 0.9);
                                  }});
            (void)c;
            break;
        }
        case Arm::Cuff:
            art.fillLayer(1, st.main, forearmBand(9, 14.5, 1.0));
            art.fillLayer(s2, st.second, forearmBand(11, 12.5, 1.05), false);
            if (row.tints(3)) art.fillLayer(3, st.accent, forearmBand(9, 10.4, 1.05), false);  // its rolled top edge
            break;
        case Arm::Armband: {
            // Armbands sit higher or lower on the forearm, one or two wide.
            const double top = 0.5 + 1.5 * st.detail({3, 3}, 0), depth = 3 + 1.2 * st.detail({3, 3}, 1);
            art.fillLayer(1, st.main, forearmBand(top, top + depth, 0.9));
            break;
        }
        case Arm::Ring:
            // A ring's wrist piece: a fine chain, or a charm bracelet with a
            // charm in the stone's colour.
            art.fillLayer(1, st.main, forearmBand(13, 13.9, 0.6), false);
            if (ringLookOf(st).charm) art.fillLayer(2, st.second, K::ellipse(0.5, 15.2, 1.1, 1.1, 10), false);
            art.line = 1.0;
            break;
        case Arm::Wristband:
        default: {
            // A terry band: a stripe round it, edges in the third colour. Bands
            // of one kind differ in width and in where the stripe runs.
            const double top = 10.4 - 1.2 * st.detail({3, 3}, 0);
            const double mid = top + (15 - top) * (0.3 + 0.2 * st.detail({3, 3}, 1));
            art.fillLayer(1, st.main, forearmBand(top, 15, 1.0));
            const Outline stripe = forearmBand(mid, mid + 2.4, 1.05);
            art.fillLayer(2, st.second, stripe, false);
            if (row.tints(3)) {
                art.fillLayer(3, st.accent, forearmBand(top, top + 1, 1.05), false);
                art.fillLayer(3, st.accent, forearmBand(14, 15, 1.05), false);
            }
            // Named bands carry what their names say along the stripe: a
            // floral band small flowers, a racer's a chequered flag.
            const bool floral = st.says("floral"), racer = st.says("racer");
            if (floral || racer) {
                const double y = mid + 1.2;
                double l = 0, r = 0;
                if (K::span(stripe, y, l, r)) {
                    art.details = [floral, l, r, y](ShapeArt& a) {
                        if (floral) {
                            for (int i = 0; i < 3; ++i) K::emblem(a, FLOWER, l + (r - l) * (i + 0.5) / 3, y, 2.7, Palette::WHITE, 0.4);
                            return;
                        }
                        a.noOutline().fill(Palette::INK);
                        const double cell = (r - l) / 8;
                        for (int i = 0; i < 8; ++i)
                            a.rect(l + i * cell, i % 2 ? y - 1.2 : y, cell, 1.2);
                    };
                }
            }
            break;
        }
    }
    if (sx == "_alternate") {
        // Alternate cut, worn over a flared or jacket sleeve: a bit wider.
        for (Outline& o : art.silhouettes) o = o.scaled(1.2, 1);
    }
    return art;
}

PieceArt upperarmPiece(const ClothingBodyRow& row, const GarmentStyle& st, Arm arm) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    if (arm == Arm::Tattoo) {
        const int kind = (st.emblem + 3) % 8;
        art.layers.push_back({1, 0x2E4A7A, [kind](ShapeArt& a, const Tone& t) {
                                  // below a short sleeve's hem, with a scroll under it
                                  K::emblem(a, kind, 0, 11, 8, t.base);
                                  a.noFill().outline(0.8).polyline({{-4.5, 17}, {0, 18}, {4.5, 17}});
                              }});
        return art;
    }
    if (arm == Arm::ElbowPad) {
        if (st.saysAny({"arm sleeves", "arm warmers"})) art.fillLayer(1, st.main, K::sleeve(BodyTemplate::bicep(), 0.9, 6, 21.5));
        art.fillLayer(1, st.main, K::sleeve(BodyTemplate::bicep(), 1.0, 14, 19));
        return art;
    }
    // Long sleeves of arm warmers or gloves: the upper arm below the sleeve line.
    const Outline w = K::sleeve(BodyTemplate::bicep(), 0.9, 6, 21.5);
    art.fillLayer(1, st.main, w);
    GarmentStyle pst = st;
    if (pst.pattern == GarmentStyle::Pattern::Plain || pst.pattern == GarmentStyle::Pattern::Emblem)
        pst.pattern = GarmentStyle::Pattern::Stripes;
    art.layers.push_back({s2, st.second, [w, pst, s2](ShapeArt& a, const Tone& t) {
                              K::pattern(a, w, pst, s2 == 2 ? Tone{t.base, t.base, t.base} : t, 0.6);
                          }});
    art.fillLayer(s2, st.second, K::sleeve(BodyTemplate::bicep(), 1.0, 6, 8), false);
    return art;
}

PieceArt handPiece(const ClothingBodyRow& row, const GarmentStyle& st, Arm arm, int frame) {
    PieceArt art;
    const int shape = std::min(frame, BodyTemplate::HAND_SHAPES);
    const auto& hp = BodyTemplate::handPoints(shape);
    if (arm == Arm::Ring) {
        // A band across a finger, a little short of the fingertip; on the
        // palm side only the band's inner curve shows. Rings differ in
        // their metal and in what the band carries.
        const RingLook ring = ringLookOf(st);
        const Point at = hp.palm + (hp.fingertip - hp.palm) * 0.45;
        const std::uint32_t metal = ring.metal == 1 ? 0xE8C04A : ring.metal == 2 ? 0xE3A48C : 0xC9D1D9;
        art.fillLayer(1, metal, K::ellipse(at.x, at.y, 2.4, ring.stone == RingLook::Stone::None ? 1.1 : 1.3, 14), false);
        art.line = 0.9;
        if (frame == 12) return art;
        switch (ring.stone) {
            case RingLook::Stone::Gem: art.fillLayer(2, st.second, K::ellipse(at.x - 0.6, at.y, 1.4, 1.4, 10), false); break;
            case RingLook::Stone::Big: art.fillLayer(2, st.second, K::ellipse(at.x - 0.6, at.y - 0.4, 2.2, 2.2, 12), false); break;
            case RingLook::Stone::Signet:
                art.fillLayer(2, st.second, K::poly({{at.x - 2.4, at.y - 1.6}, {at.x + 1.2, at.y - 1.6}, {at.x + 1.2, at.y + 1.6},
                                                     {at.x - 2.4, at.y + 1.6}}), false);
                break;
            case RingLook::Stone::Stripe:
                art.fillLayer(2, st.second, K::ellipse(at.x, at.y, 2.4, 0.45, 12), false);
                break;
            case RingLook::Stone::None: break;
        }
        return art;
    }
    if (arm == Arm::Mitten) {
        // A mitten: one rounded pouch for the fingers, the thumb apart.
        const Outline hand = BodyTemplate::offset(BodyTemplate::hand(shape), 2.2);  // puffy, past the fingers
        Outline pouch;
        for (size_t i = 0; i < hand.points.size(); i += std::max<size_t>(1, hand.points.size() / 9))
            pouch.points.push_back(hand.points[i]);
        const Outline mitten = BodyTemplate::below(BodyTemplate::smooth(pouch.points, 1.0), -1.5);
        art.fillLayer(1, st.main, mitten);
        art.line = GLOVE_LINE;
        // Knitted ribs round the wrist.
        const Outline rib = K::slice(mitten, -1.5, 2.2);
        art.fillLayer(row.tints(2) ? 2 : 1, st.second, rib, false);
        art.details = [rib](ShapeArt& a) {
            a.noFill().outline(0.6, Palette::INK, 0.6);
            for (double x = rib.minX() + 1.2; x < rib.maxX() - 0.6; x += 1.6) a.polyline({{x, -1.2}, {x, 1.9}});
        };
        return art;
    }
    // A glove follows the hand closely, fingers and all: the same creases as
    // the bare hand, drawn in the glove's shade.
    const Point toTip = hp.fingertip - hp.wrist;
    const Point along = toTip * (1 / std::max(1e-6, std::hypot(toTip.x, toTip.y)));
    const Point across{-along.y, along.x};
    Outline glove = BodyTemplate::below(BodyTemplate::offset(BodyTemplate::hand(shape), 0.6), -1.5);
    std::vector<std::pair<Point, Point>> seams;
    if (st.says("fingerless")) {
        // Cut short at the knuckles: the bare finger ends show past it.
        glove = BodyTemplate::above(glove, hp.palm.y + (hp.fingertip.y - hp.palm.y) * 0.2);
    } else {
        FingeredGlove f = fingered(glove, hp, along, across);
        glove = std::move(f.outline);
        seams = std::move(f.seams);
    }
    art.fillLayer(1, st.main, glove);
    art.line = GLOVE_LINE;
    const GloveLook look = gloveLookOf(st);
    // Trims take the second colour, or a fixed one of their own when the
    // row tints only the first, so they still show on a tinted glove.
    const int s2 = 2;
    if (look.back == GloveLook::Back::Pattern) {
        GarmentStyle pst = st;
        if (!patterned(pst)) pst.pattern = GarmentStyle::Pattern::Checks;
        art.layers.push_back({1, st.main, [glove, pst](ShapeArt& a, const Tone& t) { K::pattern(a, glove, pst, t, 0.7); }});
    }
    // The bare hand's creases, less those between its fingers where the
    // glove has seams of its own.
    std::vector<std::vector<Point>> creases;
    for (const auto& c : BodyTemplate::handCreases(shape)) {
        const Point d = c.back() - c.front();
        const bool betweenFingers = std::abs(d.x * along.x + d.y * along.y) > std::abs(d.x * across.x + d.y * across.y);
        if (seams.empty() || !betweenFingers) creases.push_back(c);
    }
    art.layers.push_back({1, st.main, [creases](ShapeArt& a, const Tone& t) {
                              a.noFill().outline(1.1, t.deep);
                              for (const auto& c : creases) a.path(Outline{c}.svgPolyline());
                          }});
    if (look.back == GloveLook::Back::Knuckles) {
        // A padded patch across the knuckles, cut to the glove inside its
        // line, so on a hand curled round a grip it stays on the hand and
        // never bridges the opening. Turned so the fingers point down, the
        // patch is a plain band between two lines each way.
        const double turn = std::atan2(along.x, along.y) * 180 / 3.14159265358979;
        const Point c = (Outline{{hp.palm + (hp.fingertip - hp.palm) * 0.25}}.rotated(turn)).points[0];
        const Outline inner = BodyTemplate::offset(glove, -0.9).rotated(turn);
        const Outline band = K::slice(inner, c.y - 1.4, c.y + 1.4);
        if (band.points.size() >= 3) {
            const double mid = std::clamp(c.x, band.minX() + 3.6, std::max(band.minX() + 3.6, band.maxX() - 3.6));
            const Outline patch = K::sliceX(band, mid - 3.6, mid + 3.6).rotated(-turn);
            if (patch.points.size() >= 3) art.fillLayer(s2, 0x3A2E2A, patch, false);
        }
    }
    if (look.wrist == GloveLook::Wrist::Band) art.fillLayer(s2, st.second, K::slice(glove, -1.5, 2.2), false);
    if (look.wrist == GloveLook::Wrist::Strap)
        art.fillLayer(s2, 0x3A2E2A, K::slice(glove, 1.2, 3.4), false);
    art.details = [hp, look, along, across, seams](ShapeArt& a) {
        // The seams between the fingers carry the glove at chooser size: a
        // full line, where the trims' stitching is a fine one.
        a.noFill().outline(1.1, Palette::INK);
        for (const auto& [tip, root] : seams) a.polyline({tip, root});
        a.noFill().outline(0.6, Palette::INK, 0.7);
        if (look.back == GloveLook::Back::Points) {
            // Three stitched lines down the back of the hand, as dress gloves have.
            for (const double k : {-1.6, 0.0, 1.6}) {
                const Point from = hp.wrist + along * 3.2 + across * k;
                a.polyline({from, from + along * 3.4});
            }
        } else {
            a.polyline({hp.wrist + Point{-3, 3}, hp.wrist + Point{3, 3.2}});  // a seam across the back
        }
        if (look.wrist == GloveLook::Wrist::Strap) {
            // The strap's snap.
            const Point snap = hp.wrist + along * 2.3 + across * 2.2;
            a.fill(0xC9D1D9).outline(0.5).circle(snap.x, snap.y, 0.9);
        }
    };
    return art;
}

PieceArt cuffPiece(const GarmentStyle& st) {
    PieceArt art;
    const int s2 = 2;  // the trim's own colour even when only the first is tinted
    switch (gloveLookOf(st).cuff) {
        case GloveLook::Cuff::Fluffy: {
            // A soft trim round the wrist, scalloped top and bottom.
            std::vector<Point> p;
            for (int i = 0; i <= 6; ++i) p.push_back({-6.2 + 12.4 * i / 6, i % 2 ? -4.4 : -3.2});
            for (int i = 6; i >= 0; --i) p.push_back({-6.2 + 12.4 * i / 6, i % 2 ? 3.0 : 1.8});
            art.fillLayer(s2, 0xF4F1E8, BodyTemplate::smooth(p, 0.6));
            break;
        }
        case GloveLook::Cuff::Fringe: {
            // A band with a fringe hanging from it.
            art.fillLayer(1, st.main, K::poly({{-5.6, -3}, {5.6, -3}, {5.6, 0}, {-5.6, 0}}));
            for (int i = 0; i < 5; ++i) {
                const double x = -4.8 + 2.4 * i;
                art.fillLayer(s2, st.second, K::poly({{x - 0.8, -0.2}, {x + 0.8, -0.2}, {x + 0.5, 4.2}, {x - 0.5, 4.2}}), false);
            }
            break;
        }
        case GloveLook::Cuff::Turned:
        default:
            art.fillLayer(1, st.main, K::smooth({{-5.6, -3}, {0, -3.5}, {5.6, -3}, {5.6, 1.5}, {0, 2}, {-5.6, 1.5}}, 1));
            art.fillLayer(s2, st.second, K::poly({{-5.6, -1}, {5.6, -1}, {5.6, 0.2}, {-5.6, 0.2}}), false);
            art.details = [](ShapeArt& a) { a.fill(0xC9D1D9).outline(0.5).circle(3.6, -0.4, 1.0); };  // its button
            break;
    }
    return art;
}

}  // namespace

std::string ArmArt::kindOf(const ClothingBodyRow& row) {
    return std::to_string(static_cast<int>(armOf(row, GarmentStyle::of(row))));
}

int ArmArt::handFrames(const ClothingBodyRow& row) { return row.has(ClothingBodyRow::RING) ? 12 : 11; }

void ArmArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Arm arm = armOf(row, st);
    const std::string& sx = row.suffix;
    if (sx == "_hand" || sx == "_hand2") {
        K::emit(s, row, st, handFrames(row), [&](int f) { return handPiece(row, st, arm, f); });
        return;
    }
    K::emit(s, row, st, 1, [&](int) {
        if (sx == "_cuff") return cuffPiece(st);
        if (sx.rfind("_upperarm", 0) == 0) return upperarmPiece(row, st, arm);
        return forearmPiece(row, st, arm, sx);
    });
}

}  // namespace art::symbols::clothing_body
