#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace customerGame::data {

// The colours the clothes menu remembers for one clothing type while it is
// open: entry i of `colorN` belongs to the item at position i of that type's
// list and holds its slot-N colour (-1 = that slot does not tint). Entries
// are filled out of order, so a list may have holes (no colour chosen yet).
class TintGroupsColorSet {
public:
    using ColorList = std::vector<std::optional<double>>;

    explicit TintGroupsColorSet(std::string type);

    // The list of slot 1..4; std::out_of_range for any other slot.
    ColorList& colors(int slot);
    const ColorList& colors(int slot) const;
    // The remembered colour of a slot for a list position, if any.
    std::optional<double> get(int slot, std::size_t position) const;
    // Remembers a colour, growing the list with holes as needed.
    void set(int slot, std::size_t position, double color);

    // Empties and drops the four lists and clears the type; a second call
    // does nothing.
    void destroy();

    std::string type;
    ColorList color1;
    ColorList color2;
    ColorList color3;
    ColorList color4;
};

}  // namespace customerGame::data
