/*
 * Shows live scene clips as small still pictures in a strip and reports which one was tapped. The
 * item list and clipArray run in parallel: item i supplies the identifier that is sent, clip i the
 * picture, so both must keep the same order. updatePanel checks its slot and index and then draws
 * the clip itself, without StripPanel.
 */
#include "customerGame/models/ScrollingBubbleSet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/ChooserItemText.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/ThumbnailPicture.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using wendmoor::api::utils::Tracer;

ScrollingBubbleSet::ScrollingBubbleSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                                       std::shared_ptr<Items> items, double selectedIndex,
                                       std::shared_ptr<ClipList> clipArray)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex), clipArray(std::move(clipArray)) {}

double ScrollingBubbleSet::getOffsetX() { return 136; }

void ScrollingBubbleSet::updatePanel(int slot) {
    if (thumbs.empty() || slot < 0 || slot >= static_cast<int>(thumbs.size())) {
        Tracer::error("COULDN'T UPDATE PANEL " + std::to_string(slot));
        return;
    }
    auto& thumb = *thumbs[static_cast<std::size_t>(slot)];
    const int i = panelIndexes[static_cast<std::size_t>(slot)];
    // An index may lie outside the items or the clips, or point at an empty clip entry. The thumb
    // is then still given its index, with no picture and no highlight, so it does not go on
    // showing an earlier bubble.
    const bool drawable = i >= 0 && i < itemCount() && clipArray && i < static_cast<int>(clipArray->size()) &&
                          (*clipArray)[static_cast<std::size_t>(i)];
    if (!drawable) {
        thumb.updateContent(nullptr, i, false);
        return;
    }
    const auto& c = *(*clipArray)[static_cast<std::size_t>(i)];
    const double s = thumbSize;
    // The shown extent over the scale is the unscaled extent for an upright
    // bubble and larger for a turned one, so a turned bubble is drawn smaller.
    const double sx = std::abs(c.scaleX()) > 0 ? std::abs(c.scaleX()) : 1;
    // As for x: abs() keeps a mirrored clip's extent positive, and a scale of 0 counts as 1 so
    // that the division below holds.
    const double sy = std::abs(c.scaleY()) > 0 ? std::abs(c.scaleY()) : 1;
    // The longer side fills the thumb. With a thumb size of 50, an upright clip shown 200 by 100
    // at scale 2 is 100 by 50 unscaled, so f is 0.5.
    const double f = s / std::max(c.width() / sx, c.height() / sy);
    const auto b = c.localBounds();
    const double u = gameObj ? gameObj->upscaleAmount : 1;
    // The offsets put the left edge of the local bounds at 0 and centre the height. In the example
    // above the drawn height is 25, which leaves 12.5 above and below.
    auto picture = ThumbnailPicture::draw(c, u, s, f, -f * b.x, -f * b.y + (s - f * b.height) / 2);
    thumb.updateContent(picture, i, i == selectedPanelIndex);
}

void ScrollingBubbleSet::selectedThumb(int slot) {
    const auto& item = (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])];
    const std::string text = ChooserItemText::of(item);
    Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::SELECT_BUBBLE, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void ScrollingBubbleSet::destroy() {
    clipArray.reset();
    ScrollingSet::destroy();
}

}  // namespace customerGame::models
