#pragma once

#include <memory>
#include <string>

#include "runtime/display/Container.h"

namespace customerGame::data {
class ClothingData;
class ClothingItem;
}  // namespace customerGame::data

// A plain figure for reviewing clothing art without the live model: the
// rig's skins placed in their holders on the first frame of the worker rig,
// dressed in a base shirt and pants plus one item, its pieces laid into the
// holders they are worn in and tinted with sample colours.
class ReviewFigure {
public:
    // gender 'M' or 'F'; `colorSeed` picks the sample colours.
    static std::shared_ptr<runtime::display::Container> make(const customerGame::data::ClothingData& catalogue,
                                                             const customerGame::data::ClothingItem& item, char gender,
                                                             int colorSeed, int rigFrame = 1);
};
