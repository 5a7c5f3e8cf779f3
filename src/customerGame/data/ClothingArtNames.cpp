/*
 * Works out the names of the art symbols a clothing item can need from its type, option flags,
 * gender, tint and decals. The suffix list for a type is joined to one or two base names to give
 * the part pieces, and decals are expanded in a similar way by gender and body part. The symbol
 * functions keep just the full names of those pieces, and the catalogue functions merge them over
 * many items into sorted lists without repeats. Nothing here looks art up, so a listed name is no
 * proof that the art exists.
 */
#include "customerGame/data/ClothingArtNames.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "customerGame/data/ClothingData.h"

namespace customerGame::data {

namespace {

using C = ClothingItem;

// The two hair rows whose pairing switches both to their alternate front art.
bool isAlternateHairPair(const std::string& tag) {
    return tag == "hair_tamsel" || tag == "hairparts_b_tamsel";
}

}  // namespace

// Walks one branch per item type, adding a suffix for each flag that calls for a piece. An empty
// suffix stands for the bare base name. A type with no branch gives an empty list, and so no part
// symbols at all.
std::vector<std::string> ClothingArtNames::pieceSuffixes(const ClothingItem& item) {
    const auto has = [&item](std::uint32_t flags) { return item.hasOption(flags); };
    std::vector<std::string> s;
    const std::string& t = item.type;
    if (t == C::TYPE_HAIR || t == C::TYPE_BANGS) {
        s.push_back("_fg");
        if (has(C::OPTIONS_HAS_BACK_HAIR)) s.push_back("_bg");
        // The test reads the item's own tag, even when partPieces builds the names on tintSKU.
        if (isAlternateHairPair(item.tag)) s.push_back("_alt_fg");
    } else if (t == C::TYPE_FACIALHAIR) {
        if (has(C::OPTIONS_HAS_BASE_FACIALHAIR)) s.push_back("_base");
        if (has(C::OPTIONS_HAS_MOUTH_FACIALHAIR)) s.push_back("_mouth");
    } else if (t == C::TYPE_SHIRT || t == C::TYPE_JACKET) {
        const bool shirt = t == C::TYPE_SHIRT;
        s.push_back("_body");
        if (shirt && has(C::OPTIONS_HAS_ALTERNATEBODY)) s.push_back("_body_alternate");
        // The alternate collar is nested here, so its flag has no effect on a shirt without a neck
        // piece; the back and alternate arm pieces below depend on their front piece in the same
        // way.
        if (has(C::OPTIONS_HAS_NECK)) {
            s.push_back("_neck");
            if (shirt && has(C::OPTIONS_HAS_ALTERNATECOLLAR)) s.push_back("_neck_alternate");
        }
        if (has(C::OPTIONS_HAS_BICEP)) {
            s.push_back("_upperarm");
            if (has(C::OPTIONS_HAS_BACK_BICEP)) s.push_back("_upperarm_back");
            if (shirt && has(C::OPTIONS_HAS_ALTERNATEUPPERARM)) s.push_back("_upperarm_alternate");
        }
        if (has(C::OPTIONS_HAS_FOREARM)) {
            s.push_back("_forearm");
            if (has(C::OPTIONS_HAS_BACK_FOREARM)) s.push_back("_forearm_back");
        }
        if (has(C::OPTIONS_HAS_CUFF)) s.push_back("_cuff");
    } else if (t == C::TYPE_PANTS) {
        s.push_back("");
        if (has(C::OPTIONS_HAS_ALTERNATEBODY)) s.push_back("_alternate");
    } else if (t == C::TYPE_ACC_BODY) {
        if (has(C::OPTIONS_HAS_FRONTBODY)) {
            s.push_back("_front");
            // Needs both flags as well as the front piece; either flag alone adds nothing.
            if (has(C::OPTIONS_HAS_ALTERNATEBODY) && has(C::OPTIONS_ACC_BEHINDJACKET)) s.push_back("_front_alternate");
        }
        if (has(C::OPTIONS_HAS_BACKBODY)) s.push_back("_back");
        if (has(C::OPTIONS_HAS_NECK)) {
            s.push_back("_neck");
            if (has(C::OPTIONS_ACC_NECKHASBEHIND)) s.push_back("_neck_behind");
        }
        if (has(C::OPTIONS_ACC_HAS_EXTRATOP)) s.push_back("_top");
    } else if (t == C::TYPE_ACC_BELT) {
        // any belt may sit on a high skirt or on mid-waisted pants
        s.insert(s.end(), {"", "_high", "_mid"});
    } else if (t == C::TYPE_ACC_ARMS) {
        // A one-armed item gets no back-arm suffix and no second hand, whatever its other flags
        // say.
        const bool bothArms = !has(C::OPTIONS_ONLYONEARM);
        // An elbow pad with a bicep piece counts as a long set even without SHIRT_LONG. It then
        // gets the three forearm variants from the first branch below and "_upperarm" from the
        // later longSet step.
        const bool longSet = has(C::SHIRT_LONG) || (has(C::OPTIONS_IS_ELBOWPAD) && has(C::OPTIONS_HAS_BICEP));
        if (has(C::OPTIONS_IS_ELBOWPAD)) {
            s.insert(s.end(), {"_forearm", "_forearm_flared", "_forearm_rolled"});
            if (bothArms && has(C::OPTIONS_HAS_BACK_FOREARM)) s.push_back("_forearm_back");
        } else if (longSet) {
            s.push_back("_forearm");
            if (bothArms && has(C::OPTIONS_HAS_BACK_FOREARM)) s.push_back("_forearm_back");
        } else {
            s.push_back("");
            // The alternate glove takes precedence: an item with both this flag and a back forearm
            // lists "" and "_alternate", but not "_back".
            if (has(C::OPTIONS_HAS_ALTERNATEGLOVE)) s.push_back("_alternate");
            else if (bothArms && has(C::OPTIONS_HAS_BACK_FOREARM)) s.push_back("_back");
        }
        if (longSet) {
            s.push_back("_upperarm");
            if (bothArms && has(C::OPTIONS_HAS_BACK_BICEP)) s.push_back("_upperarm_back");
        }
        // A tattoo that is also a long set can list "_upperarm" or "_forearm" twice. partSymbols
        // keeps such repeats; the sets in the catalogue functions drop them.
        if (has(C::OPTIONS_IS_TATTOO)) {
            // the tattoo thumbnail shows the arm pieces it has, long set or not
            if (has(C::OPTIONS_HAS_BICEP)) s.push_back("_upperarm");
            if (has(C::OPTIONS_HAS_FOREARM)) s.push_back("_forearm");
        }
        if (has(C::OPTIONS_HAS_CUFF)) s.push_back("_cuff");
        if (has(C::OPTIONS_HAS_HAND)) {
            s.push_back("_hand");
            if (bothArms) s.push_back("_hand2");
        }
    } else if (t == C::TYPE_ACC_FACE) {
        s.push_back("");
        if (!has(C::OPTIONS_GLASSES_IS_MAKEUP)) s.push_back("_back");
    } else if (t == C::TYPE_HAT) {
        s.push_back("");
        if (has(C::OPTIONS_HAT_INCLUDESBACK)) s.push_back("_back");
        const bool mask = has(C::OPTIONS_HAT_COWL) || has(C::OPTIONS_HAT_FULLMASK) ||
                          has(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);
        // The neck flag counts only together with one of the three mask flags; on other hats it is
        // ignored.
        if (mask && has(C::OPTIONS_HAS_NECK)) s.push_back("_neck");
    } else if (t == C::TYPE_SHOES) {
        s.push_back("");
    }
    return s;
}

std::vector<ClothingArtNames::PartPiece> ClothingArtNames::partPieces(const ClothingItem& item) {
    // The dereference relies on isTinting() being true only when tintSKU holds a value.
    const std::string base = item.isTinting() ? *item.tintSKU : item.tag;
    std::vector<std::pair<std::string, char>> bases;
    // A gender-swap item doubles its pieces: base "x" with the suffix "_body" gives
    // "worker_x_M_body" and "worker_x_F_body". Other items keep the plain base and gender 0.
    if (item.gender == C::GENDER_SWAP) bases = {{base + "_M", 'M'}, {base + "_F", 'F'}};
    else bases = {{base, 0}};
    std::vector<PartPiece> out;
    for (const auto& [b, gender] : bases)
        for (const std::string& suffix : pieceSuffixes(item)) out.push_back({"worker_" + b + suffix, b, suffix, gender});
    return out;
}

std::vector<std::string> ClothingArtNames::partSymbols(const ClothingItem& item) {
    std::vector<std::string> out;
    // The temporary vector lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (PartPiece& piece : partPieces(item)) out.push_back(std::move(piece.symbol));
    return out;
}

std::vector<ClothingArtNames::DecalPiece> ClothingArtNames::decalPieces(const ClothingItem& item) {
    std::vector<std::string> decals;
    // An empty tint decal is skipped, since it would otherwise yield names made of the gender and
    // part alone.
    if (item.tintDecal && !item.tintDecal->empty()) decals.push_back(*item.tintDecal);
    if (item.decalSwap)
        for (const auto& entry : *item.decalSwap) decals.push_back(entry.decal);

    std::vector<DecalPiece> out;
    // Returns before the expansion below, so each hat decal gives exactly one piece, whose symbol
    // is the decal name itself.
    if (item.type == C::TYPE_HAT) {  // a hat's decal has no gender or part variant
        for (const std::string& decal : decals) out.push_back({decal, decal, 0, ""});
        return out;
    }
    // Every non-hat decal has a body part. A belt adds two waist heights, and a shirt with biceps
    // and an alternate upper arm also reaches three parts, so either gives 3 parts x 2 genders = 6
    // names per decal.
    std::vector<std::string> parts = {"body"};
    if (item.type == C::TYPE_ACC_BELT) parts.insert(parts.end(), {"body_high", "body_mid"});
    if ((item.type == C::TYPE_SHIRT || item.type == C::TYPE_JACKET) && item.hasOption(C::OPTIONS_HAS_BICEP)) {
        parts.push_back("upperarm");
        if (item.type == C::TYPE_SHIRT && item.hasOption(C::OPTIONS_HAS_ALTERNATEUPPERARM))
            parts.push_back("upperarm_alternate");
    }
    // Both genders are listed whatever the item's own gender is; a decal "d" on the body gives
    // "d_M_body" and "d_F_body".
    for (const std::string& decal : decals)
        for (const char gender : {'M', 'F'})
            for (const std::string& part : parts)
                out.push_back({decal + "_" + gender + "_" + part, decal, gender, part});
    return out;
}

std::vector<std::string> ClothingArtNames::decalSymbols(const ClothingItem& item) {
    std::vector<std::string> out;
    for (DecalPiece& piece : decalPieces(item)) out.push_back(std::move(piece.symbol));
    return out;
}

// Finds the longest run of whole words that ends both titles: "Red Summer Dress" and "Blue Summer
// Dress" give "Summer Dress". The comparison is case-sensitive.
std::string ClothingArtNames::sharedTitle(const std::string& first, const std::string& second) {
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    const auto a = words(first), b = words(second);
    // Counts matching words from the end. The size checks come first in the loop condition,
    // because the unsigned index would wrap once a title ran out of words.
    std::size_t shared = 0;
    while (shared < a.size() && shared < b.size() && a[a.size() - 1 - shared] == b[b.size() - 1 - shared]) ++shared;
    // With no common ending the first title comes back unchanged, its spacing included; a shared
    // ending is rejoined with single spaces.
    if (shared == 0) return first;
    std::string out;
    for (std::size_t i = a.size() - shared; i < a.size(); ++i) out += (out.empty() ? "" : " ") + a[i];
    return out;
}

// Any type not listed here belongs to the other group, so each item falls into exactly one of the
// two. A new head type has to be added here to be grouped with them.
bool ClothingArtNames::isHeadGroupType(const std::string& type) {
    return type == C::TYPE_HAIR || type == C::TYPE_BANGS || type == C::TYPE_FACIALHAIR || type == C::TYPE_HAT ||
           type == C::TYPE_ACC_FACE;
}

std::vector<std::string> ClothingArtNames::requiredSymbolsForGroup(const ClothingData& catalogue, bool headGroup) {
    std::set<std::string> names;
    for (const auto& item : catalogue.clothing) {
        if (isHeadGroupType(item->type) != headGroup) continue;
        for (std::string& n : partSymbols(*item)) names.insert(std::move(n));
        for (std::string& n : decalSymbols(*item)) names.insert(std::move(n));
    }
    // The set iterates in ascending order, so the list does not depend on the order of the
    // catalogue.
    return {names.begin(), names.end()};
}

// Gives the union of what requiredSymbolsForGroup returns for true and for false, so a change to
// how names are collected has to be made in both functions.
std::vector<std::string> ClothingArtNames::requiredSymbols(const ClothingData& catalogue) {
    std::set<std::string> names;
    for (const auto& item : catalogue.clothing) {
        for (std::string& n : partSymbols(*item)) names.insert(std::move(n));
        for (std::string& n : decalSymbols(*item)) names.insert(std::move(n));
    }
    return {names.begin(), names.end()};
}

}  // namespace customerGame::data
