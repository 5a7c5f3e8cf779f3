/*
 * Fills background tiles with pictures loaded by key and reports taps on them. Both methods reach
 * the key through workingArray, so the key a tap sends is the one its tile was drawn from. The tap
 * goes out through apiHelper as a CLICKED_SCROLLER event.
 */
#include "customerGame/models/ScrollingBGTileSet.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/TilePanel.h"
#include "customerGame/utils/APIHelper.h"

namespace customerGame::models {

void ScrollingBGTileSet::updatePanel(int poolIndex) {
    TilePanel::update(*this, poolIndex, [this](int k) -> std::shared_ptr<runtime::display::DisplayObject> {
        const std::string key = (*workingArray)[static_cast<std::size_t>(k)].toText();
        // The folder and key are joined as they stand, so pathToBG needs its own trailing slash,
        // as the fallback has.
        const std::string folder = gameObj && gameObj->gameData ? gameObj->gameData->pathToBG : "backgrounds/";
        // The art is stored as SVG: the packaged file type of backgrounds.
        return ExternalClip::create(folder + key, nullptr, TilePanel::PICTURE_INSET, TilePanel::PICTURE_INSET, false,
                                    TilePanel::PICTURE_SIZE, TilePanel::PICTURE_SIZE, true, "svg", true, false, 1, true,
                                    false, nullptr, false, nullptr, true);
    });
}

void ScrollingBGTileSet::selectedThumb(int poolIndex) {
    const int k = panelIndexes[static_cast<std::size_t>(poolIndex)];
    // A tile with index -1 has no item; cast to an unsigned index it would read far outside the
    // array.
    if (k == -1) return;
    events::ShowScrollerEvent event(events::ShowScrollerEvent::CLICKED_SCROLLER, std::string("bg"),
                                    (*workingArray)[static_cast<std::size_t>(k)].toText(), true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
