/*
 * Shows a strip of standing figures in their outfits and turns a tap on one into an event for the
 * rest of the game. updatePanel gives StripPanel a callback that makes the picture for an item,
 * reading workingArray and clothingArray at the same index, so the two lists must keep the same
 * order. selectedThumb goes the other way, from the tapped slot through panelIndexes back to the
 * item. Setup and teardown wrap the versions in ScrollingSet.
 */
#include "customerGame/models/ScrollingTaviSet.h"

#include <cmath>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/events/IdentifierText.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/FigureThumb.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/models/ThumbnailPicture.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

ScrollingTaviSet::ScrollingTaviSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                                   std::shared_ptr<Items> items, double selectedIndex,
                                   std::shared_ptr<Items> clothingArray)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex),
      clothingArray(std::move(clothingArray)) {}

void ScrollingTaviSet::setupScreen() {
    ScrollingSet::setupScreen();
    wendmoor::api::utils::Tracer::log("CREATE NEW SCROLLING TAVI SET");
}

double ScrollingTaviSet::getOffsetX() { return 69; }

void ScrollingTaviSet::updatePanel(int slot) {
    // The callback's `i` is a position in the item list, not the slot, so it can index both arrays
    // directly.
    StripPanel::update(*this, slot, [this](int i) {
        const auto& item = (*workingArray)[static_cast<std::size_t>(i)];
        data::RecordValue look;
        // The outfit list may be null or shorter than the items. `look` then stays null: a Tavi is
        // drawn without a record and a customer in style 1.
        if (clothingArray && static_cast<std::size_t>(i) < clothingArray->size()) {
            look = (*clothingArray)[static_cast<std::size_t>(i)];
        }
        std::unique_ptr<FigureThumb> figure;
        // A Tavi's item is its workerID; any text that is no number is a roster id.
        const bool isTavi = item.isNumber() || events::IdentifierText::toNumber(item.toText()).has_value();
        if (isTavi) {
            std::optional<data::RecordObject> record;
            if (gameObj && gameObj->taviManager && !look.isNull()) {
                record = gameObj->taviManager->getDataFromSceneString(look.toText());
            }
            figure = FigureThumb::tavi(gameObj, record);
        } else {
            const double style = look.isNull() ? 1 : look.toNumber();
            // A style text that gives no finite number also falls back to style 1.
            figure = FigureThumb::customer(gameObj, item.toText(), std::isfinite(style) ? style : 1);
        }
        const double u = gameObj ? gameObj->upscaleAmount : 1;
        auto picture = ThumbnailPicture::fitted(*figure->clip, u, thumbSize);
        return StripPanel::Content{picture};
    });
}

void ScrollingTaviSet::selectedThumb(int slot) {
    const auto& item = (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])];
    // The id is copied into a local string first, so it stays valid if a listener drops the item
    // list during the dispatch.
    const std::string text = item.toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + text);
    events::ChangeSceneEvent event(events::ChangeSceneEvent::SELECT_TAVI, text, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void ScrollingTaviSet::destroy() {
    // This gives up the set's own share of the outfit list; another holder of the pointer keeps it
    // alive.
    clothingArray.reset();
    ScrollingSet::destroy();
}

}  // namespace customerGame::models
