#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customerGame/models/HUD.h"
#include "customerGame/models/ScrollingSet.h"

namespace runtime::display {
class Clip;
}
namespace runtime::events {
class Event;
}
namespace customerGame::data {
class ClothingItem;
class TintGroupsColorSet;
class WorkerData;
}  // namespace customerGame::data
namespace customerGame::events {
class ColorEvent;
}

namespace customerGame::models {

class BookmarkPanel;
class FinishPanel;
class ScrollingBookmarkSet;
class ScrollingClothingSet;

// The tabbed menu that dresses a Tavi: one tab per clothing slot, the saved
// outfits and finish (and, inside a scene, back). A slot shows a strip of its
// catalogue items in the colours remembered for them while the menu lives;
// each slot has an item-type filter behind the button beside the strip. The
// menu never writes the record: every choice goes out on the bus and the
// owning editor applies it. Colour choices of the colour overlay arrive as
// "setTintGroup" and leave as "changedColor" and "updateClothes".
//
// In a scene (`isInScene`) the menu has a back tab that sends "cancel", its
// finish tab sends "finish" without a name panel, the outfit strip ends with
// the Tavi's own saved outfit and the outfit panel offers no trash. The owner
// may destroy the menu from inside those notices.
class ClothesHUD : public HUD {
public:
    using Items = ScrollingSet::Items;

    // The nine clothing slots, in the order their colours are seeded.
    static const std::vector<std::string>& slots();
    // Whether a slot's list begins with the empty item (wear nothing there).
    static bool isOptionalSlot(const std::string& slot);

    ClothesHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
               data::WorkerData* workerData, bool isInScene = false);
    ~ClothesHUD() override;

    void updateScreen() override;
    void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                    double forceStartingIndex = -1) override;
    void hideHUD() override;
    void showHUD() override;
    void destroy() override;

    void setFilter(const std::string& category, const std::string& filterKey);
    void showBookmarkPanel(const std::string& bookmarkID);
    void removeBookmarkPanel(bool cancelFirst = false);
    void disableSaveOutfit();

    // Rebuilds the item list of one slot (none: all nine) with the filter,
    // then forgets every remembered colour but the worn items'.
    void getAvailableClothing(const std::optional<std::string>& type = std::nullopt,
                              const std::optional<std::string>& filter = std::nullopt);
    void setColorsForCurrentClothing();
    void setTintGroupColor(const std::string& sku, int whichColor, double color);
    void setTintGroupColors(const std::string& sku, double color1, double color2, double color3, double color4);
    void clickFilter(runtime::events::Event* event = nullptr);
    std::string getFilterMode() const;
    void updateFilterButton();

    // The colour memory of a slot type, if any.
    std::shared_ptr<data::TintGroupsColorSet> colorSetFor(const std::string& type) const;
    // The position of an item's base SKU in its slot's list; -1 when absent.
    int positionInList(const std::string& slot, const std::string& sku) const;

    data::WorkerData* workerData = nullptr;
    bool isInScene = false;
    // available_<slot> and filter_<slot>, keyed by slot.
    std::map<std::string, std::shared_ptr<Items>> available;
    std::map<std::string, std::string> filters;
    std::vector<std::shared_ptr<data::TintGroupsColorSet>> colorSets;
    std::shared_ptr<ScrollingClothingSet> scroller;
    std::shared_ptr<ScrollingBookmarkSet> bookmarkScroller;
    std::shared_ptr<FinishPanel> finishPanel;
    std::shared_ptr<BookmarkPanel> bookmarkPanel;
    std::shared_ptr<runtime::display::Clip> filter_button;
    std::shared_ptr<runtime::display::Clip> filter_button_icon;

protected:
    void rebuildForNewEdges(double leftShift) override;

private:
    bool isSlot(const std::string& section) const;
    std::string wornSKU(const std::string& slot) const;
    void destroyStrips();
    void sendSection(const std::optional<std::string>& sku, const std::optional<std::string>& clothingType);
    // Channels 2, 3 and 4 that the item forces follow the others, in that order;
    // `skipChannel` is the one the user just set.
    void recomputeForced(const data::ClothingItem& item, data::TintGroupsColorSet& set, int position,
                         int skipChannel);
    void onSetTintGroup(events::ColorEvent& event);
    void onSetMultiTintGroup(events::ColorEvent& event);
    void onFilterPress(runtime::events::Event& event) { clickFilter(&event); }

    bool menuDestroyed = false;
};

}  // namespace customerGame::models
