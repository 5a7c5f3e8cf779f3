/*
 * Offers tail positions as thumbs for one bubble kind. The list holds only position numbers; the
 * kind comes from bubbleType, which is the same for the whole strip. A tap sends the position
 * alone in a ChangeSceneEvent, so the receiver has to know which bubble is meant.
 */
#include "customerGame/models/ScrollingBubbleTailSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/BubbleThumbArt.h"
#include "customerGame/models/ChooserItemText.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

ScrollingBubbleTailSet::ScrollingBubbleTailSet(core::GameModule* gameObj,
                                               std::shared_ptr<runtime::display::Container> container,
                                               std::shared_ptr<Items> items, double selectedIndex, double bubbleType)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex), bubbleType(bubbleType) {}

double ScrollingBubbleTailSet::getOffsetX() { return 0; }

// bubbleType is read while a thumb is being drawn. If it changes later, thumbs already drawn keep
// the old kind until they are updated again.
void ScrollingBubbleTailSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this](int i) {
        // Positions and kinds are held as doubles, and the art is asked for by whole numbers,
        // hence the two casts.
        const int position = static_cast<int>((*workingArray)[static_cast<std::size_t>(i)].toNumber());
        return StripPanel::Content{BubbleThumbArt::tailThumb(static_cast<int>(bubbleType), position)};
    });
}

// Sends the item's text as listed, found through panelIndexes, so the slot must be showing an
// item.
void ScrollingBubbleTailSet::selectedThumb(int slot) {
    const std::string text =
        ChooserItemText::of((*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])]);
    wendmoor::api::utils::Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::CHANGE_BUBBLEPOSITION, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
