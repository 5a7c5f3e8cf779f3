/*
 * Offers bubble kinds as thumbs, with the kind number as the list item. updatePanel reads the item
 * as a number to pick the art, while selectedThumb sends the same item as text in a
 * ChangeSceneEvent.
 */
#include "customerGame/models/ScrollingBubbleStyleSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/BubbleThumbArt.h"
#include "customerGame/models/ChooserItemText.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

double ScrollingBubbleStyleSet::getOffsetX() { return 0; }

void ScrollingBubbleStyleSet::updatePanel(int slot) {
    // The callback gets a list index, not a slot: thumbs are fewer roles than items, so
    // workingArray must be read with `i`.
    StripPanel::update(*this, slot, [this](int i) {
        const int kind = static_cast<int>((*workingArray)[static_cast<std::size_t>(i)].toNumber());
        return StripPanel::Content{BubbleThumbArt::kindThumb(kind)};
    });
}

// panelIndexes maps the tapped slot to its list item, so the slot must be showing one.
void ScrollingBubbleStyleSet::selectedThumb(int slot) {
    const std::string text =
        ChooserItemText::of((*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])]);
    wendmoor::api::utils::Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::CHANGE_BUBBLESTYLE, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
