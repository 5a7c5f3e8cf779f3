/*
 * Slides a warning strip in from above the visible screen and removes it on a touch. setupScreen()
 * parks the clip out of sight and subscribes to frames, touches and banner sizes; updateScreen()
 * then moves it until it rests and drops its own frame listener. Banner changes move only the
 * "inside" child, so they do not disturb the slide. destroy() unsubscribes and nulls the pointers
 * that the handlers test.
 */
#include "customerGame/screens/SaveWarningPopup.h"

#include <cmath>
#include <exception>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

SaveWarningPopup::SaveWarningPopup(core::GameModule* gameObj) : gameObj(gameObj) {
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// The game module destroys its screens through destroy(); a screen dropped
// without it (the module itself going away) only takes its art down, since
// the module's services may already be gone.
SaveWarningPopup::~SaveWarningPopup() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

// Needs a non-null gameObj, which is used here without a test.
void SaveWarningPopup::setupScreen() {
    clip = ClipUtility::getNewMovieClip("saveWarningMC");
    if (gameObj->resizerClip) gameObj->resizerClip->addChild(clip);
    // With the top edge at 0 and a padding of 20 the strip starts at -84. Its content is pushed
    // down by banner plus padding, so a banner of 50 puts it at 70 once the strip rests.
    clip->setY(gameObj->OFFSCREEN_TOP - STRIP_HEIGHT - gameObj->screenPaddingTop);
    if (auto inside = clip->getChildByName("inside")) inside->setY(gameObj->adAreaHeight + gameObj->screenPaddingTop);
    clip->addEventListener(Event::ENTER_FRAME, this, &SaveWarningPopup::updateScreen);
    clip->addEventListener(PointerEvent::POINTER_DOWN, this, &SaveWarningPopup::clickPopup);
    if (gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                             &SaveWarningPopup::onAdDimensions);
    }
}

void SaveWarningPopup::updateScreen(Event&) {
    if (!clip || !gameObj) return;
    const double target = gameObj->OFFSCREEN_TOP;
    double y = clip->y();
    if (y < target) {
        // Each frame covers a quarter of the remaining way: from -64 towards 0 it goes to -48,
        // -36, -27 and so on. The steps keep shrinking, so the snap ends the slide, here on the
        // fifteenth frame at about -0.86.
        y += (target - y) / 4;
        clip->setY(y);
        if (std::abs(target - y) <= SNAP_DISTANCE) {
            clip->setY(target);
            clip->removeEventListener(Event::ENTER_FRAME, this, &SaveWarningPopup::updateScreen);
        }
    }
}

void SaveWarningPopup::clickPopup(Event&) {
    // Nothing follows this call, because the module may let go of the popup inside it.
    if (gameObj) gameObj->removeSaveWarningPopup();
}

void SaveWarningPopup::onAdDimensions(events::AdDimensionEvent& event) {
    try {
        if (!gameObj || !clip) return;
        // Taken from the event itself; this handler leaves adAreaHeight unchanged.
        const double height = gameObj->adHeightInUnits(event);
        if (auto inside = clip->getChildByName("inside")) inside->setY(height + gameObj->screenPaddingTop);
    } catch (const std::exception& e) {
        // A failure is logged and goes no further, so it does not reach the code that sent the
        // event.
        Tracer::error("Error updating ad dimensions: " + std::string(e.what()));
    }
}

void SaveWarningPopup::destroy() {
    // Has to run before gameObj is cleared, since the helper is reached through it.
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                                &SaveWarningPopup::onAdDimensions);
    }
    if (clip) {
        clip->removeEventListener(Event::ENTER_FRAME, this, &SaveWarningPopup::updateScreen);
        clip->removeEventListener(PointerEvent::POINTER_DOWN, this, &SaveWarningPopup::clickPopup);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        clip->stop();
    }
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
