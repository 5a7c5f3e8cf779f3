/*
 * Keeps four colour lists for one clothing type and reaches them by slot number, with reads
 * tolerating positions past the end and writes growing the list.
 */
#include "customerGame/data/TintGroupsColorSet.h"

#include <stdexcept>
#include <utility>

namespace customerGame::data {

TintGroupsColorSet::TintGroupsColorSet(std::string type) : type(std::move(type)) {}

TintGroupsColorSet::ColorList& TintGroupsColorSet::colors(int slot) {
    // The const overload does the choosing; casting const away is allowed because this object is
    // not const here.
    return const_cast<ColorList&>(std::as_const(*this).colors(slot));
}

const TintGroupsColorSet::ColorList& TintGroupsColorSet::colors(int slot) const {
    switch (slot) {
        case 1: return color1;
        case 2: return color2;
        case 3: return color3;
        case 4: return color4;
        default: throw std::out_of_range("colour slot " + std::to_string(slot) + " is not 1 to 4");
    }
}

std::optional<double> TintGroupsColorSet::get(int slot, std::size_t position) const {
    const ColorList& list = colors(slot);
    return position < list.size() ? list[position] : std::nullopt;
}

void TintGroupsColorSet::set(int slot, std::size_t position, double color) {
    ColorList& list = colors(slot);
    // Writing position 3 into an empty list makes four entries, the first three empty.
    if (position >= list.size()) list.resize(position + 1);
    list[position] = color;
}

void TintGroupsColorSet::destroy() {
    for (ColorList* list : {&color1, &color2, &color3, &color4}) {
        list->clear();
        // clear may keep the capacity; shrink_to_fit asks for it back.
        list->shrink_to_fit();
    }
    type.clear();
}

}  // namespace customerGame::data
