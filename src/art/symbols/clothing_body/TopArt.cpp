#include "art/symbols/clothing_body/TopArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_body/DecalArt.h"
#include "art/symbols/clothing_body/DecalMotifs.h"
#include "art/symbols/clothing_body/JacketMarks.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;
using K = GarmentKit;
using Pattern = GarmentStyle::Pattern;

namespace {

enum class Cut {
    Tee, Raglan, Henley, Jersey, Polo, Button, Sweater, SweaterVest, Tank, Halter, Blouse, Tunic, Dress, Gown,  // shirts
    Jacket, Hoodie, Windbreaker, Bomber, Blazer, Coat, Robe, Cardigan, Bolero, Poncho, Shawl, Waistcoat, Puffer  // jackets
};

bool isJacket(Cut c) { return c >= Cut::Jacket; }

// The name words that give a garment of a cut its make, the first that
// the title holds winning.
struct MakeWords {
    Cut cut;
    std::array<std::string_view, 3> words;  // unused places left empty
    JacketKind kind;
};

constexpr MakeWords MAKES[] = {
    {Cut::Jacket, {"tailored"}, JacketKind::Tailored},
    {Cut::Jacket, {"linen"}, JacketKind::Relaxed},
    {Cut::Jacket, {"scout"}, JacketKind::Scout},
    {Cut::Jacket, {"rustic", "work", "chore"}, JacketKind::Chore},
    {Cut::Jacket, {"classic"}, JacketKind::Trucker},
    {Cut::Jacket, {"premium"}, JacketKind::Biker},
    {Cut::Jacket, {"urban"}, JacketKind::Zip},
    {Cut::Jacket, {"skater"}, JacketKind::Coach},
    {Cut::Jacket, {"preppy", "varsity"}, JacketKind::Varsity},
    {Cut::Jacket, {"silk", "satin"}, JacketKind::Satin},
    {Cut::Jacket, {"sunset"}, JacketKind::Sunset},
    {Cut::Jacket, {"chevron"}, JacketKind::Chevron},
    {Cut::Jacket, {"midsummer", "festival"}, JacketKind::Festival},
    {Cut::Jacket, {"spooky"}, JacketKind::Spooky},
    {Cut::Jacket, {"yarrowin lace"}, JacketKind::Collared},
    {Cut::Jacket, {"neon"}, JacketKind::Neon},
    {Cut::Coat, {"sailor"}, JacketKind::Pea},
    {Cut::Coat, {"boxy"}, JacketKind::Boxy},
    {Cut::Coat, {"rocker"}, JacketKind::Badges},
    {Cut::Coat, {"dapper"}, JacketKind::Toggles},
    {Cut::Coat, {"office"}, JacketKind::Office},
    {Cut::Waistcoat, {"suede"}, JacketKind::Fringe},
    {Cut::Waistcoat, {"retro"}, JacketKind::Watch},
    {Cut::Waistcoat, {"witchy", "spooky"}, JacketKind::Laced},
    {Cut::Waistcoat, {"tundra"}, JacketKind::Sherpa},
    {Cut::Waistcoat, {"trim"}, JacketKind::Piping},
    {Cut::Waistcoat, {"layered"}, JacketKind::Layered},
    {Cut::Waistcoat, {"urban"}, JacketKind::Utility},
    {Cut::Waistcoat, {"western"}, JacketKind::Snap},
    {Cut::Blazer, {"fitted"}, JacketKind::Fitted},
    {Cut::Blazer, {"bold"}, JacketKind::Peak},
    {Cut::Blazer, {"safari"}, JacketKind::Safari},
    {Cut::Blazer, {"western"}, JacketKind::Snap},
    {Cut::Blazer, {"silk", "satin"}, JacketKind::Satin},
    {Cut::Cardigan, {"pleated"}, JacketKind::Pleats},
    {Cut::Cardigan, {"suede"}, JacketKind::Fringe},
    {Cut::Cardigan, {"pocket"}, JacketKind::Chore},
    {Cut::Cardigan, {"valentine", "heart"}, JacketKind::Hearts},
    {Cut::Cardigan, {"chunky", "cable knit"}, JacketKind::Cable},
    {Cut::Bolero, {"rocker"}, JacketKind::Studs},
    {Cut::Bolero, {"linen"}, JacketKind::Rolled},
    {Cut::Bolero, {"skater"}, JacketKind::Ribbed},
    {Cut::Bolero, {"preppy", "varsity"}, JacketKind::Contrast},
    {Cut::Bolero, {"scout"}, JacketKind::Patch},
    {Cut::Bolero, {"tundra"}, JacketKind::Sherpa},
    {Cut::Bolero, {"dapper"}, JacketKind::Piping},
    {Cut::Hoodie, {"alpine"}, JacketKind::Nordic},
    {Cut::Hoodie, {"royal"}, JacketKind::Royal},
    {Cut::Hoodie, {"silk", "satin"}, JacketKind::Sheen},
};

JacketKind jacketKindOf(const GarmentStyle& st, Cut cut) {
    // Wraps and gilets have cuts of their own.
    if ((cut == Cut::Jacket && st.says("wrap")) || (cut == Cut::Waistcoat && st.says("gilet"))) return JacketKind::Plain;
    for (const MakeWords& m : MAKES)
        if (m.cut == cut && std::any_of(m.words.begin(), m.words.end(),
                                        [&st](std::string_view w) { return !w.empty() && st.says(w); }))
            return m.kind;
    return JacketKind::Plain;
}

Cut cutOf(const ClothingBodyRow& row, const GarmentStyle& st) {
    if (row.slot == "jacket") {
        if (st.saysAny({"robe", "duster"})) return Cut::Robe;
        if (st.saysAny({"hoodie", "zip hoodie"})) return Cut::Hoodie;
        if (st.says("windbreaker")) return Cut::Windbreaker;
        if (st.says("bomber")) return Cut::Bomber;
        if (st.says("blazer")) return Cut::Blazer;
        if (st.saysAny({"coat", "overcoat", "trench", "parka"})) return Cut::Coat;
        if (st.says("cardigan")) return Cut::Cardigan;
        if (st.saysAny({"bolero", "shrug", "cropped"})) return Cut::Bolero;
        if (st.says("shawl")) return Cut::Shawl;
        if (st.saysAny({"poncho", "cape"})) return Cut::Poncho;
        if (st.says("puffer")) return Cut::Puffer;
        if (st.saysAny({"waistcoat", "vest", "gilet"})) return Cut::Waistcoat;
        return Cut::Jacket;
    }
    if (st.says("dress shirt")) return Cut::Button;
    if (row.has(ClothingBodyRow::DRESS) || st.saysAny({"dress", "sundress", "gown"})) {
        if (row.has(ClothingBodyRow::HIDE_PANTS) || st.saysAny({"gown", "maxi"})) return Cut::Gown;
        return Cut::Dress;
    }
    if (st.says("halter")) return Cut::Halter;
    if (st.saysAny({"tank", "cami"})) return Cut::Tank;
    if (st.says("polo")) return Cut::Polo;
    if (st.says("henley")) return Cut::Henley;
    if (st.says("raglan")) return Cut::Raglan;
    if (st.says("sweater vest")) return Cut::SweaterVest;
    if (st.saysAny({"sweater", "pullover", "knit", "crewneck"})) return Cut::Sweater;
    if (st.says("jersey")) return Cut::Jersey;
    if (st.says("tunic")) return Cut::Tunic;
    if (st.saysAny({"blouse", "top"})) return Cut::Blouse;
    if (st.saysAny({"button-down", "oxford", "shirt", "flannel", "camp"}) && !st.saysAny({"tee", "t-shirt"}))
        return Cut::Button;
    return Cut::Tee;
}

// Where an item's second colour goes. A patterned item takes it in its
// pattern marks; a plain one in a part of the garment its cut has.
enum class Second {
    Pattern,    // the stripes, checks or dots
    Block,      // colour-blocked: the lower body and the sleeves
    Raglan,     // the sleeves and the neck band
    Ringer,     // the neck band and the sleeve hems
    ChestBand,  // a wide band across the chest
    Placket,    // the button band down the front and the pocket
    Skirt,      // a dress's skirt below the waist
    Collar,     // collar points or lapels, and the cuffs
    Panels,     // side panels
    Hood,       // a hood and its pocket
    Bands,      // bands round a poncho
    Marks,      // a jacket's own marks: its chevrons, hem bands or trim
};

Second secondOf(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut) {
    // A jacket of a named kind is told by its make: a pattern its title
    // does not name would hide it, so its second colour goes to its parts.
    const JacketKind kind = jacketKindOf(st, cut);
    if (kind == JacketKind::Pea) return Second::Collar;
    if (kind == JacketKind::Contrast) return Second::Raglan;
    if (kind != JacketKind::Plain && (!st.fromWords || kind == JacketKind::Chevron)) {
        switch (cut) {
            case Cut::Jacket:
                switch (kind) {
                    case JacketKind::Varsity: return Second::Raglan;
                    case JacketKind::Zip: return Second::Panels;
                    case JacketKind::Coach: return Second::ChestBand;
                    case JacketKind::Tailored: case JacketKind::Satin: return Second::Collar;
                    default: return Second::Marks;
                }
            case Cut::Cardigan: return Second::Placket;
            case Cut::Hoodie: return Second::Hood;
            default: return Second::Collar;
        }
    }
    switch (st.pattern) {
        case Pattern::Stripes: case Pattern::Pinstripes: case Pattern::Checks: case Pattern::Dots: case Pattern::Argyle:
        case Pattern::TieDye:
            return cut == Cut::Poncho ? Second::Bands : Second::Pattern;
        case Pattern::Block: return Second::Block;
        default: break;
    }
    const bool sporty = st.saysAny({"varsity", "athletic", "baseball", "sport", "track", "rugby"});
    switch (cut) {
        case Cut::Raglan: case Cut::Jersey: return Second::Raglan;
        case Cut::Tee: case Cut::Henley: case Cut::Sweater: {
            if (sporty) return Second::Raglan;
            static constexpr Second PICK[] = {Second::Ringer, Second::ChestBand, Second::Raglan, Second::Panels};
            return PICK[st.variant(4)];
        }
        case Cut::Polo: return Second::Collar;
        case Cut::Button: return st.variant(2) == 0 ? Second::Placket : Second::Collar;
        case Cut::SweaterVest: return Second::ChestBand;
        case Cut::Tank: case Cut::Halter: return st.variant(2) == 0 ? Second::ChestBand : Second::Panels;
        case Cut::Blouse: return st.variant(2) == 0 ? Second::Panels : Second::ChestBand;
        case Cut::Tunic: return Second::Placket;
        case Cut::Dress: case Cut::Gown: return Second::Skirt;
        case Cut::Hoodie: case Cut::Robe: return Second::Hood;
        case Cut::Bomber:
            // A sleeveless bomber has no sleeve bands to carry it.
            return row.has(ClothingBodyRow::BICEP) ? Second::Ringer : Second::Panels;
        case Cut::Windbreaker: return Second::ChestBand;
        case Cut::Puffer: return Second::Panels;
        case Cut::Cardigan: return Second::Placket;
        case Cut::Poncho: case Cut::Shawl: return Second::Bands;
        case Cut::Jacket: return sporty ? Second::Raglan : Second::Collar;
        default: return Second::Collar;
    }
}

// A jacket done up to the neck: closed by its cut, or worn with no shirt
// body under it, where an opening would show bare skin.
bool doneUp(const ClothingBodyRow& row) {
    return row.has(ClothingBodyRow::CLOSED_JACKET) || row.has(ClothingBodyRow::HIDE_SHIRT_BODY);
}

// A wrap jacket's fronts cross over the chest to a tie at the side.
bool wrapFront(const GarmentStyle& st, Cut cut) { return cut == Cut::Jacket && st.says("wrap"); }

bool openFront(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut) {
    if (!isJacket(cut) || doneUp(row) || wrapFront(st, cut)) return false;
    switch (cut) {
        case Cut::Jacket: case Cut::Blazer: case Cut::Coat: case Cut::Cardigan: case Cut::Bolero:
        case Cut::Windbreaker: case Cut::Hoodie: case Cut::Bomber: case Cut::Robe:
            return true;
        default: return false;
    }
}

// The details that set apart the art names of one cut: the sleeves'
// length or cuffs, a pocket, the hem's shape, a seam and the neckline.
struct Details {
    int sleeve = 0, pocket = 0, hem = 0, seam = 0, neck = 0;
};

Details detailsOf(const GarmentStyle& st) {
    const auto d = [&st](std::size_t k) { return st.detail({3, 3, 3, 3, 3}, k); };
    return {d(0), d(1), d(2), d(3), d(4)};
}

// How big a patterned top's stripes, checks or dots are drawn: it follows
// the neckline's detail, which the chin mostly hides, so that siblings
// that differ there still tell apart.
double patternScale(const GarmentStyle& st) {
    static constexpr double SCALES[] = {1.0, 0.8, 1.3};
    return SCALES[detailsOf(st).neck];
}

// Where a polo's placket ends: polos differ in how far it runs below the chin.
double placketEnd(const GarmentStyle& st) { return K::CHIN_Y + 7 + 3 * detailsOf(st).neck; }

// The decal-set motif a title names, as a decal name ("decal_egg_hunt"), or
// empty when it names none the set draws.
std::string printOf(const GarmentStyle& st) {
    if (st.motif.empty()) return {};
    std::string name = "decal_" + st.motif;
    std::replace(name.begin(), name.end(), ' ', '_');
    return DecalMotifs::knows(name) ? name : std::string();
}

// A sweater vest's shirt sleeve on one side (-1 left, 1 right) of the
// armhole's edge at x: a short fitted sleeve that hangs straight from the
// shoulder along the arm, with a hem, not a puff.
Outline vestSleeve(double x, double side) {
    return K::poly({{x - side * 4.5, -37.5}, {x + side * 0.2, -36.6}, {x + side * 1.7, -34.2}, {x + side * 2.1, -27.4},
                    {x - side * 1.4, -26.6}, {x - side * 4.5, -31}});
}

// Where a tunic's skirt starts: below a belt worn on the pants, with room
// for the skirt's outline.
constexpr double TUNIC_SKIRT_TOP = GarmentKit::BELT_LINE + GarmentKit::BELT_HALF_HEIGHT + 1.4;

// The shirt a sweater vest is drawn over.
constexpr std::uint32_t VEST_SHIRT = 0xF4F1EA;

// A garment its title calls two-tone but that takes one colour: its second
// tone is a fixed neutral beside the chosen colour.
bool fixedBlock(const ClothingBodyRow& row, const GarmentStyle& st) {
    return st.pattern == Pattern::Block && st.fromWords && !row.tints(2);
}
std::uint32_t blockTone(const GarmentStyle& st) { return st.hash & 2 ? 0x3C3A46 : 0xF1ECE0; }

// The woven bands across a poncho, from `first` down to `second` (where the
// second band sits): ponchos differ in their weave, as plain stripes, a
// stepped band like a woven key pattern, or a row of diamonds between thin
// lines.
std::vector<Outline> wovenBands(const Outline& cloth, const GarmentStyle& st, double first, double second) {
    std::vector<Outline> out;
    const auto keep = [&out](Outline o) {
        if (o.points.size() >= 3) out.push_back(std::move(o));
    };
    const double mid = (first + second) / 2 + 1.75;
    switch (detailsOf(st).pocket) {
        case 0:
            for (const double y : {first, second}) keep(K::slice(cloth, y, y + 3.5));
            if (second - first > 9) keep(K::slice(cloth, 2 * second - first, 2 * second - first + 3.5));
            break;
        case 1: {
            // Steps up and down across the cloth.
            const double x0 = cloth.minX() - 1, step = 3.2;
            for (int i = 0; x0 + i * step < cloth.maxX() + 1; ++i) {
                const double lift = (i % 4 == 1 || i % 4 == 2) ? -2.2 : 0;
                keep(K::slice(K::sliceX(cloth, x0 + i * step, x0 + (i + 1) * step), mid - 3 + lift, mid + 2 + lift));
            }
            break;
        }
        default:
            // Thin lines with a row of diamonds between them.
            keep(K::slice(cloth, mid - 5.5, mid - 4.2));
            keep(K::slice(cloth, mid + 4.2, mid + 5.5));
            for (double x = cloth.minX() + 3.5; x < cloth.maxX() - 3; x += 6) {
                const Outline d = K::poly({{x, mid - 3.2}, {x + 2.6, mid}, {x, mid + 3.2}, {x - 2.6, mid}});
                if (std::all_of(d.points.begin(), d.points.end(), [&cloth](const Point& p) { return K::inside(cloth, p); }))
                    out.push_back(d);
            }
            break;
    }
    return out;
}

struct Torso {
    K::TorsoCut cut;
    double hem = 0;
};

Torso torsoOf(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, bool alternate) {
    K::TorsoCut tc;
    const bool jacket = isJacket(cut);
    tc.offset = jacket ? 2.5 : 1.2;
    tc.hemY = K::HIP_HEM;
    tc.neckHalfWidth = 6.5;
    tc.neckDepth = 1.5;
    const bool long_ = row.has(ClothingBodyRow::HIDE_PANTS);
    switch (cut) {
        case Cut::Tee: case Cut::Raglan:
            tc.neckDepth = detailsOf(st).neck == 2 ? 4 : 1.5;
            tc.vNeck = detailsOf(st).neck == 1;
            break;
        case Cut::Henley: case Cut::Polo: tc.neckDepth = 2.5; break;
        case Cut::Jersey: tc.vNeck = true; tc.neckDepth = 5; tc.hemY = K::HIP_HEM + 0.5; break;
        case Cut::Button: tc.vNeck = true; tc.neckDepth = 5; tc.hemCurve = 1.4; tc.hemY = K::HIP_HEM - 0.8; break;
        case Cut::Sweater: tc.hemY = K::HIP_HEM + 0.4; tc.neckDepth = st.variant(2) == 0 ? 1 : 3; break;
        case Cut::SweaterVest:
            // A deep V and wide armholes: the shirt under it shows at the chest and shoulders.
            tc.strapHalfWidth = 10; tc.vNeck = true; tc.neckDepth = 17; tc.neckHalfWidth = 8.5;
            break;
        case Cut::Tank:
            tc.strapHalfWidth = st.says("cami") ? 5.5 : 8 + st.variant(3);
            tc.neckDepth = st.says("cami") ? 7 : 5; tc.neckHalfWidth = 7;
            break;
        case Cut::Halter: tc.strapHalfWidth = 4.5; tc.neckDepth = 2; tc.neckHalfWidth = 3.5; break;
        case Cut::Blouse:
            tc.neckDepth = 4 + st.variant(2) * 2; tc.neckHalfWidth = 7.5;
            tc.flare = 2.5; tc.flareFrom = -12; tc.hemCurve = 1;
            break;
        case Cut::Tunic: tc.hemY = 11; tc.flare = 3; tc.flareFrom = -8; tc.vNeck = true; tc.neckDepth = 6; break;
        case Cut::Dress:
            tc.hemY = 21 + 3 * st.variant(3); tc.flare = 6 + st.variant(3); tc.flareFrom = -12;
            if (st.saysAny({"sundress", "light"}) || st.variant(2) == 0) tc.strapHalfWidth = 8;
            tc.neckDepth = 4;
            break;
        case Cut::Gown:
            // Down to the ankles, in place of the pants it hides.
            tc.hemY = 38; tc.flare = 9 + st.variant(3) * 2; tc.flareFrom = -12; tc.neckDepth = 5;
            if (st.variant(2) == 0) tc.strapHalfWidth = 9;
            break;
        case Cut::Jacket: {
            tc.hemY = 5; tc.vNeck = true; tc.neckDepth = 10; tc.neckHalfWidth = 7;
            switch (jacketKindOf(st, cut)) {
                case JacketKind::Tailored: tc.hemY = 8; tc.neckDepth = 14; break;
                case JacketKind::Relaxed: case JacketKind::Chore: tc.hemY = 8; break;
                case JacketKind::Scout: tc.hemY = 11; break;
                case JacketKind::Trucker: case JacketKind::Varsity: tc.hemY = 1.5; break;
                case JacketKind::Biker: tc.hemY = 0.5; break;
                case JacketKind::Zip: case JacketKind::Coach: tc.hemY = 3; break;
                case JacketKind::Festival: tc.hemY = -4; tc.hemCurve = -1.5; break;
                case JacketKind::Neon: tc.hemY = -2; break;
                default: break;
            }
            break;
        }
        case Cut::Hoodie: tc.hemY = 3; tc.neckDepth = 3; break;
        case Cut::Windbreaker: tc.hemY = 2; tc.neckDepth = 2; break;
        case Cut::Bomber: tc.hemY = -3; tc.neckDepth = 2; break;
        case Cut::Blazer: tc.hemY = 8; tc.vNeck = true; tc.neckDepth = 24; tc.neckHalfWidth = 8; break;
        case Cut::Coat:
            tc.hemY = long_ ? 37 : 20; tc.vNeck = true; tc.neckDepth = 12; tc.neckHalfWidth = 8;
            tc.flare = long_ ? 6 : 3; tc.flareFrom = 0;
            if (jacketKindOf(st, cut) == JacketKind::Boxy) tc.flare = 0, tc.offset += 1, tc.hemY = 16;
            if (jacketKindOf(st, cut) == JacketKind::Pea) tc.hemY = 13;
            break;
        case Cut::Robe: tc.hemY = 37; tc.neckDepth = 3; tc.flare = 7; tc.flareFrom = -4; break;
        case Cut::Cardigan: tc.hemY = 6; tc.vNeck = true; tc.neckDepth = 26; tc.neckHalfWidth = 7; break;
        case Cut::Bolero: tc.hemY = -20; tc.vNeck = true; tc.neckDepth = 16; tc.neckHalfWidth = 9; tc.hemCurve = -3; break;
        case Cut::Poncho: tc.hemY = 3; tc.flare = 22; tc.flareFrom = -40; tc.neckDepth = 3; tc.hemCurve = 9; break;
        case Cut::Shawl: tc.hemY = -16; tc.flare = 14; tc.flareFrom = -40; tc.neckDepth = 3; tc.hemCurve = 18; break;
        case Cut::Waistcoat:
            // The V runs well below the chin, so the shirt shows down the chest.
            tc.strapHalfWidth = 12; tc.vNeck = true; tc.neckDepth = 33; tc.neckHalfWidth = 10.5; tc.hemY = 1; tc.hemCurve = 2;
            if (jacketKindOf(st, cut) == JacketKind::Watch) tc.hemCurve = 5;
            break;
        case Cut::Puffer: tc.strapHalfWidth = 12; tc.hemY = 2; tc.neckDepth = 1; break;
    }
    // Sleeveless cuts differ in length instead of sleeves (a hip top only
    // gets shorter); hems that end at the hip only rise, so a belt below
    // stays in view.
    if (!row.has(ClothingBodyRow::BICEP)) {
        const int d = detailsOf(st).sleeve;
        if (tc.hemY <= K::HIP_HEM + 0.5) tc.hemY -= 1.2 * d;
        else if (tc.hemY < 30) tc.hemY += 2.5 * d;
        else tc.flare += 1.5 * d;  // ankle-length: fuller, not longer
    }
    const int hemShape = detailsOf(st).hem;
    if (hemShape == 1) tc.hemCurve += tc.hemY <= K::HIP_HEM ? -1.6 : 2;
    if (hemShape == 2 && tc.hemY > K::HIP_HEM) tc.hemCurve -= 1.6;
    if (row.has(ClothingBodyRow::CROPPED_JACKET)) tc.hemY = std::min(tc.hemY, -20.0);
    if (doneUp(row) && isJacket(cut)) {
        // Done up to the neck: no opening shows the shirt.
        tc.vNeck = false;
        tc.neckDepth = std::min(tc.neckDepth, 3.0);
    }
    if (alternate) {
        // Under a jacket or tucked into a skirt: a shorter, closer cut.
        tc.hemY = std::min(tc.hemY, K::waistY(row.gender) + 4);
        tc.flare = 0;
        tc.offset -= 0.3;
    }
    return {tc, tc.hemY};
}

// Half the width of an open jacket's opening.
double openingGap(Cut cut) { return cut == Cut::Cardigan || cut == Cut::Blazer ? 3 : 3.6; }

// The front opening of an open jacket: the panels either side of a gap
// down the middle, which shows the shirt.
std::vector<Outline> frontPanels(const Outline& body, double gap) {
    const double l = body.minX() - 1, r = body.maxX() + 1, mid = -1;
    return {K::sliceX(body, l, mid - gap), K::sliceX(body, mid + gap, r)};
}

// A coat long enough to stand in for the pants has nothing under it below
// the shirt, so its fronts cross over from just above the waist down: open
// above, where the shirt shows, and one wrapped piece below.
double wrapLine(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut) {
    if (!openFront(row, st, cut) || !row.has(ClothingBodyRow::HIDE_PANTS)) return 0;
    return K::waistY(row.gender) - 2.2;
}

// The pieces an open front is cut into: the two panels, and below a long
// coat's wrap line the wrapped lower part.
std::vector<Outline> frontParts(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, const Outline& body) {
    const double gap = openingGap(cut);
    const double wrap = wrapLine(row, st, cut);
    if (wrap == 0) return frontPanels(body, gap);
    std::vector<Outline> parts = frontPanels(K::slice(body, body.minY() - 1, wrap), gap);
    parts.push_back(BodyTemplate::below(body, wrap));
    return parts;
}

PieceArt bodyPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, bool alternate) {
    const char g = row.gender;
    const Torso torso = torsoOf(row, st, cut, alternate);
    const K::TorsoCut& tc = torso.cut;
    const double hem = torso.hem;
    const Outline body = K::torso(g, tc);
    const double top = body.minY();
    const double wy = K::waistY(g);
    const bool slot2 = row.tints(2), slot3 = row.tints(3), slot4 = row.tints(4);
    const Second second = secondOf(row, st, cut);
    const bool open = openFront(row, st, cut) && !alternate;

    PieceArt art;
    // Open jackets are two panels; everything else one piece.
    std::vector<Outline> parts;
    const double wrap = open ? wrapLine(row, st, cut) : 0;
    // A tunic is waisted: a bodice to the hip and a skirt from below the
    // belt line, so that a belt worn under it shows round the waist
    // between them.
    const bool waisted = cut == Cut::Tunic && !alternate && hem > TUNIC_SKIRT_TOP;
    if (open) {
        parts = frontParts(row, st, cut, body);
    } else if (waisted) {
        parts = {K::slice(body, top - 1, K::HIP_HEM), K::slice(body, TUNIC_SKIRT_TOP, hem + 5)};
    } else {
        parts = {body};
    }
    // A sweater vest is worn over a shirt: its body fills the V and the
    // armholes, its sleeves stand out at the shoulders.
    const bool vestOverShirt = cut == Cut::SweaterVest;
    std::vector<std::pair<Point, Point>> sleeveHems;  // the hem lines of a vest's shirt sleeves
    if (vestOverShirt) {
        K::TorsoCut shirtCut;
        shirtCut.offset = tc.offset - 0.2;
        shirtCut.hemY = std::min(hem + 1.4, K::HIP_HEM);
        shirtCut.neckHalfWidth = 6;
        double sl = 0, sr = 0;
        const Outline shirt = K::torso(g, shirtCut);
        std::vector<Outline> shirtParts = {shirt};
        if (K::span(shirt, -31, sl, sr))
            for (const double side : {-1.0, 1.0}) {
                const double x = side < 0 ? sl : sr;
                shirtParts.push_back(vestSleeve(x, side));
                sleeveHems.push_back({{x - side * 1.1, -28.4}, {x + side * 1.9, -29}});
            }
        for (const Outline& o : shirtParts) art.fillLayer(5, VEST_SHIRT, o);
    }
    const JacketKind kind = alternate ? JacketKind::Plain : jacketKindOf(st, cut);
    double l = 0, r = 0;
    if (kind == JacketKind::Layered && K::span(body, hem - 1, l, r)) {
        // The under layer, longer, in the second colour where there is one.
        const Outline under = K::smooth({{l + 0.6, hem - 0.5}, {r - 0.6, hem - 0.5}, {r - 1.2, hem + 4.5}, {-1, hem + 5.5},
                                         {l + 1.2, hem + 4.5}}, 0.8);
        if (slot2) {
            art.fillLayer(2, st.second, under);
        } else {
            art.silhouettes.push_back(under);
            art.layers.push_back({1, st.main, [under](ShapeArt& a, const Tone& t) { a.noOutline().fill(t.deep).path(under.svgPath()); }});
        }
    }
    for (const Outline& p : parts) art.fillLayer(1, st.main, p);
    if ((kind == JacketKind::Spooky || kind == JacketKind::Laced) && K::span(body, hem - 1, l, r)) {
        // The hem cut in points, like bats' wings.
        const int n = 5;
        const double w = (r - l) / n;
        for (int i = 0; i < n; ++i) {
            const double x0 = l + w * i;
            art.fillLayer(1, st.main, K::poly({{x0, hem - 2.5}, {x0 + w, hem - 2.5}, {x0 + w * 0.5, hem + 6}}), false);
        }
    }
    auto clip = [&](const Outline& region) {
        // A region of the whole front, kept to the panels of an open jacket.
        std::vector<Outline> out;
        if (!open && !waisted) return std::vector<Outline>{region};
        for (const Outline& p : parts) {
            // The wrapped lower part of a long coat spans the opening, and a
            // tunic's skirt lies below its bodice: keep each piece to its own
            // height there.
            const Outline rows = wrap == 0 && !waisted ? region : K::slice(region, p.minY(), p.maxY());
            const Outline piece = K::sliceX(rows, p.minX(), p.maxX());
            if (piece.points.size() >= 3) out.push_back(piece);
        }
        return out;
    };
    auto addRegion = [&](int slot, std::uint32_t color, const Outline& region) {
        for (const Outline& o : clip(region)) art.solidLayer(slot, color, o);
    };
    const int s2 = slot2 ? 2 : 1;

    // Second colour.
    switch (second) {
        case Second::Pattern: {
            const GarmentStyle style = st;
            for (const Outline& p : parts)
                art.layers.push_back({s2, st.second, [p, style, slot2](ShapeArt& a, const Tone& t) {
                                          K::pattern(a, p, style, slot2 ? Tone{t.base, t.base, t.base} : t, patternScale(style));
                                      }});
            break;
        }
        case Second::Block:
            if (slot2 || fixedBlock(row, st)) {
                const double split = (std::max(top, K::CHIN_Y) + hem) / 2 + 2.0 * (detailsOf(st).neck - 1);
                addRegion(2, slot2 ? st.second : blockTone(st), BodyTemplate::below(body, split));
            }
            break;
        case Second::Raglan:
        case Second::Ringer:
            // The neck band; the sleeves carry the rest.
            if (slot2) addRegion(2, st.second, K::slice(body, top - 1, top + tc.neckDepth + 2.6));
            if (slot2 && cut == Cut::Jersey) addRegion(2, st.second, K::slice(body, -26, -21));
            if (slot2 && (cut == Cut::Tank || cut == Cut::Halter || cut == Cut::Bomber))
                addRegion(2, st.second, K::slice(body, hem - 3.2, hem + 1));
            break;
        case Second::ChestBand:
            if (slot2) {
                const double y = (cut == Cut::Windbreaker ? -24 : -22) + detailsOf(st).neck * 1.5;
                const double h = cut == Cut::Windbreaker ? 9 : 5.5;
                addRegion(2, st.second, K::slice(body, y, y + h));
            }
            break;
        case Second::Placket:
            if (slot2) {
                if (cut == Cut::Cardigan) {
                    // The button bands along the opening.
                    for (const Outline& p : parts) {
                        const bool left = p.maxX() < 0;
                        const double x = left ? p.maxX() : p.minX();
                        art.solidLayer(2, st.second, K::sliceX(p, left ? x - 3 : x, left ? x : x + 3));
                    }
                } else {
                    addRegion(2, st.second, K::sliceX(K::slice(body, top + tc.neckDepth - 1, hem + 2), -3.2, 1.6));
                    addRegion(2, st.second, K::poly({{-13, -26}, {-6.5, -26}, {-6.5, -19}, {-9.75, -17.5}, {-13, -19}}));
                }
            }
            break;
        case Second::Skirt:
            if (slot2) addRegion(2, st.second, BodyTemplate::below(body, wy + 1));
            break;
        case Second::Collar:
            if (slot2 && !isJacket(cut)) {
                // Collar points lying on the chest either side of the opening.
                const double t = top + 0.5, tip = top + 10;
                addRegion(2, st.second, K::poly({{-8.5, t}, {-0.8, t + 2}, {-1.8, tip}, {-11, t + 6}}));
                addRegion(2, st.second, K::poly({{8.5, t}, {11, t + 6}, {1.8, tip}, {0.8, t + 2}}));
                if (cut == Cut::Polo) addRegion(2, st.second, K::sliceX(K::slice(body, top + 2, placketEnd(st)), -2.6, 2));
            } else if (slot2) {
                // Lapels or a wide collar along the opening, and flap pockets.
                const double ny = top + tc.neckDepth;
                if (kind == JacketKind::Satin) {
                    // A shawl collar: one smooth roll down each front to the waist.
                    for (const Outline& lapel : JacketMarks::satinCollar(top, wy)) addRegion(2, st.second, lapel);
                } else {
                    for (const Outline& lapel :
                         {K::poly({{-10, top}, {-4, top + 1}, {-1.5, ny}, {-4.5, ny - 3}, {-11.5, top + 9}}),
                          K::poly({{8, top}, {9.5, top + 9}, {2.5, ny - 3}, {0, ny}, {2, top + 1}})})
                        art.solidLayer(2, st.second, lapel);
                }
                if (hem > -4 && (kind == JacketKind::Plain || kind == JacketKind::Tailored)) {
                    const double py = std::min(hem - 9, -3.0);
                    addRegion(2, st.second, K::poly({{-15, py}, {-7, py}, {-7, py + 2.6}, {-15, py + 2.6}}));
                    addRegion(2, st.second, K::poly({{5, py}, {13, py}, {13, py + 2.6}, {5, py + 2.6}}));
                }
            }
            break;
        case Second::Panels:
            if (slot2 && K::span(body, -20, l, r)) {
                addRegion(2, st.second, K::sliceX(body, l - 5, l + 4.5));
                addRegion(2, st.second, K::sliceX(body, r - 4.5, r + 5));
            }
            break;
        case Second::Hood:
            // Drawn with the hood below; here the pouch pocket.
            if (slot2 && hem > -2) addRegion(2, st.second, K::poly({{-9, -9}, {7, -9}, {8.5, -1}, {-10.5, -1}}));
            break;
        case Second::Marks: {
            // Tinted in the second colour where the item offers one, else in the main colour's shades.
            const auto mark = [&](const Outline& region, bool deep) {
                for (const Outline& o : clip(region))
                    art.layers.push_back({s2, st.second, [o, slot2, deep](ShapeArt& a, const Tone& t) {
                                              a.noOutline().fill(slot2 ? (deep ? t.shade : t.base) : (deep ? t.deep : t.shade))
                                                  .path(o.svgPath());
                                          }});
            };
            if (kind == JacketKind::Chevron && K::span(body, -18, l, r)) {
                for (const double y : {-26.0, -15.0})
                    mark(K::poly({{l - 1, y}, {-1, y + 6}, {r + 1, y}, {r + 1, y + 4.2}, {-1, y + 10.2}, {l - 1, y + 4.2}}), false);
            }
            if (kind == JacketKind::Sunset) {
                // Light to deep down to the hem, like the sky at sundown.
                mark(K::slice(body, hem - 13, hem - 10.5), false);
                mark(K::slice(body, hem - 9, hem - 5.5), false);
                mark(K::slice(body, hem - 4, hem + 5), true);
            }
            if (kind == JacketKind::Festival) {
                // Bands down the fronts and along the hem that carry the flowers.
                for (const Outline& p : parts) {
                    const bool left = p.maxX() < 0;
                    const double x = left ? p.maxX() : p.minX();
                    mark(K::sliceX(p, left ? x - 3.4 : x, left ? x : x + 3.4), false);
                }
                mark(K::slice(body, hem - 3, hem + 5), false);
            }
            // The parts of the other kinds that take the second colour.
            if (kind == JacketKind::Scout)
                for (const Outline& o : JacketMarks::scoutFlaps(hem)) mark(o, false);
            if (kind == JacketKind::Chore || kind == JacketKind::Relaxed)
                for (const Outline& o : JacketMarks::patchPockets(kind, hem)) mark(o, false);
            if (kind == JacketKind::Trucker) mark(K::slice(body, hem - 4.5, hem + 5), false);
            if (kind == JacketKind::Biker) {
                // Leather-dark where the item offers no second colour.
                mark(JacketMarks::bikerLapel(), true);
                mark(K::slice(body, hem - 3.6, hem + 5), true);
            }
            if (kind == JacketKind::Spooky && K::span(body, hem - 1, l, r)) mark(K::slice(body, hem - 2.5, hem + 5), false);
            if (kind == JacketKind::Collared)
                for (const Outline& o : JacketMarks::roundCollar({body, top, hem, wy, open ? openingGap(cut) : 0}))
                    mark(o, false);
            break;
        }
        case Second::Bands:
            if (slot2) {
                const std::vector<Outline> bands =
                    cut == Cut::Poncho ? wovenBands(body, st, -30, -20)
                                       : std::vector<Outline>{K::slice(body, -30, -26.5), K::slice(body, -20, -16.5),
                                                              K::slice(body, -10, -6.5)};
                for (const Outline& o : bands) addRegion(2, st.second, o);
            }
            break;
    }
    if (kind == JacketKind::Piping) JacketMarks::addPiping(art, {body, top, hem, wy, 0, tc.neckHalfWidth, tc.neckDepth});
    if (kind == JacketKind::Neon)
        JacketMarks::addNeonPiping(art, {body, top, hem, wy, open ? openingGap(cut) : 0, tc.neckHalfWidth, tc.neckDepth});
    // A hood, down, behind the neck: its crown shows past the back of the head.
    // A parka's hood is trimmed with fur round its opening.
    const bool parka = cut == Cut::Coat && st.says("parka") && !alternate;
    std::vector<Point> furTufts;  // where a parka's fur trim goes, drawn untinted with the details
    if (cut == Cut::Hoodie || cut == Cut::Robe || parka) {
        // A thick roll round the back of the neck that shows on both
        // shoulders, its crown hanging behind the head on the far side.
        // The crown stands well out past the head, so that the big head
        // leaves a hood's worth of it in view.
        const Outline hood = K::smooth({{-22, -37}, {-16, -48}, {0, -53}, {15, -60}, {27, -62.4}, {36, -57}, {39, -46},
                                        {33, -33}, {18, -31}, {10, -37}, {0, -40}, {-12, -36}}, 1.2);
        art.fillLayer(1, st.main, hood);
        const Outline lining = K::smooth({{-18, -37.5}, {-12, -43.5}, {0, -48}, {13, -55.5}, {25, -59}, {32, -53}, {34, -44},
                                          {28, -36}, {16, -35}, {9, -39}, {0, -42}, {-10, -38}}, 1.2);
        art.layers.push_back({s2, st.second, [lining, slot2](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(slot2 ? t.base : t.deep).path(lining.svgPath());
                              }});
        if (parka) {
            // Only where the hood shows: past the back of the head and on the shoulders.
            for (const Point& p : hood.points)
                if (p.x > 15 || p.y > -39) furTufts.push_back(p);
        }
    }
    // Trim: hem bands, ribbing and sashes in the third colour.
    const int trim = slot3 ? 3 : s2;
    if (cut == Cut::Dress || cut == Cut::Gown) {
        if (!alternate) addRegion(trim, st.accent, K::slice(body, wy - 1.8, wy + 1.8));
    } else if (slot3 || cut == Cut::Sweater || cut == Cut::Hoodie || cut == Cut::Bomber || cut == Cut::Jersey ||
               cut == Cut::Puffer || cut == Cut::Windbreaker || cut == Cut::SweaterVest) {
        const double depth = cut == Cut::Bomber || cut == Cut::Sweater || cut == Cut::SweaterVest ? 3.4
                             : cut == Cut::Bolero                                                 ? 4.4
                                                                                                  : 2.8;
        const Outline band = K::slice(body, hem - depth, hem + 5);
        for (const Outline& o : clip(band))
            art.layers.push_back({trim, st.second, [o, slot3](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(slot3 ? t.base : t.shade).path(o.svgPath());
                                  }});
    }
    if (cut == Cut::Coat && st.saysAny({"trench", "belted"}) && !alternate) {
        addRegion(trim, st.accent, K::slice(body, wy - 1.6, wy + 1.6));
    }
    // A long robe is tied shut with a sash where its fronts cross.
    const bool sash = cut == Cut::Robe && wrap != 0;
    const double knotX = -1 + openingGap(cut);
    const Outline knot = K::ellipse(knotX, wy, 2.4, 2.1);
    const Outline sashEnds[] = {K::poly({{knotX - 1.8, wy + 1}, {knotX - 0.2, wy + 1.4}, {knotX - 1.6, wy + 10}, {knotX - 3.6, wy + 9.4}}),
                                K::poly({{knotX + 0.4, wy + 1.4}, {knotX + 2, wy + 1}, {knotX + 3.4, wy + 8}, {knotX + 1.6, wy + 8.6}})};
    double sashL = 0, sashR = 0;
    if (sash) {
        K::span(body, wy, sashL, sashR);
        addRegion(trim, st.accent, K::slice(body, wy - 1.6, wy + 1.6));
        for (const Outline& o : sashEnds) art.solidLayer(trim, st.accent, o);
        art.solidLayer(trim, st.accent, knot);
    }
    // A patch pocket in the fourth colour, on the front side of the chest.
    if (slot4 && !alternate) {
        const double py = std::max(top + 8, K::CHIN_Y + 3);
        addRegion(4, st.accent, K::smooth({{4, py}, {10.5, py}, {10.5, py + 6}, {7.25, py + 7.2}, {4, py + 6}}, 0.8));
    }
    if (cut == Cut::Puffer) {
        art.layers.push_back({1, st.main, [body](ShapeArt& a, const Tone& t) {
                                  a.noFill().outline(1.0, t.deep);
                                  for (double y = -34; y < 2; y += 6) {
                                      double l2, r2;
                                      if (K::span(body, y, l2, r2)) a.polyline({{l2 + 1, y}, {r2 - 1, y}});
                                  }
                              }});
    }

    const Cut c = cut;
    const Details d = detailsOf(st);
    const double neckDepth = tc.neckDepth;
    const double hemCurve = tc.hemCurve;
    const bool closed = doneUp(row);
    const bool trench = st.saysAny({"trench", "belted"});
    const double placket = placketEnd(st);
    const bool crossed = wrapFront(st, cut) && !alternate;
    const bool lace = st.says("lace") && !alternate && cut != Cut::Poncho && cut != Cut::Shawl && kind != JacketKind::Spooky;
    const bool ownMarks = kind != JacketKind::Plain;
    const JacketFront front{body, top, hem, wy, open ? openingGap(cut) : 0, tc.neckHalfWidth, tc.neckDepth};
    const bool western = isJacket(cut) && st.says("western") && !alternate && cut != Cut::Poncho && cut != Cut::Shawl;
    const std::vector<Outline> pouch =
        hem > -2 ? clip(K::poly({{-9, -9}, {7, -9}, {8.5, -1}, {-10.5, -1}})) : std::vector<Outline>{};
    const double stringL = open ? -1 - openingGap(cut) - 1 : -3.5, stringR = open ? -1 + openingGap(cut) + 1 : 2.5;
    double tieX = 0;
    if (crossed && K::span(body, wy, l, r)) {
        // Tied on the near side of the figure, clear of the hanging arm.
        tieX = l + 5.5;
        // The under front in shade along the upper one's edge.
        const Outline under = K::poly({{3, top + 6}, {-1, top + 20}, {tieX + 1, wy}, {tieX + 2, wy + 2.6}, {1.2, top + 21.6},
                                       {5, top + 7}});
        art.layers.push_back({1, st.main, [under](ShapeArt& a, const Tone& t) {
                                  a.noOutline().fill(t.shade).path(under.svgPath());
                              }});
    }
    const bool gilet = cut == Cut::Waistcoat && st.says("gilet");
    art.details = [=](ShapeArt& a) {
        // Tufts of fur along a parka hood's opening, on the shoulders either side of the chin.
        JacketMarks::fleece(a, furTufts, 2.9);
        // The details that set this art apart from others of its cut.
        a.noFill().outline(1.0);
        const bool roomy = hem > -14 && c != Cut::Poncho && c != Cut::Shawl && !ownMarks;
        if (!alternate && roomy && d.pocket == 1) a.roundRect(-13, -26, 6.5, 7, 1);      // a chest pocket
        if (!alternate && !ownMarks && d.pocket == 2 && hem > K::HIP_HEM + 6) {        // two low pockets
            const double py = std::min(hem - 9, 2.0);
            a.roundRect(-15, py, 7.5, 6, 1).roundRect(4.5, py, 7.5, 6, 1);
        } else if (!alternate && roomy && d.pocket == 2) {
            // A welt pocket on the chest side that shows past the arm.
            a.roundRect(-13.5, -25.5, 7.5, 1.8, 0.6).polyline({{-12, -25.5}, {-11.4, -28.5}});
        } else if (!roomy && !ownMarks && d.pocket > 0) {
            // Short or draped garments: a line of stitching along the front edge instead.
            a.outline(0.8, Palette::INK, 0.7).polyline({{-1 - 2.5 * d.pocket, top + 12}, {-1 - 2.5 * d.pocket, hem - 2}});
        }
        double l, r;
        // A line across the front, broken where an open front shows the shirt.
        const double gapHalf = open ? openingGap(c) : 0;
        const auto across = [&](double y, double x0, double x1) {
            if (gapHalf == 0 || (wrap != 0 && y > wrap)) return a.polyline({{x0, y}, {x1, y}}), void();
            a.polyline({{x0, y}, {-1 - gapHalf - 0.4, y}}).polyline({{-1 + gapHalf + 0.4, y}, {x1, y}});
        };
        if (!ownMarks && d.seam == 1 && K::span(body, hem - 2.2, l, r)) {
            a.outline(0.8, Palette::INK, 0.7);
            across(hem - 2.2 + hemCurve * 0.5, l + 1.2, r - 1.2);
        }
        if (!ownMarks && d.seam == 2 && K::span(body, -24, l, r)) {  // a yoke seam
            if (gapHalf == 0) a.outline(0.9).polyline({{l + 0.8, -23}, {-4, -25}, {r - 0.8, -23}});
            else a.outline(0.9).polyline({{l + 0.8, -23}, {-1.4 - gapHalf, -24.6}}).polyline({{-0.6 + gapHalf, -24.8}, {r - 0.8, -23}});
        }
        if (lace && K::span(body, hem - 2, l, r)) {
            // A lace edging along the hem: scallops pricked with eyelets,
            // broken where an open front shows the shirt.
            for (double x = l + 1.6; x < r - 1; x += 2.3) {
                if (gapHalf > 0 && std::abs(x + 1) < gapHalf + 1 && (wrap == 0 || hem < wrap)) continue;
                const double y = K::lowestAt(body, x);
                if (y < hem - 6) continue;
                // Hanging below the hem, clear of a trim band along it.
                a.fill(0xFBF6EE).outline(0.7).circle(x, y + 0.6, 1.3);
                a.fill(Palette::INK, 0.5).noOutline().circle(x, y + 0.5, 0.35);
            }
        }
        if (western && K::span(body, -27, l, r)) {
            // A western yoke: pointed on each side of the chest, fringed below.
            const double in = gapHalf == 0 ? -3.5 : -1.4 - gapHalf, inR = gapHalf == 0 ? 1.5 : -0.6 + gapHalf;
            const Point leftTip{(l + in) / 2 + 1, -21.5}, rightTip{(r + inR) / 2 - 1, -21.5};
            a.outline(1.0).polyline({{l + 0.8, -28.5}, leftTip, {in, -27.5}}).polyline({{inR, -27.5}, rightTip, {r - 0.8, -28.5}});
            a.outline(0.8, Palette::INK, 0.75);
            for (const auto& [from, to] : {std::pair{Point{l + 0.8, -28.5}, leftTip}, std::pair{rightTip, Point{r - 0.8, -28.5}}})
                for (int i = 1; i < 5; ++i) {
                    const double t = i / 5.0;
                    const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                    a.polyline({{p.x, p.y + 0.6}, {p.x - 0.2, p.y + 3.2}});
                }
            a.fill(0xF4F1E8).outline(0.8).circle(leftTip.x, leftTip.y - 1.6, 0.9).circle(rightTip.x, rightTip.y - 1.6, 0.9);
        }
        if (d.hem == 2 && hem <= K::HIP_HEM + 0.5 && K::span(body, hem - 1, l, r)) {
            a.outline(1.0).polyline({{l + 1.4, hem}, {l + 1.4, hem - 3}});              // side slits
            a.polyline({{r - 1.4, hem}, {r - 1.4, hem - 3}});
        }
        if (wrap != 0) {
            // The upper front's edge laps over the lower one from the wrap line to the hem.
            const double x = knotX;
            a.noFill().outline(1.1).polyline({{x, wrap}, {x - 0.8, (wrap + hem) / 2}, {x - 1.6, hem - 0.8}});
            if (sash) {
                // The sash round the waist, its knot where the fronts cross and its ends hanging down.
                a.outline(1.0).polyline({{sashL + 0.8, wy - 1.6}, {sashR - 0.8, wy - 1.6}});
                a.polyline({{sashL + 0.8, wy + 1.6}, {sashR - 0.8, wy + 1.6}});
                for (const Outline& o : sashEnds) a.path(o.svgPath());
                a.path(knot.svgPath());
            } else if (!trench) {
                K::buttonRow(a, x - 1.8, wrap + 2, wrap + 2, 1);
            }
        }
        a.noFill().outline(1.1);
        const double neckBottom = top + neckDepth + 0.6;
        switch (c) {
            case Cut::Polo:
                // The placket runs down below the chin, with its buttons.
                a.polyline({{0, neckBottom}, {0, placket}});
                K::buttonRow(a, 1.2, K::CHIN_Y + 1.5, placket - 1.5, 2 + d.neck);
                break;
            case Cut::Henley:
                a.polyline({{0, neckBottom}, {0, neckBottom + 13}});
                K::buttonRow(a, 1.2, neckBottom + 4, neckBottom + 12, 3 + d.neck);
                break;
            case Cut::Button:
                a.polyline({{0.5, neckBottom}, {0.5, hem - 1}});
                K::buttonRow(a, 1.9, neckBottom + 3, hem - 3, 5 + d.neck);
                break;
            case Cut::Tunic: {
                // Buttoned down the bodice; the skirt opens in a split below the waist.
                const double end = waisted ? K::HIP_HEM - 1 : hem - 1;
                a.polyline({{0.5, neckBottom}, {0.5, end}});
                K::buttonRow(a, 1.9, neckBottom + 3, end - 2, 3 + d.neck);
                if (waisted) a.polyline({{0.5, TUNIC_SKIRT_TOP + 3}, {0.5, hem + hemCurve - 0.5}});
                break;
            }
            case Cut::Blouse:
                // Gathers under the bust and a bow at the neckline.
                a.noFill().outline(0.8, Palette::INK, 0.6);
                for (double x = -10; x <= 8; x += 4.5) a.polyline({{x, -16}, {x + 0.6, -13}});
                break;
            case Cut::Jersey:
                a.fill(Palette::WHITE).outline(1.0);
                break;
            case Cut::Hoodie:
            case Cut::Robe:
                if (kind != JacketKind::Plain) JacketMarks::draw(a, kind, front);
                // A zip shows down a zipped-up front; an open one's edges are its own.
                if (!open && c == Cut::Hoodie && st.says("zip")) {
                    a.polyline({{-0.5, neckBottom}, {-0.5, hem - 1}});
                    a.fill(Palette::WHITE).outline(0.9).roundRect(-1.7, -25.5, 2.4, 4, 0.8);
                }
                // The pouch pocket, split by an open front.
                a.noFill().outline(1.1);
                for (const Outline& o : pouch) a.path(o.svgPath());
                // Drawstrings hang from the hood's edges down past the chin.
                a.noFill().outline(1.0);
                a.polyline({{stringL, -38}, {stringL - 0.9, -22.5}}).polyline({{stringR, -38}, {stringR + 0.8, -23.5}});
                a.fill(Palette::WHITE).outline(0.8).roundRect(stringL - 1.7, -23, 1.6, 2.6, 0.7).roundRect(stringR - 0.1, -24, 1.6, 2.6, 0.7);
                break;
            case Cut::Blazer:
            case Cut::Coat:
            case Cut::Cardigan:
            case Cut::Waistcoat: {
                const double ny = top + neckDepth;
                if (kind != JacketKind::Plain) JacketMarks::draw(a, kind, front);
                // Those kinds close with their own fastenings.
                if (kind == JacketKind::Pea || kind == JacketKind::Toggles || kind == JacketKind::Office ||
                    kind == JacketKind::Fitted || kind == JacketKind::Peak || kind == JacketKind::Satin)
                    break;
                if (c == Cut::Waistcoat || closed) a.polyline({{-1, ny}, {-1, hem - 1}});
                if (gilet) {
                    // Zipped to the neck, its pull at the chest, hand pockets slanting in at the hips.
                    a.fill(Palette::WHITE).outline(0.9).roundRect(-2.2, -26, 2.4, 4.2, 0.8);
                    a.noFill().outline(1.0).polyline({{-13, hem - 10}, {-10.5, hem - 4}}).polyline({{7, hem - 4}, {9.5, hem - 10}});
                    break;
                }
                const double bx = c == Cut::Waistcoat || closed ? 0.6 : -4.6;
                K::buttonRow(a, bx, ny + 2, std::max(ny + 2, std::min(hem - 4, 10.0)), (c == Cut::Waistcoat ? 4 : 2) + d.neck);
                if (c == Cut::Waistcoat) {
                    a.noFill().outline(1.0).polyline({{-13, -12}, {-7, -13}}).polyline({{4, -13}, {10, -12}});  // welts
                }
                if (c == Cut::Coat && trench) a.fill(0xE8C65A).outline(0.9).rect(-3.5, wy - 1.6, 4, 3.2);
                break;
            }
            case Cut::Bomber:
            case Cut::Windbreaker:
            case Cut::Jacket:
                if (crossed) {
                    // The upper front's edge runs from the neck down across the chest to
                    // a bow at the side of the waist.
                    const double bx = tieX, by = wy;
                    a.outline(1.3).polyline({{3, neckBottom - 1}, {-1, top + 20}, {bx + 1, by}});
                    a.outline(1.0).path(K::smooth({{bx, by}, {bx - 3.6, by - 2.6}, {bx - 3.4, by + 1.4}}).svgPath());
                    a.path(K::smooth({{bx, by}, {bx + 2.6, by - 2.8}, {bx + 3, by + 1}}).svgPath());
                    a.polyline({{bx - 0.4, by + 0.6}, {bx - 1.6, by + 5}}).polyline({{bx + 0.4, by + 0.6}, {bx + 1.4, by + 4.4}});
                } else if (closed && kind != JacketKind::Biker && kind != JacketKind::Relaxed) {
                    a.polyline({{-0.5, neckBottom}, {-0.5, hem - 1}});
                }
                if (c == Cut::Jacket) JacketMarks::draw(a, kind, front);
                if (c == Cut::Windbreaker && gapHalf == 0) a.noFill().outline(1.0).polyline({{-14, -24}, {-1, -20}, {12, -24}});
                if (c == Cut::Windbreaker && gapHalf > 0)
                    a.noFill().outline(1.0).polyline({{-14, -24}, {-1.4 - gapHalf, -21.2}}).polyline({{-0.6 + gapHalf, -21.1}, {12, -24}});
                if (c == Cut::Bomber) a.noFill().outline(1.0).polyline({{-13, -18}, {-9, -14}}).polyline({{6, -14}, {10, -18}});
                break;
            case Cut::Poncho:
            case Cut::Shawl:
                a.noFill().outline(1.0);
                for (double x = -24; x <= 24; x += 3.2) {
                    const double t = std::clamp((x + 24) / 48, 0.0, 1.0);
                    const double y = hem + (c == Cut::Shawl ? 12 : 4) * std::sin(3.14159 * t);
                    a.polyline({{x, y - 0.5}, {x * 1.03, y + 3.5}});  // fringe
                }
                break;
            case Cut::SweaterVest: {
                // The shirt's placket and collar points in the V, then the
                // vest's edges and its ribbed V and armholes over the shirt.
                const double vy = top + 0.6 + neckDepth;
                a.noFill().outline(1.0).polyline({{0, -30}, {0, vy}});
                for (const auto& [from, to] : sleeveHems) a.polyline({from, to});
                K::buttonRow(a, 1.1, -27, vy - 1.5, 2);
                a.fill(VEST_SHIRT).outline(1.0);
                a.path(K::poly({{-7, -35}, {-0.3, -30.5}, {-3.6, -23.2}, {-7.6, -29}}).svgPath());
                a.path(K::poly({{7, -35}, {7.6, -29}, {3.6, -23.2}, {0.3, -30.5}}).svgPath());
                a.noFill().outline(1.1).path(body.svgPath());
                const double nw = tc.neckHalfWidth, ty = top + 0.6;
                a.outline(0.9).polyline({{-nw - 1.8, ty + 0.4}, {0, vy + 3}, {nw + 1.8, ty + 0.4}});
                a.outline(0.7, Palette::INK, 0.55);
                for (double t = 0.12; t < 1; t += 0.12)
                    for (const double side : {-1.0, 1.0}) {
                        const double x = side * nw * (1 - t), y = ty + neckDepth * t;
                        a.polyline({{x, y + 0.3}, {x + side * 0.9, y + 2.6}});
                    }
                double al, ar;
                for (double y = -33; y <= -26; y += 1.6)
                    if (K::span(body, y, al, ar)) a.polyline({{al + 0.4, y}, {al + 2.4, y}}).polyline({{ar - 2.4, y}, {ar - 0.4, y}});
                if (K::span(body, -26.5, al, ar))
                    a.outline(0.9).polyline({{-tc.strapHalfWidth + 2.2, top + 1}, {al + 2.6, -26.5}})
                        .polyline({{tc.strapHalfWidth - 2.2, top + 1}, {ar - 2.6, -26.5}});
            }
                [[fallthrough]];
            case Cut::Sweater:
                a.noFill().outline(0.8, Palette::INK, 0.5);
                for (double x = -12; x <= 12; x += 3) a.polyline({{x, hem - 3}, {x, hem + 1}});  // ribbing
                break;
            case Cut::Puffer:
                a.polyline({{-0.5, top + 1}, {-0.5, hem - 1}});
                break;
            case Cut::Bolero:
                if (kind != JacketKind::Plain) JacketMarks::draw(a, kind, front);
                break;
            default: break;
        }
    };
    // A title that names a picture the item has no decal for: the picture
    // printed where a decal would sit.
    const std::string print = alternate || row.has(ClothingBodyRow::DECAL) ? std::string() : printOf(st);
    if (!print.empty()) {
        const DecalArt::Placement at = DecalArt::placement(row);
        art.details = [base = std::move(art.details), print, at](ShapeArt& a) {
            base(a);
            DecalMotifs::draw(a, print, false, at.centre.x, at.centre.y, at.size);
        };
    }
    return art;
}

PieceArt neckPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, bool alternate) {
    PieceArt art;
    const Second second = secondOf(row, st, cut);
    const bool contrast = row.tints(2) && (second == Second::Collar || second == Second::Ringer ||
                                           second == Second::Raglan || second == Second::Hood);
    const int slot = contrast ? 2 : (row.tints(3) ? 3 : 1);
    Outline collar;
    if (cut == Cut::Hoodie || cut == Cut::Robe) {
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
    } else if (cut == Cut::Poncho) {
        collar = K::smooth({{-9, 4}, {-8.5, -5}, {0, -6.5}, {8.5, -5}, {9, 4}, {0, 6}});  // a loose cowl
    } else if (cut == Cut::Puffer) {
        collar = K::smooth({{-8, 4}, {-8, -6}, {0, -7}, {8, -6}, {8, 4}, {0, 5}});  // stand-up collar
    } else {
        collar = K::smooth({{-7.5, 3.5}, {-7, -1}, {0, -2}, {7, -1}, {7.5, 3.5}, {0, 5}});  // crew band
    }
    if (alternate) collar = collar.scaled(0.85, 0.8);
    art.fillLayer(slot, slot == 1 ? st.main : st.second, collar);
    art.details = [cut](ShapeArt& a) {
        a.noFill().outline(1.0);
        if (cut == Cut::Hoodie || cut == Cut::Robe) a.polyline({{2, -2}, {9, -4}, {13, -1}});
    };
    return art;
}

// A shawl worn round the shoulders: a soft roll across the back of the neck
// that shows on both shoulders, and cloth that hangs from it in points, not
// panels cut to the body. Worn open, its two ends fall from the shoulders
// and taper to fringed points down the front, one longer than the other,
// with the shirt in view between them and at the sides. Pinned, the ends
// are crossed under a brooch into one deep point down the chest, its
// fringed edges rising to the armpits so the shirt shows below them. The
// arms hang outside it, so the figure's near arm never lies over the cloth.
PieceArt shawlPiece(const ClothingBodyRow& row, const GarmentStyle& st) {
    PieceArt art;
    const bool closed = row.has(ClothingBodyRow::CLOSED_JACKET);
    const int drop = detailsOf(st).hem;  // how far down the points hang
    const Outline roll = K::smooth({{-22, -40}, {-12, -44.5}, {0, -45}, {12, -44}, {21, -40}, {21.5, -33}, {12, -36},
                                    {0, -37}, {-12, -36.5}, {-22.5, -33}}, 1);
    // The fringed edges, each from its outer corner to its point.
    std::vector<std::pair<Point, Point>> edges;
    std::vector<Outline> cloth;
    if (closed) {
        const Point tip{-0.5, -6 + 3.0 * drop};
        cloth.push_back(K::smooth({{-22, -39}, {-10, -42}, {9, -42}, {21, -39}, {22, -31}, {14.5, -23}, tip,
                                   {-15.5, -23}, {-23, -31}}, 1));
        edges = {{{-23, -31}, tip}, {tip, {22, -31}}};
    } else {
        // The far end hangs longer; each tapers from the shoulder to its
        // point, inside the arms, where the chest shows under the chin.
        const Point leftTip{-8.5, -2 + 3.0 * drop}, rightTip{6.5, -7 + 3.0 * drop};
        cloth.push_back(K::smooth({{-21.5, -39}, {-7, -40}, {-3.5, -30}, {-4, leftTip.y - 6}, leftTip, {-15.5, -18},
                                   {-21, -28}}, 1));
        cloth.push_back(K::smooth({{3, -40}, {20.5, -39}, {19, -30}, {11.5, -18}, rightTip, {2.5, rightTip.y - 6},
                                   {2.5, -30}}, 1));
        edges = {{{-15.5, -19}, leftTip}, {leftTip, {-4, leftTip.y - 5}}, {{11.5, -18}, rightTip},
                 {rightTip, {2.5, rightTip.y - 5}}};
    }
    const bool slot2 = row.tints(2);
    art.fillLayer(1, st.main, roll);
    for (const Outline& o : cloth) art.fillLayer(1, st.main, o);
    if (st.pattern == Pattern::Stripes || st.pattern == Pattern::Pinstripes || st.pattern == Pattern::Checks ||
        st.pattern == Pattern::Dots || st.pattern == Pattern::Argyle || st.pattern == Pattern::TieDye) {
        const GarmentStyle style = st;
        for (const Outline& o : cloth)
            art.layers.push_back({slot2 ? 2 : 1, st.second, [o, style, slot2](ShapeArt& a, const Tone& t) {
                                      K::pattern(a, o, style, slot2 ? Tone{t.base, t.base, t.base} : t, 0.8);
                                  }});
    } else if (slot2) {
        // A woven band across the cloth, where the chest shows under the chin.
        for (const Outline& o : cloth) art.solidLayer(2, st.second, K::slice(o, -21.5, -17.5));
    }
    // Borders just inside the fringed edges: the third colour, and the
    // fourth as a narrow stripe inside that. They stop short of the ends
    // of each edge, where the cloth narrows.
    const auto alongEdges = [edges](double in, double width) {
        return [edges, in, width](ShapeArt& a, const Tone& t) {
            a.noFill().outline(width, t.base);
            for (const auto& [from, to] : edges) {
                const Point d = to - from;
                const double len = std::hypot(d.x, d.y);
                const Point n = Point{-d.y, d.x} * (1 / len);
                // The cloth lies above its lower edges.
                const Point inward = n.y < 0 ? n : n * -1;
                const Point a0 = from + d * (2.5 / len) + inward * in, a1 = to - d * (2.5 / len) + inward * in;
                a.polyline({a0, a1});
            }
        };
    };
    const int trim = row.tints(3) ? 3 : (slot2 ? 2 : 1);
    art.layers.push_back({trim, st.accent, alongEdges(1.6, 2.4)});
    if (row.tints(4)) art.layers.push_back({4, st.accent, alongEdges(4.0, 1.2)});
    art.details = [edges, closed, cloth](ShapeArt& a) {
        // Fringes hanging from the pointed edges.
        a.noFill().outline(1.1);
        for (const auto& [from, to] : edges)
            for (int i = 0; i <= 6; ++i) {
                const Point p = from + (to - from) * (i / 6.0) + Point{0, 0.6};
                a.polyline({p, {p.x, p.y + 5.5}});
            }
        // Soft folds running down towards the points.
        a.outline(0.8, Palette::INK, 0.55);
        if (closed) {
            a.polyline({{-13, -32}, {-4, -18}}).polyline({{12, -32}, {3, -18}});
            a.fill(0xE8C65A).outline(0.9).circle(-0.5, -27.5, 2.6);  // the brooch that pins it
            a.noFill().outline(0.7).circle(-0.5, -27.5, 1.2);
        } else {
            a.polyline({{-16, -34}, {-9, cloth[0].maxY() - 7}}).polyline({{14, -34}, {8, cloth[1].maxY() - 7}});
        }
    };
    return art;
}

// A cape hangs from the shoulders and falls open down the front: its two
// sides flare out past the figure, the shirt shows between its edges and
// the arms come out in front of it, as they do from a cape.
PieceArt capePiece(const ClothingBodyRow& row, const GarmentStyle& st) {
    PieceArt art;
    const double hem = 12 + 3.0 * detailsOf(st).hem;
    const Outline left = K::smooth({{-20, -42}, {-8, -43}, {-11, -30}, {-14, hem - 2}, {-24, hem + 1}, {-31, hem - 1},
                                    {-26, -20}}, 1.2);
    const Outline right = K::smooth({{6, -43}, {18, -42}, {25, -20}, {29, hem - 1}, {22, hem + 1}, {12, hem - 2},
                                     {9, -30}}, 1.2);
    const bool slot2 = row.tints(2);
    for (const Outline& o : {left, right}) art.fillLayer(1, st.main, o);
    if (st.pattern == Pattern::TieDye) {
        const GarmentStyle style = st;
        for (const Outline& o : {left, right})
            art.layers.push_back({1, st.main, [o, style](ShapeArt& a, const Tone& t) { K::pattern(a, o, style, t, 0.9); }});
    }
    if (slot2) {
        // The lining along the open edges, and a deep band round the hem.
        art.solidLayer(2, st.second, K::sliceX(left, -16, -10));
        art.solidLayer(2, st.second, K::sliceX(right, 8, 14));
        for (const Outline& o : {left, right}) art.solidLayer(2, st.second, K::slice(o, hem - 9, hem + 3));
    }
    if (row.tints(3))
        for (const Outline& o : {left, right}) art.solidLayer(3, st.accent, K::slice(o, hem - 12, hem - 9.6));
    const bool closed = row.has(ClothingBodyRow::CLOSED_JACKET);
    art.details = [closed](ShapeArt& a) {
        // Folds down the sides, and the clasp that holds it at the throat.
        a.noFill().outline(0.8, Palette::INK, 0.55).polyline({{-20, -30}, {-24, 6}}).polyline({{18, -30}, {22, 6}});
        if (closed) {
            a.noFill().outline(1.0).polyline({{-10, -31}, {-0.5, -28}, {8, -31}});
            a.fill(0xE8C65A).outline(0.9).circle(-0.5, -28, 2.2);
        }
    };
    return art;
}

// A poncho's drape over an upper arm: the cloth falls from the shoulder
// past the arm on both sides and ends in a fringed edge at the elbow, so
// the forearm comes out from under it. It widens downwards like the
// poncho's sides, and carries the poncho's bands where they cross the arm.
PieceArt ponchoDrape(const ClothingBodyRow& row, const GarmentStyle& st) {
    PieceArt art;
    const Outline drape = K::smooth({{-7.5, -10}, {0, -12}, {8, -10}, {11.5, -2}, {15, 10}, {17, 21}, {8, 21.5},
                                     {0, 19.5}, {-8, 20.5}, {-11.5, 19}, {-10.5, 8}, {-9.5, -3}}, 1.2);
    const bool slot2 = row.tints(2);
    const bool block = st.pattern == Pattern::Block && slot2;
    art.fillLayer(block ? 2 : 1, block ? st.second : st.main, drape);
    if (slot2 && !block) {
        // The body's bands at -30 and -20 cross a hanging arm about here.
        for (const Outline& o : wovenBands(drape, st, 4.5, 14.5)) art.solidLayer(2, st.second, o);
    }
    if (row.tints(3)) art.solidLayer(3, st.accent, K::slice(drape, 17.5, 22));
    art.details = [](ShapeArt& a) {
        // A fold where the drape leaves the body, and the fringe.
        a.noFill().outline(0.9, Palette::INK, 0.6).polyline({{-2, -6}, {-3.5, 6}, {-3, 16}});
        a.noFill().outline(1.0);
        for (double x = -10; x <= 15; x += 3.1) {
            const double y = 19.5 + 1.0 * std::cos(x * 0.45);
            a.polyline({{x, y}, {x + 0.3 * (x / 12), y + 3.4}});
        }
    };
    return art;
}

// Sleeves a jacket's make pushes up to the elbow.
bool pushedUp(const GarmentStyle& st, Cut cut) {
    const JacketKind kind = jacketKindOf(st, cut);
    return kind == JacketKind::Relaxed || kind == JacketKind::Rolled;
}

PieceArt armPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut, const std::string& suffix) {
    const bool jacket = isJacket(cut);
    const double off = jacket ? 2.4 : 1.2;
    const bool upper = suffix.find("upperarm") != std::string::npos;
    const bool alternate = suffix.find("alternate") != std::string::npos;
    const Second second = secondOf(row, st, cut);
    if (upper && cut == Cut::Poncho) return ponchoDrape(row, st);
    PieceArt art;
    Outline sl;
    if (upper) {
        const bool longSleeve = row.has(ClothingBodyRow::FOREARM);
        double to = longSleeve ? 22 : 8.5 + 2 * detailsOf(st).sleeve;
        if (alternate) to = std::min(to, 8.0);
        sl = K::sleeve(BodyTemplate::bicep(), alternate ? off - 0.5 : off, -8, to, longSleeve ? 0 : 0.12);
    } else {
        double to = 15.5, flare = 0;
        if (row.has(ClothingBodyRow::HOCKEY_SLEEVES)) flare = 0.35;
        if (row.has(ClothingBodyRow::FLARED_SLEEVES)) flare = 0.8;
        if (row.has(ClothingBodyRow::ROLLED_SLEEVES) || pushedUp(st, cut)) to = 8;
        if (cut == Cut::Poncho || cut == Cut::Robe) flare = 0.6;
        // Boleros show little of their fronts, so those of no named make
        // differ in their sleeves: full, three-quarter, or a flounce at the elbow.
        if (cut == Cut::Bolero && jacketKindOf(st, cut) == JacketKind::Plain) {
            if (detailsOf(st).sleeve == 1) to = 10.5;
            if (detailsOf(st).sleeve == 2) to = 5, flare = std::max(flare, 0.45);
        }
        sl = K::sleeve(BodyTemplate::forearm(), off, -6, to, flare);
    }
    const bool wholeSleeve = row.tints(2) && (second == Second::Raglan || second == Second::Block);
    if (second == Second::Block && fixedBlock(row, st)) art.fillLayer(2, blockTone(st), sl);
    else art.fillLayer(wholeSleeve ? 2 : 1, wholeSleeve ? st.second : st.main, sl);
    const bool slot2 = row.tints(2);
    if (second == Second::Pattern) {
        const GarmentStyle style = st;
        art.layers.push_back({slot2 ? 2 : 1, st.second, [sl, style, slot2](ShapeArt& a, const Tone& t) {
                                  K::pattern(a, sl, style, slot2 ? Tone{t.base, t.base, t.base} : t, 0.8 * patternScale(style));
                              }});
    }
    const double bottom = sl.maxY();
    const bool rolled = !upper && (row.has(ClothingBodyRow::ROLLED_SLEEVES) || pushedUp(st, cut));
    const JacketKind kind = jacketKindOf(st, cut);
    const bool ribbed = !upper && kind == JacketKind::Ribbed;
    const bool hockey = !upper && row.has(ClothingBodyRow::HOCKEY_SLEEVES);
    // The sleeve's end: the cuff or hem band. A ringer's band is the second
    // colour; otherwise it takes the trim colour.
    const bool endsHere = !(upper && row.has(ClothingBodyRow::FOREARM));
    if (endsHere) {
        const bool ringer = slot2 && (second == Second::Ringer || second == Second::Collar);
        const int slot = ringer ? 2 : (row.tints(3) ? 3 : 0);
        const double depth = rolled ? 3.5 : (hockey || ribbed ? 4.5 : (ringer ? 3.6 : 2.6));
        const Outline band = K::slice(sl, bottom - depth, bottom + 1);
        if (slot > 0) art.solidLayer(slot, st.accent, band);
        else if (rolled || hockey || ribbed || jacket)
            art.layers.push_back({wholeSleeve ? 2 : 1, st.main, [band](ShapeArt& a, const Tone& t) {
                                      a.noOutline().fill(t.shade).path(band.svgPath());
                                  }});
        double l = 0, r = 0;
        if (kind == JacketKind::Neon && K::span(sl, bottom - 3, l, r)) {
            // The front's glowing piping, round the cuff too.
            const std::vector<std::vector<Point>> cuff{{{l + 0.5, bottom - 3}, {r - 0.5, bottom - 3}}};
            art.layers.push_back({2, JacketMarks::NEON, [cuff](ShapeArt& a, const Tone& t) { JacketMarks::glow(a, t, cuff); }});
        }
        if (hockey && row.tints(3)) {
            // Hockey stripes: a second band above the cuff.
            art.solidLayer(3, st.accent, K::slice(sl, bottom - 9, bottom - 7));
        }
    }
    const int cuffLines = upper ? 1 : 1 + detailsOf(st).sleeve % 2 + (rolled ? 1 : 0);
    const bool lace = st.says("lace");
    art.details = [bottom, sl, cuffLines, endsHere, lace, ribbed, upper, kind](ShapeArt& a) {
        double l, r;
        if (upper && kind == JacketKind::Patch) {
            // A round badge stitched on the sleeve.
            a.fill(0xF2B53A).outline(1.0).circle(0.5, 2, 3.4);
            a.fill(0x4E8A4A).noOutline().path(K::poly({{0.5, -0.3}, {2.6, 3.4}, {-1.6, 3.4}}).svgPath());
        }
        if (upper && kind == JacketKind::Studs) {
            a.fill(0xD8DDE3).outline(0.7);
            for (double y = 1; y < 16; y += 3) a.circle(-3.2, y, 1.0).circle(3.2, y, 1.0);
        }
        if (!endsHere) return;
        if (kind == JacketKind::Sherpa && K::span(sl, bottom - 1.2, l, r)) {
            std::vector<Point> tufts;
            for (double x = l + 0.6; x < r; x += 2) tufts.push_back({x, bottom - 0.6});
            JacketMarks::fleece(a, tufts, 2.5);
            return;
        }
        if (kind == JacketKind::Piping && K::span(sl, bottom - 2.4, l, r)) {
            a.noFill().outline(2.6).polyline({{l + 0.6, bottom - 2.4}, {r - 0.6, bottom - 2.4}});
            a.outline(1.4, 0xF4F1EA).polyline({{l + 0.6, bottom - 2.4}, {r - 0.6, bottom - 2.4}});
        }
        if (ribbed && K::span(sl, bottom - 2.2, l, r)) {
            a.noFill().outline(0.8, Palette::INK, 0.55);
            for (double x = l + 1.2; x < r - 0.8; x += 1.6) a.polyline({{x, bottom - 4.2}, {x, bottom - 0.4}});
        }
        a.noFill().outline(1.0);
        for (int i = 0; i < cuffLines; ++i) {
            const double y = bottom - 2.6 - 2.4 * i;
            if (K::span(sl, y, l, r)) a.polyline({{l + 0.8, y}, {r - 0.8, y}});
        }
        if (lace && K::span(sl, bottom - 1.2, l, r)) {
            // A lace edging: scallops along the sleeve's end, pricked with eyelets.
            const double y = bottom - 0.6;
            const int n = std::max(3, static_cast<int>((r - l) / 2.2));
            const double w = (r - l) / n;
            a.fill(0xFBF6EE).outline(0.7);
            for (int i = 0; i < n; ++i) a.circle(l + w * (i + 0.5), y, w * 0.62);
            a.fill(0xFBF6EE).noOutline().rect(l + 0.4, y - 1.9, r - l - 0.8, 1.9);
            a.noFill().outline(0.7).polyline({{l + 0.4, y - 1.9}, {r - 0.4, y - 1.9}});
            a.fill(Palette::INK, 0.55).noOutline();
            for (int i = 0; i < n; ++i) a.circle(l + w * (i + 0.5), y - 0.4, 0.35);
        }
    };
    return art;
}

PieceArt cuffPiece(const ClothingBodyRow& row, const GarmentStyle& st, Cut cut) {
    PieceArt art;
    const double w = isJacket(cut) ? 6.2 : 5.4;
    const Outline band = K::smooth({{-w, -2.5}, {0, -3}, {w, -2.5}, {w, 2}, {0, 2.6}, {-w, 2}});
    art.fillLayer(row.tints(3) ? 3 : 1, st.main, band);
    art.details = [w](ShapeArt& a) { a.fill(Palette::WHITE).outline(0.9).circle(-w + 2, 0, 0.8); };
    return art;
}

}  // namespace

bool TopArt::frontSpan(const ClothingBodyRow& row, double y, double& left, double& right) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Cut cut = cutOf(row, st);
    const Outline body = K::torso(row.gender, torsoOf(row, st, cut, false).cut);
    if (!openFront(row, st, cut)) return K::span(body, y, left, right);
    const std::vector<Outline> parts = frontParts(row, st, cut, body);
    const double wrap = wrapLine(row, st, cut);
    return K::span(wrap != 0 && y > wrap ? parts.back() : parts.front(), y, left, right);
}

void TopArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const GarmentStyle st = GarmentStyle::of(row);
    const Cut cut = cutOf(row, st);
    const std::string& sx = row.suffix;
    GarmentKit::emit(s, row, st, 1, [&](int) {
        if (sx == "_body" && cut == Cut::Shawl) return shawlPiece(row, st);
        if (sx == "_body" && cut == Cut::Poncho && st.says("cape") && !row.has(ClothingBodyRow::BICEP))
            return capePiece(row, st);
        if (sx == "_body") return bodyPiece(row, st, cut, false);
        if (sx == "_body_alternate") return bodyPiece(row, st, cut, true);
        // The body shows the colours that collar, sleeves and cuffs have no part for.
        PieceArt art = sx == "_neck"             ? neckPiece(row, st, cut, false)
                       : sx == "_neck_alternate" ? neckPiece(row, st, cut, true)
                       : sx == "_cuff"           ? cuffPiece(row, st, cut)
                                                 : armPiece(row, st, cut, sx);
        art.elsewhere = {2, 3, 4};
        return art;
    });
}

}  // namespace art::symbols::clothing_body
