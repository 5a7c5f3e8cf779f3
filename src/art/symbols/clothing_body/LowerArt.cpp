#include "art/symbols/clothing_body/LowerArt.h"

#include <algorithm>
#include <cmath>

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
    return K::BELT_LINE;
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
        Outline shape, cuff, under;
        double hem = 0;
        // The details that set apart the art names of one cut: width, length,
        // pockets and seams (trousers), or flare, length, pleats and hem (skirts).
        const auto d = [&st](std::size_t k) { return st.detail({3, 3, 3, 3}, k); };
        const double wide = d(0) == 1 ? 0.6 : (d(0) == 2 ? -0.3 : 0);
        const double flare = d(0) == 1 ? 1.5 : (d(0) == 2 ? -0.6 : 0);
        const double longer = d(1) == 1 ? 2.5 : (d(1) == 2 ? -2.5 : 0);
        switch (leg) {
            case Leg::Shorts: hem = 17 + longer; shape = K::legs(g, 1.6 + wide, top, hem, 2.5 + flare); break;
            case Leg::Skort:
                // A short skirt over shorts whose legs show below its hem.
                hem = 12 + longer * 0.6;
                shape = skirtShape(g, top, hem, 3 + flare, 1.5);
                under = K::legs(g, 1.0, top, hem + 3, 0.3);
                break;
            case Leg::MiniSkirt: hem = 12 + longer * 0.6; shape = skirtShape(g, top, hem, 3 + flare, 1); break;
            case Leg::Skirt: hem = 21 + longer; shape = skirtShape(g, top, hem, 5 + flare * 1.5, 1.5); break;
            case Leg::MidiSkirt: hem = 25 + longer * 0.6; shape = skirtShape(g, top, hem, 5 + flare * 1.5, 1.5); break;
            case Leg::MaxiSkirt: hem = 38; shape = skirtShape(g, top, hem, 7 + flare * 1.5, 1); break;
            default: {
                // Long trousers reach the ankle, or stop above it (cropped).
                // Each cut has its own fall: joggers are roomy down to a
                // gathered ankle cuff, chinos slim and ankle length, slacks
                // straight down onto the shoe, jeans a little flared at the
                // hem, cargo pants roomy all the way.
                hem = d(1) == 2 ? 34 : 38.5;
                double off = 1.4, fl = 1;
                if (leg == Leg::Joggers) off = 2.1, fl = -0.6, hem = 36;
                if (leg == Leg::Slacks) fl = 1.2, hem = d(1) == 2 ? 36 : 39.5;
                if (leg == Leg::Chinos) off = 1.1, fl = -0.4, hem = d(1) == 2 ? 34 : 36.5;
                if (leg == Leg::Cargo) off = 2.4;
                if (leg == Leg::Jeans) fl = 1.6;
                if (leg == Leg::Joggers) {
                    shape = K::legs(g, off + wide, top, hem - 3.5, fl + flare);
                    cuff = K::slice(K::legs(g, 0.8, top, hem + 0.4, -1.4), hem - 4.5, hem + 0.4);
                } else {
                    shape = K::legs(g, off + wide, top, hem, fl + flare);
                    // Chinos and slacks finish in a turned-up cuff.
                    if (leg == Leg::Chinos || (leg == Leg::Slacks && (d(3) == 1 || row.tints(4))))
                        cuff = K::slice(K::legs(g, off + wide + 0.5, top, hem + 0.3, fl + flare), hem - 3, hem + 0.3);
                }
                break;
            }
        }
        if (!under.points.empty())
            art.layers.push_back({1, st.main, [under](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.shade).path(under.svgPath());
                                  }});
        art.fillLayer(1, st.main, shape);
        if (!under.points.empty()) art.silhouettes.push_back(under);
        if (!cuff.points.empty()) art.silhouettes.push_back(cuff);
        // Knee patches, or on shorts just above the hem.
        const double patchY = leg == Leg::Shorts ? hem - 8.5 : (leg == Leg::Cargo ? 19.5 : 17);
        const bool slot2 = row.tints(2), slot3 = row.tints(3);
        // Trousers and skirts take a pattern only when the title names one
        // ("Color Block Pants" are blocked: the lower legs in a second tone).
        GarmentStyle pst = st;
        if (pst.pattern == GarmentStyle::Pattern::Emblem || !pst.fromWords) pst.pattern = GarmentStyle::Pattern::Plain;
        const bool patterned = pst.pattern != GarmentStyle::Pattern::Plain;
        // A floral print is small flowers, not the dots of a spotted one:
        // petals in the pattern's colour round a yellow heart.
        std::vector<Point> flowers;
        if (pst.pattern == GarmentStyle::Pattern::Dots && st.saysAny({"floral", "flower", "bloom"})) {
            int row = 0;
            for (double y = top + 4; y < hem - 2; y += 6, ++row)
                for (double x = -26 + (row % 2 ? 3.5 : 0); x < 26; x += 7) {
                    bool in = true;
                    for (const Point& e : {Point{2.4, 0}, Point{-2.4, 0}, Point{0, 2.4}, Point{0, -2.4}})
                        in = in && K::inside(shape, {x + e.x, y + e.y});
                    if (in) flowers.push_back({x, y});
                }
        }
        if (!flowers.empty()) {
            art.layers.push_back({slot2 ? 2 : 1, st.second, [flowers, slot2](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(slot2 ? t.base : t.deep);
                                      for (const Point& c : flowers)
                                          for (int k = 0; k < 5; ++k) {
                                              const double an = k * 1.2566 - 1.5708;
                                              a.circle(c.x + 1.3 * std::cos(an), c.y + 1.3 * std::sin(an), 1.0);
                                          }
                                  }});
        } else if (patterned) {
            // Blocks split what shows below the belt, or on shorts (whose top
            // is under the shirt) the second colour would be all there is.
            const Outline region = pst.pattern == GarmentStyle::Pattern::Block
                                       ? K::slice(shape, K::BELT_LINE + K::BELT_HALF_HEIGHT, hem + 1.5)
                                       : shape;
            art.layers.push_back({slot2 ? 2 : 1, st.second, [region, pst, slot2](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, region, pst, slot2 ? Tone{t.base, t.base, t.base} : t);
                                  }});
        }
        // The garment's parts that take the second and third colours: a hem
        // band (cuffs or a skirt's border) and, on trousers, stripes down the
        // outer seams; a skirt's second trim is a ribbon above its border.
        double l, r;
        const Outline hemBand = !cuff.points.empty() ? cuff : K::slice(shape, hem - (isSkirt(leg) ? 4.5 : 3.2), hem + 1.5);
        std::vector<Outline> stripes;
        if (isSkirt(leg)) {
            stripes.push_back(K::slice(shape, hem - 8, hem - 6.2));
        } else if (K::span(shape, 14, l, r)) {
            stripes.push_back(K::sliceX(K::slice(shape, top + 4, hem + 1), r - 2.6, r + 2));
            stripes.push_back(K::sliceX(K::slice(shape, top + 4, hem + 1), l - 2, l + 2.6));
        }
        const bool stripesFirst = st.variant(2) == 0 || leg == Leg::Joggers || st.saysAny({"track", "athletic", "sport"});
        // A cuff takes the fourth colour where the row offers one (knee
        // patches would not suit these cuts).
        const bool cuffInFourth = !cuff.points.empty() && row.tints(4);
        const int hemSlot = cuffInFourth ? 4
                            : slot2 && !patterned && !(stripesFirst && !isSkirt(leg)) ? 2
                            : (slot3 ? 3 : 0);
        const int stripeSlot = slot2 && !patterned && hemSlot != 2 ? 2 : (slot3 && hemSlot != 3 ? 3 : 0);
        if (hemSlot > 0) art.solidLayer(hemSlot, st.second, hemBand);
        else if (!cuff.points.empty())
            art.layers.push_back({1, st.main, [hemBand](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.shade).path(hemBand.svgPath());
                                  }});
        if (stripeSlot > 0)
            for (const Outline& o : stripes) art.solidLayer(stripeSlot, st.accent, o);
        // With the fourth colour on the cuffs, the third pipes the side stripes.
        if (hemSlot == 4 && stripeSlot == 2 && slot3 && K::span(shape, 14, l, r)) {
            const Outline band = K::slice(shape, top + 4, hem + 1);
            art.solidLayer(3, st.second, K::sliceX(band, r - 3.6, r - 2.4));
            art.solidLayer(3, st.second, K::sliceX(band, l + 2.4, l + 3.6));
        }
        // Waistband, under the shirt as a rule, in the trim colour.
        const Outline band = K::slice(shape, top - 1, top + 2.5);
        const int trimSlot = slot3 ? 3 : (slot2 ? 2 : 1);
        art.layers.push_back({trimSlot, st.second, [band](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.shade).path(band.svgPath());
                              }});
        // Patches in the fourth colour: on the knees of the casual cuts, or
        // a skirt's pocket.
        const bool patchable = leg == Leg::Long || leg == Leg::Jeans || leg == Leg::Cargo || leg == Leg::Shorts;
        if ((row.tints(4) && !cuffInFourth) || (d(3) == 1 && (patchable || isSkirt(leg)))) {
            if (isSkirt(leg)) {
                art.solidLayer(4, st.accent, K::smooth({{4, 4}, {10, 4}, {10, 9.5}, {7, 10.5}, {4, 9.5}}, 0.8));
            } else {
                // Square patches sewn over the knees (round ones read as polka dots).
                for (const double x : {7.0, -13.0})
                    art.solidLayer(4, st.accent,
                                   K::smooth({{x - 3.4, patchY}, {x + 3.4, patchY - 0.4}, {x + 3.6, patchY + 6.2}, {x - 3.2, patchY + 6.6}}, 0.6));
            }
        }
        const double bandY = top + 2.5;
        const int pockets = d(2), seams = d(3);
        const bool patches = !isSkirt(leg) && ((row.tints(4) && !cuffInFourth) || (d(3) == 1 && patchable));
        const bool rolledCuff = d(1) == 1 && cuff.points.empty() && !isSkirt(leg) && leg != Leg::Shorts;
        art.details = [=](ShapeArt& a) {
            a.fill(0xF2C94C).noOutline();
            for (const Point& c : flowers) a.circle(c.x, c.y, 0.7);
            a.noFill().outline(1.0);
            double l, r;
            if (K::span(shape, bandY, l, r)) a.polyline({{l + 0.5, bandY}, {r - 0.5, bandY}});
            if (!isSkirt(leg)) {
                a.polyline({{-0.5, bandY}, {-0.8, 6}});  // fly
                // Pockets below the belt line, where the shirt leaves them in view.
                if (leg == Leg::Cargo) {
                    // Big bellows pockets on the thighs, each under a buttoned flap.
                    for (const double x : {3.0, -18.0}) {
                        a.fill(0x000000, 0.12).outline(1.0).roundRect(x, 9, 7.5, 8.5, 1.2);
                        a.noFill().outline(1.0).polyline({{x, 11.6}, {x + 7.5, 11.6}});
                        a.fill(Palette::WHITE).outline(0.7).circle(x + 3.75, 10.4, 0.8);
                    }
                } else if (pockets == 0) {
                    a.polyline({{6, 0.5}, {9.5, 6}, {13.5, 6.5}}).polyline({{-9, 0.5}, {-12.5, 6}, {-17, 6.5}});
                } else if (pockets == 1) {
                    a.roundRect(9, 12, 6, 7, 1).roundRect(-21, 11, 6, 7, 1);
                } else {
                    a.roundRect(7.5, 1.5, 3.4, 3, 0.6);  // a coin pocket
                }
                if (leg == Leg::Jeans) {
                    // Contrast stitching round the pockets and down both
                    // outer seams, and copper rivets at the pocket corners.
                    a.outline(0.8, 0xE9A23B).polyline({{6.5, 1.5}, {9.5, 6.8}, {13, 7.2}});
                    a.outline(0.8, 0xE9A23B).polyline({{-9.5, 1.5}, {-12.5, 6.8}, {-16.5, 7.2}});
                    std::vector<Point> outer, inner;
                    for (double y = 8; y <= hem - 1.5; y += 3) {
                        if (!K::span(shape, y, l, r)) continue;
                        outer.push_back({r - 1.5, y});
                        inner.push_back({l + 1.5, y});
                    }
                    a.outline(0.8, 0xE9A23B);
                    for (std::size_t i = 1; i < outer.size(); ++i)
                        a.polyline({outer[i - 1], outer[i]}).polyline({inner[i - 1], inner[i]});
                    a.fill(0xC9803A).outline(0.5);
                    for (const Point& p : {Point{6.3, 1.4}, Point{-9.3, 1.4}}) a.circle(p.x, p.y, 0.9);
                    a.noFill();
                }
                if (leg == Leg::Joggers) {
                    // A drawstring tied at the front, and ribbing round the cuffs.
                    a.outline(0.9).polyline({{-1.8, bandY - 0.5}, {-3, 5.5}}).polyline({{0.6, bandY - 0.5}, {1.6, 6}});
                    a.fill(Palette::WHITE).outline(0.6).circle(-3, 5.8, 0.8).circle(1.6, 6.3, 0.8);
                    a.noFill().outline(0.6, Palette::INK, 0.6);
                    if (K::span(cuff, hem - 2, l, r))
                        for (double x = l + 1.4; x < r - 1; x += 1.5)
                            if (K::inside(cuff, {x, hem - 2})) a.polyline({{x, hem - 3.8}, {x, hem - 0.4}});
                }
                a.outline(0.8, Palette::INK, 0.6);
                if (seams == 1 || leg == Leg::Slacks) a.polyline({{6, 9}, {6.5, hem - 1}}).polyline({{-11, 9}, {-12, hem - 1}});
                if (leg == Leg::Slacks && seams == 2)
                    a.polyline({{3, bandY + 0.5}, {3.4, 8}}).polyline({{-7, bandY + 0.5}, {-7.5, 8}});  // front pleats
                if (seams == 2 && leg != Leg::Slacks) a.polyline({{2, 20}, {10, 21}}).polyline({{-16, 20}, {-8, 21}});  // knee seams
                if (patches)
                    for (const double x : {7.0, -13.0})
                        a.outline(0.8, Palette::INK, 0.7).roundRect(x - 2.4, patchY + 0.8, 4.9, 5, 0.8);  // the patches' stitching
                if (rolledCuff && K::span(shape, hem - 3.4, l, r)) a.outline(1.0).polyline({{l + 0.6, hem - 3.4}, {r - 0.6, hem - 3.4}});
                if (!cuff.points.empty()) a.noFill().outline(1.0).path(cuff.svgPath());
            } else {
                a.outline(0.8, Palette::INK, 0.6);
                if (pockets == 0) {
                    for (double x = -12; x <= 12; x += 6) a.polyline({{x * 0.7, bandY + 2}, {x, hem - 1}});  // pleats
                } else if (pockets == 1) {
                    a.polyline({{0, bandY + 1}, {0, hem - 1}}).polyline({{6, hem - 7}, {6, hem - 1}});  // seam and slit
                } else {
                    const double y = (top + hem) / 2 + 2;
                    if (K::span(shape, y, l, r)) a.polyline({{l + 0.6, y}, {r - 0.6, y}});  // a tier
                }
                if (seams == 1 && K::span(shape, hem - 2, l, r))
                    a.outline(0.8, Palette::INK, 0.7).polyline({{l + 1.2, hem - 2}, {r - 1.2, hem - 2}});  // hem stitch
                if (seams == 2) {
                    a.outline(0.9);
                    for (double x = -14; x <= 12; x += 5) a.polyline({{x, hem + 0.5}, {x + 2.5, hem - 1.5}, {x + 5, hem + 0.5}});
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
    // The details that set one belt apart from another. What marks the strap
    // comes first, as the hands hang over the buckle in most poses: holes,
    // stitched edges, studs, a keeper loop or a weave; then its width, the
    // buckle's shape and the strap's tip.
    const auto d = [&st](std::size_t k) { return st.detail({6, 2, 3, 2}, k); };
    enum class Marks { None, Holes, Stitched, Studs, Keeper, Woven };
    const Marks marks = sash ? Marks::None : static_cast<Marks>(d(0));
    const double halfH = (sash ? 2.6 : K::BELT_HALF_HEIGHT) - 0.5 * d(1);
    // A belt is a band round the figure at its line, a little wider than the
    // pants or skirt it holds.
    const double off = row.suffix == "_high" ? 3.0 : 2.4;
    const Outline sil = K::legs(g, off, y - 4, y + 4);
    const Outline band = K::bandAcross(sil, y, halfH, 0.2);
    const bool slot3 = row.tints(3);
    K::emit(s, row, st, 1, [&](int) {
        PieceArt art;
        art.fillLayer(1, st.main, band, false);
        if (st.pattern != GarmentStyle::Pattern::Plain && st.pattern != GarmentStyle::Pattern::Emblem) {
            GarmentStyle pst = st;
            art.layers.push_back({1, st.main, [band, pst](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, band, pst, t, 0.5);
                                  }});
        }
        // A woven or two-tone belt: a stripe along the middle of the strap.
        if (slot3) {
            const Outline stripe = K::bandAcross(sil, y, halfH * 0.42, 0);
            art.layers.push_back({3, st.accent, [stripe](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.base).path(stripe.svgPath());
                                  }});
        }
        // The buckle (a sash's knot), on the front of the figure. A belt with
        // a decal carries it on a plate buckle with a frame round it; a sash
        // is knotted off the middle.
        const bool plate = row.has(ClothingBodyRow::DECAL) && !sash;
        const double buckleX = sash ? 3.5 * ((d(0) + d(2)) % 3 - 1) : (plate ? -1.5 : 0);
        const double bw = sash ? 4 : (plate ? 7.6 : 4.4), bh = halfH + (plate ? 3.6 : 1.5);
        const double knot = 2.5 * (d(0) % 3);  // how far a sash's ends hang
        // A buckle is a frame: a bright rim round a shaded middle with the
        // prong across it, so a buckle near the strap's own colour still
        // reads as metal. The middle stays in the buckle's colour, shaded,
        // as the hands cover most buckles and its colour has to show. It
        // sits a little low on the strap, clear of a shirt's hem over the
        // strap's top edge.
        const bool frame = !sash && !plate;
        const double by = frame ? y + 0.8 : y;
        const Outline buckle = sash ? K::smooth({{buckleX - 4, y - 3}, {buckleX + 4, y - 2}, {buckleX + 5, y + 8 + knot},
                                                 {buckleX + 1, y + 10 + knot}, {buckleX - 1.5, y + 4}})
                                    : d(2) == 1 ? K::ellipse(buckleX, by, bw + 0.4, bh, 20)
                                    : d(2) == 2 ? K::poly({{buckleX - bw, by - bh + 1}, {buckleX, by - bh}, {buckleX + bw, by - bh + 1},
                                                           {buckleX + bw, by + bh - 1}, {buckleX, by + bh}, {buckleX - bw, by + bh - 1}})
                                                : K::smooth({{buckleX - bw, by - bh}, {buckleX + bw, by - bh}, {buckleX + bw, by + bh},
                                                             {buckleX - bw, by + bh}}, 0.6);
        const double wx = bw - 2.1, wy = bh - 1.8;
        const Outline window = K::smooth({{buckleX - wx, by - wy}, {buckleX + wx, by - wy}, {buckleX + wx, by + wy},
                                          {buckleX - wx, by + wy}}, 0.6);
        art.silhouettes.push_back(buckle);
        art.layers.push_back({2, sash ? st.second : 0xE8C65A, [buckle](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.base).path(buckle.svgPath());
                              }});
        // The strap's tip through its keeper loop, in the fourth colour.
        if (row.tints(4) || d(3) == 1) {
            const Outline tip = K::smooth({{buckleX + bw + 1, y - halfH + 0.3}, {buckleX + bw + 6, y - halfH + 0.3},
                                           {buckleX + bw + 7.5, y}, {buckleX + bw + 6, y + halfH - 0.3},
                                           {buckleX + bw + 1, y + halfH - 0.3}}, 0.6);
            art.layers.push_back({row.tints(4) ? 4 : 1, st.accent, [tip](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.base).path(tip.svgPath());
                                  }});
        }
        // The strap's marks, where they show: left of the buckle.
        const double markTo = buckleX - bw - 1;
        const Outline keeper = K::poly({{markTo - 4.2, y - halfH - 0.8}, {markTo - 1.8, y - halfH - 0.8},
                                        {markTo - 1.8, y + halfH + 0.8}, {markTo - 4.2, y + halfH + 0.8}});
        if (marks == Marks::Keeper) {
            art.silhouettes.push_back(keeper);
            art.layers.push_back({1, st.main, [keeper](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.deep).path(keeper.svgPath());
                                  }});
        }
        art.details = [=](ShapeArt& a) {
            // The strap's top edge catches the light and its lower edge is in
            // shade, so it reads as a band of leather round the waist.
            double l, r;
            if (!sash && K::span(band, y - halfH + 0.55, l, r)) {
                a.noFill().outline(0.7, Palette::WHITE, 0.45).polyline({{l + 0.8, y - halfH + 0.55}, {r - 0.8, y - halfH + 0.55}});
                a.noFill().outline(0.7, Palette::INK, 0.3).polyline({{l + 0.8, y + halfH - 0.5}, {r - 0.8, y + halfH - 0.5}});
            }
            a.noFill().outline(1.0).path(buckle.svgPath());
            if (plate) a.noFill().outline(0.9).roundRect(buckleX - bw + 1.3, y - bh + 1.2, 2 * bw - 2.6, 2 * bh - 2.4, 0.6);
            if (frame) {
                a.fill(Palette::INK, 0.3).outline(0.9).path(window.svgPath());
                a.noFill().outline(1.0).polyline({{buckleX, by - 0.8}, {buckleX + bw - 1.2, by - 0.8}});  // prong
                // A glint on the frame's top left.
                a.noFill().outline(0.8, Palette::WHITE, 0.85).polyline({{buckleX - bw + 0.7, by + 0.2}, {buckleX - bw + 0.7, by - bh + 0.9},
                                                                      {buckleX - bw + 2.6, by - bh + 0.7}});
            }
            switch (marks) {
                case Marks::Holes:
                    a.fill(Palette::INK).noOutline();
                    for (double x = markTo - 9; x <= markTo - 1; x += 2.6) a.circle(x, y, 0.6);
                    break;
                case Marks::Stitched:
                    a.noFill().outline(0.7, Palette::INK, 0.6);
                    for (const double sy : {y - halfH + 0.8, y + halfH - 0.8})
                        if (K::span(band, sy, l, r)) a.polyline({{l + 1, sy}, {markTo + 0.5, sy}});
                    break;
                case Marks::Studs:
                    if (studded) break;
                    a.fill(0xD8DDE3).outline(0.6);
                    for (double x = markTo - 1.5; x > markTo - 14; x -= 3.4) a.circle(x, y, 1.0);
                    break;
                case Marks::Keeper: a.noFill().outline(0.8).path(keeper.svgPath()); break;
                case Marks::Woven:
                    a.noFill().outline(0.6, Palette::INK, 0.55);
                    if (K::span(band, y, l, r))
                        for (double x = l + 1.2; x < markTo; x += 1.8) a.polyline({{x, y - halfH + 0.5}, {x + 1.2, y + halfH - 0.5}});
                    break;
                case Marks::None: break;
            }
            if (studded) {
                a.fill(0xD8DDE3).outline(0.6);
                for (double x = -18; x <= 18; x += 4)
                    if (std::abs(x - buckleX) > bw + 2) a.circle(x, y, 0.8);
            }
        };
        return art;
    });
}

}  // namespace art::symbols::clothing_body
