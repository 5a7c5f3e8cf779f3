#include "customerGame/data/PropArtNames.h"

#include <algorithm>

namespace customerGame::data {

std::string PropArtNames::mainSymbol(const std::string& sku) { return "prop_" + sku; }

std::vector<std::string> PropArtNames::companionSuffixes(const std::string& gripType) {
    using P = PropData;
    // The second clip: the back-hand copy of a unique two-hand prop, the brush
    // of the palette, the pencil of the pad, the bow of the arrow, the second
    // crutch's upper part and the chip of the dip platter.
    if (gripType == P::TYPE_DUAL_HAND_UNIQUE || gripType == P::TYPE_PALETTE || gripType == P::TYPE_PADANDPENCIL ||
        gripType == P::TYPE_BOWANDARROW || gripType == P::TYPE_PLATTERANDCHIP)
        return {"2"};
    if (gripType == P::TYPE_CRUTCH) return {"2", "3"};
    if (gripType == P::TYPE_DUAL_HAND_BODY) return {"_body"};
    if (gripType == P::TYPE_SKIS) return {"_foot"};
    if (gripType == P::TYPE_STILTS) return {"_top"};
    // A bicycle's rider holds its handlebar: `_bars` goes into the hands.
    if (gripType == P::TYPE_BICYCLE) return {"_front", "_back", "_bars"};
    if (gripType == P::TYPE_WHEELCHAIR) return {"_back"};
    return {};
}

std::vector<PropArtNames::Piece> PropArtNames::pieces(const PropData& prop) {
    const std::string main = mainSymbol(prop.sku);
    std::vector<Piece> all{{main, ""}};
    for (const auto& suffix : companionSuffixes(prop.category)) all.push_back({main + suffix, suffix});
    return all;
}

std::vector<std::string> PropArtNames::requiredSymbols(const std::vector<PropData>& props) {
    std::vector<std::string> names;
    for (const auto& prop : props) {
        for (auto& piece : pieces(prop)) names.push_back(std::move(piece.symbol));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace customerGame::data
