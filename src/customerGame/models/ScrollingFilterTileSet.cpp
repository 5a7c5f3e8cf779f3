/*
 * Fills a tile grid with filter keys and reports the tapped key. setupScreen fixes the grid's
 * measures before the base class builds it, updatePanel composes each tile from an icon and a
 * title clip, and selectedThumb sends the key in a ShowScrollerEvent. isProps picks both the
 * source of the titles and the category sent, so it has to match the list that was passed in.
 */
#include "customerGame/models/ScrollingFilterTileSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/models/TilePanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

ScrollingFilterTileSet::ScrollingFilterTileSet(core::GameModule* gameObj,
                                               std::shared_ptr<runtime::display::Container> container,
                                               std::shared_ptr<Items> items, double startingIndex, double viewHeight,
                                               bool useLabel, std::optional<std::string> labelText, bool isProps)
    : ScrollingTileSet(gameObj, std::move(container), std::move(items), startingIndex, viewHeight, useLabel,
                       std::move(labelText)),
      isProps(isProps) {}

// The values are set before the base setup runs, so that it finds them in place. A spacing of 77
// with tiles of 66 leaves gaps of 11, equal to the start margin: the four columns begin at 11, 88,
// 165 and 242, and the last ends at 308.
void ScrollingFilterTileSet::setupScreen() {
    useOrangePanels = true;
    panelsPerRow = 4;
    panelSpacing = 77;
    thumbSize = 66;
    panelStartX = 11;
    panelStartY = 11;
    shouldOffsetToSelected = false;
    ScrollingTileSet::setupScreen();
}

void ScrollingFilterTileSet::updatePanel(int poolIndex) {
    TilePanel::update(*this, poolIndex, [this](int k) {
        const std::string key = (*workingArray)[static_cast<std::size_t>(k)].toText();
        // The key is part of the clip name, so each filter key needs art of its own: a key "abc"
        // is drawn with "icon_filter_abc".
        auto icon = ClipUtility::getNewMovieClip("icon_filter_" + key, false, false);
        icon->gotoAndStop(1);
        icon->setScaleX(1.2);
        icon->setScaleY(1.2);
        icon->setX(33);
        icon->setY(14);

        const std::string title = isProps ? data::PropData::getFilterTitle(key) : data::ClothingData::getFilterTitle(key);
        auto titleClip = ClipUtility::getNewMovieClip("filter_thumb_title", false, false);
        // The selected tile is marked by the title clip's second frame. The frame is chosen before
        // the text field is looked up, so the title goes into the field found on that frame.
        titleClip->gotoAndStop(k == selectedPanelIndex ? 2 : 1);
        // The cast gives null when the child is absent or is not a text field, and the tile is
        // then built without its title being set.
        if (auto* field = dynamic_cast<runtime::display::TextField*>(titleClip->getChildByName("name_txt").get())) {
            wendmoor::api::utils::StringUtility::resizeTextToFit(*field, title);
        }

        // Icon and title travel as one piece of content. Mouse input is switched off for the
        // container and its children, so that they do not take the tap meant for the tile.
        auto content = std::make_shared<runtime::display::Container>();
        content->setMouseEnabled(false);
        content->setMouseChildren(false);
        content->addChild(icon);
        content->addChild(titleClip);
        Tracer::log("Assign thumb for " + std::to_string(k) + " -> " + key + " -> " + title + ": [Container]");
        return content;
    });
}

void ScrollingFilterTileSet::selectedThumb(int poolIndex) {
    const int k = panelIndexes[static_cast<std::size_t>(poolIndex)];
    // An index of -1 marks a pooled tile that holds no item, so a tap there sends nothing.
    if (k == -1) return;
    const std::string key = (*workingArray)[static_cast<std::size_t>(k)].toText();
    events::ShowScrollerEvent event(events::ShowScrollerEvent::CLICKED_SCROLLER,
                                    std::string(isProps ? "propfilter" : "clothesfilter"), key, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
