/*
 * Fills the scene grid's tiles and reports taps. For a saved scene, updatePanel goes from list
 * position to scene record to sceneID, and from there to the picture paths handed to ExternalClip.
 * The grid also listens on the API helper for finished screen transitions: setupScreen adds that
 * listener and destroy removes it, with the listening flag tying the two together.
 */
#include "customerGame/models/ScrollingSceneTileSet.h"

#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/models/ChooserItemText.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/TilePanel.h"
#include "customerGame/screens/GameTransition.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using wendmoor::api::utils::Tracer;

void ScrollingSceneTileSet::setupScreen() {
    ScrollingTileSet::setupScreen();
    // If the grid was destroyed during the base set-up, a listener added now would come after the
    // tear-down that should remove it.
    if (isDestroyed() || !gameObj || !gameObj->apiHelper) return;
    gameObj->apiHelper->addEventListener(screens::GameTransition::TRANSITION_FINISHED, this,
                                         &ScrollingSceneTileSet::onTransitionFinished);
    listening = true;
}

void ScrollingSceneTileSet::updatePanel(int poolIndex) {
    TilePanel::update(*this, poolIndex, [this](int k) -> std::shared_ptr<runtime::display::DisplayObject> {
        const auto& item = (*workingArray)[static_cast<std::size_t>(k)];
        // Tested before toNumber, as this tile has no position in the scene list.
        if (item.isText() && item.text() == "new") {
            return wendmoor::api::utils::ClipUtility::getNewMovieClip("scene_new", false, false);
        }
        Tracer::log("Scene: index = " + ChooserItemText::of(item));
        // Stays at -1 when the position is not finite, the store has no such scene or the record
        // has no sceneID.
        std::string id = "-1";
        const double position = item.toNumber();
        if (gameObj && gameObj->sceneManager && std::isfinite(position)) {
            if (const auto scene = gameObj->sceneManager->getDataForIndex(static_cast<int>(position))) {
                if (const auto* sceneID = scene->find("sceneID")) id = ChooserItemText::of(*sceneID);
            }
        }
        // With the fallback folder and sceneID 12, the first path is scenes/12_b and the last
        // argument scenes/12.
        const std::string folder = gameObj && gameObj->gameData ? gameObj->gameData->pathToSceneImages : "scenes/";
        return ExternalClip::create(folder + id + "_b", nullptr, TilePanel::PICTURE_INSET, TilePanel::PICTURE_INSET, true,
                                    TilePanel::PICTURE_SIZE, TilePanel::PICTURE_SIZE, true, "png", false, false, 1,
                                    false, false, nullptr, true, nullptr, true, folder + id);
    });
}

void ScrollingSceneTileSet::selectedThumb(int poolIndex) {
    const int k = panelIndexes[static_cast<std::size_t>(poolIndex)];
    // A slot holding -1 has no item, and -1 cast to size_t would index far past the list.
    if (k == -1) return;
    events::ShowScrollerEvent event(events::ShowScrollerEvent::CLICKED_SCROLLER, std::string("scene"),
                                    ChooserItemText::of((*workingArray)[static_cast<std::size_t>(k)]), true);
    gameObj->apiHelper->dispatchEvent(event);
}

void ScrollingSceneTileSet::stoppedScrolling() {
    if (gameObj) gameObj->forceGarbageCollection();
}

void ScrollingSceneTileSet::onTransitionFinished(runtime::events::Event&) {
    if (gameObj) gameObj->forceGarbageCollection();
}

void ScrollingSceneTileSet::destroy() {
    // Done before the base tear-down, while gameObj can still be used to reach the helper.
    if (listening && gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(screens::GameTransition::TRANSITION_FINISHED, this,
                                                &ScrollingSceneTileSet::onTransitionFinished);
    }
    listening = false;
    ScrollingTileSet::destroy();
}

}  // namespace customerGame::models
