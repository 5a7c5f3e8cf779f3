#include "art/symbols/clothing_body/ArmArt.h"

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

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

// A band round the forearm between two heights.
Outline forearmBand(double y0, double y1, double off) { return K::sleeve(BodyTemplate::forearm(), off, y0, y1); }

PieceArt forearmPiece(const ClothingBodyRow& row, const GarmentStyle& st, Arm arm, const std::string& sx) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    const bool flared = sx == "_forearm_flared", rolled = sx == "_forearm_rolled";
    switch (arm) {
        case Arm::ElbowPad: {
            const double grow = flared ? 1.6 : (rolled ? 0.8 : 0);
            art.fillLayer(1, st.main, forearmBand(-1, 4, 1.0 + grow));
            art.fillLayer(s2, st.second, K::ellipse(0, -0.5, 5.2 + grow, 4.4, 20));
            break;
        }
        case Arm::Tattoo: {
            // Ink on the skin: no garment outline, the motif takes the tint.
            const int kind = st.emblem;
            art.layers.push_back({1, 0x2E4A7A, [kind](ShapeArt& a, const Tone& t) { K::emblem(a, kind, 0, 7, 5, t.base); }});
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
        case Arm::Glove:
        case Arm::Mitten:
        case Arm::Gauntlet:
            art.fillLayer(1, st.main, forearmBand(arm == Arm::Gauntlet ? 6 : 11.5, 16, arm == Arm::Gauntlet ? 1.6 : 0.9));
            if (arm == Arm::Gauntlet) art.fillLayer(s2, st.second, forearmBand(6, 8.5, 1.7), false);
            break;
        case Arm::Watch: {
            // Watches differ in their strap's width and their face: round,
            // square or a big sports dial.
            const int face = st.detail({3, 3}, 0), strapWidth = st.detail({3, 3}, 1);
            art.fillLayer(1, st.main, forearmBand(11.9 - 0.5 * strapWidth, 13.6 + 0.5 * strapWidth, 0.7), false);
            const double r = face == 2 ? 3.3 : 2.6;
            const Outline dial = face == 1 ? K::poly({{-3, 10.2}, {2, 10.2}, {2, 15.2}, {-3, 15.2}}) : K::ellipse(-0.5, 12.7, r, r, 16);
            art.fillLayer(s2, st.saysAny({"gold"}) ? 0xE8C04A : 0xC9D1D9, dial, false);
            art.details = [r](ShapeArt& a) {
                a.fill(Palette::WHITE).outline(0.7).circle(-0.5, 12.7, r - 0.9);
                a.noFill().outline(0.5).polyline({{-0.5, 12.7}, {-0.5, 11.6}}).polyline({{-0.5, 12.7}, {0.4, 12.9}});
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
            // A ring's wrist piece: a fine chain.
            art.fillLayer(1, st.main, forearmBand(13, 13.9, 0.6), false);
            art.line = 1.0;
            break;
        case Arm::Wristband:
        default: {
            // A terry band: a stripe round it, edges in the third colour. Bands
            // of one kind differ in width and in where the stripe runs.
            const double top = 10.4 - 1.2 * st.detail({3, 3}, 0);
            const double mid = top + (15 - top) * (0.3 + 0.2 * st.detail({3, 3}, 1));
            art.fillLayer(1, st.main, forearmBand(top, 15, 1.0));
            art.fillLayer(2, st.second, forearmBand(mid, mid + 2.4, 1.05), false);
            if (row.tints(3)) {
                art.fillLayer(3, st.accent, forearmBand(top, top + 1, 1.05), false);
                art.fillLayer(3, st.accent, forearmBand(14, 15, 1.05), false);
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
                                  K::emblem(a, kind, 0, 8, 6.5, t.base);
                                  a.noFill().outline(0.8).polyline({{-4, 14}, {0, 15}, {4, 14}});
                              }});
        return art;
    }
    if (arm == Arm::ElbowPad) {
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
        // palm side only the band's inner curve shows.
        const Point at = hp.palm + (hp.fingertip - hp.palm) * 0.45;
        const std::uint32_t metal = st.saysAny({"gold", "signet"}) ? 0xE8C04A : 0xC9D1D9;
        art.fillLayer(1, metal, K::ellipse(at.x, at.y, 2.4, 1.1, 14), false);
        art.line = 0.9;
        if (frame != 12 && (st.saysAny({"signet"}) || st.variant(2) == 0))
            art.fillLayer(row.tints(2) ? 2 : 1, st.second, K::ellipse(at.x - 0.6, at.y, 1.3, 1.3, 10), false);
        return art;
    }
    if (arm == Arm::Mitten) {
        // A mitten: one rounded pouch for the fingers, the thumb apart.
        const Outline hand = BodyTemplate::offset(BodyTemplate::hand(shape), 1.5);
        Outline pouch;
        for (size_t i = 0; i < hand.points.size(); i += std::max<size_t>(1, hand.points.size() / 9))
            pouch.points.push_back(hand.points[i]);
        const Outline mitten = BodyTemplate::below(BodyTemplate::smooth(pouch.points, 1.0), -1.5);
        art.fillLayer(1, st.main, mitten);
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
    const Outline glove = BodyTemplate::below(BodyTemplate::offset(BodyTemplate::hand(shape), 0.6), -1.5);
    art.fillLayer(1, st.main, glove);
    const auto& creases = BodyTemplate::handCreases(shape);
    art.layers.push_back({1, st.main, [creases](ShapeArt& a, const Tone& t) {
                              a.noFill().outline(1.1, t.deep);
                              for (const auto& c : creases) a.path(Outline{c}.svgPolyline());
                          }});
    // A stitched seam across the back of the hand, and a knuckle patch on
    // riding and sports gloves.
    art.details = [hp](ShapeArt& a) {
        a.noFill().outline(0.6, Palette::INK, 0.7).polyline({hp.wrist + Point{-3, 3}, hp.wrist + Point{3, 3.2}});
    };
    if (st.saysAny({"rider", "athletic"})) {
        const Point c = hp.palm + Point{1.2, 0.5};
        art.fillLayer(row.tints(2) ? 2 : 1, st.second, K::ellipse(c.x, c.y, 3, 2.2, 14), false);
    }
    return art;
}

PieceArt cuffPiece(const ClothingBodyRow& row, const GarmentStyle& st) {
    PieceArt art;
    art.fillLayer(1, st.main, K::smooth({{-5.6, -3}, {0, -3.5}, {5.6, -3}, {5.6, 1.5}, {0, 2}, {-5.6, 1.5}}, 1));
    art.fillLayer(row.tints(2) ? 2 : 1, st.second, K::poly({{-5.6, -1}, {5.6, -1}, {5.6, 0.2}, {-5.6, 0.2}}), false);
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
        if (sx == "_cuff") return cuffPiece(row, st);
        if (sx.rfind("_upperarm", 0) == 0) return upperarmPiece(row, st, arm);
        return forearmPiece(row, st, arm, sx);
    });
}

}  // namespace art::symbols::clothing_body
