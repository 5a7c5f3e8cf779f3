/*
 * Supplies the font strip's slot pictures and turns a chosen slot into a scene-change event;
 * dragging, recycling and tap detection stay in ScrollingSet.
 */
#include "customerGame/models/ScrollingFontSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

double ScrollingFontSet::getOffsetX() { return 0; }

void ScrollingFontSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [](int i) -> StripPanel::Content {
        static const char* const thumbs[] = {"thumb_bramblyn", "thumb_gorgeous", "thumb_sourcesans"};
        // Indexes 0 to 2 have art; a fourth item (index 3) gets an empty clip instead of reading
        // past the array.
        if (i < 3) return {wendmoor::api::utils::ClipUtility::getNewMovieClip(thumbs[i], false, false)};
        return {std::make_shared<runtime::display::Clip>()};
    });
}

void ScrollingFontSet::selectedThumb(int slot) {
    // Copied out before the dispatch, since a listener may destroy the strip and with it
    // workingArray.
    const std::string text =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::CHANGE_FONT, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
