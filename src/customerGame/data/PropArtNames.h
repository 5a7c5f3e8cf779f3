#pragma once

#include <string>
#include <vector>

#include "customerGame/data/PropData.h"

namespace customerGame::data {

// Which art-library symbols the prop rows imply: every prop's main clip
// ("prop_" + key, also its strip thumb) and the companion clips its grip type
// asks the scene figure for. This is the one list both the prop art generator
// and the art checker read, so the library draws exactly what the figure can
// ask for and nothing else.
class PropArtNames {
public:
    // One symbol of one prop: its name and the suffix after "prop_<key>"
    // ("" for the main clip).
    struct Piece {
        std::string symbol;
        std::string suffix;
    };

    PropArtNames() = delete;

    static std::string mainSymbol(const std::string& sku);
    // The companion suffixes a grip type needs beyond the main clip, in the
    // order the figure makes them; none for an unknown grip type.
    static std::vector<std::string> companionSuffixes(const std::string& gripType);
    // The main clip first, then the companions.
    static std::vector<Piece> pieces(const PropData& prop);
    // Every symbol of every row, sorted, without duplicates.
    static std::vector<std::string> requiredSymbols(const std::vector<PropData>& props);
};

}  // namespace customerGame::data
