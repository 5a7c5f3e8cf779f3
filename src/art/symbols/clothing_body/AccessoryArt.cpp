#include "art/symbols/clothing_body/AccessoryArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

enum class Acc { Necklace, Choker, Tie, BowTie, BoloTie, Scarf, Neckerchief, Backpack, Bag, Tote, WaistPack, ToolBelt,
                 Overalls, Apron, Suspenders, Cape, Sash, Harness, Wings };

Acc accOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (row.has(ClothingBodyRow::OVERALLS) || st.saysAny({"dungarees", "overalls"})) return Acc::Overalls;
    if (st.says("bow tie")) return Acc::BowTie;
    if (st.says("bolo tie")) return Acc::BoloTie;
    if (st.saysAny({"tie", "necktie"})) return Acc::Tie;
    if (st.says("choker")) return Acc::Choker;
    if (st.saysAny({"necklace", "pendant", "locket", "chain"})) return Acc::Necklace;
    if (st.says("neckerchief")) return Acc::Neckerchief;
    if (st.saysAny({"scarf", "muffler"})) return Acc::Scarf;
    if (st.saysAny({"rucksack", "backpack"})) return Acc::Backpack;
    if (st.says("tote bag")) return Acc::Tote;
    if (st.saysAny({"satchel", "purse", "messenger bag"})) return Acc::Bag;
    if (st.says("tool belt")) return Acc::ToolBelt;
    if (st.says("fanny pack")) return Acc::WaistPack;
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

// A cord hanging from two points at the neck down to a low point, as a band.
Outline drape(Point left, Point right, double lowY, double width) {
    Outline o;
    const int n = 20;
    const auto at = [&](double t, double off) {
        const double x = left.x + (right.x - left.x) * t;
        const double y0 = left.y + (right.y - left.y) * t;
        return Point{x, y0 + (lowY - y0) * std::sin(std::numbers::pi * t) + off};
    };
    for (int i = 0; i <= n; ++i) o.points.push_back(at(static_cast<double>(i) / n, 0));
    for (int i = n; i >= 0; --i) o.points.push_back(at(static_cast<double>(i) / n, width));
    return o;
}

// Detail `k` of the accessory among others of its kind (three choices
// each for the first two, two for the rest).
int detail(const GarmentStyle& st, std::size_t k) { return st.detail({3, 3, 2, 2, 2}, k); }

std::uint32_t metalOf(const GarmentStyle& st) { return st.saysAny({"gold", "brass"}) ? 0xE8C04A : 0xC9D1D9; }

// Where a necklace's low point hangs: on the chest, below the chin.
double pendantY(const GarmentStyle& st) { return -24 + detail(st, 0) * 2.5; }

// What hangs from a necklace: a charm named by the title's words (a
// shamrock, an anchor, a compass...), else a plain shape picked by the
// art's number.
enum class Pendant { Locket, Tag, Bar, Medal, Charm, Gem, Clover, Anchor, Compass, Wings, Spike, Shell, Star,
                     Horseshoe, Peace, Heart, Cameo, Arrowhead };

Pendant pendantOf(const GarmentStyle& st) {
    using P = Pendant;
    struct ByWords {
        std::array<const char*, 3> words;  // up to three, the rest null
        Pendant pendant;
    };
    static constexpr ByWords BY_WORDS[] = {
        {{"shamrock", "clover"}, P::Clover}, {{"harbor", "anchor", "sailor"}, P::Anchor}, {{"hiker", "compass"}, P::Compass},
        {{"pilot"}, P::Wings},               {{"punk"}, P::Spike},                      {{"tropical"}, P::Shell},
        {{"festival", "star"}, P::Star},     {{"western", "rider"}, P::Horseshoe},      {{"retro"}, P::Peace},
        {{"padded", "heart"}, P::Heart},     {{"velvet"}, P::Cameo},                    {{"scout"}, P::Arrowhead},
        {{"glossy", "argyle"}, P::Gem},      {{"locket"}, P::Locket},                   {{"slim"}, P::Bar},
    };
    for (const ByWords& b : BY_WORDS)
        for (const char* w : b.words)
            if (w && st.says(w)) return b.pendant;
    // A chain carries a tag, a bar or a big medal.
    if (st.says("chain")) return std::array{P::Tag, P::Bar, P::Medal}[static_cast<std::size_t>(detail(st, 1))];
    if (detail(st, 1) == 0) return P::Locket;
    if (detail(st, 1) == 1) return P::Tag;
    return detail(st, 2) == 0 ? P::Charm : P::Gem;
}

// Where a pendant is drawn: about its hanging point (x, y), grown by k
// about its top, where it hangs from the cord. Shapes are given in units
// of a pendant about nine across.
struct PendantFrame {
    double x = 0, y = 0, k = 1;
    Point at(double dx, double dy) const { return {x + k * dx, y - 4.4 + k * (dy + 4.4)}; }
    double r(double v) const { return k * v; }
    Outline poly(std::initializer_list<Point> rel) const {
        Outline o;
        for (const Point& p : rel) o.points.push_back(at(p.x, p.y));
        return o;
    }
    Outline smooth(std::initializer_list<Point> rel, double step) const {
        std::vector<Point> pts;
        for (const Point& p : rel) pts.push_back(at(p.x, p.y));
        return BodyTemplate::smooth(pts, step);
    }
    Outline ellipse(double dx, double dy, double rx, double ry, int steps) const {
        const Point c = at(dx, dy);
        return K::ellipse(c.x, c.y, r(rx), r(ry), steps);
    }
    // Points round (dx, dy) from angle a0 to a1 (degrees, 0 to the right, 90 down).
    std::vector<Point> arc(double dx, double dy, double radius, double a0, double a1, int steps) const {
        std::vector<Point> p;
        for (int i = 0; i <= steps; ++i) {
            const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180;
            p.push_back(at(dx + radius * std::cos(a), dy + radius * std::sin(a)));
        }
        return p;
    }
};

// The pendant's pieces, the ink and paint that finish it, and where a stone sits.
struct PendantArt {
    std::vector<Outline> pieces;
    std::function<void(ShapeArt&)> marks;
    Point stone;
};

PendantArt pendantArt(Pendant kind, const PendantFrame& f) {
    using P = Pendant;
    PendantArt out;
    out.stone = f.at(0, 0);
    auto& pieces = out.pieces;
    switch (kind) {
        case P::Locket: pieces.push_back(f.ellipse(0, 0.5, 3.6, 4.4, 18)); break;
        case P::Tag: pieces.push_back(f.poly({{-3.4, -2.6}, {3.4, -2.6}, {3.4, 3}, {-3.4, 3}})); break;
        case P::Bar: pieces.push_back(f.poly({{-5.6, -1.4}, {5.6, -1.4}, {5.6, 1.6}, {-5.6, 1.6}})); break;
        case P::Medal: pieces.push_back(f.ellipse(0, 1, 4.8, 4.8, 20)); out.stone = f.at(0, 1); break;
        case P::Charm: pieces.push_back(f.ellipse(0, 0, 3.6, 3.6, 16)); break;
        case P::Gem:
            pieces.push_back(f.poly({{0, -4.4}, {3.8, 0}, {0, 4.8}, {-3.8, 0}}));
            out.marks = [f](ShapeArt& a) {
                a.noFill().outline(0.5, Palette::INK, 0.6).polyline({f.at(-3.8, 0), f.at(3.8, 0)}).polyline({f.at(0, -4.4), f.at(0, 4.8)});
            };
            break;
        case P::Clover:
            // Three round leaves and a stem.
            for (const Point c : {Point{0, -1.6}, Point{-2.2, 1.4}, Point{2.2, 1.4}}) pieces.push_back(f.ellipse(c.x, c.y, 2.1, 2.1, 14));
            pieces.push_back(f.poly({{-0.4, 1.4}, {0.4, 1.4}, {1.6, 5.4}, {0.8, 5.6}}));
            out.stone = f.at(0, 0.4);
            break;
        case P::Anchor: {
            // A shank with a ring and a stock, the arms curving up either side.
            pieces.push_back(f.ellipse(0, -3.6, 1.5, 1.5, 12));
            pieces.push_back(f.poly({{-0.8, -2.6}, {0.8, -2.6}, {0.8, 4.6}, {-0.8, 4.6}}));
            pieces.push_back(f.poly({{-3, -1.6}, {3, -1.6}, {3, -0.4}, {-3, -0.4}}));
            std::vector<Point> arms = f.arc(0, 0.6, 4.4, 170, 10, 12);
            for (const Point& p : f.arc(0, 0.6, 3.0, 10, 170, 12)) arms.push_back(p);
            pieces.push_back(Outline{arms});
            out.stone = f.at(0, 4.2);
            break;
        }
        case P::Compass:
            pieces.push_back(f.ellipse(0, 0.8, 4.6, 4.6, 20));
            out.stone = f.at(0, -3.6);  // set in its bail, clear of the face
            out.marks = [f](ShapeArt& a) {
                const Point c = f.at(0, 0.8);
                a.fill(Palette::WHITE).outline(0.5).circle(c.x, c.y, f.r(3.4));
                a.fill(0xE0523F).outline(0.4).path(f.poly({{0, -2.2}, {0.9, 0.8}, {-0.9, 0.8}}).svgPath());
                a.fill(0x2E3440).outline(0.4).path(f.poly({{0, 3.8}, {0.9, 0.8}, {-0.9, 0.8}}).svgPath());
            };
            break;
        case P::Wings:
            // A badge between two spread wings.
            pieces.push_back(f.ellipse(0, 0, 1.9, 1.9, 12));
            pieces.push_back(f.smooth({{-1.4, -1.4}, {-6.4, -2.8}, {-5.6, -0.6}, {-4.4, 0.6}, {-1.4, 1.2}}, 0.6));
            pieces.push_back(f.smooth({{1.4, -1.4}, {6.4, -2.8}, {5.6, -0.6}, {4.4, 0.6}, {1.4, 1.2}}, 0.6));
            out.marks = [f](ShapeArt& a) {
                a.noFill().outline(0.5, Palette::INK, 0.7);
                for (const double side : {-1.0, 1.0})
                    a.polyline({f.at(side * 2.4, -0.8), f.at(side * 5.2, -1.6)}).polyline({f.at(side * 2.4, 0.4), f.at(side * 4.4, -0.2)});
            };
            break;
        case P::Spike:
            // A long spike hanging point down, with a stud above it.
            pieces.push_back(f.poly({{-2.2, -2.4}, {2.2, -2.4}, {0, 6.2}}));
            pieces.push_back(f.ellipse(0, -3.4, 1.6, 1.3, 12));
            out.stone = f.at(0, -0.6);
            break;
        case P::Shell: {
            // A scallop shell: a fan of ribs from its hinge.
            std::vector<Point> fan = f.arc(0, 3.6, 5.2, 200, 340, 10);
            fan.push_back(f.at(1.4, 4.4));
            fan.push_back(f.at(-1.4, 4.4));
            pieces.push_back(Outline{fan});
            out.stone = f.at(0, 0.6);
            out.marks = [f](ShapeArt& a) {
                a.noFill().outline(0.5, Palette::INK, 0.7);
                for (const double ang : {220.0, 245.0, 270.0, 295.0, 320.0}) {
                    const double r = ang * std::numbers::pi / 180;
                    a.polyline({f.at(0, 3.8), f.at(4.6 * std::cos(r), 3.6 + 4.6 * std::sin(r))});
                }
            };
            break;
        }
        case P::Star: {
            Outline star;
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 ? 2.1 : 4.8, a = (-90 + 36 * i) * std::numbers::pi / 180;
                star.points.push_back(f.at(r * std::cos(a), 0.8 + r * std::sin(a)));
            }
            pieces.push_back(star);
            out.stone = f.at(0, 0.8);
            break;
        }
        case P::Horseshoe: {
            // Open at the top, for luck, with its nail holes.
            std::vector<Point> shoe = f.arc(0, 0, 4.4, 200, -20, 14);
            for (const Point& p : f.arc(0, 0, 2.4, -20, 200, 14)) shoe.push_back(p);
            pieces.push_back(Outline{shoe});
            out.stone = f.at(0, 3.4);
            out.marks = [f](ShapeArt& a) {
                a.fill(Palette::INK).noOutline();
                for (const double ang : {190.0, 135.0, 45.0, -10.0}) {
                    const double r = ang * std::numbers::pi / 180;
                    const Point h = f.at(3.4 * std::cos(r), 3.4 * std::sin(r));
                    a.circle(h.x, h.y, f.r(0.45));
                }
            };
            break;
        }
        case P::Peace:
            pieces.push_back(f.ellipse(0, 0.8, 4.6, 4.6, 20));
            out.stone = f.at(0, -1.6);
            out.marks = [f](ShapeArt& a) {
                const Point c = f.at(0, 0.8);
                a.noFill().outline(0.8, Palette::INK).circle(c.x, c.y, f.r(3.2));
                a.polyline({f.at(0, -2.4), f.at(0, 4)}).polyline({c, f.at(-2.3, 3.1)}).polyline({c, f.at(2.3, 3.1)});
            };
            break;
        case P::Heart:
            pieces.push_back(f.smooth({{0, -1.6}, {2.2, -3.8}, {4.6, -1.6}, {3.4, 1.8}, {0, 4.8}, {-3.4, 1.8}, {-4.6, -1.6}, {-2.2, -3.8}}, 0.6));
            break;
        case P::Cameo:
            // An oval frame round a pale profile.
            pieces.push_back(f.ellipse(0, 0.6, 3.8, 4.6, 18));
            out.stone = f.at(0, 5.4);  // a drop under the frame
            out.marks = [f](ShapeArt& a) {
                a.fill(0xF4EBDD).outline(0.5).path(f.ellipse(0, 0.4, 2.6, 3.3, 16).svgPath());
                a.fill(0xC9A98A).noOutline().path(
                    f.smooth({{0.6, -2.2}, {1.4, -0.6}, {0.6, 0.6}, {1.2, 1.6}, {0.4, 3.2}, {-1.6, 3.2}, {-1.6, -2.0}}, 0.6).svgPath());
            };
            break;
        case P::Arrowhead:
            pieces.push_back(f.poly({{0, 5.4}, {3.2, -0.4}, {1.4, -3.4}, {-1.4, -3.4}, {-3.2, -0.4}}));
            out.marks = [f](ShapeArt& a) { a.noFill().outline(0.5, Palette::INK, 0.6).polyline({f.at(0, -3.4), f.at(0, 5.4)}); };
            break;
    }
    return out;
}

// The pendant of a necklace or choker at (x, y): its shape names it.
void addPendant(PieceArt& art, const ClothingBodyRow& row, const GarmentStyle& st, double x, double y) {
    const int s2 = row.tints(2) ? 2 : 1;
    // Big enough to make out at the editor's size; the bold ones bigger
    // still. Charms of one kind differ in size.
    const double k = (st.saysAny({"chunky", "bold", "oversized"}) ? 1.55 : 1.25) * (1 + 0.12 * (detail(st, 1) - 1));
    const PendantArt p = pendantArt(pendantOf(st), PendantFrame{x, y, k});
    for (const Outline& o : p.pieces) art.fillLayer(s2, st.second, o, false);
    if (row.tints(3)) art.solidLayer(3, st.accent, K::ellipse(p.stone.x, p.stone.y, 2.2 * k, 2.2 * k, 12));  // its stone
    if (p.marks) {
        auto before = art.details;
        art.details = [before, marks = p.marks](ShapeArt& a) {
            if (before) before(a);
            marks(a);
        };
    }
}

PieceArt necklaceFront(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const bool chain = st.says("chain");
    const bool beaded = st.says("beaded");
    const bool woven = st.says("woven") && acc != Acc::Choker;
    // A printed motif hangs as the pendant: the chain runs down to it.
    const bool motif = row.has(ClothingBodyRow::DECAL);
    // A choker hugs the neck, which the big chin hides: it is drawn low
    // enough that its band shows as a crescent just under the chin.
    const double low = acc == Acc::Choker ? -25.5 : pendantY(st) + (motif ? 2 : 0);
    const double width = acc == Acc::Choker ? 3 : (woven ? 2.8 : chain || motif ? 2.4 : 1.8);
    const Outline cord = acc == Acc::Choker ? drape({-13, -36}, {11, -36}, low, width) : drape({-8, -42}, {7, -42}, low, width);
    art.fillLayer(1, acc == Acc::Choker ? st.main : metalOf(st), cord, false);
    if (acc == Acc::Necklace && detail(st, 3) == 1) {
        // A second, shorter strand.
        art.fillLayer(1, metalOf(st), drape({-9, -41}, {8, -41}, low - 4.5, width * 0.8), false);
    }
    if (beaded) {
        // Beads strung along the cord, in its colour.
        art.layers.push_back({1, st.main, [cord](ShapeArt& a, const Tone& t) {
                                  a.fill(t.base).outline(0.7);
                                  const auto& p = cord.points;
                                  for (std::size_t i = 1; i + 1 < p.size() / 2; i += 2) a.circle(p[i].x, p[i].y + 0.8, 1.8);
                              }});
    }
    if (chain || woven) {
        // A chain's links, or a woven cord's braid, along the cord.
        art.details = [cord, chain](ShapeArt& a) {
            const auto& p = cord.points;
            const std::size_t n = p.size() / 2;  // points along each edge
            a.noFill().outline(0.55, Palette::INK, 0.75);
            for (std::size_t i = 1; i + 1 < n; ++i) {
                const Point top = p[i], bottom = p[p.size() - 1 - i];
                const Point mid = (top + bottom) * 0.5;
                if (chain) {
                    a.ellipse(mid.x, mid.y, 0.7, 0.5);
                } else {
                    const Point along = p[i + 1] - p[i];
                    a.polyline({top, bottom + along * 0.6});
                }
            }
        };
    }
    if (acc != Acc::Choker || st.variant(2) == 0 || row.tints(2) || row.tints(3))
        addPendant(art, row, st, -0.5, low + (acc == Acc::Choker ? 4.5 : 3.5));
    return art;
}

PieceArt tieFront(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    if (acc == Acc::BowTie) {
        // A big bow just below the chin, its wings either side of the knot.
        const double y = -25;
        const double span = 8.5 + detail(st, 0), rise = 4 + 0.6 * detail(st, 1);
        art.fillLayer(1, st.main, K::smooth({{-1, y}, {-span, y - rise}, {-span - 1.5, y}, {-span, y + rise}}, 0.8));
        art.fillLayer(1, st.main, K::smooth({{-1, y}, {span - 1, y - rise}, {span + 0.5, y}, {span - 1, y + rise}}, 0.8));
        if (row.tints(3)) {
            art.solidLayer(3, st.accent, K::smooth({{-2.5, y}, {-8.4, y - 3.2}, {-9.4, y}, {-8.4, y + 3.2}}, 0.8));
            art.solidLayer(3, st.accent, K::smooth({{0.5, y}, {7.4, y - 3.2}, {8.4, y}, {7.4, y + 3.2}}, 0.8));
        }
        art.fillLayer(s2, st.second, K::ellipse(-0.5, y, 2.6, 3, 12));
        // The band from the collar, hidden under the chin.
        art.fillLayer(1, st.main, K::poly({{-1.6, -40}, {0.6, -40}, {0.6, y - 2}, {-1.6, y - 2}}));
        return art;
    }
    if (acc == Acc::BoloTie) {
        art.fillLayer(1, 0x3A2E2A, strap({-2, -41}, {-3, -14}, 0.6), false);
        art.fillLayer(1, 0x3A2E2A, strap({1, -41}, {2, -14}, 0.6), false);
        art.fillLayer(s2, metalOf(st), K::ellipse(-0.5, -24, 3.8, 4.4, 16), false);
        const int s3 = row.tints(3) ? 3 : 1;
        art.fillLayer(s3, metalOf(st), K::poly({{-4.6, -14}, {-1.6, -14}, {-2.4, -9}, {-3.8, -9}}), false);
        art.fillLayer(s3, metalOf(st), K::poly({{0.6, -14}, {3.6, -14}, {2.8, -9}, {1.4, -9}}), false);
        return art;
    }
    // Ties differ in their cut and what runs across the blade: a punk tie
    // is skinny with a safety pin, a chunky or retro one wide (a retro one
    // short, with big dots), a hiker's knit with a square end, an athletic
    // one banded near its tip, a rainbow one striped in every colour; the
    // rest carry diagonal stripes, cut wide or skinny, long or short.
    enum class Marks { Diagonal, Rainbow, Bands, Dots, Knit };
    Marks marks = Marks::Diagonal;
    double tip = -8 - detail(st, 0) * 2.5;
    double half = detail(st, 2) == 0 ? 4.1 : 3.2;  // wide or skinny
    bool square = false, pin = false;
    if (st.says("punk")) half = 2.5, pin = true;
    if (st.says("chunky")) half = 5.2, tip = -11;
    if (st.says("retro")) half = 5.4, tip = -13, marks = Marks::Dots;
    if (st.says("hiker")) square = true, marks = Marks::Knit, half = 3.4;
    if (st.saysAny({"athletic", "sport", "varsity"})) marks = Marks::Bands;
    if (st.says("rainbow")) marks = Marks::Rainbow;
    const Outline blade = square ? K::poly({{-2.2, -39}, {1.2, -39}, {half - 0.5, tip - 3}, {half - 0.5, tip + 1}, {-half - 0.5, tip + 1},
                                            {-half - 0.5, tip - 3}})
                                 : K::poly({{-2.2, -39}, {1.2, -39}, {half - 0.5, tip - 4}, {-0.5, tip + 1.5}, {-half - 0.5, tip - 4}});
    art.fillLayer(1, st.main, blade);
    GarmentStyle p = st;
    if (p.pattern == GarmentStyle::Pattern::Plain || p.pattern == GarmentStyle::Pattern::Emblem ||
        p.pattern == GarmentStyle::Pattern::Block || marks == Marks::Rainbow)
        p.pattern = GarmentStyle::Pattern::Stripes;
    const double pitch = 3.6 + detail(st, 1) * 0.9;
    // Marks in fixed colours go in a slot the row leaves untinted, so no
    // tint falls on them.
    int untinted = 1;
    for (const int slot : {4, 3, 2})
        if (!row.tints(slot)) untinted = slot;
    // Bands straight across the blade at these heights, each this deep.
    const auto across = [blade](ShapeArt& a, double y, double depth) {
        const Outline band = K::slice(blade, y, y + depth);
        if (band.points.size() >= 3) a.path(band.svgPath());
    };
    if (marks == Marks::Rainbow) {
        // Its own colours, whatever the tie's: diagonal bands, the tie's
        // colour between them.
        art.layers.push_back({untinted, st.main, [blade](ShapeArt& a, const Tone&) {
                                  static constexpr std::uint32_t BANDS[] = {0xE84A3F, 0xF39A2E, 0xF5D33D, 0x57B35A, 0x3C7FD1, 0x8B5AC8};
                                  const Outline turned = blade.rotated(-30);
                                  int i = 0;
                                  for (double y = turned.minY() + 1; y < turned.maxY(); y += 2.6, ++i) {
                                      const Outline band = K::slice(turned, y, y + 2.0).rotated(30);
                                      if (band.points.size() >= 3) a.noOutline().fill(BANDS[i % 6]).path(band.svgPath());
                                  }
                              }});
    } else if (marks == Marks::Bands) {
        // In the second colour, or white where the row tints only the tie.
        art.layers.push_back({s2 == 2 ? 2 : untinted, s2 == 2 ? st.second : Palette::WHITE, [across, tip](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.base);
                                  across(a, tip - 9, 2.2);
                                  across(a, tip - 5.4, 1.2);
                              }});
    } else if (marks == Marks::Dots) {
        art.layers.push_back({s2, st.second, [tip, s2](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(s2 == 2 ? t.base : t.deep);
                                  for (const Point& d : {Point{-0.5, -30}, Point{-2.6, -24}, Point{1.6, -24}, Point{-0.5, tip - 3.5}})
                                      a.circle(d.x, d.y, 1.6);
                              }});
    } else if (marks == Marks::Knit) {
        // Knit: fine ribs across the blade.
        art.layers.push_back({s2, st.second, [across, tip, s2](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(s2 == 2 ? t.base : t.shade);
                                  for (double y = -36; y < tip; y += 2.2) across(a, y, 0.9);
                              }});
    } else {
        // Diagonal stripes across the blade, in the second colour.
        art.layers.push_back({s2, st.second, [blade, p, s2, pitch](ShapeArt& a, const Tone& t) {
                                  const Outline turned = blade.rotated(-30);
                                  GarmentStyle q = p;
                                  if (q.pattern != GarmentStyle::Pattern::Stripes) {
                                      K::pattern(a, blade, q, s2 == 2 ? Tone{t.base, t.base, t.base} : t, 0.7);
                                      return;
                                  }
                                  a.noOutline().fill(s2 == 2 ? t.base : t.shade);
                                  for (double y = turned.minY(); y < turned.maxY(); y += pitch) {
                                      const Outline band = K::slice(turned, y, y + 1.8).rotated(30);
                                      if (band.points.size() >= 3) a.path(band.svgPath());
                                  }
                              }});
    }
    if (pin) {
        // A safety pin through the blade.
        art.details = [](ShapeArt& a) {
            a.noFill().outline(0.7, 0x9AA3AD).polyline({{-2.6, -27}, {1.6, -21.5}}).polyline({{-2.2, -27.6}, {2.0, -22.1}});
            a.fill(0xC9D1D9).outline(0.5).circle(-2.5, -27.4, 0.8).circle(1.9, -21.7, 0.7);
        };
    }
    // The knot, and a tie bar in the third colour.
    art.fillLayer(1, st.main, K::poly({{-3, -42}, {2, -42}, {1.2, -38}, {-2.2, -38}}));
    if (row.tints(3)) art.solidLayer(3, st.accent, K::poly({{-6, -21}, {5, -21}, {5, -18.4}, {-6, -18.4}}));
    return art;
}

// How a scarf is worn, from its title: a knit scarf, a muffler wound twice
// into a chunky roll, or a thin silk one; lace scallops the ends.
struct ScarfLook {
    bool muffler = false, silk = false, lace = false;
    double mid = -21, side = -27;  // the roll's lower edge at the middle of the chest and near the arms
};

ScarfLook scarfLookOf(const GarmentStyle& st) {
    ScarfLook l;
    l.muffler = st.says("muffler");
    l.silk = st.says("silk");
    l.lace = st.says("lace");
    if (l.muffler) l.mid = -16.5, l.side = -23.5;
    else if (l.silk) l.mid = -23, l.side = -28.5;
    return l;
}

// The roll's lower edge at x: lowest in the middle of the chest, rising
// towards the shoulders, where the arms cover it.
double rollBottom(const ScarfLook& l, double x) {
    const double u = x / 13;
    return l.mid - (l.mid - l.side) * u * u;
}

// A scarf's roll round the neck in body-holder coordinates. The big chin
// hides the neck and the middle of the chest above its line, and the arms
// the shoulders, so the roll is drawn deep: what shows of it is the band
// between the chin and its lower edge, right across the chest.
Outline scarfWrap(const ScarfLook& l) {
    std::vector<Point> p = {{-20, -41}, {-11, -39}, {0, -34}, {11, -38.5}, {19, -41}, {20, -35}};
    for (double x = 14; x >= -15; x -= 3.625) p.push_back({x, rollBottom(l, x)});
    p.push_back({-21, -34});
    return BodyTemplate::smooth(p, 1);
}

// The two ends of a scarf hanging from its knot, to one side of the chest
// so the roll's dip shows across the middle. A muffler's ends are short; a
// scarf printed with a motif carries it on its front end, which is then
// cut wide and long and hangs straight below the knot so the motif shows
// whole on the chest.
struct ScarfEnds {
    double kx = 0, ky = 0;  // the knot
    Outline front, back, knot;
    Point motif;  // the centre of the motif's square on the front end
    double motifSize = 0;
};

ScarfEnds scarfEndsOf(const ClothingBodyRow& row, const GarmentStyle& st, const ScarfLook& look) {
    ScarfEnds e;
    const bool motif = row.has(ClothingBodyRow::DECAL);
    // A decal symbol is drawn from the item's words alone, so an end that
    // carries one takes no detail from the art's number.
    static constexpr double KNOTS[] = {-8, 1.5, -4.5};  // clear of the near arm
    e.kx = motif ? -3 : KNOTS[detail(st, 1)];
    e.ky = look.mid + 1.5 - (look.mid - look.side) * (e.kx / 13) * (e.kx / 13);
    const double end = motif ? (look.muffler ? 1 : 4) : (look.muffler ? -4 : 3) - detail(st, 0) * (look.muffler ? 3 : 3.5);
    const double lean = motif ? 0 : 2.0 * (detail(st, 1) - 1);  // the ends hang straight or blow to one side
    const double w = look.muffler ? 5.5 : look.silk ? 4 : 4.8;  // the width of an end
    const double wa = motif ? w + 5.5 : w;
    const double kx = e.kx, ky = e.ky;
    e.front = K::smooth({{kx - wa + 0.5, ky}, {kx + 0.5, ky}, {kx + 1 + lean, end}, {kx - wa + lean, end + 1}}, 0.8);
    const double endB = end + 5 - 2 * (motif ? 1 : detail(st, 2));
    e.back = K::smooth({{kx + 0.5, ky + 0.5}, {kx + w, ky}, {kx + w + 2 + lean, endB}, {kx + 1.5 + lean, endB + 1}}, 0.8);
    const double rx = look.muffler ? 4.4 : 3.6, ry = look.muffler ? 3.8 : 3.2;
    e.knot = K::ellipse(kx + 0.3, ky - 0.5, rx, ry, 16);
    // The motif just below the knot, as wide as the end allows.
    e.motifSize = wa - 1.6;
    e.motif = {kx - wa / 2 + 0.75, ky - 0.5 + ry + 0.6 + e.motifSize / 2};
    return e;
}

// Lace all along a scarf, not only at its tips: a band of lace with a
// scalloped border runs under the roll's lower edge, where the roll shows
// right across the chest, and down the outer side of each end, pierced
// with a row of small holes.
void addLace(PieceArt& art, const ClothingBodyRow& row, const GarmentStyle& st, const ScarfLook& look, const ScarfEnds& ends) {
    constexpr double BAND = 2.2, STEP = 2.1;
    struct Edge {
        std::vector<Point> line;  // along the scarf's edge
        Point out;                // the way the scallops face
    };
    std::vector<Edge> edges;
    // The knot and the ends cover the roll's edge between them.
    const double coveredFrom = ends.front.minX() - 0.4, coveredTo = ends.back.maxX() + 0.4;
    for (const auto& [from, to] : {std::pair{-15.0, coveredFrom}, std::pair{coveredTo, 14.0}}) {
        Edge e{{}, {0, 1}};
        for (double x = from; x <= to; x += STEP / 2) e.line.push_back({x, rollBottom(look, x)});
        if (e.line.size() >= 2) edges.push_back(std::move(e));
    }
    for (const bool front : {true, false}) {
        const Outline& end = front ? ends.front : ends.back;
        Edge e{{}, {front ? -1.0 : 1.0, 0}};
        for (double y = ends.ky + 3.5; y < end.maxY() - 1.5; y += STEP / 2) {
            double l = 0, r = 0;
            if (K::span(end, y, l, r)) e.line.push_back({front ? l : r, y});
        }
        if (e.line.size() >= 2) edges.push_back(std::move(e));
    }
    art.layers.push_back({row.tints(3) ? 3 : 1, st.accent, [edges](ShapeArt& a, const Tone& t) {
                              for (const Edge& e : edges) {
                                  // The band, inside the edge.
                                  std::vector<Point> band = e.line;
                                  for (auto p = e.line.rbegin(); p != e.line.rend(); ++p)
                                      band.push_back({p->x - e.out.x * BAND, p->y - e.out.y * BAND});
                                  // Its scallops, every other step along the edge, half outside it.
                                  a.fill(t.base).outline(0.7);
                                  for (std::size_t i = 1; i < e.line.size(); i += 2) a.circle(e.line[i].x, e.line[i].y, 1.1);
                                  a.noOutline().fill(t.base).path(Outline{band}.svgPath());
                                  a.noFill().outline(0.6, Palette::INK, 0.6).path(Outline{band}.svgPolyline());
                                  // Its holes, along its middle.
                                  a.noOutline().fill(t.shade);
                                  for (std::size_t i = 0; i < e.line.size(); i += 2)
                                      a.circle(e.line[i].x - e.out.x * BAND / 2, e.line[i].y - e.out.y * BAND / 2, 0.45);
                              }
                          }});
}

PieceArt scarfFront(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    if (acc == Acc::Neckerchief) {
        // A kerchief tied round the throat, its point down the chest: wide
        // where it comes out under the chin, so it reads as a cloth and not
        // a dot. Silk carries a sheen; lace a scalloped edge.
        const ScarfLook look = scarfLookOf(st);
        const Point tip{-0.5, -12 - 2.0 * detail(st, 0)};
        const Outline cloth = K::smooth({{-15, -40}, {13, -40}, {10, -29}, tip, {-11.5, -29}}, 0.8);
        art.fillLayer(1, st.main, cloth);
        art.fillLayer(s2, st.second, K::slice(cloth, tip.y - 9, tip.y - 6.5));
        if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(cloth, tip.y - 3.5, tip.y + 1));
        art.details = [look, tip](ShapeArt& a) {
            a.noFill().outline(0.8, Palette::INK, 0.55).polyline({{-6, -28}, {tip.x - 0.5, tip.y - 4}})
                .polyline({{5, -28}, {tip.x + 0.5, tip.y - 4}});
            if (look.lace) {
                // Small scallops along both lower edges.
                a.fill(Palette::WHITE).outline(0.7);
                for (int i = 1; i <= 4; ++i) {
                    const double t = i / 5.0;
                    a.circle(-11.5 + (tip.x + 11.5) * t, -29 + (tip.y + 29) * t + 0.6, 1.0);
                    a.circle(10 + (tip.x - 10) * t, -29 + (tip.y + 29) * t + 0.6, 1.0);
                }
            }
            if (look.silk)
                a.noOutline().fill(Palette::WHITE, 0.55).path(K::poly({{-7, -27.5}, {-5, -27.5}, {-1.5, tip.y - 3}, {-2.6, tip.y - 3.5}}).svgPath());
        };
        return art;
    }
    // The roll round the neck, and the two ends hanging from a knot to one
    // side, so the roll's dip shows across the middle of the chest. A
    // muffler is wound twice, chunky and ribbed, its ends short; a silk
    // scarf is thin, with a sheen; lace scallops the ends.
    const ScarfLook look = scarfLookOf(st);
    const Outline wrap = scarfWrap(look);
    const ScarfEnds ends = scarfEndsOf(row, st, look);
    const double kx = ends.kx;
    const Outline& tailA = ends.front;
    const Outline& tailB = ends.back;
    const Outline& knot = ends.knot;
    art.fillLayer(1, st.main, wrap);
    art.fillLayer(1, st.main, tailB);
    art.fillLayer(1, st.main, tailA);
    art.fillLayer(1, st.main, knot);
    if (st.fromWords && st.pattern != GarmentStyle::Pattern::Plain && st.pattern != GarmentStyle::Pattern::Emblem) {
        // A named pattern (polka dots, checks) runs over the whole scarf,
        // but for a plain ground round a printed motif.
        const GarmentStyle style = st;
        std::vector<Outline> patterned = {wrap, tailB};
        if (row.has(ClothingBodyRow::DECAL)) {
            const double top = ends.motif.y - ends.motifSize / 2 - 0.8, bottom = ends.motif.y + ends.motifSize / 2 + 0.8;
            for (const Outline& part : {K::slice(tailA, tailA.minY() - 1, top), K::slice(tailA, bottom, tailA.maxY() + 1)})
                if (part.points.size() >= 3) patterned.push_back(part);
        } else {
            patterned.push_back(tailA);
        }
        for (const Outline& o : patterned)
            art.layers.push_back({s2, st.second, [o, style, s2](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, o, style, s2 == 2 ? Tone{t.base, t.base, t.base} : t, 0.7);
                                  }});
    } else {
        // Bands across the ends, and across the roll where it shows.
        for (const Outline& tail : {tailA, tailB}) {
            const double y1 = tail.maxY();
            art.solidLayer(s2, st.second, K::slice(tail, y1 - 9, y1 - 6.5));
            art.solidLayer(s2, st.second, K::slice(tail, y1 - 5, y1 - 3));
        }
        for (double x : {-12.0, 9.5}) art.solidLayer(s2, st.second, K::sliceX(wrap, x, x + 2.6));
    }
    // The fourth colour trims the roll's lower edge, where it shows right
    // across the chest (a stripe through the middle of the roll would lie
    // under the chin).
    if (row.tints(4)) {
        std::vector<Point> edge;
        for (double x = -14; x <= 13; x += 1.5) edge.push_back({x, rollBottom(look, x) - 1.4});
        art.layers.push_back({4, st.accent, [edge](ShapeArt& a, const Tone& t) {
                                  a.noFill().outline(1.6, t.base).path(Outline{edge}.svgPolyline());
                              }});
    }
    // The ends' tips in the third colour: a fringe, or the lace's scallops.
    for (const Outline& tail : {tailA, tailB}) {
        const double y1 = tail.maxY();
        if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(tail, y1 - 2, y1 + 1));
        if (look.lace) {
            const double x0 = tail.minX() + 0.6, x1 = tail.maxX() - 0.6;
            art.layers.push_back({row.tints(3) ? 3 : 1, st.accent, [x0, x1, y1](ShapeArt& a, const Tone& t) {
                                      a.fill(t.base).outline(0.7);
                                      for (int i = 0; i < 3; ++i) a.circle(x0 + (x1 - x0) * (i + 0.5) / 3, y1 + 0.2, 1.1);
                                  }});
        }
    }
    if (look.lace) addLace(art, row, st, look, ends);
    art.details = [look, kx, tailA, tailB](ShapeArt& a) {
        a.noFill().outline(0.8, Palette::INK, 0.55);
        if (look.muffler) {
            // Wound twice: the line between the two turns, and knit ribs on both.
            a.outline(1.0, Palette::INK, 0.8);
            std::vector<Point> fold;
            for (double x = -14; x <= 13; x += 1.5) fold.push_back({x, rollBottom(look, x) - 4.2});
            a.path(Outline{fold}.svgPolyline());
            a.outline(0.7, Palette::INK, 0.5);
            for (double x = -13; x <= 12; x += 2)
                if (std::abs(x - kx) > 4.5 && !look.silk)
                    a.polyline({{x, rollBottom(look, x) - 8}, {x + 0.2, rollBottom(look, x) - 1}});
        }
        if (look.silk) {
            // A soft sheen along the roll and down an end.
            a.noOutline().fill(Palette::WHITE, 0.55);
            std::vector<Point> sheen;
            for (double x = -11; x <= 9; x += 2) sheen.push_back({x, rollBottom(look, x) - 2.6});
            for (double x = 9; x >= -11; x -= 2) sheen.push_back({x, rollBottom(look, x) - 1.8});
            a.path(Outline{sheen}.svgPath());
            const double x = tailA.minX() + 1.6;
            a.path(K::poly({{x, tailA.minY() + 2}, {x + 0.9, tailA.minY() + 2}, {x + 1.3, tailA.maxY() - 3},
                            {x + 0.4, tailA.maxY() - 3}}).svgPath());
        } else if (!look.muffler) {
            // The knit's folds across the roll.
            for (double x = -13; x <= 12; x += 4)
                if (std::abs(x - kx) > 4.5) a.polyline({{x, rollBottom(look, x) - 6}, {x + 0.3, rollBottom(look, x) - 1.2}});
        }
        if (!look.lace && !look.silk) {
            // A fringe at the tips.
            a.outline(0.9);
            for (const Outline& tail : {tailA, tailB}) {
                const double y1 = tail.maxY();
                for (double x = tail.minX() + 1; x < tail.maxX() - 0.5; x += 1.4) a.polyline({{x, y1 - 0.5}, {x, y1 + 2.2}});
            }
        }
    };
    return art;
}

// A bag's body at the far hip: its centre and half sizes.
struct BagShape {
    double x = -19, y = 0, halfWidth = 0, halfHeight = 0;
};

BagShape bagOf(const GarmentStyle& st, Acc acc) {
    const bool tote = acc == Acc::Tote;
    BagShape b;
    b.y = (tote ? -6 : -2) + 2 * detail(st, 2);
    b.halfWidth = (tote ? 8 : 7) + detail(st, 0) - 1;
    b.halfHeight = (tote ? 9 : 7) + detail(st, 0) - 1;
    // A slim purse is a flat clutch, wide and shallow.
    if (!tote && st.says("slim")) b.halfWidth += 1.5, b.halfHeight = 4.2, b.y += 1.5;
    return b;
}

PieceArt bagFront(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    if (acc == Acc::Backpack) {
        // Shoulder straps over the chest, and a chest strap between them;
        // the far strap runs nearer the middle, clear of the far arm.
        art.fillLayer(1, st.main, strap({-10, -41}, {-11, -16}, 1.8));
        art.fillLayer(1, st.main, strap({6.5, -41}, {6, -16}, 1.8));
        art.fillLayer(s2, st.second, K::poly({{-11, -30}, {7, -30}, {7, -27.6}, {-11, -27.6}}));
        if (row.tints(3)) {
            art.solidLayer(3, st.accent, K::poly({{-13.3, -24}, {-8.7, -24}, {-8.7, -20}, {-13.3, -20}}));
            art.solidLayer(3, st.accent, K::poly({{3.8, -24}, {8.4, -24}, {8.4, -20}, {3.8, -20}}));
        }
        return art;
    }
    // A strap across the body from the front shoulder to the bag at the far hip.
    const bool tote = acc == Acc::Tote;
    const BagShape shape = bagOf(st, acc);
    const double bx = shape.x, by = shape.y, bw = shape.halfWidth, bh = shape.halfHeight;
    art.fillLayer(row.tints(3) ? 3 : 1, st.main, strap({9, -41}, {bx + 2, by - bh + 1}, 1.1), false);
    const Outline bag = tote ? K::smooth({{bx - bw, by - bh}, {bx + bw, by - bh}, {bx + bw + 1.5, by + bh}, {bx - bw - 1.5, by + bh}}, 1)
                             : K::smooth({{bx - bw, by - bh}, {bx + bw, by - bh}, {bx + bw, by + bh}, {bx - bw, by + bh}}, 1);
    art.fillLayer(1, st.main, bag);
    // Its flap (a tote's band) in the second colour.
    const int flapShape = detail(st, 1);
    const Outline flap = tote ? K::slice(bag, by - 1 + flapShape, by + 3 + flapShape)
                         : flapShape == 0 ? K::smooth({{bx - bw, by - bh}, {bx + bw, by - bh}, {bx + bw, by}, {bx, by + 2.5}, {bx - bw, by}}, 0.8)
                         : flapShape == 1 ? K::smooth({{bx - bw, by - bh}, {bx + bw, by - bh}, {bx + bw, by - 1}, {bx - bw, by - 1}}, 0.8)
                                          : K::smooth({{bx - bw, by - bh}, {bx + bw, by - bh}, {bx + bw * 0.6, by + 1}, {bx - bw * 0.6, by + 1}}, 0.8);
    // What the name says of the bag's body, below the flap: argyle
    // diamonds, a padded bag's quilting, an athletic one's band.
    const Outline body = K::slice(bag, by + 1.5, by + bh + 1);
    if (st.says("argyle") && body.points.size() >= 3) {
        GarmentStyle argyle = st;
        argyle.pattern = GarmentStyle::Pattern::Argyle;
        art.layers.push_back({s2, st.second, [body, argyle, s2](ShapeArt& a, const Tone& t) {
                                  K::pattern(a, body, argyle, s2 == 2 ? Tone{t.base, t.base, t.base} : t, 0.6);
                              }});
    }
    const bool padded = st.says("padded"), athletic = st.saysAny({"athletic", "sport"});
    if (athletic) art.solidLayer(s2, st.second, K::slice(bag, by + bh - 3.2, by + bh - 1.6));
    art.solidLayer(s2, st.second, flap);
    const GarmentStyle style = st;
    // A printed motif covers the middle of the bag, where the clasp would be.
    const bool motif = row.has(ClothingBodyRow::DECAL);
    art.details = [=](ShapeArt& a) {
        if (padded) {
            // Quilted: stitched diagonals both ways across the body, inside its edges.
            const double x0 = bx - bw + 0.8, x1 = bx + bw - 0.8, y0 = by + 1.5, y1 = by + bh - 0.6;
            a.noFill().outline(0.6, Palette::INK, 0.6);
            for (const double slope : {1.0, -1.0})
                for (double d = -(x1 - x0) - (y1 - y0); d <= (x1 - x0) + (y1 - y0); d += 3.2) {
                    // The line x = xm + d + slope * (y - y0), cut to the body's box.
                    const double xm = (x0 + x1) / 2;
                    double ya = y0, yb = y1;
                    const auto xAt = [&](double y) { return xm + d + slope * (y - y0); };
                    // Keep the part of it whose x lies between x0 and x1.
                    const double yLo = y0 + (x0 - xm - d) / slope, yHi = y0 + (x1 - xm - d) / slope;
                    ya = std::max(ya, std::min(yLo, yHi));
                    yb = std::min(yb, std::max(yLo, yHi));
                    if (yb - ya > 0.5) a.polyline({{xAt(ya), ya}, {xAt(yb), yb}});
                }
        }
        if (!motif) a.fill(0xE8C65A).outline(0.8).circle(bx, tote ? by + 5 : by + 1.6, 1.1);
        if (style.pattern == GarmentStyle::Pattern::Emblem) K::emblem(a, style.emblem, bx, by + 4, 4, style.accent);
    };
    return art;
}

PieceArt waistFront(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    const char g = row.gender;
    const double y = K::BELT_LINE;
    const Outline band = K::bandAcross(K::legs(g, 2.8, y - 4, y + 4), y, 1.6, 0.2);
    art.fillLayer(1, st.main, band, false);
    if (acc == Acc::ToolBelt) {
        // Two pouches on the hips, with a hammer and a wrench standing up
        // out of them: the tools are what tells a tool belt from a pouch
        // belt, so they are big and stand over the shirt, in view even
        // where only the waist shows.
        static constexpr double POUCHES[] = {-17.5, -1};
        for (const double x : POUCHES)
            art.fillLayer(s2, st.second, K::smooth({{x, y - 1}, {x + 8.5, y - 1}, {x + 9, y + 8}, {x - 0.5, y + 8}}, 0.8));
        if (row.tints(3)) {
            for (const double x : POUCHES)
                art.solidLayer(3, st.accent, K::poly({{x, y - 1}, {x + 8.5, y - 1}, {x + 8.5, y + 2}, {x, y + 2}}));
        }
        art.details = [y](ShapeArt& a) {
            constexpr std::uint32_t WOOD = 0xA0683C, METAL = 0xC9D1D9;
            // The hammer: a wooden handle leaning out of the back pouch, its
            // head across the top with the claw behind.
            a.fill(WOOD).outline(1.0).path(K::poly({{-14.6, y - 1}, {-12.2, y - 1}, {-14.2, y - 12}, {-16.4, y - 11.6}}).svgPath());
            a.fill(METAL).outline(1.0).path(
                K::smooth({{-21, y - 14.5}, {-11.5, y - 16.2}, {-11, y - 12.6}, {-16, y - 11.8}, {-20.4, y - 10.6}, {-22.6, y - 12}}, 0.6)
                    .svgPath());
            // The wrench: a metal shaft out of the front pouch, open jaws on top.
            a.fill(METAL).outline(1.0).path(K::poly({{1.7, y - 1}, {4.1, y - 1}, {4.3, y - 10}, {2.1, y - 10}}).svgPath());
            a.fill(METAL).outline(1.0).path(
                K::smooth({{-1.1, y - 10.5}, {-0.7, y - 16.5}, {1.9, y - 17}, {2.2, y - 13.4}, {4.2, y - 13.4}, {4.6, y - 17},
                           {7.1, y - 16.4}, {7.5, y - 10.5}, {3.2, y - 8.2}}, 0.5)
                    .svgPath());
        };
        return art;
    }
    // A zipped pouch at the front of the belt.
    const Outline pouch = K::smooth({{-9, y - 3.5}, {7, y - 3.5}, {8.5, y + 5}, {-10.5, y + 5}}, 1);
    art.fillLayer(s2, st.second, pouch);
    if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(pouch, y - 4, y - 1));
    art.details = [y](ShapeArt& a) {
        a.noFill().outline(0.9).polyline({{-8.5, y - 1}, {6.5, y - 1}});
        a.fill(0xC9D1D9).outline(0.7).rect(5, y - 1, 1.6, 3);
    };
    return art;
}

PieceArt frontPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc, bool alternate) {
    PieceArt art;
    const char g = row.gender;
    const int s2 = row.tints(2) ? 2 : 1;
    const int s3 = row.tints(3) ? 3 : 1;
    switch (acc) {
        case Acc::Necklace:
        case Acc::Choker:
            return necklaceFront(row, st, acc);
        case Acc::Tie:
        case Acc::BowTie:
        case Acc::BoloTie:
            return tieFront(row, st, acc);
        case Acc::Scarf:
        case Acc::Neckerchief:
            return scarfFront(row, st, acc);
        case Acc::Backpack:
        case Acc::Bag:
        case Acc::Tote:
            return bagFront(row, st, acc);
        case Acc::WaistPack:
        case Acc::ToolBelt:
            return waistFront(row, st, acc);
        case Acc::Overalls: {
            // The bib and straps; the legs ride over the pants.
            const double top = (alternate ? -22 : -30) - 2.5 * (detail(st, 0) - 1);
            const double hem = alternate ? 16 : 36 - 3 * detail(st, 2);
            const Outline legs = K::legs(g, 1.9, K::waistY(g) + 1, hem);
            const Outline bib = K::poly({{-9, top}, {8, top}, {9, K::waistY(g) + 2}, {-10, K::waistY(g) + 2}});
            art.fillLayer(1, st.main, legs);
            art.fillLayer(1, st.main, bib);
            // The far strap nearer the middle, clear of the far arm.
            art.fillLayer(1, st.main, strap({-8, top + 1}, {-10, -42}, 1.6), false);
            art.fillLayer(1, st.main, strap({5.5, top + 1}, {6.5, -42}, 1.6), false);
            const int pocket = detail(st, 1);
            art.fillLayer(s2, st.second, pocket == 0 ? K::poly({{-5, top + 3}, {4, top + 3}, {4, top + 10}, {-0.5, top + 11.5}, {-5, top + 10}})
                                         : pocket == 1 ? K::smooth({{-5.5, top + 3}, {4.5, top + 3}, {4.5, top + 9}, {-5.5, top + 9}}, 0.8)
                                                       : K::ellipse(-0.5, top + 7, 5, 4, 18));
            if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(legs, hem - 4, hem + 1.5));
            art.details = [top](ShapeArt& a) {
                a.fill(0xE8C65A).outline(0.8).circle(-8, top + 1.5, 1.2).circle(5.5, top + 1.5, 1.2);
            };
            return art;
        }
        case Acc::Apron: {
            const double top = -32;
            const Outline apron = K::smooth({{-11, top}, {10, top}, {11, -12}, {14, 22}, {-1, 24}, {-16, 22}, {-12, -12}}, 1.2);
            art.fillLayer(1, st.main, apron);
            art.fillLayer(s2, st.second, K::poly({{-8, 1}, {6, 1}, {6, 9}, {-8, 9}}));
            art.fillLayer(s3, st.main, strap({-10, top}, {-6, -43}, 1.0), false);
            art.fillLayer(s3, st.main, strap({9, top}, {5, -43}, 1.0), false);
            if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(apron, 19, 25));
            return art;
        }
        case Acc::Suspenders: {
            // Down the shirt from the shoulders to the trousers' waistband.
            // The figure is turned a little, so the far strap runs nearer
            // the middle, where the far arm does not hang over it.
            const double y = K::HIP_HEM + 1;
            const double w = 1.3 + 0.3 * detail(st, 0), slant = 2.0 * detail(st, 1);
            const Point farTop{5.5 + slant, -42}, farFoot{4 - slant * 0.5, y};
            const Point nearTop{-9 - slant, -42}, nearFoot{-8 + slant * 0.5, y};
            const Outline left = strap(nearTop, nearFoot, w), right = strap(farTop, farFoot, w);
            art.fillLayer(1, st.main, left, false);
            art.fillLayer(1, st.main, right, false);
            if (row.tints(3)) {
                art.solidLayer(3, st.accent, strap(nearTop, nearFoot, 0.45));
                art.solidLayer(3, st.accent, strap(farTop, farFoot, 0.45));
            }
            // Named straps carry their pattern: checks, glitter, studs.
            const bool checks = st.saysAny({"checkered", "plaid"}), glitter = st.says("glitter"), studs = st.says("punk");
            if (checks || glitter || studs) {
                art.details = [=](ShapeArt& a) {
                    for (const auto& [top, foot] : {std::pair{nearTop, nearFoot}, std::pair{farTop, farFoot}}) {
                        const Point d = foot - top;
                        const double len = std::hypot(d.x, d.y);
                        const int n = static_cast<int>(len / (checks ? w : 3.2));
                        for (int i = 1; i < n; ++i) {
                            const Point p = top + d * (static_cast<double>(i) / n);
                            if (checks && i % 2) a.noOutline().fill(Palette::INK, 0.55).rect(p.x - w * 0.5, p.y - w * 0.5, w, w);
                            if (glitter) a.noOutline().fill(Palette::WHITE, 0.9).circle(p.x + (i % 2 ? 0.4 : -0.4), p.y, 0.45);
                            if (studs) a.fill(0xC9D1D9).outline(0.4).circle(p.x, p.y, 0.6);
                        }
                    }
                };
            }
            const double clip = detail(st, 2) == 0 ? 2.2 : 1.6;
            for (const double x : {nearFoot.x, farFoot.x})
                art.fillLayer(2, 0xC9D1D9, K::poly({{x - clip, y - 4}, {x + clip, y - 4}, {x + clip, y}, {x - clip, y}}), false);
            return art;
        }
        case Acc::Cape: {
            // The front edges falling over the shoulders, and the clasp.
            const Outline left = K::smooth({{-21, -41}, {-12, -43}, {-14, -12}, {-21, -10}}, 1);
            const Outline right = K::smooth({{10, -43}, {19, -41}, {21, -10}, {13, -12}}, 1);
            art.fillLayer(1, st.main, left);
            art.fillLayer(1, st.main, right);
            art.solidLayer(s2, st.second, K::sliceX(left, -15.5, -11));
            art.solidLayer(s2, st.second, K::sliceX(right, 10, 14.5));
            art.fillLayer(row.tints(3) ? 3 : 2, metalOf(st), K::ellipse(-1, -37, 3, 3, 14), false);
            art.details = [](ShapeArt& a) { a.noFill().outline(0.9).polyline({{-12, -41}, {-4, -37}}).polyline({{10, -41}, {2, -37}}); };
            return art;
        }
        case Acc::Sash: {
            // Across the chest from the front shoulder to the far hip.
            const double hip = K::BELT_LINE;
            const double w = 5 + 1.2 * detail(st, 0);
            const Outline sash = K::poly({{8, -43}, {8 + w, -41}, {-20 + w, hip + 3}, {-20, hip - 2}});
            art.fillLayer(1, st.main, sash);
            art.solidLayer(s2, st.second, K::poly({{9.2, -42.3}, {11.6, -41.5}, {-17.8, hip + 1}, {-19, hip - 1}}));
            if (row.tints(3) || detail(st, 1) > 0) {
                // The knot at the hip and its end.
                const double drop = 6 + 3 * detail(st, 1);
                art.solidLayer(row.tints(3) ? 3 : 1, st.accent, K::smooth({{-20, hip - 2}, {-15, hip + 3}, {-16, hip + drop}, {-21, hip + drop - 2}}, 0.8));
            }
            return art;
        }
        case Acc::Harness: {
            art.fillLayer(1, st.main, strap({-11, -41}, {10, -12}, 1.3), false);
            art.fillLayer(1, st.main, strap({10, -41}, {-11, -12}, 1.3), false);
            art.fillLayer(s2, metalOf(st), K::ellipse(-0.5, -27, 3, 3, 14), false);
            if (row.tints(3)) art.solidLayer(3, st.accent, K::bandAcross(K::legs(g, 2.6, -5, 3), K::BELT_LINE, 1.4, 0.2));
            return art;
        }
        case Acc::Wings:
            art.fillLayer(1, st.main, strap({-10, -41}, {-11, -26}, 1.1), false);
            art.fillLayer(1, st.main, strap({9, -41}, {10, -26}, 1.1), false);
            art.fillLayer(s2, st.second, K::poly({{-11, -28}, {10, -28}, {10, -25.6}, {-11, -25.6}}));
            return art;
    }
    return art;
}

PieceArt backPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    switch (acc) {
        case Acc::Cape: {
            // Behind the figure from the shoulders, flaring out past it on both sides.
            const double hem = (st.says("cloak") ? 38 : 24) + (st.says("cloak") ? 0 : detail(st, 0) * 3);
            const double out = 4 * detail(st, 1);  // how far it flares
            // It rises behind the neck into a collar that frames the head.
            Outline cape = K::smooth({{-26, -46}, {-12, -52}, {10, -53}, {23, -47}, {27 + out * 0.3, -20},
                                      {30 + out, hem - 3}, {2, hem + 1}, {-31 - out, hem - 1}, {-30 - out * 0.3, -20}}, 1.2);
            if (st.says("grunge")) {
                // Worn ragged: the hem torn into uneven points. The outline
                // runs round from the collar down the right side; where it
                // reaches the hem it is torn back along to the left side.
                std::vector<Point> torn;
                bool bottom = false;
                for (const Point& q : cape.points) {
                    if (q.y >= hem - 6) {
                        if (!bottom) {
                            bottom = true;
                            const double x0 = 30 + out, x1 = -31 - out;
                            const int teeth = 9;
                            for (int i = 0; i <= 2 * teeth; ++i) {
                                const double t = static_cast<double>(i) / (2 * teeth);
                                const double x = x0 + (x1 - x0) * t, base = hem - 3 + 4 * std::sin(std::numbers::pi * t) - 2 * t;
                                torn.push_back({x, i % 2 ? base + 2.2 + (i % 4 == 1 ? 1.4 : 0) : base - 1.6});
                            }
                        }
                        continue;
                    }
                    torn.push_back(q);
                }
                cape = Outline{torn};
            }
            art.fillLayer(1, st.main, cape);
            // Its lining shows inside the front edges; a border runs round its hem.
            art.solidLayer(s2, st.second, K::slice(cape, hem - 6, hem + 3));
            if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(cape, hem - 10, hem - 7.6));
            if (row.tints(4)) art.solidLayer(4, st.accent, K::slice(cape, hem - 14, hem - 11.6));
            if (st.says("lace")) {
                // A lace cape ends in scallops, each pierced, below its border.
                std::vector<Point> edge;
                for (double x = -29 - out; x <= 28 + out; x += 2.6) {
                    // The hem's lowest point near x.
                    double bottom = -1e9;
                    for (const Point& p : cape.points)
                        if (std::abs(p.x - x) < 1.3) bottom = std::max(bottom, p.y);
                    if (bottom > hem - 8) edge.push_back({x, bottom});
                }
                art.layers.push_back({s2, st.second, [edge](ShapeArt& a, const Tone& t) {
                                          a.fill(t.base).outline(0.8);
                                          for (const Point& p : edge) a.circle(p.x, p.y - 0.4, 1.5);
                                          a.noOutline().fill(t.deep);
                                          for (const Point& p : edge) a.circle(p.x, p.y - 0.2, 0.5);
                                      }});
            }
            break;
        }
        case Acc::Backpack: {
            // The pack behind the back, showing past the back shoulder.
            const Outline pack = K::smooth({{-30, -38}, {-14, -41}, {-12, -8}, {-31, -7}}, 1.2);
            art.fillLayer(1, st.main, pack);
            const bool safari = st.says("safari"), floral = st.says("floral");
            // A safari pack's pocket has a flap and a buckled strap.
            const Outline pocket = safari ? K::smooth({{-31, -26}, {-21, -27}, {-21, -11}, {-32, -10}}, 1)
                                          : K::smooth({{-31, -24}, {-22, -25}, {-22, -12}, {-32, -11}}, 1);
            art.fillLayer(s2, st.second, pocket);
            if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(pack, -42, -35));
            if (safari) {
                art.details = [](ShapeArt& a) {
                    a.noFill().outline(0.8).polyline({{-31.2, -21.5}, {-26.5, -20.5}, {-21.2, -22}});  // the flap's edge
                    a.fill(0x7A5A3A).outline(0.7).path(K::poly({{-27.6, -27}, {-25.4, -27.2}, {-25.4, -16}, {-27.6, -15.8}}).svgPath());
                    a.fill(0xC9D1D9).outline(0.6).rect(-28.2, -18.6, 3.4, 2.4);
                };
            }
            if (floral) {
                // Flowers over the pack where it shows past the arm.
                art.layers.push_back({s2 == 2 ? 2 : 1, st.second, [s2](ShapeArt& a, const Tone& t) {
                                          constexpr int FLOWER = 3;  // GarmentKit's emblem
                                          for (const Point& c : {Point{-26, -34}, Point{-20.5, -30}, Point{-27.5, -17}, Point{-24, -9.5}})
                                              K::emblem(a, FLOWER, c.x, c.y, 5.4, s2 == 2 ? t.base : Palette::WHITE, 0.6);
                                      }});
            }
            break;
        }
        case Acc::Bag:
        case Acc::Tote:
            // The strap behind the back.
            art.fillLayer(1, st.main, strap({9, -41}, {-18, -6}, 1.1), false);
            break;
        case Acc::Wings: {
            // Wide wings behind the shoulders, rising past the head and
            // reaching well out beside the arms, so they show round the big
            // head and the body: a rounded leading edge, and the flight
            // feathers scalloped along the trailing edge, their tips in the
            // second colour.
            const auto wing = [](double side) {
                std::vector<Point> p = {{side * 9, -40}, {side * 20, -56}, {side * 38, -66}, {side * 52, -62}, {side * 58, -48}};
                // The trailing edge, feather by feather back towards the body.
                static constexpr double FEATHERS[][2] = {{56, -36}, {50, -26}, {42, -18}, {33, -13}, {24, -12}};
                double x = 58, y = -48;
                for (const auto& f : FEATHERS) {
                    p.push_back({side * (x + f[0]) / 2 + side * 2.5, (y + f[1]) / 2 + 1.5});
                    p.push_back({side * f[0], f[1]});
                    x = f[0], y = f[1];
                }
                p.push_back({side * 13, -20});
                return BodyTemplate::smooth(p, 1.0);
            };
            const Outline back = wing(-1), front = wing(1);
            art.fillLayer(1, st.main, back);
            art.fillLayer(1, st.main, front);
            for (const Outline& w : {back, front}) {
                // The flight feathers' tips: the band along the trailing edge.
                const bool left = w.minX() < 0;
                art.solidLayer(s2, st.second, left ? K::sliceX(w, w.minX() - 1, w.minX() + 16) : K::sliceX(w, w.maxX() - 16, w.maxX() + 1));
                if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(w, -62, -54));
            }
            art.details = [](ShapeArt& a) {
                // Rows of coverts across each wing.
                a.noFill().outline(0.9, Palette::INK, 0.8);
                for (const double side : {-1.0, 1.0}) {
                    a.polyline({{side * 18, -50}, {side * 30, -54}, {side * 44, -54}, {side * 52, -48}});
                    a.polyline({{side * 16, -38}, {side * 28, -42}, {side * 42, -40}, {side * 50, -34}});
                    for (const double x : {48.0, 40.0, 31.0})
                        a.polyline({{side * (x - 3), -40 + (56 - x) * 0.2}, {side * (x + 1), -24 + (56 - x) * 0.5}});
                }
            };
            return art;
        }
        default:
            // A strap or tail seen past the body.
            art.fillLayer(1, st.main, K::poly({{-19, -40}, {-14, -41}, {-16, -18}, {-20, -18}}));
            break;
    }
    return art;
}

PieceArt topPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc) {
    PieceArt art;
    // Over the jacket: the shoulder straps of a bag or pack, a sash's top, or a brooch.
    if (acc == Acc::Backpack || acc == Acc::Bag || acc == Acc::Tote || acc == Acc::Overalls || acc == Acc::Suspenders) {
        art.fillLayer(1, st.main, strap({-10, -41}, {-10.5, -30}, 1.8));
        art.fillLayer(1, st.main, strap({9, -41}, {10, -30}, 1.8));
    } else if (acc == Acc::Sash) {
        art.fillLayer(1, st.main, K::poly({{8, -43}, {14, -41}, {6, -30}, {0, -33}}));
    } else {
        art.fillLayer(row.tints(2) ? 2 : 1, st.second, K::ellipse(-8, -30, 3, 3, 14));
    }
    return art;
}

PieceArt neckPiece(const ClothingBodyRow& row, const GarmentStyle& st, Acc acc, bool behind) {
    PieceArt art;
    const int s2 = row.tints(2) ? 2 : 1;
    if (behind) {
        // The part of a wrap or cord seen behind the neck.
        art.fillLayer(1, st.main, K::smooth({{-8, -6}, {0, -9}, {8, -6}, {9, 3}, {-9, 3}}, 1));
        return art;
    }
    // Neck-holder coordinates: the neck meets the shoulders at y 0, and the
    // chest below it (y > 0) shows under the chin.
    switch (acc) {
        case Acc::Scarf:
        case Acc::Neckerchief: {
            const Outline wrap = K::smooth({{-10, -5}, {0, -8}, {10, -5}, {11, 5}, {0, 8}, {-11, 5}}, 1);
            art.fillLayer(1, st.main, wrap);
            art.solidLayer(s2, st.second, K::slice(wrap, 0, 2.5));
            break;
        }
        case Acc::Cape:
            // A stand-up collar.
            art.fillLayer(1, st.main, K::smooth({{-11, -8}, {0, -7}, {11, -8}, {12, 5}, {-12, 5}}, 1));
            art.solidLayer(s2, st.second, K::poly({{-10, -6.5}, {10, -6.5}, {10.5, -3.5}, {-10.5, -3.5}}));
            break;
        case Acc::BowTie:
        case Acc::Tie:
        case Acc::BoloTie:
            // The collar band the tie is knotted under.
            art.fillLayer(1, st.main, K::poly({{-6.5, 0}, {6.5, 0}, {6.8, 3}, {-6.8, 3}}));
            break;
        default: {
            // A cord or chain round the neck, hanging onto the chest with its pendant.
            const bool choker = acc == Acc::Choker;
            const double low = choker ? 17 : 19.5 + detail(st, 0) * 2.0;
            art.fillLayer(1, choker ? st.main : metalOf(st), drape({-7, -2}, {7, -2}, low, choker ? 3.6 : 2.2), false);
            addPendant(art, row, st, -0.5, low + 3.5);
            break;
        }
    }
    return art;
}

}  // namespace

std::string AccessoryArt::kindOf(const ClothingBodyRow& row) {
    return std::to_string(static_cast<int>(accOf(row, GarmentStyle::of(row))));
}

bool AccessoryArt::motifPlace(const ClothingBodyRow& row, Point& centre, double& size) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Acc acc = accOf(row, st);
    if (acc == Acc::Scarf) {
        const ScarfEnds ends = scarfEndsOf(row, st, scarfLookOf(st));
        centre = ends.motif;
        size = ends.motifSize;
        return true;
    }
    if (acc == Acc::Bag || acc == Acc::Tote) {
        const BagShape bag = bagOf(st, acc);
        centre = {bag.x, bag.y + 0.5};
        size = 2 * std::min(bag.halfWidth, bag.halfHeight) - 3;
        return true;
    }
    return false;
}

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
