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

    // One part symbol of a row, with what it is made of.
    struct PartPiece {
        std::string symbol;  // "worker_" + base + suffix
        std::string base;    // the art base name (with "_M"/"_F" for a swap row)
        std::string suffix;  // the piece suffix, "" for the main piece
        char gender = 0;     // 'M' or 'F' for a swap row's art, 0 when both genders wear it
    };
    // One decal symbol of a row.
    struct DecalPiece {
        std::string symbol;  // decal + "_M_"/"_F_" + part, or the bare decal for a hat
        std::string decal;   // the decal's base name
        char gender = 0;     // 'M' or 'F'; 0 for a hat's decal
        std::string part;    // "body", "body_high", "body_mid", "upperarm", "upperarm_alternate"; "" for a hat
    };

    // All symbols of all rows, sorted, without duplicates.
    static std::vector<std::string> requiredSymbols(const ClothingData& catalogue);

    // The symbols of the head group (hair, bangs, facial hair, hats and face
    // accessories, with their decals) or of every other item, sorted, without
    // duplicates. The two groups are drawn by separate generators.
    static std::vector<std::string> requiredSymbolsForGroup(const ClothingData& catalogue, bool headGroup);
    // True for the slot types of the head group.
    static bool isHeadGroupType(const std::string& type);

    static std::vector<PartPiece> partPieces(const ClothingItem& item);
    static std::vector<DecalPiece> decalPieces(const ClothingItem& item);

    // The part symbols of one row; a swap row lists its male and female art.
    static std::vector<std::string> partSymbols(const ClothingItem& item);

    // The decal symbols of one row, for its own decal and its swap decals.
    static std::vector<std::string> decalSymbols(const ClothingItem& item);

    // The words two titles end in alike ("Kavrel Punk Fedora" and "Punk
    // Fedora" give "Punk Fedora"): what rows sharing one art name all say
    // of it, and so what the art draws. The first title when they share none.
    static std::string sharedTitle(const std::string& first, const std::string& second);

private:
    static std::vector<std::string> pieceSuffixes(const ClothingItem& item);
};

}  // namespace customerGame::data
