#include "art/symbols/clothing_body/ShoeArt.h"

#include <cmath>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;

namespace {

// Shoes are small: a finer line than the body's keeps their shapes readable.
constexpr double LINE = 1.25;

// The shoe families, each with its own silhouette.
enum class Shoe { Sneaker, HighTop, Boot, Loafer, Flat, Heel, Oxford, SlipOn, Sandal };

// What sets one shoe apart from its siblings: its family, how thick its
// sole is, and the few features its name asks for.
struct Look {
    Shoe kind = Shoe::Sneaker;
    double soleTop = 1.9;       // the sole's upper edge (the foot's sole is at y 3.75)
    bool gumSole = false;       // a retro brown rubber sole
    bool lugs = false;          // a hiking or work sole with teeth
    bool padded = false;        // a puffy collar and a tall tongue
    bool swoosh = false;        // a sweeping side stripe
    bool twoStripes = false;    // retro side stripes
    bool strap = false;         // a strap over the instep (Mary Jane, rider)
    bool tassel = false;        // loafer tassels
    bool bow = false;           // a bow on the toe
    bool zip = false;           // a boot zip
    bool laces = false;
    bool studs = false;
    bool beads = false;         // beaded sandal straps
    bool tStrap = false;        // a sandal strap down the middle of the foot
    bool pointed = false;       // a pointed toe (heels, mini flats)
    bool star = false;          // a party sneaker's star on the side
    // Sneaker cuts: a court shoe's perforated toe box and heel counter, a
    // runner's pulled heel tab over a sole that rises at the heel, a skate
    // shoe's fat tongue over a flat cupsole, a canvas shoe's rubber toe
    // bumper on a thin sole, a knit high-top pulled on without laces.
    bool perforated = false;
    bool heelTab = false;
    bool wedge = false;
    bool tongue = false;
    bool bumper = false;
    bool knit = false;
    double shaft = 0;           // how far a boot or high-top rises above the ankle
    // Loafers: what sits over the instep.
    enum class Vamp { Penny, Tassel, Bit, Fringe, Plain } vamp = Vamp::Penny;
    bool whiteSole = false;     // a sporty loafer's rubber sole
    bool topline = false;       // a trim-coloured band round the opening
    // High-tops: a trim-coloured band round the top of the shaft, and what
    // marks the ankle: a round patch, a star, or a stripe up the heel.
    bool collarBand = false;
    enum class Ankle { Patch, Star, HeelStripe } ankle = Ankle::Patch;
};

Shoe familyOf(const ClothingBodyRow& row, const GarmentStyle& st) {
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

Look lookOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    Look l;
    l.kind = familyOf(row, st);
    switch (l.kind) {
        case Shoe::Sneaker:
            l.laces = true;
            l.swoosh = l.heelTab = l.wedge = st.saysAny({"athletic", "cupid", "runner", "running"});
            l.twoStripes = st.saysAny({"retro"});
            l.gumSole = st.saysAny({"retro"});
            l.padded = l.tongue = st.saysAny({"padded", "skate"});
            if (l.padded) l.soleTop = 0.9;
            l.bumper = st.saysAny({"pinstripe", "canvas"});
            if (l.bumper) l.soleTop = 2.5;
            l.lugs = st.saysAny({"summit"});
            // A chunky sneaker stands on a thick treaded sole; a party one
            // wears a star.
            if (st.saysAny({"chunky"})) l.soleTop = -0.8, l.lugs = true;
            l.star = st.saysAny({"party", "disco", "festival"});
            if (st.saysAny({"summit"})) l.shaft = 3;
            // A sneaker no word sets apart is the plain court shoe.
            l.perforated = !(l.swoosh || l.twoStripes || l.padded || l.bumper || l.lugs || l.star);
            break;
        case Shoe::HighTop:
            l.shaft = 7;
            l.strap = st.saysAny({"rider"});
            l.collarBand = st.detail({2, 3}, 0) == 1;
            l.ankle = static_cast<Look::Ankle>(st.detail({2, 3}, 1));
            // The star patch is the jazz high-top's own.
            if (st.saysAny({"jazz", "star"})) l.ankle = Look::Ankle::Star;
            else if (l.ankle == Look::Ankle::Star) l.ankle = Look::Ankle::HeelStripe;
            // A woven high-top is a knit sock on a sole: a ribbed collar, no laces.
            l.knit = st.saysAny({"woven", "knit"});
            l.laces = !l.knit;
            if (l.knit) l.collarBand = true;
            break;
        case Shoe::Boot:
            l.shaft = 11 + st.variant(2) * 2;
            l.soleTop = 1.6;
            l.lugs = st.saysAny({"skater"});
            l.laces = st.saysAny({"skater"});
            l.zip = st.saysAny({"metallic"});
            break;
        case Shoe::Loafer:
            // Penny, tassel, horse-bit, kiltie fringe or plain; the name's
            // words first, the art's number for the rest.
            l.soleTop = 2.6;
            l.vamp = static_cast<Look::Vamp>(st.look % 5);
            if (st.saysAny({"preppy", "penny"})) l.vamp = Look::Vamp::Penny;
            if (st.saysAny({"tropical", "tassel"})) l.vamp = Look::Vamp::Tassel;
            if (st.saysAny({"sleek", "dress"})) l.vamp = Look::Vamp::Bit;
            if (st.saysAny({"festival", "fringe", "kiltie"})) l.vamp = Look::Vamp::Fringe, l.soleTop = 1.9;
            if (st.saysAny({"athletic", "lightweight", "sport"})) l.vamp = Look::Vamp::Plain;
            if (st.saysAny({"athletic", "sport"})) l.whiteSole = true, l.soleTop = 1.2;
            if (st.saysAny({"lightweight"})) l.soleTop = 3.1, l.topline = true;
            l.tassel = l.vamp == Look::Vamp::Tassel;
            l.strap = l.vamp == Look::Vamp::Penny;
            break;
        case Shoe::Flat:
            // A ballet flat with a bow, a mini's slim pointed toe, a chunky
            // one's thick sole, or a Mary Jane's strap.
            l.soleTop = st.saysAny({"chunky"}) ? 0.4 : 2.9;
            l.lugs = st.saysAny({"chunky"});
            l.strap = st.saysAny({"rovalind"});
            l.pointed = st.saysAny({"mini"});
            l.bow = !l.strap && !l.pointed;
            break;
        case Shoe::Heel: l.soleTop = 3, l.pointed = true; break;
        case Shoe::Oxford: l.soleTop = 2.6, l.laces = true; break;
        case Shoe::SlipOn:
            l.soleTop = 0.9;
            l.studs = st.saysAny({"studded"});
            break;
        case Shoe::Sandal:
            l.beads = st.saysAny({"festival"});
            l.soleTop = l.beads ? 0.8 : 2;  // festival sandals stand on a platform
            l.tStrap = !l.beads;
            break;
    }
    return l;
}

// The foot frames are the standing foot turned (and, stepping, moved) about
// the ankle; shoe parts drawn on the standing foot follow the same way.
Outline onFrame(const Outline& o, int frame) {
    if (frame == 2) return o.rotated(-24).translated(-0.5, -1.0);
    if (frame == 3) return o.rotated(-112);
    return o;
}

// The part of an outline left of a vertical line.
Outline leftOf(const Outline& o, double x) { return BodyTemplate::above(o.rotated(90), x).rotated(-90); }

// A band of width `w` along a line from a to b.
Outline band(Point a, Point b, double w) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    return K::poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

// SVG data of an open line through the points, carried to the frame.
PathData lineOnFrame(std::initializer_list<Point> pts, int frame) {
    return onFrame(Outline{std::vector<Point>(pts)}, frame).svgPolyline();
}

// The sandal: a thin sole and straps over the bare foot, the toes showing.
PieceArt sandal(const ClothingBodyRow& row, const GarmentStyle& st, const Look& l, int frame) {
    PieceArt art;
    art.line = LINE;
    const Outline foot = BodyTemplate::foot(1);
    const int soleSlot = row.tints(2) ? 2 : 1;
    const int trimSlot = row.tints(3) ? 3 : 1;
    const Outline sole = K::slice(BodyTemplate::offset(foot, 0.9), l.soleTop, 6);
    art.fillLayer(soleSlot, 0x9A6B45, onFrame(sole, frame), false);
    // Across the toes, over the instep, round the ankle and down the heel.
    const std::vector<Outline> straps = {band({-12.4, -2.4}, {-10.6, 3.4}, 2.4), band({-5.8, -5}, {-3.4, 3.4}, 2.4)};
    for (const Outline& strap : straps) art.fillLayer(1, st.main, onFrame(strap, frame), false);
    // The ankle strap and the heel strap take the trim colour.
    for (const Outline& strap : {band({-2.6, -4.8}, {6.6, -3.4}, 2.6), band({5.6, -3.6}, {5.2, 3.2}, 2.4)})
        art.fillLayer(trimSlot, st.second, onFrame(strap, frame), false);
    if (l.tStrap) art.fillLayer(trimSlot, st.second, onFrame(band({-9.5, -3.4}, {-2.4, -4.6}, 1.6), frame), false);
    art.details = [frame, l](ShapeArt& a) {
        // The toes: little creases at the tip of the foot.
        a.noFill().outline(0.8);
        for (const double x : {-14.8, -13.4, -12.2}) a.path(lineOnFrame({{x, 0.6}, {x + 0.5, 2.6}}, frame));
        const Outline buckle = onFrame(K::ellipse(5.4, -3.5, 1.2, 1.2, 10), frame);
        a.fill(0xE8C65A).outline(0.7).path(buckle.svgPath());
        if (l.beads) {
            a.fill(0xF4F1E8).outline(0.5);
            for (const Point p : {Point{-11.8, -0.4}, Point{-11.2, 1.8}, Point{-5, -2.4}, Point{-4.2, 0.8}, Point{1, -4.2}})
                a.path(onFrame(K::ellipse(p.x, p.y, 0.7, 0.7, 8), frame).svgPath());
        }
    };
    return art;
}

// Every closed shoe: the upper round the foot (with a shaft for high-tops
// and boots), the sole, then the family's own parts and lines.
PieceArt closedShoe(const ClothingBodyRow& row, const GarmentStyle& st, const Look& l, int frame) {
    PieceArt art;
    art.line = LINE;
    const Outline foot = BodyTemplate::foot(1);
    // Round the foot and its outline, so no skin line shows past the shoe.
    const Outline shell = BodyTemplate::offset(foot, 1.9);
    Outline sock;
    const int s2 = row.tints(2) ? 2 : 1, s3 = row.tints(3) ? 3 : s2;
    const bool darkSole = l.kind == Shoe::Boot || l.kind == Shoe::Loafer || l.kind == Shoe::Oxford || l.kind == Shoe::Heel;
    const std::uint32_t soleColor = l.gumSole ? 0xB07A45 : darkSole && !l.whiteSole ? 0x3A2E2A : 0xF4F1E8;

    // How high the upper comes round the foot.
    double cut = -6.6;
    if (l.kind == Shoe::Flat || l.kind == Shoe::Heel) cut = -3.4;
    if (l.kind == Shoe::Loafer) cut = -4.7;
    if (l.kind == Shoe::Oxford) cut = -5.4;
    Outline upper = BodyTemplate::below(shell, cut);
    if (l.pointed) {
        // A pointed toe.
        upper = BodyTemplate::below(BodyTemplate::offset(BodyTemplate::smooth({{-3.5, -4.6}, {3.8, -5.2}, {6.2, -2}, {5.8, 1.8},
                                                                               {2.4, 3.2}, {-6.5, 3.6}, {-13, 3.4}, {-19, 2.4},
                                                                               {-13.8, -1.6}, {-8.6, -3.6}}),
                                                        0.6),
                                    cut);
    }
    if (l.kind == Shoe::SlipOn) {
        // A canvas slip-on: a long low box with a squared toe.
        upper = K::smooth({{-3, -6.6}, {4.8, -6.8}, {7.8, -3}, {7.6, 2.6}, {3, 5.4}, {-6, 5.6}, {-14, 5.4}, {-17.6, 4},
                           {-18, -0.6}, {-15.6, -3.6}, {-9, -5.4}});
    }
    if (l.shaft > 0) {
        const double top = -5.5 - l.shaft;
        art.fillLayer(1, st.main,
                      onFrame(K::smooth({{-5, top}, {5.4, top - 0.4}, {7.2, -4}, {6.6, 1}, {-5.6, -1.2}}), frame));
    }
    if (l.tongue) art.fillLayer(1, st.main, onFrame(K::smooth({{-8.2, -4.6}, {-7.4, -10.4}, {-3.6, -11}, {-2.2, -5.6}}), frame));
    art.fillLayer(1, st.main, onFrame(upper, frame));
    if (cut > -6.6 && l.kind != Shoe::Flat) {
        // Over a low cut the foot is hidden, so the opening shows: a sock in
        // a loafer, an oxford or a slip-on, the shoe's shaded lining in a
        // heel. A flat leaves the top of the foot bare, as a ballet flat does.
        const Outline opening = onFrame(BodyTemplate::above(BodyTemplate::offset(foot, 0.4), cut + 0.2), frame);
        art.silhouettes.push_back(opening);
        if (l.kind == Shoe::Flat || l.kind == Shoe::Heel)
            art.layers.push_back({1, st.main, [opening](ShapeArt& a, const Tone& t) { a.noOutline().fill(t.deep).path(opening.svgPath()); }});
        else
            sock = opening;
    }

    // The sole; a heel's sole runs under the toe only, its heel a spike.
    const bool ownLast = l.pointed || l.kind == Shoe::SlipOn;
    Outline sole = K::slice(BodyTemplate::offset(ownLast ? upper : foot, ownLast ? 0.2 : 2.1), l.soleTop, 8);
    if (l.kind == Shoe::Heel) sole = leftOf(sole, 0);
    art.fillLayer(s2, soleColor, onFrame(sole, frame), false);
    if (l.kind == Shoe::Heel) art.fillLayer(s2, soleColor, onFrame(K::poly({{2.2, 2.6}, {6.2, 1.4}, {5.2, 9}, {4.2, 9}}), frame), false);
    // A runner's sole rises behind, under the heel.
    if (l.wedge)
        art.fillLayer(s2, soleColor, onFrame(K::sliceX(K::slice(BodyTemplate::offset(foot, 2.1), l.soleTop - 2.2, l.soleTop + 1), -5, 9), frame),
                      false);
    if (l.kind == Shoe::Boot || l.kind == Shoe::Oxford || l.kind == Shoe::Loafer)
        art.fillLayer(s2, soleColor, onFrame(K::poly({{1.4, 3}, {6.8, 2.2}, {6.8, 6.4}, {1.6, 6.4}}), frame), false);

    // The family's parts in the trim colour.
    const auto trim = [&](const Outline& o, std::uint32_t color) { art.fillLayer(s3, color, onFrame(o, frame), false); };
    switch (l.kind) {
        case Shoe::Sneaker:
        case Shoe::HighTop:
            // The toe cap; a canvas shoe's is a white rubber bumper, a knit
            // shoe has none, a court shoe adds a heel counter behind.
            if (l.bumper) art.fillLayer(s2, soleColor, onFrame(leftOf(K::slice(shell, -2.6, l.soleTop + 0.4), -12.4), frame), false);
            else if (!l.knit) trim(leftOf(K::slice(shell, -3, l.soleTop + 0.4), -11.2), st.second);
            if (l.perforated) trim(K::sliceX(K::slice(shell, -7, l.soleTop + 0.4), 2.8, 9), st.second);
            if (l.heelTab) trim(K::smooth({{3.6, -6.2}, {4.6, -10.6}, {7.6, -10.2}, {7.4, -5.6}}), st.second);
            if (l.swoosh) trim(K::smooth({{-9, 0.2}, {-2, -1.2}, {4.6, -4.4}, {3.8, -2.2}, {-2, 0.6}}), st.second);
            if (l.twoStripes) {
                trim(band({-6.4, 0.6}, {-2.4, -4.6}, 1.1), st.second);
                trim(band({-3.4, 0.6}, {0.6, -4.6}, 1.1), st.second);
            }
            // A skate shoe's fat padded collar rolls round the ankle.
            if (l.padded) trim(K::smooth({{-5.2, -9.2}, {4.6, -9.8}, {7.6, -6.8}, {6.4, -4.6}, {-4.6, -4.4}}), st.second);
            if (l.strap) trim(band({-3.6, -10.8}, {5.8, -7.4}, 2), st.second);
            if (l.collarBand) trim(K::slice(K::smooth({{-5, -12.5}, {5.4, -12.9}, {7.2, -4}, {6.6, 1}, {-5.6, -1.2}}), -13.2, -10.6),
                                   st.second);
            if (l.ankle == Look::Ankle::HeelStripe) trim(band({5.6, -11.4}, {6.4, 0.4}, 2.4), st.second);
            // A basketball high-top's foxing stripe round the tall rubber sole.
            if (l.kind == Shoe::HighTop) trim(K::slice(sole, l.soleTop + 0.7, l.soleTop + 1.6), st.second);
            break;
        case Shoe::Boot: trim(K::slice(K::smooth({{-5, -5.5 - l.shaft}, {5.4, -5.9 - l.shaft}, {7.2, -4}, {6.6, 1}, {-5.6, -1.2}}),
                                       -6 - l.shaft, -3.6 - l.shaft), st.second); break;
        case Shoe::Loafer:
            // The moccasin apron over the toes, and the penny strap or the
            // fringed flap across the vamp. Everything that tells one loafer
            // from another sits forward of the instep, where a trouser hem
            // leaves it in view.
            // A kiltie's apron is in the shoe's own colour, under its flap.
            if (l.vamp != Look::Vamp::Fringe) trim(K::ellipse(-12.6, -1.5, 3.9, 2.1, 20), st.second);
            if (l.strap) trim(band({-11.4, -3.8}, {-8.8, -0.9}, 2.4), st.second);
            if (l.vamp == Look::Vamp::Fringe) {
                std::vector<Point> flap = {{-12.8, -3.6}, {-7.2, -4.8}};
                for (int i = 6; i >= 0; --i) flap.push_back({-12.8 + 5.6 * i / 6, (i % 2 ? 0.4 : -0.8) - 0.15 * i});
                trim(Outline{flap}, st.second);
            }
            if (l.topline) trim(K::slice(upper, cut, cut + 1.3), st.second);
            break;
        case Shoe::Flat:
            // A Mary Jane strap low across the vamp, its buckle where it shows.
            if (l.strap) trim(band({-9.4, -4.6}, {-6.2, 2.4}, 2.2), st.second);
            break;
        case Shoe::SlipOn: trim(K::slice(upper, l.soleTop - 1.4, l.soleTop), st.second); break;
        default: break;
    }
    if (st.pattern == GarmentStyle::Pattern::Checks || st.pattern == GarmentStyle::Pattern::Dots ||
        st.pattern == GarmentStyle::Pattern::Pinstripes || st.pattern == GarmentStyle::Pattern::Stripes) {
        const Outline region = onFrame(upper, frame);
        const GarmentStyle pst = st;
        const bool slot2 = row.tints(2);
        art.layers.push_back({slot2 ? 2 : 1, st.second, [region, pst, slot2](ShapeArt& a, const Tone& t) {
                                  K::pattern(a, region, pst, slot2 ? Tone{t.base, t.base, t.base} : t, 0.45);
                              }});
    }

    art.details = [frame, l, sock](ShapeArt& a) {
        if (!sock.points.empty()) a.fill(0x4F4A5C).noOutline().path(sock.svgPath());
        a.noFill().outline(0.8);
        const auto line = [&](std::initializer_list<Point> pts) { a.path(lineOnFrame(pts, frame)); };
        if (l.laces) {
            // White crossings up the vamp from the toe box, the first of
            // them forward of the instep so they show below a trouser hem;
            // up a high shaft they carry on towards its top.
            const double top = l.shaft > 0 ? -4.5 - l.shaft : -6.2;
            const double toeX = l.kind == Shoe::Oxford ? -10.6 : -11.4;
            a.fill(Palette::WHITE).outline(0.5);
            for (double y = -2.2; y > top; y -= 1.9) {
                const double x = toeX + (-2.2 - y) * 1.25;
                a.path(onFrame(band({x - 1.3, y - 0.6}, {x + 1.3, y + 0.6}, 0.9), frame).svgPath());
                if (x > -1) break;
            }
            a.noFill().outline(0.8);
        }
        if (l.lugs) for (double x = -12; x < 6; x += 2.4) line({{x, 5.4}, {x, 4.2}});
        if (l.perforated) {
            // Breathing holes over the toe box.
            a.fill(0x3A2E2A, 0.8).noOutline();
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3 - (r == 0); ++c) a.path(onFrame(K::ellipse(-15.6 + 1.6 * c + 0.8 * (r == 0), -1 + 1.5 * r, 0.42, 0.42, 8), frame).svgPath());
            a.noFill().outline(0.8);
        }
        if (l.bumper) line({{-15.8, 1.2}, {-13.4, 1.6}});  // the bumper's ridge
        if (l.padded) line({{-3.6, -7.2}, {5, -7.6}});      // the collar's quilting seam
        if (l.wedge) line({{-4, l.soleTop + 1.2}, {7, l.soleTop - 0.4}});  // the midsole's rise
        if (l.knit) {
            // Knit ribs round the collar and down the sock.
            for (double x = -4; x < 6.4; x += 1.7) line({{x, -5.4 - l.shaft}, {x + 0.2, -3.6 - l.shaft}});
            for (double y = -9; y < 1.5; y += 2.2) line({{-4.4 - (y > -4 ? 9 : 0), y}, {5.6, y - 0.3}});
        }
        if (l.kind == Shoe::Sneaker && l.soleTop < 0) {
            // A platform's stacked midsole, a wave round the thick sole.
            std::vector<Point> wave;
            for (double x = -17; x <= 7.5; x += 1.4) wave.push_back({x, l.soleTop + 2.4 + (static_cast<int>((x + 17) / 1.4) % 2 ? -0.5 : 0.5)});
            a.path(onFrame(Outline{wave}, frame).svgPolyline());
        }
        if (l.star) {
            // Confetti round the party star.
            for (const auto& [p, c] : {std::pair{Point{-12.6, -1.8}, 0x4FC3F7u}, std::pair{Point{-3.2, -3.8}, 0xF06292u},
                                       std::pair{Point{-1.4, 0.2}, 0x81C784u}, std::pair{Point{-10.2, 0.8}, 0xF2C94Cu}})
                a.fill(c).outline(0.4).path(onFrame(K::ellipse(p.x, p.y, 0.75, 0.75, 8), frame).svgPath());
            std::vector<Point> star;
            for (int i = 0; i < 10; ++i) {
                const double t = -1.5708 + i * 0.6283, r = i % 2 ? 1.0 : 2.4;
                star.push_back({-6.6 + r * std::cos(t), -1.6 + r * std::sin(t)});
            }
            a.fill(0xF2C94C).outline(0.6).path(onFrame(Outline{star}, frame).svgPath());
            a.noFill().outline(0.8);
        }
        switch (l.kind) {
            case Shoe::HighTop: {
                if (l.ankle == Look::Ankle::Patch) {
                    const Outline patch = onFrame(K::ellipse(3, -8.8, 1.9, 1.9, 12), frame);
                    a.fill(Palette::WHITE).outline(0.7).path(patch.svgPath());
                } else if (l.ankle == Look::Ankle::Star) {
                    std::vector<Point> star;
                    for (int i = 0; i < 10; ++i) {
                        const double t = -1.5708 + i * 0.6283, r = i % 2 ? 1.1 : 2.6;
                        star.push_back({2.6 + r * std::cos(t), -7.6 + r * std::sin(t)});
                    }
                    a.fill(Palette::WHITE).outline(0.6).path(onFrame(Outline{star}, frame).svgPath());
                }
                a.noFill().outline(0.8);
                break;
            }
            case Shoe::Boot:
                line({{5.8, -5.8 - l.shaft}, {6.8, -8.4 - l.shaft}, {8.2, -7.8 - l.shaft}, {7.2, -5.6 - l.shaft}});  // pull tab
                if (l.zip) line({{4.6, -4.4 - l.shaft}, {5.4, -1}});
                // The welt stitched round the sole, and on metallic boots a shine on the toe.
                for (double x = -15; x < 5; x += 2) line({{x, l.soleTop - 0.6}, {x + 1, l.soleTop - 0.6}});
                if (l.zip) a.fill(Palette::WHITE, 0.65).noOutline().path(onFrame(K::ellipse(-13.4, -2.2, 2.6, 1.1, 12), frame).svgPath());
                a.noFill().outline(0.8);
                break;
            case Shoe::Loafer:
                line({{-15.6, -0.4}, {-14.2, -3}, {-11, -3.9}, {-8.8, -2.2}});  // the moccasin seam
                if (l.strap) {
                    // The penny strap's slot.
                    a.fill(0x3A2E2A).noOutline().path(onFrame(band({-10.7, -2.9}, {-9.7, -1.7}, 0.8), frame).svgPath());
                    a.noFill().outline(0.8);
                }
                if (l.tassel) {
                    // Two tassels on cords, hanging over the toe.
                    line({{-9.6, -3.6}, {-11.4, -1.4}});
                    line({{-9, -3.4}, {-9.6, -0.8}});
                    a.fill(0x3A2E2A).outline(0.6);
                    a.path(onFrame(K::ellipse(-11.8, -0.6, 1.0, 1.5, 10), frame).svgPath());
                    a.path(onFrame(K::ellipse(-9.7, 0, 1.0, 1.5, 10), frame).svgPath());
                    a.noFill().outline(0.8);
                }
                if (l.vamp == Look::Vamp::Bit) {
                    // The horse-bit: a gold bar with a ring at each end across the vamp.
                    a.fill(0xE8C65A).outline(0.6).path(onFrame(band({-12.8, -2.6}, {-8.6, -3.4}, 1.3), frame).svgPath());
                    a.noFill().outline(0.9, 0xE8C65A);
                    for (const Point p : {Point{-13.1, -2.5}, Point{-8.3, -3.5}}) a.path(onFrame(K::ellipse(p.x, p.y, 1.1, 1.1, 10), frame).svgPath());
                    a.noFill().outline(0.8);
                }
                break;
            case Shoe::Flat:
                if (l.bow) {
                    a.fill(Palette::WHITE).outline(0.6);
                    a.path(onFrame(K::poly({{-14.4, -1.6}, {-11.8, -3.2}, {-11.8, -0.2}}), frame).svgPath());
                    a.path(onFrame(K::poly({{-9.2, -1.8}, {-11.8, -3.2}, {-11.8, -0.2}}), frame).svgPath());
                    a.noFill().outline(0.8);
                }
                if (l.strap) {
                    a.fill(0xE8C65A).outline(0.6).path(onFrame(K::poly({{-8.9, -2.4}, {-6.9, -2.4}, {-6.9, -0.4}, {-8.9, -0.4}}), frame).svgPath());
                    a.noFill().outline(0.8);
                }
                line({{-6, -3.2}, {1.6, -3.8}});
                break;
            case Shoe::Heel: line({{-4.5, -3.2}, {2.6, -3.6}}); break;
            case Shoe::Oxford:
                line({{-14.4, -2}, {-13.6, 0.8}, {-13.4, 2.8}});  // the toe cap
                // Broguing along the toe cap.
                a.fill(0x3A2E2A).noOutline();
                for (const Point p : {Point{-15.2, -1.2}, Point{-14.9, 0.2}, Point{-14.6, 1.6}})
                    a.path(onFrame(K::ellipse(p.x, p.y, 0.45, 0.45, 8), frame).svgPath());
                a.noFill().outline(0.8);
                break;
            case Shoe::SlipOn:
                // The elastic gore each side of the instep, ribbed.
                a.fill(0x2E2A36, 0.55).outline(0.6).path(onFrame(K::poly({{-10.4, -5.2}, {-8.4, -1.4}, {-6.4, -5.4}}), frame).svgPath());
                a.noFill().outline(0.5);
                for (const double x : {-9.2, -8.4, -7.6}) line({{x, -5.1}, {x, -2.8}});
                a.noFill().outline(0.8);
                if (l.studs) {
                    // Pyramid studs in two rows over the toe box and along the side,
                    // large enough to tell from the canvas's print.
                    a.fill(0xE4E8EE).outline(0.6);
                    for (int row = 0; row < 2; ++row)
                        for (double x = -14 + 1.4 * row; x < (row ? -4 : 4); x += 2.8) {
                            const double y = -1.8 - 0.12 * (x + 12) + 2.6 * row;
                            a.path(onFrame(K::poly({{x, y - 1.2}, {x + 1.2, y}, {x, y + 1.2}, {x - 1.2, y}}), frame).svgPath());
                        }
                }
                break;
            default: break;
        }
    };
    return art;
}

}  // namespace

std::string ShoeArt::kindOf(const ClothingBodyRow& row) {
    return std::to_string(static_cast<int>(familyOf(row, GarmentStyle::of(row))));
}

void ShoeArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Look look = lookOf(row, st);
    K::emit(s, row, st, BodyTemplate::FOOT_FRAMES, [&](int frame) {
        return look.kind == Shoe::Sandal ? sandal(row, st, look, frame) : closedShoe(row, st, look, frame);
    });
}

}  // namespace art::symbols::clothing_body
