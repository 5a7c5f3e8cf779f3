/*
 * Runs the title screen from the moment its art goes on the stage until the game module takes it
 * down. Setup attaches the listeners and starts the music. From then on a frame handler scrolls
 * the dots and polls the promotion loader until its icons can be shown. Play blocks input and
 * starts a transition, whose callback opens the carousel and removes this screen only if that
 * worked. destroy() detaches the listeners and clears clip and gameObj, which is why the handlers
 * test those pointers before using them.
 */
#include "customerGame/screens/SplashScreen.h"

#include <cmath>
#include <exception>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "customerGame/screens/GameTransition.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/AppPromoLoader.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {
const std::string SCREEN_RESIZED = "screenResized";
// Store pages of the games on the built-in promotion buttons, by device
// class, and the store's search for all of the maker's games (View All).
const std::string TABLET_LINKS[3] = {"https://apps.mirthwick.example/android/tablet/puzzlepals",
                                     "https://apps.mirthwick.example/android/tablet/purrcastle",
                                     "https://apps.mirthwick.example/android/tablet/zoomwheels"};
// Same game order as the tablet list, because one button number picks the entry from either array.
const std::string PHONE_LINKS[3] = {"https://apps.mirthwick.example/android/puzzlepals",
                                    "https://apps.mirthwick.example/android/purrcastle",
                                    "https://apps.mirthwick.example/android/zoomwheels"};
const std::string VIEW_ALL_LINK = "https://apps.mirthwick.example/android/search?developer=Wendmoor";
// Where the three promotion buttons go in the strip.
constexpr double PROMO_X[3] = {-107, -28.5, 50};
// One height serves all three buttons; their x positions are 78.5 apart (-107, -28.5, 50).
constexpr double PROMO_Y = -114.5;
}  // namespace

// Setup runs inside the constructor, before any shared_ptr owns the object, so weak_from_this() is
// still empty there and setupScreen() must not depend on it.
SplashScreen::SplashScreen(core::GameModule* gameObj) : gameObj(gameObj) {
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// The game module destroys its screens through destroy(); a screen dropped
// without it (the module itself going away) only takes its art down, since
// the module's services may already be gone.
SplashScreen::~SplashScreen() {
    // After destroy() the clip is already null and this does nothing.
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

// Gives null when the clip is gone, the name is not found or the child is not a Clip, so callers
// test the result instead of assuming the art is complete.
std::shared_ptr<Clip> SplashScreen::child(const char* name) const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

// The button sits inside the promotion strip, not directly on the screen's clip, so it takes two
// lookups.
std::shared_ptr<Clip> SplashScreen::viewAllButton() const {
    auto promo = child("packpromo");
    return promo ? std::dynamic_pointer_cast<Clip>(promo->getChildByName("viewall_btn")) : nullptr;
}

void SplashScreen::setupScreen() {
    gameObj->removeBannerPlaceholder();
    clip = ClipUtility::getNewMovieClip("splashScreenMC");
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
    if (auto play = child("play_btn")) play->addEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickPlay);
    clip->addEventListener(Event::ENTER_FRAME, this, &SplashScreen::updateScreen);
    alignLayout();
    if (auto settings = child("settings_btn")) {
        settings->addEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickSettings);
    }
    if (auto help = child("help_btn")) help->addEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickHelp);
    if (auto* bus = gameObj->apiHelper.get()) {
        bus->removeBannerAd();
        bus->addEventListener(SCREEN_RESIZED, this, &SplashScreen::onScreenResized);
    }
    // The fallback links go into the loader before setupPromos(true) asks it to load the button
    // images.
    setupAppPromoDefaultLinks();
    if (auto* bus = gameObj->apiHelper.get()) {
        bus->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &SplashScreen::onAdDimensions);
    }
    setupPromos(true);
    if (gameObj->soundManager) gameObj->soundManager->playMusic(std::string(MUSIC_TRACK));
}

void SplashScreen::alignLayout() {
    if (!clip || !gameObj) return;
    // Both corner buttons sit 25 units in from their side edge and 25 below the top padding.
    const double cornerY = gameObj->OFFSCREEN_TOP + gameObj->screenPaddingTop + 25;
    if (auto settings = child("settings_btn")) {
        settings->setX(gameObj->OFFSCREEN_RIGHT - 25);
        settings->setY(cornerY);
    }
    if (auto help = child("help_btn")) {
        help->setX(gameObj->OFFSCREEN_LEFT + 25);
        help->setY(cornerY);
    }
    if (auto promo = child("packpromo")) {
        // Space below 480 is split in half to centre the strip in it. With a bottom edge of 560
        // and padding of 20, extra is 60 and the strip goes to 510; with no spare space it stays
        // at 480.
        const double extra = gameObj->OFFSCREEN_BOTTOM - gameObj->screenPaddingBottom - 480;
        promo->setY(extra > 0 ? 480 + std::floor(extra / 2) : 480);
    }
}

void SplashScreen::updateScreen(Event&) {
    if (shouldCheckForPromos) checkForPromos();
    if (auto dots = child("dots")) {
        // The step comes before the test, so the lowest value is never left in place: from 177 the
        // dots reach 160 after 17 frames, and the next step gives 159, below 159.5, which is
        // replaced by 177 at once.
        dots->setY(dots->y() - 1);
        if (dots->y() < DOTS_TOP) dots->setY(DOTS_RESET);
    }
}

void SplashScreen::setupAppPromoDefaultLinks() {
    if (!gameObj->apiHelper || !gameObj->apiHelper->promoLoader) return;
    auto& loader = *gameObj->apiHelper->promoLoader;
    const bool tablet = gameObj->isTablet();
    loader.setPromoFailsafeMode(tablet ? "tablet" : "phone");
    // The loader counts buttons from 1, the link arrays from 0.
    for (int n = 1; n <= 3; ++n) loader.setDefaultPromoURL(n, tablet ? TABLET_LINKS[n - 1] : PHONE_LINKS[n - 1]);
}

// Turns the strip on or off as a pair: what the first branch attaches, the second removes. The off
// branch still needs clip and gameObj, so destroy() calls it before clearing them.
void SplashScreen::setupPromos(bool turnOn) {
    auto viewAll = viewAllButton();
    auto* loader = gameObj && gameObj->apiHelper ? gameObj->apiHelper->promoLoader.get() : nullptr;
    if (turnOn) {
        if (viewAll) viewAll->addEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickViewAll);
        if (auto promo = child("packpromo")) {
            if (auto titlebar = std::dynamic_pointer_cast<Clip>(promo->getChildByName("titlebar"))) titlebar->gotoAndStop(2);
        }
        if (loader) loader->loadPromoButtonImages();
        // Only asks for the check; the buttons appear from the frame handler once the images have
        // arrived.
        shouldCheckForPromos = true;
    } else {
        if (viewAll) viewAll->removeEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickViewAll);
        shouldCheckForPromos = false;
        if (loader) loader->removePromoButtons();
    }
}

void SplashScreen::checkForPromos() {
    if (!shouldCheckForPromos || !gameObj || !gameObj->apiHelper || !gameObj->apiHelper->promoLoader) return;
    auto& loader = *gameObj->apiHelper->promoLoader;
    // The flag stays set here, so the next frame asks again.
    if (!loader.areAllIconsAvailable()) return;
    try {
        auto promo = child("packpromo");
        for (int n = 1; n <= 3; ++n) loader.showPromoButton(n, promo, PROMO_X[n - 1], PROMO_Y, PROMO_SCALE);
    } catch (const std::exception& e) {
        Tracer::error("Error attaching promos: " + std::string(e.what()));
    }
    // Cleared after a failure too; otherwise an attach that throws would be retried and logged on
    // every frame.
    shouldCheckForPromos = false;
}

void SplashScreen::clickViewAll(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (gameObj->apiHelper) gameObj->apiHelper->showAppStoreProduct(VIEW_ALL_LINK);
}

void SplashScreen::clickPlay(Event&) {
    if (!gameObj || !clip) return;
    Tracer::debug("CLICK PLAY");
    if (gameObj->soundManager) gameObj->soundManager->playBigButtonClick();
    // Blocks further presses while the transition runs, so a second tap on Play cannot start
    // another one. closeSplashScreen() lifts this if the carousel does not open.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    gameObj->handleResize();
    // The callback holds only a weak reference: it neither keeps a removed screen alive nor calls
    // into one that is gone.
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->closeSplashScreen();
    });
    // Tested again because destroy(), which the transition's callback can lead to, clears gameObj.
    if (gameObj && gameObj->gameTransition) {
        gameObj->gameTransition->whileClosing(CharacterSelectScreen::preparation(gameObj, -1));
    }
}

void SplashScreen::closeSplashScreen() {
    if (!gameObj) return;
    // Removing the screen can drop the last outside reference to it; this one keeps the object
    // alive until the method returns. The local game pointer is needed because destroy() sets the
    // member to null.
    auto keepAlive = weak_from_this().lock();
    auto* game = gameObj;
    Tracer::debug("Close Splash Screen");
    if (!game->showCharacterSelectScreen()) {
        // The carousel could not open (the game module told the user): the
        // title stays, open to input again.
        takePressesAgain(clip.get());
        return;
    }
    // Comes after the carousel has opened, so a failure never leaves the user without a screen.
    game->removeSplashScreen();
}

void SplashScreen::clickSettings(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    gameObj->showSettingsScreen();
}

void SplashScreen::clickHelp(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    gameObj->showHelp(true);
}

void SplashScreen::onScreenResized(Event&) { alignLayout(); }

// An ad may report its size after setup has already removed the banner, so it is removed again
// here. The message bar shows only while debugging.
void SplashScreen::onAdDimensions(events::AdDimensionEvent&) {
    if (!gameObj) return;
    if (gameObj->isDebugging) gameObj->showMessageBar("AD ON SPLASH, REMOVE");
    if (gameObj->apiHelper) gameObj->apiHelper->removeBannerAd();
}

// Takes down in dependency order: promotions first, then listeners on the shared helper, then the
// clip's own, and the pointers last. A second call finds both pointers null and skips every step.
void SplashScreen::destroy() {
    if (gameObj) setupPromos(false);
    if (auto logo = child("logo_tavis")) {
        // A failure to stop the logo is only logged, so the listeners below are still removed.
        try {
            logo->stopAll();
        } catch (const std::exception&) {
            Tracer::error("Couldn't stop all MCs...");
        }
        Tracer::debug("(Cleaned up tavi logo)");
    }
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(SCREEN_RESIZED, this, &SplashScreen::onScreenResized);
        gameObj->apiHelper->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                                &SplashScreen::onAdDimensions);
    }
    if (clip) {
        if (auto play = child("play_btn")) play->removeEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickPlay);
        if (auto s = child("settings_btn")) s->removeEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickSettings);
        if (auto h = child("help_btn")) h->removeEventListener(PointerEvent::POINTER_DOWN, this, &SplashScreen::clickHelp);
        clip->removeEventListener(Event::ENTER_FRAME, this, &SplashScreen::updateScreen);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
    }
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
