#pragma once

#include <string>
#include <vector>

#include "customerGame/data/ClothingItem.h"

namespace customerGame::data {

class ClothingData;

// Which art-library symbols the catalogue rows imply: every clothing part
// symbol ("worker_" + art base name + piece suffix) that the figure or a
// thumbnail may ask for, and every decal symbol. This is the one list the
// art library is checked against, so a symbol the catalogue needs is never
// missing and the library draws nothing the catalogue cannot ask for.
class ClothingArtNames {
public:
    ClothingArtNames() = delete;

    // All symbols of all rows, sorted, without duplicates.
    static std::vector<std::string> requiredSymbols(const ClothingData& catalogue);

    // The symbols of the head group's rows (hair, bangs, facial hair, hats
    // and face accessories, with the hats' decals) or of every other row,
    // sorted, without duplicates. The two groups' art is drawn apart.
    static std::vector<std::string> requiredSymbolsForGroup(const ClothingData& catalogue, bool headGroup);

    // The part symbols of one row; a swap row lists its male and female art.
    static std::vector<std::string> partSymbols(const ClothingItem& item);

    // The decal symbols of one row, for its own decal and its swap decals.
    static std::vector<std::string> decalSymbols(const ClothingItem& item);

private:
    static std::vector<std::string> pieceSuffixes(const ClothingItem& item);
};

}  // namespace customerGame::data
