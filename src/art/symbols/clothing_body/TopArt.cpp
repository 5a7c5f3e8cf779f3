#include "art/symbols/clothing_body/TopArt.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

enum class Cut {
    Tee, Tank, Polo, Button, Henley, Sweater, Vest, Dress, Gown, Jersey, Tunic,                   // shirts
    Hoodie, Bomber, Blazer, Coat, Cardigan, Poncho, Bolero, Waistcoat, Puffer, Windbreaker, Jacket  // jackets
};

Cut cutOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (row.slot == "jacket") {
        if (st.saysAny({"hoodie", "zip hoodie"})) return Cut::Hoodie;
        if (st.saysAny({"bomber", "windbreaker"})) return st.says("windbreaker") ? Cut::Windbreaker : Cut::Bomber;
        if (st.saysAny({"blazer"})) return Cut::Blazer;
        if (st.saysAny({"coat", "overcoat", "trench", "parka"})) return Cut::Coat;
        if (st.saysAny({"cardigan"})) return Cut::Cardigan;
        if (st.saysAny({"poncho", "cape", "shawl"})) return Cut::Poncho;
        if (st.saysAny({"bolero", "shrug", "cropped"})) return Cut::Bolero;
        if (st.saysAny({"puffer"})) return Cut::Puffer;
        if (st.saysAny({"waistcoat", "vest"})) return Cut::Waistcoat;
        return Cut::Jacket;
    }
    if (row.has(ClothingBodyRow::DRESS) || st.saysAny({"dress", "sundress", "gown"})) {
        if (st.saysAny({"dress shirt"}) && !row.has(ClothingBodyRow::DRESS)) return Cut::Button;
        return st.says("gown") ? Cut::Gown : Cut::Dress;
    }
    if (st.saysAny({"tank", "tank top", "cami", "halter"})) return Cut::Tank;
    if (st.saysAny({"polo"})) return Cut::Polo;
    if (st.saysAny({"henley"})) return Cut::Henley;
    if (st.saysAny({"sweater vest"})) return Cut::Vest;
    if (st.saysAny({"sweater", "pullover", "knit", "thermal", "crewneck"})) return Cut::Sweater;
    if (st.saysAny({"jersey"})) return Cut::Jersey;
    if (st.saysAny({"tunic"})) return Cut::Tunic;
    if (st.saysAny({"button-down", "oxford", "shirt", "blouse", "flannel", "camp"})) return Cut::Button;
    return Cut::Tee;
}

bool isJacket(Cut c) { return c >= Cut::Hoodie; }

// Contrasting sleeves: varsity and bomber jackets, raglan and two-tone shirts.
bool contrastSleeves(const GarmentStyle& st, Cut c) {
    return st.saysAny({"varsity", "raglan", "two-tone", "athletic", "baseball"}) || c == Cut::Bomber;
}

void buttonRow(ShapeArt& a, double x, double y0, double y1, int n) {
    a.fill(Palette::WHITE).outline(1.0);
    for (int i = 0; i < n; ++i) a.circle(x, y0 + (y1 - y0) * (n == 1 ? 0 : static_cast<double>(i) / (n - 1)), 0.9);
}

PieceArt bodyPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, bool alternate) {
    const char g = row.gender;
    K::TorsoCut tc;
    const bool jacket = isJacket(cut);
    tc.offset = jacket ? 2.5 : 1.2;
    tc.hemY = jacket ? 6 : 3;
    tc.neckHalfWidth = 6.5;
    tc.neckDepth = 1.5;
    switch (cut) {
        case Cut::Tank: tc.strapHalfWidth = 8 + st.variant(3); tc.neckDepth = 5; tc.neckHalfWidth = 7; break;
        case Cut::Polo: case Cut::Henley: tc.neckDepth = 2.5; break;
        case Cut::Button: tc.vNeck = true; tc.neckDepth = 5; tc.hemCurve = 1.5; break;
        case Cut::Sweater: tc.hemY = 4; break;
        case Cut::Vest: tc.strapHalfWidth = 11; tc.vNeck = true; tc.neckDepth = 9; tc.neckHalfWidth = 7; break;
        case Cut::Dress:
            tc.hemY = 20 + 3 * st.variant(3); tc.flare = 5 + st.variant(3); tc.flareFrom = -12;
            if (st.saysAny({"sundress", "halter", "light"}) || st.variant(2) == 0) tc.strapHalfWidth = 8;
            tc.neckDepth = 4;
            break;
        case Cut::Gown: tc.hemY = 36; tc.flare = 9; tc.flareFrom = -14; tc.neckDepth = 5; tc.strapHalfWidth = 9; break;
        case Cut::Jersey: tc.vNeck = true; tc.neckDepth = 4; tc.hemY = 5; break;
        case Cut::Tunic: tc.hemY = 11; tc.flare = 2; tc.flareFrom = -6; tc.vNeck = true; tc.neckDepth = 4; break;
        case Cut::Hoodie: tc.hemY = 5; tc.neckDepth = 3; break;
        case Cut::Bomber: case Cut::Windbreaker: tc.hemY = 2; break;
        case Cut::Blazer: tc.hemY = 9; tc.vNeck = true; tc.neckDepth = 22; tc.neckHalfWidth = 8; break;
        case Cut::Coat: tc.hemY = 20; tc.vNeck = true; tc.neckDepth = 12; tc.neckHalfWidth = 8; tc.flare = 3; tc.flareFrom = 0; break;
        case Cut::Cardigan: tc.hemY = 7; tc.vNeck = true; tc.neckDepth = 26; tc.neckHalfWidth = 7; break;
        case Cut::Poncho: tc.hemY = 4; tc.flare = 9; tc.flareFrom = -38; tc.neckDepth = 3; tc.hemCurve = 3; break;
        case Cut::Bolero: tc.hemY = -24; tc.vNeck = true; tc.neckDepth = 14; tc.neckHalfWidth = 9; tc.hemCurve = -3; break;
        case Cut::Waistcoat: tc.strapHalfWidth = 12; tc.vNeck = true; tc.neckDepth = 16; tc.neckHalfWidth = 8; tc.hemY = 1; break;
        case Cut::Puffer: tc.strapHalfWidth = 12; tc.hemY = 4; tc.neckDepth = 2; break;
        case Cut::Jacket: tc.hemY = 4; tc.vNeck = st.variant(2) == 0; tc.neckDepth = tc.vNeck ? 14 : 2; break;
        case Cut::Tee: tc.neckDepth = st.variant(3) == 0 ? 4 : 1.5; tc.vNeck = st.variant(4) == 1; break;
    }
    if (row.has(ClothingBodyRow::CROPPED_JACKET)) tc.hemY = std::min(tc.hemY, -20.0);
    if (row.has(ClothingBodyRow::CLOSED_JACKET) && jacket) {
        // Done up to the neck: no opening shows the shirt.
        tc.vNeck = false;
        tc.neckDepth = std::min(tc.neckDepth, 3.0);
    }
    if (alternate) {
        // Under a jacket or tucked into a skirt: a shorter, closer cut.
        tc.hemY = std::min(tc.hemY, K::waistY(g) + 4);
        tc.flare = 0;
        tc.offset -= 0.3;
    }
    const Outline body = K::torso(g, tc);

    PieceArt art;
    art.fillLayer(1, st.main, body);
    const GarmentStyle style = st;
    const bool slot2 = row.tints(2);
    // The surface pattern goes in the second colour when the item has one.
    const bool chestEmblem = st.pattern == GarmentStyle::Pattern::Emblem && cut != Cut::Blazer && cut != Cut::Cardigan &&
                             cut != Cut::Coat && !alternate;
    art.layers.push_back({slot2 ? 2 : 1, st.second, [body, style, slot2, chestEmblem](ShapeArt& a, const Tone& t) {
                              K::pattern(a, body, style, slot2 ? Tone{t.base, t.base, t.base} : t);
                              // An emblem print on the chest, in the second colour.
                              if (chestEmblem) K::emblem(a, style.emblem, -6, -28, 7, slot2 ? t.base : style.second);
                          }});
    const double hem = tc.hemY;
    const double wy = K::waistY(g);
    // Trim: ribbed hem bands on sweaters, hoodies and bombers; a waist sash on dresses.
    if (cut == Cut::Sweater || cut == Cut::Hoodie || cut == Cut::Bomber || cut == Cut::Jersey || cut == Cut::Puffer ||
        cut == Cut::Windbreaker) {
        const Outline band = K::slice(body, hem - 3, hem + 5);
        art.layers.push_back({row.tints(3) ? 3 : (slot2 ? 2 : 1), st.second, [band](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.shade).path(band.svgPath());
                              }});
    }
    if ((cut == Cut::Dress || cut == Cut::Gown) && !alternate) {
        const Outline sash = K::slice(body, wy - 1.5, wy + 1.5);
        art.layers.push_back({row.tints(3) ? 3 : (slot2 ? 2 : 1), st.accent, [sash](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.deep).path(sash.svgPath());
                              }});
    }
    if (cut == Cut::Puffer) {
        art.layers.push_back({1, st.main, [body](ShapeArt& a, const Tone& t) {
                                  a.noFill().outline(1.0, t.deep);
                                  for (double y = -34; y < 4; y += 6) {
                                      double l, r;
                                      if (K::span(body, y, l, r)) a.polyline({{l + 1, y}, {r - 1, y}});
                                  }
                              }});
    }
    const double collarTop = body.minY();
    if (!alternate && (cut == Cut::Polo || cut == Cut::Button || cut == Cut::Tunic || cut == Cut::Coat ||
                       cut == Cut::Blazer || (cut == Cut::Jacket && !tc.vNeck))) {
        // Collar points lying on the chest either side of the opening.
        const double t = collarTop + 0.5, tip = collarTop + (cut == Cut::Blazer || cut == Cut::Coat ? 11 : 9);
        const Outline left = K::poly({{-7.5, t}, {-0.8, t + 2}, {-1.5, tip}, {-9.5, t + 5}});
        const Outline right = K::poly({{7.5, t}, {9.5, t + 5}, {1.5, tip}, {0.8, t + 2}});
        const int cs = row.tints(3) ? 3 : 1;
        art.fillLayer(cs, st.main, left, false);
        art.fillLayer(cs, st.main, right, false);
    }
    if (cut == Cut::Hoodie) {
        // The hood, down, lying round the shoulders behind the neck.
        const Outline hood = K::smooth({{-13, -40}, {-4, -46}, {8, -47}, {17, -42}, {19, -33}, {12, -32},
                                        {6, -38}, {-2, -38}, {-9, -34}});
        art.fillLayer(row.tints(2) ? 2 : 1, st.main, hood);
        // Its lining, a shade darker, where the hood opens.
        const Outline lining = K::smooth({{-8, -37.5}, {0, -42}, {10, -42}, {15, -36}, {11, -34.5}, {5, -38.5}, {-2, -38.5}});
        art.layers.push_back({row.tints(2) ? 2 : 1, st.main, [lining](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.deep).path(lining.svgPath());
                              }});
    }
    const Cut c = cut;
    const int variant = st.variant(4);
    const double topY = body.minY();
    art.details = [=](ShapeArt& a) {
        a.noFill().outline(1.1);
        const double neckBottom = topY + tc.neckDepth + 0.6;
        switch (c) {
            case Cut::Polo:
                a.polyline({{0, neckBottom}, {0, neckBottom + 13}});
                a.polyline({{-2, neckBottom + 13}, {2, neckBottom + 13}});
                buttonRow(a, 1.2, neckBottom + 6, neckBottom + 11, 2);
                break;
            case Cut::Henley:
                a.polyline({{0, neckBottom}, {0, neckBottom + 14}});
                buttonRow(a, 1.2, neckBottom + 5, neckBottom + 13, 3);
                break;
            case Cut::Button:
            case Cut::Tunic:
                a.polyline({{0.5, neckBottom}, {0.5, hem - 1}});
                buttonRow(a, 1.8, neckBottom + 3, hem - 4, c == Cut::Tunic ? 3 : 5);
                if (variant % 2 == 0) {
                    a.noFill().outline(1.0).roundRect(-11, -33, 6.5, 6, 1);  // chest pocket
                }
                break;
            case Cut::Jersey:
                a.fill(Palette::WHITE).outline(1.0);
                break;
            case Cut::Hoodie:
                a.polyline({{0.5, neckBottom}, {0.5, hem - 1}});                           // zip
                a.noFill().outline(1.1).path("M-8 -8 L-9 -2 L9 -2 L8 -8 Z");               // pouch pocket
                a.polyline({{-2.5, -38}, {-3.2, -27}});  // drawstrings
                a.polyline({{3.5, -38}, {4.2, -27}});
                a.fill(Palette::WHITE).outline(0.8).circle(-3.2, -26.5, 0.8).circle(4.2, -26.5, 0.8);
                break;
            case Cut::Blazer:
            case Cut::Coat:
            case Cut::Cardigan:
            case Cut::Waistcoat: {
                const double ny = topY + tc.neckDepth;
                // Lapels either side of the opening.
                a.polyline({{-8, topY + 1}, {-3.5, ny - 4}, {-1, ny}});
                a.polyline({{8, topY + 1}, {3.5, ny - 4}, {1, ny}});
                a.polyline({{0, ny}, {0, hem - 1}});
                buttonRow(a, -1.8, ny + 2, std::max(ny + 2, hem - 5), c == Cut::Coat ? 3 : 2);
                if (c != Cut::Waistcoat) {
                    a.noFill().outline(1.0).polyline({{-13, hem - 8}, {-6, hem - 8}});
                    a.polyline({{7, hem - 8}, {13, hem - 8}});
                }
                break;
            }
            case Cut::Bomber:
            case Cut::Windbreaker:
            case Cut::Jacket:
                a.polyline({{0.5, neckBottom}, {0.5, hem - 1}});
                if (c == Cut::Windbreaker) a.polyline({{-14, -22}, {14, -28}});
                break;
            case Cut::Poncho:
                a.noFill().outline(1.0);
                for (double x = -16; x <= 16; x += 4) a.polyline({{x, hem + 1}, {x * 1.05, hem + 4}});  // fringe
                break;
            case Cut::Vest:
            case Cut::Sweater:
                a.noFill().outline(0.8, Palette::INK, 0.5);
                for (double x = -12; x <= 12; x += 3) a.polyline({{x, hem - 3}, {x, hem + 1}});  // ribbing
                break;
            default: break;
        }
    };
    return art;
}

PieceArt neckPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, bool alternate) {
    PieceArt art;
    const int slot = row.tints(3) ? 3 : 1;
    Outline collar;
    if (cut == Cut::Hoodie) {
        // The hood, down: a soft roll round the back of the neck.
        collar = K::smooth({{-7, 3}, {-6, -3}, {0, -6}, {8, -8}, {15, -4}, {16, 2}, {10, 5}, {0, 4.5}});
    } else if (cut == Cut::Polo || cut == Cut::Button || cut == Cut::Blazer || cut == Cut::Coat || cut == Cut::Tunic ||
               cut == Cut::Jacket || cut == Cut::Bomber || cut == Cut::Windbreaker || cut == Cut::Dress) {
        // Two collar points meeting at the front.
        const double h = alternate ? 3 : 5;
        collar = K::poly({{-8, 3}, {-7.5, -2}, {-3, -4}, {3, -4}, {7.5, -2}, {8, 3}, {5, 2}, {1.5, 2 + h}, {0, 3},
                          {-1.5, 2 + h}, {-5, 2}});
    } else if (cut == Cut::Sweater && st.variant(2) == 0) {
        collar = K::smooth({{-7, 4}, {-7, -8}, {0, -9}, {7, -8}, {7, 4}, {0, 5}});  // roll neck
    } else {
        collar = K::smooth({{-7.5, 3.5}, {-7, -1}, {0, -2}, {7, -1}, {7.5, 3.5}, {0, 5}});  // crew band
    }
    if (alternate) collar = collar.scaled(0.85, 0.8);
    art.fillLayer(slot, slot == 3 ? st.second : st.main, collar);
    art.details = [cut](ShapeArt& a) {
        a.noFill().outline(1.0);
        if (cut == Cut::Hoodie) a.polyline({{2, -2}, {9, -4}, {13, -1}});
    };
    return art;
}

PieceArt armPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, const std::string& suffix) {
    const bool jacket = isJacket(cut);
    const double off = jacket ? 2.4 : 1.2;
    const bool upper = suffix.find("upperarm") != std::string::npos;
    const bool alternate = suffix.find("alternate") != std::string::npos;
    PieceArt art;
    Outline sl;
    if (upper) {
        const bool longSleeve = row.has(ClothingBodyRow::FOREARM);
        double to = longSleeve ? 22 : 9 + st.variant(3);
        if (alternate) to = std::min(to, 8.0);
        sl = K::sleeve(BodyTemplate::bicep(), alternate ? off - 0.5 : off, -8, to, longSleeve ? 0 : 0.12);
    } else {
        double to = 15.5, flare = 0;
        if (row.has(ClothingBodyRow::HOCKEY_SLEEVES)) flare = 0.35;
        if (row.has(ClothingBodyRow::FLARED_SLEEVES)) flare = 0.8;
        if (row.has(ClothingBodyRow::ROLLED_SLEEVES)) to = 8;
        if (cut == Cut::Poncho) flare = 0.6;
        sl = K::sleeve(BodyTemplate::forearm(), off, -6, to, flare);
    }
    const bool contrast = contrastSleeves(st, cut);
    const int slot = contrast && row.tints(2) ? 2 : 1;
    art.fillLayer(slot, contrast ? st.second : st.main, sl);
    const GarmentStyle style = st;
    if (!contrast) {
        art.layers.push_back({row.tints(2) ? 2 : 1, st.second, [sl, style, &row](ShapeArt& a, const Tone& t) {
                                  K::pattern(a, sl, style, row.tints(2) ? Tone{t.base, t.base, t.base} : t, 0.8);
                              }});
    }
    const double bottom = sl.maxY();
    const bool rolled = !upper && row.has(ClothingBodyRow::ROLLED_SLEEVES);
    const bool hockey = !upper && row.has(ClothingBodyRow::HOCKEY_SLEEVES);
    if (rolled || hockey || (jacket && !upper)) {
        const Outline band = K::slice(sl, bottom - (rolled ? 3.5 : 2.5), bottom + 1);
        art.layers.push_back({row.tints(3) ? 3 : slot, st.accent, [band](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.shade).path(band.svgPath());
                              }});
    }
    art.details = [bottom, sl, rolled](ShapeArt& a) {
        double l, r;
        a.noFill().outline(1.0);
        if (K::span(sl, bottom - 2.5, l, r)) a.polyline({{l + 0.8, bottom - 2.5}, {r - 0.8, bottom - 2.5}});
        if (rolled && K::span(sl, bottom - 5, l, r)) a.polyline({{l + 0.8, bottom - 5}, {r - 0.8, bottom - 5}});
    };
    return art;
}

PieceArt cuffPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut) {
    PieceArt art;
    const double w = isJacket(cut) ? 6.2 : 5.4;
    const Outline band = K::smooth({{-w, -2.5}, {0, -3}, {w, -2.5}, {w, 2}, {0, 2.6}, {-w, 2}});
    art.fillLayer(row.tints(3) ? 3 : 1, st.main, band);
    art.details = [w](ShapeArt& a) {
        a.fill(Palette::WHITE).outline(0.9).circle(-w + 2, 0, 0.8);
    };
    return art;
}

}  // namespace

void TopArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Cut cut = cutOf(row, st);
    const std::string& sx = row.suffix;
    GarmentKit::emit(s, row, st, 1, [&](int) {
        if (sx == "_body") return bodyPiece(row, st, cut, false);
        if (sx == "_body_alternate") return bodyPiece(row, st, cut, true);
        if (sx == "_neck") return neckPiece(row, st, cut, false);
        if (sx == "_neck_alternate") return neckPiece(row, st, cut, true);
        if (sx == "_cuff") return cuffPiece(row, st, cut);
        return armPiece(row, st, cut, sx);
    });
}

}  // namespace art::symbols::clothing_body
