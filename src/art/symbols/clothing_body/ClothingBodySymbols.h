#pragma once

#include <string>
#include <vector>

#include "art/symbols/clothing_body/ClothingBodyRow.h"

namespace art {
class ArtLibrary;
}

namespace art::symbols::clothing_body {

// The art of every body-group clothing item (shirts, jackets, pants and
// skirts, shoes, body accessories, belts, arm accessories) and their decals,
// generated from the catalogue's rows (family "clothing_body"). Each piece is
// cut from the skin outline of the holder it is worn in, so it fits the
// figure on every frame and pose.
class ClothingBodySymbols {
public:
    static constexpr const char* FAMILY = "clothing_body";

    ClothingBodySymbols() = delete;
    // Defines one symbol per row (rows naming the same symbol share it).
    static void define(ArtLibrary& library, const std::vector<ClothingBodyRow>& rows);
    // The frames a row's symbol has: 3 for shoes, the hand frames for a
    // glove or ring hand piece, 4 for a mirrorable decal, else 1.
    static int framesOf(const ClothingBodyRow& row);
    // The kind of garment a row's art draws (a tee, a necklace, chinos...):
    // art names of one kind are numbered apart (`ClothingBodyRow::look`).
    static std::string kindOf(const ClothingBodyRow& row);
};

}  // namespace art::symbols::clothing_body
