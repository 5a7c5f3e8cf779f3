/*
 * Draws clothing items in remembered colours and sends the tapped one with those colours in its
 * SKU. updatePanel fills the colour memory the first time it draws a tinting item, by way of
 * firstSightColors, and reads it on later draws. selectedThumb goes through shownSKU, which only
 * reads the memory, so an item has to be drawn before its tap can carry colours. Entries are kept
 * by list position, so a memory fits only the list order it was filled with.
 */
#include "customerGame/models/ScrollingClothingSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/TintGroupsColorSet.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

namespace {

// Fit size and centre of the picture: 52 around 28 reaches from 2 to 54.
constexpr double kFit = 52;
constexpr double kCentre = 28;

}  // namespace

// Without a memory from the owner the strip makes its own. The colorSet member is declared before
// clothingType and so is initialised first, which means the clothingType parameter has not been
// moved from when the fallback reads it.
ScrollingClothingSet::ScrollingClothingSet(core::GameModule* gameObj,
                                           std::shared_ptr<runtime::display::Container> container,
                                           std::shared_ptr<Items> items,
                                           std::shared_ptr<data::TintGroupsColorSet> colorSet, std::string gender,
                                           std::string clothingType, double hairColor, double selectedIndex)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex),
      colorSet(colorSet ? std::move(colorSet) : std::make_shared<data::TintGroupsColorSet>(clothingType)),
      gender(std::move(gender)),
      clothingType(std::move(clothingType)),
      hairColor(hairColor) {}

double ScrollingClothingSet::getOffsetRightX() { return 36; }

// Needs an item that exists, as the lookup is not checked here; updatePanel calls it only for a
// tinting item it has found.
std::array<double, 4> ScrollingClothingSet::firstSightColors(int index, int slot) const {
    const auto& clothing = *gameObj->clothingData;
    const auto item = clothing.getItemFromSKU((*workingArray)[static_cast<std::size_t>(index)].toText());
    // Colours a short preview list leaves out stay -1: two preview colours a and b give {a, b, -1,
    // -1}.
    std::array<double, 4> c{-1, -1, -1, -1};
    if (item->previewColors) {
        // Preview colours were chosen by hand for the item: shown as they are.
        const auto& preview = *item->previewColors;
        for (std::size_t k = 0; k < c.size() && k < preview.size(); ++k) c[k] = static_cast<double>(preview[k]);
        return c;
    }
    // An item with its own tintHolidayBonus uses that palette number. The others cycle by list
    // position through 1 to count - 1: with 5 palettes, index 0 gives 1, index 3 gives 4 and index
    // 4 gives 1 again.
    const double count = static_cast<double>(clothing.holidayPalettes.size());
    const double number =
        item->tintHolidayBonus > 0 ? item->tintHolidayBonus : std::fmod(index, count - 1) + 1;
    const auto& palette = clothing.getHolidayPalette(number);
    // Four neighbouring palette elements are taken from the slot onwards, so slot 2 reads elements
    // 2 to 5. Thumbs side by side that share a palette thus start at different colours.
    for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)] = data::ClothingData::getElementFromColorArray(palette, slot + k);
    return clothing.fixColorsForLimits(*item, c[0], c[1], c[2], c[3]);
}

void ScrollingClothingSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this, slot](int i) {
        const auto& clothing = *gameObj->clothingData;
        const auto item = clothing.getItemFromSKU((*workingArray)[static_cast<std::size_t>(i)].toText());
        std::string sku;
        std::optional<std::string> pack;
        // With no item found, as for the empty item, the SKU and pack stay empty and the thumb is
        // drawn without a tint code or badge.
        if (item) {
            pack = item->customerPack;
            sku = item->tag;
            if (item->isTinting()) {
                const auto at = static_cast<std::size_t>(i);
                std::array<double, 4> c{};
                // The first colour's entry stands for all four: they are written together below,
                // so if it is missing none has been stored.
                if (!colorSet->get(1, at)) {
                    c = firstSightColors(i, slot);
                    colorSet->set(1, at, item->tintColor1 ? c[0] : -1);
                    colorSet->set(2, at, item->tintColor2 ? c[1] : -1);
                    colorSet->set(3, at, item->tintColor3 ? c[2] : -1);
                    colorSet->set(4, at, item->tintDecalColor ? c[3] : -1);
                } else {
                    // A stored -1 is raised to 0 for drawing, while shownSKU passes the -1 on as
                    // it is.
                    for (int k = 0; k < 4; ++k) {
                        c[static_cast<std::size_t>(k)] = std::max(0.0, colorSet->get(k + 1, at).value_or(0));
                    }
                }
                sku += clothing.generateTintCode(*item, c[0], c[1], c[2], c[3]);
            }
        }
        // A picture that would reach under the pack badge in the box's
        // corner is drawn a little smaller, so the badge covers none of it.
        auto picture = pack ? clothing.generateClothingThumbClearOf(sku, gender, kCentre, kFit,
                                                                   static_cast<std::uint32_t>(hairColor),
                                                                   ScrollingThumb::badgeDisc(), badgeScales[item->tag])
                            : clothing.generateClothingThumbBitmap(sku, gender, kCentre, kCentre, kFit, kFit,
                                                                   static_cast<std::uint32_t>(hairColor));
        return StripPanel::Content{std::move(picture), pack};
    });
}

// Text that does not tint is returned as it stands. For a tinting item, a colour with no entry
// becomes -1, as does every colour when there is no memory.
std::string ScrollingClothingSet::shownSKU(int index) const {
    const auto& clothing = *gameObj->clothingData;
    std::string sku = (*workingArray)[static_cast<std::size_t>(index)].toText();
    if (!clothing.clothingIsTinting(sku)) return sku;
    const auto item = clothing.getItemFromSKU(sku);
    const auto at = static_cast<std::size_t>(index);
    const auto color = [&](int k) { return colorSet ? colorSet->get(k, at).value_or(-1) : -1; };
    return sku + clothing.generateTintCode(*item, color(1), color(2), color(3), color(4));
}

void ScrollingClothingSet::selectedThumb(int slot) {
    const std::string sku = shownSKU(panelIndexes[static_cast<std::size_t>(slot)]);
    wendmoor::api::utils::Tracer::log("Clicked: " + sku);
    events::ChangeClothingEvent event(events::ChangeClothingEvent::CHANGE_CLOTHING, sku, clothingType, true);
    gameObj->apiHelper->dispatchEvent(event);
}

// updatePanel reads the memory for tinting items, so no panel may be updated after this.
void ScrollingClothingSet::destroy() {
    colorSet.reset();
    ScrollingSet::destroy();
}

}  // namespace customerGame::models
