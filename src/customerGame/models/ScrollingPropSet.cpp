/*
 * Turns prop keys into centred thumbnails and reports the chosen key. Drawing and selection both
 * read an item through skuOf, so the no-prop item is an empty optional on either path. propThumb
 * takes a plain string instead, where empty text asks for the no-prop art.
 */
#include "customerGame/models/ScrollingPropSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

namespace {

constexpr double kFit = 52;
constexpr double kCentre = 28;

std::optional<std::string> skuOf(const data::RecordValue& item) {
    if (item.isNull() || (item.isText() && item.text().empty())) return std::nullopt;
    return item.toText();
}

}  // namespace

double ScrollingPropSet::getOffsetRightX() { return 36; }

std::shared_ptr<runtime::display::Clip> ScrollingPropSet::propThumb(const std::string& sku) {
    using wendmoor::api::utils::ClipUtility;
    auto clip = ClipUtility::getNewMovieClip(sku.empty() ? "clothesthumb_none" : "prop_" + sku, false, false);
    // Props of three or five frames keep their thumb picture on frame 3.
    const int frames = clip->totalFrames();
    // Set before measuring, since the size can differ from frame to frame.
    clip->gotoAndStop(frames == 3 || frames == 5 ? 3 : 1);
    const double w = clip->width();
    const double h = clip->height();
    // The longer side becomes 52 and the other keeps the ratio: 104 by 26 ends as 52 by 13. Art
    // with no width or height is left unscaled, which also avoids dividing by zero.
    if (w > 0 && h > 0) {
        if (w > h) {
            clip->setWidth(kFit);
            clip->setHeight(kFit * h / w);
        } else {
            clip->setHeight(kFit);
            clip->setWidth(kFit * w / h);
        }
    }
    // Measured after scaling, because art need not start at its own origin: bounds from -6 with
    // width 52 have their middle at 20, so x moves by 8 to put it on 28.
    const auto b = clip->getBounds(nullptr);
    clip->setX(clip->x() + kCentre - (b.x + b.width / 2));
    clip->setY(clip->y() + kCentre - (b.y + b.height / 2));
    return clip;
}

void ScrollingPropSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this](int i) {
        const auto sku = skuOf((*workingArray)[static_cast<std::size_t>(i)]);
        std::optional<std::string> pack;
        if (sku && gameObj && gameObj->gameData) pack = gameObj->gameData->getPropPack(sku);
        return StripPanel::Content{propThumb(sku.value_or("")), pack};
    });
}

void ScrollingPropSet::selectedThumb(int slot) {
    const auto sku = skuOf((*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])]);
    // The word null is for the log only; the event carries the empty optional.
    wendmoor::api::utils::Tracer::log("Clicked: " + sku.value_or("null"));
    events::ChangeSceneEvent event(events::ChangeSceneEvent::CHANGE_PROP, sku, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
