#include "art/symbols/clothing_body/LowerArt.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

enum class Leg { Long, Jeans, Chinos, Joggers, Cargo, Slacks, Shorts, Skort, MiniSkirt, Skirt, MidiSkirt, MaxiSkirt };

Leg legOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (st.saysAny({"maxi skirt", "maxi", "long skirt"})) return Leg::MaxiSkirt;
    if (st.saysAny({"midi skirt", "midi"})) return Leg::MidiSkirt;
    if (st.saysAny({"mini skirt", "mini"})) return Leg::MiniSkirt;
    if (st.says("skort")) return Leg::Skort;
    if (st.says("skirt") || row.has(ClothingBodyRow::HIGH_SKIRT)) return Leg::Skirt;
    if (st.says("shorts")) return Leg::Shorts;
    if (st.says("jeans")) return Leg::Jeans;
    if (st.says("chinos")) return Leg::Chinos;
    if (st.says("joggers")) return Leg::Joggers;
    if (st.saysAny({"cargo pants", "cargo"})) return Leg::Cargo;
    if (st.says("slacks")) return Leg::Slacks;
    return Leg::Long;
}

bool isSkirt(Leg l) { return l >= Leg::Skort; }

Outline skirtShape(char g, double top, double hem, double flare, double curve) {
    // A trapezoid from the waist, as wide as the hips, flaring to the hem.
    const Outline sil = BodyTemplate::offset(BodyTemplate::silhouette(g == 'F' ? BodyTemplate::Gender::Female
                                                                                 : BodyTemplate::Gender::Male),
                                             1.5);
    double l, r;
    K::span(sil, top, l, r);
    double hl = -17, hr = 16;
    if (g != 'M') hl = -19.5, hr = 17.5;
    Outline o;
    o.points.push_back({l, top});
    o.points.push_back({r, top});
    o.points.push_back({hr, 0});
    o.points.push_back({hr + flare, hem});
    const int n = 10;
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        o.points.push_back({hr + flare + (hl - flare - hr - flare) * t, hem + curve * 4 * t * (1 - t)});
    }
    o.points.push_back({hl - flare, hem});
    o.points.push_back({hl, 0});
    return BodyTemplate::smooth(o.points, 1.2);
}

}  // namespace

double LowerArt::beltY(char gender, const std::string& suffix) {
    const double w = K::waistY(gender);
    if (suffix == "_high") return w - 5;
    if (suffix == "_mid") return w + 5;
    return w + 1.5;
}

void LowerArt::drawPants(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Leg leg = legOf(row, st);
    const char g = row.gender;
    const bool alternate = row.suffix == "_alternate";
    const bool high = row.has(ClothingBodyRow::HIGH_SKIRT);
    double top = K::waistY(g) - (high ? 5 : 0);
    if (alternate) top += 4;  // under a jacket or overalls: starts lower so nothing pokes out
    K::emit(s, row, st, 1, [&](int) {
        PieceArt art;
        Outline shape;
        double hem = 0;
        switch (leg) {
            case Leg::Shorts: hem = 17 + st.variant(3) * 2; shape = K::legs(g, 1.6, top, hem, 2.5); break;
            case Leg::Skort: hem = 13; shape = skirtShape(g, top, hem, 3, 1.5); break;
            case Leg::MiniSkirt: hem = 11 + st.variant(2) * 2; shape = skirtShape(g, top, hem, 3, 1); break;
            case Leg::Skirt: hem = 20 + st.variant(3) * 3; shape = skirtShape(g, top, hem, 4 + st.variant(2) * 2, 1.5); break;
            case Leg::MidiSkirt: hem = 28; shape = skirtShape(g, top, hem, 5, 1.5); break;
            case Leg::MaxiSkirt: hem = 38; shape = skirtShape(g, top, hem, 6 + st.variant(2) * 2, 1); break;
            case Leg::Joggers: hem = 38; shape = K::legs(g, 1.8, top, hem, -0.5); break;
            case Leg::Slacks: hem = 39; shape = K::legs(g, 1.4, top, hem, 1.5); break;
            case Leg::Cargo: hem = 38; shape = K::legs(g, 2.2, top, hem, 1); break;
            default: hem = 38.5; shape = K::legs(g, 1.4, top, hem, leg == Leg::Jeans ? 0.5 : 1); break;
        }
        art.fillLayer(1, st.main, shape);
        const bool slot2 = row.tints(2);
        // Trousers and skirts take a pattern only when the title names one.
        GarmentStyle pst = st;
        if (pst.pattern == GarmentStyle::Pattern::Emblem || pst.pattern == GarmentStyle::Pattern::Block ||
            !pst.fromWords)
            pst.pattern = GarmentStyle::Pattern::Plain;
        art.layers.push_back({slot2 ? 2 : 1, st.second, [shape, pst, slot2](ShapeArt& a, const Tone& t) {
                                  K::pattern(a, shape, pst, slot2 ? Tone{t.base, t.base, t.base} : t);
                              }});
        // Waistband, and cuffs on joggers.
        const Outline band = K::slice(shape, top - 1, top + 2.5);
        const int trimSlot = row.tints(3) ? 3 : (slot2 ? 2 : 1);
        art.layers.push_back({trimSlot, st.second, [band](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.shade).path(band.svgPath());
                              }});
        if (leg == Leg::Joggers) {
            const Outline cuffs = K::slice(shape, hem - 3, hem + 1);
            art.layers.push_back({trimSlot, st.second, [cuffs](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.shade).path(cuffs.svgPath());
                                  }});
        }
        const double bandY = top + 2.5;
        art.details = [=](ShapeArt& a) {
            a.noFill().outline(1.0);
            double l, r;
            if (K::span(shape, bandY, l, r)) a.polyline({{l + 0.5, bandY}, {r - 0.5, bandY}});
            if (!isSkirt(leg)) {
                a.polyline({{-0.5, bandY}, {-0.8, 6}});  // fly
                if (leg == Leg::Jeans) {
                    a.outline(0.8, 0xE9A23B).polyline({{6, bandY + 1}, {9, bandY + 6}, {13, bandY + 1}});
                    a.outline(0.8, 0xE9A23B).polyline({{-8, bandY + 1}, {-11, bandY + 6}, {-15, bandY + 1}});
                }
                if (leg == Leg::Cargo) {
                    a.outline(1.0).roundRect(9, 14, 6, 7, 1).roundRect(-21, 13, 6, 7, 1);
                }
                if (leg == Leg::Chinos || leg == Leg::Slacks) a.polyline({{7, bandY + 2}, {9, bandY + 5}});
                if (leg == Leg::Slacks) a.outline(0.8, Palette::INK, 0.6).polyline({{6, 12}, {6.5, hem - 1}});
            } else {
                // Pleats or a front seam.
                a.outline(0.8, Palette::INK, 0.6);
                if (leg == Leg::Skirt || leg == Leg::MidiSkirt) {
                    for (double x = -12; x <= 12; x += 6) a.polyline({{x * 0.7, bandY + 2}, {x, hem - 1}});
                } else {
                    a.polyline({{0, bandY + 1}, {0, hem - 1}});
                }
            }
        };
        return art;
    });
}

void LowerArt::drawBelt(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const char g = row.gender;
    const double y = beltY(g, row.suffix);
    const bool sash = st.says("sash");
    const bool studded = st.says("studded");
    const double halfH = sash ? 2.4 : 1.6;
    // A belt is a band round the figure at its line, a little wider than the
    // pants or skirt it holds.
    const double off = row.suffix == "_high" ? 3.0 : 2.2;
    const Outline sil = K::legs(g, off, y - 4, y + 4);
    const Outline band = K::bandAcross(sil, y, halfH, 0.2);
    K::emit(s, row, st, 1, [&](int) {
        PieceArt art;
        art.fillLayer(1, st.main, band, false);
        const bool slot2 = row.tints(2);
        const double buckleX = 1;
        const Outline buckle = sash ? K::smooth({{buckleX - 3, y - 2}, {buckleX + 3, y - 1}, {buckleX + 4, y + 6},
                                                 {buckleX + 1, y + 8}, {buckleX - 1, y + 3}})
                                    : K::poly({{buckleX - 2.6, y - halfH - 0.6}, {buckleX + 2.6, y - halfH - 0.6},
                                               {buckleX + 2.6, y + halfH + 0.6}, {buckleX - 2.6, y + halfH + 0.6}});
        art.silhouettes.push_back(buckle);
        art.layers.push_back({slot2 ? 2 : (row.tints(3) ? 3 : 1), sash ? st.second : 0xE8C65A,
                              [buckle](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.base).path(buckle.svgPath());
                              }});
        if (st.pattern != GarmentStyle::Pattern::Plain && st.pattern != GarmentStyle::Pattern::Emblem) {
            GarmentStyle pst = st;
            art.layers.push_back({1, st.main, [band, pst](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, band, pst, t, 0.5);
                                  }});
        }
        art.details = [=](ShapeArt& a) {
            a.noFill().outline(1.0).path(buckle.svgPath());
            if (!sash) a.noFill().outline(0.9).rect(buckleX - 1.3, y - halfH + 0.4, 2.6, 2 * halfH - 0.8);
            if (studded) {
                a.fill(0xD8DDE3).outline(0.6);
                for (double x = -16; x <= 16; x += 4)
                    if (std::abs(x - buckleX) > 4) a.circle(x, y, 0.7);
            }
        };
        return art;
    });
}

}  // namespace art::symbols::clothing_body
