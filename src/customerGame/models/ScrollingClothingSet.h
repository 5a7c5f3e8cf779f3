#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "customerGame/models/ScrollingSet.h"

namespace customerGame::data {
class TintGroupsColorSet;
}

namespace customerGame::models {

// The catalogue items of one clothing slot, each drawn on a mannequin piece
// in the colours remembered for it (a pack badge on customer-pack items); a
// tap wears the item in exactly the colours its thumb shows. The empty item
// stands for wearing nothing in the slot.
//
// Colour memory: the owner's `colorSet` holds, per list position, the four
// slot colours of an item once it has been drawn (-1 for a slot it does not
// tint). A tinting item seen for the first time takes its preview colours,
// or a holiday palette read from the thumb slot it first lands in, and keeps
// them for as long as the owner keeps the memory.
class ScrollingClothingSet : public ScrollingSet {
public:
    ScrollingClothingSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                         std::shared_ptr<Items> items, std::shared_ptr<data::TintGroupsColorSet> colorSet,
                         std::string gender, std::string clothingType, double hairColor, double selectedIndex = 0);

    // The strip stops short of the right edge, where the menu puts its filter button.
    double getOffsetRightX() override;
    void updatePanel(int slot) override;
    void selectedThumb(int slot) override;
    // Lets go of the colour memory (the owner keeps it), then the base destroy.
    void destroy() override;

    // The SKU string with colour codes that the item at `index` is worn in:
    // its remembered colours, or only its tag when it does not tint.
    std::string shownSKU(int index) const;

    std::shared_ptr<data::TintGroupsColorSet> colorSet;
    std::string gender;
    std::string clothingType;
    double hairColor = 0;

private:
    // The four colours an item gets the first time it is drawn in `slot`.
    std::array<double, 4> firstSightColors(int index, int slot) const;

    // How much smaller each pack item's picture is drawn to keep clear of
    // the badge, by tag, once found: its outline is the same in any colours.
    std::unordered_map<std::string, std::optional<double>> badgeScales;
};

}  // namespace customerGame::models
