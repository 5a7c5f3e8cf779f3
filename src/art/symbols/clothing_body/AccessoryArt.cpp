#include "art/symbols/clothing_body/AccessoryArt.h"

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

enum class Acc { Necklace, Choker, Tie, BowTie, Scarf, Backpack, Bag, WaistPack, Overalls, Apron, Suspenders, Cape,
                 Sash, Harness, Wings };

Acc accOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (row.has(ClothingBodyRow::OVERALLS) || st.saysAny({"dungarees", "overalls"})) return Acc::Overalls;
    if (st.saysAny({"bow tie"})) return Acc::BowTie;
    if (st.saysAny({"tie", "necktie", "bolo tie"})) return Acc::Tie;
    if (st.saysAny({"choker"})) return Acc::Choker;
    if (st.saysAny({"necklace", "pendant", "locket", "chain"})) return Acc::Necklace;
    if (st.saysAny({"scarf", "muffler", "neckerchief"})) return Acc::Scarf;
    if (st.saysAny({"rucksack", "backpack"})) return Acc::Backpack;
    if (st.saysAny({"satchel", "purse", "tote bag"})) return Acc::Bag;
    if (st.saysAny({"tool belt", "fanny pack"})) return Acc::WaistPack;
    if (st.says("apron")) return Acc::Apron;
    if (st.saysAny({"suspenders", "braces"})) return Acc::Suspenders;
    if (st.saysAny({"cape", "cloak"})) return Acc::Cape;
    if (st.says("sash")) return Acc::Sash;
    if (st.says("harness")) return Acc::Harness;
    if (st.says("wings")) return Acc::Wings;
    if (row.has(ClothingBodyRow::NECKLACE)) return Acc::Necklace;
    if (row.has(ClothingBodyRow::AROUND_WAIST)) return Acc::WaistPack;
    return Acc::Necklace;
}

Outline strap(Point a, Point b, double half) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / len * half, ny = dx / len * half;
    return K::poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

PieceArt frontPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc, bool alternate) {
    PieceArt art;
    const char g = row.gender;
    const int s2 = row.tints(2) ? 2 : 1;
    const std::uint32_t metal = st.saysAny({"gold", "brass"}) ? 0xE8C04A : 0xC9D1D9;
    switch (acc) {
        case Acc::Necklace:
        case Acc::Choker: {
            const bool chain = st.says("chain");
            const double depth = acc == Acc::Choker ? 2 : 15 + st.variant(3) * 3;
            Outline cord;
            for (int i = 0; i <= 16; ++i) {
                const double t = static_cast<double>(i) / 16, x = -9 + 18 * t;
                cord.points.push_back({x, -43 + depth * std::sin(3.14159 * t)});
            }
            for (int i = 16; i >= 0; --i) {
                const double t = static_cast<double>(i) / 16, x = -9 + 18 * t;
                cord.points.push_back({x, -43 + (chain ? 1.8 : 1.1) + depth * std::sin(3.14159 * t)});
            }
            art.fillLayer(1, acc == Acc::Choker ? st.main : metal, cord, false);
            if (acc != Acc::Choker || st.variant(2) == 0) {
                const double py = -43 + depth + 3;
                const Outline pendant = st.says("locket") ? K::ellipse(0, py, 3.2, 3.8, 16)
                                        : st.says("beaded") ? K::ellipse(0, py - 1, 2, 2, 12)
                                        : st.variant(2) == 0 ? K::ellipse(0, py, 3, 3, 14)
                                                             : K::poly({{0, py - 3.5}, {3.2, py}, {0, py + 4}, {-3.2, py}});
                art.fillLayer(s2, st.second, pendant, false);
            }
            break;
        }
        case Acc::Tie: {
            const bool bolo = st.says("bolo");
            const double len = bolo ? -26 : -14 - st.variant(3) * 2;
            if (bolo) {
                art.fillLayer(1, 0x3A2E2A, strap({-1, -41}, {-1.5, len}, 0.5), false);
                art.fillLayer(1, 0x3A2E2A, strap({1, -41}, {1.5, len}, 0.5), false);
                art.fillLayer(s2, metal, K::ellipse(0, -35, 2.4, 2.8, 14), false);
            } else {
                art.fillLayer(1, st.main, K::poly({{-1.8, -40}, {1.8, -40}, {3.2, len - 2}, {0, len + 1.5}, {-3.2, len - 2}}));
                art.fillLayer(s2, st.second, K::poly({{-2.4, -42.5}, {2.4, -42.5}, {1.8, -39}, {-1.8, -39}}));
                const GarmentStyle pst = st;
                const Outline body = art.silhouettes.front();
                art.layers.push_back({s2, st.second, [body, pst, s2](ShapeArt& a, const Tone& t) {
                                          GarmentStyle p = pst;
                                          if (p.pattern == GarmentStyle::Pattern::Plain) p.pattern = GarmentStyle::Pattern::Stripes;
                                          K::pattern(a, body, p, s2 == 2 ? Tone{t.base, t.base, t.base} : t, 0.5);
                                      }});
            }
            break;
        }
        case Acc::BowTie:
            art.fillLayer(1, st.main, K::poly({{0, -40.5}, {-5, -43.5}, {-5.2, -37.5}}));
            art.fillLayer(1, st.main, K::poly({{0, -40.5}, {5, -43.5}, {5.2, -37.5}}));
            art.fillLayer(s2, st.second, K::ellipse(0, -40.5, 1.5, 1.7, 10));
            break;
        case Acc::Scarf:
            art.fillLayer(1, st.main, K::poly({{2, -41}, {7, -41}, {8, -22 - st.variant(2) * 4.0}, {3, -22 - st.variant(2) * 4.0}}));
            art.fillLayer(s2, st.second, K::slice(art.silhouettes.front(), -26 - st.variant(2) * 4.0, -20));
            break;
        case Acc::Backpack:
            art.fillLayer(1, st.main, strap({-9, -40}, {-10, -14}, 1.6));
            art.fillLayer(1, st.main, strap({9, -40}, {10.5, -14}, 1.6));
            break;
        case Acc::Bag: {
            const bool tote = st.says("tote");
            art.fillLayer(s2, st.second, strap({-11, -40}, {tote ? -12.0 : 12.0, tote ? -8.0 : -2.0}, 0.9), false);
            const double bx = tote ? -14 : 12, by = tote ? -4 : 0;
            art.fillLayer(1, st.main, K::smooth({{bx - 5, by - 5}, {bx + 5, by - 5}, {bx + 5.5, by + 5}, {bx - 5.5, by + 5}}, 1));
            break;
        }
        case Acc::WaistPack: {
            const double y = K::waistY(g) + 2;
            art.fillLayer(1, st.main, K::bandAcross(K::legs(g, 2.6, y - 4, y + 4), y, 1.4, 0.2), false);
            art.fillLayer(s2, st.second, K::smooth({{-6, y - 3}, {6, y - 3}, {7, y + 4}, {-7, y + 4}}, 1));
            if (st.says("tool")) art.fillLayer(s2, st.second, K::poly({{8, y}, {12, y}, {12, y + 6}, {8, y + 6}}));
            break;
        }
        case Acc::Overalls: {
            // The bib and straps; the legs ride over the pants.
            const double top = alternate ? -22 : -30;
            const Outline legs = K::legs(g, 1.9, K::waistY(g) + 1, alternate ? 16 : 36);
            const Outline bib = K::poly({{-8, top}, {8, top}, {8.5, K::waistY(g) + 2}, {-8.5, K::waistY(g) + 2}});
            art.fillLayer(1, st.main, legs);
            art.fillLayer(1, st.main, bib);
            art.fillLayer(1, st.main, strap({-7, top + 1}, {-10, -42}, 1.4), false);
            art.fillLayer(1, st.main, strap({7, top + 1}, {10, -42}, 1.4), false);
            art.fillLayer(s2, st.second, K::poly({{-4, top + 3}, {4, top + 3}, {4, top + 8}, {-4, top + 8}}));
            art.details = [top](ShapeArt& a) {
                a.fill(0xE8C65A).outline(0.8).circle(-7, top + 1.5, 1.1).circle(7, top + 1.5, 1.1);
            };
            return art;
        }
        case Acc::Apron: {
            const double top = -30;
            art.fillLayer(1, st.main, K::smooth({{-9, top}, {9, top}, {11, 22}, {0, 24}, {-11, 22}}, 1.2));
            art.fillLayer(s2, st.second, K::poly({{-6, 2}, {6, 2}, {6, 9}, {-6, 9}}));
            art.fillLayer(1, st.main, strap({-8, top}, {-5, -43}, 0.8), false);
            art.fillLayer(1, st.main, strap({8, top}, {5, -43}, 0.8), false);
            break;
        }
        case Acc::Suspenders: {
            const double y = K::waistY(g) + 1;
            art.fillLayer(1, st.main, strap({-9, -42}, {-8, y}, 1.1), false);
            art.fillLayer(1, st.main, strap({9, -42}, {8, y}, 1.1), false);
            art.details = [y](ShapeArt& a) {
                a.fill(0xC9D1D9).outline(0.7).rect(-9.5, y - 2, 3, 2).rect(6.5, y - 2, 3, 2);
            };
            return art;
        }
        case Acc::Cape:
            // Front: the clasp and the edges that fall over the shoulders.
            art.fillLayer(1, st.main, K::poly({{-17, -40}, {-11, -42}, {-14, -14}, {-19, -12}}));
            art.fillLayer(1, st.main, K::poly({{11, -42}, {17, -40}, {19, -12}, {14, -14}}));
            art.fillLayer(s2, metal, K::ellipse(0, -40, 2.2, 2.2, 12), false);
            art.layers.push_back({1, st.main, [](ShapeArt& a, const Tone& t) {
                                      a.fill(t.base).noOutline();
                                  }});
            art.details = [](ShapeArt& a) { a.noFill().outline(0.9).polyline({{-11, -42}, {-2, -40}}).polyline({{11, -42}, {2, -40}}); };
            return art;
        case Acc::Sash:
            art.fillLayer(1, st.main, K::poly({{-14, -40}, {-8, -42}, {15, K::waistY(g) + 2}, {11, K::waistY(g) + 6}}));
            break;
        case Acc::Harness:
            art.fillLayer(1, st.main, strap({-10, -41}, {10, -16}, 1.1), false);
            art.fillLayer(1, st.main, strap({10, -41}, {-10, -16}, 1.1), false);
            art.fillLayer(s2, metal, K::ellipse(0, -28.5, 2.2, 2.2, 12), false);
            break;
        case Acc::Wings:
            art.fillLayer(1, st.main, strap({-9, -40}, {-10, -26}, 0.9), false);
            art.fillLayer(1, st.main, strap({9, -40}, {10, -26}, 0.9), false);
            break;
    }
    if (st.pattern == GarmentStyle::Pattern::Emblem && acc == Acc::Bag) {
        const int kind = st.emblem;
        const std::uint32_t c = st.accent;
        const bool tote = st.says("tote");
        art.details = [kind, c, tote](ShapeArt& a) { K::emblem(a, kind, tote ? -14 : 12, tote ? -4 : 0, 5, c); };
    }
    return art;
}

PieceArt backPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    switch (acc) {
        case Acc::Cape: {
            const double hem = st.says("cloak") ? 34 : 22;
            art.fillLayer(1, st.main, K::smooth({{-16, -42}, {14, -42}, {22, hem - 4}, {0, hem}, {-26, hem - 2}}, 1.2));
            art.fillLayer(s2, st.second, K::slice(art.silhouettes.front(), hem - 5, hem + 2));
            break;
        }
        case Acc::Backpack:
        case Acc::Bag:
            art.fillLayer(1, st.main, K::smooth({{-27, -38}, {-15, -40}, {-13, -10}, {-28, -9}}, 1.2));
            art.fillLayer(s2, st.second, K::smooth({{-29, -24}, {-21, -25}, {-21, -13}, {-30, -12}}, 1));
            break;
        case Acc::Wings:
            art.fillLayer(1, st.main, K::smooth({{-10, -36}, {-30, -52}, {-42, -40}, {-34, -26}, {-38, -16}, {-22, -18}}, 1.2));
            art.fillLayer(1, st.main, K::smooth({{8, -36}, {26, -50}, {36, -40}, {30, -26}, {32, -18}, {18, -20}}, 1.2));
            art.details = [](ShapeArt& a) {
                a.noFill().outline(0.9);
                a.polyline({{-16, -33}, {-32, -38}}).polyline({{-18, -26}, {-32, -28}});
                a.polyline({{14, -33}, {28, -38}}).polyline({{16, -26}, {28, -28}});
            };
            return art;
        default:
            // A back strap or tail seen past the body.
            art.fillLayer(1, st.main, K::poly({{-18, -40}, {-14, -41}, {-16, -20}, {-19, -20}}));
            break;
    }
    return art;
}

PieceArt topPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    // Over the jacket: the shoulder straps of a bag or pack, or a brooch.
    if (acc == Acc::Backpack || acc == Acc::Bag || acc == Acc::Overalls || acc == Acc::Suspenders) {
        art.fillLayer(1, st.main, strap({-9, -41}, {-9.5, -30}, 1.6));
        art.fillLayer(1, st.main, strap({9, -41}, {10, -30}, 1.6));
    } else {
        art.fillLayer(row.tints(2) ? 2 : 1, st.second, K::ellipse(-8, -32, 2.6, 2.6, 14));
    }
    return art;
}

PieceArt neckPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc, bool behind) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    if (behind) {
        // The part of a wrap or collar seen behind the neck.
        art.fillLayer(1, st.main, K::smooth({{-8, -6}, {0, -9}, {8, -6}, {9, 3}, {-9, 3}}, 1));
        return art;
    }
    switch (acc) {
        case Acc::Scarf:
            art.fillLayer(1, st.main, K::smooth({{-8, -6}, {0, -8}, {8, -6}, {8.5, 3}, {0, 5}, {-8.5, 3}}, 1));
            art.fillLayer(s2, st.second, K::slice(art.silhouettes.front(), -1, 1.5));
            break;
        case Acc::Cape:
            art.fillLayer(1, st.main, K::smooth({{-9, -5}, {0, -7}, {9, -5}, {10, 4}, {-10, 4}}, 1));
            break;
        case Acc::BowTie:
        case Acc::Tie:
            art.fillLayer(1, st.main, K::poly({{-6.5, 0}, {6.5, 0}, {6.8, 3}, {-6.8, 3}}));
            break;
        default: {
            // A choker band or the cord round the neck.
            art.fillLayer(1, st.main, K::smooth({{-6.4, -3}, {0, -2.4}, {6.4, -3}, {6.6, 0}, {0, 0.8}, {-6.6, 0}}, 1));
            if (st.variant(2) == 0) art.fillLayer(s2, st.second, K::ellipse(-1, 0.5, 1.5, 1.5, 10));
            break;
        }
    }
    return art;
}

}  // namespace

void AccessoryArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Acc acc = accOf(row, st);
    const std::string& sx = row.suffix;
    K::emit(s, row, st, 1, [&](int) {
        if (sx == "_front") return frontPiece(row, st, acc, false);
        if (sx == "_front_alternate") return frontPiece(row, st, acc, true);
        if (sx == "_back") return backPiece(row, st, acc);
        if (sx == "_top") return topPiece(row, st, acc);
        if (sx == "_neck_behind") return neckPiece(row, st, acc, true);
        return neckPiece(row, st, acc, false);
    });
}

}  // namespace art::symbols::clothing_body
