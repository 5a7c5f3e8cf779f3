#include "art/symbols/clothing_body/ShoeArt.h"

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

enum class Shoe { Sneaker, HighTop, Boot, Loafer, Flat, Heel, Oxford, SlipOn, Sandal };

Shoe shoeOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (row.has(ClothingBodyRow::SANDALS) || st.says("sandals")) return Shoe::Sandal;
    if (st.says("high-tops")) return Shoe::HighTop;
    if (st.says("boots")) return Shoe::Boot;
    if (st.says("loafers")) return Shoe::Loafer;
    if (st.says("flats")) return Shoe::Flat;
    if (st.says("heels")) return Shoe::Heel;
    if (st.says("oxfords")) return Shoe::Oxford;
    if (st.says("slip-ons")) return Shoe::SlipOn;
    return Shoe::Sneaker;
}

// The foot frames are the standing foot turned (and, stepping, moved) about
// the ankle; shoe parts drawn on the standing foot follow the same way.
Outline onFrame(const Outline& o, int frame) {
    if (frame == 2) return o.rotated(-24).translated(-0.5, -1.0);
    if (frame == 3) return o.rotated(-112);
    return o;
}

}  // namespace

void ShoeArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Shoe kind = shoeOf(row, st);
    const Outline foot = BodyTemplate::foot(1);
    K::emit(s, row, st, BodyTemplate::FOOT_FRAMES, [&](int frame) {
        PieceArt art;
        const bool slot2 = row.tints(2);
        if (kind == Shoe::Sandal) {
            // Straps and a thin sole: the skin shows between them.
            const Outline sole = K::slice(BodyTemplate::offset(foot, 0.8), 1.6, 4.5);
            const Outline s1 = K::poly({{-9.5, -3.6}, {-7.5, -4.4}, {-6, 3}, {-8, 3}});
            const Outline s2 = K::poly({{-3.2, -5.2}, {-1.2, -5.4}, {-0.5, 3}, {-2.5, 3}});
            const Outline s3 = K::poly({{2.5, -5.2}, {4.2, -4.6}, {5.8, 1.5}, {4.2, 2}});
            for (const Outline* p : {&sole, &s1, &s2, &s3}) art.fillLayer(p == &sole ? (slot2 ? 2 : 1) : 1,
                                                                         p == &sole ? st.second : st.main,
                                                                         onFrame(*p, frame), false);
            const Outline buckle = onFrame(K::ellipse(4.6, -1.5, 1, 1, 10), frame);
            art.details = [buckle](ShapeArt& a) { a.fill(0xE8C65A).outline(0.8).path(buckle.svgPath()); };
            return art;
        }
        Outline upper = K::slice(BodyTemplate::offset(foot, 1.1), -10, 5);
        double topCut = -6.2;
        if (kind == Shoe::Flat || kind == Shoe::Heel) topCut = -3.2;
        if (kind == Shoe::Loafer || kind == Shoe::SlipOn) topCut = -4.6;
        upper = BodyTemplate::below(upper, topCut);
        std::vector<Outline> extra;
        if (kind == Shoe::HighTop) extra.push_back(K::smooth({{-4, -11}, {4.2, -11.5}, {6.4, -4}, {4, 0}, {-4, -2}}));
        if (kind == Shoe::Boot)
            extra.push_back(K::smooth({{-5, -15 - st.variant(2) * 3.0}, {5, -15 - st.variant(2) * 3.0}, {6.6, -3},
                                       {4, 1}, {-5.2, -2}}));
        const Outline sole = K::slice(BodyTemplate::offset(foot, 1.3), kind == Shoe::Sneaker || kind == Shoe::HighTop ? 0.6 : 1.8, 6);
        Outline heel;
        if (kind == Shoe::Heel) heel = K::poly({{2.5, 2}, {5.5, 1}, {5, 8}, {3.6, 8}});
        if (kind == Shoe::Boot || kind == Shoe::Oxford) heel = K::poly({{1.5, 2.5}, {6.2, 1.5}, {6.2, 5}, {1.8, 5}});

        for (const Outline& e : extra) art.fillLayer(1, st.main, onFrame(e, frame));
        art.fillLayer(1, st.main, onFrame(upper, frame));
        const bool whiteSole = kind == Shoe::Sneaker || kind == Shoe::HighTop;
        const int soleSlot = row.tints(2) ? 2 : (row.tints(3) ? 3 : 1);
        art.fillLayer(soleSlot, whiteSole ? 0xF4F1E8 : 0x3A2E2A, onFrame(sole, frame), false);
        if (!heel.points.empty()) art.fillLayer(soleSlot, 0x3A2E2A, onFrame(heel, frame), false);
        const GarmentStyle pst = st;
        const Outline upperOnFrame = onFrame(upper, frame);
        if (st.pattern == GarmentStyle::Pattern::Checks || st.pattern == GarmentStyle::Pattern::Dots)
            art.layers.push_back({slot2 ? 2 : 1, st.second, [upperOnFrame, pst, slot2](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, upperOnFrame, pst, slot2 ? Tone{t.base, t.base, t.base} : t, 0.5);
                                  }});
        art.details = [kind, frame](ShapeArt& a) {
            a.noFill().outline(0.9);
            auto line = [&](std::initializer_list<Point> pts) {
                Outline o{std::vector<Point>(pts)};
                o = onFrame(o, frame);
                std::string d;
                for (size_t i = 0; i < o.points.size(); ++i)
                    d += (i ? " L" : "M") + std::to_string(o.points[i].x) + " " + std::to_string(o.points[i].y);
                a.path(d);
            };
            switch (kind) {
                case Shoe::Sneaker:
                case Shoe::HighTop:
                case Shoe::Oxford:
                    // Laces.
                    line({{-6.5, -4.5}, {-4.5, -3.2}});
                    line({{-4.5, -5.5}, {-2.5, -4}});
                    line({{-2.5, -6.2}, {-0.5, -4.8}});
                    if (kind == Shoe::Oxford) line({{-9.5, -3.2}, {-8.2, 1.5}});  // toe cap
                    if (kind == Shoe::HighTop) {
                        Outline star = onFrame(K::ellipse(2.2, -5, 1.5, 1.5, 10), frame);
                        a.fill(Palette::WHITE).outline(0.8).path(star.svgPath());
                    }
                    break;
                case Shoe::Loafer: line({{-8.5, -4}, {-4, -5.2}}); break;
                case Shoe::SlipOn: line({{-2, -4.6}, {-1.2, -1.5}}); break;
                case Shoe::Boot: line({{-5, -9}, {5.5, -9.5}}); break;
                case Shoe::Heel:
                case Shoe::Flat: line({{-7, -2.6}, {-4.5, -3.2}}); break;
                default: break;
            }
        };
        return art;
    });
}

}  // namespace art::symbols::clothing_body
