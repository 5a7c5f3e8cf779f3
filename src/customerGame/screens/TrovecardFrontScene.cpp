/*
 * Builds an undisplayed container holding a background picture with one posed figure in front of
 * it, and reports on the event bus when the background is settled. The constructor does all the
 * building: holder, then figure, then the background slipped in behind. Success, a failed load and
 * an exception while creating the background all end in the same notice, so a listener needs to
 * wait for one event only. destroy() clears the hub pointer, after which nothing more is sent.
 */
#include "customerGame/screens/TrovecardFrontScene.h"

#include <cmath>
#include <exception>

#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/Tracer.h"

using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {
// NaN stands for a value the card does not carry.
double orDefault(double value, double fallback) { return std::isnan(value) ? fallback : value; }
// The point of the rig, in its own units, that is laid on the figure container's origin. Shifting
// the rig by (-82, -168) makes flipping, scaling and rotating work about the middle of its base
// line.
constexpr double FIGURE_CENTRE_X = 82;
constexpr double FIGURE_BASE_Y = 168;
}  // namespace

TrovecardFrontScene::TrovecardFrontScene(core::GameModule* gameObj, const data::TrovecardData& card)
    : gameObj(gameObj), background(card.background) {
    holder = std::make_shared<runtime::display::Container>();
    holder->setMouseChildren(false);
    holder->setMouseEnabled(false);

    // The figure always shows the Tavi as it is now, not the card's snapshot.
    if (gameObj && gameObj->taviManager) workerData = data::WorkerData(gameObj->taviManager->getDataForID(card.workerID));
    if (card.tavi) {
        const auto& entry = *card.tavi;
        // The figure's origin is the middle of its base line; the rig's own
        // origin is its top-left corner.
        figure = std::make_shared<runtime::display::Container>();
        // These fallbacks are the place and size the preview gives the figure of a new card: (145,
        // 260) at scale 1.25.
        const double scale = orDefault(entry.scale, 1.25);
        figure->setX(orDefault(entry.x, 145));
        figure->setY(orDefault(entry.y, 260));
        // A negative horizontal scale mirrors the figure about its origin, so a flip does not move
        // it sideways.
        figure->setScaleX(entry.flipped ? -scale : scale);
        figure->setScaleY(scale);
        figure->setRotation(orDefault(entry.rotation, 0));
        holder->addChild(figure);
        // The rig is given the address of the member `workerData`, which therefore has to outlive
        // it. The member is declared before `tavi`, so it is destroyed after it.
        tavi = std::make_unique<models::WorkerTavi>(gameObj, figure, &workerData, -FIGURE_CENTRE_X, -FIGURE_BASE_Y, 1,
                                                    false, false, false, false, true);
        if (tavi->clip) {
            tavi->clip->gotoAndStop(static_cast<int>(orDefault(entry.pose, 539)));
            tavi->animateModel();
            tavi->updateSitting(entry.sitting);
            // An expression the card does not name falls back to the worker's own default from the
            // live record.
            tavi->updateEmote(orDefault(entry.eyeEmote, workerData.eyeDefaultExpression),
                              orDefault(entry.mouthEmote, workerData.mouthDefaultExpression));
        }
    }

    const std::string path = (gameObj && gameObj->gameData ? gameObj->gameData->pathToBG : std::string("backgrounds/")) +
                             card.background;
    try {
        backgroundClip = models::ExternalClip::create(
            path, nullptr, card.bgX, card.bgY, false, models::ExternalClip::NO_LIMIT, models::ExternalClip::NO_LIMIT,
            true, "svg", false, true, card.bgScale, false, false, [this] { setBackgroundLoaded(); }, false,
            [this] { setBackgroundFailed(); });
        // The figure is already in the holder, so index 0 puts the background behind it.
        holder->addChildAt(backgroundClip, 0);
    } catch (const std::exception& e) {
        Tracer::log("ERROR: Could not set bg for ", card.background, " ", card.bgX, ",", card.bgY, " ", card.bgScale,
                    " ", e.what());
        backgroundClip.reset();
        // Reported on a later turn, like a load, so the waiting preview is set up first.
        auto* game = gameObj;
        // Captures the hub and not this scene, so the notice can still go out if the scene is
        // destroyed first.
        if (game) game->startTimer(0, [game] {
            if (game->apiHelper) game->apiHelper->broadcastEvent(BACKGROUND_LOADED);
        });
    }
}

TrovecardFrontScene::~TrovecardFrontScene() { destroy(); }

void TrovecardFrontScene::setBackgroundLoaded() {
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(BACKGROUND_LOADED);
}

void TrovecardFrontScene::setBackgroundFailed() {
    // Set before the notice goes out, so that a listener can already tell this case from a
    // successful load.
    backgroundFailed = true;
    Tracer::log("ERROR: Could not load card background ", background, "; the card is drawn without it");
    if (backgroundClip && backgroundClip->parent()) holder->removeChild(backgroundClip.get());
    setBackgroundLoaded();
}

void TrovecardFrontScene::destroy() {
    if (backgroundClip) {
        backgroundClip->destroy();
        backgroundClip.reset();
    }
    if (tavi) {
        tavi->destroy();
        tavi.reset();
    }
    if (holder) holder->removeChildren();
    // Later background callbacks find no hub and send nothing. A second destroy() finds the
    // pointers already empty.
    gameObj = nullptr;
}

}  // namespace customerGame::screens
