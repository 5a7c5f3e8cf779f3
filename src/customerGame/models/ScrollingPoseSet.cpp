/*
 * Draws pose thumbs by re-posing one shared figure and picturing it for each slot. The constructor
 * builds that figure before construct() runs the base set-up, whose updatePanel calls depend on
 * it. destroy() drops the figure ahead of the base tear-down, which clears gameObj.
 */
#include "customerGame/models/ScrollingPoseSet.h"

#include <cmath>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/FigureThumb.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/models/ThumbnailPicture.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

ScrollingPoseSet::ScrollingPoseSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                                   std::shared_ptr<Items> items, double selectedIndex, data::RecordValue workerDataObj,
                                   std::optional<std::string> customerType)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex),
      workerDataObj(std::move(workerDataObj)),
      customerType(std::move(customerType)) {
    // The parameters were moved from above and hide the members of the same name, so the members
    // are read through this->.
    if (this->customerType) {
        // A style that does not convert to a finite number falls back to 1.
        const double style = this->workerDataObj.toNumber();
        renderTavi = FigureThumb::customer(gameObj, *this->customerType, std::isfinite(style) ? style : 1);
    } else {
        std::optional<data::RecordObject> record;
        if (const auto* object = this->workerDataObj.object()) record = *object;
        renderTavi = FigureThumb::tavi(gameObj, record);
    }
}

// Defined here, where FigureThumb is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
ScrollingPoseSet::~ScrollingPoseSet() { renderTavi.reset(); }

// The two insets of 36 come off the visible width: 320 leaves 248 for the row.
double ScrollingPoseSet::getOffsetX() { return 36; }
double ScrollingPoseSet::getOffsetRightX() { return 36; }

void ScrollingPoseSet::updatePanel(int slot) {
    StripPanel::update(
        *this, slot,
        [this](int i) {
            // The pose goes on first, because the picture shows whatever pose the shared figure
            // holds.
            renderTavi->figure()->setPose(static_cast<int>((*workingArray)[static_cast<std::size_t>(i)].toNumber()));
            const double u = gameObj ? gameObj->upscaleAmount : 1;
            return StripPanel::Content{ThumbnailPicture::fitted(*renderTavi->clip, u, thumbSize)};
        },
        [this] { return renderTavi != nullptr; });
}

void ScrollingPoseSet::selectedThumb(int slot) {
    const std::string text =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::CHANGE_POSE, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void ScrollingPoseSet::destroy() {
    renderTavi.reset();
    ScrollingSet::destroy();
}

}  // namespace customerGame::models
