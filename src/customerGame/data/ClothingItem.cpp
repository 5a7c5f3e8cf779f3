/*
 * Turns the light argument views of a catalogue row into the fields an item owns, and answers
 * questions about a finished item's colours and title. The constructor passes each view argument
 * through toList, resolve or text, which copy what the caller's temporaries show or share a named
 * list by its pointer. The queries afterwards read only the item's own fields and change nothing.
 */
#include "customerGame/data/ClothingItem.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace customerGame::data {

namespace {

// Keeps "not given" apart from "given but empty": an empty view comes back as an engaged empty
// string, which still counts for has_value() tests such as isTinting().
std::optional<std::string> text(std::optional<std::string_view> view) {
    if (!view) return std::nullopt;
    return std::string(*view);
}

}  // namespace

// Tests the vector and list forms before the text, because an empty text_ also means "no text". An
// empty vector therefore yields an engaged empty list, while an empty text yields nullopt.
std::optional<std::vector<std::string>> ClothingItem::FilterArgument::toList() const {
    if (vector_) return *vector_;
    if (isList_) return std::vector<std::string>(ids_.begin(), ids_.end());
    if (!text_.empty()) return std::vector<std::string>{std::string(text_)};
    return std::nullopt;
}

// Returning *shared_ copies only the pointer, so rows naming the same palette hold one list. A
// shared pointer that is itself null comes out as null, the same as no list.
ClothingItem::ColorList ClothingItem::ColorListArgument::resolve() const {
    if (shared_) return *shared_;
    if (hasOwn_) return std::make_shared<const std::vector<std::uint32_t>>(own_);
    return nullptr;
}

ClothingItem::DecalSwapList ClothingItem::DecalSwapArgument::resolve() const {
    if (!given_) return nullptr;
    std::vector<DecalSwapEntry> entries;
    entries.reserve(entries_.size());
    // A null decal becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    for (const DecalSwapArgumentEntry& e : entries_) entries.push_back({e.colors, e.decal ? e.decal : ""});
    return std::make_shared<const std::vector<DecalSwapEntry>>(std::move(entries));
}

ClothingItem::ColorForceList ClothingItem::ColorForceArgument::resolve() const {
    if (shared_) return *shared_;
    if (hasOwn_) return std::make_shared<const std::vector<ColorForceRow>>(own_);
    return nullptr;
}

// Inside each initialiser's parentheses the name means the parameter, outside it the field. No
// initialiser reads another field, so the order of the fields does not affect the result.
ClothingItem::ClothingItem(std::string_view tag, std::string_view title, FilterArgument filters,
                           std::string_view type, double price, std::string_view gender,
                           std::uint32_t options, bool inStore, bool addToDefaultInventory,
                           double holidayBonus, std::optional<std::string_view> tintSKU,
                           bool tintColor1, bool tintColor2, bool tintColor3,
                           std::optional<std::string_view> tintDecal, bool tintDecalColor,
                           ColorListArgument limitColor1, ColorListArgument limitColor2,
                           ColorListArgument limitColor3, ColorListArgument limitDecalColor,
                           DecalSwapArgument decalSwap, double decalMatchColor, double tintHolidayBonus,
                           ColorForceArgument colorForceMatch, NumberListArgument<int> minorColors,
                           std::optional<std::string_view> customerPack,
                           NumberListArgument<std::int64_t> previewColors)
    : tag(tag),
      title(title),
      filters(filters.toList()),
      type(type),
      price(price),
      gender(gender),
      options(options),
      inStore(inStore),
      addToDefaultInventory(addToDefaultInventory),
      holidayBonus(holidayBonus),
      tintSKU(text(tintSKU)),
      tintColor1(tintColor1),
      tintColor2(tintColor2),
      tintColor3(tintColor3),
      tintDecal(text(tintDecal)),
      tintDecalColor(tintDecalColor),
      limitColor1(limitColor1.resolve()),
      limitColor2(limitColor2.resolve()),
      limitColor3(limitColor3.resolve()),
      limitDecalColor(limitDecalColor.resolve()),
      decalSwap(decalSwap.resolve()),
      decalMatchColor(decalMatchColor),
      tintHolidayBonus(tintHolidayBonus),
      colorForceMatch(colorForceMatch.resolve()),
      minorColors(minorColors.resolve()),
      customerPack(text(customerPack)),
      previewColors(previewColors.resolve()) {}

bool ClothingItem::isVisor() const {
    if (type != TYPE_HAT) return false;
    std::string words = title;
    // The search below is case-sensitive, so the copy is lowered first: "Sun Visor" becomes "sun
    // visor" and matches. The unsigned char keeps negative char values away from tolower, where
    // they are undefined.
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return std::tolower(c); });
    return words.find("visor") != std::string::npos;
}

bool ClothingItem::isMinorColor(int slot) const {
    return minorColors && std::find(minorColors->begin(), minorColors->end(), slot) != minorColors->end();
}

// Looks only at the target slots; whether a row's source colour is worn now is for getForceColor
// to decide.
bool ClothingItem::isForcingColor(int slot) const {
    if (!colorForceMatch) return false;
    return std::any_of(colorForceMatch->begin(), colorForceMatch->end(),
                       [slot](const ColorForceRow& row) { return row.targetSlot == slot; });
}

std::uint32_t ClothingItem::getForceColor(int slot, std::uint32_t color1, std::uint32_t color2,
                                          std::uint32_t color3) const {
    if (!colorForceMatch) return 0;
    // Row order matters, as the first match wins. With a row {1, 0x295772, 2, 0xFFCC00}, slot 2
    // gets 0xFFCC00 while color1 is 0x295772, and 0 otherwise. A row whose source slot is not 1, 2
    // or 3 cannot match.
    for (const ColorForceRow& row : *colorForceMatch) {
        if (row.targetSlot != slot) continue;
        const bool matches = (row.sourceSlot == 1 && color1 == row.sourceColor) ||
                             (row.sourceSlot == 2 && color2 == row.sourceColor) ||
                             (row.sourceSlot == 3 && color3 == row.sourceColor);
        if (matches) return row.forcedColor;
    }
    return 0;
}

}  // namespace customerGame::data
