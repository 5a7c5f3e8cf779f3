#pragma once

#include <vector>

#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art {
class ArtLibrary;
}

namespace art::symbols::clothing_head {

// The art of every head-group clothing item: hair, bangs, facial hair, hats
// with their decals, and face accessories, one symbol per row (family
// "clothing_head"). The rows come from the application's catalogue, so
// exactly the names it asks for exist.
class ClothingHeadSymbols {
public:
    static constexpr const char* FAMILY = "clothing_head";

    ClothingHeadSymbols() = delete;
    static void define(ArtLibrary& library, std::vector<HeadwearRow> rows);
};

}  // namespace art::symbols::clothing_head
