#include "art/symbols/clothing_head/BeardArt.h"

#include <cmath>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HeadKit.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;
constexpr double LINE = 2.2;
// A moustache is small: a finer line lets its hair colour, and so its
// shape, show instead of a dark smudge over the lip.
constexpr double STACHE_LINE = 1.4;

enum class BeardShape { Full, Goatee, Chin, Strap, Chops, Sideburns, Neck, Patch };

struct Beard {
    BeardShape shape = BeardShape::Full;
    double drop = 6;        // how far it hangs below the chin
    double width = 1;       // how far forward it reaches over the cheek
    bool pointed = false;
    bool forked = false;
    bool square = false;
    bool jagged = false;
    double alpha = 1;       // stubble and shadows are see-through
    int braids = 0;
    bool patchy = false;
    bool jawStrap = false;  // a thin strap up the jaw from a chin beard
    bool edged = false;     // a see-through beard with a drawn edge
    bool jawOnly = false;   // growth on the jaw and chin only
};

Beard beardOf(const HeadwearRow& row) {
    const std::string t = K::lower(row.title + " " + row.tag);
    const auto has = [&](std::initializer_list<std::string_view> w) { return K::has(t, w); };
    const std::uint32_t h = K::hash(row.base);
    Beard b;
    b.drop = 4 + 8 * K::unit(h, 1);
    if (has({"goatee", "van dyke", "circle", "anchor", "balbo", "royale"})) {
        // Chin beards: a goatee is a round patch, a Van Dyke a long point,
        // an anchor a point with a strap up the jaw, a Balbo broad and square.
        b.shape = has({"royale"}) ? BeardShape::Chin : BeardShape::Goatee;
        b.pointed = has({"van dyke", "anchor"});
        b.drop = has({"circle"}) ? 4 : has({"van dyke"}) ? 14 : has({"goatee"}) ? 5 : 8;
        b.width = has({"balbo"}) ? 1.5 : 1;
        b.square = has({"balbo"});
        b.jawStrap = has({"anchor"});
    } else if (has({"chinstrap", "jawline", "chin curtain", "shenandoah"})) {
        // Straps along the jaw, clean-shaven above them: a chinstrap a thin
        // line, a jawline beard a band, a chin curtain a broad fringe over
        // the chin that a Shenandoah lets hang long.
        b.shape = BeardShape::Strap;
        b.width = has({"chin curtain", "shenandoah"}) ? 2.9 : has({"jawline"}) ? 1.5 : 0.8;
        b.drop = has({"shenandoah"}) ? 13 : has({"chin curtain"}) ? 4 : has({"jawline"}) ? 3 : 2;
        b.pointed = has({"shenandoah"});
    } else if (has({"mutton"})) {
        b.shape = BeardShape::Chops;
    } else if (has({"sideburn"})) {
        b.shape = BeardShape::Sideburns;
    } else if (has({"neckbeard"})) {
        b.shape = BeardShape::Neck;
    } else if (has({"stubble", "shadow", "five o"})) {
        // See-through growth, told apart by where it grows: a five o'clock
        // shadow along the jaw only, stubble over the lower face, heavy
        // stubble up the cheeks too, a beard shadow with a beard's edge.
        b.shape = BeardShape::Full;
        b.drop = 0;
        b.alpha = has({"heavy"}) ? 0.6 : has({"five o"}) ? 0.34 : has({"beard shadow"}) ? 0.42 : 0.38;
        if (has({"five o"})) b.jawOnly = true;
        if (has({"heavy"})) b.width = 1.4, b.drop = 2;
        if (has({"beard shadow"})) b.drop = 4, b.edged = true;
    }
    if (has({"wizard"})) b.drop = 40, b.pointed = true;
    if (has({"bandholz", "viking", "lumberjack", "hipster", "garibaldi"})) b.drop = has({"garibaldi"}) ? 16 : has({"hipster"}) ? 12 : 22;
    if (has({"hipster"})) b.square = true;
    if (has({"ducktail", "verdi"})) b.pointed = has({"ducktail"}), b.drop = 14;
    if (has({"forked"})) b.forked = true, b.drop = 20;
    if (has({"full beard"})) b.drop = 10;
    if (has({"boxed", "trimmed"})) b.square = has({"boxed"}), b.drop = has({"trimmed"}) ? 1 : 5;
    if (has({"scruffy", "lumberjack"})) b.jagged = true;
    if (has({"patchy"})) b.patchy = true;
    if (has({"braided"})) b.braids = 1;
    if (has({"pirate", "viking"})) b.braids = 2;
    if (has({"garibaldi", "lumberjack"})) b.width = 1.3;
    return b;
}

// The beard's outline for one variant: 1 plain, 3 extended, 5 faded.
Points fullOutline(const Beard& b, bool extended) {
    const double top = extended ? -38 : -27;
    const double d = b.drop;
    const double front = -38 - 6 * (b.width - 1);
    Points p;
    p.reserve(17);  // the longest outline, a forked beard
    p.insert(p.end(), {{9, top}, {12.5, -14}, {11, -2}, {1, 8 + d * 0.45}});
    if (b.forked) {
        p.insert(p.end(), {{-8, 12 + d}, {-13, 9 + d * 0.6}, {-18, 12 + d}, {-26, 8 + d * 0.5}});
    } else if (b.pointed) {
        p.insert(p.end(), {{-10, 10 + d * 0.8}, {-16, 12 + d}, {-21, 10 + d * 0.8}});
    } else if (b.square) {
        p.insert(p.end(), {{-4, 12 + d}, {-28, 12 + d}});
    } else {
        p.insert(p.end(), {{-8, 11 + d * 0.95}, {-20, 11 + d}});
    }
    p.insert(p.end(), {{-33, 6 + d * 0.5}, {front - 5, -3}, {front - 3, -12}, {front + 6, -8}, {-22, -6}, {-8, -8}, {0, -12},
                       {4, -21}, {5, top}});
    if (b.jagged) {
        Points j;
        const Points dense = K::smoothPoints(p, 3);
        for (size_t i = 0; i < dense.size(); ++i) {
            const Point q = dense[i];
            j.push_back(i % 2 == 1 && q.y > -4 ? q + Point{0, 2.5} : q);
        }
        return j;
    }
    return K::smoothPoints(p, 1.0);
}

Points shapeOutline(const Beard& b, bool extended) {
    const double top = extended ? -38 : -27;
    switch (b.shape) {
    case BeardShape::Full:
        return fullOutline(b, extended);
    case BeardShape::Goatee:
        if (b.jawStrap)
            return K::smoothPoints({{9, -20}, {11.5, -12}, {8, 2}, {1, 6}, {-6, 11 + b.drop * 0.8}, {-13, 13 + b.drop},
                                    {-22, 11 + b.drop * 0.6}, {-27, 3}, {-24, -2}, {-18, 5}, {-8, 5}, {3, 2}, {8, -12}, {7, -20}});
        if (b.square)
            return K::smoothPoints({{2, -1}, {3, 7}, {-2, 12 + b.drop}, {-26, 12 + b.drop}, {-31, 6}, {-29, -1}, {-20, 4}, {-6, 4}});
        if (b.pointed)
            return K::smoothPoints({{-3, 1}, {-2, 7}, {-9, 11 + b.drop * 0.7}, {-14, 13 + b.drop}, {-19, 11 + b.drop * 0.7},
                                    {-24, 3}, {-20, 1}, {-15, 5}, {-8, 5}});
        return K::smoothPoints({{-1, -1}, {1, 6}, {-6, 11 + b.drop * 0.8}, {-13, 13 + b.drop}, {-22, 11 + b.drop * 0.6},
                                {-27 - 3 * (b.width - 1), 3}, {-24, -2}, {-18, 5}, {-8, 5}});
    case BeardShape::Chin:
        return K::smoothPoints({{-9, 5}, {-8, 11}, {-13, 14 + b.drop * 0.5}, {-17, 11}, {-16, 5}});
    case BeardShape::Strap: {
        const double w = 3.5 * b.width;
        // A long strap hangs to a rounded point below the chin.
        const Point chin = b.pointed ? Point{-15, 13 + b.drop} : Point{-14, 11 + b.drop};
        return K::smoothPoints({{9, top}, {12.5, -14}, {11, -2}, {1, 8 + b.drop * 0.4}, chin,
                                {-32, 6 + b.drop * 0.4}, {-42, -3}, {-42 + w, -6}, {-30, 6 - w * 0.3}, {-14, 11 - w},
                                {0, 8 - w}, {8 - w * 0.5, -2}, {8.5 - w * 0.6, -14}, {5, top}});
    }
    case BeardShape::Chops:
        // Broad sideburns down to the jaw and forward over the cheek, the chin bare.
        return K::smoothPoints({{10, top}, {13, -14}, {11, -2}, {3, 6}, {-8, 4}, {-22, -1}, {-20, -6}, {-8, -6}, {2, -12}, {4, -22}, {5, top}});
    case BeardShape::Sideburns:
        return K::smoothPoints({{10, top}, {13, -16}, {11, -6}, {6, -5}, {4.5, -16}, {5, top}});
    case BeardShape::Neck: {
        // Growth under the jaw and down the throat, the chin and cheeks
        // clean: a shaggy fringe hanging below the jaw line.
        Points p = {{10, -2}, {8, 6}};
        for (int i = 0; i <= 8; ++i) {
            const double x = 4 - 4.4 * i;
            p.push_back({x, (i % 2 ? 19.0 : 16.0) - 0.25 * std::abs(x + 14)});
        }
        p.insert(p.end(), {{-34, 6}, {-30, 6}, {-14, 10}, {0, 7}, {6, -4}});
        return K::smoothPoints(p, 0.8);
    }
    case BeardShape::Patch:
        break;
    }
    return fullOutline(b, extended);
}

void drawBeardVariant(ShapeArt& a, const Beard& b, int variant) {
    const bool extended = variant == 3;
    const Points whole = shapeOutline(b, extended || variant == 5);
    const Points outline = b.jawOnly ? K::below(whole, -7) : whole;
    const PathData path = K::polygon(outline);
    if (variant == 5 && !b.patchy) {
        // Faded: the sideburns thin out towards faded hair.
        a.fill(Palette::TINT_BASE, 0.45 * b.alpha).outline(LINE, Palette::INK, 0.4).path(path);
        a.fill(Palette::TINT_BASE, b.alpha).outline(LINE, Palette::INK, std::max(0.5, b.alpha)).path(K::polygon(K::below(outline, -12)));
    } else if (b.patchy) {
        // Sparse growth with bare skin between thicker clumps: on the chin,
        // along the jaw, by the ear and under the mouth's corner.
        a.fill(Palette::TINT_BASE, 0.28).noOutline().path(path);
        a.fill(Palette::TINT_BASE).outline(LINE * 0.7, Palette::INK, 0.7);
        a.path(K::smooth({{-22, 8}, {-14, 6}, {-8, 9}, {-9, 15}, {-16, 17}, {-23, 14}}, 0.8));
        a.path(K::smooth({{2, -4}, {8, -10}, {10, -4}, {6, 4}, {1, 3}}, 0.8));
        a.path(K::smooth({{6, -22}, {10, -20}, {10, -14}, {6, -13}}, 0.8));
        a.path(K::smooth({{-38, -2}, {-33, -4}, {-31, 2}, {-35, 5}}, 0.8));
    } else if (b.alpha < 1 && !b.edged) {
        // Growth without an edge: no line across the face.
        a.fill(Palette::TINT_BASE, b.alpha).noOutline().path(path);
    } else {
        a.fill(Palette::TINT_BASE, b.alpha).outline(LINE, Palette::INK, std::max(0.45, b.alpha)).path(path);
    }
    if (b.alpha < 1) {
        // Stubble dots, only where the growth is.
        a.fill(Palette::TINT_DEEP_SHADE, 0.9).noOutline();
        const double step = b.alpha > 0.5 ? 2.4 : 3.2;
        for (double y = -40; y < 30; y += step)
            for (double x = -46 + std::fmod(y * 0.6 + 60, step); x < 16; x += step)
                if (K::inside(outline, {x, y})) a.circle(x, y, 0.55);
        return;
    }
    // Shading under the chin and a few hair lines.
    a.noFill().outline(1.2, Palette::TINT_DEEP_SHADE);
    if (b.shape == BeardShape::Full && !b.patchy) {
        for (int i = 0; i < 4; ++i) {
            const double x = 4 - 10.0 * i;
            a.path(K::polyline({{x, 2}, {x - 2, 6 + b.drop * 0.7}}));
        }
    }
    for (int i = 0; i < b.braids; ++i) {
        const Point from{-12.0 - 8 * i, 10 + b.drop};
        for (int k = 0; k < 4; ++k) {
            const Point c = from + Point{-1.0 * k, 5.0 * k + 3};
            a.fill(Palette::TINT_BASE).outline(1.5).ellipse(c.x, c.y, 3, 2.8);
        }
        a.fill(Palette::TINT_DEEP_SHADE).outline(1.2).roundRect(from.x - 6, from.y + 20, 4, 3, 1);
    }
}

// One mouth expression: how open the mouth is and how far its corners turn up.
struct Expression {
    double open, smile;
};

// A rough reading of the mouth set: frame 1 neutral, then smiles, grins,
// frowns, open shapes and the talking frames.
Expression expressionOf(int frame) {
    static const Expression table[21] = {{0, 0},     {0, 0.6},   {0.6, 1},  {0, -0.6}, {0.9, 0},  {0.3, 0.3}, {0.5, -0.4},
                                         {0.2, 0.9}, {0.7, 0.5}, {0, -1},   {1, 0.2},  {0.4, 0},  {0, 0.3},   {0.3, -0.8},
                                         {0.8, 0.8}, {0.1, 0.1}, {0.5, 0},  {0, -0.3}, {0.6, -0.2}, {0.2, 0.5}, {0.4, 0.7}};
    return table[(frame - 1) % 21];
}

enum class Stache { Standard, Handlebar, Walrus, Pencil, Horseshoe, FuManchu, Toothbrush, English, Imperial, Lampshade,
                    Brush, Pyramid, Dali, SoulPatch, Chevron, Bushy, Circle, Thin };

Stache stacheOf(const HeadwearRow& row) {
    const std::string t = K::lower(row.title + " " + row.tag);
    const auto has = [&](std::initializer_list<std::string_view> w) { return K::has(t, w); };
    if (has({"handlebar"})) return Stache::Handlebar;
    if (has({"walrus", "lumberjack", "wizard", "viking"})) return Stache::Walrus;
    if (has({"pencil"})) return Stache::Pencil;
    if (has({"thin"})) return Stache::Thin;
    if (has({"horseshoe"})) return Stache::Horseshoe;
    if (has({"fu manchu"})) return Stache::FuManchu;
    if (has({"toothbrush"})) return Stache::Toothbrush;
    if (has({"english"})) return Stache::English;
    if (has({"imperial", "garibaldi"})) return Stache::Imperial;
    if (has({"lampshade"})) return Stache::Lampshade;
    if (has({"painter"})) return Stache::Brush;
    if (has({"pyramid"})) return Stache::Pyramid;
    if (has({"dali"})) return Stache::Dali;
    if (has({"soul"})) return Stache::SoulPatch;
    if (has({"chevron"})) return Stache::Chevron;
    if (has({"bushy", "bandholz", "hipster"})) return Stache::Bushy;
    // A circle beard's moustache joins its chin beard round the mouth; a
    // Van Dyke's stands apart from it; a goatee has none.
    if (has({"circle"})) return Stache::Circle;
    if (has({"goatee"})) return Stache::SoulPatch;
    return Stache::Standard;
}

// The moustache in the mouth's coordinates: the lips' middle is (16, 10),
// the upper lip about y 6; the mouth is about 20 wide.
void drawStache(ShapeArt& a, Stache st, const Expression& e, std::uint32_t seed) {
    const double cx = 16, lip = 6 - 2.5 * e.open;
    const double up = 2.5 * e.smile;  // corners rise with a smile
    const double w = 10 + 3 * K::unit(seed, 4);
    const auto blob = [&](const Points& p) { a.fill(Palette::TINT_BASE).outline(STACHE_LINE).path(K::smooth(p, 0.8)); };
    const auto poly = [&](const Points& p) { a.fill(Palette::TINT_BASE).outline(STACHE_LINE).path(K::polygon(p)); };
    switch (st) {
    case Stache::Standard:
    case Stache::Circle:
        blob({{cx - w, lip + 1 - up}, {cx - w * 0.5, lip - 3}, {cx, lip - 2.5}, {cx + w * 0.5, lip - 3}, {cx + w, lip + 1 - up},
              {cx + w * 0.4, lip + 0.5}, {cx, lip - 0.5}, {cx - w * 0.4, lip + 0.5}});
        if (st == Stache::Circle) {
            poly({{cx - w + 1, lip - up}, {cx - w + 3, lip - up}, {cx - w + 4, 20 + e.open * 2}, {cx - w + 1, 19 + e.open * 2}});
            poly({{cx + w - 1, lip - up}, {cx + w - 3, lip - up}, {cx + w - 4, 20 + e.open * 2}, {cx + w - 1, 19 + e.open * 2}});
        }
        break;
    case Stache::Bushy:
    case Stache::Walrus: {
        // A walrus hangs down over the mouth; a bushy one is wider and
        // rises higher, its lower edge clear of the lip.
        const bool walrus = st == Stache::Walrus;
        const double h = walrus ? 10 : 3, top = walrus ? 4 : 6.5, side = walrus ? 2 : 4;
        blob({{cx - w - side, lip + h * 0.6 - up}, {cx - w, lip - top}, {cx, lip - top - 0.5}, {cx + w, lip - top},
              {cx + w + side, lip + h * 0.6 - up}, {cx + w * 0.5, lip + h * 0.5}, {cx, lip + h * 0.3}, {cx - w * 0.5, lip + h * 0.5}});
        a.noFill().outline(1.1, Palette::TINT_DEEP_SHADE);
        for (int i = -2; i <= 2; ++i) a.path(K::polyline({{cx + i * 3.5, lip - 2}, {cx + i * 4.0, lip + h * 0.35}}));
        break;
    }
    case Stache::Handlebar: {
        // A full body over the lip, its ends swept out and curled up in
        // thick hair-coloured loops.
        blob({{cx - w - 1, lip - 1.6 - up}, {cx - w * 0.5, lip - 4.6}, {cx, lip - 5}, {cx + w * 0.5, lip - 4.6},
              {cx + w + 1, lip - 1.6 - up}, {cx + w * 0.5, lip + 0.2}, {cx, lip - 1}, {cx - w * 0.5, lip + 0.2}});
        for (const double k : {-1.0, 1.0}) {
            const Point c{cx + k * (w + 1.6), lip - 4.2 - up};
            Points curl;
            for (int i = 0; i <= 16; ++i) {
                const double an = (90 + 330.0 * i / 16) * 3.14159265358979 / 180, r = 2.7 - 1.3 * i / 16;
                curl.push_back({c.x - k * r * std::cos(an), c.y + r * std::sin(an)});
            }
            a.noFill().outline(STACHE_LINE * 2 + 1.6).path(K::polyline(curl));
            a.noFill().outline(1.6, Palette::TINT_BASE).path(K::polyline(curl));
        }
        break;
    }
    case Stache::Pencil:
        // Two fine trimmed lines a little above the lip, parted under the
        // nose, with skin showing between them and the lip: parted, it
        // reads as a moustache and not as a second mouth.
        poly({{cx - 1.2, lip - 7.6}, {cx - w * 0.6, lip - 7.4}, {cx - w - 2.4, lip - 5 - up * 0.5}, {cx - w * 0.6, lip - 5.6},
              {cx - 1.2, lip - 5.9}});
        poly({{cx + 1.2, lip - 7.6}, {cx + w * 0.6, lip - 7.4}, {cx + w + 2.4, lip - 5 - up * 0.5}, {cx + w * 0.6, lip - 5.6},
              {cx + 1.2, lip - 5.9}});
        break;
    case Stache::Thin:
        // Two slim halves parted under the nose, their tips drooping past the corners.
        poly({{cx - 1.2, lip - 2.8}, {cx - w * 0.8, lip - 1.8 - up * 0.4}, {cx - w - 2.5, lip + 4.5 - up}, {cx - w - 1, lip + 4.8 - up},
              {cx - w * 0.75, lip - up * 0.4}, {cx - 1.2, lip - 0.9}});
        poly({{cx + 1.2, lip - 2.8}, {cx + w * 0.8, lip - 1.8 - up * 0.4}, {cx + w + 2.5, lip + 4.5 - up}, {cx + w + 1, lip + 4.8 - up},
              {cx + w * 0.75, lip - up * 0.4}, {cx + 1.2, lip - 0.9}});
        break;
    case Stache::Horseshoe:
        // Its ends run down past the mouth's corners and stop at the jaw,
        // thinning as they go (below the chin they read as a frame).
        blob({{cx - w, lip - up}, {cx, lip - 3}, {cx + w, lip - up}, {cx, lip}});
        blob({{cx - w - 1.2, lip - 1 - up}, {cx - w + 2.6, lip - 1 - up}, {cx - w + 2, 12}, {cx - w + 1.2, 18.5}, {cx - w - 0.6, 18.5},
              {cx - w - 1.4, 12}});
        blob({{cx + w + 1.2, lip - 1 - up}, {cx + w - 2.6, lip - 1 - up}, {cx + w - 2, 12}, {cx + w - 1.2, 18.5}, {cx + w + 0.6, 18.5},
              {cx + w + 1.4, 12}});
        break;
    case Stache::FuManchu:
        // Long fine tendrils from the corners, curving out as they hang to
        // their points.
        poly({{cx - w * 0.8, lip - up}, {cx, lip - 2.4}, {cx + w * 0.8, lip - up}, {cx, lip - 0.8}});
        poly({{cx - w * 0.8, lip - up}, {cx - w * 0.8 + 1.8, lip + 1 - up}, {cx - w - 0.2, 16}, {cx - w - 2.6, 27}, {cx - w - 2.2, 16},
              {cx - w * 0.8 - 0.6, lip + 2 - up}});
        poly({{cx + w * 0.8, lip - up}, {cx + w * 0.8 - 1.8, lip + 1 - up}, {cx + w + 0.2, 16}, {cx + w + 2.6, 27}, {cx + w + 2.2, 16},
              {cx + w * 0.8 + 0.6, lip + 2 - up}});
        break;
    case Stache::Toothbrush:
        // Only as wide as the nose, but the whole depth of the upper lip,
        // clipped square with a bristly lower edge.
        {
            const double top = lip - 6.2, bottom = lip + 0.6 - e.open;
            Points p = {{cx - 3.8, top}, {cx + 3.8, top}};
            for (int i = 6; i >= 0; --i) p.push_back({cx - 3.8 + 7.6 * i / 6, bottom + (i % 2 ? 0.9 : 0)});
            poly(p);
            a.noFill().outline(0.9, Palette::TINT_DEEP_SHADE);
            for (const double x : {-1.9, 0.0, 1.9}) a.path(K::polyline({{cx + x, top + 1.6}, {cx + x, bottom - 0.8}}));
        }
        break;
    case Stache::English:
        // Full over the lip and parted under the nose, each side drawn out
        // level past the cheek to a long fine point.
        for (const double k : {-1.0, 1.0}) {
            const auto at = [&](double x, double y) { return Point{cx + k * x, y}; };
            poly({at(0.9, lip - 6.4), at(w * 0.55, lip - 5.6), at(w + 3, lip - 4 - up * 0.6), at(w + 10, lip - 3.4 - up),
                  at(w + 3, lip - 1.8 - up * 0.6), at(w * 0.55, lip - 0.2), at(0.9, lip - 0.4)});
            a.noFill().outline(0.8, Palette::TINT_DEEP_SHADE);
            for (const double x : {2.8, 5.6, 8.4}) a.path(K::polyline({at(x, lip - 5.2), at(x + 1.4, lip - 1.4)}));
        }
        break;
    case Stache::Imperial:
        blob({{cx - w, lip - 1 - up}, {cx, lip - 3.5}, {cx + w, lip - 1 - up}, {cx, lip + 0.5}});
        poly({{cx - w, lip - 1 - up}, {cx - w - 3, lip - 8 - up}, {cx - w + 2, lip - 2 - up}});
        poly({{cx + w, lip - 1 - up}, {cx + w + 3, lip - 8 - up}, {cx + w - 2, lip - 2 - up}});
        break;
    case Stache::Lampshade:
        // Tall and trimmed square at the lip, its sides slanting in to the nose.
        poly({{cx - w * 0.3, lip - 8}, {cx + w * 0.3, lip - 8}, {cx + w * 0.9, lip + 0.5}, {cx - w * 0.9, lip + 0.5}});
        break;
    case Stache::Brush:
        // Wide and low, past the mouth's corners, its lower edge a fringe of bristles.
        {
            Points p = {{cx - w * 1.15, lip - 3.5}, {cx + w * 1.15, lip - 3.5}};
            for (int i = 10; i >= 0; --i) p.push_back({cx - w * 1.15 + w * 2.3 * i / 10, lip + (i % 2 ? 2.2 : 0.6)});
            poly(p);
        }
        break;
    case Stache::Pyramid:
        // A triangle: a point under the nose, a broad base over the lip.
        poly({{cx, lip - 8.5}, {cx + w * 1.3, lip + 1 - up * 0.5}, {cx - w * 1.3, lip + 1 - up * 0.5}});
        break;
    case Stache::Dali:
        // A small body under the nose, its points waxed up the cheeks and
        // curled back over at their tips.
        poly({{cx - 4, lip - 0.6}, {cx - w + 1, lip - 5}, {cx - w - 1.2, lip - 12 - up}, {cx - w + 0.4, lip - 15.5 - up},
              {cx - w + 3.2, lip - 14.2 - up}, {cx - w + 1.4, lip - 12.4 - up}, {cx - w + 2.2, lip - 6}, {cx - 2.5, lip - 3.4},
              {cx, lip - 2.6}, {cx + 2.5, lip - 3.4}, {cx + w - 2.2, lip - 6}, {cx + w - 1.4, lip - 12.4 - up},
              {cx + w - 3.2, lip - 14.2 - up}, {cx + w - 0.4, lip - 15.5 - up}, {cx + w + 1.2, lip - 12 - up}, {cx + w - 1, lip - 5},
              {cx + 4, lip - 0.6}});
        break;
    case Stache::Chevron:
        // A thick inverted V over the whole upper lip, its ends past the corners.
        poly({{cx - w - 2, lip + 4 - up}, {cx, lip - 6}, {cx + w + 2, lip + 4 - up}, {cx + w - 2, lip + 4.5 - up}, {cx, lip + 1.2},
              {cx - w + 2, lip + 4.5 - up}});
        break;
    case Stache::SoulPatch:
        break;
    }
    if (st == Stache::SoulPatch || st == Stache::Imperial) {
        // The tuft under the lower lip, pointed at its foot, its hairs drawn.
        const double y = 14 + 3 * e.open;
        a.fill(Palette::TINT_BASE).outline(STACHE_LINE).path(K::smooth({{cx - 3.6, y}, {cx + 3.6, y}, {cx + 2.2, y + 4.4}, {cx, y + 7.2},
                                                                       {cx - 2.2, y + 4.4}}));
        a.noFill().outline(0.8, Palette::TINT_DEEP_SHADE);
        for (const double x : {-1.4, 1.4}) a.path(K::polyline({{cx + x, y + 1.2}, {cx + x * 0.5, y + 4.6}}));
    }
}

}  // namespace

void BeardArt::drawBase(const HeadwearRow& row, SymbolBuilder& s) {
    const Beard b = beardOf(row);
    s.frames(BASE_FRAMES).stopOnEveryFrame();
    for (int variant : {1, 3, 5}) {
        auto shape = s.shape(variant == 1 ? "beard" : "");
        shape.art([&](ShapeArt& a) { drawBeardVariant(a, b, variant); });
        if (variant == 1) shape.only(1, 2);
        else if (variant == 3) shape.only(3, 4);
        else shape.only(5);
    }
}

void BeardArt::drawMouth(const HeadwearRow& row, SymbolBuilder& s) {
    const Stache st = stacheOf(row);
    const std::uint32_t seed = K::hash(row.base);
    s.frames(MOUTH_FRAMES).stopOnEveryFrame();
    for (int f = 1; f <= MOUTH_FRAMES; ++f)
        s.shape().only(f).art([&](ShapeArt& a) { drawStache(a, st, expressionOf(f), seed); });
}

}  // namespace art::symbols::clothing_head
