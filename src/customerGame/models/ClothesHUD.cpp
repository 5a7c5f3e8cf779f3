/*
 * Runs the tabbed clothing menu: it keeps a list of items and a colour memory for the clothing
 * slots and shows one strip at a time for the open tab. getAvailableClothing builds the lists and
 * colour sets together, and positionInList ties them, since a list position is also the index into
 * that slot's colour set. setSection tears down the old strip, builds the new one and sends the
 * choice out on apiHelper's bus. Colour choices come back through the listeners, change the colour
 * set and leave as a new SKU. Listeners may destroy the menu during a notice, so menuDestroyed is
 * tested after those that more work follows.
 */
#include "customerGame/models/ClothesHUD.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/TintGroupsColorSet.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/BookmarkPanel.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/ScrollingBookmarkSet.h"
#include "customerGame/models/ScrollingClothingSet.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {

// The finish panel, the outfit panel and the filter button share this y, so they line up in one
// row.
constexpr double kStripRowY = 35;
constexpr double kFilterButtonWidth = 36;

// In a scene the back tab takes the first place, which pushes the hat tab down to the start of the
// lower row.
std::vector<std::string> upperRow(bool inScene) {
    if (inScene) return {"back", "shirt", "pants", "jacket", "shoes", "finish"};
    return {"shirt", "pants", "jacket", "shoes", "hat", "finish"};
}

std::vector<std::string> lowerRow(bool inScene) {
    if (inScene) return {"hat", "acca", "accb", "accc", "accd", "bookmarked"};
    return {"acca", "accb", "accc", "accd", "bookmarked"};
}

// An empty key and "all" both mean no filter, so tests must go through here and not compare with
// "all" alone.
bool isUnfiltered(const std::string& key) { return key.empty() || key == "all"; }

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& ClothesHUD::slots() {
    static const std::vector<std::string> all = {"shirt", "pants", "jacket", "shoes", "hat",
                                                 "acca",  "accb",  "accc",   "accd"};
    return all;
}

// Shirt, pants and shoes must be worn, so their lists get no empty entry and their first item sits
// at position 0.
bool ClothesHUD::isOptionalSlot(const std::string& slot) {
    return slot != "shirt" && slot != "pants" && slot != "shoes";
}

// The order matters: setSection reads the lists, the colour sets and the finish panel, so these
// are made first. The bus listeners come last and only if the menu still lives, because destroy
// has by then already done its removing and would not run again for them.
ClothesHUD::ClothesHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                       data::WorkerData* workerData, bool isInScene)
    : HUD(gameObj, std::move(container), upperRow(isInScene), lowerRow(isInScene), true),
      workerData(workerData),
      isInScene(isInScene) {
    for (const auto& slot : slots()) filters[slot] = "all";
    getAvailableClothing();
    // The sign is turned because the panel is placed inside the menu's clip: an OFFSCREEN_LEFT of
    // -40 gives an x of 40.
    const double left = gameObj ? -gameObj->OFFSCREEN_LEFT : 0;
    finishPanel = std::make_shared<FinishPanel>(gameObj, clip, left, kStripRowY);
    setSection("shirt");
    if (gameObj && gameObj->apiHelper && !menuDestroyed) {
        gameObj->apiHelper->addEventListener(events::ColorEvent::SET_TINT_GROUP, this, &ClothesHUD::onSetTintGroup);
        gameObj->apiHelper->addEventListener(events::ColorEvent::SET_MULTI_TINT_GROUP, this,
                                             &ClothesHUD::onSetMultiTintGroup);
    }
}

// Covers an owner that drops the menu without calling destroy; after an explicit destroy this does
// nothing. Inside a destructor the call reaches this class's own destroy, which the base
// destructor could no longer do.
ClothesHUD::~ClothesHUD() { destroy(); }

// A section counts as a slot when it has a list, so nothing is a slot before getAvailableClothing
// has run or after destroy has cleared the lists.
bool ClothesHUD::isSlot(const std::string& section) const { return available.count(section) > 0; }

// The SKU is returned as the record holds it, colours included, so compare it with list entries
// through positionInList. An unknown slot or a missing record gives an empty string.
std::string ClothesHUD::wornSKU(const std::string& slot) const {
    if (!workerData) return "";
    const auto& w = *workerData;
    if (slot == "shirt") return w.shirt;
    if (slot == "pants") return w.pants;
    if (slot == "jacket") return w.jacket;
    if (slot == "shoes") return w.shoes;
    if (slot == "hat") return w.hat;
    if (slot == "acca") return w.acca;
    if (slot == "accb") return w.accb;
    if (slot == "accc") return w.accc;
    if (slot == "accd") return w.accd;
    return "";
}

// The lists hold base SKUs, so the colour part is stripped before the search and a tinted SKU
// finds its plain entry. The first match wins; a slot without a list and an item not in the list
// both give -1, which callers must test before using the result as an index.
int ClothesHUD::positionInList(const std::string& slot, const std::string& sku) const {
    const auto found = available.find(slot);
    if (found == available.end() || !found->second) return -1;
    const std::string base = data::ClothingData::getBaseSKU(sku);
    const auto& list = *found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].isText() && list[i].text() == base) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<data::TintGroupsColorSet> ClothesHUD::colorSetFor(const std::string& type) const {
    for (const auto& set : colorSets) {
        if (set && set->type == type) return set;
    }
    return nullptr;
}

// The type limits which list is rebuilt, but the colour sets of all slots are replaced either way.
// Filtering hats therefore also drops the colours remembered for shirts that are not worn.
void ClothesHUD::getAvailableClothing(const std::optional<std::string>& type, const std::optional<std::string>& filter) {
    if (!gameObj || !gameObj->clothingData || !workerData) return;
    const auto& clothing = *gameObj->clothingData;
    for (const auto& slot : slots()) {
        if (type && *type != slot) continue;
        auto list = std::make_shared<Items>();
        // The empty item takes position 0, so in an optional slot the first catalogue tag is at
        // position 1.
        if (isOptionalSlot(slot)) list->emplace_back("");
        for (const auto& tag : clothing.getAvailableClothingTags(slot, workerData->gender, true, false, false, -1,
                                                                 false, filter, wornSKU(slot))) {
            list->emplace_back(tag);
        }
        // A new list replaces the old one and the old one is not edited, so a holder of the
        // earlier pointer does not see its entries change underneath it.
        available[slot] = std::move(list);
    }
    // Positions changed (or may have): the remembered colours no longer
    // belong to their items, so only the worn items' are kept.
    for (auto& set : colorSets) {
        // colorSetFor hands out shared pointers, so clearing the vector need not end a set;
        // destroy is called on it explicitly.
        if (set) set->destroy();
    }
    colorSets.clear();
    for (const auto& slot : slots()) colorSets.push_back(std::make_shared<data::TintGroupsColorSet>(slot));
    setColorsForCurrentClothing();
}

// Seeds the colour sets from the worn SKUs. It needs the lists and sets in place, which is why
// getAvailableClothing calls it last.
void ClothesHUD::setColorsForCurrentClothing() {
    if (!gameObj || !gameObj->clothingData) return;
    const auto& clothing = *gameObj->clothingData;
    for (const auto& slot : slots()) {
        const std::string sku = wornSKU(slot);
        const auto item = clothing.getItemFromSKU(sku);
        if (!item || !item->isTinting()) continue;
        const auto codes = clothing.getAllColorsFromSKU(sku);
        const auto colour = [&](std::size_t k) {
            // Codes count from 0 and channels from 1. A missing or negative code becomes -1, no
            // colour: codes of {5, -1} give 5 for the first channel and -1 for the other three.
            return k < codes.size() && codes[k] >= 0 ? static_cast<double>(codes[k]) : -1.0;
        };
        const int position = positionInList(slot, sku);
        // A filtered list may lack the worn item. The slot is skipped then, since -1 cast to an
        // unsigned index would become a huge position.
        if (position < 0) {
            Tracer::log("Couldn't find something for tinting: " + std::to_string(position) + ", " + sku);
            continue;
        }
        auto set = colorSetFor(slot);
        const auto at = static_cast<std::size_t>(position);
        // A channel the item does not tint is stored as -1 even when the SKU carries a code for
        // it.
        set->set(1, at, item->tintColor1 ? colour(0) : -1);
        set->set(2, at, item->tintColor2 ? colour(1) : -1);
        set->set(3, at, item->tintColor3 ? colour(2) : -1);
        set->set(4, at, item->tintDecalColor ? colour(3) : -1);
    }
}

// Both strips go together, and setSection builds at most one afterwards, so the two never show
// side by side.
void ClothesHUD::destroyStrips() {
    if (scroller) scroller->destroy();
    scroller.reset();
    if (bookmarkScroller) bookmarkScroller->destroy();
    bookmarkScroller.reset();
}

// Leaving out both values tells the owner that no item is selected. The owner may destroy the menu
// while it handles this, so a caller that goes on must test menuDestroyed first.
void ClothesHUD::sendSection(const std::optional<std::string>& sku, const std::optional<std::string>& clothingType) {
    if (!gameObj || !gameObj->apiHelper) return;
    events::ChangeClothingEvent event(events::ChangeClothingEvent::CHANGE_SECTION, sku, clothingType, true);
    gameObj->apiHelper->dispatchEvent(event);
}

// The panels hang on the left edge and move by the same shift, while the filter button is placed
// afresh from the visible width because it hangs on the right edge.
void ClothesHUD::rebuildForNewEdges(double leftShift) {
    HUD::rebuildForNewEdges(leftShift);
    if (finishPanel) shiftX(finishPanel->clip, leftShift);
    if (bookmarkPanel) shiftX(bookmarkPanel->clip, leftShift);
    if (filter_button) filter_button->setX(visibleWidth() - kFilterButtonWidth);
    if (scroller) scroller->adjustViewWidth();
    if (bookmarkScroller) bookmarkScroller->adjustViewWidth();
}

// Works in a fixed order: close what the old tab had open, build the new strip, send its notice,
// then settle the finish panel and the filter button. The last two use clip and workerData, so
// they are reached only if the menu outlived the notices.
void ClothesHUD::setSection(const std::string& type, bool fromClick, bool fromEvent, double forceStartingIndex) {
    if (menuDestroyed) return;
    // A listener may destroy the menu while it sends; the menu stays valid until this returns.
    const auto keepAlive = weak_from_this().lock();
    HUD::setSection(type, fromClick);
    destroyStrips();
    // The panel's back action runs first and can reach the owner's code, hence the test that
    // follows.
    removeBookmarkPanel(true);
    if (menuDestroyed) return;
    {
        // A filter list opened by clickFilter belongs to the tab being left, so its removal is
        // asked for before the new tab appears.
        events::ShowScrollerEvent remove(events::ShowScrollerEvent::REMOVE_SCROLLER, std::nullopt, std::nullopt, true);
        gameObj->apiHelper->dispatchEvent(remove);
    }
    if (menuDestroyed) return;

    if (type == "bookmarked") {
        auto entries = std::make_shared<Items>();
        // The save entry must stay at position 0, because disableSaveOutfit rewrites that
        // position. With three outfits in a scene the strip holds five entries: save at 0, the
        // outfits at 1 to 3 and "newest" at 4.
        entries->emplace_back(fromEvent ? "disabled" : "save");
        if (gameObj->bookmarkManager) {
            for (const auto& id : gameObj->bookmarkManager->getBookmarkIDsForScroller()) entries->emplace_back(id);
        }
        if (isInScene) entries->emplace_back("newest");
        // A negative forceStartingIndex means none was given, and the strip then starts at 0.
        bookmarkScroller = ScrollingSet::create<ScrollingBookmarkSet>(
            gameObj, clip, entries, workerData->gender, forceStartingIndex >= 0 ? forceStartingIndex : 0,
            workerData->workerID, static_cast<double>(workerData->hairColor));
        sendSection(std::nullopt, std::nullopt);
    } else if (type == "back") {
        sendSection(std::nullopt, std::string("cancel"));
    } else if (type == "finish") {
        // Outside a scene no finish notice goes out here; the name panel shown further down takes
        // over.
        sendSection(std::nullopt, isInScene ? std::optional<std::string>("finish") : std::nullopt);
    } else if (isSlot(type)) {
        // Only a click on the tab clears its filter. setFilter and showHUD also come through here
        // without fromClick, and clearing then would undo the filter they mean to keep.
        if (fromClick && !isUnfiltered(filters[type])) {
            filters[type] = "all";
            getAvailableClothing(type, std::string("all"));
        }
        const std::string worn = wornSKU(type);
        // Start is -1 when the list lacks the worn item, for instance when the filter hides it.
        // The strip still opens, but the notice then names no item.
        const int start = positionInList(type, worn);
        scroller = ScrollingSet::create<ScrollingClothingSet>(gameObj, clip, available[type], colorSetFor(type),
                                                              workerData->gender, type,
                                                              static_cast<double>(workerData->hairColor), start);
        if (start >= 0) {
            sendSection(worn, type);
        } else {
            sendSection(std::nullopt, std::nullopt);
        }
    }
    if (menuDestroyed) return;

    if (finishPanel) {
        if (!isInScene && type == "finish") {
            const std::string& name = workerData->workerName;
            // all_of is true for an empty range, so an empty name and one of only spaces both get
            // the prompt.
            const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
            const bool male = workerData->gender == data::WorkerData::GENDER_MALE;
            finishPanel->showPanel(blank ? (male ? "NAME HIM..." : "NAME HER...") : name);
            if (menuDestroyed) return;
        } else {
            finishPanel->hidePanel();
        }
    }

    if (isSlot(type)) {
        // The button is made on the first slot tab and reused while the user moves between slots,
        // so its listener is added once.
        if (!filter_button) {
            filter_button = ClipUtility::getNewMovieClip("button_filter");
            filter_button->setX(visibleWidth() - kFilterButtonWidth);
            filter_button->setY(kStripRowY);
            filter_button->addEventListener(PointerEvent::POINTER_DOWN, this, &ClothesHUD::onFilterPress);
            clip->addChild(filter_button);
        } else if (clip) {
            // The strip was added after the button was made, so the button is moved to the last
            // child index to stay in front.
            clip->setChildIndex(filter_button, clip->numChildren() - 1);
        }
        updateFilterButton();
    } else if (filter_button) {
        // Tabs without a filter drop the button altogether. The listener goes first, and the icon
        // pointer is cleared too, so the next button starts without an old icon.
        filter_button->removeEventListener(PointerEvent::POINTER_DOWN, this, &ClothesHUD::onFilterPress);
        if (filter_button->parent()) filter_button->parent()->removeChild(filter_button.get());
        filter_button.reset();
        filter_button_icon.reset();
    }
}

// Frame 1 is the plain button and frame 2 the one with a filter icon. The old icon is taken off
// first in both cases, so icons do not pile up in the holder.
void ClothesHUD::updateFilterButton() {
    if (!filter_button || !currentSection || !isSlot(*currentSection)) return;
    if (filter_button_icon && filter_button_icon->parent()) {
        filter_button_icon->parent()->removeChild(filter_button_icon.get());
    }
    filter_button_icon.reset();
    const std::string key = filters[*currentSection];
    if (isUnfiltered(key)) {
        filter_button->gotoAndStop(1);
        return;
    }
    filter_button->gotoAndStop(2);
    auto holder = std::dynamic_pointer_cast<runtime::display::Container>(filter_button->getChildByName("holder"));
    try {
        // If the icon cannot be made, the error is logged and the button stays on frame 2 without
        // one. Adding it to the holder is the last step, so a failure leaves no half-placed icon
        // there.
        filter_button_icon = ClipUtility::getNewMovieClip("icon_filter_" + key, false, false);
        filter_button_icon->gotoAndStop(1);
        // The grid's icons are tile-sized; the button shows them small, centred on its holder.
        const auto b = filter_button_icon->getBounds(nullptr);
        const double longer = std::max(b.width, b.height);
        // Larger icons shrink by their longer side and keep their shape: 52 by 40 is scaled by 0.5
        // to 26 by 20. Smaller ones are left at their size, not blown up.
        if (longer > 26) {
            filter_button_icon->setScaleX(26 / longer);
            filter_button_icon->setScaleY(26 / longer);
        }
        // Scaling changes the extent, so the bounds are read again. With an x of -3 and a width of
        // 20 the middle lies at 7, and moving the icon by -7 puts it on the holder's origin.
        const auto fitted = filter_button_icon->getBounds(nullptr);
        filter_button_icon->setX(filter_button_icon->x() - (fitted.x + fitted.width / 2));
        filter_button_icon->setY(filter_button_icon->y() - (fitted.y + fitted.height / 2));
        if (holder) holder->addChild(filter_button_icon);
    } catch (const std::exception& e) {
        Tracer::error(std::string("Error showing filter icon: ") + e.what());
        filter_button_icon.reset();
    }
}

// Asks for the filter list of the open slot, naming it by slot, such as "clothesfilter_hat", and
// passing the current key along. A listener may set a filter or destroy the menu before the
// dispatch returns, so the button is refreshed only if the menu still lives.
void ClothesHUD::clickFilter(runtime::events::Event*) {
    if (menuDestroyed || !currentSection || !isSlot(*currentSection)) return;
    const auto keepAlive = weak_from_this().lock();
    const std::string slot = *currentSection;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    events::ShowScrollerEvent show(events::ShowScrollerEvent::SHOW_SCROLLER, "clothesfilter_" + slot, filters[slot],
                                   true);
    gameObj->apiHelper->dispatchEvent(show);
    if (!menuDestroyed) updateFilterButton();
}

// Tabs that have no filter, such as finish or the outfits, report "all".
std::string ClothesHUD::getFilterMode() const {
    if (!currentSection) return "all";
    const auto found = filters.find(*currentSection);
    return found == filters.end() ? "all" : found->second;
}

// The filter goes to the tab open now, whatever category is passed. The key is stored and the list
// rebuilt before setSection, which makes its strip from that list; it is called without fromClick
// so that it keeps the new key.
void ClothesHUD::setFilter(const std::string&, const std::string& filterKey) {
    if (menuDestroyed) return;
    const std::string section = currentSection.value_or("");
    if (!isSlot(section)) {
        Tracer::error("ERROR SETTING FILTER TYPE FOR " + section + ", " + filterKey);
        return;
    }
    filters[section] = filterKey;
    getAvailableClothing(section, filterKey);
    setSection(section);
    if (!menuDestroyed) updateFilterButton();
}

void ClothesHUD::recomputeForced(const data::ClothingItem& item, data::TintGroupsColorSet& set, int position,
                                 int skipChannel) {
    const auto at = static_cast<std::size_t>(position);
    const auto channel = [&](int k) {
        // Unset channels read as -1, and turning a negative double into an unsigned integer is
        // undefined, so they are raised to 0 first.
        return static_cast<std::uint32_t>(std::max(0.0, set.get(k, at).value_or(-1)));
    };
    // Channels go upwards because a later one may depend on an earlier one: channel 3 already sees
    // the new value of channel 2. Channel 1 is never forced, and a skipChannel of 0 skips none.
    for (int k = 2; k <= 4; ++k) {
        if (k == skipChannel || !item.isForcingColor(k)) continue;
        set.set(k, at, item.getForceColor(k, channel(1), channel(2), channel(3)));
    }
}

// Stores one colour, lets the forced channels follow, then sends the item's new SKU out and
// redraws its panel. The item must be in its slot's current list, so one hidden by the filter is
// refused with an error.
void ClothesHUD::setTintGroupColor(const std::string& sku, int whichColor, double color) {
    if (menuDestroyed || !gameObj || !gameObj->clothingData) return;
    const auto keepAlive = weak_from_this().lock();
    const auto& clothing = *gameObj->clothingData;
    const auto item = clothing.getItemFromSKU(sku);
    if (!item) {
        Tracer::error("Could not find item for " + sku + " to set tint group color.");
        return;
    }
    auto set = colorSetFor(item->type);
    if (!set) {
        Tracer::error("Could not find tint group for " + sku + " to set.");
        return;
    }
    const int position = positionInList(item->type, sku);
    if (position < 0) {
        Tracer::error("Could not find index of item to change tint group for " + sku + ".");
        return;
    }
    // Other channel numbers are dropped before anything is stored or sent.
    if (whichColor < 1 || whichColor > 4) return;
    const auto at = static_cast<std::size_t>(position);
    set->set(whichColor, at, color);
    recomputeForced(*item, *set, position, whichColor);
    // The channels are read back from the set after the forced ones were worked out, so the new
    // SKU carries those too and not just the chosen colour.
    const auto c = [&](int k) { return set->get(k, at).value_or(-1); };
    const std::string newSKU = item->tag + clothing.generateTintCode(*item, c(1), c(2), c(3), c(4));
    // The SKU and the type are settled before the first notice, since listeners may rebuild the
    // lists and colour sets while it runs.
    const std::string type = item->type;
    broadcastEvent("changedColor");
    if (menuDestroyed) return;
    events::ChangeClothingEvent change(events::ChangeClothingEvent::CHANGE_CLOTHING, newSKU, type, true);
    gameObj->apiHelper->dispatchEvent(change);
    // The listeners may have closed the strip or opened another slot, where the same position
    // would mean a different item.
    if (menuDestroyed || !scroller || scroller->clothingType != type) return;
    // panelIndexes maps a panel to the list position it shows: for position 12 and indexes {11,
    // 12, 13}, panel 1 is redrawn. An item without a panel needs no redraw, since its colour is
    // already in the set.
    for (std::size_t k = 0; k < scroller->panelIndexes.size(); ++k) {
        if (scroller->panelIndexes[k] == position) {
            scroller->updatePanel(static_cast<int>(k));
            return;
        }
    }
}

// Only fills the colour memory: unlike setTintGroupColor it sends no notice and redraws no panel.
void ClothesHUD::setTintGroupColors(const std::string& sku, double color1, double color2, double color3,
                                    double color4) {
    if (menuDestroyed || !gameObj || !gameObj->clothingData) return;
    const auto item = gameObj->clothingData->getItemFromSKU(sku);
    if (!item) {
        Tracer::error("Could not find item for " + sku + " to set tint group colors.");
        return;
    }
    auto set = colorSetFor(item->type);
    if (!set) {
        Tracer::error("Could not find tint group for " + sku + " to set.");
        return;
    }
    const int position = positionInList(item->type, sku);
    if (position < 0) {
        Tracer::error("Could not find index of item to change tint group for " + sku + ".");
        return;
    }
    const auto at = static_cast<std::size_t>(position);
    set->set(1, at, color1);
    set->set(2, at, color2);
    set->set(3, at, color3);
    set->set(4, at, color4);
    // No channel is skipped, so where the item forces channels 2 to 4 the computed colours replace
    // those passed in.
    recomputeForced(*item, *set, position, 0);
}

void ClothesHUD::onSetTintGroup(events::ColorEvent& event) {
    setTintGroupColor(event.sku, event.whichColor, static_cast<double>(event.colorValue));
}

void ClothesHUD::onSetMultiTintGroup(events::ColorEvent& event) {
    setTintGroupColors(event.sku, static_cast<double>(event.colorValue), static_cast<double>(event.colorValue2),
                       static_cast<double>(event.colorValue3), static_cast<double>(event.colorValue4));
}

// Only one panel is open at a time; a call while one is open is ignored, even for another outfit.
// Remove the old panel first to switch.
void ClothesHUD::showBookmarkPanel(const std::string& bookmarkID) {
    if (menuDestroyed || bookmarkPanel) return;
    bookmarkPanel = std::make_shared<BookmarkPanel>(gameObj, clip, gameObj ? -gameObj->OFFSCREEN_LEFT : 0, kStripRowY,
                                                    bookmarkID, !isInScene);
}

void ClothesHUD::removeBookmarkPanel(bool cancelFirst) {
    // The owner usually removes the panel while it handles the cancel, so
    // the panel is held here until the end.
    auto panel = bookmarkPanel;
    if (cancelFirst && panel) panel->clickBack();
    // If the owner removed the panel during the cancel, the member is already empty here and the
    // panel is not destroyed twice.
    if (bookmarkPanel) {
        bookmarkPanel->destroy();
        bookmarkPanel.reset();
    }
}

// Turns the save entry at position 0 into its disabled form and redraws the panels that show it.
// Without an outfit strip there is nothing to do.
void ClothesHUD::disableSaveOutfit() {
    if (!bookmarkScroller || !bookmarkScroller->workingArray || bookmarkScroller->workingArray->empty()) return;
    (*bookmarkScroller->workingArray)[0] = "disabled";
    for (std::size_t k = 0; k < bookmarkScroller->panelIndexes.size(); ++k) {
        if (bookmarkScroller->panelIndexes[k] == 0) bookmarkScroller->updatePanel(static_cast<int>(k));
    }
}

// The empty notice goes out after the menu is hidden and is the last step, as the owner may
// destroy the menu while handling it.
void ClothesHUD::hideHUD() {
    if (menuDestroyed) return;
    HUD::hideHUD();
    sendSection(std::nullopt, std::nullopt);
}

void ClothesHUD::showHUD() {
    if (menuDestroyed) return;
    HUD::showHUD();
    // The section is opened again in full, with a new strip and notice. It does not count as a
    // click, so the slot's filter survives hiding and showing.
    if (currentSection) setSection(*currentSection);
}

void ClothesHUD::updateScreen() {
    if (menuDestroyed) return;
    HUD::updateScreen();
    if (scroller) scroller->updateScreen();
    if (bookmarkScroller) bookmarkScroller->updateScreen();
}

// The flag is set first, so calls that come back in during the teardown return at once and a
// second destroy does nothing. HUD::destroy runs last because the steps before it still need
// gameObj to take the listeners off the bus.
void ClothesHUD::destroy() {
    if (menuDestroyed) return;
    menuDestroyed = true;
    if (finishPanel) finishPanel->destroy();
    finishPanel.reset();
    if (bookmarkPanel) bookmarkPanel->destroy();
    bookmarkPanel.reset();
    if (filter_button) {
        filter_button->removeEventListener(PointerEvent::POINTER_DOWN, this, &ClothesHUD::onFilterPress);
        if (filter_button->parent()) filter_button->parent()->removeChild(filter_button.get());
    }
    filter_button.reset();
    filter_button_icon.reset();
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(events::ColorEvent::SET_TINT_GROUP, this, &ClothesHUD::onSetTintGroup);
        gameObj->apiHelper->removeEventListener(events::ColorEvent::SET_MULTI_TINT_GROUP, this,
                                                &ClothesHUD::onSetMultiTintGroup);
    }
    destroyStrips();
    for (auto& set : colorSets) {
        if (set) set->destroy();
    }
    colorSets.clear();
    available.clear();
    HUD::destroy();
}

}  // namespace customerGame::models
