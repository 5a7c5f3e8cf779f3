#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Container.h"

namespace customerGame::data {
class ClothingData;
}

namespace headreview {

// What one review figure wears: catalogue tags, empty for none.
struct Outfit {
    std::string hair, bangs, beard, hat, face;
    std::uint32_t hairColor = 0x6B3E1F;
    std::uint32_t skinColor = 0xF2C7A5;
};

// A plain head in a head holder, dressed the way the head layers stack the
// parts: back hat, back hair, then inside the head the accessory's back
// layer, the skin, the beard base, eyes and mouth, the beard's moustache,
// the accessory, hair, bangs and hat; hair on the fit the hat asks for.
// Tint layers take sample colours so the sheet shows colour, the hair its
// colour. Only for looking at the art: the live model does this for real.
std::shared_ptr<runtime::display::Container> stackHead(const customerGame::data::ClothingData& catalogue,
                                                       const Outfit& outfit);

}  // namespace headreview
