/*
 * Draws every style thumb with a single figure, which is restyled and pictured again for each one.
 * The constructor makes the figure only if a customer type is given, and destroy lets it go. Since
 * all thumbs share it, setting the style and taking the picture must stay together in updatePanel.
 */
#include "customerGame/models/ScrollingCustomerStyleSet.h"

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

ScrollingCustomerStyleSet::ScrollingCustomerStyleSet(core::GameModule* gameObj,
                                                     std::shared_ptr<runtime::display::Container> container,
                                                     std::shared_ptr<Items> items, double selectedIndex,
                                                     std::optional<std::string> customerType)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex),
      customerType(std::move(customerType)) {
    // Reads the member through `this`, because the parameter of the same name has already been
    // moved from.
    if (this->customerType) renderTavi = FigureThumb::customer(gameObj, *this->customerType, 1);
}

// Defined here, where FigureThumb is a complete type; the header only declares it, which is not
// enough for unique_ptr to delete one.
ScrollingCustomerStyleSet::~ScrollingCustomerStyleSet() { renderTavi.reset(); }

void ScrollingCustomerStyleSet::updatePanel(int slot) {
    // The second callback tells whether there is a figure to draw with. It answers false when no
    // customer type was given and again after destroy; the first callback uses renderTavi without
    // a check of its own.
    StripPanel::update(
        *this, slot,
        [this](int i) {
            // The style has to be set before the picture is taken, or the thumb would show the
            // style drawn last.
            renderTavi->figure()->setCustomerStyle((*workingArray)[static_cast<std::size_t>(i)].toNumber());
            const double u = gameObj ? gameObj->upscaleAmount : 1;
            return StripPanel::Content{ThumbnailPicture::fitted(*renderTavi->clip, u, thumbSize)};
        },
        [this] { return renderTavi != nullptr; });
}

// Sends the style as the list's text; the shared figure is left in whatever style it drew last.
void ScrollingCustomerStyleSet::selectedThumb(int slot) {
    const std::string text =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::CHANGE_CUSTOMERSTYLE, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void ScrollingCustomerStyleSet::destroy() {
    renderTavi.reset();
    ScrollingSet::destroy();
}

}  // namespace customerGame::models
