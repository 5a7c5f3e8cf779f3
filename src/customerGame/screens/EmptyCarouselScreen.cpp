/*
 * Puts up a room clip with a Back button and leads from there to the title screen. The one
 * instance lives in a static slot that show() fills and remove() empties. A press on Back asks for
 * a transition whose callback runs closeScreen(), which shows the splash screen before this one is
 * taken down. destroy() clears clip and gameObj, which the later steps check first.
 */
#include "customerGame/screens/EmptyCarouselScreen.h"

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;

namespace customerGame::screens {

// Handed out by reference, so that show() and remove() can replace the pointer itself. It is null
// until the first show() and again after remove().
std::shared_ptr<EmptyCarouselScreen>& EmptyCarouselScreen::slot() {
    static std::shared_ptr<EmptyCarouselScreen> instance;
    return instance;
}

void EmptyCarouselScreen::show(core::GameModule* gameObj) {
    if (!slot()) slot() = std::make_shared<EmptyCarouselScreen>(gameObj);
}

void EmptyCarouselScreen::remove() {
    // The slot is emptied before destroy() runs, so current() already gives null by then, while
    // held keeps the object alive until the call returns.
    auto held = std::move(slot());
    slot().reset();
    if (held) held->destroy();
}

std::shared_ptr<EmptyCarouselScreen> EmptyCarouselScreen::current() { return slot(); }

EmptyCarouselScreen::EmptyCarouselScreen(core::GameModule* gameObj) : gameObj(gameObj) {
    clip = ClipUtility::getNewMovieClip("emptyCarouselMC");
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
    if (auto back = clip->getChildByName("back_btn")) {
        back->setX(gameObj->OFFSCREEN_LEFT + 62);
        back->setY(gameObj->OFFSCREEN_TOP + gameObj->screenPaddingTop + 34);
        back->addEventListener(PointerEvent::POINTER_DOWN, this, &EmptyCarouselScreen::clickBack);
    }
}

// The game module destroys its screens through destroy(); a screen dropped
// without it (the module itself going away) only takes its art down, since
// the module's services may already be gone.
EmptyCarouselScreen::~EmptyCarouselScreen() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

void EmptyCarouselScreen::clickBack(Event&) {
    if (!gameObj || !clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // The button stops taking presses here, so a second press cannot ask for another transition.
    clip->setMouseChildren(false);
    // The callback holds only a weak pointer: if the screen has gone by the time it runs, it does
    // nothing.
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->closeScreen();
    });
}

void EmptyCarouselScreen::closeScreen() {
    if (!gameObj) return;
    // remove() gives up the slot's reference, which may be the last one, so this copy keeps the
    // object valid until the method returns.
    auto keepAlive = weak_from_this().lock();
    gameObj->showSplashScreen();
    if (slot().get() == this) remove();
    else destroy();
}

void EmptyCarouselScreen::destroy() {
    if (clip) {
        if (auto back = clip->getChildByName("back_btn")) {
            back->removeEventListener(PointerEvent::POINTER_DOWN, this, &EmptyCarouselScreen::clickBack);
        }
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
