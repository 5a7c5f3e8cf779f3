/*
 * Shows figure categories as thumbs and asks for a category's scroller on a tap. The category text
 * serves twice: updatePanel builds the name of the art from it, and selectedThumb sends it
 * unchanged in a ShowScrollerEvent.
 */
#include "customerGame/models/ScrollingCharacterSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

void ScrollingCharacterSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this](int i) {
        const std::string category = (*workingArray)[static_cast<std::size_t>(i)].toText();
        // Each category but "mine" needs a clip named after it: a category "abc" is drawn with
        // "thumb_abc".
        const std::string art = category == "mine" ? "button_characters_mine" : "thumb_" + category;
        return StripPanel::Content{wendmoor::api::utils::ClipUtility::getNewMovieClip(art, false, false)};
    });
}

void ScrollingCharacterSet::selectedThumb(int slot) {
    const std::string category =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + category);
    // Only the category is known at this point, so the argument after it is left empty.
    events::ShowScrollerEvent event(events::ShowScrollerEvent::SHOW_SCROLLER, category, std::nullopt, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
