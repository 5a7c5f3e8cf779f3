/*
 * Draws a strip of background categories and answers taps on them. The category's text is the link
 * between both: it names the panel's art, and a tap sends it through apiHelper as a SHOW_SCROLLER
 * event.
 */
#include "customerGame/models/ScrollingBGSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/data/BackgroundData.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using data::BackgroundData;

// Indexes 0 to 2 become 0; 3 stays 3, and a negative index also passes through unchanged.
double ScrollingBGSet::adjustStartingIndex(double index) { return index >= 0 && index <= 2 ? 0 : index; }

void ScrollingBGSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this](int i) {
        const std::string category = (*workingArray)[static_cast<std::size_t>(i)].toText();
        // The prefix depends on the category, so any category beyond these three needs a clip
        // named "thumb_" plus its text.
        const bool builtIn = category == BackgroundData::TYPE_OUTSIDE || category == BackgroundData::TYPE_INSIDE ||
                             category == BackgroundData::TYPE_PATTERN;
        const std::string art = (builtIn ? "button_bg_" : "thumb_") + category;
        return StripPanel::Content{wendmoor::api::utils::ClipUtility::getNewMovieClip(art, false, false)};
    });
}

void ScrollingBGSet::selectedThumb(int slot) {
    // A slot is a place in the panel pool, not an item; panelIndexes gives the item it currently
    // shows.
    const std::string category =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + category);
    events::ShowScrollerEvent event(events::ShowScrollerEvent::SHOW_SCROLLER, category, std::nullopt, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
