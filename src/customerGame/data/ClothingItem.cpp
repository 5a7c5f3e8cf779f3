#include "customerGame/data/ClothingItem.h"

#include <algorithm>
#include <utility>

namespace customerGame::data {

ClothingItem::FilterArgument::FilterArgument(const std::string& text) {
    if (!text.empty()) list_ = std::vector<std::string>{text};
}

ClothingItem::ClothingItem(std::string tag, std::string title, FilterArgument filters,
                           std::string type, double price, std::string gender,
                           std::uint32_t options, bool inStore, bool addToDefaultInventory,
                           double holidayBonus, std::optional<std::string> tintSKU,
                           bool tintColor1, bool tintColor2, bool tintColor3,
                           std::optional<std::string> tintDecal, bool tintDecalColor,
                           ColorList limitColor1, ColorList limitColor2, ColorList limitColor3,
                           ColorList limitDecalColor, DecalSwapList decalSwap,
                           double decalMatchColor, double tintHolidayBonus,
                           ColorForceList colorForceMatch,
                           std::optional<std::vector<int>> minorColors,
                           std::optional<std::string> customerPack,
                           std::optional<std::vector<std::int64_t>> previewColors)
    : tag(std::move(tag)),
      title(std::move(title)),
      filters(filters.list()),
      type(std::move(type)),
      price(price),
      gender(std::move(gender)),
      options(options),
      inStore(inStore),
      addToDefaultInventory(addToDefaultInventory),
      holidayBonus(holidayBonus),
      tintSKU(std::move(tintSKU)),
      tintColor1(tintColor1),
      tintColor2(tintColor2),
      tintColor3(tintColor3),
      tintDecal(std::move(tintDecal)),
      tintDecalColor(tintDecalColor),
      limitColor1(std::move(limitColor1)),
      limitColor2(std::move(limitColor2)),
      limitColor3(std::move(limitColor3)),
      limitDecalColor(std::move(limitDecalColor)),
      decalSwap(std::move(decalSwap)),
      decalMatchColor(decalMatchColor),
      tintHolidayBonus(tintHolidayBonus),
      colorForceMatch(std::move(colorForceMatch)),
      minorColors(std::move(minorColors)),
      customerPack(std::move(customerPack)),
      previewColors(std::move(previewColors)) {}

bool ClothingItem::isMinorColor(int slot) const {
    return minorColors && std::find(minorColors->begin(), minorColors->end(), slot) != minorColors->end();
}

bool ClothingItem::isForcingColor(int slot) const {
    if (!colorForceMatch) return false;
    return std::any_of(colorForceMatch->begin(), colorForceMatch->end(),
                       [slot](const ColorForceRow& row) { return row.targetSlot == slot; });
}

std::uint32_t ClothingItem::getForceColor(int slot, std::uint32_t color1, std::uint32_t color2,
                                          std::uint32_t color3) const {
    if (!colorForceMatch) return 0;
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
