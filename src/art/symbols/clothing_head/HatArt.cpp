/*
 * Sorts a hat row into one look and draws the piece the row asks for in that look. The look is
 * worked out afresh from the row's flags, art name and title on each call, so rows that agree on
 * these get the same look without storing it. The drawing entry point splits off neck and back
 * pieces first, then sends the main piece to the drawer for its look. Sibling numbering is a
 * separate pass over the whole row list, and it relies on the same classification.
 */
#include "art/symbols/clothing_head/HatArt.h"

#include <map>

#include "art/Palette.h"
#include "art/symbols/clothing_head/HatKit.h"

namespace art::symbols::clothing_head {

namespace {

using K = HeadKit;
using Look = HatArt::Look;

// The words of the art name without its "tintclothes_" prefix.
std::string artWords(const HeadwearRow& row) {
    // The prefix is tested before lower-casing, so it is stripped when spelled exactly so and at
    // the very start. The 12 is the prefix's length and must change with it: "tintclothes_cap_red"
    // becomes "cap_red".
    std::string b = row.base;
    if (b.rfind("tintclothes_", 0) == 0) b = b.substr(12);
    return K::lower(b);
}

}  // namespace

// Works from the strongest evidence to the weakest: option flags, then the art name's family, then
// title words, then a hash. Within a family the title can refine the look but not leave the
// family, so the order of these tests decides the result when a row fits several.
HatArt::Look HatArt::lookOf(const HeadwearRow& row) {
    const std::string w = artWords(row);
    const std::string t = K::lower(row.title);
    const auto inArt = [&](std::initializer_list<std::string_view> words) { return K::has(w, words); };
    const auto inTitle = [&](std::initializer_list<std::string_view> words) { return K::has(t, words); };
    // The first matching title word wins, so narrower phrases must stand before broader ones:
    // "bike helmet" and "hard hat" are tried before "helmet". The fallback comes back when no word
    // matches, which lets callers tell a hit from a miss.
    const auto byTitle = [&](Look fallback) -> Look {
        if (inTitle({"sombrero"})) return Look::Sombrero;
        if (inTitle({"cowboy"})) return Look::Cowboy;
        if (inTitle({"fedora", "panama"})) return Look::Fedora;
        if (inTitle({"boater"})) return Look::Boater;
        if (inTitle({"bucket"})) return Look::Bucket;
        if (inTitle({"sun hat"})) return Look::SunHat;
        if (inTitle({"topper"})) return Look::TopHat;
        if (inTitle({"beret"})) return Look::Beret;
        if (inTitle({"visor"})) return Look::Visor;
        if (inTitle({"snapback"})) return Look::Snapback;
        if (inTitle({"beanie", "toque", "knit"})) return Look::Beanie;
        if (inTitle({"hard hat"})) return Look::HardHat;
        if (inTitle({"bike helmet"})) return Look::BikeHelmet;
        if (inTitle({"helmet"})) return Look::Helmet;
        if (inTitle({"turban"})) return Look::Turban;
        if (inTitle({"bandana"})) return Look::Bandana;
        if (inTitle({"head wrap"})) return Look::HeadWrap;
        if (inTitle({"sweatband"})) return Look::Sweatband;
        if (inTitle({"headband"})) return Look::Headband;
        if (inTitle({"barrette"})) return Look::Barrette;
        if (inTitle({"bow"})) return Look::Bow;
        if (inTitle({"clip"})) return Look::HairClip;
        if (inTitle({"tiara"})) return Look::Tiara;
        if (inTitle({"halo"})) return Look::Halo;
        if (inTitle({"party hat"})) return Look::PartyHat;
        if (inTitle({"crown"})) return Look::Crown;
        if (inTitle({"cap"})) return Look::Cap;
        return fallback;
    };
    // Flags outrank words because they settle what the piece must cover. A row with both full-mask
    // flags becomes a face mask, since that test comes before the hood's.
    if (row.cowl) return Look::Cowl;
    if (row.fullMaskAllowGlasses) return Look::FaceMask;
    if (row.fullMask) return Look::Hood;
    if (row.partialMask) return Look::PartialHood;
    if (inArt({"sombrero"})) return Look::Sombrero;
    if (inArt({"beanie"})) return Look::Beanie;
    // The title can turn a cap into a snapback and nothing else; a cap whose title says "cowboy"
    // is still a cap.
    if (inArt({"cap_"})) return byTitle(Look::Cap) == Look::Snapback ? Look::Snapback : Look::Cap;
    if (inArt({"helmet"})) {
        const Look l = byTitle(Look::Helmet);
        if (l == Look::HardHat || l == Look::BikeHelmet) return l;
        // A woven helmet is a safari explorer's.
        return inArt({"woven"}) ? Look::Pith : Look::Helmet;
    }
    if (inArt({"brimhat"})) {
        // Title looks without a plain brim are rejected here: a brimhat titled "beret" falls to
        // the default and is drawn as a fedora.
        const Look l = byTitle(Look::Fedora);
        switch (l) {
        case Look::Cowboy: case Look::Fedora: case Look::Boater: case Look::Bucket: case Look::SunHat: return l;
        default: return Look::Fedora;
        }
    }
    if (inArt({"headband"})) return byTitle(Look::Headband) == Look::Sweatband ? Look::Sweatband : Look::Headband;
    if (inArt({"bow_"})) {
        const Look l = byTitle(Look::Bow);
        return l == Look::Barrette || l == Look::HairClip ? l : Look::Bow;
    }
    if (inArt({"headwrap"})) {
        const Look l = byTitle(Look::HeadWrap);
        return l == Look::Turban || l == Look::Bandana ? l : Look::HeadWrap;
    }
    if (inArt({"crown"})) {
        const Look l = byTitle(Look::Crown);
        return l == Look::Tiara || l == Look::Halo || l == Look::PartyHat ? l : Look::Crown;
    }
    // Bowler works as the "no match" marker, because no title word maps to it. If a bowler word
    // were added to the list above, its hats would fall through to the mood words below.
    const Look l = byTitle(Look::Bowler);
    if (l != Look::Bowler) return l;
    // Plain "hats": the title's mood picks the shape.
    if (inTitle({"explorer"})) return Look::Pith;
    if (inTitle({"parade"})) return Look::Shako;
    if (inTitle({"floral", "sweetheart", "midsummer"})) return Look::SunHat;
    if (inTitle({"jazz", "classic"})) return Look::Fedora;
    if (inTitle({"firework", "athletic"})) return Look::Cap;
    if (inTitle({"lightweight"})) return Look::Bucket;
    // Hashing the art name instead of drawing at random keeps the choice the same for rows that
    // share a base, so a hat's pieces agree.
    return K::unit(K::hash(row.base), 17) < 0.5 ? Look::Bowler : Look::Boater;
}

// Returns the anchor and writes the size through the pointer, which is dereferenced
// unconditionally and so must not be null. The size starts at 9 and narrow pieces lower it, down
// to 5 for bows and clips.
Point HatArt::decalAnchor(Look look, double* size) {
    *size = 9;
    switch (look) {
    case Look::Fedora: case Look::Cowboy: case Look::Boater: case Look::SunHat: case Look::Bucket: case Look::Bowler:
    case Look::Pith: return {-26, -54};
    case Look::Sombrero: *size = 8; return {-16, -62};
    case Look::TopHat: return {-20, -66};
    case Look::Headband: case Look::Sweatband: case Look::Visor: *size = 6; return {-32, -42};
    case Look::Bow: case Look::HairClip: case Look::Barrette: *size = 5; return K::around(300, 8);
    case Look::Crown: case Look::Tiara: case Look::Halo: case Look::PartyHat: return {-14, -64};
    default: return {-24, -50};
    }
}

void HatArt::numberSiblings(std::vector<HeadwearRow>& rows) {
    std::map<Look, int> counts;
    std::map<std::string, int> numbers;  // art base name -> its number among its look's hats
    // The first pass numbers main pieces alone, one number per art name, counting from 0 within a
    // look. Two caps and then a fedora get 0, 1 and 0. Reordering the rows changes the numbers.
    for (const HeadwearRow& row : rows)
        if (row.kind == HeadwearRow::Kind::Hat && row.piece.empty() && !numbers.count(row.base))
            numbers[row.base] = counts[lookOf(row)]++;
    // The second pass copies the number to the back and neck pieces too, wherever they stand in
    // the list. A base without a main piece has no number, and its rows keep the sibling they had.
    for (HeadwearRow& row : rows)
        if (row.kind == HeadwearRow::Kind::Hat && numbers.count(row.base)) row.sibling = numbers[row.base];
}

void HatArt::draw(const HeadwearRow& row, SymbolBuilder& s) {
    using namespace hats;
    const Look look = lookOf(row);
    Hat hat(row, s);
    // Trim for a tinted slot the cut itself has no region for: a stitched
    // line near the piece's middle.
    const auto trim = [&](ShapeArt& a, const Tone& t, int slot) {
        // The slot number shifts the line so that trims for different slots lie side by side: on
        // the main piece slot 1 starts at y -44 and slot 2 at y -47.
        Points line = row.piece == "_neck"   ? Points{{-6, -12.0 + 3 * slot}, {6, -12.0 + 3 * slot}}
                      : row.piece == "_back" ? Points{{14, -34.0 + 4 * slot}, {21, -32.0 + 4 * slot}}
                                             : Points{{-34, -41.0 - 3 * slot}, {-20, -43.0 - 3 * slot}};
        ribbon(a, t, line, 1.6);
    };
    // Neck and back pieces must return before the hair and the look switch, which are meant for
    // the main piece. Each path still ends in finish, so the trim is offered to them as well.
    if (row.piece == "_neck") {
        drawNeck(hat);
        return hat.paint.finish(1, trim);
    }
    if (row.piece == "_back") {
        drawBack(hat, look);
        return hat.paint.finish(1, trim);
    }
    if (row.includesHair && look != Look::PartialHood) {
        // The hat shows hair of its own (the wearer's own is hidden under it).
        s.shape("haircolor").fill(Palette::TINT_BASE).outline(LINE)
            .path(K::smooth({{-48, -40}, {-40, -48}, {8, -50}, {20, -40}, {20, -20}, {12, -26}, {6, -38}, {-20, -42}, {-44, -34}}));
    }
    // The default takes the brimmed looks, from fedora to pith helmet. A look added to the enum
    // without a case here would also be drawn with a brim.
    switch (look) {
    case Look::Cap: case Look::Snapback: drawCap(hat, look); break;
    case Look::Visor: drawVisor(hat); break;
    case Look::Beanie: drawBeanie(hat); break;
    case Look::HardHat: case Look::BikeHelmet: case Look::Helmet: drawHelmet(hat, look); break;
    case Look::Shako: drawShako(hat); break;
    case Look::Beret: drawBeret(hat); break;
    case Look::Headband: case Look::Sweatband: drawHeadband(hat, look); break;
    case Look::Bow: case Look::HairClip: case Look::Barrette: drawClip(hat, look); break;
    case Look::Turban: case Look::Bandana: case Look::HeadWrap: drawWrap(hat, look); break;
    case Look::Crown: case Look::Tiara: case Look::Halo: case Look::PartyHat: drawCrown(hat, look); break;
    case Look::Hood: drawHood(hat, false); break;
    case Look::PartialHood: drawHood(hat, true); break;
    case Look::Cowl: drawCowl(hat); break;
    case Look::FaceMask: drawFaceMask(hat); break;
    default: drawBrimmed(hat, look); break;
    }
    hat.paint.finish(1, trim);
}

}  // namespace art::symbols::clothing_head
